// Grid refills over catalogs large enough to be tested in parts on several threads: rows in
// record order and playlist names as one pass over the records would give them.
#include <gtest/gtest.h>

#include "core/views/columns.h"
#include "core/views/grid_builder.h"
#include "view_fixture.h"

namespace tunarium::views {
namespace {

constexpr std::size_t kRecords = 50000;

// Titles "Moon-<n>" every seventh record, "sun-<n>" otherwise; playlists spelled one way in
// the first half and another way, plus one name of its own, in the second.
std::vector<testing::Track> tracks() {
    std::vector<testing::Track> t(kRecords);
    for (std::size_t i = 0; i < kRecords; ++i) {
        t[i].title = (i % 7 == 0 ? "Moon-" : "sun-") + std::to_string(i);
        t[i].available = i % 3 == 0 ? "-1" : "1";
        if (i % 100 == 5)
            t[i].playlists = i < kRecords / 2 ? "Rock\xC2\xA7" : "ROCK\xC2\xA7Jazz\xC2\xA7";
    }
    return t;
}

TEST(GridBuilderParts, RowsComeInRecordOrderAndPlaylistsAsFirstSeen) {
    catalog::Catalog catalog;
    testing::fill(catalog, tracks());
    Grid grid(catalog);
    ViewFilter last;
    text::NameList playlists;
    struct Case {
        std::string text;
        bool onlyAvailable;
        bool (*wanted)(std::size_t);
    } cases[] = {
        {"moon", false, [](std::size_t i) { return i % 7 == 0; }},
        {"N-1", true, [](std::size_t i) { return i % 3 != 0 && std::to_string(i)[0] == '1'; }},
        {"-", false, [](std::size_t) { return true; }},
        {"mars", false, [](std::size_t) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GridBuildInput input;
        input.node = NodeRef{categoryImage(Category::ShowAll), "Show All", false,
                             static_cast<int>(Category::ShowAll)};
        input.findColumn = 3;  // Title
        input.findText = c.text;
        input.onlyAvailable = c.onlyAvailable;
        playlists.clear();
        buildGrid(grid, last, input, playlists);
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < kRecords; ++i) {
            if (c.wanted(i))
                expected.push_back(i);
        }
        EXPECT_EQ(grid.records(), expected);
        EXPECT_EQ(playlists.names(), (std::vector<std::string>{"Jazz\xC2\xA7", "Rock\xC2\xA7"}));
    }
}

}  // namespace
}  // namespace tunarium::views
