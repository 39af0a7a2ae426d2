// The date-time forms. Written and parsed by hand rather than through
// QLocale, so that month names and the AM/PM marks never follow the
// machine's language.
#include "datetimes.h"

#include <QTimeZone>
#include <array>

namespace values {

namespace {

// Entry m - 1 belongs to month m. formatDateTime() writes from this table and Scanner::monthName()
// reads against it, so a changed spelling changes both, and each name must stay three letters long
// because the scanner compares and skips exactly three.
constexpr std::array<const char *, 12> kMonthShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char *, 12> kMonthLong = {"January", "February", "March",     "April",
                                                     "May",     "June",     "July",      "August",
                                                     "September", "October", "November", "December"};
// Monday comes first because QDate::dayOfWeek() runs from 1 for Monday to 7 for Sunday, and the
// callers index with that minus 1.
constexpr std::array<const char *, 7> kDayLong = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

// Pads but never cuts: two(5) is "05", while two(2026) would stay "2026". A caller that wants a
// two-digit year has to take the remainder first.
QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }
QString four(int v) { return QString::number(v).rightJustified(4, u'0'); }

// Hours 0 and 12 both show as 12, and 13 shows as 1; ampm() tells the halves of the day apart.
int hour12(int h) { return h % 12 == 0 ? 12 : h % 12; }
QString ampm(int h) { return h < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); }

// A small scanner over the text being parsed.
struct Scanner
{
    // A view only, so the text being scanned must outlive the scanner.
    QStringView s;
    qsizetype i = 0;

    bool atEnd() const { return i >= s.size(); }
    void blanks()
    {
        while (i < s.size() && s[i] == u' ')
            ++i;
    }
    // Reads at most maxDigits ASCII digits and leaves the rest for the next step to refuse: with a
    // maximum of 2, "123" gives 12 and stops before the 3. On failure neither i nor out changes.
    // Callers ask for at most four digits, so v cannot overflow.
    bool number(int minDigits, int maxDigits, int &out)
    {
        qsizetype j = i;
        int v = 0;
        // QChar::isDigit() also accepts digits of other scripts, for which subtracting '0' gives
        // no digit value; the test against 128 keeps them out.
        while (j < s.size() && j - i < maxDigits && s[j].isDigit() && s[j].unicode() < 128) {
            v = v * 10 + (s[j].unicode() - '0');
            ++j;
        }
        if (j - i < minDigits)
            return false;
        i = j;
        out = v;
        return true;
    }
    bool ch(QChar c)
    {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // AM or PM, case-insensitive; returns 0 none, 1 AM, 2 PM.
    int meridiem()
    {
        // Needs two characters ahead. What follows the mark is not looked at here; parseTime()
        // refuses leftovers through its final atEnd().
        if (i + 1 < s.size()) {
            const QChar a = s[i].toUpper(), m = s[i + 1].toUpper();
            if (m == u'M' && (a == u'A' || a == u'P')) {
                i += 2;
                return a == u'A' ? 1 : 2;
            }
        }
        return 0;
    }
    bool monthName(int &month)
    {
        for (int m = 0; m < 12; ++m) {
            const QLatin1StringView name(kMonthShort[m]);
            // Near the end of the text mid() gives a shorter view, which matches no name. Only
            // three letters are consumed, so "December" leaves "ember" and the caller's next
            // number() fails.
            if (s.mid(i, 3).compare(name, Qt::CaseInsensitive) == 0) {
                i += 3;
                month = m + 1;
                return true;
            }
        }
        return false;
    }
};

// The window turns over at 30: 29 becomes 2029 and 30 becomes 1930.
int expandYear(int yy) { return yy < 30 ? 2000 + yy : 1900 + yy; }

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Checked as QDate and QTime check, then counted straight to the moment:
// every date-time cell of a record set comes through here, and going by
// QDate and QTime costs several times as much.
std::optional<QDateTime> build(int y, int mo, int d, int h = 0, int mi = 0, int se = 0, int ms = 0)
{
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The day is checked against its own month, so February 29 passes only in a leap year. The
    // test on mo must come before kMonthDays[mo - 1] is read. Years below 1 are refused, which
    // also keeps yy from going negative in the divisions below.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kMonthDays[mo - 1] + (mo == 2 && isLeapYear(y) ? 1 : 0))
        return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59 || ms < 0 || ms > 999)
        return std::nullopt;
    // Days since 1970-01-01 in the proleptic Gregorian calendar, years from
    // March so the leap day comes last.
    const int yy = y - (mo <= 2 ? 1 : 0);
    // The calendar repeats every 400 years, which is 146097 days, so whole eras are counted at
    // once and only the year within the era needs the leap rules.
    const int era = yy / 400;
    const int yearOfEra = yy - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
    // April, 61 for May. January and February become months 10 and 11 of the year before.
    const int dayOfYear = (153 * (mo > 2 ? mo - 3 : mo + 9) + 2) / 5 + d - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is this count's value for 1970-01-01: era 4 gives 584388 and year 369 with day 306
    // gives 135080, together 719468, so that date comes out as day 0. Earlier dates come out
    // negative.
    const qint64 days = qint64(era) * 146097 + dayOfEra - 719468;
    // The time of day is added, not subtracted, also when days is negative, so moments before 1970
    // still run forward within their day. The sum is done in qint64 because days is one; an int
    // would overflow.
    const qint64 msecs = ((days * 24 + h) * 60 + mi) * 60000 + qint64(se) * 1000 + ms;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

// "h:mm[:ss[:mmm|.mmm]] [AM|PM]" after the date; empty means midnight.
bool parseTime(Scanner &sc, int &h, int &mi, int &se, int &ms, bool requireSeconds)
{
    // All four outputs are cleared first, so parts the text leaves out read as zero.
    h = mi = se = ms = 0;
    sc.blanks();
    if (sc.atEnd())
        return !requireSeconds;
    // The hour may have one digit, the minutes must have two. Range is mostly left to build():
    // "25:00" passes here and is refused there.
    if (!sc.number(1, 2, h) || !sc.ch(u':') || !sc.number(2, 2, mi))
        return false;
    if (sc.ch(u':')) {
        if (!sc.number(2, 2, se))
            return false;
        if (sc.ch(u':') || sc.ch(u'.')) {
            if (!sc.number(1, 3, ms))
                return false;
        }
    } else if (requireSeconds) {
        return false;
    }
    sc.blanks();
    const int mer = sc.meridiem();
    if (mer) {
        // With a mark the hour must be 1 to 12, so "13:05 PM" and "0:05 AM" are refused. Without
        // one the hour is taken as a 24-hour reading.
        if (h < 1 || h > 12)
            return false;
        // 12 AM is hour 0 and 12 PM stays 12; other PM hours move up by 12, so 11 PM becomes 23.
        if (mer == 1 && h == 12)
            h = 0;
        else if (mer == 2 && h != 12)
            h += 12;
    }
    sc.blanks();
    return sc.atEnd();
}

} // namespace

