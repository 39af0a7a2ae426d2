/*
 * Fills an empty test database with the rows a charge needs, then hands out a workstation signed
 * in as user 2001 that works on it. The constructor does the set-up in a fixed order: settings and
 * clock, sign-in codes, hospital, patients, price lists, stock, chart values and, at the end, the
 * report service and call recording. Tests then change single rows through the setters, and read
 * results back from the recorded calls, from a text dump of the tables or from the report viewer.
 * All of it goes through the one connection behind `db()`, so a change made by a setter is there
 * for the next query.
 */
#include "chargedata.h"

#include "kestrova/common/frmreportviewer.h"
#include "accesscode/modencryption.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "platform/reports/report.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QMdiSubWindow>

namespace {

// One map feeds both the workstation's settings and the enciphering of the stored access codes, so
// a change here reaches both sides and sign-in with the plain code keeps working.
const QMap<QString, QString> kCipher = {{QStringLiteral("AccessCodeCipherKey"), QStringLiteral("QUIVERSOMBRAL")},
                                        {QStringLiteral("AccessCodeCipherStart"), QStringLiteral("141")}};

} // namespace

QDateTime ChargeData::defaultNow() { return values::makeDateTime(2026, 3, 14, 15, 4, 5); }

// `settings` and `t` are set up before the body runs, in the order the class declares them, so the
// body can already use `ws()` and `database()`.
ChargeData::ChargeData(ScriptedDialogs &d, const QDateTime &now)
    : dialogs(d), settings(kCipher), t(TestDatabase::Contents::Empty, QStringLiteral("2001"))
{
    settings.applyTo(ws());
    TestDatabase &db = database();
    // The clock stands at `now`, and the admission dates below count back from the same value.
    // With the default, the in-patient is admitted on 03/12/2026, the date ChargeFixture shows in
    // the window.
    db.clock().setFixed(now);

    // The start value is kept as text in the settings and turned into a number here. The result is
    // stored for both employees, so 2001 and 2002 share one plain code.
    const QString stored = Cipher_AccessCode(QStringLiteral("E"), kCipher.value(QStringLiteral("AccessCodeCipherKey")),
                                             QStringLiteral("demo"),
                                             kCipher.value(QStringLiteral("AccessCodeCipherStart")).toInt());
    // An update without a matching row changes nothing, so this counts on employee 2001 having a
    // row by now. Employee 2002 has none and is inserted next.
    db.db().execute(QStringLiteral("UPDATE PASSWORD.tbpasswordmain SET AccessCode = ? WHERE EmployeeID = '2001'"),
                    {Value(stored)});
    db.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
              {{"EmployeeID", Value("2002")}, {"LastName", Value("BAUTISTA")}, {"FirstName", Value("LEA")},
               {"OriginalDepartment", Value("ZTK")}, {"AccessCode", Value(stored)}});
    db.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"), {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}});
    // Called after the company's row is in, so that the row can be part of what is read.
    ws().Read_HospitalSettings();

    db.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
              {{"DoctorID", Value("1005")}, {"LastName", Value("SANTOS")}, {"FirstName", Value("MARIA")}});
    db.insert(QStringLiteral("BUILD_FILE.tbCoRoom"), {{"RoomID", Value("305")}, {"RoomClassID", Value("C")}, {"StationID", Value("ZTK")}});
    db.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
              {{"HospNum", Value("H0101")}, {"LastName", Value("VILLANUEVA")}, {"FirstName", Value("ROSA")}, {"Sex", Value("F")}});
    db.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
              {{"IDNum", Value("260400")}, {"HospNum", Value("H0101")}, {"AdmDate", Value(now.addDays(-2))},
               {"RoomID", Value("305")}, {"AttendingDr1", Value("1005")}});
    // Both stays belong to hospital number H0101. The out-patient's began an hour before `now` and
    // carries the rate type on its own row, while the in-patient's class comes with room 305.
    db.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
              {{"IDNum", Value("260400B")}, {"HospNum", Value("H0101")}, {"AdmDate", Value(now.addSecs(-3600))},
               {"RateType", Value("B")}});

    // The unit's nine charging codes, in screen order.
    const char *const codes[][3] = {{"ZTK", "LUMERIC UNIT SERVICES", nullptr}, {"CS", "CENTRAL SUPPLY ROOM", "21"},
                                    {"PH", "PHARMACY", "20"}, {"LB", "LABORATORY", nullptr}, {"XR", "X-RAY", nullptr},
                                    {"US", "ULTRASOUND", nullptr}, {"CT", "CT-SCAN", nullptr},
                                    {"HS", "HEART STATION", nullptr}, {"MD", "DOCTOR'S FEE", nullptr}};
    int order = 0;
    // Each code gets a revenue row, a place in the unit's list (1 for ZTK up to 9 for MD) and two
    // AR codes, one a mode, such as AR-PH-1 and AR-PH-2. A code without a store gets a Null
    // location, not an empty text.
    for (const auto &c : codes) {
        db.insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"),
                  {{"RevenueID", Value(c[0])}, {"ItemName", Value(c[1])}, {"LocationID", c[2] ? Value(c[2]) : Value()}});
        db.insert(QStringLiteral("STATION.tbNurseChargingCode"),
                  {{"StationID", Value("ZTK")}, {"RevenueID", Value(c[0])}, {"SortOrder", Value(++order)}});
        for (const char *mode : {"1", "2"})
            db.insert(QStringLiteral("STATION.tbNurseARCode"),
                      {{"RevenueID", Value(c[0])}, {"SectionID", Value("ZTK")}, {"Mode", Value(mode)},
                       {"ARCode", Value(QStringLiteral("AR-%1-%2").arg(QLatin1String(c[0]), QLatin1String(mode)))}});
    }
    // The rate passed is the price of class C: 500 gives 600 for class A, 500 for C and 250 for H.
    service(QStringLiteral("ZTK"), QStringLiteral("ZTK-IVI"), QStringLiteral("IV INSERTION"), 500, QStringLiteral("PRC"),
            QStringLiteral("P"));
    service(QStringLiteral("ZTK"), QStringLiteral("ZTK-NCR"), QStringLiteral("NURSING CARE, 24 HOURS"), 300,
            QStringLiteral("NSG"));
    service(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("COMPLETE BLOOD COUNT"), 350, QStringLiteral("LB"));
    service(QStringLiteral("XR"), QStringLiteral("CXPA"), QStringLiteral("CHEST PA"), 420, QStringLiteral("XR"));
    // Priced for classes A to E only, from 2880 down to 1920. Classes F to H get no rate, which
    // gives tests a service that has no price for some rooms.
    service(QStringLiteral("US"), QStringLiteral("UWAB"), QStringLiteral("WHOLE ABDOMEN ULTRASOUND"), 2400,
            QStringLiteral("US"), QString(), u'F');
    // The pharmacy's and central supply's stores with a medicine, a supply
    // and an inactive supply.
    db.insert(QStringLiteral("INVENTORY.tbInvLocation"),
              {{"LocationID", Value("20")}, {"Description", Value("MAIN PHARMACY")}, {"InventoryType", Value("P")}});
    db.insert(QStringLiteral("INVENTORY.tbInvLocation"),
              {{"LocationID", Value("21")}, {"Description", Value("CENTRAL SUPPLY ROOM")}, {"InventoryType", Value("C")}});
    struct Item
    {
        const char *code, *name, *type, *location;
        double in, out;
        const char *status;
    };
    // Item 2002 has the price and stock of 2001 and differs in status, so a lookup that treats the
    // two differently does so because of the status. The medicine's in and out prices differ, 4.50
    // against 3.75, which shows which one was taken.
    for (const Item &i : {Item{"1001", "PARACETAMOL 500MG TAB", "M", "20", 4.5, 3.75, "A"},
                          Item{"2001", "IV CANNULA G22", "S", "21", 95, 80, "A"},
                          Item{"2002", "IV CANNULA G18", "S", "21", 95, 80, "I"}}) {
        db.insert(QStringLiteral("INVENTORY.tbInvMaster"),
                  {{"ItemID", Value(i.code)}, {"ItemName", Value(i.name)}, {"ItemType", Value(i.type)},
                   {"SellingPriceIn", Value(i.in)}, {"SellingPriceOut", Value(i.out)}, {"Status", Value(i.status)}});
        db.insert(QStringLiteral("INVENTORY.tbInvStock"),
                  {{"LocationID", Value(i.location)}, {"ItemID", Value(i.code)}, {"OnHand", Value(100.0)}});
    }
    const char *const markups[][2] = {{"0", "0"}, {"1", "30"}, {"2", "60"}};
    for (const auto &m : markups)
        db.insert(QStringLiteral("STATION.tbZTKFeeMarkUp"),
                  {{"MarkupType", Value(QString::fromLatin1(m[0]).toInt())}, {"Percent", Value(QString::fromLatin1(m[1]).toDouble())}});
    db.insert(QStringLiteral("STATION.tbZTKChargeSlip"), {{"ChargeSlip", Value(10050)}});

    // These values are set by hand, since no chart window runs here to fill them.
    ws().ChartPatientExtras.AttendingDoctorCode = QStringLiteral("1005");
    ws().ChartPatientExtras.PatientMembership = QStringLiteral("NON-MEMBER");
    ws().ChartPatientExtras.PatientADMType = QStringLiteral("REGULAR");
    ws().SelectedPatient.PatientPayer = QStringLiteral("PERSONAL");

    area.resize(1200, 860);
    area.show();
    // The service is given the address of `area`, so it must be taken away before `area` is
    // destroyed; the destructor sees to that.
    ws().setReports(std::make_unique<ReportService>(ws().CurrentReport,
                                                    reportServiceSetup(ws(), &area, QStringLiteral(KESTROVA_REPORTS_DIR))));
    // Turned on as the last step, so the statements of the set-up above run before recording
    // starts.
    db.db().faults().setRecording(true);
}

