/*
 * Checks both sides of the Dialogs interface: ScriptedDialogs, which stands in for the user in
 * tests, and QtDialogs, which shows real windows. While a ScriptedDialogs object lives,
 * Dialogs::current() leads to it; it compares messages, modal windows and pop-ups with the
 * expectations queued beforehand and fails the test on a mismatch or, when it goes out of scope,
 * on an expectation never met. QtDialogs::showModal returns once the window is hidden or
 * destroyed, so those tests set a timer first to look at the window and close it.
 */
#include "platform/forms/dialogs.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;
using Buttons = Dialogs::Buttons;

TEST(ScriptedDialogs, AnswersExpectedMessagesInOrderUnderTheProgramsTitle)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("No Records Found!", "", Icon::None)
        .expectMessage("Do you want to Exit?", "Message", Icon::Question, Answer::Yes);
    Dialogs &d = Dialogs::current();
    EXPECT_EQ(&d, &dialogs);
    // Leaving out title, icon and buttons means an empty title, no icon and OK, which is what the
    // first expectation asks for.
    EXPECT_EQ(d.message("No Records Found!"), Answer::Ok);
    EXPECT_EQ(d.message("Do you want to Exit?", "Message", Icon::Question, Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(dialogs.shown().front(), "message \"No Records Found!\", title \"Kestrova\", no icon, OK");
}

TEST(ScriptedDialogs, FailsTheTestOnAnUnexpectedMessageWithItsText)
{
    // The macro wants exactly one non-fatal failure with the given text. The braces end the life
    // of the ScriptedDialogs inside the macro, so a failure from its destructor would count too,
    // and a wrong answer in the inner EXPECT_EQ would be a second failure and show up.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            const Answer a = Dialogs::current().message("Delete it?", "Message", Icon::Question, Buttons::YesNo);
            EXPECT_EQ(a, Answer::No) << "the answer that does the least";
        },
        "Unexpected message \"Delete it?\"");
}

TEST(ScriptedDialogs, FailsTheTestOnAMessageThatDiffersFromTheExpectedOne)
{
    // Each case differs from the expectation in one part: the missing exclamation mark, the case
    // of the title, the icon. As one failure is allowed, the expectation that was met with a wrong
    // message must not be reported again as never shown.
    struct Case
    {
        const char *text, *title;
        Icon icon;
    } cases[] = {
        {"Sorry you don't have access right to View Results", "Message", Icon::Information},
        {"Sorry you don't have access right to View Results!", "MESSAGE", Icon::Information},
        {"Sorry you don't have access right to View Results!", "Message", Icon::Exclamation},
    };
    for (const Case &c : cases) {
        EXPECT_NONFATAL_FAILURE(
            {
                ScriptedDialogs dialogs;
                dialogs.expectMessage("Sorry you don't have access right to View Results!", "Message",
                                      Icon::Information);
                Dialogs::current().message(QString::fromUtf8(c.text), QString::fromUtf8(c.title), c.icon);
            },
            "Expected message");
    }
}

TEST(ScriptedDialogs, FailsTheTestForAnExpectationNeverMet)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage("Saved.", "Message", Icon::Information);
        },
        "Expected but never shown: message \"Saved.\"");
}

TEST(ScriptedDialogs, FailsTheTestForAnAnswerTheBoxDoesNotOffer)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage("Saved.", "Message", Icon::Information, Answer::Yes);
            Dialogs::current().message("Saved.", "Message", Icon::Information, Buttons::Ok);
        },
        "is not offered");
}

TEST(ScriptedDialogs, MatchesAMessageByItsBeginningWhenAsked)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessageStartingWith("Error While Saving Nurses Notes", "Message", Icon::Critical);
    Dialogs::current().message("Error While Saving Nurses Notes disk I/O error", "Message", Icon::Critical);
    dialogs.verifyAllShown();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].contains("Error While Saving Nurses Notes disk I/O error"));
}

TEST(ScriptedDialogs, RunsTheScriptOfAnExpectedModalWindow)
{
    ScriptedDialogs dialogs;
    QWidget picker;
    picker.setObjectName("frmPTFile");
    bool shownDuringScript = false;
    // Modal windows are matched by object name. The script runs while the window is up and has to
    // hide it, as a user closing it would.
    dialogs.expectModal("frmPTFile", [&](QWidget &w) {
        shownDuringScript = w.isVisible();
        w.hide();
    });
    Dialogs::current().showModal(picker);
    EXPECT_TRUE(shownDuringScript);
    EXPECT_FALSE(picker.isVisible());
}

