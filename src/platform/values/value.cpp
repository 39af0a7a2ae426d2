/*
 * Reads the stored variant out as text, number, flag or date-time, with a fallback instead of an
 * error when the kind does not fit. The switches rely on kind(), which is the variant's index, so
 * the order of Kind and of the variant's types must stay the same.
 */
#include "value.h"

#include "datetimes.h"
#include "numbers.h"

// An invalid date-time leaves the variant empty, so the value is Null and not a DateTime.
Value::Value(const QDateTime &dt)
{
    // Date-times read from the databases are naive already.
    if (dt.isValid())
        m_data = dt.timeSpec() == Qt::UTC ? dt : values::naive(dt);
}

bool Value::isBlank() const
{
    if (isNull())
        return true;
    if (const auto *s = std::get_if<QString>(&m_data)) {
        for (QChar c : *s)
            if (c != u' ')
                return false;
        return true;
    }
    return false;
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Null:
        return QString();
    case Kind::Bool:
        return std::get<bool>(m_data) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer:
        return QString::number(std::get<qint64>(m_data));
    case Kind::Real:
        return values::decimalText(std::get<double>(m_data));
    case Kind::Text:
        return std::get<QString>(m_data);
    case Kind::DateTime: {
        const QDateTime &dt = std::get<QDateTime>(m_data);
        // A value at exactly midnight cannot be told from a bare date in this text.
        if (dt.time() == QTime(0, 0))
            return values::formatDate(dt.date(), values::DateForm::Date);
        return values::formatDateTime(dt, values::DateForm::DateTimeAmPm);
    }
    }
    return QString();
}

double Value::toDouble() const
{
    switch (kind()) {
    case Kind::Bool:
        // True counts as -1, and toInteger() passes that on.
        return std::get<bool>(m_data) ? -1.0 : 0.0;
    case Kind::Integer:
        return double(std::get<qint64>(m_data));
    case Kind::Real:
        return std::get<double>(m_data);
    case Kind::Text:
        return values::leadingNumber(std::get<QString>(m_data));
    default:
        return 0.0;
    }
}

qint64 Value::toInteger() const
{
    if (kind() == Kind::Integer)
        return std::get<qint64>(m_data);
    // Halves round away from zero: 2.5 gives 3 and the text "12A" gives 12.
    return qint64(values::roundHalfUp(toDouble(), 0));
}

bool Value::toBool() const
{
    switch (kind()) {
    case Kind::Bool:
        return std::get<bool>(m_data);
    case Kind::Integer:
        return std::get<qint64>(m_data) != 0;
    case Kind::Real:
        return std::get<double>(m_data) != 0.0;
    case Kind::Text: {
        // Strips tabs and line breaks as well, unlike isBlank(), which skips spaces only.
        const QString t = std::get<QString>(m_data).trimmed();
        // A text that is none of the words counts by its leading number: "12A" is true, "0" and
        // "No" are false.
        return t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"yes", Qt::CaseInsensitive) == 0
               || t.compare(u"y", Qt::CaseInsensitive) == 0 || (!t.isEmpty() && values::leadingNumber(t) != 0.0);
    }
    default:
        return false;
    }
}

QDateTime Value::toDateTime() const
{
    if (kind() == Kind::DateTime)
        return std::get<QDateTime>(m_data);
    if (kind() == Kind::Text)
        return values::parseAnyDateTime(std::get<QString>(m_data)).value_or(QDateTime());
    return QDateTime();
}
