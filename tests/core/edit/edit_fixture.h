// Shared pieces of the editing command tests: records whose files exist in a fresh folder, the
// grid over them, a scripted user, and file operations that can be made to fail per file.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/edit/edit_context.h"
#include "core/edit/file_operations.h"
#include "core/settings/settings.h"
#include "core/tags/mp3_info.h"
#include "core/views/grid.h"
#include "support/recording_refresher.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::edit {

// The system's operations, except that the files named in `failing` cannot be renamed or
// deleted (as on a CD).
class FailingFiles : public FileOperations {
public:
    std::error_code renameWithoutReplacing(const std::string& from,
                                           const std::string& to) override {
        if (failing.count(from))
            return std::make_error_code(std::errc::read_only_file_system);
        return system.renameWithoutReplacing(from, to);
    }
    std::error_code removeFile(const std::string& path) override {
        if (failing.count(path))
            return std::make_error_code(std::errc::read_only_file_system);
        return system.removeFile(path);
    }
    bool sameFile(const std::string& a, const std::string& b) override {
        return system.sameFile(a, b);
    }
    bool isReadOnly(const std::string& path) override { return system.isReadOnly(path); }

    std::set<std::string> failing;
    SystemFileOperations system;
};

struct Track {
    std::string title{};
    std::string artist{};
    std::string album{};
    std::string genre{};
    std::string year{};
    std::string comment{};
    std::string filename{};  // empty: title + ".mp3"
    std::string count = "        3";
    bool file = true;  // whether the file exists
};

class EditTest : public ::testing::Test {
protected:
    // 1000 bytes of "audio" and no tag.
    static inline const std::string kAudio = std::string(1000, '\x55');

    std::string folder() const { return dir.path().string() + "/"; }

    // Appends a record for the track, makes its file, and shows every record in the grid in
    // record order.
    std::size_t add(Track t) {
        if (t.filename.empty())
            t.filename = t.title + ".mp3";
        const std::size_t index = session.catalog.count();
        const std::string no = std::to_string(index);
        session.catalog.append(catalog::Record{"1", t.artist, t.album, t.title, t.genre, t.year,
                                               t.comment, t.filename, folder(), "MUSIC", "       1",
                                               "00:03:00", t.count, no, "", "1234-ABCD", ""});
        if (t.file)
            dir.write(t.filename, kAudio);
        showAll();
        return index;
    }

    void showAll() {
        std::vector<std::uint32_t> rows;
        for (std::uint32_t i = 0; i < session.catalog.count(); ++i)
            rows.push_back(i);
        grid.assignRows(rows);
    }

    void mark(std::initializer_list<int> rows) {
        for (const int row : rows)
            grid.setMark(row, true);
    }
    void markAll() {
        for (int row = 1; row < grid.rowCount(); ++row)
            grid.setMark(row, true);
    }

    std::string field(std::size_t index, catalog::Field f) const {
        return std::string(session.catalog[index][f]);
    }

    testing::TempDir dir;
    app::Session session;
    views::Grid grid{session.catalog};
    testing::ScriptedInteraction ui;
    testing::RecordingRefresher refresher{session};
    FailingFiles files;
    tags::TMP3Info mp3Info;
    settings::Settings settings;
    EditContext context{session, grid, ui, ui, ui, refresher, files, mp3Info, settings};
};

}  // namespace tunarium::edit
