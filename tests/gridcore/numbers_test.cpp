// The number rules both grids read their texts with: one reader, and the
// exponent letters as the one thing each caller chooses.
#include "gridcore/numbers.h"

#include <gtest/gtest.h>

using namespace gridcore::numbers;

TEST(GridNumbers, LeadingNumberReadsAnExponentOnlyAfterTheCallersLetters)
{
    struct Case
    {
        const char *text;
        double withE;
        double withEOrD;
    } cases[] = {
        {"12A", 12, 12},       {" 350", 350, 350},   {"1 2 3", 123, 123}, {"", 0, 0},
        {"-1.5e2x", -150, -150}, {"7E+", 7, 7},      {"2e", 2, 2},         {"1E-2", 0.01, 0.01},
        {"1D3", 1, 1000},      {"2d-1", 2, 0.2},     {"5D", 5, 5},         {"-4d+2x", -4, -400},
        {"D3", 0, 0},          {"1/2", 1, 1},        {".", 0, 0},          {"--1", 0, 0},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(text, Exponent::E), c.withE) << c.text;
        EXPECT_DOUBLE_EQ(leadingNumber(text, Exponent::EOrD), c.withEOrD) << c.text;
    }
}

TEST(GridNumbers, AWholeTextIsANumberOnlyWithNothingAfterIt)
{
    struct Case
    {
        const char *text;
        bool withE;
        bool withEOrD;
    } cases[] = {
        {"12", true, true},   {" 4.50 ", true, true}, {"-.5", true, true}, {"1e3", true, true},
        {"1e", false, false}, {"1D3", false, true},   {"12A", false, false}, {"1 2", false, false},
        {"", false, false},   {".", false, false},    {"+", false, false}, {"3.", true, true},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(isNumber(text, Exponent::E), c.withE) << c.text;
        EXPECT_EQ(isNumber(text, Exponent::EOrD), c.withEOrD) << c.text;
    }
}