QDateTime makeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    // Unlike build() this reports no failure: an impossible date gives an invalid QDateTime, and
    // an impossible time on a real date becomes midnight.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

QDateTime naive(const QDateTime &dt)
{
    // Relabels the clock reading as UTC without converting it: 23:59 local stays 23:59. Converting
    // with toUTC() would shift the hours.
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

QString formatDateTime(const QDateTime &dt, DateForm form)
{
    // An invalid moment shows as nothing. The check also protects the table lookups below, since
    // an invalid date has month 0.
    if (!dt.isValid())
        return QString();
    const QDate d = dt.date();
    const QTime t = dt.time();
    switch (form) {
    case DateForm::DateTimeAmPm:
        return two(d.month()) + u'/' + two(d.day()) + u'/' + four(d.year()) + u' ' + two(hour12(t.hour()))
               + u':' + two(t.minute()) + u':' + two(t.second()) + u' ' + ampm(t.hour());
    case DateForm::TimeAmPm:
        return two(hour12(t.hour())) + u':' + two(t.minute()) + u':' + two(t.second()) + u' ' + ampm(t.hour());
    case DateForm::Style109:
        // Blanks pad the day and the hour and nothing stands before the mark: "Jan  5 2026
        // 9:05:00:000AM".
        return QLatin1StringView(kMonthShort[d.month() - 1]) + u' '
               + QString::number(d.day()).rightJustified(2, u' ') + u' ' + four(d.year()) + u' '
               + QString::number(hour12(t.hour())).rightJustified(2, u' ') + u':' + two(t.minute()) + u':'
               + two(t.second()) + u':' + QString::number(t.msec()).rightJustified(3, u'0') + ampm(t.hour());
    case DateForm::Storage:
        return four(d.year()) + u'-' + two(d.month()) + u'-' + two(d.day()) + u' ' + two(t.hour()) + u':'
               + two(t.minute()) + u':' + two(t.second()) + u'.'
               + QString::number(t.msec()).rightJustified(3, u'0');
    // Forms without a time go to formatDate(), whose own default sends the timed forms back here.
    // Each form therefore needs a case in one of the two; a form in neither would make them call
    // each other without end.
    default:
        return formatDate(d, form);
    }
}

QString formatDate(const QDate &d, DateForm form)
{
    if (!d.isValid())
        return QString();
    switch (form) {
    case DateForm::Date:
        return two(d.month()) + u'/' + two(d.day()) + u'/' + four(d.year());
    case DateForm::ShortDate:
        // The century is dropped here, so only years 1930 to 2029 come back unchanged through
        // expandYear().
        return two(d.month()) + u'/' + two(d.day()) + u'/' + two(d.year() % 100);
    case DateForm::YearFirst:
        return four(d.year()) + u'/' + two(d.month()) + u'/' + two(d.day());
    case DateForm::LongDate:
        return QLatin1StringView(kDayLong[d.dayOfWeek() - 1]) + QStringLiteral(", ")
               + QLatin1StringView(kMonthLong[d.month() - 1]) + u' ' + QString::number(d.day()) + QStringLiteral(", ")
               + four(d.year());
    default:
        // A date alone counts as midnight, so TimeAmPm shows "12:00:00 AM".
        return formatDateTime(QDateTime(d, QTime(0, 0), Qt::UTC), form);
    }
}

// Tests the shape only: month 13 or hour 99 passes, and build() is what refuses them when the text
// is parsed.
bool looksLikeStorage(QStringView s)
{
    if (s.size() != 23)
        return false;
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd.ddd";
    for (int i = 0; i < 23; ++i) {
        const char16_t c = s[i].unicode();
        if (kShape[i] == 'd' ? (c < u'0' || c > u'9') : c != char16_t(kShape[i]))
            return false;
    }
    return true;
}

std::optional<QDateTime> parseStorage(QByteArrayView text)
{
    if (text.size() != 23)
        return std::nullopt;
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd.ddd";
    const char *p = text.data();
    for (int i = 0; i < 23; ++i) {
        const char c = p[i];
        if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i])
            return std::nullopt;
    }
    // Needs no checks of its own because the loop above has proved a digit at every position read
    // below.
    const auto digits = [p](int at, int count) {
        int v = 0;
        for (int i = at; i < at + count; ++i)
            v = v * 10 + (p[i] - '0');
        return v;
    };
    // The offsets are those of the shape: year at 0, month at 5, day at 8, hour at 11, minute at
    // 14, second at 17, milliseconds at 20.
    return build(digits(0, 4), digits(5, 2), digits(8, 2), digits(11, 2), digits(14, 2), digits(17, 2), digits(20, 3));
}

