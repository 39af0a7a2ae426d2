// What the tests of the diet and delivery windows start from: a logged-in
// workstation on an empty database with the few code-file rows the lookups
// need (diets, doctors, the unit's and the anesthesia section's services,
// operating-room staff), one admitted patient, and a stand-in chart window
// holding the header boxes the diet windows read and write.
#pragma once

#include "kestrova/chart/chartheaderboxes.h"
#include "kestrova/common/testworkstation.h"

#include <QLineEdit>
#include <QWidget>

namespace chartrecords {

// The time the database's clock is fixed at; tests that need another moment set the clock again.
inline const QDateTime kNow = QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9));
// The same moment is written out as text in PatientAdmissionDate below, 12/27/2026 10:40:00 PM, so
// the two have to change together.
inline const QDateTime kAdmitted = QDateTime(QDate(2026, 12, 27), QTime(22, 40, 0));

// The chart's header boxes, as the chart names them.
class FakeChart : public QWidget
{
public:
    FakeChart()
    {
        // The object names matter, because the boxes are found by them; the widget is their parent
        // and deletes them.
        for (const char *name :
             {"txtPatient", "txtId", "txtPno", "txtAdiet", "txtADMDiagnosis", "txtDiagnosis", "txtChiefComplaints"}) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(name));
        }
    }
    // The name has to be one of those created in the constructor: findChild returns null for any
    // other, and the result is dereferenced at once.
    QLineEdit &box(const char *name) { return *findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QString text(const char *name) { return box(name).text(); }
};

// Each instance has its own database, chart and recorded calls, so a test that loops over cases
// builds one per case and nothing carries over.
struct Records
{
    TestWorkstation t{TestDatabase::Contents::Empty, QStringLiteral("2001")};
    FakeChart chart;
    // Refers to the chart, so it has to stay declared after it: members are built in the order of
    // declaration.
    ChartBoxesByName boxes{chart};

    Records()
    {
        TestDatabase &db = t.database();
        db.clock().setFixed(kNow);
        // A nullptr remark becomes Null. The tests count these rows: four diets in all, two of
        // them beginning with L, and SOFT DIET last by name. Another diet here changes the
        // expected list sizes.
        const char *const diets[][3] = {{"RD", "REGULAR DIET", nullptr},
                                        {"SD", "SOFT DIET", "No fried food"},
                                        {"LD", "LIQUID DIET", "Six feedings a day"},
                                        {"LSLF", "LOW SALT LOW FAT DIET", "Salt below 2 g"}};
        for (const auto &d : diets)
            db.insert(QStringLiteral("BUILD_FILE.tbCoDiet"),
                      {{"DietID", Value(d[0])}, {"Diet", Value(d[1])}, {"Remarks", d[2] ? Value(d[2]) : Value()}});
        // SANTOS and MARIA carry stray blanks, and SANTOS and SANCHEZ share their first three
        // letters, so a lookup can meet untrimmed names and several matches.
        const char *const doctors[][3] = {{"1001", "SANTOS ", " MARIA "}, {"1002", "SANCHEZ", "JOSE"}, {"1003", "REYES", "ANA"}};
        for (const auto &d : doctors)
            db.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                      {{"DoctorID", Value(d[0])}, {"LastName", Value(d[1])}, {"FirstName", Value(d[2])}});
        const char *const services[][3] = {{"ZTK", "DL001", "NORMAL SPONTANEOUS DELIVERY"},
                                           {"ZTK", "DL003", "LOW SEGMENT CESAREAN SECTION"},
                                           {"OT", "AN002", "SPINAL ANESTHESIA"},
                                           {"OT", "AN005", "LOCAL ANESTHESIA"}};
        for (const auto &s : services)
            db.insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
                      {{"OtherSectionID", Value(s[0])}, {"OtherRevenueID", Value(s[1])}, {"OtherRevenue", Value(s[2])}});
        // The gaps are deliberate data: 2102 has no middle name and 2103 no last name. The two
        // GARCIAs are in different departments, so a search by name gives one or two depending on
        // whether it is limited to 82.
        const char *const staff[][5] = {{"2101", "GARCIA", "ROWENA", "LIM", "82"},
                                        {"2102", "GALANG", "JOEL", nullptr, "82"},
                                        {"2103", nullptr, "CHERRY", "TAN", "82"},
                                        {"2104", "GARCIA", "ANA", "CRUZ", "ZTK"}};
        for (const auto &s : staff)
            db.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                      {{"EmployeeID", Value(s[0])}, {"LastName", s[1] ? Value(s[1]) : Value()}, {"FirstName", Value(s[2])},
                       {"MiddleName", s[3] ? Value(s[3]) : Value()}, {"OriginalDepartment", Value(s[4])}});

        // Born on December 31, 1995, the patient turns exactly 31 on the day of kNow.
        db.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                  {{"HospNum", Value("0100234")}, {"LastName", Value("DEL ROSARIO")}, {"FirstName", Value("CAMILLE")},
                   {"MiddleName", Value("SANTOS")}, {"Sex", Value("F")},
                   {"BirthDate", Value(QDateTime(QDate(1995, 12, 31), QTime(0, 0)))}});
        db.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                  {{"IDNum", Value("260411")}, {"HospNum", Value("0100234")}, {"AdmDate", Value(kAdmitted)},
                   {"RoomID", Value("305")}, {"AdmittingDiagnosis", Value("PU 39 WEEKS")},
                   {"ChiefComplaint", Value("LABOR PAINS")}});
        // RD is the code of the REGULAR DIET shown in the header box. The apostrophe in the
        // remarks lets a test see it replaced on saving.
        db.insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
                  {{"IDNum", Value("260411")}, {"DietID", Value("RD")}, {"DietRemarks", Value("Ward's own remarks")}});

        // The chart shows the patient; its boxes hold what the header load put there.
        chart.box("txtPatient").setText(QStringLiteral("DEL ROSARIO ,CAMILLE SANTOS"));
        // The trailing blank is found only here; the database and SelectedIDNum hold 260411
        // without it, so a test can tell which of them a value was taken from.
        chart.box("txtId").setText(QStringLiteral("260411 "));
        chart.box("txtPno").setText(QStringLiteral("0100234"));
        chart.box("txtAdiet").setText(QStringLiteral("REGULAR DIET"));

        SelectedPatientRecord &p = ws().SelectedPatient;
        p.SelectedHospNum = QStringLiteral("0100234");
        p.SelectedIDNum = QStringLiteral("260411");
        p.PatientType = QStringLiteral("I");
        p.PatientFullName = QStringLiteral("DEL ROSARIO ,CAMILLE SANTOS");
        p.PatientRoomID = QStringLiteral("305");
        p.PatientAdmissionDate = QStringLiteral("12/27/2026 10:40:00 PM");
        ws().HospitalSettings.HospitalCompany = QStringLiteral("SAN ISIDRO GENERAL HOSPITAL");
        // Has to follow the fixing of the clock, so that the workstation starts out with kNow as
        // its server time.
        ws().Get_ServerDate();
        // Turned on last, so that callsOf() returns what the test caused and nothing from this
        // setup.
        db.db().faults().setRecording(true);
    }

    Workstation &ws() { return t.ws(); }
    SqliteConnection &db() { return t.db(); }
    Value scalar(const char *sql) { return t.database().scalar(QString::fromLatin1(sql)); }
    QList<ValueList> callsOf(const char *procedure) { return db().faults().callsOf(QString::fromLatin1(procedure)); }
};

} // namespace chartrecords
