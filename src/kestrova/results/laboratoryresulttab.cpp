#include "laboratoryresulttab.h"

#include "clslabtabular.h"
#include "departmentresultlist.h"
#include "resultshost.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/colors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QCoreApplication>

namespace {

using values::trimBlanks;

const DepartmentResultList kList(QStringLiteral(" |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               "
                                                "|<Section Name             |<Reference"),
                                 {{1000, "REQUESTNUM"},
                                  {2000, "Resultdate"},
                                  {1000, "LabExamID"},
                                  {4000, "LabExam"},
                                  {2000, "SectionName"},
                                  {1000, "Reference"}});

// List columns.
enum { kColRequestNum = 1, kColSection = 5, kColReference = 6 };

struct SectionColour
{
    const char *name;
    quint32 bgr; // &H00BBGGRR&
};

const SectionColour kSectionColours[] = {
    {"BLOOD CHEMISTRY", 0x00C0C0FF}, {"HEMATOLOGY", 0x008080FF}, {"SEROLOGY", 0x000080FF},
    {"HISTOPATHOLOGY", 0x0080FFFF},  {"MICBIOLOGY", 0x0080FF80}, {"BLOOD BANK", 0x00FFFF80},
    {"VIROLOGY", 0x00FF8080},        {"CLINICAL MICROSCOPY", 0x00FF80FF},
};

const QString kGraphReport = QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt");

// The places the tab was drawn with, in twips within its page: the two
// grids on top of each other, the buttons along the bottom, right-aligned
// under the grids.
constexpr int kGridLeft = 120, kGridTop = 360, kGridWidth = 14100, kGridHeight = 4335;
constexpr int kButtonTop = 4755, kButtonHeight = 375;
constexpr int kShift = kGridLeft + kGridWidth - 11415; // the buttons' design places end at 11415

} // namespace

const QString LaboratoryResultTab::kTabularCaption = QStringLiteral("View Tabular Format");
const QString LaboratoryResultTab::kListCaption = QStringLiteral("View Complete List");

LaboratoryResultTab::LaboratoryResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent)
{
    build();
    reset();
}

std::optional<QColor> LaboratoryResultTab::sectionColour(const QString &sectionName)
{
    const QString name = trimBlanks(sectionName);
    for (const SectionColour &s : kSectionColours)
        if (name == QLatin1String(s.name))
            return forms::bgrColor(s.bgr);
    return std::nullopt;
}

void LaboratoryResultTab::build()
{
    mshflexLab = new FlexGrid(QStringLiteral("mshflexLab"), this);
    mshflexLabTabular = new FlexGrid(QStringLiteral("mshflexLabTabular"), this);
    for (FlexGrid *grid : {mshflexLab, mshflexLabTabular}) {
        forms::placeTwips(grid, kGridLeft, kGridTop, kGridWidth, kGridHeight);
        forms::anchor(grid, forms::kFill);
    }
    mshflexLab->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    // A click on an exam's name or normal values (the fixed columns) takes its row.
    mshflexLabTabular->setAllowBigSelection(true);
    mshflexLabTabular->setScrollTrack(true);
    mshflexLabTabular->hide();
    connect(mshflexLab, &FlexGrid::clicked, this, [this] { mshflexLab_Click(); });
    connect(mshflexLabTabular, &FlexGrid::clicked, this,
            [this] { reported("Opening the Graph", [this] { mshflexLabTabular_Click(); }); });

    cmdTabular = new QPushButton(kTabularCaption, this);
    cmdTabular->setObjectName(QStringLiteral("cmdTabular"));
    const struct
    {
        QPushButton *button;
        int left, width;
    } places[] = {
        {cmdTabular, 2085, 2310},
        {cmdExitResultL.add(kRefresh, new QPushButton(QStringLiteral("Refresh"), this)), 4470, 1335},
        {cmdLabView.add(kPerChargeSlip, new QPushButton(QStringLiteral("View Result Per ChargeSlip"), this)), 5880, 2220},
        {cmdLabView.add(kPerExam, new QPushButton(QStringLiteral("View Result Per Exam"), this)), 8175, 1830},
        {cmdExitResultL.add(kExit, new QPushButton(QStringLiteral("Exit"), this)), 10080, 1335},
    };
    for (const auto &p : places) {
        forms::placeTwips(p.button, p.left + kShift, kButtonTop, p.width, kButtonHeight);
        forms::anchor(p.button, forms::kFollowRightBottom);
    }
    connect(cmdTabular, &QPushButton::clicked, this, [this] { cmdTabular_Click(); });
    cmdLabView.connect(&QPushButton::clicked, [this](int index, bool) { cmdLabView_Click(index); });
    cmdExitResultL.connect(&QPushButton::clicked, [this](int index, bool) { cmdExitResultL_Click(index); });
}

