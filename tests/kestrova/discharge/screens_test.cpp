// The four windows as a nurse sees them: every control within the frame
// or page that holds it and clear of its neighbours, each caption readable
// in its own width; and a picture of each for a person to look at.
#include "dischargefixture.h"

#include "kestrova/discharge/frmclearpatient.h"
#include "kestrova/discharge/frmdischargemenu.h"
#include "kestrova/discharge/frmdischargenotice.h"
#include "kestrova/discharge/frmhbps.h"
#include "platform/forms/tabstrip.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace dischargetest;

// The controls placed directly on a parent: none outside it, none on another.
void expectLaidOut(QWidget &parent)
{
    QList<QWidget *> placed;
    for (QObject *child : parent.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        placed << w;
        EXPECT_TRUE(parent.rect().contains(w->geometry()))
            << w->objectName().toStdString() << " " << w->metaObject()->className() << " lies outside "
            << parent.objectName().toStdString();
        if (auto *label = qobject_cast<QLabel *>(w); label && label->pixmap().isNull()) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text().trimmed()))
                << "caption \"" << label->text().toStdString() << "\" is cut";
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text().remove(u'&')))
                << "button " << button->objectName().toStdString() << " is cut";
        }
        if (qobject_cast<QGroupBox *>(w))
            expectLaidOut(*w);
        if (auto *tabs = qobject_cast<TabStrip *>(w))
            for (int t = 0; t < tabs->count(); ++t)
                expectLaidOut(*tabs->page(t));
    }
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << placed[i]->objectName().toStdString() << " (" << placed[i]->metaObject()->className() << ") and "
                << placed[j]->objectName().toStdString() << " (" << placed[j]->metaObject()->className() << ") overlap in "
                << parent.objectName().toStdString();
}

TEST(DischargeScreens, EachControlHasItsOwnPlace)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.order("F", {{"OperationDate", Value(kAdmitted.addSecs(7200))}, {"Procedures", Value("APPENDECTOMY")}});
    f.pendingRequest();
    frmHBPS order(f.ws(), f.chart);
    frmDischargeMenu menu(f.ws(), f.chart);
    frmDischargeNotice list(f.ws());
    frmClearPatient clear(f.ws(), QStringLiteral("260500"));
    const std::pair<QWidget *, const char *> windows[] = {
        {&order, "discharge-order"}, {&menu, "discharge-menu"}, {&list, "discharge-notices"}, {&clear, "clear-patient"}};
    for (const auto &[window, name] : windows) {
        SCOPED_TRACE(name);
        testui::showActive(*window);
        expectLaidOut(*window);
        testui::saveScreenshot(*window, QString::fromLatin1(name));
        window->hide();
    }
    testui::showActive(menu);
    menu.SSTab1->setCurrentIndex(frmDischargeMenu::kTransferTab);
    testui::saveScreenshot(menu, QStringLiteral("discharge-menu-transfer"));
}

} // namespace
