// The catalog text: one line per record, each value followed by "|", CR LF line ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalog/catalog.h"

namespace tunarium::catalog {

inline constexpr char kValueSeparator = '|';
// A text ends at its last byte or at the first byte 26 (the old end-of-file mark).
inline constexpr char kEndOfTextMark = 26;

// `value` without the bytes 0 to 32 (spaces and control characters) at both ends.
std::string_view trimControls(std::string_view value);

// The catalog text of `catalog`: record order, 17 trimmed values each followed by "|", then
// CR LF; an empty catalog gives an empty text. The format has no escape, so a "|", CR, LF or
// byte 26 inside a value is written as a space: otherwise it would shift the record's later
// values, split its line or end the text when read back.
std::string WriteCatalogText(const Catalog& catalog);
// One record's line, appended to `out`.
void appendCatalogLine(std::string& out, const Record& record);

// The n-th value (from 1) of a catalog line: the text between the (n-1)-th and the n-th "|"
// (from the line's start for n = 1). Empty optional when the line holds fewer than n "|".
std::optional<std::string_view> CatalogField(std::string_view line, int n);

// How the 17 positions of a line map to the fields.
enum class LineLayout {
    Tunarium,   // position n is field n-1, values trimmed
    Songhoard,  // the old product's order, values untrimmed, position 1 a 0/other flag
};

struct CatalogTextResult {
    Catalog catalog;                       // the records read (all of them when ok())
    std::optional<std::size_t> shortLine;  // 1-based number of the first line short of "|"
    bool ok() const { return !shortLine; }
};

// Reads a catalog text. Lines end at CR (a LF right after it is skipped; a lone LF stays
// inside its line), the text ends at its end or at byte 26, and a line's first 17 values are
// taken, any more ignored. A line holding fewer than 17 "|" stops the reading. Text that is
// valid UTF-8 is taken as it is; anything else is a file of the Windows program and is read
// as Windows-1252.
CatalogTextResult ReadCatalogText(std::string_view text, LineLayout layout = LineLayout::Tunarium);

}  // namespace tunarium::catalog
