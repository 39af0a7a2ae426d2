/*
 * Gives server components their end-of-life check and one kept connection, reopened only when a
 * call brings a different string. Derived methods call requireAlive before connectionFor, which
 * does not check it itself.
 */
#include "servercomponent.h"

#include "componentconnection.h"
#include "componenterror.h"

ServerComponent::ServerComponent(ComponentFactory &factory, QString progId, QString serverName)
    : Component(factory, std::move(progId), std::move(serverName))
{
}

ServerComponent::~ServerComponent() = default;

void ServerComponent::Class_Terminate()
{
    trace("Class_Terminate");
    m_terminated = true;
}

void ServerComponent::requireAlive(const char *member) const
{
    if (m_terminated)
        throw ComponentError(QStringLiteral("%1 cannot serve %2: the object has been terminated.")
                                 .arg(progId(), QString::fromLatin1(member)));
}

Connection &ServerComponent::connectionFor(const QString &connectionString)
{
    if (!m_connection || connectionString != m_connectionString) {
        // Dropped before opening: if the opening throws, the null pointer makes the next call try
        // again, even with the earlier string. References handed out before end here.
        m_connection.reset();
        m_connection = components::openConnection(connectionString);
        m_connectionString = connectionString;
    }
    return *m_connection;
}
