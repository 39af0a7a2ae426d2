/*
 * Lists the laboratory exams charged to the chart's admission and prints the request form of a
 * chosen charge slip again. The constructor builds the grid and buttons, then loads the list. One
 * stored procedure serves both steps: the load passes "0" as its last argument, the re-print
 * passes the chosen slip and "1". The slip's lines become report rows saved under the current
 * employee, and only then is the report opened, with parameters from the chart and the
 * workstation's patient search.
 */
#include "frmreprintlabform.h"

#include "frmremarks.h"
#include "labrequestform.h"
#include "orderhost.h"

#include "components/componenterror.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QPushButton>

namespace {

const QString kPosted = QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted");
// Thirteen headings, matching setCols(13) and the widths in layoutList. Counted from the blank
// column 0, CHARGE SLIP is column 3, the index in kChargeSlip, so a heading inserted before it
// means changing that constant too.
const QString kFormat = QStringLiteral(
    " |<CODE |<DESCRIPTION                 |<CHARGE SLIP|<CHARGE DATE/TIME    |<SECTION|<TYPE   |<SPECIMEN|<DIALYSIS|"
    "<TRANSPLANT|<REQUESTNUM|<NURSE                    |<CNURSE");

} // namespace

frmReprintLabForm::frmReprintLabForm(Workstation &ws, OrderHost &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmReprintLabForm"));
    setWindowTitle(QStringLiteral("List of Posted Laboratory Exams"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // 11415 x 6120 twips; the inside keeps room for the buttons along the
    // bottom edge, which would otherwise be cut by the caption's height.
    setFixedSize(forms::twipsToPixels(11415 - 60), forms::twipsToPixels(6120 + 60));

    mshflexLabList = new FlexGrid(QStringLiteral("mshflexLabList"), this);
    forms::placeTwips(mshflexLabList, 60, 60, 11295, 5535);
    mshflexLabList->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    // A row counts as chosen only once the user has clicked the grid; until then the button stays
    // off and cannot print whatever row the grid starts on.
    connect(mshflexLabList, &FlexGrid::clicked, this, [this] { cmdOption[0]->setEnabled(true); });

    const struct
    {
        const char *caption;
        int left, width;
    } buttons[] = {{"Re-print Request Form", 8460, 1755}, {"Exit", 10320, 1035}};
    // The loop index becomes the button's index in the control array, and cmdOption_Click relies
    // on it: 0 re-prints, 1 closes.
    for (int i = 0; i < 2; ++i) {
        auto *b = cmdOption.add(i, new QPushButton(QString::fromLatin1(buttons[i].caption), this));
        forms::placeTwips(b, buttons[i].left, 5640, buttons[i].width, 435);
    }
    cmdOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdOption_Click(index); });
    // Has to come last, because load uses both the grid and cmdOption[0]. Called from a
    // constructor, it runs this class's load even if a derived class overrides it.
    load();
}

void frmReprintLabForm::layoutList()
{
    FlexGrid &list = *mshflexLabList;
    list.clear();
    list.setCols(13);
    list.setRows(2);
    list.setFormatString(kFormat);
    const int widths[] = {0, 800, 3000, 800, 2500, 800, 800, 800, 800, 800, 800, 2500, 800};
    for (int c = 0; c < 13; ++c)
        list.setColWidth(c, widths[c]);
}

void frmReprintLabForm::load()
{
    cmdOption[0]->setEnabled(false);
    layoutList();
    try {
        mshflexLabList->fillFrom(m_ws.connection().call(
            kPosted, {Value(m_chart.admissionNumber()), Value(m_ws.UnitIdentity.UnitCode), Value(QString()), Value("0")}));
    } catch (const DatabaseError &e) {
        Dialogs::current().message(QStringLiteral("Error While Loading Posted Laboratory Exams  ") + e.description());
    }
    // Taken before the blank row is added, which would otherwise count as data. With one fixed row
    // and no exams, rows() is 1, so the flag is false, the grid grows to 2 rows and is disabled.
    const bool any = mshflexLabList->rows() > mshflexLabList->fixedRows();
    if (!any)
        mshflexLabList->setRows(mshflexLabList->fixedRows() + 1);
    mshflexLabList->setEnabled(any);
}

