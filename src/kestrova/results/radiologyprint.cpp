/*
 * Reads one radiology result, records its print in the database, then opens the result form and
 * shows or prints it. The kind indexes a table of names that steers the read, the record and the
 * form alike. The database work runs as one reported step, and its outcome decides whether the
 * form is opened at all. The form gets only identifying values, not the reading, so the record has
 * to be written first.
 */
#include "radiologyprint.h"

#include "reported.h"

#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/values/texts.h"

#include <QCoreApplication>

namespace {

using values::trimBlanks;

// Indexed by the value of RadiologyKind, so the rows must stand in the enum's order; a new kind
// needs its row at the same place.
constexpr RadiologyKindInfo kKinds[] = {
    {"RADIOLOGY..tbXRResult", "XRNUM", "X-RAY SECTION", "Xray Result"},
    {"RADIOLOGY..tbULResult", "ULNUM", "ULTRASOUND SECTION", "ULTRASOUND Result"},
    {"RADIOLOGY..tbCTResult", "CTNUM", "C.T. SCAN SECTION", "CTSCAN Result"},
};

// Texts as stored in the table; of these only radCode is trimmed, when the print is recorded.
struct ResultRow
{
    QString interpretation, xrayNumber, controlNumber, radCode;
};

// The first row of the kind's result table for the request number; false
// when it has none.
bool readResult(Connection &connection, const RadiologyPrintRequest &request, ResultRow &row)
{
    // A table name cannot be a bound parameter, so it is set into the text from kKinds, while the
    // request number is bound. The column names read below, XrayNum included, are the same for all
    // three kinds.
    const Recordset rs = connection.execute(
        QStringLiteral("SELECT * FROM %1 WHERE RequestNum = ?").arg(QLatin1StringView(radiologyKindInfo(request.Kind).resultTable)),
        {Value(trimBlanks(request.RequestNumber))});
    if (rs.isEof())
        return false;
    row = {rs.field(u"Interpretation").toString(), rs.field(u"XrayNum").toString(), rs.field(u"ControlNum").toString(),
           rs.field(u"RadCode").toString()};
    return true;
}

void recordPrint(Connection &connection, const RadiologyPrintRequest &r, const ResultRow &row, const QString &employee)
{
    // The procedure takes its values by position. The result row supplies values 12, 16, 17 and
    // 22, the employee code is 18, and the request or fixed texts fill the others.
    const ValueList values = {
        r.PatientName,
        r.HospitalNumber,
        r.AttendingDoctor,
        r.ExamName,
        r.CivilStatus,
        r.Age,
        r.Sex,
        r.AdmissionNumber,
        QString::fromLatin1(radiologyKindInfo(r.Kind).numberLiteral),
        r.Room,
        r.TransactionDate,
        row.interpretation,
        r.ReaderName,
        r.Value14,
        QStringLiteral("TELNO"),
        row.xrayNumber,
        row.controlNumber,
        employee,
        QStringLiteral("Radiologist2"),
        QStringLiteral("Remarks"),
        QString(),
        trimBlanks(row.radCode),
    };
    connection.call(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), values);
}

} // namespace

const RadiologyKindInfo &radiologyKindInfo(RadiologyKind kind) { return kKinds[int(kind)]; }

RadiologyPrintResult Print_RadiologyResult(Workstation &ws, const RadiologyPrintRequest &request)
{
    const RadiologyKindInfo &kind = radiologyKindInfo(request.Kind);
    QString employee;
    ReportService *reports = nullptr;
    bool found = false;
    // The step also succeeds when no row was found, which is why found is kept apart from
    // recorded. The variables it fills are declared outside because the form needs them
    // afterwards.
    const bool recorded = results::runReported("Printing the Result", [&] {
        reports = &ws.Reports();
        Connection &connection = ws.CurrentUser().SQLConnection();
        employee = ws.CurrentUser().EmployeeCode();
        ResultRow row;
        found = readResult(connection, request, row);
        if (found)
            recordPrint(connection, request, row, employee);
    });
    if (!recorded)
        return RadiologyPrintResult::Failed;
    if (!found)
        return RadiologyPrintResult::NoResult;

    // The form belongs to the printed result's own patient and admission.
    const ValueList values = {
        trimBlanks(QString::fromLatin1(kind.sectionTitle)),
        trimBlanks(request.HospitalNumber),
        trimBlanks(ws.HospitalSettings.HospitalAddress),
        trimBlanks(employee),
        trimBlanks(request.AdmissionNumber),
    };
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\RadioResult.Rpt");
    if (!reports->Open_Report(path, values))
        return RadiologyPrintResult::Failed;
    if (!reports->Show_Report(false, QString::fromLatin1(kind.caption), request.PrintDirectly)) {
        // The form is already open here, so it has to be released before the failure is returned.
        reports->releaseCurrentReport();
        return RadiologyPrintResult::Failed;
    }
    return RadiologyPrintResult::Printed;
}
