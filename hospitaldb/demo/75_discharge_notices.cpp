// Discharge orders of a few in-patients: sent to Billing this morning, one
// of them already cleared by the unit, one still only saved.
#include "demobuilder.h"

namespace hospitaldb {

// Each table entry becomes one notice row, its HospNum looked up by IDNum. Names and times are
// drawn from the shared builder, so an added entry or draw changes the values after it.
void demo_75_discharge_notices(DemoBuilder &b)
{
    const QStringList &inpatients = b.list(QStringLiteral("inpatients"));
    const QStringList &employees = b.list(QStringLiteral("employees"));
    struct Notice { int patient; const char *status; bool cleared; };
    // patient is a zero-based position in the inpatients list, not an IDNum.
    const Notice notices[] = {{7, "F", false}, {19, "P", false}, {33, "F", true}, {48, "S", false}};
    for (const Notice &n : notices) {
        // A shorter list drops entries instead of failing: with 40 in-patients the one at 48 is
        // skipped and the other three are written.
        if (n.patient >= inpatients.size())
            continue;
        const QString idNum = inpatients[n.patient];
        const Value hospNum =
            b.db().execute(QStringLiteral("SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE IDNum = ?"), {Value(idNum)}).field(0);
        // One to three hours back, so the times derived from it stay in the past: ordered 60
        // minutes ago, the notice is dated 50 and the clearance 30 minutes ago.
        const QDateTime ordered = b.now().addSecs(-60 * b.number(60, 180));
        // QByteArray makes this compare the text, not the pointers.
        const bool sent = QByteArray(n.status) != "S";
        b.insert(QStringLiteral("STATION.tbNurseDcrNotice"),
                 {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("StationID"), QStringLiteral("RecordStatus"),
                  QStringLiteral("OrderedDate"), QStringLiteral("BillUpTo"), QStringLiteral("FinalDiagnosis"),
                  QStringLiteral("MedicalFees"), QStringLiteral("Remarks"), QStringLiteral("Noticedate"),
                  QStringLiteral("DischargeNurse"), QStringLiteral("UserID"), QStringLiteral("ClearDate"),
                  QStringLiteral("ClearRemarks")},
                 {Value(idNum), hospNum, Value("ZTK"), Value(n.status), Value(ordered), Value(b.now().date().startOfDay(Qt::UTC)),
                  Value("IMPROVED"), Value(""), Value("MAY GO HOME"), sent ? Value(ordered.addSecs(600)) : Value(),
                  Value(b.pick(employees)), n.cleared ? Value(b.pick(employees)) : Value(),
                  n.cleared ? Value(ordered.addSecs(1800)) : Value(), n.cleared ? Value("CLEARED, NO CHARGES") : Value()});
    }
}

} // namespace hospitaldb
