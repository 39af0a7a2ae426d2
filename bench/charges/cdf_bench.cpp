// The CDF summary of the charge window's load for the demo's admission with
// the longest transaction list, against the bare baseline in the same run:
// the same three reads by plain prepared statements on a bare sqlite3
// connection to the same files, each row's seven columns read and summed by
// the same classifier. The summary's side goes through the data layer (the
// billing's procedures by name, the CDF rows, the used CDF) as a load does.
#include "kestrova/charges/modcdf.h"
#include "kestrova/common/testworkstation.h"

#include "platform/data/connection.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <sqlite3.h>

namespace {

// Times one admission's CDF summary along two paths: BareSummary steps its own statements, while
// the other benchmark calls modCDF::Compute_CDFSummary on the workstation. Both take their keys
// from a single Setting, which finds the admission and opens the bare connection before any timing
// starts. On the bare path columnValue turns SQLite's cells into Values for modCDF::SummaryLines,
// and run works out the amounts from its totals. Both benchmarks report the hospital bill they
// reached, so the two results can be compared.
struct Setting
{
    TestWorkstation t{TestDatabase::Contents::Demo};
    sqlite3 *raw = nullptr;
    QString idNum, hospNum;
    int transactions = 0;

    Setting()
    {
        TestDatabase &d = t.database();
        // The EXISTS limits the choice to patients with at least one CDF row, so the summary has
        // something to work on. If two admissions tie for the longest list, either may be taken.
        const Recordset longest = d.db().execute(QStringLiteral(
            "SELECT v.IDNum, p.HospNum, COUNT(*) FROM BILLING.vwBillTransaction v"
            "  JOIN PATIENT_DATA.tbPatient p ON p.IDNum = v.IDNum"
            " WHERE EXISTS (SELECT 1 FROM BILLING.tbDrebCDFTransaction c WHERE c.HospNum = p.HospNum)"
            " GROUP BY v.IDNum ORDER BY COUNT(*) DESC LIMIT 1"));
        idNum = longest.value(0, 0).toString();
        hospNum = longest.value(0, 1).toString();
        transactions = int(longest.value(0, 2).toInteger());

        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        for (const QString &name : hospitaldb::databaseNames()) {
            // Attaching each file under its database's name lets the statements write
            // BILLING.vwBillTransaction on this connection, whose own main database is an empty
            // one in memory.
            const QByteArray attach = "ATTACH DATABASE '" + SqliteConnection::fileOf(d.folder(), name).toUtf8() + "' AS "
                                      + name.toUtf8();
            sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
        }
    }
    // This body runs before the members are destroyed, so the bare connection lets go of the files
    // while the test database still exists.
    ~Setting() { sqlite3_close(raw); }
};

Setting &setting()
{
    // Built at the first call and shared by both benchmarks. They call it ahead of their loops,
    // which keeps the set-up out of the measured time.
    static Setting s;
    return s;
}

Value columnValue(sqlite3_stmt *stmt, int column)
{
    // The type must be asked before the value is read, since SQLite leaves it undefined after a
    // conversion.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt, column));
    // Text and blobs both end here and are read as UTF-8 with their length in bytes.
    default:
        return Value(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                       sqlite3_column_bytes(stmt, column)));
    }
}

// Prepares the three statements once and runs them again for each call, so the loop measures
// binding, stepping and summing but no SQL parsing. The connection is borrowed and must outlive
// this object.
struct BareSummary
{
    sqlite3_stmt *list = nullptr, *cdf = nullptr, *used = nullptr;

    explicit BareSummary(sqlite3 *db)
    {
        sqlite3_prepare_v2(db,
                           "SELECT RevenueID, Amount, LocationID, hemorequest, ItemID, DrCr, LGRP"
                           "  FROM BILLING.vwBillTransaction WHERE IDNum = TRIM(?) ORDER BY TransDate",
                           -1, &list, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT COUNT(*), IFNULL(SUM(Amount), 0) FROM BILLING.tbDrebCDFTransaction WHERE HospNum = ?",
                           -1, &cdf, nullptr);
        sqlite3_prepare_v2(db, "SELECT IFNULL(SUM(Amount), 0) FROM BILLING.tbDrebCDFUtilized WHERE HospNum = TRIM(?)", -1,
                           &used, nullptr);
    }
    // SQLite refuses to close a connection that still has open statements, so these must be
    // finalized before Setting closes it. Finalizing a null statement does nothing.
    ~BareSummary()
    {
        for (sqlite3_stmt *s : {list, cdf, used})
            sqlite3_finalize(s);
    }

