// The failure a sibling component raises: it could not be created, or a
// member was called before the component was given what it needs. Its
// description names the component and reads as a sentence; it never carries
// a password or a connection string.
#pragma once

#include <QString>
#include <stdexcept>

class ComponentError : public std::runtime_error
{
public:
    explicit ComponentError(const QString &description)
        : std::runtime_error(description.toStdString()), m_description(description)
    {
    }

    const QString &description() const { return m_description; }

private:
    QString m_description;
};
