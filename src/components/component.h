// What every sibling component shares: the ProgID it was created by, the
// server it was created on (empty: this workstation), and the factory it came
// from, which carries the seams tests use (a traced call, a planned False).
//
// A component that needs a connection before it can serve says so with a
// ComponentError naming itself and the member that should have come first;
// it never dereferences what it was not given.
#pragma once

#include <QString>

class ComponentFactory;

class Component
{
public:
    virtual ~Component() = default;
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    const QString &progId() const { return m_progId; }
    const QString &serverName() const { return m_serverName; }
    // Given what it needs to serve its callers.
    virtual bool isInitialised() const { return m_initialised; }

protected:
    Component(ComponentFactory &factory, QString progId, QString serverName);

    ComponentFactory &factory() const { return m_factory; }
    // Notes the call for tests that check the order of calls.
    void trace(const char *member) const;
    // An initialising member asks whether a test planned it to answer False.
    bool plannedFalse(const char *member) const;
    void setInitialised(bool on) { m_initialised = on; }
    // Raises the component's "not initialised" error unless it is.
    void requireInitialised(const char *member, const char *initialiser) const;
    // The initialising member of a component handed a connection string:
    // False when a test planned it or the string names no database.
    bool acceptConnectionString(const char *member, const QString &connectionString);
    // The string accepted; raises before.
    QString connectionString(const char *member, const char *initialiser) const;

private:
    ComponentFactory &m_factory;
    QString m_progId;
    QString m_serverName;
    bool m_initialised = false;
    QString m_connectionString;
};
