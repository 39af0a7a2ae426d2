#include "heartstationtab.h"

#include "departmentresultlist.h"
#include "resultshost.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QFrame>

namespace {

using values::trimBlanks;

const DepartmentResultList kList(
    QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<FORM "
                   "|<ATTN. DOCTOR             |<CARDIOLOGIST             |"),
    {{1000, "Request No."},
     {3000, "EXAMINATION NAME"},
     {2000, "TRANS. DATE"},
     {2000, "RESULT DATE"},
     {1000, "Form"},
     {4000, "ATTN. DOCTOR"},
     {4000, "CARDIOLOGIST"}});

// The detail band: captions 0 to 5 beside boxes 6 to 11, and the list
// column each box shows.
struct Detail
{
    const char *caption;
    int column;
    QRect captionPlace, boxPlace;
};
const Detail kDetails[] = {
    {"Request No.", HeartStationTab::kRequestNo, {120, 90, 1500, 300}, {1680, 90, 1755, 300}},
    {"Exam. Date", HeartStationTab::kTransDate, {120, 450, 1500, 300}, {1680, 450, 2475, 300}},
    {"Result Date", HeartStationTab::kResultDate, {120, 810, 1500, 300}, {1680, 810, 2475, 300}},
    {"Exam. Name", HeartStationTab::kExamName, {6900, 90, 1800, 300}, {8760, 90, 4875, 300}},
    {"Attending Doctor", HeartStationTab::kAttending, {6900, 450, 1800, 300}, {8760, 450, 4875, 300}},
    {"Cardiologist", HeartStationTab::kCardiologist, {6900, 810, 1800, 300}, {8760, 810, 4875, 300}},
};
constexpr int kFirstBox = HeartStationTab::kRequestBox;
constexpr double kDetailPoints = 9.75;

} // namespace

HeartStationTab::HeartStationTab(Workstation &ws, ResultsHost &chart, ControlArray<Label> &lblHead, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent)
{
    build(lblHead);
    reset();
}

void HeartStationTab::build(ControlArray<Label> &lblHead)
{
    // A larger chart widens the right column of the band and gives the list
    // what it adds below.
    fraHeart = new QFrame(this);
    fraHeart->setObjectName(QStringLiteral("fraHeart"));
    fraHeart->setFrameShape(QFrame::StyledPanel);
    forms::placeTwips(fraHeart, 60, 60, 14220, 1155);
    forms::anchor(fraHeart, {0, 1, 0, 0});
    for (int d = 0; d < 6; ++d) {
        const Detail &detail = kDetails[d];
        const bool right = d >= 3;
        Label *caption = addCaption(lblHEart, d, QString::fromLatin1(detail.caption), kDetailPoints,
                                    detail.captionPlace.translated(60, 60));
        Label *box = addDetailBox(lblHEart, kFirstBox + d, kDetailPoints, detail.boxPlace.translated(60, 60));
        if (right) {
            forms::anchor(caption, {0.3, 0, 0, 0});
            forms::anchor(box, {0.3, 0.7, 0, 0});
        }
    }
    addHeading(lblHead, 8, QStringLiteral("List of Examinations"), 14.25, QRect(120, 1290, 5100, 375));

    mshflexHeart = new FlexGrid(QStringLiteral("mshflexHeart"), this);
    forms::placeTwips(mshflexHeart, 60, 1680, 14220, 3315);
    forms::anchor(mshflexHeart, forms::kFill);
    mshflexHeart->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    connect(mshflexHeart, &FlexGrid::clicked, this, [this] { mshflexHeart_Click(); });
    // The list's double-click does nothing of its own.

    // Refresh, View, Exit from left to right.
    const char *const captions[] = {"Exit", "Refresh", "View"};
    const int lefts[] = {12420, 10260, 11340};
    for (int i = 0; i < 3; ++i) {
        forms::placeTwips(cmdExitResultE.add(i, new QPushButton(QString::fromLatin1(captions[i]), this)), lefts[i], 5040,
                          975, 375);
        forms::anchor(cmdExitResultE[i], forms::kFollowRightBottom);
    }
    cmdExitResultE.connect(&QPushButton::clicked, [this](int index, bool) { cmdExitResultE_Click(index); });
}

void HeartStationTab::reset()
{
    for (int box = kRequestBox; box <= kCardiologistBox; ++box)
        lblHEart[box]->clear();
    kList.layOut(*mshflexHeart);
    viewButton()->setEnabled(false);
}

void HeartStationTab::load()
{
    kList.layOut(*mshflexHeart);
    for (int box = kRequestBox; box <= kCardiologistBox; ++box)
        lblHEart[box]->clear();
    const Recordset results = ws().CurrentUser().SQLConnection().call(QStringLiteral("STATION..Nurse_GetHrt"),
                                                                      {Value(chart().admissionNumber())});
    kList.show(*mshflexHeart, results);
}

void HeartStationTab::mshflexHeart_Click()
{
    for (int box = kRequestBox; box <= kCardiologistBox; ++box)
        lblHEart[box]->clear();
    const int row = mshflexHeart->row();
    for (int d = 0; d < 6; ++d)
        lblHEart[kFirstBox + d]->setText(mshflexHeart->textMatrix(row, kDetails[d].column));
    viewButton()->setEnabled(true);
}

void HeartStationTab::cmdExitResultE_Click(int index)
{
    switch (index) {
    case kExit:
        chart().Close_Chart();
        return;
    case kRefresh:
        reported("Loading Results", [this] { load(); });
        break;
    default:
        view();
        break;
    }
    viewButton()->setEnabled(false);
}

HeartViewContext HeartStationTab::viewContext() const
{
    const ResultsPatient patient = chart().resultsPatient();
    HeartViewContext c;
    c.hospitalAddress = trimBlanks(ws().HospitalSettings.HospitalAddress);
    c.patientName = patient.patientName;
    c.patientAddress = patient.patientAddress;
    c.age = patient.age;
    c.sex = patient.sex;
    c.room = patient.room;
    c.attendingDoctor = lblHEart[kAttendingBox]->text();
    c.cardiologist = lblHEart[kCardiologistBox]->text();
    return c;
}

void HeartStationTab::view()
{
    const int row = mshflexHeart->row();
    const QString formType = trimBlanks(mshflexHeart->textMatrix(row, kForm));
    const QString requestNumber = trimBlanks(mshflexHeart->textMatrix(row, kRequestNo));
    if (formType.isEmpty()) {
        Print_HeartPackageResults(chart().admissionNumber(), requestNumber);
        return;
    }
    showHeartReports(chart().reportService(), heartReportCalls(formType, requestNumber, viewContext(), HeartEchoList::SingleView));
}

void HeartStationTab::Print_HeartPackageResults(const QString &admissionNumber, const QString &requestNumber)
{
    QList<HeartPackageExam> exams;
    if (!reported("Viewing the Results",
                  [&] { exams = heartPackageExams(ws().CurrentUser().SQLConnection(), admissionNumber, requestNumber); }))
        return;
    const HeartViewContext context = viewContext();
    for (const HeartPackageExam &exam : exams)
        showHeartReports(chart().reportService(),
                         heartReportCalls(exam.formType, exam.requestNumber, context, HeartEchoList::Package));
}
