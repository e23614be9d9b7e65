/*
 * Builds the category tree from the catalog's records and finds, selects and reads its nodes by
 * index path. Each distinct Album, Disk, Genre and Year value is gathered by a SortedValues, which
 * drops exact repeats as values arrive and then sorts by the collation, merging values the
 * collation calls equal. Artist and album pairs go through sortedArtistAlbums instead, so each
 * album is filed under its own artist. buildTree reads the old selection's text and parent text
 * before it clears the roots, because those nodes are destroyed by the clear. While it rebuilds,
 * each node whose text matches overwrites the path to select, so the last match is the one
 * selected.
 */
#include "core/views/tree.h"

#include <algorithm>
#include <unordered_set>

#include "core/views/columns.h"
#include "core/views/text_hash.h"

namespace tunarium::views {

namespace {

using catalog::Field;

// Values in sorted order (by the collation), those equal under it kept once with the
// spelling of the first record that holds them. Exact repeats are dropped first: they can
// never change such a list, and they are most of a large catalog.
class SortedValues {
public:
    // Only the first exact occurrence of a value is kept. seen_ and values_ hold views rather than
    // copies, so the viewed texts must stay alive for as long as the result of finish is used.
    void add(std::string_view value) {
        if (seen_.insert(value).second)
            values_.push_back(value);
    }
    std::vector<std::string_view> finish(const text::Collation& collation) {
        // The sort is stable, so values the collation calls equal keep record order and the
        // earliest record's spelling comes first. For example, with a case-blind collation, "abba"
        // read before "ABBA" sorts ahead of it and is the one kept.
        std::stable_sort(
            values_.begin(), values_.end(),
            [&](std::string_view a, std::string_view b) { return collation(a, b) < 0; });
        std::vector<std::string_view> unique;
        unique.reserve(values_.size());
        for (const auto v : values_) {
            // The loop compares only with the last value kept, which is enough because the sort
            // has already placed equal values next to each other. An empty value is kept like any
            // other.
            if (unique.empty() || collation(unique.back(), v) != 0)
                unique.push_back(v);
        }
        return unique;
    }

private:
    // Hashed with QuickTextHash. Equality is the exact byte comparison of string_view, so texts
    // that differ only in case are both kept here.
    std::unordered_set<std::string_view, QuickTextHash> seen_;
    std::vector<std::string_view> values_;  // record order
};

// An artist's album as the artist list holds it: sorted by the text Artist|Album| while the
// two values stay apart, so a "|" inside a name cannot split it in the wrong place.
struct ArtistAlbum {
    // For example, artist "ABBA" with album "Gold" gives the key "ABBA|Gold|".
    std::string key;
    std::string_view artist;
    std::string_view album;
};

// Exact repeats of a pair are dropped first. The rest are stable-sorted by key and pairs whose
// keys the collation calls equal are merged, keeping the earliest record's spelling. For example,
// ("Abba","Gold") and ("ABBA","Gold") under a case-blind collation leave only the pair that was
// read first.
std::vector<ArtistAlbum> sortedArtistAlbums(const catalog::Catalog& catalog,
                                            const text::Collation& collation) {
    struct PairHash {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
            const QuickTextHash h;
            // Unsigned arithmetic, so any overflow wraps instead of failing.
            return h(p.first) * 31 + h(p.second);
        }
    };
    std::unordered_set<std::pair<std::string_view, std::string_view>, PairHash> seen;
    std::vector<ArtistAlbum> entries;
    for (const auto& record : catalog.records()) {
        const auto artist = record[Field::Artist];
        const auto album = record[Field::Album];
        if (!seen.insert({artist, album}).second)
            continue;
        std::string key;
        key.reserve(artist.size() + album.size() + 2);
        key.append(artist).append("|").append(album).append("|");
        entries.push_back({std::move(key), artist, album});
    }
    // A stable sort, so among equal keys the first record's pair stays in front for the merge
    // below.
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const ArtistAlbum& a, const ArtistAlbum& b) { return collation(a.key, b.key) < 0; });
    std::vector<ArtistAlbum> unique;
    unique.reserve(entries.size());
    for (auto& e : entries) {
        if (unique.empty() || collation(unique.back().key, e.key) != 0)
            unique.push_back(std::move(e));
    }
    return unique;
}

}  // namespace

