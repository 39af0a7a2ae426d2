// Admissions: the unit's current in-patients in its beds (a few of them
// billed, a few on cash basis), and earlier, discharged stays of the same
// and other patients, so histories are not empty.
#include "demobuilder.h"

namespace hospitaldb {

namespace {

// The admitting diagnosis, chief complaint and impression, with whom they
// fit: the patient's sex ('F' for women only) and age in years at admission.
struct Diagnosis
{
    const char *admitting, *complaint, *impression;
    char sex;
    int fromAge, toAge;
};
const Diagnosis kDiagnoses[] = {
    {"COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK", "COUGH AND FEVER OF 3 DAYS", "PNEUMONIA", '*', 0, 120},
    {"ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION", "LOOSE BOWEL MOVEMENT", "AGE WITH MODERATE DEHYDRATION", '*', 0, 120},
    {"DENGUE FEVER WITH WARNING SIGNS", "FEVER AND BODY MALAISE", "DENGUE FEVER", '*', 2, 75},
    {"HYPERTENSIVE URGENCY", "SEVERE HEADACHE, DIZZINESS", "HYPERTENSION STAGE 2", '*', 35, 120},
    {"TYPE 2 DIABETES MELLITUS, UNCONTROLLED", "POLYURIA, WEAKNESS", "DM TYPE 2", '*', 30, 120},
    {"URINARY TRACT INFECTION", "DYSURIA AND FEVER", "UTI, RULE OUT PYELONEPHRITIS", '*', 2, 120},
    {"CHRONIC KIDNEY DISEASE STAGE 5", "BODY WEAKNESS, EDEMA", "CKD 5 FOR HEMODIALYSIS", '*', 25, 120},
    {"ACUTE APPENDICITIS", "RIGHT LOWER QUADRANT PAIN", "ACUTE APPENDICITIS", '*', 5, 70},
    {"PREGNANCY UTERINE 39 WEEKS, IN LABOR", "LABOR PAINS", "G2P1 PU 39 WEEKS", 'F', 18, 42},
    {"BRONCHIAL ASTHMA IN ACUTE EXACERBATION", "DIFFICULTY OF BREATHING", "BRONCHIAL ASTHMA", '*', 3, 75},
    {"CONGESTIVE HEART FAILURE", "EASY FATIGABILITY, ORTHOPNEA", "CHF FUNCTIONAL CLASS III", '*', 45, 120},
    {"CEREBROVASCULAR DISEASE, INFARCT", "RIGHT SIDED WEAKNESS", "CVD INFARCT", '*', 50, 120},
};

// The drawn diagnosis, or the next one that fits the patient.
const Diagnosis &fitting(int drawn, const QString &sex, int age)
{
    const int count = int(std::size(kDiagnoses));
    for (int i = 0; i < count; ++i) {
        const Diagnosis &d = kDiagnoses[(drawn + i) % count];
        if ((d.sex == '*' || sex == QLatin1Char(d.sex)) && age >= d.fromAge && age <= d.toAge)
            return d;
    }
    return kDiagnoses[0];
}

// Whole years from the birth date to the day.
int yearsOld(const QDate &born, const QDate &on)
{
    int years = on.year() - born.year();
    if (on.month() < born.month() || (on.month() == born.month() && on.day() < born.day()))
        --years;
    return qMax(0, years);
}

QDateTime at(const QDate &date, int hour, int minute) { return QDateTime(date, QTime(hour, minute), Qt::UTC); }

void admit(DemoBuilder &b, const QString &idNum, const QString &hospNum, const QString &room, QDateTime admitted,
           QDateTime discharged, QDateTime billed, bool cashBasis)
{
    // Who is admitted: sex and age for the diagnosis, and the account the
    // stay is charged to (the company's, or the patient's own under the
    // hospital number).
    const Recordset patient = b.db().execute(
        QStringLiteral("SELECT Sex, BirthDate, AccountNum, Company FROM PATIENT_DATA.tbMaster WHERE HospNum = ?"),
        {Value(hospNum)});
    const QString sex = patient.field(u"Sex").toString();
    const QDate born = patient.field(u"BirthDate").toDateTime().date();
    // An earlier stay drawn before the patient was born is the baby's first
    // month's instead.
    if (born.isValid() && admitted.date() < born.addDays(30)) {
        const qint64 later = admitted.date().daysTo(born.addDays(30)) * 24 * 3600;
        admitted = admitted.addSecs(later);
        discharged = discharged.isValid() ? discharged.addSecs(later) : discharged;
        billed = billed.isValid() ? billed.addSecs(later) : billed;
    }
    const int age = yearsOld(born, admitted.date());
    const QString account = patient.field(u"AccountNum").toString().trimmed();
    const Diagnosis &dx = fitting(b.number(0, int(std::size(kDiagnoses)) - 1), sex, age);
    const QStringList &doctors = b.list(QStringLiteral("doctors"));
    const bool allowed = !cashBasis;
    auto flag = [&](double nullChance) { return cashBasis && b.chance(nullChance) ? Value() : Value(allowed || b.chance(0.5)); };
    b.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
             {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DischDate"),
              QStringLiteral("BillingDate"), QStringLiteral("RoomID"), QStringLiteral("Age"), QStringLiteral("AdmType"),
              QStringLiteral("Membership"), QStringLiteral("HowAdmittedID"), QStringLiteral("AdmittingDr"),
              QStringLiteral("AttendingDr1"), QStringLiteral("AttendingDr2"), QStringLiteral("AdmittingDiagnosis"),
              QStringLiteral("ChiefComplaint"), QStringLiteral("AdmittingImpression"), QStringLiteral("OkeyLab"),
              QStringLiteral("OkeyXray"), QStringLiteral("OkeyUltra"), QStringLiteral("OkeyCS"), QStringLiteral("OkeyPH"),
              QStringLiteral("OkeyPT"), QStringLiteral("OkeyCT"), QStringLiteral("OkeyRTS"), QStringLiteral("OkeyAU"),
              QStringLiteral("OkeyNU"), QStringLiteral("OkeyHS"), QStringLiteral("AccountNum"), QStringLiteral("Company")},
             {Value(idNum), Value(hospNum), Value(admitted), Value(discharged), Value(billed), Value(room),
              // The draw that once gave the age stays, so that the rest of the demo stays as it was.
              (b.number(1, 89), Value(QString::number(age))), Value(b.chance(0.7) ? "REGULAR" : "EMERGENCY"),
              Value(b.chance(0.6) ? "PHILHEALTH MEMBER" : "NON-MEMBER"), Value(QString::number(b.number(1, 5))),
              Value(b.pick(doctors)), Value(b.pick(doctors)), b.chance(0.4) ? Value(b.pick(doctors)) : Value(),
              Value(dx.admitting), Value(dx.complaint), Value(dx.impression), flag(0.5), flag(0.5), flag(0.3), flag(0.3),
              flag(0.5), flag(0.3), flag(0.3), flag(0.3), flag(0.3), flag(0.3), flag(0.3),
              Value(account.isEmpty() ? hospNum : account), patient.field(u"Company")});
    b.insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
             {QStringLiteral("IDNum"), QStringLiteral("DietID"), QStringLiteral("OkeyZTK"), QStringLiteral("PatientsMed"),
              QStringLiteral("TransplantID"), QStringLiteral("DialysisID")},
             {Value(idNum), Value(b.pick(b.list(QStringLiteral("diets")))), Value(cashBasis ? 0 : 1),
              Value(b.chance(0.1) ? 1 : 0), Value("0"), Value(QString::fromUtf8(dx.admitting).contains(u"KIDNEY") ? "1" : "0")});
}

} // namespace

