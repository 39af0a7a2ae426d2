/*
 * Checks how a Value converts to text, number, flag and date, and that null stays distinct from an
 * empty text although it converts to one.
 */
#include "platform/values/datetimes.h"
#include "platform/values/value.h"

#include <gtest/gtest.h>

TEST(Value, NullStaysApartFromEmptyText)
{
    const Value null, empty(QString(""));
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(empty.isNull());
    EXPECT_NE(null, empty);
    // QString's == treats null and empty strings as equal, so this line alone could not tell the
    // two apart.
    EXPECT_EQ(null.toString(), QString());
    EXPECT_TRUE(null.isBlank());
    EXPECT_TRUE(Value("   ").isBlank());
    EXPECT_FALSE(Value(0).isBlank());
    EXPECT_EQ(null.toDouble(), 0.0);
}

TEST(Value, ConvertsAsTheScreensRead)
{
    // The text "True" gives the flag true but the number 0, so the flag cannot be derived from the
    // number alone. A date at midnight is written without its time.
    struct Case { Value v; const char *text; double number; bool flag; } cases[] = {
        {Value(true), "True", -1, true},
        {Value(false), "False", 0, false},
        {Value(12), "12", 12, true},
        {Value(12.5), "12.5", 12.5, true},
        {Value("12A"), "12A", 12, true},
        {Value("True"), "True", 0, true},
        {Value("0"), "0", 0, false},
        {Value("-1"), "-1", -1, true},
        {Value(""), "", 0, false},
        {Value(values::makeDateTime(2026, 12, 31)), "12/31/2026", 0, false},
        {Value(values::makeDateTime(2026, 12, 31, 8, 30)), "12/31/2026 08:30:00 AM", 0, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.v.toString(), QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(c.v.toDouble(), c.number) << c.text;
        EXPECT_EQ(c.v.toBool(), c.flag) << c.text;
    }
    EXPECT_EQ(Value("12/31/2026").toDateTime(), values::makeDateTime(2026, 12, 31));
    EXPECT_FALSE(Value("x").toDateTime().isValid());
    // Rounding halves to even would give 2 here.
    EXPECT_EQ(Value(2.5).toInteger(), 3);
}
