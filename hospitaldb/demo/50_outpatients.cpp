// Out-patient visits: today's registrations at the unit, and earlier visits.
#include "demobuilder.h"

namespace hospitaldb {

// Needs the patients and doctors lists filled beforehand, since both are picked from here, and
// leaves today's visit numbers in the outpatients list.
void demo_50_outpatients(DemoBuilder &b)
{
    const QDate today = b.now().date();
    const QStringList &patients = b.list(QStringLiteral("patients"));
    const QStringList &doctors = b.list(QStringLiteral("doctors"));
    const char *const complaints[] = {"FEVER", "COUGH AND COLDS", "FOLLOW-UP CHECK-UP", "HEMODIALYSIS SESSION",
                                      "WOUND DRESSING", "LABORATORY WORK-UP", "PRENATAL CHECK-UP", "ABDOMINAL PAIN",
                                      "HYPERTENSION FOLLOW-UP", "VACCINATION"};
    QStringList &visits = b.list(QStringLiteral("outpatients"));
    // Each call makes several random draws, the hospital number first and then those in the values
    // list from left to right, so moving one changes the data that follows.
    auto visit = [&](const QString &idNum, const QDateTime &registered, const QDateTime &discharged, bool billed) {
        const QString hospNum = patients[b.number(0, int(patients.size()) - 1)];
        b.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                 {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DischDate"),
                  QStringLiteral("BillingDate"), QStringLiteral("DeptCode"), QStringLiteral("Doctor1"), QStringLiteral("Doctor2"),
                  QStringLiteral("Doctor3"), QStringLiteral("ChiefComplaint"), QStringLiteral("HowAdmittedID"),
                  QStringLiteral("RateType")},
                 {Value(idNum), Value(hospNum), Value(registered), Value(discharged),
                  Value(billed ? registered.addSecs(3 * 3600) : QDateTime()), Value("ZTK"), Value(b.pick(doctors)),
                  b.chance(0.3) ? Value(b.pick(doctors)) : Value(), b.chance(0.2) ? Value(b.pick(doctors)) : Value(),
                  Value(b.pick(complaints)), Value("1"), Value(b.chance(0.15) ? "A" : "B")});
        return idNum;
    };
    // Today's registrations, spread over the day so far, the latest a few minutes ago.
    const int span = qMax(10, b.now().time().msecsSinceStartOfDay() / 60000 - 10);
    for (int i = 0; i < 150; ++i) {
        // Counts back from now, so the times rise with i. At 10:00 span is 590: the first visit
        // lies 5 + 586 minutes back, shortly after midnight, and the last 5 minutes back, each up
        // to 59 seconds more.
        const QDateTime registered = b.now().addSecs(-60 * (5 + (149 - i) * span / 150) - b.number(0, 59));
        // Not discharged yet; every ninth is billed, at i = 4, 13, 22 and so on.
        visits << visit(QString::number(880000 + i) + u'B', registered, QDateTime(), i % 9 == 4);
    }
    for (int i = 0; i < 800; ++i) {
        const QDateTime registered(today.addDays(-b.number(1, 2 * 365)), QTime(b.number(6, 19), b.number(0, 59)), Qt::UTC);
        // These numbers end at 742347, below today's 880000, so the two sets can't clash. They are
        // not added to the list.
        visit(QString::number(700000 + i * 53) + u'B', registered, registered.addSecs(b.number(1, 6) * 3600), true);
    }
}

} // namespace hospitaldb
