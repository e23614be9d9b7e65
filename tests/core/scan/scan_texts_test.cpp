/*
 * Checks the formatters for scan sizes, progress lines and result captions, comparing each against
 * a fixed expected string.
 */
#include "core/scan/scan_texts.h"

#include <gtest/gtest.h>

namespace tunarium::scan {
namespace {

// SizeText divides by 1024 and rounds halves to even, so 512 (0.5 KB) gives 0, 1536 (1.5) gives 2
// and 2560 (2.5) gives 2. The number is then right-aligned in eight columns before " KB".
TEST(ScanTexts, SizeFieldRoundsHalvesToEven) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "       0 KB"},
        {511, "       0 KB"},
        {512, "       0 KB"},
        {513, "       1 KB"},
        {1536, "       2 KB"},
        {2560, "       2 KB"},
        {1'572'864, "    1536 KB"},
        {5'000'000, "    4883 KB"},
        {102'400'000'000, "100000000 KB"},  // more than 8 digits: no padding
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizeText(c.bytes), c.text) << c.bytes;
}

// SizeSumText stays in Bytes below 1024 and in KB below 1,024,000, since 1,023,999 gives 1000 KB.
// MB divides by 1,024,000 and rounds halves to even: 1,536,000 gives 2, 2,560,000 gives 2 and
// 1,048,576 gives 1.
TEST(ScanTexts, ProgressLineAndCaptions) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    } sums[] = {
        {0, "0 Bytes"},      {1023, "1023 Bytes"}, {1024, "1 KB"},      {1'023'999, "1000 KB"},
        {1'024'000, "1 MB"}, {1'536'000, "2 MB"},  {2'560'000, "2 MB"}, {1'048'576, "1 MB"},
    };
    for (const auto& c : sums)
        EXPECT_EQ(SizeSumText(c.bytes), c.text) << c.bytes;
    // 5,000,000 bytes is about 4.88 MB, so the progress line rounds it to 5 MB.
    EXPECT_EQ(ProgressText(12, 5'000'000, "/music/a/"),
              "12 Files found [5 MB] - Scanning dir: /music/a/");
    EXPECT_EQ(ResultsCaption(10, 3), "10 files found.  [3 selected]");
    EXPECT_EQ(NoFilesFoundText(false), "Sorry, no files found.");
    EXPECT_EQ(NoFilesFoundText(true), "Sorry, no files found.\nTry to uncheck recursive option.");
}

}  // namespace
}  // namespace tunarium::scan
