/*
 * Exercises HashedIds, a table from 64-bit hashes to ids whose lookups confirm each candidate
 * through a predicate the caller passes, and DuplicateIndex, which finds the catalog record
 * holding a file's key under a DuplicatePolicy. The first test forces both whole-hash and low-bit
 * collisions across 300 ids. The second builds one index per policy over the same three-record
 * catalog. It then looks each case up with the hash duplicateKeyHash gives under that same policy,
 * because an index and its hash must agree on the policy.
 */
#include "core/scan/duplicate_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunarium::scan {
namespace {

using catalog::Record;

// Keys whose hashes collide, whole or in the bits the table uses, are told apart by the caller's
// test, and every id stays findable as the table grows.
TEST(HashedIds, CollidingHashesAreToldApartByTheCallersTest) {
    HashedIds ids;
    constexpr std::size_t kIds = 300;
    const auto hashOf = [](std::size_t id) -> std::uint64_t {
        // A third share one hash; the rest differ only above the low bits.
        return id % 3 == 0 ? 42 : (id << 40) | 7;
    };
    for (std::size_t id = 0; id < kIds; ++id)
        ids.insert(hashOf(id), id);
    for (std::size_t id = 0; id < kIds; ++id)
        EXPECT_EQ(ids.find(hashOf(id), [&](std::size_t got) { return got == id; }), id);
    // Hash 42 is present but a predicate that rejects every candidate yields npos; 43 was never
    // inserted, so even an accepting predicate finds nothing; an empty table also yields npos.
    EXPECT_EQ(ids.find(42, [](std::size_t) { return false; }), HashedIds::npos);
    EXPECT_EQ(ids.find(43, [](std::size_t) { return true; }), HashedIds::npos);
    EXPECT_EQ(HashedIds().find(42, [](std::size_t) { return true; }), HashedIds::npos);
}

TEST(DuplicateIndex, NameWithoutRegardToLetterCaseAndTheFolderExactly) {
    catalog::Catalog catalog;
    for (const auto& [name, folder] : std::vector<std::pair<const char*, const char*>>{
             {"Intro.mp3", "/m/a/"}, {"INTRO.MP3", "/m/b/"}, {"intro.mp3", "/m/b/"}}) {
        catalog.append(Record{"1", "", "", "", "", "", "", name, folder});
    }
    struct Case {
        const char* name;
        const char* folder;
        bool samePathAndName;
        bool sameName;
    } cases[] = {
        {"intro.MP3", "/m/a/", true, true},   {"Intro.mp3", "/m/b/", true, true},
        {"Intro.mp3", "/m/c/", false, true},  {"Intro.mp3", "/M/a/", false, true},
        {"Intro.mp", "/m/a/", false, false},  {"Ïntro.mp3", "/m/a/", false, false},
        {"Outro.mp3", "/m/a/", false, false},
    };
    // All three indexes are built over the same catalog; only the policy differs, and it decides
    // which key a record is filed under.
    const DuplicateIndex normal(catalog, DuplicatePolicy::CheckNormal);
    const DuplicateIndex all(catalog, DuplicatePolicy::CheckAll);
    const DuplicateIndex none(catalog, DuplicatePolicy::CheckNone);
    for (const Case& c : cases) {
        const FoundFile file{c.name, c.folder, 1};
        const auto hashUnder = [&](DuplicatePolicy p) {
            return duplicateKeyHash(p, file.name, file.folder);
        };
        // Under CheckNormal the name matches without regard to ASCII letter case but the folder
        // must match exactly, so "Intro.mp3" in "/M/a/" misses; under CheckAll the folder is
        // ignored, so it hits. The accented first letter counts as a different name under both.
        const std::size_t byPath = normal.holder(file, hashUnder(DuplicatePolicy::CheckNormal));
        const std::size_t byName = all.holder(file, hashUnder(DuplicatePolicy::CheckAll));
        EXPECT_EQ(byPath != HashedIds::npos, c.samePathAndName) << c.name << " in " << c.folder;
        EXPECT_EQ(byName != HashedIds::npos, c.sameName) << c.name << " in " << c.folder;
        if (byPath != HashedIds::npos) {
            // A hit by path must point at a record holding the very folder asked for, such as
            // "/m/b/", where two records share the folder.
            EXPECT_EQ(catalog[byPath][catalog::Field::Path], c.folder);
        }
        // With CheckNone no file ever has a holder, whatever its name and folder.
        EXPECT_EQ(none.holder(file, hashUnder(DuplicatePolicy::CheckNone)), HashedIds::npos);
    }
}

}  // namespace
}  // namespace tunarium::scan
