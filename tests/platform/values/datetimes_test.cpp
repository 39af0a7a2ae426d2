/*
 * Checks how dates are turned into fixed text forms and back. Formatting and strict parsing take a
 * named form, parseAnyDateTime works the form out from the text, and parseStorage and
 * looksLikeStorage deal with the storage form alone. Text that cannot be read gives an empty
 * optional, not an error, and an invalid date formats as an empty string. Round trips are compared
 * only on the parts a form can hold.
 */
#include "platform/values/datetimes.h"

#include <gtest/gtest.h>

using namespace values;

namespace {
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return makeDateTime(y, mo, d, h, mi, s, ms);
}
} // namespace

TEST(DateForms, WriteEachFixedForm)
{
    // The cases sit where forms tend to go wrong. On the 12-hour clock midnight is 12 AM, noon is
    // 12 PM and 13:02:03 is 01:02:03 PM. Style109 pads a one-digit day or hour with a space
    // instead of a zero and puts a colon before the milliseconds.
    struct Case { QDateTime dt; DateForm form; const char *expected; } cases[] = {
        {at(2026, 12, 31, 23, 59, 59), DateForm::DateTimeAmPm, "12/31/2026 11:59:59 PM"},
        {at(2026, 1, 5, 9, 5, 0), DateForm::DateTimeAmPm, "01/05/2026 09:05:00 AM"},
        {at(2026, 1, 5, 0, 0, 0), DateForm::DateTimeAmPm, "01/05/2026 12:00:00 AM"},
        {at(2026, 1, 5, 12, 0, 0), DateForm::DateTimeAmPm, "01/05/2026 12:00:00 PM"},
        {at(2026, 12, 31), DateForm::Date, "12/31/2026"},
        {at(2026, 12, 31), DateForm::ShortDate, "12/31/26"},
        {at(2026, 12, 31, 13, 2, 3), DateForm::TimeAmPm, "01:02:03 PM"},
        {at(2026, 3, 4), DateForm::YearFirst, "2026/03/04"},
        {at(2026, 12, 31, 23, 59, 59, 997), DateForm::Style109, "Dec 31 2026 11:59:59:997PM"},
        {at(2026, 1, 5, 9, 5, 0, 7), DateForm::Style109, "Jan  5 2026  9:05:00:007AM"},
        {at(2026, 12, 31), DateForm::LongDate, "Thursday, December 31, 2026"},
        {at(2026, 12, 31, 23, 59, 59, 5), DateForm::Storage, "2026-12-31 23:59:59.005"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatDateTime(c.dt, c.form), QString::fromUtf8(c.expected)) << c.expected;
    EXPECT_EQ(formatDateTime(QDateTime(), DateForm::Date), QString());
}

TEST(DateForms, ParseWhatTheyWrite)
{
    // The samples cover the last second of a year with milliseconds, a one-digit day and hour that
    // need padding, and a leap day at noon.
    const QDateTime samples[] = {at(2026, 12, 31, 23, 59, 59, 997), at(2026, 1, 5, 9, 5, 0, 7), at(2000, 2, 29, 12, 0, 0)};
    for (const QDateTime &dt : samples) {
        EXPECT_EQ(parseDateTime(formatDateTime(dt, DateForm::Storage), DateForm::Storage), dt);
        EXPECT_EQ(parseDateTime(formatDateTime(dt, DateForm::Style109), DateForm::Style109), dt);
        // This form has no milliseconds, so 23:59:59.997 comes back as 23:59:59.000. The expected
        // value has to lose them as well.
        const QDateTime seconds = dt.addMSecs(-dt.time().msec());
        EXPECT_EQ(parseDateTime(formatDateTime(dt, DateForm::DateTimeAmPm), DateForm::DateTimeAmPm), seconds);
        // Only the day is written, so the time read back is midnight in UTC.
        EXPECT_EQ(parseDateTime(formatDateTime(dt, DateForm::Date), DateForm::Date), QDateTime(dt.date(), QTime(0, 0), Qt::UTC));
        EXPECT_EQ(parseDateTime(formatDateTime(dt, DateForm::LongDate), DateForm::LongDate)->date(), dt.date());
    }
}

TEST(DateForms, RefuseMalformedText)
{
    // Each text is close to a valid one: a month or day that does not exist, hour 13 with PM,
    // missing seconds, a trailing letter, or storage text without milliseconds. December 31, 2026
    // is a Thursday, so a weekday that contradicts the date is refused as well.
    struct Case { const char *text; DateForm form; } cases[] = {
        {"13/01/2026", DateForm::Date}, {"02/30/2026", DateForm::Date}, {"12/31/2026 13:00:00 PM", DateForm::DateTimeAmPm},
        {"12/31/2026 11:59 PM", DateForm::DateTimeAmPm}, {"12/31/2026x", DateForm::Date}, {"", DateForm::Date},
        {"Foo 31 2026 11:59:59:000PM", DateForm::Style109}, {"Friday, December 31, 2026", DateForm::LongDate},
        {"2026-12-31 23:59:59", DateForm::Storage}, {"25:00:00 AM", DateForm::TimeAmPm},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(parseDateTime(QString::fromUtf8(c.text), c.form).has_value()) << c.text;
}

TEST(DateForms, AnyFormIsAcceptedWhereADateIsRead)
{
    // Two-digit years split between 29 and 30: 29 is read as 2029 and 30 as 1930. A date without a
    // time means midnight, a time without a date falls on December 30, 1899, and spaces around the
    // text are ignored.
    struct Case { const char *text; QDateTime expected; } cases[] = {
        {"12/31/2026 11:59:59 PM", at(2026, 12, 31, 23, 59, 59)},
        {"1/5/2026 9:05 AM", at(2026, 1, 5, 9, 5)},
        {"1/5/2026", at(2026, 1, 5)},
        {"12/31/26", at(2026, 12, 31)},
        {"01/01/30", at(1930, 1, 1)},
        {"01/01/29", at(2029, 1, 1)},
        {"2026/12/31", at(2026, 12, 31)},
        {"2026-12-31 23:59:59.005", at(2026, 12, 31, 23, 59, 59, 5)},
        {"2026-12-31 23:59:59", at(2026, 12, 31, 23, 59, 59)},
        {"Jan  5 2026  9:05:00:007AM", at(2026, 1, 5, 9, 5, 0, 7)},
        {"Dec 31 2026", at(2026, 12, 31)},
        {"Thursday, December 31, 2026", at(2026, 12, 31)},
        {"  12/31/2026  ", at(2026, 12, 31)},
        {"12:00:00 AM", at(1899, 12, 30)},
    };
    // Comparing the optional itself means that unread text fails this check without a value being
    // taken from an empty optional.
    for (const auto &c : cases)
        EXPECT_EQ(parseAnyDateTime(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_FALSE(parseAnyDateTime(u"not a date").has_value());
    EXPECT_FALSE(parseAnyDateTime(u"").has_value());
    EXPECT_FALSE(parseAnyDateTime(u"12").has_value());
}

TEST(DateForms, StorageShapeIsRecognisedExactly)
{
    // The shape needs the milliseconds, a space between date and time, and digits where the
    // numbers go.
    EXPECT_TRUE(looksLikeStorage(u"2026-12-31 23:59:59.000"));
    EXPECT_FALSE(looksLikeStorage(u"2026-12-31 23:59:59"));
    EXPECT_FALSE(looksLikeStorage(u"2026-12-31T23:59:59.000"));
    EXPECT_FALSE(looksLikeStorage(u"abcd-12-31 23:59:59.000"));
}

TEST(DateForms, StoredBytesReadAsTheMomentTheyNameOnEveryDay)
{
    // Every day of two centuries, at a time that moves through the day.
    const QDate first(1899, 12, 30), last(2100, 12, 31);
    int i = 0;
    for (QDate d = first; d <= last; d = d.addDays(1), ++i) {
        // The parts change at different rates, so the loop also runs through many times of day:
        // day 100 gets 04:40:40.100. UTC has no daylight saving change, so each of these times
        // exists.
        const QDateTime expected(d, QTime(i % 24, i % 60, (i * 7) % 60, i % 1000), Qt::UTC);
        const QByteArray text = formatDateTime(expected, DateForm::Storage).toUtf8();
        const auto read = parseStorage(text);
        // ASSERT ends the test at the first bad day, where EXPECT could print a message for each
        // of more than 73,000 days.
        ASSERT_TRUE(read.has_value()) << text.constData();
        ASSERT_EQ(*read, expected) << text.constData();
        // Comparing two QDateTime values compares moments, so the calendar day is checked on its
        // own.
        ASSERT_EQ(read->date(), d) << text.constData();
    }
    // These are the ends of the four-digit years, leap days in years divisible by 400, and the
    // last millisecond before 1970, where a count from that year is negative.
    struct Case { const char *text; QDateTime expected; } edges[] = {
        {"0001-01-01 00:00:00.000", at(1, 1, 1)},
        {"1600-02-29 12:00:00.000", at(1600, 2, 29, 12)},
        {"1969-12-31 23:59:59.999", at(1969, 12, 31, 23, 59, 59, 999)},
        {"2000-02-29 00:00:00.000", at(2000, 2, 29)},
        {"9999-12-31 23:59:59.999", at(9999, 12, 31, 23, 59, 59, 999)},
    };
    for (const auto &c : edges)
        EXPECT_EQ(parseStorage(c.text), c.expected) << c.text;
    // 1900 divides by 4 but is no leap year, so its February 29 must fail. Next come days, months,
    // a year and times just out of range, then texts with the milliseconds missing, a T for the
    // space, or one digit too many.
    for (const char *bad : {"1900-02-29 00:00:00.000", "2026-02-29 00:00:00.000", "2026-04-31 00:00:00.000",
                            "2026-13-01 00:00:00.000", "2026-00-10 00:00:00.000", "2026-12-00 00:00:00.000",
                            "0000-01-01 00:00:00.000", "2026-12-31 24:00:00.000", "2026-12-31 23:60:00.000",
                            "2026-12-31 23:59:60.000", "2026-12-31 23:59:59", "2026-12-31T23:59:59.000",
                            "2026-12-31 23:59:59.0000"})
        EXPECT_FALSE(parseStorage(bad).has_value()) << bad;
}
