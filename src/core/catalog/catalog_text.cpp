#include "core/catalog/catalog_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/catalog/file_name_text.h"
#include "core/text/encoding.h"
#include "core/text/parallel_parts.h"

namespace tunarium::catalog {
namespace {

constexpr int kPositions = kFieldCount;

// Field of each line position in an old Songhoard catalog; position 1 is handled apart.
constexpr std::array<Field, kPositions> kSonghoardOrder = {
    Field::Available, Field::Artist,   Field::Album,    Field::Title, Field::Genre,
    Field::Year,      Field::Comment,  Field::Filename, Field::Size,  Field::Path,
    Field::Disk,      Field::RecordNo, Field::Count,    Field::Cover, Field::Time,
    Field::Serial,    Field::Playlists};

bool isControlOrSpace(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool breaksTheFormat(char c) {
    return c == kValueSeparator || c == '\r' || c == '\n' || c == kEndOfTextMark;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// Bytes of `word` equal to `byte` get their high bit set; bits above the first match can be
// wrong, so only the lowest set bit may be trusted.
constexpr std::uint64_t matchBytes(std::uint64_t word, char byte) {
    const std::uint64_t y = word ^ (kOnes * static_cast<unsigned char>(byte));
    return (y - kOnes) & ~y & kHighs;
}

std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The first "|" or CR at or after `p`, or `end`. Eight bytes at a time: catalog lines are long
// runs of ordinary text between the two.
const char* nextBarOrCr(const char* p, const char* end) {
#ifdef __SSE2__
    // Sixteen bytes at a time where the target has them.
    const __m128i bar = _mm_set1_epi8(kValueSeparator);
    const __m128i cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, bar), _mm_cmpeq_epi8(block, cr)));
        if (hits)
            return p + __builtin_ctz(static_cast<unsigned>(hits));
        p += 16;
    }
#endif
    while (end - p >= 8) {
        const std::uint64_t hits =
            matchBytes(load8(p), kValueSeparator) | matchBytes(load8(p), '\r');
        if (hits)
            return p + (__builtin_ctzll(hits) >> 3);
        p += 8;
    }
    while (p < end && *p != kValueSeparator && *p != '\r')
        ++p;
    return p;
}

bool hasFormatBreaker(std::string_view value) {
    const char* p = value.data();
    const char* const end = p + value.size();
#ifdef __SSE2__
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(kValueSeparator)),
                                      _mm_cmpeq_epi8(block, _mm_set1_epi8('\r'))),
                         _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(block, _mm_set1_epi8(kEndOfTextMark))));
        if (_mm_movemask_epi8(hits))
            return true;
    }
#endif
    for (; end - p >= 8; p += 8) {
        const std::uint64_t w = load8(p);
        if (matchBytes(w, kValueSeparator) | matchBytes(w, '\r') | matchBytes(w, '\n') |
            matchBytes(w, kEndOfTextMark))
            return true;
    }
    for (; p < end; ++p) {
        if (breaksTheFormat(*p))
            return true;
    }
    return false;
}

// Fields that hold file names (see file_name_text.h).
bool holdsFileName(int field) {
    return field == fieldIndex(Field::Filename) || field == fieldIndex(Field::Path) ||
           field == fieldIndex(Field::Cover);
}

// Values of one line that are not valid UTF-8, made UTF-8; kept here so the record can be built
// from views of them.
using Converted = std::array<std::string, kFieldCount>;

// A value that is not UTF-8: Windows-1252 from the Windows program, or, for a file name on a
// Linux path, the raw bytes of an earlier Tunarium.
void convertInvalidValues(std::array<std::string_view, kFieldCount>& fields, Converted& converted) {
    const bool linuxPath = fields[fieldIndex(Field::Path)].starts_with('/');
    for (int i = 0; i < kFieldCount; ++i) {
        if (text::isValidUtf8(fields[i]))
            continue;
        converted[i] =
            linuxPath && holdsFileName(i) ? fileNameText(fields[i]) : text::cp1252ToUtf8(fields[i]);
        fields[i] = converted[i];
    }
}

