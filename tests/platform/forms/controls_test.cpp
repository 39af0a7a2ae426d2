/*
 * Checks the small form helpers: twip and colour conversion, control arrays, labels, timers,
 * toolbars, status bars, window lists and menu entries. The conversion tests compare tables of
 * inputs and results. The others build real Qt widgets, connect handlers that count or log, then
 * act on the widgets by simulated input or direct calls and compare what was reported.
 */
#include "platform/forms/colors.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/menus.h"
#include "platform/forms/statusbar.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(Twips, FifteenTwipsMakeAPixelRoundedToTheNearest)
{
    // Dividing by 15 rounds to the nearest pixel: 7 twips is 0.47 and gives 0, 8 is 0.53 and gives
    // 1, 4001 is 266.73 and gives 267. Negative values round by distance too, so -25, or -1.67,
    // becomes -2.
    struct Case
    {
        int twips, pixels;
    } cases[] = {{0, 0}, {1, 0}, {7, 0}, {8, 1}, {15, 1}, {960, 64}, {4001, 267}, {-25, -2}};
    for (const Case &c : cases)
        EXPECT_EQ(forms::twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(forms::pixelsToTwips(64), 960);
    QWidget parent;
    QWidget child(&parent);
    forms::placeTwips(&child, 120, 360, 2415, 5100);
    EXPECT_EQ(child.geometry(), QRect(8, 24, 161, 340));
    EXPECT_EQ(forms::widthTwips(&child), 2415);
}

TEST(Colors, TheProgramsNotationIsBlueGreenRed)
{
    // The hex digits run blue, green, red: in FEE2C5 blue is FE, green E2 and red C5. The leading
    // 00 and the closing & may be left out, and plain decimal works, so 255 is FF in the lowest
    // byte, pure red.
    struct Case
    {
        const char *code;
        QColor color;
    } cases[] = {
        {"&H00FEE2C5&", QColor(0xC5, 0xE2, 0xFE)}, // the light blue of alternate rows
        {"&H000000FF&", QColor(255, 0, 0)},
        {"&H00FF0000&", QColor(0, 0, 255)},
        {"&H00004040&", QColor(64, 64, 0)},
        {"&HC0FFFF", QColor(255, 255, 192)},
        {"255", QColor(255, 0, 0)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(forms::colorFromCode(QString::fromUtf8(c.code)), c.color) << c.code;
    EXPECT_EQ(forms::colorCode(QColor(0xC5, 0xE2, 0xFE)), "&H00FEE2C5&");
    EXPECT_EQ(forms::bgrColor(0x00C00000), QColor(0, 0, 0xC0));
    EXPECT_EQ(forms::bgrValue(QColor(255, 0, 0)), 255u);
    // With the top bit set, the value names a system colour instead of holding blue, green and red
    // bytes.
    EXPECT_EQ(forms::bgrColor(0x80000008), forms::systemColor(forms::SystemColor::WindowText));
    EXPECT_FALSE(forms::colorFromCode(u"&Hxyz&").isValid());
    // QColor itself knows the name "red", so this shows that colour names are not passed on to it;
    // callers detect bad codes with isValid().
    EXPECT_FALSE(forms::colorFromCode(u"red").isValid());
}

TEST(ControlArray, OneHandlerServesEveryElementWithItsIndex)
{
    QWidget page;
    ControlArray<QPushButton> cmdNextPatient("cmdNextPatient");
    // The buttons belong to page, their Qt parent. Indexes may have gaps, and each element gets
    // the array's name with its index in brackets as its object name.
    cmdNextPatient.add(0, new QPushButton("Post Charges", &page));
    cmdNextPatient.add(3, new QPushButton("Change &Diet", &page));
    QList<int> clicked;
    // The handler receives the element's index ahead of the signal's own argument. The connection
    // also has to cover elements added later, such as index 6 below.
    cmdNextPatient.connect(&QPushButton::clicked, [&](int index, bool) { clicked << index; });
    cmdNextPatient.add(6, new QPushButton("Send Clearance", &page)); // added after the connection

    EXPECT_EQ(cmdNextPatient[3]->objectName(), "cmdNextPatient(3)");
    EXPECT_EQ(&testui::control<QPushButton>(&page, "cmdNextPatient(6)"), cmdNextPatient[6]);
    // A gap gives a null pointer, so check the result before using an index that may be unused.
    EXPECT_EQ(cmdNextPatient[5], nullptr);
    EXPECT_EQ(cmdNextPatient.indexes(), QList<int>({0, 3, 6}));
    for (int i : {6, 0, 3})
        cmdNextPatient[i]->click();
    EXPECT_EQ(clicked, QList<int>({6, 0, 3}));
    EXPECT_EQ(cmdNextPatient.indexOf(cmdNextPatient[3]), 3);
}

TEST(Label, ClicksAndPointerMovesReachTheScreen)
{
    Label label("lblProcedures(1)", "View Clinical Results", nullptr);
    label.resize(200, 20);
    testui::showActive(label);
    int clicks = 0, moves = 0;
    QObject::connect(&label, &Label::clicked, [&] { ++clicks; });
    QObject::connect(&label, &Label::mouseMoved, [&] { ++moves; });
    testui::click(label);
    QTest::mouseMove(&label, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    // At least one rather than exactly one, since the simulated click may bring pointer moves of
    // its own.
    EXPECT_GE(moves, 1);
    testui::click(label, Qt::RightButton);
    EXPECT_EQ(clicks, 1) << "only the left button clicks";
}

TEST(Timer, OffUntilEnabledAndItsTickRunsDirectly)
{
    QObject owner;
    int ticks = 0;
    auto *tmrComm = new Timer("tmrComm", 5000, &owner, [&] { ++ticks; });
    EXPECT_FALSE(tmrComm->isEnabled());
    // tick() runs the handler at once, even while the timer is disabled, so tests need not wait
    // out the interval.
    tmrComm->tick();
    EXPECT_EQ(ticks, 1);
    tmrComm->setEnabled(true);
    EXPECT_TRUE(tmrComm->isEnabled());
    EXPECT_EQ(tmrComm->interval(), 5000);
    tmrComm->setEnabled(false);
    EXPECT_FALSE(tmrComm->isEnabled());
    // The timer is found by name among the owner's children, and as a child it is deleted with the
    // owner; nothing here deletes it.
    EXPECT_EQ(owner.findChild<Timer *>("tmrComm"), tmrComm);

    // Without an interval it is enabled and never ticks.
    auto *tmrTimer = new Timer("tmrTimer", 0, &owner, [&] { ++ticks; });
    tmrTimer->setEnabled(true);
    EXPECT_TRUE(tmrTimer->isEnabled());
    EXPECT_FALSE(tmrTimer->isActive());
    // A running QTimer with interval 0 fires whenever events are processed, so ticks would rise to
    // 2 here if enabling had started it.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    tmrTimer->setEnabled(false);
    EXPECT_FALSE(tmrTimer->isEnabled());
}

TEST(ToolBar, FacesAndDropDownEntriesReportTheirKeys)
{
    ToolBar bar("Toolbar1", nullptr);
    bar.addButton("Open", "Patient List");
    // Each entry is a pair of shown text and key, and it is the key that the signal and entry()
    // use: "Month" stands for "Monthly Report".
    bar.addDropDown("Report", "View Reports", {}, {{"Audit Report", "Audit"}, {"Monthly Report", "Month"}, {"DR Stockcard", "Stock"}});
    QStringList log;
    QObject::connect(&bar, &ToolBar::buttonClicked, [&](const QString &k) { log << "face " + k; });
    QObject::connect(&bar, &ToolBar::buttonMenuClicked, [&](const QString &k) { log << "entry " + k; });
    bar.button("Open")->click();
    // Clicking the face of a drop-down button reports the button's own key and does not choose an
    // entry.
    bar.button("Report")->click();
    bar.entry("Month")->trigger();
    EXPECT_EQ(log, QStringList({"face Open", "face Report", "entry Month"}));
    EXPECT_EQ(bar.button("Report")->menu()->actions().size(), 3);
    EXPECT_EQ(bar.button("Nothing"), nullptr);
}

TEST(StatusBar, PanelsCountFromOneAndLockPanelsFollowTheKeys)
{
    QWidget window;
    auto *bar = new StatusBar("StbEr", &window);
    bar->addPanel(StatusBar::Text, "USER'S INITIAL ");
    bar->addPanel();
    bar->addPanel(StatusBar::CapsLock);
    bar->addPanel(StatusBar::Time);
    // Panels are numbered from 1, so this fills the one added without text and leaves the first
    // unchanged.
    bar->setPanelText(2, "JDC");
    EXPECT_EQ(bar->panelCount(), 4);
    EXPECT_EQ(bar->panelText(1), "USER'S INITIAL ");
    EXPECT_EQ(bar->panelText(2), "JDC");
    EXPECT_EQ(bar->panel(5), nullptr);
    EXPECT_TRUE(bar->panelText(4).endsWith("AM") || bar->panelText(4).endsWith("PM"));

    testui::showActive(window);
    // The lock may be on or off when the test starts, so later checks compare with this state
    // instead of assuming one.
    const bool before = StatusBar::isCapsLockOn();
    testui::press(window, Qt::Key_CapsLock);
    // Brings the panels up to date at once, so the test need not wait for the bar to do it by
    // itself.
    bar->refresh();
    EXPECT_EQ(StatusBar::isCapsLockOn(), !before);
    EXPECT_EQ(bar->panel(3)->isEnabled(), !before);
    // The second press puts the lock back, so later tests do not start with it changed.
    testui::press(window, Qt::Key_CapsLock);
    EXPECT_EQ(StatusBar::isCapsLockOn(), before);
}

TEST(WindowList, ListsTheOpenChildWindowsWithTheActiveOneTicked)
{
    QMdiArea area;
    area.resize(600, 400);
    QMenu menu("&Window");
    menu.addAction("&Cascade");
    forms::attachWindowList(&menu, &area);
    for (const char *title : {"Patient List", "Clinical Procedure"}) {
        // addSubWindow takes ownership of the widget, so the area deletes it along with its
        // subwindow.
        auto *w = new QWidget;
        w->setWindowTitle(title);
        area.addSubWindow(w)->show();
    }
    testui::showActive(area);
    area.setActiveSubWindow(area.subWindowList().at(0));
    // The list is rebuilt when the menu is about to open, so emitting the signal stands in for
    // opening it. The fixed Cascade entry stays at index 0 and the windows follow from index 1,
    // making three entries.
    emit menu.aboutToShow();
    emit menu.aboutToShow(); // shown twice, listed once
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[1]->text(), "&1 Patient List");
    EXPECT_TRUE(menu.actions()[1]->isChecked());
    // Choosing a listed window has to activate it; the first one was active until now.
    menu.actions()[2]->trigger();
    EXPECT_EQ(area.activeSubWindow()->windowTitle(), "Clinical Procedure");
}

TEST(Menus, HiddenAndDisabledEntriesStillRunFromCode)
{
    QMenu menu("R&eports");
    QStringList ran;
    QAction *audit = menu.addAction("Audit Report", [&] { ran << "audit"; });
    QAction *census = menu.addAction("Census Report", [&] { ran << "census"; });
    menu.menuAction()->setVisible(false);
    audit->setVisible(false);
    census->setVisible(false);
    census->setEnabled(false);
    // QAction::trigger() does nothing on a disabled action, so calling it for census would leave
    // ran one entry short; runEntry has to get past that and then restore the state.
    forms::runEntry(audit);
    forms::runEntry(census);
    EXPECT_EQ(ran, QStringList({"audit", "census"}));
    EXPECT_FALSE(census->isEnabled()) << "it stays disabled";
    // The menu's action is its entry in a parent menu or bar. Disabling that entry must not
    // disable the QMenu itself, which can still be opened from code.
    menu.menuAction()->setEnabled(false);
    EXPECT_TRUE(menu.isEnabled()) << "and the menu still pops up";
}