void demo_40_admissions(DemoBuilder &b)
{
    const QDate today = b.now().date();
    const QStringList patients = b.list(QStringLiteral("patients"));
    QStringList beds = b.list(QStringLiteral("beds"));
    QStringList &current = b.list(QStringLiteral("inpatients"));

    // Sixty of the unit's beds are taken.
    int next = 0;
    int number = 260400;
    for (int i = 0; i < 60; ++i) {
        const QString room = beds.takeAt(b.number(0, int(beds.size()) - 1));
        next += b.number(1, 60);
        const QString hospNum = patients[next % patients.size()];
        const QString idNum = QString::number(number++);
        const QDateTime admitted = b.now().addSecs(-60 * b.number(30, 14 * 24 * 60));
        const bool billed = i % 12 == 5;
        const bool cashBasis = i % 10 == 3;
        const QDateTime billing = admitted.addSecs((admitted.secsTo(b.now()) * b.number(50, 99)) / 100);
        admit(b, idNum, hospNum, room, admitted, QDateTime(), billed ? billing : QDateTime(), cashBasis);
        current << idNum;
    }

    // Earlier stays, here and on other stations, some of the current patients' own.
    const QStringList rooms = b.list(QStringLiteral("rooms"));
    const QStringList others = {QStringLiteral("2N-201"), QStringLiteral("2N-202"), QStringLiteral("3S-310")};
    for (int i = 0; i < 600; ++i) {
        const QString hospNum = i % 5 == 0 ? b.list(QStringLiteral("patients"))[(i * 37) % patients.size()] : patients[b.number(0, int(patients.size()) - 1)];
        const QDate day = today.addDays(-b.number(20, 3 * 365));
        const QDateTime admitted = at(day, b.number(0, 23), b.number(0, 59));
        const QDateTime discharged = at(day.addDays(b.number(1, 12)), b.number(8, 18), b.number(0, 59));
        admit(b, QString::number(200000 + i * 97), hospNum, b.chance(0.6) ? b.pick(rooms) : b.pick(others), admitted,
              discharged, discharged.addSecs(-3600), false);
    }
}

} // namespace hospitaldb
