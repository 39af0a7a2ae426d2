// GETDATE, DATETEXT (a date in one of the server's text styles),
// DATEVALUE (any accepted date text to the stored form), DATEADD, DATEDIFF,
// YEAR, MONTH, DAY, LEFT, RIGHT, LEN, CHARINDEX, SPACE, RAISERROR.
#include "sqlfunctions.h"

#include "serverclock.h"
#include "platform/values/datetimes.h"

#include <QString>
#include <QTimeZone>
#include <optional>
#include <sqlite3.h>

namespace sqlfunctions {

namespace {

using values::DateForm;

// Null reads as empty text, so callers that must tell the two apart check the type first. The text
// is fetched before its length because that call may convert the value, and the byte count must be
// that of the converted text.
QString text(sqlite3_value *v)
{
    const char *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(p ? p : "", sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the byte array is gone when
    // this function returns.
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// Gives no value both for Null and for text that cannot be read as a date. Most callers answer
// Null in either case; datevalue tells them apart.
std::optional<QDateTime> dateArg(sqlite3_value *v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return std::nullopt;
    return values::parseAnyDateTime(text(v));
}

void getdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    // The pointer is the one given to registerAll, and the clock is asked at each call, so a
    // changed clock shows without registering again.
    auto *clock = static_cast<ServerClock *>(sqlite3_user_data(ctx));
    resultText(ctx, values::formatDateTime(clock->now(), DateForm::Storage));
}

// DATETEXT(date, style[, maxLength]): 101 mm/dd/yyyy, 109 the long server
// form, 108 hh:mm:ss, 111 yyyy/mm/dd, 1 mm/dd/yy, 22 mm/dd/yy hh:mm:ss AM/PM.
void datetext(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    const auto dt = dateArg(argv[0]);
    if (!dt) {
        sqlite3_result_null(ctx);
        return;
    }
    QString out;
    switch (sqlite3_value_int(argv[1])) {
    case 1:
        out = values::formatDateTime(*dt, DateForm::ShortDate);
        break;
    case 101:
        out = values::formatDateTime(*dt, DateForm::Date);
        break;
    case 108:
        out = dt->time().toString(QStringLiteral("HH:mm:ss"));
        break;
    case 111:
        out = values::formatDateTime(*dt, DateForm::YearFirst);
        break;
    case 109:
        out = values::formatDateTime(*dt, DateForm::Style109);
        break;
    case 22:
        out = values::formatDateTime(*dt, DateForm::DateTimeAmPm);
        // Positions 6 and 7 hold the century: 12/31/2026 becomes 12/31/26.
        out.remove(6, 2); // two-digit year
        break;
    case 0:
    case 100: {
        QString s = values::formatDateTime(*dt, DateForm::Style109);
        // "Dec 31 2026 11:59PM": the 109 form without seconds and milliseconds.
        out = s.left(17) + s.right(2);
        break;
    }
    // A style not listed above is no error; it gets the full date and time with AM/PM.
    default:
        out = values::formatDateTime(*dt, DateForm::DateTimeAmPm);
    }
    // The optional third argument cuts the finished text, as a short character type would: style
    // 101 with length 5 leaves "12/31".
    if (argc > 2)
        out = out.left(sqlite3_value_int(argv[2]));
    resultText(ctx, out);
}

// The strict one among the date functions: Null or blank text gives Null, but text that is no date
// fails the whole statement instead of quietly storing Null.
void datevalue(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || text(argv[0]).trimmed().isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto dt = dateArg(argv[0]);
    if (!dt) {
        const QByteArray msg = ("Conversion failed when converting date and/or time from character string '"
                                + text(argv[0]) + "'.")
                                   .toUtf8();
        sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
        return;
    }
    resultText(ctx, values::formatDateTime(*dt, DateForm::Storage));
}

QString unitOf(sqlite3_value *v) { return text(v).trimmed().toLower(); }

void dateadd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto dt = dateArg(argv[2]);
    // Tested before the unit, so a Null date gives Null even when the unit is unknown.
    if (!dt) {
        sqlite3_result_null(ctx);
        return;
    }
    // The unit arrives as an ordinary value, so statements must quote it, as in DATEADD('day', 1,
    // d); SQLite would take a bare word for a column name.
    const QString unit = unitOf(argv[0]);
    const qint64 n = sqlite3_value_int64(argv[1]);
    QDateTime r = *dt;
    // Years and months follow the calendar and fall back to the last day of a shorter month:
    // January 31 plus one month is February 28, or 29 in a leap year. A negative count goes back
    // in time.
    if (unit == u"year" || unit == u"yy" || unit == u"yyyy")
        r = r.addYears(int(n));
    else if (unit == u"month" || unit == u"mm" || unit == u"m")
        r = r.addMonths(int(n));
    else if (unit == u"day" || unit == u"dd" || unit == u"d")
        r = r.addDays(n);
    else if (unit == u"hour" || unit == u"hh")
        r = r.addSecs(n * 3600);
    else if (unit == u"minute" || unit == u"mi" || unit == u"n")
        r = r.addSecs(n * 60);
    else if (unit == u"second" || unit == u"ss" || unit == u"s")
        r = r.addSecs(n);
    else {
        sqlite3_result_error(ctx, "DATEADD: unknown unit", -1);
        return;
    }
    resultText(ctx, values::formatDateTime(r, DateForm::Storage));
}

// DATEDIFF counts boundaries crossed, as the server does: from 23:59 to
// 00:01 of the next day is one day.
void datediff(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto a = dateArg(argv[1]), b = dateArg(argv[2]);
    if (!a || !b) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString unit = unitOf(argv[0]);
    qint64 r = 0;
    // Each unit subtracts whole fields and ignores anything smaller. From 23:59 to 00:01 the next
    // day, hours give 24 + 0 - 23 = 1 and minutes 1 * 60 + 1 - 59 = 2. Seconds drop the
    // milliseconds first, so 10:00:00.900 to 10:00:01.100 counts 1, and use UTC so that no
    // daylight saving change enters the count. The result is negative when the second date is
    // earlier.
    if (unit == u"year" || unit == u"yy" || unit == u"yyyy")
        r = b->date().year() - a->date().year();
    else if (unit == u"month" || unit == u"mm" || unit == u"m")
        r = (b->date().year() - a->date().year()) * 12 + b->date().month() - a->date().month();
    else if (unit == u"day" || unit == u"dd" || unit == u"d")
        r = a->date().daysTo(b->date());
    else if (unit == u"hour" || unit == u"hh")
        r = a->date().daysTo(b->date()) * 24 + b->time().hour() - a->time().hour();
    else if (unit == u"minute" || unit == u"mi" || unit == u"n")
        r = (a->date().daysTo(b->date()) * 24 + b->time().hour() - a->time().hour()) * 60 + b->time().minute()
            - a->time().minute();
    else if (unit == u"second" || unit == u"ss" || unit == u"s")
        r = QDateTime(a->date(), QTime(a->time().hour(), a->time().minute(), a->time().second()), Qt::UTC)
                .secsTo(QDateTime(b->date(), QTime(b->time().hour(), b->time().minute(), b->time().second()),
                                  Qt::UTC));
    else {
        sqlite3_result_error(ctx, "DATEDIFF: unknown unit", -1);
        return;
    }
    sqlite3_result_int64(ctx, r);
}

// One body serves three SQL functions; the part is chosen at registration: 0 is the year, 1 the
// month, 2 the day.
template <int Part>
void datepart(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto dt = dateArg(argv[0]);
    if (!dt) {
        sqlite3_result_null(ctx);
        return;
    }
    const QDate d = dt->date();
    sqlite3_result_int(ctx, Part == 0 ? d.year() : Part == 1 ? d.month() : d.day());
}

void leftFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Without this test a Null would come back as empty text, because text() does not keep the
    // difference.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // QString::left returns the whole string for a negative count, so the count is raised to 0 and
    // gives empty text instead.
    resultText(ctx, text(argv[0]).left(qMax(0, sqlite3_value_int(argv[1]))));
}

void rightFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The count is held at 0 or more for the same reason as in leftFn.
    resultText(ctx, text(argv[0]).right(qMax(0, sqlite3_value_int(argv[1]))));
}