    // Fills the amounts and returns true if the patient has CDF rows and the balance is not zero.
    bool run(const QByteArray &idNum, const QByteArray &hospNum, modCDF::CdfAmounts &a)
    {
        modCDF::SummaryLines lines;
        sqlite3_bind_text(list, 1, idNum.constData(), int(idNum.size()), SQLITE_TRANSIENT);
        // The seven columns are passed in the order of the SELECT, so a change to one list needs
        // the same change in the other.
        while (sqlite3_step(list) == SQLITE_ROW)
            lines.add({columnValue(list, 0), columnValue(list, 1), columnValue(list, 2), columnValue(list, 3),
                       columnValue(list, 4), columnValue(list, 5), columnValue(list, 6)});
        // A stepped statement takes no new bindings until it is reset, so without this the next
        // call could not bind its key.
        sqlite3_reset(list);
        // The absolute value makes the sign of the credits irrelevant: charges of 1000 with
        // credits of 200 or -200 both give 800.
        a.HospBill = lines.totalCharges() - std::fabs(lines.totalCredits());
        sqlite3_bind_text(cdf, 1, hospNum.constData(), int(hospNum.size()), SQLITE_TRANSIENT);
        sqlite3_step(cdf);
        // An aggregate without GROUP BY yields exactly one row, so a single step is enough. The
        // count tells a patient without rows from one whose amounts add up to zero.
        const bool found = sqlite3_column_int64(cdf, 0) > 0;
        a.TotalCDF = sqlite3_column_double(cdf, 1);
        sqlite3_reset(cdf);
        sqlite3_bind_text(used, 1, hospNum.constData(), int(hospNum.size()), SQLITE_TRANSIENT);
        sqlite3_step(used);
        const double utilized = sqlite3_column_double(used, 0);
        sqlite3_reset(used);
        a.PaidCDF = modCDF::Paid_CDF(lines.amount[modCDF::CP], utilized);
        a.CDFBalance = a.TotalCDF - a.PaidCDF;
        // For a bill of 1000, a CDF of 300 and 100 of it paid, the balance is 200 and the net bill
        // 600.
        a.NetHospBill = a.HospBill - a.TotalCDF - a.PaidCDF;
        return found && a.CDFBalance != 0;
    }
};

// The keys are converted to UTF-8 before the loop and so are not timed. The amounts outlive the
// loop, and the counter shows those of the last pass.
void BM_BareThreeReadsAndTheClassifier(benchmark::State &state)
{
    Setting &s = setting();
    BareSummary bare(s.raw);
    const QByteArray idNum = s.idNum.toUtf8(), hospNum = s.hospNum.toUtf8();
    modCDF::CdfAmounts a;
    for (auto _ : state)
        benchmark::DoNotOptimize(bare.run(idNum, hospNum, a));
    state.counters["transactions"] = s.transactions;
    state.counters["hospBill"] = a.HospBill;
}
BENCHMARK(BM_BareThreeReadsAndTheClassifier)->Unit(benchmark::kMicrosecond);

void BM_CDFSummaryOfTheLoad(benchmark::State &state)
{
    Setting &s = setting();
    modCDF::CdfAmounts a;
    for (auto _ : state)
        benchmark::DoNotOptimize(modCDF::Compute_CDFSummary(s.t.ws(), s.idNum, s.hospNum, a));
    state.counters["transactions"] = s.transactions;
    state.counters["hospBill"] = a.HospBill;
}
BENCHMARK(BM_CDFSummaryOfTheLoad)->Unit(benchmark::kMicrosecond);

} // namespace
