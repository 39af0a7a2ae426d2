// The one failure type of the report engine. Its message is a sentence a
// nurse can read, naming the report file, and never carries a password.
#pragma once

#include <QString>
#include <stdexcept>

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
