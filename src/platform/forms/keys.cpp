#include "keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

int characterCode(const QKeyEvent *event)
{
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
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(control, &tab);
}

namespace {

// Finds, for a key event, the innermost window with a preview and offers the
// key there. Installed on the application once, with the first preview.
class PreviewDispatcher : public QObject
{
public:
    static PreviewDispatcher &instance()
    {
        static PreviewDispatcher *d = [] {
            auto *p = new PreviewDispatcher;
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
        auto *widget = qobject_cast<QWidget *>(receiver);
        if (!widget || m_previews.isEmpty())
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        // Each stroke is offered once, at the widget it was aimed at.
        if (!firstSight(ke, kPreviewWatcher))
            return false;
        KeyPreview *preview = previewFor(widget);
        if (!preview)
            return false;
        return offer(preview, widget, ke);
    }

private:
    KeyPreview *previewFor(QWidget *widget) const
    {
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
        changed.setTimestamp(ke->timestamp());
        QApplication::sendEvent(target, &changed);
        return true;
    }

    QList<KeyPreview *> m_previews;
};

} // namespace
} // namespace forms

KeyPreview::KeyPreview(QWidget *window)
    : QObject(window), m_window(window)
{
    forms::PreviewDispatcher::instance().add(this);
}

KeyPreview::~KeyPreview()
{
    forms::PreviewDispatcher::instance().remove(this);
}
