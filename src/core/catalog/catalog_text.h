// The catalog text: one line per record, each value followed by "|", CR LF line ends.
//
// The text is UTF-8 and nothing else: the writer never writes anything that is not valid UTF-8.
// Tag values come in converted from the tags' Windows-1252. File names (Filename, Path, Cover)
// are the file system's bytes held as fileNameText makes them (file_name_text.h): a name that is
// not UTF-8 keeps every byte as a private-use character, so the record still names the same
// file. A value that is not valid UTF-8 when it is written all the same is held that way too.
// Reading, a value that is not valid UTF-8 comes from a catalog of the Windows program and is
// read as Windows-1252, except for a file name on a Linux path (one written by an earlier
// Tunarium, which took name bytes raw): that keeps its bytes as fileNameText holds them. One
// value's encoding never changes how another value, or another record, is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// values, split its line or end the text when read back. Always valid UTF-8 (see above).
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

// No line the program writes comes near this; a longer one is taken for a damaged file.
inline constexpr std::size_t kMaxLineLength = 16 << 20;

// Reads a catalog text given piece by piece as it is decoded, keeping nothing of it but the
// start of a line that a piece leaves unfinished: memory grows with the records read, never with
// the text. Lines end at CR (a LF right after it is skipped; a lone LF stays inside its line),
// the text ends at its end or at byte 26, and a line's first 17 values are taken, any more
// ignored. A line holding fewer than 17 "|" (an empty line too) stops the reading as soon as it
// is met, and so does a line that runs on past kMaxLineLength bytes across pieces. Large pieces
// are read on the work threads.
class CatalogTextReader {
public:
    explicit CatalogTextReader(LineLayout layout = LineLayout::Tunarium) : layout_(layout) {}

    // Reads the lines `piece` completes; false once a short line has stopped the reading.
    bool feed(std::string_view piece);
    // The end of the text: a last line without its CR is read too. The reader is spent.
    CatalogTextResult finish();

private:
    bool readLine(std::string_view line);
    bool keepUnfinished(std::string_view start);
    bool readCompleteLines(std::string_view text);
    void takeRecords(std::vector<Record>& records);

    LineLayout layout_;
    CatalogTextResult result_;
    std::string unfinished_;     // the start of a line no piece has ended yet
    bool skipLineFeed_ = false;  // the last piece ended with a line's CR
    bool textEnded_ = false;     // byte 26 met: what follows is no text
    std::vector<std::vector<Record>> partRecords_;
};

// Reads a whole catalog text, as CatalogTextReader does.
CatalogTextResult ReadCatalogText(std::string_view text, LineLayout layout = LineLayout::Tunarium);

}  // namespace tunarium::catalog
