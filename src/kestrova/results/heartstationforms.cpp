#include "heartstationforms.h"

#include "kestrova/common/reportservice.h"
#include "platform/data/connection.h"
#include "platform/values/texts.h"

#include <QCoreApplication>
#include <array>

namespace {

using values::trimBlanks;

enum class Values {
    RequestNumber, // the request number alone
    Echo,          // the echocardiogram's list
    Hemodynamic,   // request number, patient, attending doctor, cardiologist
};

struct HeartReportFile
{
    const char *file;
    const char *caption;
};

struct HeartForm
{
    char type;
    std::array<HeartReportFile, 2> reports; // the second's file null for a single report
    Values values;
};

constexpr HeartForm kForms[] = {
    {'A', {{{"Exam_2DEcho_Adult.rpt", "Echocardiographic Report"}, {}}}, Values::Echo},
    {'B', {{{"AbdominalAorta2.rpt", "Abdominal Aorta Examination"}, {}}}, Values::RequestNumber},
    {'C', {{{"Carotid.rpt", "Carotid Examination"}, {"Carotid2.rpt", "Carotid Examination"}}}, Values::RequestNumber},
    {'D', {{{"ArterialLower.rpt", "Arterial Lower Evaluation"}, {"ArterialLower2.rpt", "Arterial Duplex Scan"}}},
     Values::RequestNumber},
    {'E', {{{"ArterialUpper.rpt", "Arterial Evaluation"}, {"ArterialUpper2.rpt", "Arterial Duplex Scan"}}},
     Values::RequestNumber},
    {'F', {{{"Carotid.rpt", "Carotid Examination"}, {"Carotid2.rpt", "Carotid Examination"}}}, Values::RequestNumber},
    {'G', {{{"RenalArtery.rpt", "Renal Artery Duplex Scan"}, {}}}, Values::RequestNumber},
    {'H', {{{"Transcranial.rpt", "Transcranial Ultrasonography"}, {}}}, Values::RequestNumber},
    {'I', {{{"ResultECG.rpt", "ECG Examination"}, {}}}, Values::RequestNumber},
    {'J', {{{"Exam_Hemodynamic.rpt", "Hemodynamic Lumeric Laboratory"}, {}}}, Values::Hemodynamic},
    {'K', {{{"VenousUpper.rpt", "Venous Upper Examination"}, {}}}, Values::RequestNumber},
    {'L', {{{"VenousLower.rpt", "VenousLower"}, {}}}, Values::RequestNumber},
    {'M', {{{"Transcranial.rpt", "Transcranial Ultrasonography"}, {}}}, Values::RequestNumber},
};

const HeartForm *formOf(const QString &formType)
{
    const QString type = trimBlanks(formType);
    if (type.size() != 1)
        return nullptr;
    for (const HeartForm &f : kForms)
        if (type[0] == QLatin1Char(f.type))
            return &f;
    return nullptr;
}

ValueList echoValues(const QString &request, const HeartViewContext &c, HeartEchoList list)
{
    const QString empty = QStringLiteral("");
    if (list == HeartEchoList::SingleView)
        return {c.hospitalAddress, request, c.patientName, c.patientAddress, c.age, c.sex, c.attendingDoctor, empty,
                empty, empty, empty, c.room, empty, empty, request};
    return {request, c.patientName, c.patientAddress, c.age, c.sex, c.room, c.attendingDoctor, empty, empty,
            c.cardiologist, request};
}

ValueList valuesOf(const HeartForm &form, const QString &request, const HeartViewContext &c, HeartEchoList list)
{
    switch (form.values) {
    case Values::Echo:
        return echoValues(request, c, list);
    case Values::Hemodynamic:
        return {request, c.patientName, c.attendingDoctor, c.cardiologist};
    case Values::RequestNumber:
        break;
    }
    return {request};
}

} // namespace

QList<HeartReportCall> heartReportCalls(const QString &formType, const QString &requestNumber,
                                        const HeartViewContext &context, HeartEchoList list)
{
    QList<HeartReportCall> calls;
    const HeartForm *form = formOf(formType);
    if (!form)
        return calls;
    const QString request = trimBlanks(requestNumber);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\");
    for (const HeartReportFile &report : form->reports)
        if (report.file)
            calls.append({folder + QString::fromLatin1(report.file), valuesOf(*form, request, context, list),
                          QString::fromLatin1(report.caption)});
    return calls;
}

int showHeartReports(ReportService &reports, const QList<HeartReportCall> &calls)
{
    int shown = 0;
    for (const HeartReportCall &call : calls) {
        if (!reports.Open_Report(call.path, call.values))
            continue;
        if (reports.Show_Report(false, call.caption, false))
            ++shown;
        else
            reports.releaseCurrentReport();
    }
    return shown;
}

QList<HeartPackageExam> heartPackageExams(Connection &connection, const QString &admissionNumber,
                                          const QString &requestNumber)
{
    const Recordset exams = connection.call(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"),
                                            {Value(trimBlanks(admissionNumber)), Value(trimBlanks(requestNumber))});
    const int formType = exams.fieldIndex(QStringLiteral("FormType"));
    const int request = exams.fieldIndex(QStringLiteral("REQUESTNUM"));
    QList<HeartPackageExam> out;
    for (int r = 0; r < exams.recordCount(); ++r)
        out.append({formType < 0 ? QString() : exams.value(r, formType).toString(),
                    request < 0 ? QString() : exams.value(r, request).toString()});
    return out;
}
