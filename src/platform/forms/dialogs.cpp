/*
 * Carries every message box, modal window and pop-up menu through one current Dialogs object,
 * either the installed one or a built-in QtDialogs. The public calls do the common work first,
 * such as filling in a title or placing a window on its owner, and then hand over to the virtual
 * showMessage, runModal or runPopup. A modal window runs in a local event loop that an event
 * filter ends once the window is hidden. The installed object is a plain global pointer that this
 * code never deletes.
 */
#include "dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Not owned. Null means current() falls back on its own QtDialogs.
Dialogs *g_installed = nullptr;

// Must offer the same buttons as offers() accepts for each set, or a scripted answer and a real
// one would differ.
QMessageBox::StandardButtons standardButtons(Dialogs::Buttons b)
{
    switch (b) {
    case Dialogs::Buttons::Ok: return QMessageBox::Ok;
    case Dialogs::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Dialogs::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Dialogs::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Dialogs::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Dialogs::Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the enum; the box still gets a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::None: return QMessageBox::NoIcon;
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Exclamation: return QMessageBox::Warning;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Turns the result of QMessageBox::exec into an Answer. A result that is none of the listed
// buttons is settled by the set offered: with YesNo it becomes No, with RetryCancel it becomes
// Cancel, so the caller gets an answer that was on offer.
Dialogs::Answer answerOf(int button, Dialogs::Buttons offered)
{
    switch (button) {
    case QMessageBox::Ok: return Dialogs::Answer::Ok;
    case QMessageBox::Cancel: return Dialogs::Answer::Cancel;
    case QMessageBox::Yes: return Dialogs::Answer::Yes;
    case QMessageBox::No: return Dialogs::Answer::No;
    case QMessageBox::Retry: return Dialogs::Answer::Retry;
    case QMessageBox::Abort: return Dialogs::Answer::Abort;
    case QMessageBox::Ignore: return Dialogs::Answer::Ignore;
    default: break;
    }
    // Closed with the window's close box or Escape: the box's way out.
    switch (offered) {
    case Dialogs::Buttons::Ok: return Dialogs::Answer::Ok;
    case Dialogs::Buttons::YesNo: return Dialogs::Answer::No;
    case Dialogs::Buttons::AbortRetryIgnore: return Dialogs::Answer::Abort;
    default: return Dialogs::Answer::Cancel;
    }
}

// Ends a modal display when its window is hidden; brings the window back
// when the window manager minimised it.
class ModalWatcher : public QObject
{
public:
    // Keeps a reference, so the loop must outlive the watcher; runModal declares the loop first
    // for that reason.
    explicit ModalWatcher(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        // Minimising hides the window too; that does not end the display.
        if (event->type() == QEvent::Hide && !(event->spontaneous() && window->isMinimized()))
            m_loop.quit();
        if (event->type() == QEvent::WindowStateChange) {
            // The restore waits for the next turn of the event loop, after the state change has
            // been fully handled. With the window as context object, the call is dropped if the
            // window is destroyed before then.
            if (window->isMinimized())
                QTimer::singleShot(0, window, [window] {
                    window->showNormal();
                    window->raise();
                    window->activateWindow();
                });
        }
        // The window still handles each event itself; the filter only looks on.
        return false;
    }

private:
    QEventLoop &m_loop;
};

} // namespace

// Clears the pointer only when this object is the installed one, so destroying a replaced object
// leaves its successor in place. The default takes over afterwards, not the object installed
// before.
Dialogs::~Dialogs()
{
    if (g_installed == this)
        g_installed = nullptr;
}

Dialogs::Answer Dialogs::message(const QString &text, const QString &title, Icon icon, Buttons buttons)
{
    return showMessage({text, title.isEmpty() ? programTitle() : title, icon, buttons});
}

void Dialogs::showModal(QWidget &window)
{
    // A child widget is not placed here, since a position on the screen means nothing to it yet;
    // runModal makes it a window first and then places it.
    if (window.isWindow())
        placeOnOwner(window, ownerOf(&window));
    runModal(window);
}

// Tries the dialog's own parent, then the active modal widget, then the active window, then a
// visible main window. The dialog itself is passed over, as it may be the active window and cannot
// be its own owner.
QWidget *Dialogs::ownerOf(const QWidget *dialog)
{
    if (dialog && dialog->parentWidget())
        return dialog->parentWidget()->window();
    for (QWidget *candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (candidate && candidate != dialog && candidate->isVisible())
            return candidate->window();
    }
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}

void Dialogs::placeOnOwner(QWidget &window, QWidget *owner)
{
    static const char kCentred[] = "forms_centredOnOwner";
    // A window cannot be its own transient parent, so it is treated as having no owner and centred
    // on its screen.
    if (owner == &window)
        owner = nullptr;
    if (owner && !window.parentWidget() && owner->windowHandle()) {
        // winId() forces the native window into being; before the first showing windowHandle()
        // would otherwise be null and the transient parent could not be set.
        window.winId();
        if (QWindow *handle = window.windowHandle())
            handle->setTransientParent(owner->windowHandle());
    }
    // The move() below sets WA_Moved as well, so the property tells a window centred here from one
    // the program moved. The first is centred afresh at each showing, the second keeps its place.
    if (window.testAttribute(Qt::WA_Moved) && !window.property(kCentred).toBool())
        return;
    QScreen *screen = owner ? owner->screen() : window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect area = owner ? owner->frameGeometry() : available;
    QRect frame(QPoint(), window.frameGeometry().size());
    frame.moveCenter(area.center());
    if (available.isValid()) {
        // With an available width of 1920 from 0, right() is 1919, so a frame 400 wide may start
        // at 1520 at most. For a frame wider than the screen the qMax lifts the upper bound to the
        // left edge, which keeps qBound's range valid and the window's top left corner in view.
        frame.moveLeft(qBound(available.left(), frame.left(), qMax(available.left(), available.right() - frame.width() + 1)));
        frame.moveTop(qBound(available.top(), frame.top(), qMax(available.top(), available.bottom() - frame.height() + 1)));
    }
    window.move(frame.topLeft());
    window.setProperty(kCentred, true);
}

QAction *Dialogs::popupMenu(QMenu &menu, const QPoint &globalPos)
{
    return runPopup(menu, globalPos);
}

Dialogs &Dialogs::current()
{
    static QtDialogs qt;
    return g_installed ? *g_installed : qt;
}

// Takes no ownership. Passing the returned pointer to a second call restores the earlier state,
// including null for the default.
Dialogs *Dialogs::install(Dialogs *dialogs)
{
    Dialogs *previous = g_installed;
    g_installed = dialogs;
    return previous;
}

QString Dialogs::programTitle()
{
    return QApplication::applicationDisplayName();
}

QString Dialogs::iconName(Icon icon)
{
    switch (icon) {
    case Icon::None: return QStringLiteral("no icon");
    case Icon::Information: return QStringLiteral("information");
    case Icon::Exclamation: return QStringLiteral("exclamation");
    case Icon::Question: return QStringLiteral("question");
    case Icon::Critical: return QStringLiteral("critical");
    }
    return {};
}

QString Dialogs::buttonsName(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QStringLiteral("OK");
    case Buttons::OkCancel: return QStringLiteral("OK/Cancel");
    case Buttons::YesNo: return QStringLiteral("Yes/No");
    case Buttons::YesNoCancel: return QStringLiteral("Yes/No/Cancel");
    case Buttons::RetryCancel: return QStringLiteral("Retry/Cancel");
    case Buttons::AbortRetryIgnore: return QStringLiteral("Abort/Retry/Ignore");
    }
    return {};
}

