// Saving and sending the order: the room check, the sign-in loop, the
// requesting doctor, the one transaction of the save and the laboratory
// request form after it, then the reload of the chart's lists.
//
// The staging rows of a save are kept under the user who signs it: the save
// deletes that user's rows first, stages its laboratory lines (and the log
// book its x-ray, ultrasound, CT-scan and heart-station lines) under the
// same id, and the direct charging takes them by admission and that id.
// The request form reads the save's lines back by admission and the save's
// own reference number, so it finds them whoever is logged in.
#include "sendrequestspage.h"

#include "departmentpicker.h"
#include "labrequestform.h"
#include "nurselogbook.h"
#include "requestsignin.h"

#include "components/componenterror.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QPushButton>
#include <QSet>

namespace {

const QString kTitle = QStringLiteral("Message");
const QString kSaveFailed = QStringLiteral("Error While Saving Request  ");

// The departments charged at the save besides the laboratory, in the order
// they are charged.
struct DepartmentCharging
{
    const char *department;
    bool HospitalSettingsRecord::*flag;
    const char *procedure;
};
const DepartmentCharging kDepartmentCharging[] = {
    {"XR", &HospitalSettingsRecord::IsXRDirectCharging, "STATION..sp_Nurse_Save_XRCharging"},
    {"US", &HospitalSettingsRecord::IsUSDirectCharging, "STATION..sp_Nurse_Save_USCharging"},
    {"CT", &HospitalSettingsRecord::IsCTDirectCharging, "STATION..sp_Nurse_Save_CTCharging"},
    {"HS", &HospitalSettingsRecord::IsHSDirectCharging, "STATION..sp_Nurse_Save_HSCharging"},
};

} // namespace

void SendRequestsPage::Submit_Requests()
{
    if (ordergrid::isEmpty(*mshflexOrders)) {
        Dialogs::current().message(QStringLiteral("No data to be saved!"));
        return;
    }
    const ChartPatient chart = m_chart.chartPatient();
    bool signedIn = false;
    try {
        Check_PatientRoom(chart);
        if (PatientRoomChanged) {
            unloadDepartmentPickers(m_ws, DepartmentPickers::AllButHeartStation);
            Load_ExamCatalogues();
            return;
        }
        signedIn = signInToSave();
    } catch (const DatabaseError &e) {
        // Nothing is written yet: the lines stay for another try.
        Dialogs::current().message(kSaveFailed + e.description());
        return;
    } catch (const ComponentError &e) {
        Dialogs::current().message(kSaveFailed + e.description());
        return;
    }

    bool keepLines = false;
    if (signedIn) {
        cmdSave->setEnabled(false);
        frmRequestingDoctor doctor(m_ws);
        Dialogs::current().showModal(doctor);
        keepLines = !Save_Requests(chart);
    }
    m_chart.Get_RequestStatus();
    if (!keepLines) {
        unloadDepartmentPickers(m_ws, DepartmentPickers::AllButHeartStation);
        Load_ExamCatalogues();
    }
    cmdSave->setEnabled(true);
}

void SendRequestsPage::Check_PatientRoom(const ChartPatient &chart)
{
    PatientRoomChanged = false;
    const Recordset rs = m_ws.connection().call(
        QStringLiteral("STATION..Nurse_CheckPatientRoom"),
        {Value(chart.admissionNumber), Value(chart.hospitalNumber), Value(chart.room)});
    if (rs.isEof())
        return;
    Dialogs::current().message(QStringLiteral("Patient is transfered to room ") + rs.field(u"RoomID").toString()
                               + QStringLiteral("  -") + rs.field(u"StationID").toString());
    PatientRoomChanged = true;
}

bool SendRequestsPage::signInToSave()
{
    return signInToRequest(m_ws, QStringLiteral("Sorry you don't have access right to Request Exams!"));
}

bool SendRequestsPage::Save_Requests(const ChartPatient &chart)
{
    bool laboratory = false;
    if (!sendOrder(chart, &laboratory))
        return false;
    if (laboratory)
        printLabRequestForm(chart);
    return true;
}