// An empty path, or any index that leads nowhere, clears the selection and returns false.
bool CategoryTree::select(const TreePath& path) {
    if (path.empty() || nodeAt(path) == nullptr) {
        selected_.clear();
        return false;
    }
    selected_ = path;
    return true;
}

// Walks down one level per index. For example, {1,4,0} is roots_[1].children[4].children[0]. An
// index that is negative or too large gives nullptr.
const TreeNode* CategoryTree::nodeAt(const TreePath& path) const {
    if (path.empty())
        return nullptr;
    const std::vector<TreeNode>* level = &roots_;
    const TreeNode* node = nullptr;
    for (const int i : path) {
        if (i < 0 || static_cast<std::size_t>(i) >= level->size())
            return nullptr;
        node = &(*level)[static_cast<std::size_t>(i)];
        level = &node->children;
    }
    return node;
}

std::optional<NodeRef> CategoryTree::selectedRef() const {
    const TreeNode* node = selectedNode();
    if (node == nullptr)
        return std::nullopt;
    // position is the last index in the path. For a top-level node that is its category number.
    return NodeRef{node->image, node->text, selected_.size() > 1, selected_.back()};
}

std::string CategoryTree::selectedParentText() const {
    if (selected_.size() < 2)
        return {};
    // The parent path is the selected path without its last index, so {1,4,0} gives {1,4}.
    const TreePath parent(selected_.begin(), selected_.end() - 1);
    return nodeAt(parent)->text;
}

bool CategoryTree::verifica() const {
    const TreeNode* node = selectedNode();
    if (node == nullptr)
        return true;
    // Returns true when nothing is selected or when the selected node is deeper than the top
    // level. A top-level node is also true when it has no children.
    return !(selected_.size() == 1 && !node->children.empty());
}

// Each text must match a node's text exactly, not by collation, and the first match on each level
// is taken. An empty list of texts gives nullopt.
std::optional<TreePath> CategoryTree::find(const std::vector<std::string>& texts) const {
    TreePath path;
    const std::vector<TreeNode>* level = &roots_;
    for (const auto& t : texts) {
        const auto it = std::find_if(level->begin(), level->end(),
                                     [&](const TreeNode& n) { return n.text == t; });
        if (it == level->end())
            return std::nullopt;
        path.push_back(static_cast<int>(it - level->begin()));
        level = &it->children;
    }
    if (path.empty())
        return std::nullopt;
    return path;
}

