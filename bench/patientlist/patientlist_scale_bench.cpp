// The unit's patient list procedure through the data layer as the unit's
// history and census grow: 60 patients in the unit's 30 rooms with no past
// admissions and with 200,000 (discharged in other years, in the same
// rooms), and 50,000 and 200,000 patients in the unit at once. With the
// history the list must cost what it costs without (at most 1.2 times);
// with the census it follows the patients listed.
#include "support/db/testdatabase.h"

#include <benchmark/benchmark.h>

namespace {

struct Unit
{
    TestDatabase database;

    Unit(int current, int history)
    {
        SqliteConnection &db = database.db();
        db.setCommandTimeout(0); // the filling takes minutes when counted under callgrind
        Transaction t(db);
        db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)"
                                  " INSERT INTO BUILD_FILE.tbCoRoom (RoomID, RoomClassID, StationID, Beds)"
                                  " SELECT 300 + i, 'C', 'ZTK', 10000 FROM n"));
        const int patients = std::max(current, 5000);
        db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                                  " INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName)"
                                  " SELECT printf('%07d', i), 'SANTOS' || (i % 97), 'MARIA' || (i % 13), 'REYES' FROM n"),
                   {Value(patients)});
        const QString admit = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischDate, RoomID, OkeyLab, OkeyXray, OkeyUltra,"
            " OkeyCS, OkeyPH, OkeyPT, OkeyCT, OkeyRTS, OkeyAU, OkeyNU, OkeyHS)"
            " SELECT ? || i, printf('%07d', 1 + i % ?), '2026-12-20 08:00:00.000', %1, 301 + i % 30,"
            " 1, 1, 1, 1, i % 10 <> 3, 1, 1, 1, 1, 1, 1 FROM n");
        db.execute(admit.arg(QStringLiteral("NULL")), {Value(current), Value("A"), Value(patients)});
        if (history > 0)
            db.execute(admit.arg(QStringLiteral("'2015-01-05 08:00:00.000'")), {Value(history), Value("H"), Value(patients)});
        db.execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, OkeyZTK) SELECT IDNum, 1 FROM PATIENT_DATA.tbPatient"));
        t.commit();
    }
};

void PatientListProcedure(benchmark::State &state)
{
    Unit unit(int(state.range(0)), int(state.range(1)));
    int rows = 0;
    for (auto _ : state) {
        const Recordset rs = unit.database.db().call(QStringLiteral("STATION..sp_Get_ZTKPatient_New"),
                                                     {Value("A"), Value(""), Value(""), Value("")});
        rows = rs.recordCount();
    }
    if (rows != state.range(0))
        state.SkipWithError("the list is not the unit's patients");
    state.counters["rows"] = rows;
}
BENCHMARK(PatientListProcedure)
    ->ArgNames({"in_unit", "past_admissions"})
    ->Args({60, 0})
    ->Args({60, 200000})
    ->Args({50000, 0})
    ->Args({200000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
