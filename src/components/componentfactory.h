// Creates the sibling components by ProgID, as the workstation's start-up
// does, optionally "on" an application server. ProgIDs compare without
// regard to case. The factory also holds what the components share: where
// the current-user component finds its settings file, state one component
// class shares between its instances, and the test seam. Their own windows
// go through Dialogs::current().
#pragma once

#include "component.h"
#include "componentfaults.h"

#include <QHash>
#include <QVariant>
#include <functional>
#include <memory>

class ComponentFactory
{
public:
    using Maker = std::function<std::unique_ptr<Component>(ComponentFactory &, const QString &serverName)>;

    // Knows every component of the hospital system.
    ComponentFactory();

    // Throws ComponentError when the ProgID is unknown or creation fails.
    std::unique_ptr<Component> createObject(const QString &progId, const QString &serverName = {});

    template <typename T>
    std::unique_ptr<T> create(const QString &progId, const QString &serverName = {})
    {
        std::unique_ptr<Component> made = createObject(progId, serverName);
        if (auto *typed = dynamic_cast<T *>(made.get())) {
            made.release();
            return std::unique_ptr<T>(typed);
        }
        throwWrongKind(progId);
    }

    void registerComponent(const QString &progId, Maker maker);

    ComponentFaults &faults() { return m_faults; }

    // The current-user component's settings file; empty: the standard place.
    void setCurrentUserSettingsFile(const QString &path) { m_currentUserSettings = path; }
    const QString &currentUserSettingsFile() const { return m_currentUserSettings; }

    // State a component class keeps for all its instances.
    QVariant classState(const QString &key) const { return m_classState.value(key); }
    void setClassState(const QString &key, const QVariant &value) { m_classState.insert(key, value); }

private:
    [[noreturn]] static void throwWrongKind(const QString &progId);

    ComponentFaults m_faults;
    QHash<QString, Maker> m_makers; // lower-case ProgID
    QString m_currentUserSettings;
    QHash<QString, QVariant> m_classState;
};