bool buildTree(CategoryTree& tree, const catalog::Catalog& catalog,
               const text::NameList& playlistNames, text::NameList& diskNames,
               const text::Collation& collation) {
    // The remembered text and parent text are copied now, because roots.clear() below destroys the
    // node that previous points to.
    const TreeNode* previous = tree.selectedNode();
    const std::string rememberedText = previous ? previous->text : std::string();
    const std::string rememberedParent = tree.selectedParentText();

    auto& roots = tree.mutableRoots();
    roots.clear();
    TreePath selected;

    // Roots are pushed in category order, so a root's index equals its category number.
    for (int c = 0; c < kCategoryCount; ++c) {
        roots.push_back({std::string(kCategoryNames[static_cast<std::size_t>(c)]),
                         categoryImage(static_cast<Category>(c)),
                         {}});
        if (roots.back().text == rememberedText)
            selected = {c};
    }

    SortedValues albums, disks, genres, years;
    for (const auto& record : catalog.records()) {
        albums.add(record[Field::Album]);
        disks.add(record[Field::Disk]);
        genres.add(record[Field::Genre]);
        years.add(record[Field::Year]);
    }
    // The disk values are finished once and used twice: for diskNames and for the Disks node.
    const auto diskValues = disks.finish(collation);
    diskNames.setCollation(collation);
    diskNames.clear();
    diskNames.add("All");
    // Unlike the tree, the disk list also receives an empty Disk value.
    for (const auto d : diskValues)
        diskNames.add(d);

    // Artists and their albums: a new artist node whenever the artist differs, case included,
    // from the previous key's.
    {
        const int artists = static_cast<int>(Category::Artists);
        auto& artistNodes = roots[static_cast<std::size_t>(artists)].children;
        const auto pairs = sortedArtistAlbums(catalog, collation);
        TreeNode* lastArtist = nullptr;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const auto& p = pairs[k];
            // The artist check is a byte comparison, so it is stricter than the merge done in
            // sortedArtistAlbums. Under a case-blind collation, "Abba|Gold|" and "ABBA|Live|" both
            // remain, sort next to each other and give two artist nodes.
            if (k == 0 || p.artist != pairs[k - 1].artist) {
                if (!p.artist.empty()) {
                    artistNodes.push_back({std::string(p.artist), images::kArtist, {}});
                    // The pointer is taken again after every push_back, since a push_back can move
                    // the nodes already in artistNodes.
                    lastArtist = &artistNodes.back();
                    if (lastArtist->text == rememberedText)
                        selected = {artists, static_cast<int>(artistNodes.size()) - 1};
                }
            }
            if (!p.artist.empty() && !p.album.empty() && lastArtist != nullptr) {
                lastArtist->children.push_back({std::string(p.album), images::kAlbum, {}});
                // An album is restored only under an artist whose text matches the remembered
                // parent, because the same album name can appear under several artists.
                if (p.album == rememberedText && lastArtist->text == rememberedParent)
                    selected = {artists, static_cast<int>(artistNodes.size()) - 1,
                                static_cast<int>(lastArtist->children.size()) - 1};
            }
        }
    }

    // Empty values get no node. When parentMustBeCategory is set, a matching value is selected
    // only if the old selection's parent was this category's root. Albums need this because album
    // nodes also sit under the artists.
    auto addChildren = [&](Category category, const std::vector<std::string_view>& values,
                           int image, bool parentMustBeCategory) {
        const int position = static_cast<int>(category);
        auto& children = roots[static_cast<std::size_t>(position)].children;
        for (const auto v : values) {
            if (v.empty())
                continue;
            children.push_back({std::string(v), image, {}});
            if (children.back().text == rememberedText &&
                (!parentMustBeCategory ||
                 rememberedParent == kCategoryNames[static_cast<std::size_t>(position)]))
                selected = {position, static_cast<int>(children.size()) - 1};
        }
    };
    // The call order matters, since a later match overwrites selected. A year whose text matches
    // the remembered text wins over a genre with the same text.
    addChildren(Category::Albums, albums.finish(collation), images::kAlbum, true);
    addChildren(Category::Disks, diskValues, images::kDisk, false);
    addChildren(Category::Genres, genres.finish(collation), images::kGenre, false);
    addChildren(Category::Years, years.finish(collation), images::kYear, false);

    {
        const int position = static_cast<int>(Category::Playlists);
        auto& children = roots[static_cast<std::size_t>(position)].children;
        for (const auto& entry : playlistNames.names()) {
            if (entry.empty())
                continue;
            // A name ending in kPlaylistMark loses the mark. Any other name loses its last
            // character.
            std::string name = entry;
            if (name.size() >= catalog::kPlaylistMark.size() &&
                std::string_view(name).substr(name.size() - catalog::kPlaylistMark.size()) ==
                    catalog::kPlaylistMark)
                name.resize(name.size() - catalog::kPlaylistMark.size());
            else
                name.pop_back();
            children.push_back({std::move(name), images::kPlaylist, {}});
            if (children.back().text == rememberedText)
                selected = {position, static_cast<int>(children.size()) - 1};
        }
    }

    // A node matched the old selection, so it is selected again and the caller does not have to
    // refill the grid.
    if (!selected.empty()) {
        tree.select(selected);
        return false;
    }
    tree.select({static_cast<int>(Category::ShowAll)});
    // True only when something with text was selected before and nothing matched it. An empty tree
    // selection returns false.
    return !rememberedText.empty();
}

}  // namespace tunarium::views
