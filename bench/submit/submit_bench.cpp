// Saving twenty order lines with every department charged at the save
// (8 laboratory, 4 x-ray, 3 ultrasound, 2 CT-scan, 2 heart station, 1
// rehabilitation), against the bare baseline in the same run: the same rows
// written by plain prepared statements on a bare sqlite3 connection to the
// same files, opened the same way with the same journal and synchronous
// settings (read from the layer's connection and printed beside the
// figures), in one transaction. Both are reported in wall time, which holds
// the waits for the disk, and in the process's CPU time. The save's side is its whole transaction
// through the data layer: the clock and the settings read, the staging
// cleared, the log book's procedure per line, the laboratory staging, the
// numbers, the laboratory charge and the four department charges.
#include "kestrova/orders/orderhost.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/common/testworkstation.h"

#include "platform/values/datetimes.h"
#include "support/bareconnection.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// A host that refuses nothing and always answers with the same patient, so a save runs without a
// dialog or a chart behind it. The two void hooks do nothing.
struct Host : OrderHost
{
    QString admissionNumber() const override { return QStringLiteral("260400"); }
    RequestVerdict requestVerdict(const QString &) override { return RequestVerdict::Allowed; }
    ChartPatient chartPatient() const override
    {
        // The numbers and the room repeat the tbPatient row that Setting inserts and the literals
        // in bareSave(); change them in all three places together.
        ChartPatient p;
        p.hospitalNumber = QStringLiteral("H0101");
        p.admissionNumber = admissionNumber();
        p.room = QStringLiteral("305");
        return p;
    }
    void Get_RequestStatus() override {}
    void Close_Chart() override {}
};

// One entry per order line, by RevenueID. The index also makes the code and the stat flag, in
// fillGrid() and in bareSave() alike, so both sides get the same twenty lines: 0-7 LB, 8-11 XR,
// 12-14 US, 15-16 CT, 17-18 HS, 19 PT.
const char *const kLines[] = {"LB", "LB", "LB", "LB", "LB", "LB", "LB", "LB", "XR", "XR",
                              "XR", "XR", "US", "US", "US", "CT", "CT", "HS", "HS", "PT"};
constexpr int kLineCount = int(std::size(kLines));

