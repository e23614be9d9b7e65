/*
 * Checks buildTree, which fills the category tree from the catalog, the playlist names and the
 * disk names, ordering children by the collation it is given. The fixture rebuilds with the
 * case-ignoring collation. buildTree's result tells whether the selected node vanished and a
 * second run is wanted. Tests select nodes by text paths through find, rebuild, and check which
 * node is selected afterwards.
 */
#include "core/views/tree.h"

#include <gtest/gtest.h>

#include "core/views/columns.h"
#include "view_fixture.h"

namespace tunarium::views {
namespace {

using testing::fill;
using testing::Track;

std::vector<std::string> texts(const std::vector<TreeNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes)
        out.push_back(n.text);
    return out;
}

class TreeTest : public ::testing::Test {
protected:
    bool rebuild() { return buildTree(tree, catalog, playlists, disks, text::compareIgnoringCase); }
    // Roots follow the Category enum, so its value is the root's index.
    const TreeNode& category(Category c) { return tree.roots()[static_cast<int>(c)]; }
    std::string selectedText() {
        const TreeNode* n = tree.selectedNode();
        return n ? n->text : "<none>";
    }

    catalog::Catalog catalog;
    CategoryTree tree;
    text::NameList playlists;
    text::NameList disks;
};

// An empty catalog still gives all eight roots, each with an image index one above its position,
// with Show All selected and a disk list holding only All.
TEST_F(TreeTest, CategoriesInOrderWithTheirImages) {
    EXPECT_FALSE(rebuild());  // nothing was selected: no second run
    ASSERT_EQ(tree.roots().size(), 8u);
    for (int c = 0; c < kCategoryCount; ++c) {
        EXPECT_EQ(tree.roots()[c].text, kCategoryNames[c]);
        EXPECT_EQ(tree.roots()[c].image, c + 1);
    }
    EXPECT_EQ(selectedText(), "Show All");
    EXPECT_EQ(disks.names(), std::vector<std::string>{"All"});
}

// Artists, albums and genres that differ only in case merge into the spelling of record 0; empty
// values give no node, so Zappa has no album and only two years show.
TEST_F(TreeTest, ValuesEqualIgnoringCaseGiveOneNodeSpelledAsTheFirstRecord) {
    fill(catalog, {{.artist = "ABBA", .album = "Gold", .genre = "pop", .year = "1992"},
                   {.artist = "Abba", .album = "gold", .genre = "Pop", .year = ""},
                   {.artist = "Zappa", .album = "", .genre = "", .year = "1975"}});
    rebuild();
    const auto& artists = category(Category::Artists).children;
    ASSERT_EQ(texts(artists), (std::vector<std::string>{"ABBA", "Zappa"}));
    EXPECT_EQ(artists[0].image, images::kArtist);
    EXPECT_EQ(texts(artists[0].children), std::vector<std::string>{"Gold"});
    EXPECT_EQ(artists[0].children[0].image, images::kAlbum);
    EXPECT_TRUE(artists[1].children.empty());
    EXPECT_EQ(texts(category(Category::Albums).children), std::vector<std::string>{"Gold"});
    EXPECT_EQ(texts(category(Category::Genres).children), std::vector<std::string>{"pop"});
    EXPECT_EQ(texts(category(Category::Years).children),
              (std::vector<std::string>{"1975", "1992"}));
    EXPECT_TRUE(category(Category::Disks).children.empty());
    // The disk name list holds "All" and the empty disk value.
    EXPECT_EQ(disks.names(), (std::vector<std::string>{"", "All"}));
}

// Unlike the test above, where both records share Gold, different albums keep the two spellings as
// separate artist nodes, ordered by their albums: Arrival before Gold.
TEST_F(TreeTest, ArtistKeysThatSortApartGiveTwoArtistNodes) {
    fill(catalog, {{.artist = "ABBA", .album = "Gold"}, {.artist = "Abba", .album = "Arrival"}});
    rebuild();
    const auto& artists = category(Category::Artists).children;
    ASSERT_EQ(texts(artists), (std::vector<std::string>{"Abba", "ABBA"}));
    EXPECT_EQ(texts(artists[0].children), std::vector<std::string>{"Arrival"});
    EXPECT_EQ(texts(artists[1].children), std::vector<std::string>{"Gold"});
}

TEST_F(TreeTest, ABarInsideANameDoesNotSplitIt) {
    fill(catalog, {{.artist = "AC|DC", .album = "Back|In Black"}});
    rebuild();
    const auto& artists = category(Category::Artists).children;
    ASSERT_EQ(texts(artists), std::vector<std::string>{"AC|DC"});
    EXPECT_EQ(texts(artists[0].children), std::vector<std::string>{"Back|In Black"});
}

TEST_F(TreeTest, SelectionIsRestoredByTextAndTheLastMatchWins) {
    fill(catalog, {{.artist = "A", .album = "Gold", .genre = "Rock"},
                   {.artist = "B", .album = "Gold", .genre = "Pop"}});
    // The added name carries two bytes after Rock that the playlist node's text does not show.
    playlists.add("Rock\xC2\xA7");
    rebuild();
    EXPECT_EQ(texts(category(Category::Playlists).children), std::vector<std::string>{"Rock"});
    EXPECT_EQ(category(Category::Playlists).children[0].image, images::kPlaylist);

    // The genre Rock was selected: after a rebuild the playlist Rock is.
    tree.select(*tree.find({"Genres", "Rock"}));
    // A matching node was found, so no second run is asked for.
    EXPECT_FALSE(rebuild());
    EXPECT_EQ(tree.selectedPath(), *tree.find({"Playlists", "Rock"}));

    // An album under an artist comes back under the same artist.
    tree.select(*tree.find({"Artists", "B", "Gold"}));
    // Both artists hold a Gold album; the whole path through B is kept, not only the last text.
    rebuild();
    EXPECT_EQ(tree.selectedPath(), *tree.find({"Artists", "B", "Gold"}));

    // An album under "Albums" stays there, though artists hold the same text.
    tree.select(*tree.find({"Albums", "Gold"}));
    rebuild();
    EXPECT_EQ(tree.selectedPath(), *tree.find({"Albums", "Gold"}));

    // A category is found by its name.
    tree.select(*tree.find({"Most Played"}));
    rebuild();
    // A root's path is one index, its enum value.
    EXPECT_EQ(tree.selectedPath(), TreePath{static_cast<int>(Category::MostPlayed)});
}

TEST_F(TreeTest, AVanishedNodeSelectsShowAllAndAsksForASecondRun) {
    fill(catalog, {{.artist = "A"}, {.artist = "B"}});
    rebuild();
    tree.select(*tree.find({"Artists", "B"}));
    // Erasing record 1 removes the node B; the rebuild falls back to Show All and returns true.
    catalog.erase(1);
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(selectedText(), "Show All");
}

// With nothing selected the answer is yes; Artists holds A and answers no, while Genres has no
// child because the only genre is empty.
TEST_F(TreeTest, VerificaSaysNoOnlyForACategoryWithChildren) {
    fill(catalog, {{.artist = "A", .genre = ""}});
    rebuild();
    tree.clearSelection();
    EXPECT_TRUE(tree.verifica());
    struct Case {
        std::vector<std::string> path;
        bool expected;
    };
    for (const auto& c : std::vector<Case>{{{"Show All"}, true},
                                           {{"Artists"}, false},
                                           {{"Artists", "A"}, true},
                                           {{"Genres"}, true},
                                           {{"Most Played"}, true}}) {
        tree.select(*tree.find(c.path));
        EXPECT_EQ(tree.verifica(), c.expected) << c.path.back();
    }
}

TEST_F(TreeTest, ChildrenFollowTheInjectedCollation) {
    fill(catalog, {{.genre = "b"}, {.genre = "a"}, {.genre = "C"}});
    // Negating the case-ignoring compare reverses the order, and case still plays no part, so C
    // leads.
    const text::Collation reversed = [](std::string_view a, std::string_view b) {
        return -text::compareIgnoringCase(a, b);
    };
    buildTree(tree, catalog, playlists, disks, reversed);
    EXPECT_EQ(texts(category(Category::Genres).children),
              (std::vector<std::string>{"C", "b", "a"}));
}

}  // namespace
}  // namespace tunarium::views
