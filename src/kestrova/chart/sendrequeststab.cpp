#include "sendrequeststab.h"

#include "frmfinal.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

const char *const kActionCaptions[] = {
    "Re-print Req. Form", "&Pharmacy", "&Central Supply", "Change &Diet", "Discharge Patient / Room Transfer",
    "Post Charges", "Send Clearance", "CASH Assessment Entry", "Entry for Medicines Administered",
};

const QString kOrderFormat = QStringLiteral(
    " |<DEPT|<CODE|<DESCRIPTION                                      |QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|"
    "INDEX|SPECIMEN|TRANSPLANT|DIALYSIS");

} // namespace

SendRequestsTab::SendRequestsTab(frmFinal &chart)
    : ChartTab(chart, QStringLiteral("tabSendRequests"))
{
    fraCommonExams = new QGroupBox(QStringLiteral("Common Diagnostic Exams"), this);
    fraCommonExams->setObjectName(QStringLiteral("fraCommonExams"));
    forms::placeTwips(fraCommonExams, 0, 0, 14580, 6060);

    addNotAvailableNote(QStringLiteral("Ordering from the laboratory, x-ray and ultrasound lists"), 60, 360, 7380, 5535,
                        fraCommonExams);
    addNotAvailableNote(QStringLiteral("Ordering from the other departments"), 7500, 360, 4155, 2640, fraCommonExams);

    mshflexOrders = new FlexGrid(QStringLiteral("mshflexOrders"), fraCommonExams);
    forms::placeTwips(mshflexOrders, 7500, 3120, 4155, 2295);

    cmdExit = new QPushButton(QStringLiteral("&Exit"), fraCommonExams);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    forms::placeTwips(cmdExit, 10500, 5460, 1155, 435);
    connect(cmdExit, &QPushButton::clicked, this, [this] { this->chart().Close_Chart(); });

    buildActionPanel();
}

void SendRequestsTab::buildActionPanel()
{
    auto &buttons = chart().cmdNextPatient;
    for (int i = 0; i < 9; ++i) {
        auto *button = buttons.add(i, new QPushButton(QString::fromLatin1(kActionCaptions[i]), fraCommonExams));
        forms::placeTwips(button, 11760, 360 + i * 555, 2700, 495);
    }
    // Re-printing the request form is never offered; the in-patient buttons
    // wait for the chart's load.
    for (int i : {0, 3, 4, 6})
        buttons[i]->setEnabled(false);
    buttons[6]->setVisible(false);
    buttons.connect(&QPushButton::clicked, [this](int index, bool) { this->chart().cmdNextPatient_Click(index); });
}

void SendRequestsTab::Load_ExamCatalogues()
{
    mshflexOrders->clear();
    mshflexOrders->setRows(2);
    mshflexOrders->setCols(16);
    mshflexOrders->setFixedRows(1);
    mshflexOrders->setFixedCols(1);
    mshflexOrders->setFormatString(kOrderFormat);
    mshflexOrders->setColWidth(0, 1);
}
