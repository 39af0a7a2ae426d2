#include "sendrequeststab.h"

#include "frmfinal.h"
#include "kestrova/orders/sendrequestspage.h"
#include "platform/forms/anchors.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

const char *const kActionCaptions[] = {
    "Re-print Req. Form", "&Pharmacy", "&Central Supply", "Change &Diet", "Discharge Patient / Room Transfer",
    "Post Charges", "Send Clearance", "CASH Assessment Entry", "Entry for Medicines Administered",
};

} // namespace

SendRequestsTab::SendRequestsTab(frmFinal &chart)
    : ChartTab(chart, QStringLiteral("tabSendRequests"))
{
    // The frame fills the page; the order area takes what a larger chart
    // adds, the action panel stays at the frame's right edge.
    forms::setDesignSize(this, 14580, 6060);
    fraCommonExams = new QGroupBox(QStringLiteral("Common Diagnostic Exams"), this);
    fraCommonExams->setObjectName(QStringLiteral("fraCommonExams"));
    forms::placeTwips(fraCommonExams, 0, 0, 14580, 6060);
    forms::anchor(fraCommonExams, forms::kFill);
    forms::setDesignSize(fraCommonExams, 14580, 6060);
    orders = new SendRequestsPage(ws(), chart, fraCommonExams);
    orders->move(0, 0);
    forms::anchor(orders, forms::kFill);
    buildActionPanel();
}

void SendRequestsTab::buildActionPanel()
{
    auto &buttons = chart().cmdNextPatient;
    for (int i = 0; i < 9; ++i) {
        auto *button = buttons.add(i, new QPushButton(QString::fromLatin1(kActionCaptions[i]), fraCommonExams));
        forms::placeTwips(button, 11760, 360 + i * 555, 2700, 495);
        forms::anchor(button, forms::kFollowRight);
    }
    // Re-printing the request form is never offered; the in-patient buttons
    // wait for the chart's load.
    for (int i : {0, 3, 4, 6})
        buttons[i]->setEnabled(false);
    buttons[6]->setVisible(false);
    buttons.connect(&QPushButton::clicked, [this](int index, bool) {
        frmFinal::reported("Handing the Patient On", [this, index] { this->chart().cmdNextPatient_Click(index); });
    });
}
