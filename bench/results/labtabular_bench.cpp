// The laboratory results of a 60-day stay laid out by exam and day, 400
// values over the days, against the bare baseline in the same run: the two
// procedures' own statements stepped on a bare sqlite3 connection to the
// same files, every text copied into a bare Qt table model. The table's
// side is the whole Load_Results: both procedures called through the data
// layer, the grid cleared and laid out, 400 values placed by day, the empty
// days hidden.
#include "kestrova/common/testworkstation.h"
#include "kestrova/results/clslabtabular.h"

#include "support/bareconnection.h"
#include "platform/data/procedurecatalogue.h"
#include "platform/data/sqldialect.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"

#include "support/baremodel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kDays = 60;
constexpr int kValues = 400;

// A stay's chemistry and blood counts: ten items, each read on 40 of the
// 60 days, every third day missing.
struct Setting
{
    TestWorkstation t{TestDatabase::Contents::Empty};
    FlexGrid grid;
    std::unique_ptr<BareConnection> bare;
    sqlite3_stmt *span = nullptr;
    sqlite3_stmt *values = nullptr;

    Setting()
    {
        SqliteConnection &db = t.db();
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO BUILD_FILE.tbCoLabSection (LabSectionID, LabSection) VALUES"
                                  " ('HEM', 'HEMATOLOGY'), ('CHM', 'BLOOD CHEMISTRY')"));
        db.execute(QStringLiteral("INSERT INTO BUILD_FILE.tbCoLabExam (LabExamID, LabExam, LabSectionID) VALUES"
                                  " ('CBC', 'COMPLETE BLOOD COUNT', 'HEM'), ('RFT', 'RENAL FUNCTION TEST PROFILE', 'CHM')"));
        const char *const items[][3] = {{"CBC", "WBC", "WHITE BLOOD CELLS"}, {"CBC", "RBC", "RED BLOOD CELLS"},
                                        {"CBC", "HGB", "HEMOGLOBIN"},        {"CBC", "HCT", "HEMATOCRIT"},
                                        {"CBC", "PLT", "PLATELET COUNT"},    {"RFT", "BUN", "BLOOD UREA NITROGEN"},
                                        {"RFT", "CREA", "CREATININE"},       {"RFT", "BUA", "URIC ACID"},
                                        {"RFT", "NA", "SODIUM"},             {"RFT", "K", "POTASSIUM"}};
        const QDateTime admitted = values::makeDateTime(2026, 11, 2, 7);
        int request = 600000;
        int placed = 0;
        for (int day = 0; day < kDays && placed < kValues; ++day) {
            if (day % 3 == 2)
                continue;
            for (const char *exam : {"CBC", "RFT"}) {
                const QString number = QString::number(request++);
                db.execute(QStringLiteral("INSERT INTO LABORATORY.tbLabResult (RequestNum, ExamID, HospNum, IDNum, ChargeSlip,"
                                          " ResultDate, VerifiedDate) VALUES (?, ?, '0100001', '260400', ?, ?, ?)"),
                           {Value(number), Value(exam), Value(QStringLiteral("Z%1T").arg(request)),
                            Value(admitted.addDays(day).addSecs(3600)), Value(admitted.addDays(day).addSecs(5400))});
                int line = 1;
                for (const auto &item : items) {
                    if (qstrcmp(item[0], exam) != 0)
                        continue;
                    const double v = 3.5 + (day * 7 + line * 13) % 50 / 10.0;
                    db.execute(QStringLiteral("INSERT INTO LABORATORY.tbLabResultLine (RequestNum, ExamID, LineNo, ItemID,"
                                              " ItemName, Result, ResultValue, Unit, NormalValue, NormalLow, NormalHigh)"
                                              " VALUES (?, ?, ?, ?, ?, ?, ?, 'mg/dL', '3.5 - 7.5', 3.5, 7.5)"),
                               {Value(number), Value(exam), Value(line), Value(item[1]), Value(item[2]),
                                Value(QString::number(v)), Value(v)});
                    ++line;
                    ++placed;
                }
            }
        }
        // The last day is the 60th, so the table has 60 day columns.
        db.execute(QStringLiteral("UPDATE LABORATORY.tbLabResult SET ResultDate = ? WHERE RequestNum = ?"),
                   {Value(admitted.addDays(kDays - 1).addSecs(3600)), Value(QString::number(request - 1))});
        tx.commit();
        grid.resize(1200, 500);
        clsLabTabular::shared(t.ws()).setAdmissionNumber(QStringLiteral("260400"));

        bare = std::make_unique<BareConnection>(t.db());
        span = prepare(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"));
        values = prepare(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"));
    }
    ~Setting()
    {
        sqlite3_finalize(span);
        sqlite3_finalize(values);
    }

    // The procedure's one statement, as the hospital's files hold it.
    sqlite3_stmt *prepare(const QString &procedure)
    {
        const Procedure *p = hospitaldb::catalogue()->find(procedure);
        if (!p)
            qFatal("no procedure %s", qPrintable(procedure));
        return bare->prepare(sqldialect::rewrite(p->sql).toUtf8());
    }
};

Setting &setting()
{
    static Setting s;
    return s;
}

void BM_BareQueriesIntoBareModels(benchmark::State &state)
{
    Setting &s = setting();
    int rows = 0;
    for (auto _ : state) {
        BareModel days, results;
        for (auto [stmt, model] : {std::pair{s.span, &days}, std::pair{s.values, &results}}) {
            sqlite3_bind_text(stmt, 1, "260400", -1, SQLITE_STATIC);
            model->fill(stmt);
            sqlite3_reset(stmt);
        }
        rows = results.rowCount();
        benchmark::DoNotOptimize(days.rowCount());
    }
    state.counters["rows"] = rows;
    state.SetLabel(s.bare->settings().toStdString());
}
BENCHMARK(BM_BareQueriesIntoBareModels)->Unit(benchmark::kMillisecond);

void BM_LoadResults(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        clsLabTabular::shared(s.t.ws()).Load_Results(s.grid);
        benchmark::DoNotOptimize(s.grid.rows());
    }
    state.counters["rows"] = s.grid.rows();
    state.counters["cols"] = s.grid.cols();
}
BENCHMARK(BM_LoadResults)->Unit(benchmark::kMillisecond);

} // namespace
