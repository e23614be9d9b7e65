#include "core/catalog/catalog_text.h"

#include <array>
#include <cstring>

#include "core/text/encoding.h"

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

// Splits the first 17 values of `line` into `values`; false when it holds fewer than 17 "|".
bool splitLine(std::string_view line, std::array<std::string_view, kPositions>& values) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int i = 0; i < kPositions; ++i) {
        const void* bar = std::memchr(p, kValueSeparator, static_cast<std::size_t>(end - p));
        if (!bar)
            return false;
        const char* b = static_cast<const char*>(bar);
        values[i] = std::string_view(p, static_cast<std::size_t>(b - p));
        p = b + 1;
    }
    return true;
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

CatalogTextResult readLines(std::string_view text, LineLayout layout) {
    CatalogTextResult result;
    result.catalog.reserve(countByte(text, '\r') + 1);
    std::array<std::string_view, kPositions> values;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++lineNumber;
        const std::size_t cr = text.find('\r', pos);
        const std::size_t lineEnd = cr == std::string_view::npos ? text.size() : cr;
        if (!splitLine(text.substr(pos, lineEnd - pos), values)) {
            result.shortLine = lineNumber;
            return result;
        }
        result.catalog.append(recordOfLine(values, layout));
        pos = lineEnd + 1;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return result;
}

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
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string_view value = trimControls(record.get(i));
        const std::size_t start = out.size();
        out.append(value);
        bool replaced = false;
        for (std::size_t k = start; k < out.size(); ++k) {
            if (breaksTheFormat(out[k])) {
                out[k] = ' ';
                replaced = true;
            }
        }
        // A replaced character at either end leaves a space there; trim it like any other.
        if (replaced) {
            const std::string_view written = trimControls(std::string_view(out).substr(start));
            const std::string kept(written);
            out.resize(start);
            out.append(kept);
        }
        out.push_back(kValueSeparator);
    }
    out.append("\r\n");
}

std::string WriteCatalogText(const Catalog& catalog) {
    std::size_t size = 0;
    for (const Record& r : catalog.records())
        size += r.textSize() + kFieldCount + 2;
    std::string out;
    out.reserve(size);
    for (const Record& r : catalog.records())
        appendCatalogLine(out, r);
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
    if (text::isValidUtf8(text))
        return readLines(text, layout);
    // Windows-1252 leaves the bytes below 128 as they are, so lines and values stay put.
    const std::string converted = text::cp1252ToUtf8(text);
    return readLines(converted, layout);
}

}  // namespace tunarium::catalog
