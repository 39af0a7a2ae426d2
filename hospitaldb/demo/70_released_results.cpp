// Results the departments released for the unit's in-patients: a long
// history the unit has printed, and a handful verified this morning that
// wait for printing (they make the main window's results button blink).
#include "demobuilder.h"
#include "examcatalogue.h"

namespace hospitaldb {

void demo_70_released_results(DemoBuilder &b)
{
    // By the department and code of their catalogues.
    const char *const released[][2] = {
        {"LB", "CBC"},  {"LB", "FBS"}, {"LB", "CREA"}, {"LB", "UA"},   {"LB", "ELEC"},
        {"XR", "CXPA"}, {"XR", "KUB"}, {"CT", "CTHP"}, {"US", "UWAB"}, {"US", "UKUB"},
    };
    QList<CatalogueExam> exams;
    for (const auto &r : released)
        exams.append(catalogueExam(QString::fromUtf8(r[0]), QString::fromUtf8(r[1])));
    // The columns are read by position below: 0 is IDNum, 1 HospNum, 2 AdmDate. The fixed order
    // decides which patients the random draws and the row test fall on.
    const Recordset patients =
        b.db().execute(QStringLiteral("SELECT IDNum, HospNum, AdmDate FROM PATIENT_DATA.tbPatient WHERE DischDate IS NULL ORDER BY IDNum"));
    const QStringList &employees = b.list(QStringLiteral("employees"));
    int number = 710000;
    // An invalid printed time leaves both PrintedDate and PrintedBy null, and then no employee is
    // drawn. The number is shared by all calls and also gives the CS number: 710000 goes with
    // CS750000.
    auto release = [&](int row, const QDateTime &verified, const QDateTime &printed) {
        const auto &exam = b.pick(exams);
        b.insert(QStringLiteral("STATION.tbCommMasterFile"),
                 {QStringLiteral("RequestNum"), QStringLiteral("DeptCode"), QStringLiteral("StationID"),
                  QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("CSNumber"), QStringLiteral("ExamID"),
                  QStringLiteral("ExamName"), QStringLiteral("VerifiedDate"), QStringLiteral("VerifiedBy"),
                  QStringLiteral("PrintedDate"), QStringLiteral("PrintedBy")},
                 {Value(QString::number(number)), Value(releasingDepartment(exam.revenueId)), Value("ZTK"),
                  patients.value(row, 1), patients.value(row, 0), Value(QStringLiteral("CS%1").arg(number + 40000)),
                  Value(exam.code), Value(exam.name), Value(verified), Value("MEDTECH"),
                  printed.isValid() ? Value(printed) : Value(),
                  printed.isValid() ? Value(b.pick(employees)) : Value()});
        ++number;
    };
    for (int row = 0; row < patients.recordCount(); ++row) {
        const QDateTime admitted = patients.value(row, 2).toDateTime();
        // At least an hour and at most 30 days: a patient admitted 40 days ago gets these results
        // within the first 30 days of the stay. The cap also keeps the seconds within an int.
        const int span = int(qBound(qint64(3600), admitted.secsTo(b.now()), qint64(30 * 24 * 3600)));
        // The count is drawn once, in the initialiser; zero gives the patient no printed results.
        for (int i = b.number(0, 5); i > 0; --i) {
            const QDateTime verified = admitted.addSecs(b.number(0, span));
            // Printed 5 to 240 minutes after verification, but not later than now.
            release(row, verified, qMin(verified.addSecs(60 * b.number(5, 240)), b.now()));
        }
        // Rows 1, 13, 25 and so on: 30 patients give three results that wait.
        if (row % 12 == 1)
            release(row, b.now().addSecs(-60 * b.number(10, 90)), QDateTime());
    }
}

} // namespace hospitaldb