QString Dialogs::answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Retry: return QStringLiteral("Retry");
    case Answer::Abort: return QStringLiteral("Abort");
    case Answer::Ignore: return QStringLiteral("Ignore");
    }
    return {};
}

bool Dialogs::offers(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::Ok: return answer == Answer::Ok;
    case Buttons::OkCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel: return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case Buttons::RetryCancel: return answer == Answer::Retry || answer == Answer::Cancel;
    case Buttons::AbortRetryIgnore:
        return answer == Answer::Abort || answer == Answer::Retry || answer == Answer::Ignore;
    }
    return false;
}

Dialogs::Answer QtDialogs::showMessage(const Message &m)
{
    QMessageBox box(messageIcon(m.icon), m.title, m.text, standardButtons(m.buttons), ownerOf(nullptr));
    return answerOf(box.exec(), m.buttons);
}

void QtDialogs::runModal(QWidget &window)
{
    // Code run by the loop may delete the window, so after the loop it is reached only through
    // this guarded pointer.
    QPointer<QWidget> w(&window);
    const Qt::WindowModality before = window.windowModality();
    // Modality only takes on a hidden window.
    if (window.isVisible())
        window.hide();
    // The window flag must be set before placing, because centring works in screen coordinates. It
    // is not taken back afterwards, so the widget remains a window.
    if (!window.isWindow()) {
        window.setWindowFlag(Qt::Window, true);
        placeOnOwner(window, ownerOf(&window));
    }
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    ModalWatcher watcher(loop);
    // Installed after the hide() above, whose Hide event would otherwise reach the watcher, and
    // before show(), so that no later one is missed.
    window.installEventFilter(&watcher);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    window.activateWindow();
    // quit() has no effect on a loop that is not yet running. If the window was hidden again while
    // being shown, exec() would wait for a Hide that has already passed.
    if (w && w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (w) {
        w->removeEventFilter(&watcher);
        w->setWindowModality(before);
    }
}

QAction *QtDialogs::runPopup(QMenu &menu, const QPoint &globalPos)
{
    return menu.exec(globalPos);
}