Record recordOfLine(const std::array<std::string_view, kPositions>& values, LineLayout layout,
                    Converted& converted) {
    std::array<std::string_view, kFieldCount> fields;
    if (layout == LineLayout::Tunarium) {
        for (int i = 0; i < kFieldCount; ++i)
            fields[i] = trimControls(values[i]);
    } else {
        fields[fieldIndex(Field::Available)] = values[0] == "0" ? "-1" : "1";
        for (int i = 1; i < kPositions; ++i)
            fields[fieldIndex(kSonghoardOrder[i])] = values[i];
    }
    // The values lie back to back in the line: one look over all of them spares nearly every
    // line a look per value.
    const char* const first = values.front().data();
    const std::string_view line(
        first, static_cast<std::size_t>(values.back().data() + values.back().size() - first));
    if (!text::isValidUtf8(line))
        convertInvalidValues(fields, converted);
    return Record(fields);
}

// Reads the lines of `text` into `out`; returns the 1-based number of the first line short of
// separators, if any. A last line without its CR is read as a line.
std::optional<std::size_t> readLines(std::string_view text, LineLayout layout,
                                     std::vector<Record>& out) {
    std::array<std::string_view, kPositions> values;
    Converted converted;
    std::size_t lineNumber = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        ++lineNumber;
        for (int i = 0; i < kPositions; ++i) {
            const char* stop = nextBarOrCr(p, end);
            if (stop == end || *stop == '\r')
                return lineNumber;
            values[i] = std::string_view(p, static_cast<std::size_t>(stop - p));
            p = stop + 1;
        }
        out.push_back(recordOfLine(values, layout, converted));
        // Whatever follows the 17th value up to the line end is ignored; usually nothing does.
        if (p < end && *p == '\r') {
            ++p;
        } else {
            const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(end - p));
            if (!cr)
                break;
            p = static_cast<const char*>(cr) + 1;
        }
        if (p < end && *p == '\n')
            ++p;
    }
    return std::nullopt;
}

// Texts shorter than this are read on one thread.
constexpr std::size_t kMinPartBytes = 1 << 20;

// `text` cut into up to `parts` pieces of about equal size, each ending after a line's CR (and
// the LF that follows it), the last one at the text's end.
std::vector<std::string_view> splitAtLines(std::string_view text, std::size_t parts) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (std::size_t part = 1; part < parts; ++part) {
        const std::size_t target = std::max(begin, text.size() * part / parts);
        std::size_t cut = text.find('\r', target);
        if (cut == std::string_view::npos)
            break;
        ++cut;
        if (cut < text.size() && text[cut] == '\n')
            ++cut;
        if (cut >= text.size())
            break;
        pieces.push_back(text.substr(begin, cut - begin));
        begin = cut;
    }
    pieces.push_back(text.substr(begin));
    return pieces;
}

// Writes one record's line at `out`, which has room for the untrimmed values, 17 separators and
// CR LF; returns the end of what was written. Writes nothing and returns null when a value is
// not valid UTF-8 (held as a file name, it needs more room: see withUtf8Values).
char* writeLine(char* out, const Record& record) {
    // The values lie back to back: one look over all of them spares most records a look per
    // value.
    const std::string_view values(record.get(0).data(), record.textSize());
    if (!text::isValidUtf8(values))
        return nullptr;
    const bool clean = !hasFormatBreaker(values);
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string_view value = trimControls(record.get(i));
        std::memcpy(out, value.data(), value.size());
        if (!clean && hasFormatBreaker(value)) {
            std::string_view written(out, value.size());
            for (char* c = out; c < out + value.size(); ++c) {
                if (breaksTheFormat(*c))
                    *c = ' ';
            }
            // A replaced character at either end leaves a space there: trim it like any other.
            written = trimControls(written);
            std::memmove(out, written.data(), written.size());
            out += written.size();
        } else {
            out += value.size();
        }
        *out++ = kValueSeparator;
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// The record with every value that is not valid UTF-8 held as a file name (fileNameText), so
// its bytes survive and the text stays UTF-8. Nothing the program makes needs this.
Record withUtf8Values(const Record& record) {
    std::array<std::string, kFieldCount> texts;
    std::array<std::string_view, kFieldCount> values;
    for (int i = 0; i < kFieldCount; ++i) {
        values[i] = record.get(i);
        if (!text::isValidUtf8(values[i])) {
            texts[i] = fileNameText(values[i]);
            values[i] = texts[i];
        }
    }
    return Record(values);
}

constexpr std::size_t kLineOverhead = kFieldCount + 2;
// Catalogs with fewer records are written on one thread.
constexpr std::size_t kMinRecordsPerPart = 8192;

}  // namespace

