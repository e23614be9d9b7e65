/*
 * Turns the grid, as it stands, into the bytes of each export form, and gives each form's
 * save-dialog settings. ExportedColumns picks the visible field columns once per export, and both
 * the HTML table and the CSV text walk every grid row with that column list, treating row 0 as the
 * caption row. The M3U text skips the caption row and reads paths from the catalog records that
 * the rows name.
 */
#include "core/export/grid_export.h"

#include <algorithm>
#include <array>

#include "core/app/program_identity.h"
#include "core/catalog/field.h"
#include "core/export/page_pieces.h"

namespace tunarium::exporting {
namespace {

// Indexed by the value of ExportForm in its declared order (Html, Csv, Text, Playlist), so these
// entries must stay in that order.
constexpr std::array<ExportDialog, 4> kDialogs = {{
    {"html", "Export Grid to HTML file", "Mp3List", "HTML"},
    {"Csv", "Export Grid to Csv file", "Mp3List", "CSV"},
    {"Txt", "Export Grid to Text file", "Mp3List", "TEXT"},
    {"m3u", "Export Grid to M3u file", "Mp3List", "Winamp Playlist"},
}};

// Changes only ASCII letters; every other byte, including the bytes of UTF-8 sequences, passes
// through unchanged.
std::string withCase(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

void appendAlignment(std::string& out, bool rightAligned) {
    if (rightAligned)
        out += " align=\"right\"";
}

void appendLine(std::string& out, std::string_view line) {
    out.append(line).append(kCrLf);
}

// Row 0 becomes caption cells on the given background, and every later row becomes data cells.
// With columns 2 and 5 visible, each row holds exactly two cells, in that order.
std::string gridTable(const views::Grid& grid, const views::ColumnLayout& layout,
                      std::string_view captionBackground) {
    const std::vector<int> columns = ExportedColumns(layout);
    const auto right = [&layout](int c) {
        return layout.rightAligned[static_cast<std::size_t>(c)];
    };
    std::string out;
    appendLine(out, "<table border=\"0\" cellspacing=\"3\" width=\"70%\">");
    for (int row = 0; row < grid.rowCount(); ++row) {
        appendLine(out, "<tr>");
        for (const int c : columns) {
            appendLine(out, row == 0 ? HtmlCaptionCell(grid.cell(c, 0), right(c), captionBackground)
                                     : HtmlDataCell(grid.cell(c, row), right(c)));
        }
        appendLine(out, "</tr>");
    }
    appendLine(out, "</table><p>");
    return out;
}

}  // namespace

ExportDialog exportDialogOf(ExportForm form) {
    return kDialogs[static_cast<std::size_t>(form)];
}

app::FileDialogOptions exportDialogOptions(std::string_view extension, std::string_view title,
                                           std::string_view baseName, std::string_view filterName) {
    // Example: extension "Csv" gives default extension "csv", proposed name "Mp3List.csv" and
    // filter "CSV Files (*.csv)|*.CSV".
    const std::string lower = withCase(extension, false);
    app::FileDialogOptions o;
    o.title = title;
    o.defaultExtension = lower;
    o.proposedName = std::string(baseName) + "." + lower;
    o.filter = std::string(filterName) + " Files (*." + lower + ")|*." + withCase(extension, true);
    o.confirmOverwrite = true;
    return o;
}

std::string AskExportFileName(app::FileChoice& files, std::string_view extension,
                              std::string_view title, std::string_view baseName,
                              std::string_view filterName) {
    // A cancelled dialog yields no value, which becomes the empty name that callers test for.
    return files.chooseSaveFile(exportDialogOptions(extension, title, baseName, filterName))
        .value_or(std::string());
}

std::vector<int> ExportedColumns(const views::ColumnLayout& layout) {
    std::vector<int> columns;
    // Starts at 1 and stops before kRecordNoColumn, so column 0 and the record-index column are
    // left out whatever their visibility.
    for (int c = 1; c < views::kRecordNoColumn; ++c) {
        if (layout.visible[static_cast<std::size_t>(c)])
            columns.push_back(c);
    }
    return columns;
}

std::string HtmlCaptionCell(std::string_view caption, bool rightAligned,
                            std::string_view background) {
    std::string out = "<td nowrap";
    appendAlignment(out, rightAligned);
    out.append(" BGCOLOR=\"#").append(background).append("\"><B>");
    out.append(HtmlEscape(caption)).append("</B></td>");
    return out;
}

std::string HtmlDataCell(std::string_view text, bool rightAligned) {
    std::string out = "<td nowrap";
    appendAlignment(out, rightAligned);
    out += '>';
    if (text.empty()) {
        out += "<br>";
    } else {
        // Escaping runs first, so each "<br>" written for a CR stays markup; LF bytes pass through
        // as they are.
        for (const char c : HtmlEscape(text)) {
            if (c == '\r')
                out += "<br>";
            else
                out += c;
        }
    }
    out += "</td>";
    return out;
}

std::string GridHtmlPage(const views::Grid& grid, const views::ColumnLayout& layout,
                         const HtmlPageStyle& style) {
    std::string page;
    // The header piece: the page head and the div of the table's style class.
    appendLine(page, PageHead());
    appendLine(page, HtmlDivClass(7));
    page += gridTable(grid, layout, style.captionBackground);
    // The footer piece: the rule, the credit and the end of the outer table and the page.
    appendLine(page, HtmlLine("100", false, true, false));
    appendLine(page, CreditLine(app::kProgramSiteAddress, style.dateTime));
    for (int i = 0; i < 3; ++i)
        appendLine(page, kEmptyFontLine);
    appendLine(page, "</table></html>");
    return page;
}

std::string CsvCell(std::string_view text) {
    if (text.empty())
        return "\"\"";
    // Only a cell holding a comma is quoted; any other cell is written as it is, quotes and CRs
    // included. Example: a"b,c becomes "a""b,c".
    if (text.find(',') == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\r')
            continue;
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string GridCsvText(const views::Grid& grid, const views::ColumnLayout& layout) {
    const std::vector<int> columns = ExportedColumns(layout);
    std::string out;
    // Row 0 gives the caption line, so the text starts with the column titles.
    for (int row = 0; row < grid.rowCount(); ++row) {
        bool first = true;
        for (const int c : columns) {
            if (!first)
                out += ',';
            first = false;
            out += CsvCell(grid.cell(c, row));
        }
        out += kCrLf;
    }
    return out;
}

std::string GridM3uText(const views::Grid& grid) {
    std::string out;
    // Starts at row 1 to skip the caption row. A row whose RecordOfRow is negative names no record
    // and adds no line.
    for (int row = 1; row < grid.rowCount(); ++row) {
        const std::int64_t index = grid.RecordOfRow(row);
        if (index < 0)
            continue;
        const catalog::Record& record = grid.catalog()[static_cast<std::size_t>(index)];
        // Path and Filename are joined with nothing between them.
        out.append(record[catalog::Field::Path]).append(record[catalog::Field::Filename]);
        out += kCrLf;
    }
    return out;
}

}  // namespace tunarium::exporting
