#include "formsregistry.h"

FormsRegistry::~FormsRegistry()
{
    for (const Entry &e : std::as_const(m_entries)) {
        if (auto *form = qobject_cast<Form *>(e.window.data()))
            form->m_registry = nullptr;
        delete e.window.data();
    }
}

QWidget *FormsRegistry::find(std::type_index type) const
{
    for (const Entry &e : m_entries)
        if (e.type == type && e.window)
            return e.window;
    return nullptr;
}

void FormsRegistry::add(std::type_index type, QWidget *window)
{
    m_entries.append({type, window});
    auto *form = qobject_cast<Form *>(window);
    if (!form)
        return;
    form->m_registry = this;
    form->load();
}

void FormsRegistry::forget(QWidget *window)
{
    m_entries.removeIf([window](const Entry &e) { return !e.window || e.window == window; });
}

void FormsRegistry::unload(QWidget *window)
{
    if (!window)
        return;
    // Out of the collection first: a touch from inside the unload handler
    // builds a new window rather than reviving this one.
    forget(window);
    if (auto *form = qobject_cast<Form *>(window)) {
        form->runUnload(true);
        return;
    }
    window->hide();
    window->deleteLater();
}

void FormsRegistry::unloadAll()
{
    const QList<QWidget *> windows = loaded();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QPointer<QWidget> w(*it);
        // An earlier unload may have taken this one with it.
        if (w && loaded().contains(w))
            unload(w);
    }
}

QList<QWidget *> FormsRegistry::loaded() const
{
    QList<QWidget *> out;
    for (const Entry &e : m_entries)
        if (e.window)
            out.append(e.window);
    return out;
}
