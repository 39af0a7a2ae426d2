/*
 * Holds the connection a medicine list reads through and turns typed letters into a LIKE pattern.
 * The connection is opened on first use and again only when the connection string changes.
 */
#include "druglist.h"

#include "componentconnection.h"

#include "platform/data/connection.h"
#include "platform/values/texts.h"

DrugPickList::DrugPickList(ComponentFactory &factory, QString progId, QString serverName)
    : Component(factory, std::move(progId), std::move(serverName))
{
}

DrugPickList::~DrugPickList() = default;

Connection &DrugPickList::listConnection(const QString &connectionString)
{
    if (!m_connection || m_openedWith != connectionString) {
        // m_openedWith is set only after a successful opening; if that throws, no connection is
        // left and the next call tries again.
        m_connection.reset();
        m_connection = components::openConnection(connectionString);
        m_openedWith = connectionString;
    }
    return *m_connection;
}

namespace druglists {

QString beginsWith(const QString &letters)
{
    QString pattern;
    // "5%_a" becomes "5\%\_a%". Blank input gives just "%", which matches any text, and a query
    // using the pattern must name "\" as its escape character.
    for (QChar c : values::trimBlanks(letters)) {
        if (c == u'\\' || c == u'%' || c == u'_')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'%';
}

} // namespace druglists
