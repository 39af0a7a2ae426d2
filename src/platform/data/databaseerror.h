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

    const QString &description() const { return m_description; }
    int nativeCode() const { return m_nativeCode; }

private:
    QString m_description;
    int m_nativeCode;
};