bool SendRequestsPage::sendOrder(const ChartPatient &chart, bool *hadLaboratory)
{
    using values::trimBlanks;
    Workstation &ws = m_ws;
    Connection &db = ws.connection();
    // A form prints the numbers of its own save or none.
    ws.SavedRequestNum.clear();
    ws.SavedReferenceNum.clear();
    const QList<OrderLine> lines = orderLines();
    bool laboratory = false;
    try {
        Transaction tx(db);
        ws.Get_ServerDate();
        ws.Get_HospitalInfo();
        const QString signer = ws.ValidatedUserID;
        db.execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {Value(signer)});
        db.execute(QStringLiteral("DELETE FROM STATION..tbNurse_DepartmentCharging WHERE UserID = ?"), {Value(signer)});

        const LogBookRequest request = logBookRequestOf(ws, chart);
        const QString now = values::formatDateTime(ws.ServerNow, values::DateForm::DateTimeAmPm);
        QSet<QString> departments;
        for (const OrderLine &line : lines) {
            Append_NurseLogBook(db, NurseLogBookLine::forOrderLine(request, line, ws.RemarksResult.TransplantCode,
                                                                   ws.RemarksResult.DialysisCode));
            const QString department = trimBlanks(line.dept);
            departments.insert(department);
            if (department != u"LB")
                continue;
            db.call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                    {Value(trimBlanks(line.code)), Value(trimBlanks(line.specimen)), Value(trimBlanks(line.section)),
                     Value(signer), Value(trimBlanks(line.stat)), Value(request.station), Value(now)});
            laboratory = true;
        }

        const HospitalSettingsRecord &settings = ws.HospitalSettings;
        if (settings.IsLBDirectCharging && laboratory) {
            const QString numbers = QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum");
            Recordset rs = db.call(numbers, {Value(chart.admissionNumber), Value(signer), Value(QString()), Value(QString())});
            if (!rs.isEof())
                ws.SavedRequestNum = rs.field(u"REQUESTNUM").toString();
            db.call(QStringLiteral("STATION..spNurse_PrintToWard"), {Value(now), Value(request.station)});
            db.call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {Value(trimBlanks(chart.admissionNumber))});
            rs = db.call(numbers, {Value(chart.admissionNumber), Value(signer), Value(ws.SavedRequestNum), Value("X")});
            if (!rs.isEof())
                ws.SavedReferenceNum = rs.field(u"ReferenceNum").toString();
        }
        for (const DepartmentCharging &c : kDepartmentCharging)
            if (settings.*c.flag && departments.contains(QString::fromLatin1(c.department)))
                db.call(QString::fromLatin1(c.procedure),
                        {Value(trimBlanks(chart.admissionNumber)), Value(trimBlanks(signer))});
        tx.commit();
    } catch (const DatabaseError &e) {
        // Rolled back: no number of this save may reach a form.
        ws.SavedRequestNum.clear();
        ws.SavedReferenceNum.clear();
        Dialogs::current().message(kSaveFailed + e.description());
        return false;
    }
    if (hadLaboratory)
        *hadLaboratory = laboratory;
    return true;
}

void SendRequestsPage::printLabRequestForm(const ChartPatient &chart)
{
    // The requests are saved whatever happens here; only the form is lost.
    const QString notPrinted =
        QStringLiteral("The request(s) were saved, but the Laboratory Request Form could not be printed.");
    QString failure;
    try {
        if (Prepare_LabRequestForm(m_ws, chart))
            return;
    } catch (const DatabaseError &e) {
        failure = e.description();
    } catch (const ComponentError &e) {
        failure = e.description();
    }
    Dialogs::current().message(failure.isEmpty() ? notPrinted : notPrinted + QStringLiteral("  ") + failure, kTitle,
                               Dialogs::Icon::Exclamation);
}

bool SendRequestsPage::Has_StatRequests(const QString &userId)
{
    const Recordset rs = m_ws.connection().execute(
        QStringLiteral("SELECT COUNT(*) AS Exams FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {Value(userId)});
    return rs.field(u"Exams").toInteger() > 0;
}