std::string_view trimControls(std::string_view value) {
    std::size_t begin = 0;
    std::size_t end = value.size();
    while (begin < end && isControlOrSpace(value[begin]))
        ++begin;
    while (end > begin && isControlOrSpace(value[end - 1]))
        --end;
    return value.substr(begin, end - begin);
}

void appendCatalogLine(std::string& out, const Record& record) {
    const std::size_t start = out.size();
    out.resize(start + record.textSize() + kLineOverhead);
    if (const char* end = writeLine(out.data() + start, record)) {
        out.resize(static_cast<std::size_t>(end - out.data()));
        return;
    }
    const Record utf8 = withUtf8Values(record);
    out.resize(start + utf8.textSize() + kLineOverhead);
    out.resize(static_cast<std::size_t>(writeLine(out.data() + start, utf8) - out.data()));
}

std::string WriteCatalogText(const Catalog& catalog) {
    const std::vector<Record>& records = catalog.records();
    const std::size_t parts = text::partCount(records.size(), kMinRecordsPerPart);
    // Each part writes its lines from the end of the room the parts before it need at most;
    // replaced format breakers only shorten a line, so the parts are closed up afterwards.
    std::vector<std::size_t> room(parts + 1, 0);
    text::runParts(parts, [&](std::size_t part) {
        const auto [first, last] = text::partRange(records.size(), parts, part);
        std::size_t size = 0;
        for (std::size_t i = first; i < last; ++i)
            size += records[i].textSize() + kLineOverhead;
        room[part + 1] = size;
    });
    for (std::size_t part = 0; part < parts; ++part)
        room[part + 1] += room[part];
    std::string out(room[parts], '\0');
    std::vector<std::size_t> written(parts);
    std::vector<char> notUtf8(parts, 0);
    text::runParts(parts, [&](std::size_t part) {
        const auto [first, last] = text::partRange(records.size(), parts, part);
        char* const begin = out.data() + room[part];
        char* end = begin;
        for (std::size_t i = first; i < last && end; ++i)
            end = writeLine(end, records[i]);
        notUtf8[part] = end == nullptr;
        written[part] = end ? static_cast<std::size_t>(end - begin) : 0;
    });
    if (std::find(notUtf8.begin(), notUtf8.end(), 1) != notUtf8.end()) {
        // A value held raw somewhere: line by line, as the room computed above may not do.
        out.clear();
        for (const Record& record : records)
            appendCatalogLine(out, record);
        return out;
    }
    std::size_t size = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        if (room[part] != size)
            std::memmove(out.data() + size, out.data() + room[part], written[part]);
        size += written[part];
    }
    out.resize(size);
    return out;
}

std::optional<std::string_view> CatalogField(std::string_view line, int n) {
    if (n < 1)
        return std::nullopt;
    std::size_t begin = 0;
    for (int i = 1;; ++i) {
        const std::size_t bar = line.find(kValueSeparator, begin);
        if (bar == std::string_view::npos)
            return std::nullopt;
        if (i == n)
            return line.substr(begin, bar - begin);
        begin = bar + 1;
    }
}

void CatalogTextReader::takeRecords(std::vector<Record>& records) {
    std::vector<Record>& all = result_.catalog.records();
    if (all.empty() && all.capacity() < records.size()) {
        all.swap(records);
        return;
    }
    all.insert(all.end(), std::make_move_iterator(records.begin()),
               std::make_move_iterator(records.end()));
    records.clear();
}

