// The fixed date-time text forms the system reads and writes, locale-free.
// Every date-time is naive (no time zone): what the server clock says is what
// is stored and shown. The stand-in databases keep the Storage form, which
// sorts as text in time order.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace values {

enum class DateForm {
    DateTimeAmPm, // "12/31/2026 11:59:59 PM"   (mm/dd/yyyy hh:mm:ss AM/PM)
    Date,         // "12/31/2026"               (mm/dd/yyyy)
    ShortDate,    // "12/31/26"                 (mm/dd/yy)
    TimeAmPm,     // "11:59:59 PM"              (hh:mm:ss AM/PM)
    YearFirst,    // "2026/12/31"               (yyyy/mm/dd)
    Style109,     // "Dec 31 2026 11:59:59:000PM", day and hour padded with a blank
    LongDate,     // "Thursday, December 31, 2026"
    Storage,      // "2026-12-31 23:59:59.000"  (the stand-in databases' form)
};

QString formatDateTime(const QDateTime &dt, DateForm form);
QString formatDate(const QDate &date, DateForm form);

// Parses text written in one form. Two-digit years fall in 1930..2029.
std::optional<QDateTime> parseDateTime(QStringView text, DateForm form);
// Parses text in any of the forms above, also with one-digit months, days and
// hours, a missing seconds part, or a date alone ("1/5/2026 9:05 AM").
std::optional<QDateTime> parseAnyDateTime(QStringView text);

// True when text is exactly in the Storage form; cheap enough for every cell.
bool looksLikeStorage(QStringView text);
// The Storage form read straight from the bytes a database gives; nothing
// when the bytes are not exactly that form or not a real moment.
std::optional<QDateTime> parseStorage(QByteArrayView text);

// A local clock reading as a naive date-time.
QDateTime naive(const QDateTime &dt);
QDateTime makeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       int msec = 0);

} // namespace values
