/*
 * Exercises the tab strip's click signal, its hidden and disabled tabs, and its lookup of the tab
 * that holds a control. The signal carries the previous tab, and handlers read the new one from
 * currentIndex, which has already changed when they run. A helper fills a strip with numbered
 * pages, and tests that click with the mouse show the strip first.
 */
#include "platform/forms/tabstrip.h"
#include "support/forms/controls.h"

#include <QLabel>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Fills the caller's strip rather than making one, so a test can connect its handler before the
// first page exists.
TabStrip &strip(TabStrip &tabs, int count)
{
    tabs.resize(500, 300);
    for (int i = 0; i < count; ++i)
        tabs.addPage(QStringLiteral("Tab %1").arg(i));
    return tabs;
}

} // namespace

TEST(TabStrip, CodeAndClicksRaiseTheSameClickWithThePreviousTab)
{
    TabStrip tabs;
    QStringList log;
    QObject::connect(&tabs, &TabStrip::tabClicked, &tabs,
                     [&](int previous) { log << QStringLiteral("%1->%2").arg(previous).arg(tabs.currentIndex()); });
    strip(tabs, 4);
    EXPECT_TRUE(log.isEmpty()) << "building the strip clicks nothing";
    testui::showActive(tabs);

    tabs.setCurrentIndex(2);
    tabs.setCurrentIndex(2); // the same tab: nothing
    testui::clickTab(tabs, 3);
    EXPECT_EQ(log, QStringList({"0->2", "2->3"}));
}

TEST(TabStrip, AHandlerThatSendsTheUserBackRaisesASecondClick)
{
    TabStrip tabs;
    strip(tabs, 3);
    QStringList log;
    // Runs again inside itself when it switches back. The log line is written before that switch,
    // so "1->2" precedes "2->0", and the inner call sees tab 0 and goes no further.
    QObject::connect(&tabs, &TabStrip::tabClicked, &tabs, [&](int previous) {
        log << QStringLiteral("%1->%2").arg(previous).arg(tabs.currentIndex());
        if (tabs.currentIndex() == 2)
            tabs.setCurrentIndex(0); // a refused tab
    });
    tabs.setCurrentIndex(1);
    tabs.setCurrentIndex(2);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(log, QStringList({"0->1", "1->2", "2->0"}));
}

TEST(TabStrip, HiddenAndDisabledTabsCannotBeClickedAndHidingRaisesNothing)
{
    TabStrip tabs;
    strip(tabs, 9);
    testui::showActive(tabs);
    int clicks = 0;
    QObject::connect(&tabs, &TabStrip::tabClicked, &tabs, [&] { ++clicks; });
    for (int i = 5; i <= 8; ++i)
        tabs.setTabVisible(i, false);
    // Tab 4 is the last one left visible, so the click below has a real place to land and is
    // refused only because the tab is disabled.
    tabs.setTabEnabled(4, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_TRUE(tabs.tabBar()->tabRect(6).isEmpty() || !tabs.tabBar()->isTabVisible(6));
    testui::clickTab(tabs, 4);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST(TabStrip, KnowsWhichTabAControlBelongsToAcrossNestedStrips)
{
    TabStrip outer;
    strip(outer, 3);
    auto *inner = new TabStrip(outer.page(2));
    inner->addPage("X-ray");
    QWidget *ultra = inner->addPage("Ultrasound");
    auto *label = new QLabel("Sonologist", ultra);
    // Has no parent, so it belongs to no strip and must be deleted by hand.
    auto *loose = new QLabel("elsewhere");

    EXPECT_EQ(outer.tabOf(label), 2);
    // Each strip answers with its own index: the label is on page 1 of the inner strip, which
    // itself lies on page 2 of the outer one.
    EXPECT_EQ(inner->tabOf(label), 1);
    EXPECT_EQ(outer.tabOf(inner), 2);
    EXPECT_EQ(outer.tabOf(loose), -1);
    delete loose;
}
