#include "validation.h"

#include "form.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace forms {

namespace {

constexpr const char *kCausesValidation = "causesValidation";

// The window a control belongs to: its screen, which for a child window of
// the main window is not Qt's top-level window.
const QWidget *screenOf(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const Form *>(p))
            return p;
    return w;
}

class FocusValidation : public QObject
{
public:
    static FocusValidation &instance()
    {
        static FocusValidation *v = [] {
            auto *p = new FocusValidation;
            QObject::connect(qApp, &QApplication::focusChanged, p, &FocusValidation::focusChanged);
            qApp->installEventFilter(p);
            return p;
        }();
        return *v;
    }

    void add(QWidget *control, std::function<bool()> check)
    {
        m_checks.insert(control, std::move(check));
        QObject::connect(control, &QObject::destroyed, this, [this, control] { m_checks.remove(control); });
    }

protected:
    // Swallows the mouse press whose focus move a check refused (Qt moves the
    // focus before it delivers the press), so the button that was clicked is
    // never down and does not act on the release.
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!m_refusedTarget)
            return false;
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        auto *w = qobject_cast<QWidget *>(receiver);
        return w && (w == m_refusedTarget || m_refusedTarget->isAncestorOf(w));
    }

private:
    void focusChanged(QWidget *old, QWidget *now)
    {
        if (m_restoring || !old || !now)
            return;
        m_refusedTarget = nullptr;
        auto it = m_checks.constFind(old);
        if (it == m_checks.constEnd())
            return;
        if (screenOf(old) != screenOf(now) || !causesValidation(now))
            return;
        const std::function<bool()> check = it.value();
        QPointer<QWidget> leaving(old);
        QPointer<QWidget> target(now);
        if (check() || !leaving)
            return;
        // A check that put the focus somewhere on purpose keeps it there.
        if (QApplication::focusWidget() != target && QApplication::focusWidget() != nullptr)
            return;
        m_restoring = true;
        leaving->setFocus(Qt::OtherFocusReason);
        m_restoring = false;
        m_refusedTarget = target;
        // The press that moved the focus, if any, is delivered right after
        // this returns; nothing later is to be swallowed.
        QTimer::singleShot(0, this, [this] { m_refusedTarget = nullptr; });
    }

    QHash<const QWidget *, std::function<bool()>> m_checks;
    QPointer<QWidget> m_refusedTarget;
    bool m_restoring = false;
};

} // namespace

void onValidate(QWidget *control, std::function<bool()> check)
{
    FocusValidation::instance().add(control, std::move(check));
}

void setCausesValidation(QWidget *control, bool causes)
{
    control->setProperty(kCausesValidation, causes);
}

bool causesValidation(const QWidget *control)
{
    const QVariant v = control->property(kCausesValidation);
    return !v.isValid() || v.toBool();
}

} // namespace forms
