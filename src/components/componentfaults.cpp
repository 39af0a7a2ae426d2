/*
 * Holds the planned failures and the call record that the factory and the components consult.
 * Plans are lower-cased both when stored and when looked up, so they match in whatever case they
 * were written; the record keeps the case it was given and grows only while recording is on.
 */
#include "componentfaults.h"

void ComponentFaults::failCreate(const QString &progId, const QString &description)
{
    m_failCreate.insert(progId.toLower(), description);
}

void ComponentFaults::answerFalse(const QString &progId, const QString &member)
{
    m_false.insert((progId + u'.' + member).toLower());
}

void ComponentFaults::clear()
{
    // Only the plans go; the recorded calls and the recording switch stay.
    m_failCreate.clear();
    m_false.clear();
}

void ComponentFaults::note(const QString &progId, const QString &member)
{
    if (m_recording)
        m_calls << progId + u'.' + member;
}

void ComponentFaults::noteCreate(const QString &progId, const QString &serverName)
{
    if (!m_recording)
        return;
    m_calls << (serverName.isEmpty() ? QStringLiteral("CreateObject %1").arg(progId)
                                     : QStringLiteral("CreateObject %1 on %2").arg(progId, serverName));
}

QString ComponentFaults::creationFailure(const QString &progId) const { return m_failCreate.value(progId.toLower()); }

bool ComponentFaults::answersFalse(const QString &progId, const QString &member) const
{
    return m_false.contains((progId + u'.' + member).toLower());
}
