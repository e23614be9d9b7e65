// File names that are not UTF-8: the record names the very file, the catalog text stays UTF-8,
// a rescan knows the file, and no other record is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/catalog/catalog_text.h"
#include "core/catalog/file_name_text.h"
#include "core/media/availability.h"
#include "core/scan/scan_engine.h"
#include "core/text/encoding.h"
#include "support/fake_volumes.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

namespace tunarium::scan {
namespace {

using catalog::Field;

TEST(OddNames, ALatin1NameIsKeptByteForByteAndFoundAgain) {
    testing::TempDir dir;
    const std::string tagged =
        testing::readFile(std::string(TUNARIUM_SOURCE_DIR) + "/tests/fixtures/mp3/tagged_v1.mp3");
    // A folder and a file named in Latin-1 bytes, not valid UTF-8, beside a pair named in UTF-8;
    // both hold the same tagged audio.
    dir.write("\xE9t\xE9/caf\xE9.mp3", tagged);               // Latin-1 bytes
    dir.write("\xC3\xA9t\xC3\xA9/Bj\xC3\xB6rk.mp3", tagged);  // UTF-8
    testing::FakeVolumes volumes;
    // Mounting the folder gives the scan a volume to take the disk label and serial from.
    volumes.mount(dir.path().string(), media::VolumeKind::Fixed, "MUSIC", "1A2B-3C4D");
    testing::ScriptedInteraction ui;
    app::Session session;
    tags::TMP3Info info;
    ScanContext context{session, ui, info, volumes};

    auto scanAll = [&] {
        const auto found = SearchFolders(dir.path().string());
        std::vector<std::size_t> all(found.size());
        std::iota(all.begin(), all.end(), 0);
        // Every found file is selected, with the default duplicate policy.
        return AddFoundFiles(context, found, all, DuplicatePolicy::CheckNormal);
    };
    ASSERT_EQ(scanAll().added.size(), 2u);
    ASSERT_EQ(session.catalog.count(), 2u);
    const std::string root = dir.path().string() + "/";
    std::vector<std::string> paths;
    for (const catalog::Record& r : session.catalog.records())
        paths.push_back(catalog::filePathOf(r));
    std::sort(paths.begin(), paths.end());
    // Paths are compared byte for byte; std::string orders bytes as unsigned, so the 0xC3 name
    // sorts before the 0xE9 one.
    EXPECT_EQ(paths, (std::vector<std::string>{root + "\xC3\xA9t\xC3\xA9/Bj\xC3\xB6rk.mp3",
                                               root + "\xE9t\xE9/caf\xE9.mp3"}));

    // The catalog text must be valid UTF-8 even though one record's path is not.
    const std::string text = catalog::WriteCatalogText(session.catalog);
    EXPECT_TRUE(text::isValidUtf8(text));
    session.catalog = catalog::ReadCatalogText(text).catalog;
    for (const catalog::Record& r : session.catalog.records())
        EXPECT_EQ(r[Field::Title], "Caf\xC3\xA9 Song");  // the tag, untouched by either name
    // After the text round trip both records still lead to their files, so the Latin-1 path
    // survived the conversion.
    EXPECT_EQ(media::CheckAvailability(session, volumes, false, media::fileExistsOnDisk).available,
              2u);

    // A second scan must know both files from the catalog alone, skipping them as duplicates.
    const ScanOutcome again = scanAll();
    EXPECT_TRUE(again.added.empty());
    EXPECT_EQ(again.skipped.size(), 2u);
}

}  // namespace
}  // namespace tunarium::scan
