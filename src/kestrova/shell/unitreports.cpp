/*
 * Turns a report menu click into an opened report file and a viewer window. The handlers for a
 * period pass through runPeriodReport, which has the date prompt fill the workstation's
 * ReportDateFrom and ReportDateTo before the values are built; the others go straight to
 * showReport. Unit, hospital and patient data are read from the workstation at the click, so a
 * report reflects what is selected and set at that moment. Values reach the report by position,
 * without names.
 */
#include "unitreports.h"

#include "kestrova/common/frmreport.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"

#include "platform/forms/dialogs.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QDateEdit>
#include <QDir>

namespace {

const QString kAuditFile = QStringLiteral("Audit_report.RPT");
const QString kMonthlyFile = QStringLiteral("Monthly_Report.RPT");
const QString kCensusFile = QStringLiteral("DROR_Census_Report.RPT");
const QString kDetailedFile = QStringLiteral("Nurse_Station_Income_Detailed.RPT");
const QString kSummaryFile = QStringLiteral("Nurse_Station_Income_Summary.RPT");
const QString kDeliveryFile = QStringLiteral("Delivery_List.RPT");
const QString kAdmissionCensusFile = QStringLiteral("CensusByStation_QLN.RPT");
const QString kCashBasisFile = QStringLiteral("CashBasisAllPatients.RPT");
const QString kDischargeNoticeFile = QStringLiteral("PatientDischargeNoticeStatus.RPT");
const QString kRequestStatusFile = QStringLiteral("List_of_RequestOrders.Rpt");
const QString kLedgerFile = QStringLiteral("Patient_Ledger.RPT");

const QString kIncomePrompt = QStringLiteral("Enter Report Date for Income Report");

} // namespace

// Keeps references to the workstation and the report service and a plain pointer to the prompt's
// parent, so all of them must outlive this object.
UnitReports::UnitReports(Workstation &ws, ReportService &service, QString programFolder, QWidget *promptParent)
    : m_ws(ws), m_service(service), m_programFolder(std::move(programFolder)), m_promptParent(promptParent)
{
}

// Eleven files for twelve handlers, since both delivery handlers open the same one. The list is
// kept by hand: a new report's file has to be added here too.
QStringList UnitReports::reportFiles()
{
    return {kAuditFile,           kMonthlyFile,   kCensusFile,         kDetailedFile,      kSummaryFile, kDeliveryFile,
            kAdmissionCensusFile, kCashBasisFile, kDischargeNoticeFile, kRequestStatusFile, kLedgerFile};
}

void UnitReports::showReport(const QString &file, const ValueList &values, const QString &caption, bool groupTree)
{
    // Opening comes first because Show_Report is not told which file to show. With the program
    // folder /opt/app the audit report is opened from /opt/app/Reports/Audit_report.RPT.
    m_service.Open_Report(QDir(m_programFolder).filePath(QStringLiteral("Reports/") + file), values);
    m_service.Show_Report(groupTree, caption, false);
}

// The values come as a function, not a ready list, because the dates in them exist only after the
// prompt has closed; a list built by the handler would carry the dates of an earlier report.
void UnitReports::runPeriodReport(const QString &prompt, bool notAfterServerDate, const QString &file,
                                  const QString &caption, const std::function<ValueList()> &values)
{
    frmReport dates(m_ws.ServerNow, m_ws.ReportDateFrom, m_ws.ReportDateTo, m_promptParent);
    dates.setWindowTitle(prompt);
    // The upper limit is the day of the last server clock reading, not the workstation's own date.
    if (notAfterServerDate) {
        dates.dtpFrom->setMaximumDate(m_ws.ServerNow.date());
        dates.dtpTo->setMaximumDate(m_ws.ServerNow.date());
    }
    Dialogs::current().showModal(dates);
    // Both dates empty is what counts as cancelled; with one of them filled the report still runs.
    if (m_ws.ReportDateFrom.isEmpty() && m_ws.ReportDateTo.isEmpty())
        return;
    showReport(file, values(), caption);
}

void UnitReports::mnuAudit_Click()
{
    runPeriodReport(QStringLiteral("Enter Report Date for Audit Report"), false, kAuditFile,
                    QStringLiteral("Audit Report"), [this] {
                        const HospitalSettingsRecord &h = m_ws.HospitalSettings;
                        return ValueList{m_ws.ReportDateFrom, m_ws.ReportDateTo, h.HospitalCompany, h.HospitalAddress,
                                         QStringLiteral("ZTK AUDIT REPORT")};
                    });
}