// Members are destroyed in reverse order, `area` before `t`. The viewers and the report service
// are therefore removed here, while the workstation and the area both still exist.
ChargeData::~ChargeData()
{
    // The list is a copy, so deleting windows does not disturb the loop.
    for (QMdiSubWindow *w : area.subWindowList())
        delete w;
    ws().setReports(nullptr);
}

// Inserts the service without rates, then writes one rate column after another, stopping before
// the class `unpricedFrom`.
void ChargeData::service(const QString &section, const QString &code, const QString &name, double rate,
                         const QString &sectionId, const QString &orSection, QChar unpricedFrom)
{
    database().insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
                      {{"OtherRevenueID", Value(code)}, {"OtherRevenue", Value(name)}, {"OtherSectionID", Value(section)},
                       {"SectionID", Value(sectionId)}, {"ORSection", orSection.isEmpty() ? Value() : Value(orSection)}});
    const char *const columns[] = {"RateA", "RateB", "RateC", "RateD", "RateE", "RateF", "RateG", "RateH"};
    // The factor falls from 1.2 at class A by 0.1 a class: `c` = 2 gives 1.0 and `c` = 7 gives
    // 0.5. The default limit 'I' lies one past H, so all eight columns are written. A column name
    // cannot be bound as a parameter, so it is put into the text from the fixed list above.
    for (int c = 0; c < 8 && QChar(u'A' + c) < unpricedFrom; ++c)
        db().execute(QStringLiteral("UPDATE BUILD_FILE.tbCoOtherRevenue SET %1 = ? WHERE OtherRevenueID = ?")
                         .arg(QLatin1String(columns[c])),
                     {Value(rate * (1.0 + 0.1 * (2 - c))), Value(code)});
}

