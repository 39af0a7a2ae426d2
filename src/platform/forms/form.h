// A window of the program: its controls are built by its constructor, its
// load() runs once, when the window is first touched through the registry
// that holds it, and its unload() runs when the window is unloaded (by the
// program, by its close box, or when every window is unloaded at exit).
// Unloading hides the window, ends a modal display of it and, for a window
// of a registry, destroys it once control returns to the event loop, so the
// next touch builds a new one (a window made on its own is only hidden; its
// owner destroys it). hide() alone keeps the window and its state, as the
// pickers need.
#pragma once

#include <QWidget>

class FormsRegistry;

class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // The registry that loaded it, nullptr for a window made on its own.
    FormsRegistry *registry() const { return m_registry; }
    bool isUnloading() const { return m_unloading; }

    // Unloads this window (through its registry when it has one).
    void unloadForm();

protected:
    // The window's Load: runs once, after construction, before the touch
    // that loaded it goes on.
    virtual void load() {}
    // The window's Unload: runs before the window goes away.
    virtual void unload() {}

    void closeEvent(QCloseEvent *event) override;

private:
    friend class FormsRegistry;
    void runUnload(bool destroy);

    FormsRegistry *m_registry = nullptr;
    bool m_unloading = false;
};