// LEN ignores trailing blanks, as the server's does.
void lenFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s = text(argv[0]);
    qsizetype n = s.size();
    // Only blanks at the end are dropped: ' ab  ' has length 3, and a text of blanks alone has
    // length 0.
    while (n > 0 && s[n - 1] == u' ')
        --n;
    sqlite3_result_int64(ctx, n);
}

void charindex(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The text sought comes first, the text searched second. Adding 1 turns the index into a
    // position counted from 1 and "not found" (-1) into 0: 'b' in 'ABC' gives 2. Case is ignored.
    sqlite3_result_int64(ctx, text(argv[1]).indexOf(text(argv[0]), 0, Qt::CaseInsensitive) + 1);
}

void space(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    resultText(ctx, QString(qMax(0, sqlite3_value_int(argv[0])), u' '));
}

// Lets SQL text stop with its own message: the error ends the running statement, the connection
// throws it as a DatabaseError, and a procedure's changes are rolled back to its savepoint.
void raiserror(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QByteArray msg = text(argv[0]).toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

} // namespace

void registerAll(sqlite3 *db, std::shared_ptr<ServerClock> clock)
{
    // The deterministic flag promises the same result for the same arguments, which lets SQLite
    // reuse a result. GETDATE must stay without it, since its answer changes between calls.
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // The connection keeps the clock alive through its options.
    sqlite3_create_function_v2(db, "GETDATE", 0, SQLITE_UTF8, clock.get(), &getdate, nullptr, nullptr, nullptr);
    // Registered once per argument count; datetext looks at argc to see whether a length was
    // given.
    sqlite3_create_function_v2(db, "DATETEXT", 2, det, nullptr, &datetext, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "DATETEXT", 3, det, nullptr, &datetext, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "DATEVALUE", 1, det, nullptr, &datevalue, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "DATEADD", 3, det, nullptr, &dateadd, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "DATEDIFF", 3, det, nullptr, &datediff, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "YEAR", 1, det, nullptr, &datepart<0>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "MONTH", 1, det, nullptr, &datepart<1>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "DAY", 1, det, nullptr, &datepart<2>, nullptr, nullptr, nullptr);
    // LEFTSTR and RIGHTSTR must match the names sqldialect::rewrite puts in place of LEFT and
    // RIGHT.
    sqlite3_create_function_v2(db, "LEFTSTR", 2, det, nullptr, &leftFn, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "RIGHTSTR", 2, det, nullptr, &rightFn, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "LEN", 1, det, nullptr, &lenFn, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "CHARINDEX", 2, det, nullptr, &charindex, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "SPACE", 1, det, nullptr, &space, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "RAISERROR", 1, SQLITE_UTF8, nullptr, &raiserror, nullptr, nullptr, nullptr);
}

} // namespace sqlfunctions
