/*
 * Builds the size, progress and caption texts a scan shows, using integer arithmetic only.
 * SizeText and SizeSumText both round through divideRoundHalfEven, and ProgressText embeds
 * SizeSumText.
 */
#include "core/scan/scan_texts.h"

#include <charconv>

#include "core/app/messages.h"
#include "core/text/decimal.h"

namespace tunarium::scan {

// Finds an exact half by doubling the remainder: 1536/1024 has quotient 1 (odd) and twice the
// remainder 1024 equals the divisor, so 2. 2560/1024 has quotient 2 (even), so it stays 2. The
// divisor must not be zero.
std::uint64_t divideRoundHalfEven(std::uint64_t value, std::uint64_t divisor) {
    const std::uint64_t quotient = value / divisor;
    const std::uint64_t twice = (value % divisor) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 == 1))
        return quotient + 1;
    return quotient;
}

std::string SizeText(std::uint64_t bytes) {
    // Made in place, as the scan makes one per file: the digits right-aligned in 8, then " KB".
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, divideRoundHalfEven(bytes, 1024)).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    // Pads only when there are fewer than 8 digits. A longer number is not cut, so the field
    // widens.
    std::string out(length < 8 ? 8 - length : 0, ' ');
    out.append(digits, length).append(" KB");
    return out;
}

std::string SizeSumText(std::uint64_t bytes) {
    if (bytes < 1024)
        return std::to_string(bytes) + " Bytes";
    // The KB count can still reach 1000 here: 1023999 bytes is 999 remainder 1023, which rounds up
    // to 1000 KB.
    if (bytes < 1024000)
        return std::to_string(divideRoundHalfEven(bytes, 1024)) + " KB";
    return std::to_string(divideRoundHalfEven(bytes, 1024000)) + " MB";
}

std::string ProgressText(std::size_t count, std::uint64_t sizeSum, std::string_view folder) {
    std::string out = std::to_string(count);
    out += " Files found [";
    out += SizeSumText(sizeSum);
    out += "] - Scanning dir: ";
    out += folder;
    return out;
}

std::string ResultsCaption(std::size_t lines, std::size_t selected) {
    return std::to_string(lines) + " files found.  [" + std::to_string(selected) + " selected]";
}

std::string_view NoFilesFoundText(bool recursionDisabled) {
    return app::Message(recursionDisabled ? app::kMsgNoFilesFoundTryRecursive
                                          : app::kMsgNoFilesFound);
}

}  // namespace tunarium::scan
