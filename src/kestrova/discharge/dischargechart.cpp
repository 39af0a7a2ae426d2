#include "dischargechart.h"

#include "components/componenterror.h"
#include "kestrova/common/workstation.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

namespace discharge {

bool runReported(const QString &errorText, const std::function<void()> &work)
{
    QString failure;
    try {
        work();
        return true;
    } catch (const DatabaseError &e) {
        failure = e.description();
    } catch (const ComponentError &e) {
        failure = e.description();
    }
    Dialogs::current().message(errorText + failure);
    return false;
}

bool readChartPatient(Workstation &ws, const DischargeChart &chart)
{
    Quorvant::clsPatientSearch &ps = ws.PatientSearch();
    const QString id = values::trimBlanks(chart.admissionNumber());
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
