// The components that run on the hospital's application server (requests,
// results, confinements, confinement results). Each call brings the
// connection string it works with, so they are ready once created; after
// Class_Terminate an object serves no more.
#pragma once

#include "components/component.h"

class ServerComponent : public Component
{
public:
    void Class_Terminate();
    bool isTerminated() const { return m_terminated; }
    bool isInitialised() const override { return !m_terminated; }

protected:
    ServerComponent(ComponentFactory &factory, QString progId, QString serverName);
    // Raises once the object was terminated.
    void requireAlive(const char *member) const;

private:
    bool m_terminated = false;
};