// Pads to two digits: 0 gives E00, 19 gives E19.
QString codeOf(int i) { return QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')); }

// The rows a save wrote, taken out again between two runs.
const char *const kCleanUp =
    "DELETE FROM STATION.tbNurseLogBook; DELETE FROM STATION.tbNurse_StatRequest;"
    "DELETE FROM STATION.tbNurse_DepartmentCharging; DELETE FROM BILLING.tbBillCharge;"
    "DELETE FROM LABORATORY.tbLabRequest;";

// What both benchmarks share. The member order matters: page is built from t and host, so it
// follows them, and destruction runs backwards, which lets go of the bare connection before the
// workstation whose database it was made from.
struct Setting
{
    TestWorkstation t{TestDatabase::Contents::Empty};
    Host host;
    SendRequestsPage page{t.ws(), host};
    std::unique_ptr<BareConnection> bare;
    // Borrowed from bare, which owns the connection; not to be closed here.
    sqlite3 *raw = nullptr;

    Setting()
    {
        TestDatabase &d = t.database();
        // Set before the rows below, since AdmDate is read from this clock. bareSave() writes the
        // same instant as text.
        d.clock().setFixed(values::makeDateTime(2026, 3, 14, 15, 4, 5));
        // Direct charging is on for five departments. PT has no flag here, and the baseline
        // likewise neither stages nor charges its line.
        d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
                 {{"Company", Value("HOSPITAL")}, {"IsLBDirectCharging", Value(1)}, {"IsXRDirectCharging", Value(1)},
                  {"IsUSDirectCharging", Value(1)}, {"IsCTDirectCharging", Value(1)}, {"IsHSDirectCharging", Value(1)}});
        d.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                 {{"IDNum", Value("260400")}, {"HospNum", Value("H0101")}, {"AdmDate", Value(d.clock().now())},
                  {"RoomID", Value("305")}});
        // The patient type, user and doctor are the values written as literals in the statements
        // of bareSave().
        Workstation &ws = t.ws();
        ws.SelectedPatient.PatientType = QStringLiteral("I");
        ws.ValidatedUserID = QStringLiteral("2001");
        ws.RequestingDoctorCode = QStringLiteral("1005");
        ws.RequestingDoctorName = QStringLiteral("SANTOS ,MARIA");
        ws.RemarksResult.TransplantCode = ws.RemarksResult.DialysisCode = QStringLiteral("0");

        bare = std::make_unique<BareConnection>(t.db());
        raw = bare->handle();
    }

    // Puts the twenty lines on the page, once before each save. Section and specimen are filled
    // for the laboratory only; the other lines carry an empty section and specimen 0, as in the
    // baseline's log book rows.
    void fillGrid()
    {
        for (int i = 0; i < kLineCount; ++i) {
            OrderLine l;
            l.dept = QString::fromLatin1(kLines[i]);
            l.code = codeOf(i);
            l.description = QStringLiteral("Examination ") + l.code;
            l.qty = QStringLiteral("1");
            l.amount = QStringLiteral(" 350");
            l.section = l.dept == u"LB" ? QStringLiteral("HEM") : QString();
            // Every third line from the first is stat: 0, 3, 6, 9, 12, 15 and 18, seven of the
            // twenty. bareSave() uses the same test.
            l.stat = i % 3 ? QStringLiteral("N") : QStringLiteral("Y");
            l.remarks = QStringLiteral("remarks");
            l.specimen = l.dept == u"LB" ? QStringLiteral("01") : QStringLiteral("0");
            l.transplant = l.dialysis = l.amPickUp = QStringLiteral("0");
            page.Add_OrderLine(l);
        }
    }
    // Deletes the saved rows over the bare connection, then has the page load its catalogues
    // again. Called with the timer paused, so neither step counts in the save's figure.
    void cleanUp()
    {
        sqlite3_exec(raw, kCleanUp, nullptr, nullptr, nullptr);
        page.Load_ExamCatalogues();
    }
};

// Built at the first call and kept for both benchmarks. They call it ahead of their loops, which
// keeps the set-up out of the timing.
Setting &setting()
{
    static Setting s;
    return s;
}

