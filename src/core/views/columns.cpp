/*
 * Derives column widths fitted to the user's font, and the lines and fields of the find column
 * chooser. Columns and chooser lines both map to catalog fields by position.
 */
#include "core/views/columns.h"

#include <algorithm>

namespace tunarium::views {

namespace {

// A value of each column as the scan writes it for a typical tagged file.
constexpr std::array<std::string_view, kColumnCount> kTypicalValues = {"",
                                                                       "Pink Floyd",
                                                                       "The Dark Side of the Moon",
                                                                       "Comfortably Numb",
                                                                       "Alternative",
                                                                       "1979",
                                                                       "Remastered",
                                                                       "04 - Comfortably Numb.mp3",
                                                                       "/home/music/Pink Floyd/",
                                                                       "MUSIC",
                                                                       "    6234 KB",
                                                                       "00:06:23",
                                                                       "        0",
                                                                       ""};

}  // namespace

std::array<int, kColumnCount> fittedColumnWidths(const TextWidth& captionWidth,
                                                 const TextWidth& cellWidth) {
    // Starts from the design widths, so columns 0 and 13 keep them untouched.
    std::array<int, kColumnCount> widths = ColumnLayout{}.widths;
    // Only columns 1 to 12 are fitted, stopping before the hidden column 13.
    for (std::size_t c = 1; c < kColumnCount - 1; ++c) {
        const std::string_view caption = kColumnCaptions[c];
        // A width is never narrowed: each column takes the largest of its design width, its
        // caption and its typical value.
        widths[c] = std::max({widths[c], captionWidth(caption), cellWidth(kTypicalValues[c])});
    }
    return widths;
}

std::vector<std::string> findChooserItems() {
    std::vector<std::string> items{"Show All"};
    for (int c = 1; c < kFindChooserLines; ++c)
        items.emplace_back(kColumnCaptions[c]);
    return items;
}

std::optional<catalog::Field> findFieldOfChooserLine(int line) {
    if (line < 1 || line >= kFindChooserLines)
        return std::nullopt;
    // The chooser line number is passed directly as the field position, since column c shows field
    // c.
    return catalog::fieldAt(line);
}

}  // namespace tunarium::views
