// A database or screen value as the system sees it: Null kept apart from
// empty text, numbers, flags and date-times. A Null reads as empty text and
// as zero, as the screens show it.
#pragma once

#include <QDateTime>
#include <QString>
#include <variant>

class Value
{
public:
    enum class Kind { Null, Bool, Integer, Real, Text, DateTime };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_data(b) {}
    Value(int i) : m_data(qint64(i)) {}
    Value(qint64 i) : m_data(i) {}
    Value(double d) : m_data(d) {}
    Value(const QString &s) : m_data(s) {}
    Value(QString &&s) : m_data(std::move(s)) {}
    Value(const char *s) : m_data(QString::fromUtf8(s)) {}
    Value(const QDateTime &dt);

    static Value null() { return Value(); }

    Kind kind() const { return Kind(m_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    // Null, or text that is empty once blanks are trimmed.
    bool isBlank() const;

    // Null gives "", a flag "True"/"False", a number its shortest decimal
    // text, a date-time "MM/DD/YYYY hh:mm:ss AM/PM" (the date alone at midnight).
    QString toString() const;
    // Text gives its leading-number value ("12A" is 12); Null gives 0.
    double toDouble() const;
    qint64 toInteger() const;
    // Non-zero numbers and the texts "True", "-1", "1", "Y", "Yes" are true.
    bool toBool() const;
    // Text in any of the fixed date forms parses; anything else is invalid.
    QDateTime toDateTime() const;

    bool operator==(const Value &other) const { return m_data == other.m_data; }
    bool operator!=(const Value &other) const { return !(*this == other); }

private:
    std::variant<std::monostate, bool, qint64, double, QString, QDateTime> m_data;
};

using ValueList = QList<Value>;
