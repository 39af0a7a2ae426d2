/*
 * Lists the admission's neurology examinations in a grid and opens the report of its current row.
 * Rows run from the stored procedure through kList into the grid, and view() reads the section and
 * file number back from the grid's cells, so the column order is shared between the two. The
 * constructor builds the controls first, because reset() already works on them. load() catches
 * nothing itself; the Refresh button runs it inside reported().
 */
#include "neurologyresulttab.h"

#include "departmentresultlist.h"
#include "resultshost.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

using values::trimBlanks;

// Eight headings face seven fields because column 0 is a blank margin: "code" belongs to column 1,
// "Section" to 6 and "File Number" to 7. The Column enum repeats the last two numbers, so a field
// put in before them must move the enum too.
const DepartmentResultList kList(
    QStringLiteral(" |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No.|<Section"
                   "|<File Number"),
    {{1000, "code"},
     {3000, "Description"},
     {2000, "Request Date/Time"},
     {1000, "Charge Slip"},
     {1000, "Request No."},
     {1000, "Section"},
     {1000, "File Number"}});

} // namespace

NeurologyResultTab::NeurologyResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent)
{
    build();
    reset();
}

void NeurologyResultTab::build()
{
    imgRequest = new QLabel(QStringLiteral("Neurology Examinations"), this);
    imgRequest->setObjectName(QStringLiteral("imgRequest(17)"));
    imgRequest->setIndent(6);
    imgRequest->setStyleSheet(QStringLiteral("QLabel { color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                             "stop:0 #1c3f94, stop:1 #6f8fd8); font: bold 10pt 'Arial'; }"));
    forms::placeTwips(imgRequest, 60, 120, 3600, 360);

    mshflexNeuro = new FlexGrid(QStringLiteral("mshflexNeuro"), this);
    forms::placeTwips(mshflexNeuro, 60, 600, 14220, 4395);
    forms::anchor(mshflexNeuro, forms::kFill);
    mshflexNeuro->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    connect(mshflexNeuro, &FlexGrid::clicked, this, [this] { mshflexNeuro_Click(); });

    // Refresh, View, Exit from left to right.
    const char *const captions[] = {"Refresh", "View", "Exit"};
    // The loop index is also the button's number in the Button enum, so the captions must keep
    // that order. The lefts come to 10260, 11340 and 12420.
    for (int i = 0; i < 3; ++i) {
        forms::placeTwips(cmdNeuro.add(i, new QPushButton(QString::fromLatin1(captions[i]), this)), 10260 + 1080 * i,
                          5040, 975, 375);
        forms::anchor(cmdNeuro[i], forms::kFollowRightBottom);
    }
    cmdNeuro.connect(&QPushButton::clicked, [this](int index, bool) { cmdNeuro_Click(index); });
}

void NeurologyResultTab::reset()
{
    kList.layOut(*mshflexNeuro);
    viewButton()->setEnabled(false);
}

void NeurologyResultTab::load()
{
    // Laid out ahead of the call, so rows of an earlier fetch do not stay on show if the call
    // fails.
    kList.layOut(*mshflexNeuro);
    const Recordset results = ws().CurrentUser().SQLConnection().call(QStringLiteral("STATION..Nurse_GetNeuro"),
                                                                      {Value(chart().admissionNumber())});
    if (kList.show(*mshflexNeuro, results) == 0)
        viewButton()->setEnabled(false);
}

void NeurologyResultTab::mshflexNeuro_Click() { viewButton()->setEnabled(true); }

void NeurologyResultTab::cmdNeuro_Click(int index)
{
    switch (index) {
    case kRefresh:
        reported("Loading Results", [this] { load(); });
        break;
    case kView:
        view();
        break;
    default:
        chart().Close_Chart();
        break;
    }
}

void NeurologyResultTab::view()
{
    const int row = mshflexNeuro->row();
    const QString fileNumber = trimBlanks(mshflexNeuro->textMatrix(row, kFileNumber));
    const QString hospitalNumber = trimBlanks(chart().resultsPatient().hospitalNumber);
    // Both reports lie beside the program, not in its Reports folder.
    const QString folder = QCoreApplication::applicationDirPath() + u'\\';
    ReportService &reports = chart().reportService();
    bool opened = false;
    // Blanks around the section do not count but case does: "A " opens the EEG, while "a" or an
    // empty section takes the other branch.
    if (trimBlanks(mshflexNeuro->textMatrix(row, kSection)) == u"A") {
        opened = reports.Open_Report(folder + QStringLiteral("EEGReport.Rpt"), {fileNumber});
    } else {
        // The chain stops at the first failure, so a subreport is opened only once its main report
        // is open.
        opened = reports.Open_Report(folder + QStringLiteral("EMG-NCVReport.Rpt"), {fileNumber})
                 && reports.Open_Subreport(QStringLiteral("NCVDataReport"), {fileNumber, hospitalNumber})
                 && reports.Open_Subreport(QStringLiteral("EMGDataReport"), {fileNumber, hospitalNumber});
    }
    // A failed opening and a failed showing both end here; after a successful showing the report
    // stays with the viewer.
    if (!opened || !reports.Show_Report(false, QStringLiteral("Neurology Results Viewing"), false))
        reports.releaseCurrentReport();
}
