/*
 * Reads the chart's patient into the shared patient-search component and answers date questions
 * from the record held there. readChartPatient has to run first: the two date functions take
 * whatever the component holds at that moment and do not compare it with the chart.
 */
#include "dischargechart.h"

#include "kestrova/common/workstation.h"
#include "platform/values/texts.h"

namespace discharge {

bool readChartPatient(Workstation &ws, const DischargeChart &chart)
{
    Quorvant::clsPatientSearch &ps = ws.PatientSearch();
    const QString id = values::trimBlanks(chart.admissionNumber());
    // An open record with the same number is only refreshed; an empty or different number, or a
    // refresh that fails, falls through to a full open.
    if (chart.isInPatient()) {
        if (!ps.Admission.IDNum.isEmpty() && ps.Admission.IDNum.compare(id, Qt::CaseInsensitive) == 0
            && ps.Admission.Refresh())
            return true;
        return ps.ValidateAdmission(id);
    }
    Quorvant::OutPatient &registration = ps.PatientClass.clsOutPatient;
    if (!registration.IDNum.isEmpty() && registration.IDNum.compare(id, Qt::CaseInsensitive) == 0 && registration.Refresh())
        return true;
    return registration.OpenOutPatient(id, chart.hospitalNumber());
}

QDateTime chartAdmissionDate(Workstation &ws, const DischargeChart &chart)
{
    const Quorvant::clsPatientSearch &ps = ws.PatientSearch();
    return chart.isInPatient() ? ps.Admission.AdmissionDate : ps.PatientClass.clsOutPatient.AdmissionDate;
}

QDateTime chartBillingDate(Workstation &ws, const DischargeChart &chart)
{
    const Quorvant::clsPatientSearch &ps = ws.PatientSearch();
    return chart.isInPatient() ? ps.Admission.BillingDate : ps.PatientClass.clsOutPatient.BillingDate;
}

QString withBackQuotes(QString text)
{
    text.replace(QChar(kApostrophe), QChar(kBackQuote));
    return text;
}

} // namespace discharge
