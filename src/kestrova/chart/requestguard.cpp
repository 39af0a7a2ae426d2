// The request guard: right, refresh, cleared, closed, cash basis, in that
// order; the first step that fails shows its one message and ends the guard.
// The record is read afresh every time, so what Billing decided a moment ago
// on another workstation counts.
#include "requestguard.h"

#include "components/patientsearch.h"
#include "frmfinal.h"
#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textbox.h"
#include "platform/values/texts.h"

#include <array>

namespace {

using Quorvant::AdmissionRecord;
using CashBasis = GuardDepartment::CashBasis;

const QString kBillingText = QStringLiteral("Please refer to Billing Department for further instructions.");

GuardDepartment row(const char *code, const char *name, Value AdmissionRecord::*member, const char *charges)
{
    GuardDepartment d;
    d.code = QString::fromLatin1(code);
    d.name = QString::fromLatin1(name);
    if (member) {
        d.cashBasis = CashBasis::Member;
        d.member = member;
        d.middlePart = QStringLiteral("for ( %1 Charges ) by the Billing Officer. ").arg(QString::fromLatin1(charges));
        d.lastPart = kBillingText;
    }
    return d;
}

std::array<GuardDepartment, 15> makeTable()
{
    std::array<GuardDepartment, 15> t = {
        row("LB", "Laboratory", &AdmissionRecord::OkeyLab, "Laboratory"),
        row("XR", "Xray", &AdmissionRecord::OkeyXray, "Xray"),
        row("US", "Ultrasound", &AdmissionRecord::OkeyUltra, "Ultrasound"),
        row("CS", "Central Supply", &AdmissionRecord::OkeyCS, "Central Supply"),
        row("PH", "Pharmacy", &AdmissionRecord::OkeyPH, "Pharmacy"),
        row("PT", "Physical Therapy", &AdmissionRecord::OkeyPT, "Physical Therapy"),
        row("CT", "CT-Scan ", &AdmissionRecord::OkeyCT, "CT-SCAN"),
        row("PA", "Pulmonary", &AdmissionRecord::OkeyRTS, "Pulmonary"),
        row("AU", "Audiometry", &AdmissionRecord::OkeyAU, "Audiometry"),
        row("NU", "Nuclear Medicine", &AdmissionRecord::OkeyNU, "Nuclear"),
        row("HS", "Heart Station", &AdmissionRecord::OkeyHS, "Heart Station"),
        row("NE", "Neurology", nullptr, nullptr),
        row("MI", "MAGNETIC RESONANCE IMAGING", nullptr, nullptr),
        row("WC", "CENTRE FOR WOMEN", nullptr, nullptr),
        row("ZTK", "ZTK", nullptr, nullptr),
    };
    GuardDepartment &audiometry = t[8];
    audiometry.middlePart = QStringLiteral("for ( Audiometry Charges ) by the Credit & Collection Officer. ");
    audiometry.lastPart = QStringLiteral("Please refer to Credit & Collection Department for further instructions.");
    GuardDepartment &unit = t[14];
    unit.cashBasis = CashBasis::UnitFlag;
    unit.middlePart = QStringLiteral("for ( ZTK Charges ) by the Billing Officer. ");
    unit.lastPart = kBillingText;
    return t;
}

const std::array<GuardDepartment, 15> &table()
{
    static const std::array<GuardDepartment, 15> t = makeTable();
    return t;
}

const QString kMessage = QStringLiteral("Message");

} // namespace

const GuardDepartment *guardDepartment(QStringView code)
{
    const QString wanted = values::trimBlanks(code);
    for (const GuardDepartment &d : table())
        if (d.code == wanted)
            return &d;
    return nullptr;
}

QString GuardDepartment::clearedMessage() const
{
    // The unit's own row guards its charges; the departments' guard requests.
    const QString middle = cashBasis == CashBasis::UnitFlag
                               ? QStringLiteral("If you have charges to make, notify the Billing staff")
                               : QStringLiteral("If you have requests to make, notify the Billing staff");
    return QStringLiteral("Patient is already cleared by (") + name + QStringLiteral(" Department). ") + middle
           + QStringLiteral(" immediately for further instructions.....");
}

