/*
 * Pins the exact results of the number and text helpers against known inputs. The number tests
 * loop over tables with EXPECT checks, so a wrong row is reported with its input and the rows
 * after it still run, while the text test checks its calls one by one.
 */
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <gtest/gtest.h>

using namespace values;

TEST(LeadingNumber, ReadsTheNumberATextStartsWith)
{
    // Blanks between digits are skipped, so "1 2 3" reads as 123, but a comma ends the number and
    // "1,000" reads as 1. D works as an exponent mark like E, and an exponent without digits is
    // dropped: "2e" is 2.
    struct Case { const char *text; double expected; } cases[] = {
        {"12A", 12}, {"1/2", 1}, {".", 0}, {" 350", 350}, {"", 0}, {"abc", 0},
        {"12.5", 12.5}, {"-3", -3}, {"+4", 4}, {"1 2 3", 123}, {"  -1.5e2x", -150},
        {"2e", 2}, {"7E+", 7}, {".5", 0.5}, {"1.2.3", 1.2}, {"--1", 0}, {"\t9", 9},
        {"0012", 12}, {"1,000", 1}, {"1D3", 1000}, {"2d-1", 0.2}, {"5D", 5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(DecimalText, WritesTheShortestTextWithoutFloatNoise)
{
    // The sum 0.1 + 0.2 is slightly more than 0.3 in binary; fifteen significant digits hide that.
    // Negative zero loses its sign.
    struct Case { double value; const char *expected; } cases[] = {
        {12.5, "12.5"}, {25, "25"}, {0.1 + 0.2, "0.3"}, {0, "0"}, {-0.0, "0"}, {-7.25, "-7.25"},
        {1234567.891, "1234567.891"}, {100, "100"}, {0.0001, "0.0001"}, {1.0 / 3.0, "0.333333333333333"},
        {350.00000000000006, "350"}, {1e20, "1E+20"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decimalText(c.value), QString::fromUtf8(c.expected)) << c.value;
}

TEST(FormatNumber, RoundsHalfAwayFromZeroOnTheDecimalText)
{
    // Rounding halves to even would give "0" for 0.5, so that row tells the two rules apart.
    struct Case { double value; int decimals; bool thousands; const char *expected; } cases[] = {
        {1234.5, 2, true, "1,234.50"}, {2.345, 2, false, "2.35"}, {-2.345, 2, false, "-2.35"},
        {0.005, 2, false, "0.01"}, {0.004, 2, false, "0.00"}, {999.995, 2, true, "1,000.00"},
        {1234567, 0, true, "1,234,567"}, {0, 2, true, "0.00"}, {-1234.5, 0, true, "-1,235"},
        {12, 2, false, "12.00"}, {0.5, 0, false, "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.decimals, c.thousands), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_DOUBLE_EQ(roundHalfUp(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(roundHalfUp(-0.5, 0), -1);
}

TEST(Texts, TrimOnlyBlanksAndPadToWidth)
{
    EXPECT_EQ(trimBlanks(u"  A B  "), QStringLiteral("A B"));
    // Only spaces count as blanks; the tab stays.
    EXPECT_EQ(trimBlanks(u"\tA "), QStringLiteral("\tA"));
    EXPECT_EQ(trimLeft(u"  A "), QStringLiteral("A "));
    EXPECT_EQ(trimRight(u"  A "), QStringLiteral("  A"));
    EXPECT_EQ(padRight(u"AB", 4), QStringLiteral("AB  "));
    // Padding also cuts a text longer than the width.
    EXPECT_EQ(padRight(u"ABCDE", 4), QStringLiteral("ABCD"));
    EXPECT_EQ(padLeft(u"7", 3), QStringLiteral("  7"));
    EXPECT_EQ(right(u"ABC", 2), QStringLiteral("BC"));
    EXPECT_EQ(right(u"ABC", 9), QStringLiteral("ABC"));
    EXPECT_EQ(left(u"ABC", -1), QString());
}
