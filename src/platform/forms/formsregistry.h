// The open windows of the program, as a forms collection keeps them: a
// window is built and loaded the first time it is touched, the windows are
// remembered in load order, and unloadAll() unloads them from the last to the
// first, going on past a window whose unload fails.
//
// An application object owns one registry and offers typed accessors, so
// that reading or writing a window's control loads the window first:
//
//     frmFinal &Workstation::chart() { return m_forms.get<frmFinal>(*this); }
//     ws.chart().txtPno->setText(hospNum);   // the chart's load runs first
//
// get<W>(args...) passes args to W's constructor on first touch only. One
// window of each class is held; windows that are not Forms are kept and
// unloaded all the same, without load or unload handlers.
#pragma once

#include "form.h"

#include <QList>
#include <QPointer>
#include <typeindex>
#include <utility>

class FormsRegistry
{
public:
    FormsRegistry() = default;
    FormsRegistry(const FormsRegistry &) = delete;
    FormsRegistry &operator=(const FormsRegistry &) = delete;
    // Windows still held are destroyed without their unload handlers.
    ~FormsRegistry();

    template <class W, class... Args>
    W &get(Args &&...args)
    {
        if (QWidget *w = find(typeid(W)))
            return *static_cast<W *>(w);
        W *w = new W(std::forward<Args>(args)...);
        add(typeid(W), w);
        return *w;
    }

    template <class W>
    W *find() const
    {
        return static_cast<W *>(find(typeid(W)));
    }

    template <class W>
    bool isLoaded() const
    {
        return find(typeid(W)) != nullptr;
    }

    template <class W>
    void unload()
    {
        if (QWidget *w = find(typeid(W)))
            unload(w);
    }

    // Unloads one window: runs its unload handler (a failure of which is
    // reported on the log and otherwise ignored), hides and destroys it.
    void unload(QWidget *window);
    void unloadAll();

    // The windows in load order.
    QList<QWidget *> loaded() const;
    int count() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        std::type_index type;
        QPointer<QWidget> window;
    };

    QWidget *find(std::type_index type) const;
    void add(std::type_index type, QWidget *window);
    void forget(QWidget *window);

    QList<Entry> m_entries;
};