// An empty text stores Null, which lets a test have an out-patient with no rate type at all.
void ChargeData::setOPDRateType(const QString &rateType)
{
    db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbOutPatient SET RateType = ? WHERE IDNum = '260400B'"),
                 {rateType.isEmpty() ? Value() : Value(rateType)});
}

// Changes the room, not the patient, so it affects whoever lies in room 305.
void ChargeData::setRoomClass(const QString &roomClass)
{
    db().execute(QStringLiteral("UPDATE BUILD_FILE.tbCoRoom SET RoomClassID = ? WHERE RoomID = '305'"), {Value(roomClass)});
}

QList<ValueList> ChargeData::callsOf(const QString &procedure) { return db().faults().callsOf(procedure); }

// Meant for comparing the data before and after an action. A table without rows still gives its "0
// rows" line, so emptying a table shows up as well.
QString ChargeData::snapshot()
{
    QString out;
    SqliteConnection &c = db();
    for (const QString &name : hospitaldb::databaseNames()) {
        // Each attached SQLite database has its own list of tables, so the query is made once for
        // each name. The name goes into the text because a schema name cannot be bound.
        const Recordset tables =
            c.execute(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name").arg(name));
        for (int t = 0; t < tables.recordCount(); ++t) {
            const QString table = name + u'.' + tables.value(t, 0).toString();
            const Recordset rows = c.execute(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
            out += table + QStringLiteral(": %1 rows\n").arg(rows.recordCount());
            for (int r = 0; r < rows.recordCount(); ++r) {
                ValueList row;
                for (int col = 0; col < rows.fieldCount(); ++col)
                    row << rows.value(r, col);
                out += texts(row).join(u'|') + u'\n';
            }
        }
    }
    return out;
}

// Takes the last window of the list, which Qt gives in order of creation, so after several prints
// this is the newest slip. The reference points at the viewer's own document and must not be used
// once that viewer is gone. A missing viewer or report throws, which fails the test with a reason.
const ReportDocument &ChargeData::shownSlip() const
{
    const QList<QMdiSubWindow *> windows = area.subWindowList();
    if (windows.isEmpty())
        throw std::runtime_error("no report viewer is open");
    auto &viewer = testui::control<frmReportViewer>(windows.last(), QStringLiteral("frmReportViewer"));
    const ReportDocument *doc = viewer.CRViewer1->document();
    if (!doc)
        throw std::runtime_error("the viewer shows no report");
    return *doc;
}

// Reads the parameters of the service's current report in index order, without going through a
// viewer window as `shownSlip` does.
QStringList ChargeData::slipValues()
{
    const Report *report = ws().Reports().CurrentReport();
    if (!report)
        throw std::runtime_error("no report is open");
    QStringList out;
    for (int i = 0; i < report->parameterCount(); ++i)
        out << report->parameterValue(i).toString();
    return out;
}

// The mark keeps a Null apart from an empty text, which would otherwise look the same once joined.
QStringList texts(const ValueList &values)
{
    QStringList out;
    for (const Value &v : values)
        out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    return out;
}
