/*
 * Builds the panels, fills them and keeps the live ones current. addPanel() records each label
 * with its kind, and refresh() rewrites those whose kind is not Text, once when a panel is added
 * and then on every tick of a one-second timer. The lock states come from one watcher shared by
 * all the bars, which sees key presses as an event filter on the application; the bars read its
 * two flags.
 */
#include "statusbar.h"

#include "keys.h"
#include "twips.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

namespace {

// Follows the lock keys as they are pressed anywhere in the program.
class LockKeys : public QObject
{
public:
    static LockKeys &instance()
    {
        // Built on first use, so qApp must exist by then; one object serves the whole program and
        // is never deleted.
        static LockKeys *k = [] {
            auto *p = new LockKeys;
            qApp->installEventFilter(p);
            return p;
        }();
        return *k;
    }
    bool caps = false;
    bool num = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        const bool lock = ke->key() == Qt::Key_CapsLock || ke->key() == Qt::Key_NumLock;
        // An application filter can see one press several times, as Qt offers it to the window,
        // the widget and its parents; a second toggle would undo the first.
        if (!lock || !forms::firstSight(ke, forms::kLockKeyWatcher))
            return false;
        if (ke->key() == Qt::Key_CapsLock)
            caps = !caps;
        else
            num = !num;
        // The key is only observed, never swallowed.
        return false;
    }
};

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    // Starts the watcher with the first bar, since presses made before it exists are not counted.
    LockKeys::instance();
}

StatusBar::StatusBar(const QString &name, QWidget *parent)
    : StatusBar(parent)
{
    setObjectName(name);
}

QLabel *StatusBar::addPanel(PanelKind kind, const QString &text, int widthTwips, bool stretch)
{
    auto *label = new QLabel(text, this);
    // The number is taken before the append, so the first panel of StbEr is "StbEr.Panel(1)".
    label->setObjectName(QStringLiteral("%1.Panel(%2)").arg(objectName()).arg(m_panels.size() + 1));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    if (widthTwips > 0)
        label->setFixedWidth(forms::twipsToPixels(widthTwips));
    addWidget(label, stretch ? 1 : 0);
    m_panels.append({kind, label});
    // A bar with only Text panels runs no timer; the first live panel starts the one they all
    // share.
    if (kind != Text && !m_clock) {
        m_clock = new QTimer(this);
        m_clock->setInterval(1000);
        connect(m_clock, &QTimer::timeout, this, &StatusBar::refresh);
        m_clock->start();
    }
    // Fills a live panel at once instead of leaving it a second without its value.
    refresh();
    return label;
}

QLabel *StatusBar::panel(int number) const
{
    return number >= 1 && number <= m_panels.size() ? m_panels[number - 1].label : nullptr;
}

StatusBar::PanelKind StatusBar::panelKind(int number) const
{
    return number >= 1 && number <= m_panels.size() ? m_panels[number - 1].kind : Text;
}

QString StatusBar::panelText(int number) const
{
    const QLabel *l = panel(number);
    return l ? l->text() : QString();
}

void StatusBar::setPanelText(int number, const QString &text)
{
    // On a live panel the text lasts only until the next refresh().
    if (QLabel *l = panel(number))
        l->setText(text);
}

void StatusBar::refresh()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale keeps AM/PM the same whatever the machine's language: 15:07 shows as "3:07 PM".
    const QLocale c = QLocale::c();
    for (const Panel &p : std::as_const(m_panels)) {
        switch (p.kind) {
        case Text:
            break;
        case Time:
            p.label->setText(c.toString(now.time(), QStringLiteral("h:mm AP")));
            break;
        case Date:
            p.label->setText(c.toString(now.date(), QStringLiteral("M/d/yyyy")));
            break;
        case CapsLock:
            p.label->setText(QStringLiteral("CAPS"));
            // The caption stays and is greyed while the lock is off; a key press shows at the next
            // tick.
            p.label->setEnabled(isCapsLockOn());
            break;
        case NumLock:
            p.label->setText(QStringLiteral("NUM"));
            p.label->setEnabled(isNumLockOn());
            break;
        }
    }
}

bool StatusBar::isCapsLockOn()
{
    return LockKeys::instance().caps;
}

bool StatusBar::isNumLockOn()
{
    return LockKeys::instance().num;
}