QString GuardDepartment::cashBasisMessage() const
{
    return QStringLiteral("The patient's account has been placed under cash basis ") + middlePart + lastPart;
}

// ---- the guard on the chart

bool frmFinal::Check_RequestAllowed(const QString &departmentCode, const QString &rightCode, const QString &refusalText)
{
    if (!rightCode.isEmpty() && !Has_Right(m_ws, rightCode)) {
        Dialogs::current().message(refusalText, kMessage, Dialogs::Icon::Information);
        return false;
    }
    return requestVerdict(departmentCode) == RequestVerdict::Allowed;
}

RequestVerdict frmFinal::requestVerdictWithoutCashBasis(const QString &departmentCode)
{
    if (const GuardDepartment *department = guardDepartment(departmentCode))
        return guardRecord(*department, false);
    // Nothing is ordered from such a line: only its clearance and the
    // account are tested, under no name.
    GuardDepartment nameless;
    nameless.code = values::trimBlanks(departmentCode);
    return guardRecord(nameless, false);
}

RequestVerdict frmFinal::requestVerdict(const QString &departmentCode)
{
    const GuardDepartment *department = guardDepartment(departmentCode);
    if (!department) {
        // A department the table does not know cannot be guarded: refuse
        // rather than let the request through untested.
        Dialogs::current().message(QStringLiteral("The department ") + values::trimBlanks(departmentCode)
                                       + QStringLiteral(" is not known to the request guard."),
                                   kMessage, Dialogs::Icon::Exclamation);
        return RequestVerdict::Refused;
    }
    return guardRecord(*department);
}

// The record of the chart's own patient, read afresh. The patient-search
// component holds one admission and one registration for the whole program;
// when something else (the patient list, an earlier stay) has opened another
// one since, the chart's patient is opened again rather than refreshed.
void frmFinal::refreshPatientRecord()
{
    Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
    const QString id = values::trimBlanks(txtId->text());
    if (m_inPatient) {
        if (ps.Admission.IDNum.compare(id, Qt::CaseInsensitive) == 0)
            ps.Admission.Refresh();
        else
            ps.ValidateAdmission(id);
        return;
    }
    Quorvant::OutPatient &registration = ps.PatientClass.clsOutPatient;
    if (registration.IDNum.compare(id, Qt::CaseInsensitive) == 0)
        registration.Refresh();
    else
        registration.OpenOutPatient(id, txtPno->text());
}

bool frmFinal::isAccountClosed()
{
    const Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
    return (m_inPatient ? ps.Admission.BillingDate : ps.PatientClass.clsOutPatient.BillingDate).isValid();
}

RequestVerdict frmFinal::guardRecord(const GuardDepartment &department, bool cashBasisTest)
{
    refreshPatientRecord();
    if (m_ws.Is_DepartmentCleared(txtId->text(), department.code)) {
        Dialogs::current().message(department.clearedMessage(), kMessage, Dialogs::Icon::Information);
        return RequestVerdict::Refused;
    }
    if (isAccountClosed()) {
        Dialogs::current().message(requestguard::kClosedMessage, kMessage, Dialogs::Icon::Exclamation);
        return RequestVerdict::AccountClosed;
    }
    if (!cashBasisTest)
        return RequestVerdict::Allowed;
    bool onCashBasis = false;
    switch (department.cashBasis) {
    case CashBasis::None:
        break;
    case CashBasis::Member:
        // Out-patients pass; Null counts as cash basis.
        if (m_inPatient) {
            const Value &flag = m_ws.PatientSearch().Admission.*department.member;
            onCashBasis = flag.isNull() || !flag.toBool();
        }
        break;
    case CashBasis::UnitFlag:
        onCashBasis = m_ws.Check_UnitCashBasis(txtId->text());
        break;
    }
    if (onCashBasis) {
        Dialogs::current().message(department.cashBasisMessage(), kMessage, Dialogs::Icon::Exclamation);
        return RequestVerdict::Refused;
    }
    return RequestVerdict::Allowed;
}