void frmReprintLabForm::cmdOption_Click(int index)
{
    if (index == 1) {
        unloadForm();
        return;
    }
    // Success returns from inside the try, so the message below is reached only after one of the
    // two error kinds. Other exceptions pass through to the caller.
    QString failure;
    try {
        Reprint_LabRequestForm();
        return;
    } catch (const DatabaseError &e) {
        failure = e.description();
    } catch (const ComponentError &e) {
        failure = e.description();
    }
    Dialogs::current().message(QStringLiteral("Error While Re-printing Request Form  ") + failure);
}

void frmReprintLabForm::Reprint_LabRequestForm()
{
    const FlexGrid &list = *mshflexLabList;
    const QString slip = values::trimBlanks(list.textMatrix(list.row(), kChargeSlip));
    const Recordset lines = m_ws.connection().call(
        kPosted, {Value(m_chart.admissionNumber()), Value(m_ws.UnitIdentity.UnitCode), Value(slip), Value("1")});
    if (lines.isEmpty())
        return;

    const QString employee = m_ws.CurrentUser().EmployeeCode();
    const QString type = lines.value(0, u"Type").toString();
    // The texts are program-wide and may still hold another patient's answers:
    // a slip whose codes are not known prints them blank rather than those.
    m_ws.RemarksResult.TransplantText.clear();
    m_ws.RemarksResult.DialysisText.clear();
    setTransplantDialysisTexts(m_ws.RemarksResult, lines.value(0, u"TRANSPLANT").toString(),
                               lines.value(0, u"DIALYSIS").toString());
    Quorvant::clsPatientSearch &patients = m_ws.PatientSearch();
    QList<LabRequestFormRow> rows;
    for (int r = 0; r < lines.recordCount(); ++r) {
        LabRequestFormRow row;
        row.ExamID = lines.value(r, u"code").toString();
        row.SpecimenID = lines.value(r, u"Specimen").toString();
        row.UserID = row.PreparedBy = employee;
        row.SectionID = lines.value(r, u"Section").toString();
        row.Nurse = lines.value(r, u"NURSE").toString();
        row.IsStat = type; // the slip's first line speaks for all of them
        row.AccountNum = values::trimBlanks(patients.PatientMaster.Account.AccountNumber);
        row.RequestNum = lines.value(r, u"REQUESTNUM").toString();
        row.DoctorID = patients.Admission.AttendingDoctor1.code;
        row.RequestDate =
            values::formatDateTime(lines.value(r, u"CHARGE DATE").toDateTime(), values::DateForm::DateTimeAmPm);
        rows << row;
    }
    // Saved before the report is opened; a database error thrown here goes to cmdOption_Click and
    // nothing is printed.
    saveLabRequestFormRows(m_ws.connection(), employee, rows);
    // The type comes from the slip's first line but the section from its last: lines with sections
    // S1 and S2, in that order, print S2.
    Print_LabRequestFormReprint(type, rows.last().SectionID, slip);
}

void frmReprintLabForm::Print_LabRequestFormReprint(const QString &type, const QString &section, const QString &chargeSlip)
{
    const ChartPatient chart = m_chart.chartPatient();
    LabRequestFormParameters p = LabRequestFormParameters::forChart(m_ws, chart);
    // Set after forChart, so these values replace whatever it put in the same fields.
    p.Accommodation = m_ws.PatientSearch().Admission.Room.Accomodation.Description;
    p.FormNumber = chargeSlip;
    p.Priority = labPriority(type);
    p.Doctor = chart.attendingDoctor;
    p.PatientClass = QStringLiteral("In-Patient");
    p.Section = section;

    ReportService &reports = m_ws.Reports();
    reports.Open_Report(QStringLiteral("Reports\\LabRequestForm_Reprint.RPT"), p.values());
    reports.Show_Report(false, QStringLiteral("RE-PRINT LABORATORY REQUEST FORM"), true);
}
