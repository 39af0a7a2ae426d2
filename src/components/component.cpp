#include "component.h"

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

void Component::requireInitialised(const char *member, const char *initialiser) const
{
    if (isInitialised())
        return;
    throw ComponentError(QStringLiteral("%1 cannot serve %2: %3 has not been called.")
                             .arg(m_progId, QString::fromLatin1(member), QString::fromLatin1(initialiser)));
}
