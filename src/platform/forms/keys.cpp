/*
 * Turns Qt key events into the two-step strokes handlers see, and applies the shared Enter and Esc
 * rules through one event filter on the application. A press is offered to the nearest enabled
 * preview, then tried as Enter on a command button; both happen only at the first widget the
 * stroke meets, which a mark in the event's time stamp ensures. Esc is tested at the window the
 * event climbs to, so controls inside can take it first. The first installKeyRules() call or
 * KeyPreview installs the filter, which needs an existing QApplication.
 */
#include "keys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace forms {

int characterCode(const QKeyEvent *event)
{
    // Tested before the text, because "\r" and "\b" lie below 32 and would become 0 in the
    // control-character test below.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return kEnterCode;
    if (event->key() == Qt::Key_Backspace)
        return kBackspaceCode;
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const QChar c = text.front();
    // Control characters other than Enter and Backspace (Tab, Escape's 27
    // aside) type nothing into a box.
    if (c.unicode() < 32 && c.unicode() != 27)
        return 0;
    return c.unicode();
}

QKeyEvent withCharacter(const QKeyEvent *event, int code)
{
    const QString text = code > 0 ? QString(QChar(code)) : QString();
    // The old key stays for codes outside printable ASCII. A code of 'c' (99) gives Key_A + 2,
    // which is Key_C, while '7' (55) is used as it is.
    int key = event->key();
    // Qt names a letter key by its capital, other printable keys by their code.
    if (code >= 'a' && code <= 'z')
        key = Qt::Key_A + (code - 'a');
    else if (code >= 32 && code < 127)
        key = code;
    return QKeyEvent(event->type(), key, event->modifiers(), text, event->isAutoRepeat(), ushort(event->count()));
}

bool firstSight(QKeyEvent *event, quint64 watcher)
{
    if (event->timestamp() & watcher)
        return false;
    event->setTimestamp(event->timestamp() | watcher);
    return true;
}

void sendTab(QWidget *control)
{
    // Sent synchronously, so the event can live on the stack; it carries no mark, so the filter
    // treats it as a fresh stroke.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(control, &tab);
}