bool CatalogTextReader::readLine(std::string_view line) {
    if (partRecords_.empty())
        partRecords_.resize(1);
    const auto shortLine = readLines(line, layout_, partRecords_[0]);
    takeRecords(partRecords_[0]);
    if (shortLine)
        result_.shortLine = result_.catalog.count() + 1;
    return result_.ok();
}

// `text` is whole lines, each ending with its CR (the LF after the last one lies beyond).
bool CatalogTextReader::readCompleteLines(std::string_view text) {
    const std::vector<std::string_view> parts =
        splitAtLines(text, text::partCount(text.size(), kMinPartBytes));
    const std::size_t n = parts.size();
    if (partRecords_.size() < n)
        partRecords_.resize(n);
    std::vector<std::optional<std::size_t>> shortLines(n);
    text::runParts(n, [&](std::size_t part) {
        shortLines[part] = readLines(parts[part], layout_, partRecords_[part]);
    });
    // The parts join up in order; the first short line ends the reading.
    bool ok = true;
    for (std::size_t part = 0; part < n; ++part) {
        if (!ok) {
            partRecords_[part].clear();
            continue;
        }
        const std::size_t before = result_.catalog.count();
        takeRecords(partRecords_[part]);
        if (shortLines[part]) {
            result_.shortLine = before + *shortLines[part];
            ok = false;
        }
    }
    return ok;
}

bool CatalogTextReader::feed(std::string_view piece) {
    if (!result_.ok())
        return false;
    if (textEnded_ || piece.empty())
        return true;
    if (const void* mark = std::memchr(piece.data(), kEndOfTextMark, piece.size())) {
        piece = piece.substr(
            0, static_cast<std::size_t>(static_cast<const char*>(mark) - piece.data()));
        textEnded_ = true;
    }
    if (skipLineFeed_ && !piece.empty()) {
        skipLineFeed_ = false;
        if (piece.front() == '\n')
            piece.remove_prefix(1);
    }
    if (!std::memchr(piece.data(), '\r', piece.size()))
        return keepUnfinished(piece);
    if (!unfinished_.empty()) {
        // The line an earlier piece began ends in this one.
        const std::size_t cr = piece.find('\r');
        unfinished_.append(piece.substr(0, cr + 1));
        piece.remove_prefix(cr + 1);
        const bool read = readLine(unfinished_);
        std::string().swap(unfinished_);
        if (!read)
            return false;
        if (piece.empty()) {
            skipLineFeed_ = true;
            return true;
        }
        if (piece.front() == '\n')
            piece.remove_prefix(1);
    }
    const char* const lastCr =
        static_cast<const char*>(::memrchr(piece.data(), '\r', piece.size()));
    if (!lastCr)
        return keepUnfinished(piece);
    const auto complete = static_cast<std::size_t>(lastCr - piece.data()) + 1;
    if (!readCompleteLines(piece.substr(0, complete)))
        return false;
    std::string_view rest = piece.substr(complete);
    if (rest.empty()) {
        skipLineFeed_ = true;
        return true;
    }
    if (rest.front() == '\n')
        rest.remove_prefix(1);
    return keepUnfinished(rest);
}

bool CatalogTextReader::keepUnfinished(std::string_view start) {
    if (unfinished_.size() + start.size() > kMaxLineLength) {
        // No record comes near: a damaged or hostile file, refused before it fills the memory.
        result_.shortLine = result_.catalog.count() + 1;
        std::string().swap(unfinished_);
        return false;
    }
    unfinished_.append(start);
    return true;
}

CatalogTextResult CatalogTextReader::finish() {
    if (result_.ok() && !unfinished_.empty())
        readLine(unfinished_);
    unfinished_.clear();
    partRecords_.clear();
    return std::move(result_);
}

CatalogTextResult ReadCatalogText(std::string_view text, LineLayout layout) {
    CatalogTextReader reader(layout);
    reader.feed(text);
    return reader.finish();
}

}  // namespace tunarium::catalog