// A prepared statement run once with its values.
class Bare
{
public:
    // Compiles the SQL once, so that one object can be bound and run for many rows. A statement
    // that does not compile ends the program with SQLite's message.
    Bare(sqlite3 *db, const char *sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            qFatal("bare statement: %s", sqlite3_errmsg(db));
    }
    ~Bare() { sqlite3_finalize(m_stmt); }
    Bare &text(int at, const QByteArray &value)
    {
        // SQLITE_TRANSIENT has SQLite copy the bytes, so value need not outlive the call.
        // Positions count from 1. An empty value is bound as empty text, not as NULL.
        sqlite3_bind_text(m_stmt, at, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Bare &number(int at, sqlite3_int64 value)
    {
        sqlite3_bind_int64(m_stmt, at, value);
        return *this;
    }
    // Steps it through; the first column of the last row, 0 without one.
    sqlite3_int64 run()
    {
        // Also 0 when the column is NULL, as MAX gives over no rows; the request number below
        // relies on that.
        sqlite3_int64 first = 0;
        while (sqlite3_step(m_stmt) == SQLITE_ROW)
            first = sqlite3_column_int64(m_stmt, 0);
        // A stepped statement must be reset before it takes new values. Clearing then turns every
        // parameter to NULL, so each run has to bind all of its parameters again.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return first;
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// The baseline's save. The first loop writes the log book and the staging rows and keeps the log
// ids by department; the later loops go through those ids to write the charges and put the slip
// numbers back on the rows.
void bareSave(sqlite3 *db)
{
    const QByteArray now = "2026-03-14 15:04:05.000";
    // Without this each statement would be a transaction of its own, with its own wait for the
    // disk.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Bare(db, "SELECT * FROM PATIENT_DATA.tbHospitalInfo").run();
    Bare(db, "DELETE FROM STATION.tbNurse_StatRequest WHERE UserID = '2001'").run();
    Bare(db, "DELETE FROM STATION.tbNurse_DepartmentCharging WHERE UserID = '2001'").run();
    // Prepared ahead of the loop and reused for each line. The parameters are, in order, item,
    // section, date, department, description, stat flag and specimen.
    Bare logBook(db, "INSERT INTO STATION.tbNurseLogBook (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage,"
                     " SectionID, RequestDate, RevenueID, RequestDoctorCode, UserID, Remarks, Description, StationID, IsStat,"
                     " IsGeneric, SpecimenID, TransplantID, DialysisID, AMPickUp, RequestDoctorName)"
                     " VALUES ('H0101', '260400', 'I', ?, 350, 1, NULL, ?, ?, ?, '1005', '2001', 'remarks', ?, 'ZTK', ?,"
                     " '0', ?, '0', '0', 0, 'SANTOS ,MARIA')");
    Bare staged(db, "INSERT INTO STATION.tbNurse_StatRequest (UserID, IDNum, HospNum, LogID, ExamID, SpecimenID, SectionID,"
                    " IsStat, StationID, RequestDate) VALUES ('2001', '260400', 'H0101', ?, ?, '01', 'HEM', ?, 'ZTK', ?)");
    Bare department(db, "INSERT INTO STATION.tbNurse_DepartmentCharging (UserID, IDNum, LogID, RevenueID, ItemID, RequestDate)"
                        " VALUES ('2001', '260400', ?, ?, ?, ?)");
    QMap<QByteArray, QList<sqlite3_int64>> logIds;
    for (int i = 0; i < kLineCount; ++i) {
        const QByteArray dept(kLines[i]);
        const QByteArray code = codeOf(i).toUtf8();
        const QByteArray stat = i % 3 ? "N" : "Y";
        logBook.text(1, code).text(2, dept == "LB" ? "HEM" : "").text(3, now).text(4, dept).text(5, "Examination " + code)
            .text(6, stat).text(7, dept == "LB" ? "01" : "0").run();
        // Read before the staging insert below, which runs on the same connection and would
        // replace the last row id.
        const sqlite3_int64 logId = sqlite3_last_insert_rowid(db);
        logIds[dept] << logId;
        // A laboratory line goes to one staging table and the four charged departments to the
        // other; the PT line stays in the log book alone.
        if (dept == "LB")
            staged.number(1, logId).text(2, code).text(3, stat).text(4, now).run();
        else if (dept != "PT")
            department.number(1, logId).text(2, dept).text(3, code).text(4, now).run();
    }

    // The laboratory's number and charge.
    const sqlite3_int64 request =
        qMax<sqlite3_int64>(510000, Bare(db, "SELECT MAX(CAST(RequestNum AS INTEGER)) FROM STATION.tbNurseLogBook"
                                             " WHERE RevenueID = 'LB'").run()) + 1;
    // Takes the digits between the Z and the T and adds one: Z10001T gives 10002. With no slip in
    // the table, the IFNULL gives 10000 + 1 = 10001.
    Bare slipQuery(db, "SELECT IFNULL(MAX(CAST(SUBSTR(ChargeSlip, 2, LENGTH(ChargeSlip) - 2) AS INTEGER)), 10000) + 1"
                       "  FROM BILLING.tbBillCharge WHERE StationID = 'ZTK' AND ChargeSlip LIKE 'Z%T'");
    // Shared by the laboratory and the departments. The parameters are date, department, item,
    // description and slip.
    Bare charge(db, "INSERT INTO BILLING.tbBillCharge (HospNum, IDNum, PatientType, ChargeDate, RevenueID, ItemID,"
                    " Description, Quantity, Amount, TransType, ChargeSlip, RoomID, StationID, UserID, RequestDoctorCode,"
                    " RequestDoctorName) VALUES ('H0101', '260400', 'I', ?, ?, ?, ?, 1, 350, 'D', ?, '305', 'ZTK', '2001',"
                    " '1005', 'SANTOS ,MARIA')");
    Bare logRef(db, "UPDATE STATION.tbNurseLogBook SET RequestNum = ?, ReferenceNum = ? WHERE LogID = ?");
    Bare labRequest(db, "INSERT INTO LABORATORY.tbLabRequest (RequestNum, ChargeSlip, LogID, HospNum, IDNum, PatientType,"
                        " ExamID, Description, SectionID, SpecimenID, IsStat, TransplantID, DialysisID, RequestDate,"
                        " ChargeDate, StationID, UserID, NurseName, RequestDoctorCode)"
                        " VALUES (?, ?, ?, 'H0101', '260400', 'I', ?, ?, 'HEM', '01', 'N', '0', '0', ?, ?, 'ZTK', '2001',"
                        " 'DELA CRUZ, ANA', '1005')");
    // One request number for all eight laboratory lines: 510001 as long as the log book holds none
    // above 510000.
    const QByteArray number = QByteArray::number(request);
    QByteArray slip = "Z" + QByteArray::number(slipQuery.run()) + "T";
    // The staging holds only this save's rows for the user, having been cleared above, so one
    // UPDATE numbers them all.
    Bare(db, "UPDATE STATION.tbNurse_StatRequest SET RequestNum = ?, ReferenceNum = ? WHERE UserID = '2001'")
        .text(1, number)
        .text(2, slip)
        .run();
    for (sqlite3_int64 logId : logIds.value("LB")) {
        const QByteArray code = "E" + QByteArray::number(logId);
        charge.text(1, now).text(2, "LB").text(3, code).text(4, "Examination").text(5, slip).run();
        labRequest.text(1, number).text(2, slip).number(3, logId).text(4, code).text(5, "Examination").text(6, now)
            .text(7, now).run();
        logRef.text(1, number).text(2, slip).number(3, logId).run();
    }
    // The four departments, a slip each.
    Bare departmentRef(db, "UPDATE STATION.tbNurse_DepartmentCharging SET ReferenceNum = ? WHERE LogID = ?");
    for (const char *dept : {"XR", "US", "CT", "HS"}) {
        // Asked again for each department, after the charges of the one before are written: the
        // query sees them within the open transaction. From an empty charge table the laboratory
        // has Z10001T, then XR Z10002T, US Z10003T, CT Z10004T and HS Z10005T. Asked for all at
        // once, they would share one number.
        slip = "Z" + QByteArray::number(slipQuery.run()) + "T";
        for (sqlite3_int64 logId : logIds.value(dept)) {
            charge.text(1, now).text(2, dept).text(3, "E" + QByteArray::number(logId)).text(4, "Examination").text(5, slip).run();
            // Only laboratory lines carry a request number; here it is set to empty text and the
            // slip alone is noted.
            logRef.text(1, "").text(2, slip).number(3, logId).run();
            departmentRef.text(1, slip).number(2, logId).run();
        }
    }
    // The rows reach the files here, so the wait for the disk falls inside the timed part.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_BareStatementsInOneTransaction(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        bareSave(s.raw);
        // The rows are taken out off the clock, so that each round starts from the same tables and
        // numbers.
        state.PauseTiming();
        sqlite3_exec(s.raw, kCleanUp, nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.counters["lines"] = kLineCount;
    // Prints the connection's settings beside the figures, to show under which ones they were
    // taken.
    state.SetLabel(s.bare->settings().toStdString());
}
// Wall time decides how many rounds are run; the CPU column counts the whole process, not just
// this thread. The save below is registered the same way, so the two can be compared.
BENCHMARK(BM_BareStatementsInOneTransaction)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// Times sendOrder() alone; filling the page, counting and cleaning up happen with the timer
// paused.
void BM_SaveTwentyLinesWithDirectCharging(benchmark::State &state)
{
    Setting &s = setting();
    qint64 written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.fillGrid();
        state.ResumeTiming();
        if (!s.page.sendOrder(s.host.chartPatient()))
            state.SkipWithError("the save failed");
        state.PauseTiming();
        // Counted before cleanUp() deletes the charges. The baseline writes 8 + 4 + 3 + 2 + 2 =
        // 19, a figure to hold this counter against. The last round's count is the one reported.
        written = s.t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge")).toInteger();
        s.cleanUp();
        state.ResumeTiming();
    }
    state.counters["lines"] = kLineCount;
    state.counters["charges"] = double(written);
}
BENCHMARK(BM_SaveTwentyLinesWithDirectCharging)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
