/*
 * Tests the text helpers: conversion from Windows-1252 to UTF-8 and back, UTF-8 validation, and
 * toUtf8, which converts only text that is not already valid UTF-8. It also tests parseDecimal,
 * which accepts only leading spaces, a sign and digits, and padLeft.
 */
#include "core/text/encoding.h"

#include <gtest/gtest.h>

#include "core/text/decimal.h"

namespace tunarium::text {
namespace {

TEST(Encoding, Windows1252RoundTripsThroughUtf8) {
    // 0x80 becomes the three bytes E2 82 AC and 0xA7 the two bytes C2 A7, so multi-byte lengths of
    // both sizes are covered.
    const std::string cp = "Caf\xE9 \x80 \xA7 na\xEFve";
    const std::string utf8 = cp1252ToUtf8(cp);
    EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xC2\xA7 na\xC3\xAFve");
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_FALSE(isValidUtf8(cp));
    EXPECT_EQ(utf8ToCp1252(utf8), cp);
    EXPECT_EQ(toUtf8(cp), utf8);
    // Valid UTF-8 passes through toUtf8 unchanged.
    EXPECT_EQ(toUtf8(utf8), utf8);
}

TEST(Encoding, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("\xE6\x97\xA5\xE6\x9C\xAC x"), "?? x");
    EXPECT_FALSE(isValidUtf8("\xC0\x80"));          // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(isValidUtf8("abcdefgh\xE2\x82"));  // truncated after the fast path
}

TEST(Decimal, ReadsOptionalSpacesSignAndDigitsOnly) {
    EXPECT_EQ(parseDecimal("  12"), 12);
    EXPECT_EQ(parseDecimal("-1"), -1);
    EXPECT_EQ(parseDecimal("+7"), 7);
    EXPECT_FALSE(parseDecimal(""));
    EXPECT_FALSE(parseDecimal(" "));
    EXPECT_FALSE(parseDecimal("12 "));
    EXPECT_FALSE(parseDecimal("1a"));
    // A number too large for the result is refused rather than wrapped.
    EXPECT_FALSE(parseDecimal("99999999999999999999"));
    EXPECT_EQ(padLeft("123", 8), "     123");
    // padLeft never truncates a longer text.
    EXPECT_EQ(padLeft("123456789", 8), "123456789");
}

}  // namespace
}  // namespace tunarium::text
