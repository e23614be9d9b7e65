// The grid export in its four forms: the save dialogs, and the bytes of an HTML page, of
// comma-separated text and of an M3U playlist made from the grid's rows as they stand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app/file_choice.h"
#include "core/views/columns.h"
#include "core/views/grid.h"

namespace tunarium::exporting {

enum class ExportForm { Html, Csv, Text, Playlist };

// What AskExportFileName is called with for a form.
struct ExportDialog {
    std::string_view extension;
    std::string_view title;
    std::string_view baseName;
    std::string_view filterName;
};
ExportDialog exportDialogOf(ExportForm form);

// The export save dialog: default extension and proposed name "base.ext" with the extension in
// lower case, the title, the filter "NAME Files (*.ext)|*.EXT", asking before replacing a file.
app::FileDialogOptions exportDialogOptions(std::string_view extension, std::string_view title,
                                           std::string_view baseName, std::string_view filterName);

// Shows the export save dialog; an empty name when the user cancelled.
std::string AskExportFileName(app::FileChoice& files, std::string_view extension,
                              std::string_view title, std::string_view baseName,
                              std::string_view filterName);

// The grid columns an HTML or CSV export writes: the visible field columns 1 to 12 in order.
// The availability column 0 and the record-index column 13 are never written.
std::vector<int> ExportedColumns(const views::ColumnLayout& layout);

// The caption background where no palette is at hand (the command line): the window's colour
// under Qt's own default palette, so both write the same page there.
inline constexpr std::string_view kDefaultCaptionBackground = "B8B8B8";

// What the HTML page takes from outside the grid.
struct HtmlPageStyle {
    std::string captionBackground;  // six hexadecimal digits, red green blue
    std::string dateTime;           // the credit line's date, a space, the time
};

// One caption cell and one data cell of the grid's HTML table. Texts are escaped; an empty
// data cell holds "<br>" and each CR inside one becomes "<br>".
std::string HtmlCaptionCell(std::string_view caption, bool rightAligned,
                            std::string_view background);
std::string HtmlDataCell(std::string_view text, bool rightAligned);

// The whole page: the page head and HtmlDivClass(7), the grid's table (border 0, spacing 3,
// width 70%, a caption row and every grid row), the rule, the credit line and the closing lines.
// Every line ends in CR LF.
std::string GridHtmlPage(const views::Grid& grid, const views::ColumnLayout& layout,
                         const HtmlPageStyle& style);

// One cell of comma-separated text: an empty cell as two double quotes; a cell holding a comma
// between double quotes, its CRs removed and its double quotes doubled (so a reader takes the
// cell whole); any other cell unchanged.
std::string CsvCell(std::string_view text);

// The caption row and every grid row, cells separated by ",", lines ending in CR LF. The CSV
// and the text export write the same.
std::string GridCsvText(const views::Grid& grid, const views::ColumnLayout& layout);

// Path followed by Filename of every grid row that names a record, top to bottom, each line
// ending in CR LF; nothing else.
std::string GridM3uText(const views::Grid& grid);

}  // namespace tunarium::exporting