TEST(ScriptedDialogs, FailsTheTestForAnUnexpectedOrUnclosedModalWindow)
{
    QWidget window;
    window.setObjectName("frmRemarks");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            Dialogs::current().showModal(window);
        },
        "Unexpected modal window frmRemarks");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectModal("frmRemarks", [](QWidget &) {});
            Dialogs::current().showModal(window);
        },
        "still shown after its script");
    // Neither failure may leave the window on the screen, where it would disturb the tests that
    // follow.
    EXPECT_FALSE(window.isVisible());
}

TEST(ScriptedDialogs, ChoosesAPopupEntryByItsText)
{
    QMenu menu("&Inquiry");
    int personal = 0;
    QAction *info = menu.addAction("&Personal Info", [&] { ++personal; });
    menu.addAction("&Request Status");
    menu.menuAction()->setEnabled(false); // disabled on the menu bar, still a pop-up
    ScriptedDialogs dialogs;
    // Entries are matched without the & of their shortcut. An empty text stands for closing the
    // menu without a choice, for which popupMenu returns null.
    dialogs.expectPopup("Personal Info").expectPopup("");
    EXPECT_EQ(Dialogs::current().popupMenu(menu, QPoint()), info);
    EXPECT_EQ(personal, 1);
    EXPECT_EQ(Dialogs::current().popupMenu(menu, QPoint()), nullptr);
}

TEST(QtDialogs, AModalDisplayEndsWhenTheWindowIsHiddenAndTimersTickMeanwhile)
{
    QtDialogs qt;
    QWidget window;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 3)
            window.hide();
    });
    timer.start();
    qt.showModal(window);
    // The third tick hides the window; a fourth would mean that the event loop ran on after that.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal) << "the window's own modality comes back";
}

TEST(QtDialogs, AModalDisplayEndsWhenTheWindowIsDestroyed)
{
    QtDialogs qt;
    auto *window = new QWidget;
    // Turns null when the window is deleted, where the plain pointer must not be read after
    // showModal.
    const QPointer<QWidget> watched(window);
    QTimer::singleShot(1, window, [window] { window->deleteLater(); });
    qt.showModal(*window);
    EXPECT_TRUE(watched.isNull()) << "the display ended once the window was gone";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

// The program's main window, shown where the dialogs can be centred on it.
struct Owner
{
    Owner()
    {
        main.setGeometry(0, 0, 600, 400);
        testui::showActive(main);
    }
    QMainWindow main;
};

// What a modal window looked like while it was shown.
struct Seen
{
    QRect frame;
    QWindow *transientParent = nullptr;
    // Starts as true so that the check fails if the timer that fills it never runs.
    bool minimisedAfterwards = true;
};

} // namespace

TEST(QtDialogs, AModalWindowOpensCentredOnItsOwnerAndStaysAboveIt)
{
    Owner owner;
    QWidget dialog;
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.resize(200, 100);
    Seen seen;
    QTimer::singleShot(0, &dialog, [&] {
        seen.frame = dialog.geometry();
        seen.transientParent = dialog.windowHandle()->transientParent();
        dialog.hide();
    });
    QtDialogs qt;
    qt.showModal(dialog);
    // The owner's 600 by 400 at (0, 0) has its centre at (299, 199), so the 200 by 100 dialog
    // opens at (200, 150).
    EXPECT_EQ(seen.frame.center(), owner.main.geometry().center());
    EXPECT_EQ(seen.transientParent, owner.main.windowHandle());
    EXPECT_EQ(Dialogs::ownerOf(&dialog), &owner.main);
    EXPECT_EQ(Dialogs::ownerOf(nullptr), &owner.main) << "a message box's owner";
}

TEST(QtDialogs, AWindowThatPlacedItselfKeepsItsPlace)
{
    Owner owner;
    QWidget dialog;
    dialog.setWindowFlags(Qt::Dialog);
    // Unlike resize, setGeometry also gives a position, and that has to win over centring, which
    // would put the dialog at (200, 150).
    dialog.setGeometry(20, 30, 200, 100);
    QPoint seen;
    QTimer::singleShot(0, &dialog, [&] {
        seen = dialog.geometry().topLeft();
        dialog.hide();
    });
    QtDialogs qt;
    qt.showModal(dialog);
    EXPECT_EQ(seen, QPoint(20, 30));
}

TEST(QtDialogs, AMinimisedModalWindowComesBackAtOnce)
{
    Owner owner;
    QWidget dialog;
    dialog.setWindowFlags(Qt::Dialog);
    dialog.resize(200, 100);
    Seen seen;
    QTimer::singleShot(0, &dialog, [&] { dialog.showMinimized(); });
    // Looks some 50 ms after the window was minimised, which leaves the event loop time to bring
    // it back.
    QTimer::singleShot(50, &dialog, [&] {
        seen.minimisedAfterwards = dialog.isMinimized();
        dialog.hide();
    });
    QtDialogs qt;
    qt.showModal(dialog);
    EXPECT_FALSE(seen.minimisedAfterwards);
}
