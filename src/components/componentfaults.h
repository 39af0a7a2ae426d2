// Test seam of the components, as the connection's fault plan is for the
// database: a component that cannot be created, an initialising member that
// answers False, and a record of every creation and member call in order
// ("CreateObject Quorvant.clsPatientSearch", "Quorvant.clsPatientSearch.InitConnection").
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class ComponentFaults
{
public:
    // Creating this ProgID fails with the description.
    void failCreate(const QString &progId, const QString &description = QStringLiteral("Injected failure"));
    // This member of every object of the ProgID answers False.
    void answerFalse(const QString &progId, const QString &member);
    void clear();

    void setRecording(bool on) { m_recording = on; }
    const QStringList &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // Used by the factory and the components.
    void note(const QString &progId, const QString &member);
    void noteCreate(const QString &progId, const QString &serverName);
    QString creationFailure(const QString &progId) const; // empty: none planned
    bool answersFalse(const QString &progId, const QString &member) const;

private:
    QHash<QString, QString> m_failCreate; // lower-case ProgID -> description
    QSet<QString> m_false;                // "progid.member", lower case
    bool m_recording = false;
    QStringList m_calls;
};
