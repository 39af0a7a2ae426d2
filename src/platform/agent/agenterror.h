// A character file that cannot be loaded, or a character asked for that is
// not loaded. The description names the file or the character.
#pragma once

#include <QString>
#include <stdexcept>

class AgentError : public std::runtime_error
{
public:
    explicit AgentError(const QString &description)
        : std::runtime_error(description.toStdString()), m_description(description)
    {
    }
    const QString &description() const { return m_description; }

private:
    QString m_description;
};
