#include "core/views/grid_builder.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/text/parallel_parts.h"
#include "core/views/columns.h"
#include "core/views/sort.h"
#include "core/views/text_hash.h"
#include "core/views/upper_ascii.h"

namespace tunarium::views {

namespace {

using catalog::Field;

// Fewer records than this are tested on one thread.
constexpr std::size_t kMinRecordsPerPart = 16384;

// The find needle upper-cased once; each field is upper-cased byte by byte while searching,
// with no copy made.
class UpperFinder {
public:
    explicit UpperFinder(std::string_view needle) : needle_(needle.size(), '\0') {
        for (std::size_t i = 0; i < needle.size(); ++i)
            needle_[i] = static_cast<char>(upperAscii(static_cast<unsigned char>(needle[i])));
    }

    bool foundIn(std::string_view field) const {
        const std::size_t n = needle_.size();
        if (n == 0)
            return true;
        if (field.size() < n)
            return false;
        const auto* hay = reinterpret_cast<const unsigned char*>(field.data());
        const auto* needle = reinterpret_cast<const unsigned char*>(needle_.data());
        const std::size_t last = field.size() - n;
        const unsigned char head = needle[0];
        // A letter matches itself in either case: masking off bit 5 folds both onto the
        // upper-case letter and maps no other byte there.
        const unsigned char mask = head >= 'A' && head <= 'Z' ? 0xDF : 0xFF;
        for (std::size_t i = 0; i <= last; ++i) {
            if ((hay[i] & mask) != head)
                continue;
            std::size_t j = 1;
            while (j < n && kUpperAscii[hay[i + j]] == needle[j])
                ++j;
            if (j == n)
                return true;
        }
        return false;
    }

private:
    std::string needle_;
};

// Adds every mark-terminated name of a Playlists value, with its mark, to the name list.
// Text after the last mark is no name.
void collectPlaylistNames(std::string_view playlists, text::NameList& names) {
    std::size_t start = 0;
    for (std::size_t mark = playlists.find(catalog::kPlaylistMark); mark != std::string_view::npos;
         mark = playlists.find(catalog::kPlaylistMark, start)) {
        const std::size_t end = mark + catalog::kPlaylistMark.size();
        names.add(playlists.substr(start, end - start));
        start = end;
    }
}

// The child-node test by the node's image number; other images pass every record.
bool passesChild(const catalog::Catalog& catalog, std::size_t i, const NodeRef& node) {
    const catalog::Record& r = catalog[i];
    switch (node.image) {
        case images::kArtist:
            return r[Field::Artist] == node.text;
        case images::kAlbum:
            return r[Field::Album] == node.text;
        case images::kGenre:
            return r[Field::Genre] == node.text;
        case images::kYear:
            return r[Field::Year] == node.text;
        case images::kDisk:
            return r[Field::Disk] == node.text;
        case images::kPlaylist:
            return node.text.empty() ||
                   catalog.IsInPlaylist(static_cast<catalog::Catalog::Index>(i), node.text);
        default:
            return true;
    }
}

// The top-level test by the category's position.
bool passesCategory(const catalog::Catalog& catalog, std::size_t i, int position) {
    const catalog::Record& r = catalog[i];
    switch (static_cast<Category>(position)) {
        case Category::Artists:
            return !r[Field::Artist].empty();
        case Category::Albums:
            return !r[Field::Album].empty();
        case Category::Genres:
            return !r[Field::Genre].empty();
        case Category::Years:
            return !r[Field::Year].empty();
        case Category::Disks:
            return !r[Field::Disk].empty();
        case Category::MostPlayed:
            return catalog.PlayCount(static_cast<catalog::Catalog::Index>(i)) >= 1;
        case Category::Playlists:
            return !r[Field::Playlists].empty();
        default:
            return true;
    }
}

}  // namespace

bool containsUpperAscii(std::string_view field, std::string_view needle) {
    return UpperFinder(needle).foundIn(field);
}

GridBuildResult buildGrid(Grid& grid, ViewFilter& lastFilter, const GridBuildInput& input,
                          text::NameList& playlistNames) {
    const catalog::Catalog& catalog = grid.catalog();
    if (catalog.empty() || !input.node)
        return GridBuildResult::Skipped;
    const NodeRef& node = *input.node;

    const int notedCurrent = grid.currentRow();
    const int notedTop = grid.topRow();

    ViewFilter filter{input.findColumn, input.findText, input.onlyAvailable, node.image, node.text};
    if (filter.findText.empty())
        filter.findColumn = 0;
    if (filter.findColumn == 0)
        filter.findText.clear();
    if (filter == lastFilter && !input.force)
        return GridBuildResult::Skipped;

    const auto findField = findFieldOfChooserLine(filter.findColumn);
    const UpperFinder finder(filter.findText);

    // The record range is cut into parts tested on their own threads; rows and the first
    // sightings of Playlists values are then taken part by part, in record order.
    struct PartRows {
        std::vector<std::uint32_t> rows;
        std::vector<std::string_view> newPlaylists;  // distinct values, first seen first
    };
    const std::size_t parts = text::partCount(catalog.count(), kMinRecordsPerPart);
    std::vector<PartRows> found(parts);
    text::runParts(parts, [&](std::size_t part) {
        const auto [first, last] = text::partRange(catalog.count(), parts, part);
        PartRows& out = found[part];
        out.rows.reserve(last - first);
        // Few distinct Playlists values exist; each is split into names once per refill.
        std::unordered_set<std::string_view, QuickTextHash> seen;
        for (std::size_t i = first; i < last; ++i) {
            const auto index = static_cast<catalog::Catalog::Index>(i);
            if (filter.onlyAvailable && !catalog.IsAvailable(index))
                continue;
            const std::string_view playlists = catalog[i][Field::Playlists];
            if (!playlists.empty() && seen.insert(playlists).second)
                out.newPlaylists.push_back(playlists);
            if (node.hasParent) {
                if (!passesChild(catalog, i, node))
                    continue;
            } else if (!passesCategory(catalog, i, node.position)) {
                continue;
            }
            if (findField && !finder.foundIn(catalog[i][*findField]))
                continue;
            out.rows.push_back(static_cast<std::uint32_t>(i));
        }
    });
    std::vector<std::uint32_t> rows = std::move(found[0].rows);
    std::unordered_set<std::string_view, QuickTextHash> seenPlaylists;
    for (std::size_t part = 0; part < parts; ++part) {
        if (part > 0)
            rows.insert(rows.end(), found[part].rows.begin(), found[part].rows.end());
        for (const std::string_view playlists : found[part].newPlaylists) {
            if (seenPlaylists.insert(playlists).second)
                collectPlaylistNames(playlists, playlistNames);
        }
    }

    // A filter that matches nothing leaves no row behind: a hidden grid offers no row and
    // no selected mark to any command.
    grid.setVisible(!rows.empty());
    // Marks stay only with the records they were given to: a refill showing the same records
    // keeps them (and the current row) with their records, any other refill clears them.
    const bool sameRecords = grid.assignRows(std::move(rows));

    if (node.image == categoryImage(Category::MostPlayed)) {
        grid.setSortColumn(kCountColumn);
        grid.setSortDescending(true);
        sortGrid(grid);
    }
    if (grid.rowCount() > 2 && input.autoSort)
        sortGrid(grid);

    if (!sameRecords) {
        if (notedCurrent < grid.rowCount() - 1) {
            grid.setCurrentRow(notedCurrent);
            grid.setTopRow(notedTop);
        } else {
            grid.setCurrentRow(1);
            grid.setTopRow(1);
        }
    }

    lastFilter = std::move(filter);
    return GridBuildResult::Filled;
}

}  // namespace tunarium::views
