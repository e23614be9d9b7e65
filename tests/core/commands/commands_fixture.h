// Shared pieces of the window command tests: a session with a recording refresher and a
// scripted user, in a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/app/refresh.h"
#include "core/app/session.h"
#include "core/commands/catalog_file_commands.h"
#include "support/recording_refresher.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::commands {

using testing::RecordingRefresher;

class CommandsTest : public ::testing::Test {
protected:
    std::string file(std::string_view name) const { return (dir / name).string(); }

    // A catalog of `artists.size()` records, one per artist, saved at `name`; the session is
    // left as it was.
    std::string writeCatalogFile(std::string_view name, const std::vector<std::string>& artists) {
        app::Session other;
        for (const auto& artist : artists)
            other.catalog.append(catalog::Record{"1", artist});
        testing::ScriptedInteraction quiet;
        RecordingRefresher ignored(other);
        CatalogFileContext saving{other, quiet, ignored};
        const std::string path = file(name);
        EXPECT_TRUE(SaveCatalog(saving, path));
        return path;
    }

    testing::TempDir dir;
    app::Session session;
    testing::ScriptedInteraction ui;
    RecordingRefresher refresher{session};
    CatalogFileContext context{session, ui, refresher};
};

}  // namespace tunarium::commands