namespace {

const char kCancelProperty[] = "forms_cancelButton";

bool isCommandButton(const QAbstractButton *button)
{
    return qobject_cast<const QPushButton *>(button) || qobject_cast<const QToolButton *>(button);
}

// The whole caption must match once mnemonics and outer spaces are gone: "E&xit" counts, "Close
// file" does not.
bool isCancelCaption(QString text)
{
    text.remove(u'&');
    text = text.trimmed();
    for (const char *caption : {"Cancel", "Close", "Exit"})
        if (text.compare(QLatin1String(caption), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Enter on a command button of one of the program's windows.
bool pressesButton(QWidget *widget, const QKeyEvent *ke)
{
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
        return false;
    // A held key presses once: a save must not run twice.
    if (ke->isAutoRepeat() || (ke->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || !isCommandButton(button) || qobject_cast<QDialog *>(button->window()))
        return false;
    if (!button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

// Esc that reached a dialog window untaken.
bool cancelsDialog(QWidget *window, const QKeyEvent *ke)
{
    if (ke->key() != Qt::Key_Escape || ke->modifiers() != Qt::NoModifier || ke->isAutoRepeat())
        return false;
    if (qobject_cast<QDialog *>(window) || qobject_cast<QMainWindow *>(window) || !window->isVisible())
        return false;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Dialog && type != Qt::Tool && !window->isModal())
        return false;
    if (QAbstractButton *button = cancelButton(window)) {
        button->click();
        return true;
    }
    if (!hasCloseBox(window))
        return false;
    window->close();
    return true;
}

// Offers each key stroke to the innermost window with a preview, then
// applies the keys every window shares. Installed on the application once.
class KeyDispatcher : public QObject
{
public:
    static KeyDispatcher &instance()
    {
        // Never deleted, so a KeyPreview destroyed late can still call remove().
        static KeyDispatcher *d = [] {
            auto *p = new KeyDispatcher;
            qApp->installEventFilter(p);
            return p;
        }();
        return *d;
    }

    void add(KeyPreview *p) { m_previews.append(p); }
    void remove(KeyPreview *p) { m_previews.removeAll(p); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        if (!receiver->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(receiver);
        auto *ke = static_cast<QKeyEvent *>(event);
        // The preview and the button rule see a stroke once, at the widget
        // it was aimed at; the dialog rule sees it where it arrives untaken.
        if (firstSight(ke, kPreviewWatcher)) {
            QPointer<QWidget> target(widget);
            if (KeyPreview *preview = previewFor(widget); preview && offer(preview, widget, ke))
                return true;
            // A key-up handler may destroy the widget while offer() still answers false;
            // swallowing the event keeps the rules below off a dead pointer.
            if (!target)
                return true;
            if (type == QEvent::KeyPress && pressesButton(widget, ke))
                return true;
        }
        return type == QEvent::KeyPress && widget->isWindow() && cancelsDialog(widget, ke);
    }

private:
    KeyPreview *previewFor(QWidget *widget) const
    {
        if (m_previews.isEmpty())
            return nullptr;
        // Walks outwards from the widget, so an inner window's preview wins; a disabled one is
        // passed over and the search goes on outwards.
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            for (KeyPreview *p : m_previews)
                if (p->window() == w && p->isEnabled())
                    return p;
        }
        return nullptr;
    }

    bool offer(KeyPreview *preview, QWidget *widget, QKeyEvent *ke)
    {
        QPointer<QWidget> target(widget);
        KeyDown down{ke->key(), ke->modifiers()};
        if (ke->type() == QEvent::KeyRelease) {
            emit preview->keyUp(down);
            return down.isConsumed();
        }
        emit preview->keyDown(down);
        if (down.isConsumed() || !target)
            return true;
        const int code = characterCode(ke);
        if (code == 0)
            return false;
        KeyPress press{code};
        emit preview->keyPress(press);
        if (press.isCancelled() || !target)
            return true;
        if (press.code == code)
            return false;
        // Deliver the changed key in place of the typed one.
        QKeyEvent changed = withCharacter(ke, press.code);
        // The copied stamp carries the watcher's mark, so the resent event skips the preview.
        // Without it, a handler turning 'a' (97) into 'b' (98) would be asked again about its own
        // 'b'.
        changed.setTimestamp(ke->timestamp());
        QApplication::sendEvent(target, &changed);
        return true;
    }

    QList<KeyPreview *> m_previews;
};

} // namespace

void installKeyRules()
{
    KeyDispatcher::instance();
}

void setCancelButton(QAbstractButton *button)
{
    button->setProperty(kCancelProperty, true);
}

QAbstractButton *cancelButton(const QWidget *window)
{
    QAbstractButton *byCaption = nullptr;
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        // findChildren() also returns buttons of child dialogs, which the window test drops;
        // isVisibleTo() drops those on hidden pages.
        if (b->window() != window || !b->isEnabled() || !b->isVisibleTo(window))
            continue;
        if (b->property(kCancelProperty).toBool())
            return b;
        // The first match by caption is only remembered and the loop runs on, because a marked
        // button found later still wins.
        if (!byCaption && isCommandButton(b) && isCancelCaption(b->text()))
            byCaption = b;
    }
    return byCaption;
}

bool hasCloseBox(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & Qt::FramelessWindowHint)
        return false;
    // Under CustomizeWindowHint the title bar has just what the flags ask for, so a title hint
    // alone gives no close box.
    if (flags & Qt::CustomizeWindowHint)
        return flags & Qt::WindowCloseButtonHint;
    return true;
}

} // namespace forms

KeyPreview::KeyPreview(QWidget *window)
    : QObject(window), m_window(window)
{
    forms::KeyDispatcher::instance().add(this);
}

KeyPreview::~KeyPreview()
{
    // The dispatcher holds plain pointers, so a preview must leave its list before it goes.
    forms::KeyDispatcher::instance().remove(this);
}
