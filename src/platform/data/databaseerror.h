// The one failure type of the data layer. Its description is what the
// "Error While ..." messages show after their own text, so it reads as a
// sentence and never carries a password or connection string.
#pragma once

#include <QString>
#include <stdexcept>

class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &description, int nativeCode = 0)
        : std::runtime_error(description.toStdString()), m_description(description), m_nativeCode(nativeCode)
    {
    }

    // Another workstation held what a statement needed for longer than the
    // command time-out; the same work may succeed when tried again.
    static DatabaseError lockTimeout(const QString &context, int nativeCode)
    {
        DatabaseError e(context + QStringLiteral("Lock request time out period exceeded."), nativeCode);
        e.m_lockTimeout = true;
        return e;
    }

    const QString &description() const { return m_description; }
    int nativeCode() const { return m_nativeCode; }
    bool isLockTimeout() const { return m_lockTimeout; }

private:
    QString m_description;
    int m_nativeCode;
    bool m_lockTimeout = false;
};
