// What the unit gave of the medicines the pharmacy posted to the current
// stays: most postings are partly given, some wholly, some not yet, so an
// open chart has medicines left to administer. Also the counter the
// pharmacy's transcription assessments are numbered from.
#include "demobuilder.h"

namespace hospitaldb {

void demo_83_administered_medicines(DemoBuilder &b)
{
    b.insert(QStringLiteral("BILLING.tbAssessmentNum"), {QStringLiteral("AssessmentNum")}, {Value(1001)});

    const QStringList &nurses = b.list(QStringLiteral("positions:STAFF NURSE"));
    const QStringList &employees = b.list(QStringLiteral("employees"));
    if (nurses.isEmpty() || employees.isEmpty())
        return;
    const Recordset posted = b.db().execute(
        QStringLiteral("SELECT l.IDNum, l.ItemID, l.RequestNum, l.Quantity, l.ProcessDate"
                       "  FROM STATION.tbNurseLogBook l JOIN PATIENT_DATA.tbPatient p ON p.IDNum = l.IDNum"
                       " WHERE l.RevenueID = 'PH' AND l.ProcessDate IS NOT NULL AND l.CancelDate IS NULL"
                       "   AND p.DischDate IS NULL AND l.RequestNum IS NOT NULL"
                       " ORDER BY l.LogID"));
    for (int row = 0; row < posted.recordCount(); ++row) {
        const int quantity = int(posted.value(row, 3).toInteger());
        const QDateTime processed = posted.value(row, 4).toDateTime();
        if (quantity <= 0 || !processed.isValid())
            continue;
        // A fifth not given yet, a fifth given whole, the rest in part.
        const int kind = b.number(0, 4);
        const int given = kind == 0 ? 0 : kind == 1 ? quantity : b.number(0, quantity - 1);
        QDateTime when = processed;
        for (int dose = 0; dose < given; ++dose) {
            when = when.addSecs(60 * b.number(30, 360));
            if (when >= b.now())
                break;
            b.insert(QStringLiteral("STATION.tbNurseAdministeredMeds"),
                     {QStringLiteral("IDNum"), QStringLiteral("DrugCode"), QStringLiteral("RequestNum"),
                      QStringLiteral("Quantity"), QStringLiteral("AdministeredDate"), QStringLiteral("AdministeredBy"),
                      QStringLiteral("EnteredBy"), QStringLiteral("EnteredDate")},
                     {posted.value(row, 0), posted.value(row, 1), posted.value(row, 2), Value(1.0), Value(when),
                      Value(b.pick(nurses)), Value(b.pick(employees)),
                      Value(std::min(when.addSecs(60 * b.number(5, 45)), b.now()))});
        }
    }
}

} // namespace hospitaldb