std::optional<QDateTime> parseDateTime(QStringView text, DateForm form)
{
    Scanner sc{text};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    switch (form) {
    case DateForm::DateTimeAmPm:
    case DateForm::Date:
    case DateForm::ShortDate: {
        const bool shortYear = form == DateForm::ShortDate;
        if (!sc.number(2, 2, mo) || !sc.ch(u'/') || !sc.number(2, 2, d) || !sc.ch(u'/'))
            return std::nullopt;
        if (!sc.number(shortYear ? 2 : 4, shortYear ? 2 : 4, y))
            return std::nullopt;
        if (shortYear)
            y = expandYear(y);
        // One blank is demanded before the time, and parseTime() skips further ones. The date-only
        // forms must end right after the year instead.
        if (form == DateForm::DateTimeAmPm) {
            if (!sc.ch(u' ') || !parseTime(sc, h, mi, se, ms, true))
                return std::nullopt;
        } else if (!sc.atEnd()) {
            return std::nullopt;
        }
        return build(y, mo, d, h, mi, se, ms);
    }
    case DateForm::TimeAmPm:
        if (!parseTime(sc, h, mi, se, ms, true))
            return std::nullopt;
        // A time alone is placed on 1899-12-30; parseAnyDateTime() uses the same day, so both give
        // equal moments for the same time.
        return build(1899, 12, 30, h, mi, se, ms);
    case DateForm::YearFirst:
        if (!sc.number(4, 4, y) || !sc.ch(u'/') || !sc.number(2, 2, mo) || !sc.ch(u'/') || !sc.number(2, 2, d)
            || !sc.atEnd())
            return std::nullopt;
        return build(y, mo, d);
    case DateForm::Style109:
        if (!sc.monthName(mo))
            return std::nullopt;
        sc.blanks();
        if (!sc.number(1, 2, d))
            return std::nullopt;
        sc.blanks();
        if (!sc.number(4, 4, y) || !parseTime(sc, h, mi, se, ms, true))
            return std::nullopt;
        return build(y, mo, d, h, mi, se, ms);
    case DateForm::Storage:
        if (!looksLikeStorage(text))
            return std::nullopt;
        // The shape check has settled every position, so the results of number() can be ignored
        // and each sc.i++ steps over one separator.
        sc.number(4, 4, y), sc.i++, sc.number(2, 2, mo), sc.i++, sc.number(2, 2, d), sc.i++;
        sc.number(2, 2, h), sc.i++, sc.number(2, 2, mi), sc.i++, sc.number(2, 2, se), sc.i++, sc.number(3, 3, ms);
        return build(y, mo, d, h, mi, se, ms);
    case DateForm::LongDate: {
        // "Thursday, December 31, 2026": the weekday is checked, not trusted.
        const qsizetype comma = text.indexOf(u',');
        if (comma < 0)
            return std::nullopt;
        Scanner rest{text.mid(comma + 1)};
        rest.blanks();
        int month = 0;
        for (int m = 0; m < 12 && !month; ++m) {
            const QLatin1StringView name(kMonthLong[m]);
            if (rest.s.mid(rest.i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                rest.i += name.size();
                month = m + 1;
            }
        }
        if (!month)
            return std::nullopt;
        rest.blanks();
        if (!rest.number(1, 2, d) || !rest.ch(u',') )
            return std::nullopt;
        rest.blanks();
        if (!rest.number(4, 4, y) || !rest.atEnd())
            return std::nullopt;
        // The date has to be built first, since the weekday to compare with is worked out from it.
        // "Friday, December 31, 2026" is refused because that day is a Thursday.
        auto result = build(y, month, d);
        if (!result || text.left(comma).compare(QLatin1StringView(kDayLong[result->date().dayOfWeek() - 1]),
                                                Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return result;
    }
    }
    return std::nullopt;
}

std::optional<QDateTime> parseAnyDateTime(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The exact forms and the loose reading are tried in turn, and a failed try leaves nothing
    // behind because each uses its own scanner.
    if (auto r = parseDateTime(t, DateForm::Storage))
        return r;
    Scanner sc{t};
    int a = 0, b = 0, c = 0;
    int h = 0, mi = 0, se = 0, ms = 0;
    if (t[0].isDigit()) {
        if (!sc.number(1, 4, a))
            return std::nullopt;
        // The length of the first number, not its value, later decides whether it is a year.
        const qsizetype firstLen = sc.i;
        const QChar sep = sc.atEnd() ? QChar() : t[sc.i];
        if (sep == u':') {
            // The number just read was the hour, so the scanner goes back to the start and
            // parseTime() reads it again.
            sc.i = 0;
            if (!parseTime(sc, h, mi, se, ms, false))
                return std::nullopt;
            return build(1899, 12, 30, h, mi, se, ms);
        }
        if (sep != u'/' && sep != u'-')
            return std::nullopt;
        ++sc.i;
        // The second separator must equal the first: "1/5-2026" is refused.
        if (!sc.number(1, 2, b) || !sc.ch(sep))
            return std::nullopt;
        const qsizetype yearStart = sc.i;
        if (!sc.number(1, 4, c))
            return std::nullopt;
        int y, mo, d;
        // Four leading digits mean year, month, day, as in "2026-1-5"; fewer mean month, day,
        // year, as in "1/5/2026". In the second order a year of one or two digits goes through
        // expandYear().
        if (firstLen == 4) { // year first
            y = a, mo = b, d = c;
        } else {
            mo = a, d = b, y = c;
            if (sc.i - yearStart <= 2)
                y = expandYear(y);
        }
        if (!parseTime(sc, h, mi, se, ms, false))
            return std::nullopt;
        return build(y, mo, d, h, mi, se, ms);
    }
    if (auto r = parseDateTime(t, DateForm::Style109))
        return r;
    {
        // "Dec 31 2026" without a time.
        Scanner s2{t};
        // Reached when Style109 fails, which it does without a time because that form requires one
        // down to the seconds.
        int mo = 0, d = 0, y = 0;
        if (s2.monthName(mo)) {
            s2.blanks();
            if (s2.number(1, 2, d)) {
                s2.blanks();
                if (s2.number(4, 4, y) && s2.atEnd())
                    return build(y, mo, d);
            }
        }
    }
    return parseDateTime(t, DateForm::LongDate);
}

} // namespace values
