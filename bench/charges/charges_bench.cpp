// Posting a twenty-line charge slip (ten medicines and supplies, ten
// services), against the bare baseline in the same run: the same rows
// written by plain prepared statements on a bare sqlite3 connection to the
// same files, in one transaction. The posting's side is the save's whole
// transaction through the shared routines: the slip number and the clearing
// of its staging rows, and per stock line the store's type, the stock card
// (its movement, the item's name and the account line) and the slip's row,
// per service the charging procedure.
#include "kestrova/charges/chargeslip.h"
#include "kestrova/common/testworkstation.h"

#include "platform/data/connection.h"
#include "platform/values/datetimes.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Times the posting of one slip along two paths: barePosting runs its own SQL on the raw
// connection, while BM_PostTwentyLineSlip goes through the charges routines on the workstation's
// connection. Both post the lines that Setting builds once, and both use the same database files,
// so one side has to commit before the other can write. After each pass the clock is paused and
// kCleanUp empties the tables that were filled, so the next pass starts from the same state. The
// slip counter is not put back and keeps rising.
constexpr int kLineCount = 20; // even rows stock, odd rows services

// One sqlite3_exec runs all three statements. The item, location and counter tables are left out
// because the next pass still needs them.
const char *const kCleanUp = "DELETE FROM INVENTORY.tbInvStockCard; DELETE FROM BILLING.tbBillCharge;"
                             "DELETE FROM STATION.tbZTKChargePrint;";

// Holds what both benchmarks share: the database with its location, counter and items, the twenty
// lines, the slip's heading and the raw connection.
struct Setting
{
    TestWorkstation t{TestDatabase::Contents::Empty};
    sqlite3 *raw = nullptr;
    QList<ChargeLine> lines;
    ChargePosting post;

    Setting()
    {
        TestDatabase &d = t.database();
        // Must come before ServerNow is taken from this clock below. It is the same moment as the
        // text barePosting writes, so both sides store the same date.
        d.clock().setFixed(values::makeDateTime(2026, 3, 14, 15, 4, 5));
        d.insert(QStringLiteral("INVENTORY.tbInvLocation"),
                 {{"LocationID", Value("21")}, {"Description", Value("CENTRAL SUPPLY")}, {"InventoryType", Value("C")}});
        // The first slip taken gets this number.
        d.insert(QStringLiteral("STATION.tbZTKChargeSlip"), {{"ChargeSlip", Value(10001)}});
        for (int i = 0; i < kLineCount; ++i) {
            ChargeLine l;
            l.row = i + 1;
            const bool stock = i % 2 == 0;
            l.department = stock ? QStringLiteral("CS") : QStringLiteral("LB");
            // The index is padded to three digits behind a prefix: i = 4 gives 2004 for a stock
            // line, i = 5 gives E005 for a service.
            l.itemCode = QStringLiteral("%1%2").arg(stock ? "2" : "E").arg(i, 3, 10, QLatin1Char('0'));
            l.description = QStringLiteral("Item ") + l.itemCode;
            l.quantity = QStringLiteral("2");
            l.unitPrice = QStringLiteral("95");
            // Quantity 2 at 95 each. The bare side binds 2 and 190 as fixed numbers, so a change
            // here has to be repeated there.
            l.amount = QStringLiteral("190");
            l.location = stock ? QStringLiteral("21") : QString();
            l.arCode = QStringLiteral("AR-%1-1").arg(l.department);
            // The stock path looks up the item's name in the master table; a service carries its
            // own description and needs no such row.
            if (stock)
                d.insert(QStringLiteral("INVENTORY.tbInvMaster"),
                         {{"ItemID", Value(l.itemCode)}, {"ItemName", Value(l.description)}, {"ItemType", Value("S")}});
            lines << l;
        }
        post.HospNum = QStringLiteral("H0101");
        post.IDNum = QStringLiteral("260400");
        post.RoomID = QStringLiteral("305");
        post.PatientType = QStringLiteral("I");
        post.UnitCode = QStringLiteral("ZTK");
        post.UserID = QStringLiteral("2001");
        post.ServerNow = d.clock().now();

        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        for (const QString &name : hospitaldb::databaseNames()) {
            const QByteArray attach = "ATTACH DATABASE '" + SqliteConnection::fileOf(d.folder(), name).toUtf8() + "' AS "
                                      + name.toUtf8();
            sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
        }
        // Waits up to five seconds for a lock held by the workstation's connection on the same
        // files, where SQLite would otherwise report busy at once.
        sqlite3_busy_timeout(raw, 5000);
    }
    ~Setting() { sqlite3_close(raw); }
};

Setting &setting()
{
    static Setting s;
    return s;
}