void LaboratoryResultTab::setViewEnabled(bool on)
{
    cmdLabView[kPerExam]->setEnabled(on);
    cmdLabView[kPerChargeSlip]->setEnabled(on);
}

void LaboratoryResultTab::reset()
{
    kList.layOut(*mshflexLab);
    mshflexLab->setEnabled(true);
    mshflexLabTabular->clear();
    mshflexLabTabular->setRows(2);
    mshflexLabTabular->setCols(2);
    mshflexLabTabular->hide();
    mshflexLab->show();
    cmdTabular->setText(kTabularCaption);
    cmdTabular->setEnabled(false);
    setViewEnabled(true);
    SelectedLabReference.clear();
}

void LaboratoryResultTab::load()
{
    setViewEnabled(false);
    kList.layOut(*mshflexLab);
    mshflexLab->setRedraw(false);
    const Recordset results = ws().ResultService().GetResults(ws().CurrentUser().SQLConnection(), chart().admissionNumber(),
                                                              QString::fromLatin1(Ostrelia_activity::clsResults::kLaboratory));
    mshflexLab->setEnabled(!results.isEmpty());
    kList.fill(*mshflexLab, results);
    colourBySection();
    mshflexLab->setRedraw(true);

    clsLabTabular &tabular = clsLabTabular::shared(ws());
    tabular.setAdmissionNumber(chart().admissionNumber());
    tabular.Load_Results(*mshflexLabTabular);
    // An exam row under the first section's heading.
    cmdTabular->setEnabled(!mshflexLabTabular->textMatrix(2, 0).isEmpty());
}

void LaboratoryResultTab::colourBySection()
{
    FlexGrid &grid = *mshflexLab;
    const int last = grid.rows() - 1;
    for (int r = 1; r <= last; ++r)
        if (const std::optional<QColor> colour = sectionColour(grid.textMatrix(r, kColSection)))
            for (int c = 1; c <= kList.columnCount(); ++c)
                grid.setCellBackColor(r, c, *colour);
    // The walk over the cells ends on the last row's last column.
    grid.setCurrentCell(last, kList.columnCount());
}

void LaboratoryResultTab::mshflexLab_Click()
{
    SelectedLabReference = trimBlanks(mshflexLab->textMatrix(mshflexLab->row(), kColReference));
    setViewEnabled(true);
}

void LaboratoryResultTab::cmdLabView_Click(int index)
{
    reported("Viewing the Result", [&] {
        chart().reportService(); // the viewer shows its document through it
        const ResultsPatient patient = chart().resultsPatient();
        Halvex_User::clsCurrentuser &user = ws().CurrentUser();
        Pellusk::Labresultviewer &viewer = ws().LabResultViewer();
        const bool perExam = index == kPerExam;
        viewer.setCSNumber(SelectedLabReference);
        viewer.setREQUESTNUM(perExam ? trimBlanks(mshflexLab->textMatrix(mshflexLab->row(), kColRequestNum)) : QString());
        viewer.setAutoPrint(perExam);
        viewer.setViewMode(0);
        viewer.setSQLConnection(&user.SQLConnection());
        viewer.setHospitalNumber(trimBlanks(patient.hospitalNumber));
        viewer.setIDNumber(trimBlanks(patient.admissionNumber));
        viewer.setRoomNumber(trimBlanks(patient.room));
        viewer.setPatientname(patient.patientName);
        viewer.setAge(patient.age);
        viewer.setSex(patient.sex);
        viewer.setStatus(QString());
        viewer.setUserID(user.EmployeeCode());
        viewer.setStationID(QStringLiteral("ER"));
        viewer.Show_Results();
    });
}

void LaboratoryResultTab::cmdTabular_Click()
{
    const bool toTable = mshflexLabTabular->isHidden();
    mshflexLabTabular->setVisible(toTable);
    mshflexLab->setVisible(!toTable);
    cmdTabular->setText(toTable ? kListCaption : kTabularCaption);
    setViewEnabled(!toTable);
}

void LaboratoryResultTab::cmdExitResultL_Click(int index)
{
    if (index == kRefresh)
        reported("Loading Results", [this] { load(); });
    else
        chart().Close_Chart();
}

void LaboratoryResultTab::mshflexLabTabular_Click()
{
    FlexGrid &grid = *mshflexLabTabular;
    const int row = grid.row();
    if (trimBlanks(grid.textMatrix(row, 1)).isEmpty())
        return;
    if (Dialogs::current().message(QStringLiteral("View Graph?"), QStringLiteral("Message"), Dialogs::Icon::None,
                                   Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    const ValueList values = {trimBlanks(chart().admissionNumber()), trimBlanks(grid.textMatrix(row, grid.cols() - 1))};
    ReportService &reports = chart().reportService();
    if (reports.Open_Report(QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\") + kGraphReport, values))
        reports.Show_Report(false, QString(), false);
}