// Takes nearly the same values as the audit report but in another order: hospital and heading
// first, the dates last. The two lists cannot be exchanged.
void UnitReports::mnuMonthly_Click()
{
    runPeriodReport(QStringLiteral("Enter Report Date for Monthly Report"), false, kMonthlyFile,
                    QStringLiteral("Monthly Report"), [this] {
                        const HospitalSettingsRecord &h = m_ws.HospitalSettings;
                        return ValueList{h.HospitalCompany, h.HospitalAddress, QStringLiteral("MONTHLY ZTK REPORT"),
                                         m_ws.ReportDateFrom, m_ws.ReportDateTo};
                    });
}

void UnitReports::mnuDRCensus_Click()
{
    runPeriodReport(QStringLiteral("Enter Report Date for Census Report"), true, kCensusFile,
                    QStringLiteral("Census Report"), [this] {
                        return ValueList{m_ws.ReportDateFrom, m_ws.ReportDateTo, m_ws.UnitIdentity.UnitCode};
                    });
}

// Differs from the summary in file and caption alone; prompt and values are the same, so a change
// to one usually belongs in both.
void UnitReports::mnuDetailed_Click()
{
    runPeriodReport(kIncomePrompt, false, kDetailedFile, QStringLiteral("Income Report (Detailed)"), [this] {
        return ValueList{m_ws.ReportDateFrom, m_ws.ReportDateTo, m_ws.UnitIdentity.UnitCode};
    });
}

void UnitReports::mnuSummary_Click()
{
    runPeriodReport(kIncomePrompt, false, kSummaryFile, QStringLiteral("Income Report (Summary)"), [this] {
        return ValueList{m_ws.ReportDateFrom, m_ws.ReportDateTo, m_ws.UnitIdentity.UnitCode};
    });
}

// The daily and the monthly list are one report; the nurse picks the period.
void UnitReports::mnuDeliveryDaily_Click()
{
    runPeriodReport(QStringLiteral("Enter Report Date for Delivery List Report"), false, kDeliveryFile,
                    QStringLiteral("Delivery List Report"),
                    [this] { return ValueList{m_ws.ReportDateFrom, m_ws.ReportDateTo}; });
}

void UnitReports::mnuDeliveryMonth_Click() { mnuDeliveryDaily_Click(); }

// No prompt: the census is for the date part of ServerNow, as last read from the server.
void UnitReports::mnuAdmCensus_Click()
{
    showReport(kAdmissionCensusFile, {values::formatDateTime(m_ws.ServerNow, values::DateForm::Date)},
               QStringLiteral("Census Report by Station"));
}

void UnitReports::mnuCash_Click() { showReport(kCashBasisFile, {}, QStringLiteral("Cash Basis")); }

void UnitReports::mnuDischargenoticeStatus_Click()
{
    showReport(kDischargeNoticeFile, {QString()}, QStringLiteral("Patient Discharge Notice Status"));
}

// The one report shown with the group tree, and without a caption of its own.
void UnitReports::mnuRS_Click()
{
    showReport(kRequestStatusFile, {values::trimBlanks(m_ws.SelectedPatient.SelectedIDNum)}, QString(), true);
}

void UnitReports::mnuLedger_Click()
{
    const HospitalSettingsRecord &h = m_ws.HospitalSettings;
    const SelectedPatientRecord &p = m_ws.SelectedPatient;
    const QString hospNum = values::trimBlanks(p.SelectedHospNum);
    const QString idNum = values::trimBlanks(p.SelectedIDNum);
    // Sixteen values, told apart by place alone. The sixth is an empty text that holds its place;
    // leaving it out would move the account number and all that follows up by one. The two patient
    // numbers go in twice, as idNum, hospNum in places 9 and 10 and reversed in places 14 and 15.
    showReport(kLedgerFile,
               {h.HospitalCompany, h.HospitalAddress, h.HospitalTIN, QStringLiteral("PATIENT'S ZTK LEDGER"),
                p.PatientFullName, QString(), p.PatientAccountNo, p.PatientPayer, idNum, hospNum,
                p.PatientAdmissionDate, p.PatientDischargeDate, p.PatientRoomID, hospNum, idNum,
                QStringLiteral("ZTK")},
               QStringLiteral("Patient Ledger"));
}
