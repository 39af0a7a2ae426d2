// The components that run on the hospital's application server (requests,
// results, confinements, confinement results). Each call brings the
// connection string it works with, so they are ready once created; after
// Class_Terminate an object serves no more. The connection a string names is
// opened on the first call that brings it and kept for the calls after.
#pragma once

#include "components/component.h"

#include <memory>

class Connection;

class ServerComponent : public Component
{
public:
    void Class_Terminate();
    bool isTerminated() const { return m_terminated; }
    bool isInitialised() const override { return !m_terminated; }

protected:
    ServerComponent(ComponentFactory &factory, QString progId, QString serverName);
    ~ServerComponent() override;
    // Raises once the object was terminated.
    void requireAlive(const char *member) const;
    // The connection the string names; throws DatabaseError when it names
    // none that can be opened.
    Connection &connectionFor(const QString &connectionString);

private:
    bool m_terminated = false;
    QString m_connectionString;
    std::unique_ptr<Connection> m_connection;
};
