#include "resultstab.h"

#include "frmfinal.h"
#include "kestrova/common/subsystemhooks.h"
#include "platform/forms/anchors.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QPushButton>

ResultsTab::ResultsTab(frmFinal &chart)
    : ChartTab(chart, QStringLiteral("tabResults"))
{
    // The result strip fills the page; on each result page the lists take
    // what a larger chart adds, the buttons keep to the lower right corner.
    forms::setDesignSize(this, 14580, 6060);
    auto *strip = new TabStrip(QStringLiteral("tabSSTab2"), this);
    chart.tabSSTab2 = strip;
    forms::placeTwips(strip, 60, 60, 14460, 5940);
    forms::anchor(strip, forms::kFill);
    const char *const captions[] = {"&X-ray", "&Ultrasound", "CT-Scan", "&Laboratory", "Heart Station",
                                    "Rehab. Medicine", "Nuclear", "Pulmonary", "Neurology"};
    const char *const results[] = {"X-ray results", "Ultrasound results", "CT-scan results", "Laboratory results",
                                   "Heart station results", "Rehabilitation medicine results", "Nuclear medicine results",
                                   "Pulmonary results", "Neurology results"};
    for (int i = 0; i < 9; ++i) {
        QWidget *page = strip->addPage(QString::fromLatin1(captions[i]));
        forms::setDesignSize(page, 14340, 5460);
        forms::anchor(addNotAvailableNote(QString::fromLatin1(results[i]), 60, 120, 14220, 4800, page), forms::kFill);
        page->setObjectName(QStringLiteral("tabSSTab2(%1)").arg(i));
    }

    // Refresh, Exit and Print of the three radiology tabs.
    ControlArray<QPushButton> *arrays[] = {&chart.cmdResultX, &chart.cmdResultU, &chart.cmdCTExit};
    const char *const exitCaptions[] = {"Exit", "Exit", "&Exit"};
    for (int tab = 0; tab < 3; ++tab) {
        ControlArray<QPushButton> &buttons = *arrays[tab];
        QWidget *page = strip->page(tab);
        const QString captionsOf[] = {QStringLiteral("Refresh"), QString::fromLatin1(exitCaptions[tab]), QStringLiteral("Print")};
        // Print, Refresh, Exit from left to right.
        const int lefts[] = {11340, 12420, 10260};
        for (int i = 0; i < 3; ++i) {
            forms::placeTwips(buttons.add(i, new QPushButton(captionsOf[i], page)), lefts[i], 5040, 975, 375);
            forms::anchor(buttons[i], forms::kFollowRightBottom);
        }
        const QString what = QString::fromLatin1(results[tab]);
        buttons.connect(&QPushButton::clicked, [this, what](int index, bool) {
            if (index == 1)
                this->chart().Close_Chart();
            else
                notAvailableYet(what);
        });
    }
}

void ResultsTab::Get_XrayResults() {}
