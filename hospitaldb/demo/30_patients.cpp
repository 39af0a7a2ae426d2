// Five thousand patients of the hospital, most of them with no business on
// the unit today; some are covered by a company account.
#include "demobuilder.h"
#include "platform/values/datetimes.h"

namespace hospitaldb {

void demo_30_patients(DemoBuilder &b)
{
    const char *const cities[][2] = {{"SAN ISIDRO CITY", "NUEVA ESPERANZA"}, {"STA. CLARA", "NUEVA ESPERANZA"},
                                     {"MALIGAYA", "NUEVA ESPERANZA"}, {"BAGUMBAYAN", "SAN RAFAEL"},
                                     {"POBLACION", "SAN RAFAEL"}};
    const char *const barangays[] = {"BRGY. SAN ROQUE", "BRGY. STO. NIÑO", "BRGY. MABINI", "BRGY. BAGONG SILANG",
                                     "BRGY. MALIGAYA", "BRGY. POBLACION", "BRGY. SAN JOSE"};
    const char *const streets[] = {"RIZAL ST.", "BONIFACIO ST.", "MABINI ST.", "LUNA ST.", "BURGOS AVE.", "QUEZON BLVD."};
    const char *const blood[] = {"O+", "A+", "B+", "AB+", "O-", "A-"};
    const char *const companies[][2] = {{"HMO-001", "MEDICARD HEALTH PLAN"}, {"HMO-002", "LINGKOD HEALTH CARE"},
                                        {"CO-010", "SAN ISIDRO RURAL BANK"}, {"CO-011", "NUEVA ESPERANZA ELECTRIC COOP"}};
    const QDate today = b.now().date();
    QStringList &patients = b.list(QStringLiteral("patients"));
    for (int i = 0; i < 5000; ++i) {
        const QString hospNum = QString::number(100001 + i * 7 + b.number(0, 6)).rightJustified(7, u'0');
        const bool female = b.chance(0.55);
        const int ageDays = b.number(30, 90 * 365);
        const auto &city = b.pick(cities);
        QString account, company;
        if (b.chance(0.18)) {
            const auto &c = b.pick(companies);
            account = QString::fromUtf8(c[0]);
            company = QString::fromUtf8(c[1]);
        }
        b.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                 {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                  QStringLiteral("Sex"), QStringLiteral("BirthDate"), QStringLiteral("CivilStatusID"), QStringLiteral("BloodType"),
                  QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("City"), QStringLiteral("Province"),
                  QStringLiteral("ContactNo"), QStringLiteral("AccountNum"), QStringLiteral("Company")},
                 {Value(hospNum), Value(b.lastName()), Value(b.firstName(female)),
                  b.chance(0.05) ? Value(QString()) : Value(b.middleName()), Value(female ? "F" : "M"),
                  Value(QDateTime(today.addDays(-ageDays), QTime(0, 0), Qt::UTC)),
                  Value(ageDays > 25 * 365 ? (b.chance(0.7) ? "M" : "S") : "S"), Value(b.pick(blood)),
                  Value(QString::number(b.number(1, 899)) + u' ' + QString::fromUtf8(b.pick(streets))),
                  Value(b.pick(barangays)), Value(city[0]), Value(city[1]),
                  Value(QStringLiteral("09%1").arg(b.number(100000000, 999999999))),
                  // A patient who pays personally has the hospital number as account.
                  Value(account.isEmpty() ? hospNum : account), company.isEmpty() ? Value() : Value(company)});
        patients << hospNum;
    }
}

} // namespace hospitaldb
