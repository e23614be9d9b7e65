/*
 * Fills the details panel from the record of a grid row. The "Album Cover" tab keeps only a cover
 * path whose file exists. The "File Details" tab copies twelve captions and trimmed field values
 * into the panel's rows. Each path compares against what the panel already holds and returns
 * whether it wrote anything, so the caller can skip a redraw when nothing changed.
 */
#include "core/views/details.h"

#include "core/views/columns.h"

namespace tunarium::views {

namespace {

// Strips only the space character from both ends; tabs and other whitespace stay. For "  Gold "
// the result is "Gold", and an all-space text becomes empty.
std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// An empty grid has no current record: the panel keeps its captions and shows no value and
// no cover.
bool clearDetails(DetailsPanel& panel) {
    bool changed = !panel.coverShown.empty();
    panel.coverShown.clear();
    for (auto& [caption, value] : panel.rows) {
        // The flag is tested before the value is cleared, so one non-empty value anywhere makes
        // the result true; because clear() is a separate statement, every value is still emptied.
        changed = changed || !value.empty();
        value.clear();
    }
    return changed;
}

}  // namespace

bool FillDetails(DetailsPanel& panel, const Grid& grid, int row, const FileExists& fileExists) {
    if (grid.GridIsEmpty())
        return clearDetails(panel);
    const std::int64_t index = grid.RecordOfRow(row);
    // A row that names no record (the header) shows empty values rather than failing.
    const catalog::Record empty;
    // A negative index also covers a row outside the grid and a record index past a shrunken
    // catalog, as RecordOfRow reports them.
    const catalog::Record& record =
        index >= 0 ? grid.catalog()[static_cast<std::size_t>(index)] : empty;

    if (panel.tab == DetailsTab::AlbumCover) {
        const std::string cover(record[catalog::Field::Cover]);
        if (cover.empty()) {
            if (panel.coverShown.empty())
                return false;
            panel.coverShown.clear();
            return true;
        }
        // A new path whose file is missing, or a fileExists with no target, leaves the previous
        // cover shown and reports no change.
        if (cover != panel.coverShown && fileExists && fileExists(cover)) {
            panel.coverShown = cover;
            return true;
        }
        return false;
    }

    bool changed = false;
    // Grid columns 1 to 12 fill panel rows 0 to 11; column 0 is left out.
    for (int i = 1; i <= 12; ++i) {
        auto& [caption, value] = panel.rows[static_cast<std::size_t>(i - 1)];
        const std::string_view newValue = trimSpaces(record.get(i));
        // The caption is compared too, so a fresh panel with empty captions gets them on its first
        // fill even when every value is empty.
        if (caption != kColumnCaptions[static_cast<std::size_t>(i)] || value != newValue) {
            caption = kColumnCaptions[static_cast<std::size_t>(i)];
            value = newValue;
            changed = true;
        }
    }
    return changed;
}

}  // namespace tunarium::views
