// The one way the program shows message boxes, modal windows and pop-up
// menus, so that a test can stand in for the person answering them.
//
//     if (Dialogs::current().message("Do you want to Exit?", "Message",
//                                    Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
//         == Dialogs::Answer::No)
//         return;
//     Dialogs::current().showModal(frmRemarks);   // returns when it is hidden or unloaded
//
// A message without a title of its own carries the program's title. The
// program uses QtDialogs (installed until another is); a test installs a
// scripted one for its duration.
//
// Every modal display has an owner, the window it belongs to (the modal
// window's parent, else the dialog on top, else the active window, else the
// main window): the modal window stays above its owner and opens centred on
// it, and a message box opens over it. A window that placed itself (moved
// before its first showing) keeps its place. A modal window minimised by
// the window manager comes back at once: nothing else can be used meanwhile.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QPoint;
class QWidget;

class Dialogs
{
public:
    enum class Icon { None, Information, Exclamation, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
    enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

    struct Message
    {
        QString text;
        QString title; // never empty: the program's title stands in
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    virtual ~Dialogs();

    Answer message(const QString &text, const QString &title = {}, Icon icon = Icon::None,
                   Buttons buttons = Buttons::Ok);
    // Shows the window modally; returns once it is hidden or destroyed. A
    // window hidden rather than unloaded keeps its state for its next showing.
    void showModal(QWidget &window);
    // Shows a pop-up menu; the entry chosen has been triggered and is
    // returned, nullptr when the menu was dismissed. A menu whose entry on the
    // menu bar is disabled (menuAction()) still pops up with its entries.
    QAction *popupMenu(QMenu &menu, const QPoint &globalPos);

    // The dialogs in use; QtDialogs unless another is installed.
    static Dialogs &current();
    // Installs `dialogs` (nullptr for the default) and returns the one it replaces.
    static Dialogs *install(Dialogs *dialogs);
    // The application's display name ("Kestrova").
    static QString programTitle();

    static QString iconName(Icon icon);
    static QString buttonsName(Buttons buttons);
    static QString answerName(Answer answer);
    static bool offers(Buttons buttons, Answer answer);

    // The window a dialog (nullptr: a message box) belongs to; nullptr when
    // no window of the program is shown.
    static QWidget *ownerOf(const QWidget *dialog);
    // Makes owner the transient parent of the window and centres the window
    // on it (on its screen without owner), within the screen.
    static void placeOnOwner(QWidget &window, QWidget *owner);

protected:
    virtual Answer showMessage(const Message &message) = 0;
    virtual void runModal(QWidget &window) = 0;
    virtual QAction *runPopup(QMenu &menu, const QPoint &globalPos) = 0;
};

// Message boxes through QMessageBox, modal windows in a local event loop
// (timers keep ticking), pop-up menus through QMenu::exec.
class QtDialogs : public Dialogs
{
protected:
    Answer showMessage(const Message &message) override;
    void runModal(QWidget &window) override;
    QAction *runPopup(QMenu &menu, const QPoint &globalPos) override;
};
