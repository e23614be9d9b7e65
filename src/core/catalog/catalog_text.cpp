#include "core/catalog/catalog_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

std::size_t countByte(std::string_view text, char c) {
    std::size_t n = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (const void* hit = std::memchr(p, c, static_cast<std::size_t>(end - p))) {
        ++n;
        p = static_cast<const char*>(hit) + 1;
    }
    return n;
}

Record recordOfLine(const std::array<std::string_view, kPositions>& values, LineLayout layout) {
    std::array<std::string_view, kFieldCount> fields;
    if (layout == LineLayout::Tunarium) {
        for (int i = 0; i < kFieldCount; ++i)
            fields[i] = trimControls(values[i]);
    } else {
        fields[fieldIndex(Field::Available)] = values[0] == "0" ? "-1" : "1";
        for (int i = 1; i < kPositions; ++i)
            fields[fieldIndex(kSonghoardOrder[i])] = values[i];
    }
    return Record(fields);
}

// What reading one part of the text gave: records written and where it stopped.
struct PartOutcome {
    std::size_t records = 0;
    std::optional<std::size_t> shortLine;  // within the part, from 1
};

// Reads the lines of `text` into out[0, ...); `out` has room for one record per CR plus one.
PartOutcome readLines(std::string_view text, LineLayout layout, Record* out) {
    PartOutcome outcome;
    std::array<std::string_view, kPositions> values;
    std::size_t lineNumber = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        ++lineNumber;
        for (int i = 0; i < kPositions; ++i) {
            const char* stop = nextBarOrCr(p, end);
            if (stop == end || *stop == '\r') {
                outcome.shortLine = lineNumber;
                return outcome;
            }
            values[i] = std::string_view(p, static_cast<std::size_t>(stop - p));
            p = stop + 1;
        }
        out[outcome.records++] = recordOfLine(values, layout);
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
    return outcome;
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

// Reads the text in parts on several threads, records in line order. Empty when `utf8Only`
// and the text is not valid UTF-8.
std::optional<CatalogTextResult> readText(std::string_view text, LineLayout layout, bool utf8Only) {
    const std::vector<std::string_view> parts =
        splitAtLines(text, text::partCount(text.size(), kMinPartBytes));
    const std::size_t n = parts.size();
    std::vector<std::size_t> crs(n);
    std::vector<char> valid(n, 1);
    text::runParts(n, [&](std::size_t part) {
        if (utf8Only)
            valid[part] = text::isValidUtf8(parts[part]);
        crs[part] = countByte(parts[part], '\r');
    });
    if (std::find(valid.begin(), valid.end(), 0) != valid.end())
        return std::nullopt;

    // Each part fills its own slice: one record per CR, the last part one more.
    std::vector<std::size_t> first(n + 1, 0);
    for (std::size_t part = 0; part < n; ++part)
        first[part + 1] = first[part] + crs[part];
    CatalogTextResult result;
    std::vector<Record>& records = result.catalog.records();
    records.resize(first[n] + 1);
    std::vector<PartOutcome> outcomes(n);
    text::runParts(n, [&](std::size_t part) {
        outcomes[part] = readLines(parts[part], layout, records.data() + first[part]);
    });

    // Close the slices up in order; the first short line ends the reading.
    std::size_t kept = 0;
    std::size_t linesBefore = 0;
    for (std::size_t part = 0; part < n; ++part) {
        const PartOutcome& outcome = outcomes[part];
        const auto from = records.begin() + static_cast<std::ptrdiff_t>(first[part]);
        if (first[part] != kept)
            std::move(from, from + static_cast<std::ptrdiff_t>(outcome.records),
                      records.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += outcome.records;
        if (outcome.shortLine) {
            result.shortLine = linesBefore + *outcome.shortLine;
            break;
        }
        linesBefore += outcome.records;
    }
    records.resize(kept);
    return result;
}

// Writes one record's line at `out`, which has room for the untrimmed values, 17 separators and
// CR LF; returns the end of what was written.
char* writeLine(char* out, const Record& record) {
    // The values lie back to back: one look over all of them spares most records a look per
    // value.
    const bool clean = !hasFormatBreaker(std::string_view(record.get(0).data(), record.textSize()));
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
    out.resize(static_cast<std::size_t>(writeLine(out.data() + start, record) - out.data()));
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
    text::runParts(parts, [&](std::size_t part) {
        const auto [first, last] = text::partRange(records.size(), parts, part);
        char* const begin = out.data() + room[part];
        char* end = begin;
        for (std::size_t i = first; i < last; ++i)
            end = writeLine(end, records[i]);
        written[part] = static_cast<std::size_t>(end - begin);
    });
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

CatalogTextResult ReadCatalogText(std::string_view text, LineLayout layout) {
    if (const void* mark = std::memchr(text.data(), kEndOfTextMark, text.size()))
        text =
            text.substr(0, static_cast<std::size_t>(static_cast<const char*>(mark) - text.data()));
    if (auto result = readText(text, layout, true))
        return std::move(*result);
    // Windows-1252 leaves the bytes below 128 as they are, so lines and values stay put.
    const std::string converted = text::cp1252ToUtf8(text);
    return std::move(*readText(converted, layout, false));
}

}  // namespace tunarium::catalog
