/*
 * Gives a component its traced calls, its planned refusals and the gate on its connection string.
 * acceptConnectionString stores the string and marks the component initialised; connectionString
 * hands it back only once requireInitialised has passed, so a member called too early ends in a
 * ComponentError.
 */
#include "component.h"

#include "componentconnection.h"
#include "componenterror.h"
#include "componentfactory.h"

Component::Component(ComponentFactory &factory, QString progId, QString serverName)
    : m_factory(factory), m_progId(std::move(progId)), m_serverName(std::move(serverName))
{
}

void Component::trace(const char *member) const { m_factory.faults().note(m_progId, QString::fromLatin1(member)); }

bool Component::plannedFalse(const char *member) const
{
    return m_factory.faults().answersFalse(m_progId, QString::fromLatin1(member));
}

bool Component::acceptConnectionString(const char *member, const QString &connectionString)
{
    trace(member);
    // A refusal leaves an earlier accepted string and the initialised state as they were.
    if (plannedFalse(member) || !components::canOpen(connectionString))
        return false;
    m_connectionString = connectionString;
    m_initialised = true;
    return true;
}

QString Component::connectionString(const char *member, const char *initialiser) const
{
    requireInitialised(member, initialiser);
    return m_connectionString;
}

void Component::requireInitialised(const char *member, const char *initialiser) const
{
    // isInitialised is virtual, so a derived class that overrides it decides here with its own
    // condition.
    if (isInitialised())
        return;
    throw ComponentError(QStringLiteral("%1 cannot serve %2: %3 has not been called.")
                             .arg(m_progId, QString::fromLatin1(member), QString::fromLatin1(initialiser)));
}