// Owns one prepared statement and finalizes it at the end of its scope. The binders return the
// object itself, so a call reads as one chain that ends in run.
class Bare
{
public:
    Bare(sqlite3 *db, const char *sql)
    {
        // Stops the program on a statement that does not compile, for example after a column is
        // renamed, so that no time is measured for work that was never done.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            qFatal("bare statement: %s", sqlite3_errmsg(db));
    }
    ~Bare() { sqlite3_finalize(m_stmt); }
    Bare &text(int at, const QByteArray &value)
    {
        // SQLite takes its own copy of the text, so a temporary such as the result of toUtf8 may
        // be passed. Positions count from 1.
        sqlite3_bind_text(m_stmt, at, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Bare &number(int at, double value)
    {
        sqlite3_bind_double(m_stmt, at, value);
        return *this;
    }
    // Steps it through; the first column of the last row as text.
    QByteArray run()
    {
        QByteArray first;
        while (sqlite3_step(m_stmt) == SQLITE_ROW)
            first = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, 0));
        sqlite3_reset(m_stmt);
        // Bindings survive a reset. Clearing them turns a forgotten parameter into NULL instead of
        // the previous line's value.
        sqlite3_clear_bindings(m_stmt);
        return first;
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Writes 40 rows per slip: a stock card, an account line and a staging row for each of the ten
// stock lines, and one account line for each of the ten services.
void barePosting(Setting &s)
{
    sqlite3 *db = s.raw;
    const QByteArray now = "2026-03-14 15:04:05.000";
    // Without this each statement would commit by itself, and the time would be mostly that of
    // many separate commits.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // The counter is raised and read in one statement, which returns the value from before the
    // rise: 10001 becomes 10002 and the slip is Z10001T.
    const QByteArray slip =
        "Z" + Bare(db, "UPDATE STATION.tbZTKChargeSlip SET ChargeSlip = ChargeSlip + 1 RETURNING ChargeSlip - 1").run() + "T";
    Bare(db, "DELETE FROM STATION.tbZTKChargePrint WHERE ChargeSlip = ?").text(1, slip).run();
    // From here on the statements are prepared once per slip, inside the measured time, and reused
    // for the lines.
    Bare type(db, "SELECT InventoryType FROM INVENTORY.tbInvLocation WHERE LocationID = ?");
    Bare card(db, "INSERT INTO INVENTORY.tbInvStockCard (HospNum, IDNum, ItemID, TransDate, ChargeSlip, Quantity, Amount,"
                  " UserID, LocationID, RoomID, StockType, TransType, PatientType)"
                  " VALUES ('H0101', '260400', ?, ?, ?, ?, ?, '2001', ?, '305', ?, 'D', 'I')");
    Bare name(db, "SELECT ItemName FROM INVENTORY.tbInvMaster WHERE ItemID = ?");
    Bare account(db, "INSERT INTO BILLING.tbBillCharge (HospNum, IDNum, PatientType, ChargeDate, RevenueID, ItemID,"
                     " Description, Quantity, Amount, TransType, ChargeSlip, RoomID, StationID, UserID, ARCode, LocationID)"
                     " VALUES ('H0101', '260400', 'I', ?, ?, ?, ?, ?, ?, 'D', ?, '305', ?, '2001', ?, ?)");
    Bare staging(db, "INSERT INTO STATION.tbZTKChargePrint (ChargeSlip, ItemID, Amount, Quantity, RevenueID, Description)"
                     " VALUES (?, ?, ?, ?, ?, ?)");
    for (const ChargeLine &l : s.lines) {
        const QByteArray item = l.itemCode.toUtf8(), dept = l.department.toUtf8(), what = l.description.toUtf8();
        if (l.isStock()) {
            // The store's type decides the revenue code: C gives CS, anything else PH. It is
            // looked up again for every stock line, as part of the measured work.
            const QByteArray stockType = type.text(1, "21").run() == "C" ? "CS" : "PH";
            card.text(1, item).text(2, now).text(3, slip).number(4, 2).number(5, 190).text(6, "21").text(7, stockType).run();
            const QByteArray itemName = name.text(1, item).run();
            account.text(1, now).text(2, stockType).text(3, item).text(4, itemName).number(5, 2).number(6, 190).text(7, slip)
                .text(8, "").text(9, "").text(10, "21").run();
            staging.text(1, slip).text(2, item).number(3, 190).number(4, 2).text(5, dept).text(6, what).run();
        } else {
            // A service has no stock movement and no staging row. It is charged to the station
            // with its own account code and an empty location, where the stock lines leave station
            // and code empty.
            account.text(1, now).text(2, dept).text(3, item).text(4, what).number(5, 2).number(6, 190).text(7, slip)
                .text(8, "ZTK").text(9, l.arCode.toUtf8()).text(10, "").run();
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_BareStatementsInOneTransaction(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        barePosting(s);
        // Keeps the deletes out of the measured time; they run after barePosting has committed.
        state.PauseTiming();
        sqlite3_exec(s.raw, kCleanUp, nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.counters["lines"] = kLineCount;
}
BENCHMARK(BM_BareStatementsInOneTransaction)->Unit(benchmark::kMillisecond);

void BM_PostTwentyLineSlip(benchmark::State &state)
{
    Setting &s = setting();
    Workstation &ws = s.t.ws();
    Connection &db = ws.connection();
    qint64 written = 0;
    for (auto _ : state) {
        // A fresh copy for each pass, so the slip number set below does not reach the shared
        // heading.
        ChargePosting post = s.post;
        Transaction tx(db);
        // Taken within the transaction and before the lines, since they are posted with this
        // number.
        post.ChargeSlip = charges::Take_ChargeSlipNumber(db);
        for (const ChargeLine &line : s.lines) {
            if (line.isStock())
                charges::Post_StockLine(ws, post, line);
            else
                charges::Post_ServiceLine(ws, post, line);
        }
        tx.commit();
        state.PauseTiming();
        // Counted after the commit and before the clean-up, which would bring it to zero.
        written = s.t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge")).toInteger();
        // Runs on the raw connection, which can write to these tables once the workstation's
        // transaction has been committed.
        sqlite3_exec(s.raw, kCleanUp, nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.counters["lines"] = kLineCount;
    state.counters["charges"] = double(written);
}
BENCHMARK(BM_PostTwentyLineSlip)->Unit(benchmark::kMillisecond);

} // namespace
