// What the unit's in-patients went through during their stays, for their
// clinical summaries: final diagnoses of the stays that ended, the
// medicines the pharmacy posted (pharmacy lines of the nurse log book), and
// the radiologists' readings of the released x-ray, ultrasound and CT-scan
// results. One of today's in-patients, the first without any earlier stay,
// gets two earlier admissions, so the demo has a patient with three stays.
#include "chargeitems.h"
#include "demobuilder.h"
#include "examcatalogue.h"
#include "inventoryitems.h"

#include <QHash>

namespace hospitaldb {

namespace {

// The medicines by their names in the item master; their codes and prices
// are the pharmacy's.
struct Drug
{
    // name is the key for the lookup in the item master and must match an item there; dosage is
    // plain text that goes into the log book as it is.
    const char *name, *dosage;
    // Units for the whole log line, multiplied by the item's price to get its amount.
    int quantity;
};

// Quantities go with the dosage: 9 vials at one every 8 hours last three days, as do 3 vials at
// one a day. postMedicines() draws from this table, so adding or removing a line changes which
// medicines the same draws give.
const Drug kDrugs[] = {
    {"CEFUROXIME 750MG VIAL", "750MG IV Q8H", 9},
    {"CEFTRIAXONE 1G VIAL", "1G IV OD", 3},
    {"PARACETAMOL 500MG TAB", "1 TAB Q4H PRN", 10},
    {"PARACETAMOL 300MG/2ML AMP", "300MG IV Q4H PRN", 4},
    {"OMEPRAZOLE 40MG VIAL", "40MG IV OD", 3},
    {"AMLODIPINE 10MG TAB", "1 TAB OD", 5},
    {"LOSARTAN 50MG TAB", "1 TAB OD", 5},
    {"METFORMIN 500MG TAB", "1 TAB BID", 10},
    {"SALBUTAMOL 2.5MG NEBULE", "1 NEB Q6H", 8},
    {"D5LR 1L", "30 GTTS/MIN", 2},
    {"PLAIN NSS 1L", "KVO", 1},
    {"IPRATROPIUM+SALBUTAMOL NEBULE", "1 NEB Q8H PRN", 6},
    {"TRAMADOL 50MG CAP", "1 CAP Q8H PRN", 6},
    {"FUROSEMIDE 20MG AMP", "20MG IV Q12H", 4},
    {"INSULIN REGULAR 100IU/ML", "PER SLIDING SCALE", 1},
    {"METOCLOPRAMIDE 10MG AMP", "10MG IV Q8H PRN", 3},
    {"KETOROLAC 30MG AMP", "30MG IV Q8H", 3},
};

// Radiology exams by the department and code of their catalogues, with the
// readings they get.
struct Exam
{
    // The department as the exam catalogue names it. Ultrasound is "US" here but 'UL' in the
    // released results, so the two are compared through releasingDepartment() and not directly.
    const char *revenue, *code;
    // The first reading is the normal one, the second has a finding. releaseResult() takes these
    // positions as its reading argument, so their order has to be the same for each exam.
    const char *readings[2];
};

// demo_80_stay_histories() picks the showcase's exams by position: 0 is the chest film, 1 the
// plain abdomen and 3 the whole abdominal ultrasound. New exams belong at the end, or those
// positions have to be changed as well.
const Exam kExams[] = {
    {"XR", "CXPA",
     {"Both lung fields are clear. The heart is not enlarged. The diaphragm and costophrenic sulci are intact.\n"
      "IMPRESSION: Normal chest findings.",
      "Hazy infiltrates are seen in the right lower lung field. The heart is not enlarged. The right costophrenic "
      "sulcus is blunted.\nIMPRESSION: Pneumonia, right lower lobe, with minimal pleural effusion."}},
    {"XR", "KUB",
     {"Nonspecific bowel gas pattern. No radiopaque lithiasis along the expected course of the urinary tract.\n"
      "IMPRESSION: Unremarkable plain abdomen.",
      "A 0.6 cm radiopaque density is seen at the level of L3, right paravertebral area.\n"
      "IMPRESSION: Consider right ureterolithiasis."}},
    {"CT", "CTHP",
     {"No intra- or extra-axial hemorrhage. The ventricles and sulci are normal for age. Midline structures are "
      "not shifted.\nIMPRESSION: Normal plain cranial CT scan.",
      "A hypodense area is seen in the left basal ganglia and internal capsule, without mass effect.\n"
      "IMPRESSION: Acute to subacute infarct, left basal ganglia."}},
    {"US", "UWAB",
     {"The liver is normal in size with homogeneous parenchymal echo pattern. The gallbladder, pancreas, spleen "
      "and both kidneys are unremarkable.\nIMPRESSION: Normal whole abdominal ultrasound.",
      "The liver shows increased parenchymal echogenicity. The gallbladder contains several echogenic foci with "
      "posterior shadowing, the largest 0.8 cm.\nIMPRESSION: Fatty liver. Cholelithiasis."}},
    {"US", "UKUB",
     {"Both kidneys are normal in size and echo pattern, without lithiasis or hydronephrosis. The urinary "
      "bladder is well distended with smooth walls.\nIMPRESSION: Normal kidneys and urinary bladder.",
      "Both kidneys are small with increased cortical echogenicity and poor corticomedullary differentiation.\n"
      "IMPRESSION: Bilateral renal parenchymal disease."}},
};

// The final diagnosis a stay ended with, by its admitting diagnosis.
const char *const kFinalDiagnoses[][2] = {
    {"COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK", "COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK, RESOLVED"},
    {"ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION", "ACUTE GASTROENTERITIS, REHYDRATED"},
    {"DENGUE FEVER WITH WARNING SIGNS", "DENGUE FEVER WITH WARNING SIGNS, CONVALESCENT PHASE"},
    {"HYPERTENSIVE URGENCY", "HYPERTENSIVE URGENCY; ESSENTIAL HYPERTENSION STAGE 2"},
    {"TYPE 2 DIABETES MELLITUS, UNCONTROLLED", "TYPE 2 DIABETES MELLITUS, CONTROLLED ON INSULIN"},
    {"URINARY TRACT INFECTION", "ACUTE PYELONEPHRITIS, RIGHT"},
    {"CHRONIC KIDNEY DISEASE STAGE 5", "CHRONIC KIDNEY DISEASE STAGE 5 ON MAINTENANCE HEMODIALYSIS"},
    {"ACUTE APPENDICITIS", "ACUTE SUPPURATIVE APPENDICITIS, S/P APPENDECTOMY"},
    {"PREGNANCY UTERINE 39 WEEKS, IN LABOR", "G2P2 (2002) PU 39 WEEKS, DELIVERED BY NSD"},
    {"BRONCHIAL ASTHMA IN ACUTE EXACERBATION", "BRONCHIAL ASTHMA, PARTLY CONTROLLED"},
    {"CONGESTIVE HEART FAILURE", "CONGESTIVE HEART FAILURE, FUNCTIONAL CLASS II"},
    {"CEREBROVASCULAR DISEASE, INFARCT", "CEREBROVASCULAR DISEASE, INFARCT, LEFT MCA TERRITORY"},
};

// An out-patient visit's diagnosis, by its chief complaint.
const char *const kVisitDiagnoses[][2] = {
    {"FEVER", "ACUTE VIRAL SYNDROME"},          {"COUGH AND COLDS", "ACUTE UPPER RESPIRATORY TRACT INFECTION"},
    {"FOLLOW-UP CHECK-UP", "FOR FOLLOW-UP"},    {"HEMODIALYSIS SESSION", "CKD STAGE 5 ON MAINTENANCE HEMODIALYSIS"},
    {"WOUND DRESSING", "HEALING SURGICAL WOUND"}, {"LABORATORY WORK-UP", "FOR LABORATORY WORK-UP"},
    {"PRENATAL CHECK-UP", "PREGNANCY UTERINE, NORMAL"}, {"ABDOMINAL PAIN", "ACID PEPTIC DISEASE"},
    {"HYPERTENSION FOLLOW-UP", "ESSENTIAL HYPERTENSION, CONTROLLED"}, {"VACCINATION", "FOR IMMUNIZATION"},
};

// One row of tbPatient with the station of its room, as staysOfCurrentPatients() reads it; the
// methods that write medicines and results take their patient, station and time limits from it.
struct Stay
{
    QString idNum, hospNum, station;
    QDateTime admitted, discharged; // discharged invalid while the stay lasts
};

// Holds what the steps share: the builder, the running numbers and the readings fixed in advance.
// One object has to serve the whole run, because readReleasedResults() looks up what
// releaseResult() remembered, and a second object would start the numbers again from the same
// values.
class Histories
{
public:
    explicit Histories(DemoBuilder &b) : m_b(b) {}

    void writeFinalDiagnoses();
    QString addEarlierStays();
    QList<Stay> staysOfCurrentPatients();
    void postMedicines(const Stay &stay);
    // reading: which of the exam's readings it gets; -1 for either.
    void releaseResult(const Stay &stay, const Exam &exam, int reading = -1);
    void releaseResults(const Stay &stay);
    void readReleasedResults();

private:
    QDateTime during(const Stay &stay, int marginMinutes);
    // The reference to an array of four lets the compiler refuse a table of another length, which
    // a plain pointer would not.
    void admitEarlier(const QString &idNum, const QString &hospNum, const QDateTime &admitted, int days,
                      const char *room, const char *const (&diagnosis)[4]);

    // Borrowed, not owned; the builder has to outlive this object.
    DemoBuilder &m_b;
    // Shared by medicines and radiology results, so a number is used once between them: if a
    // medicine takes PH760000, the next result may be 760001.
    int m_requestNumber = 760000;
    // Advances by one for each reading written, across the three result tables.
    int m_controlNumber = 42000;
    // Has entries just for results whose reading was chosen by the caller; for the others
    // readReleasedResults() draws one.
    QHash<QString, int> m_readings; // request number -> reading
};

// Draws a moment between five minutes after admission and marginMinutes before the end of the
// stay. Callers use the margin to leave room for what follows the moment, such as the processing
// of a request.
QDateTime Histories::during(const Stay &stay, int marginMinutes)
{
    // A stay that still lasts is treated as ending now, so its events are not placed in the future
    // beyond the short floor below.
    const QDateTime end = stay.discharged.isValid() ? stay.discharged : m_b.now();
    // Two days with a margin of 90 minutes leave 172800 - 5400 = 167400 seconds. One hour would
    // leave -1800, so the floor of 600 applies and the range for the draw, which starts at 300,
    // stays valid; the margin is then not kept.
    const qint64 span = qMax<qint64>(600, stay.admitted.secsTo(end) - 60 * marginMinutes);
    // The cap of 103,680,000 seconds, or 1200 days, keeps the span within an int before the cast.
    return stay.admitted.addSecs(m_b.number(300, int(qMin<qint64>(span, 60LL * 24 * 3600 * 20))));
}

// Works from two tables: stays are matched in memory by their admitting diagnosis, out-patient
// visits in SQL by their chief complaint. In both, rows without a discharge date are left as they
// are.
void Histories::writeFinalDiagnoses()
{
    QHash<QString, QString> finals;
    for (const auto &f : kFinalDiagnoses)
        finals.insert(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]));
    const Recordset stays = m_b.db().execute(
        QStringLiteral("SELECT IDNum, AdmittingDiagnosis FROM PATIENT_DATA.tbPatient WHERE DischDate IS NOT NULL"));
    // The admitting diagnosis is also the fallback, so a stay whose diagnosis is not in the table
    // ends with the one it began with.
    for (int row = 0; row < stays.recordCount(); ++row)
        m_b.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET FinalDiagnosis = ? WHERE IDNum = ?"),
                         {Value(finals.value(stays.value(row, 1).toString(), stays.value(row, 1).toString())),
                          stays.value(row, 0)});
    // One UPDATE per complaint covers the visits that have it. The text must match exactly; a
    // visit with a complaint not listed keeps its Diagnosis1.
    for (const auto &v : kVisitDiagnoses)
        m_b.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbOutPatient SET Diagnosis1 = ? "
                                        "WHERE ChiefComplaint = ? AND DischDate IS NOT NULL"),
                         {Value(v[1]), Value(v[0])});
}

// Writes a finished stay as a pair of rows, in tbPatient and tbPatient2, under the same IDNum. The
// caller supplies an IDNum not yet in use. The four diagnosis texts are, in order, the admitting
// diagnosis, the chief complaint, the admitting impression and the final diagnosis.
void Histories::admitEarlier(const QString &idNum, const QString &hospNum, const QDateTime &admitted, int days,
                             const char *room, const char *const (&diagnosis)[4])
{
    const QStringList &doctors = m_b.list(QStringLiteral("doctors"));
    // The hours come on top of the full days and may pass midnight: admitted at 21:40 for 6 days
    // with 3 hours drawn, the patient leaves at 00:40 on the seventh day after.
    const QDateTime discharged = admitted.addDays(days).addSecs(3600 * m_b.number(1, 5));
    const QDate born = m_b.db()
                           .execute(QStringLiteral("SELECT BirthDate FROM PATIENT_DATA.tbMaster WHERE HospNum = ?"),
                                    {Value(hospNum)})
                           .field(0)
                           .toDateTime()
                           .date();
    // Age at that admission, not today's, in years of 365 days cut to a whole number: 16500 days
    // give 45. Without a valid birth date 40 is used, and the row below never stores less than 1.
    const int age = born.isValid() ? int(born.daysTo(admitted.date()) / 365) : 40;
    // Billing is dated an hour before the discharge, which is still after the admission because
    // the stay lasts days.
    m_b.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
               {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DischDate"),
                QStringLiteral("BillingDate"), QStringLiteral("RoomID"), QStringLiteral("Age"), QStringLiteral("AdmType"),
                QStringLiteral("Membership"), QStringLiteral("HowAdmittedID"), QStringLiteral("AdmittingDr"),
                QStringLiteral("AttendingDr1"), QStringLiteral("AdmittingDiagnosis"), QStringLiteral("ChiefComplaint"),
                QStringLiteral("AdmittingImpression"), QStringLiteral("FinalDiagnosis"), QStringLiteral("OkeyLab"),
                QStringLiteral("OkeyXray"), QStringLiteral("OkeyUltra"), QStringLiteral("OkeyPH"), QStringLiteral("OkeyCT")},
               {Value(idNum), Value(hospNum), Value(admitted), Value(discharged), Value(discharged.addSecs(-3600)),
                Value(room), Value(QString::number(qMax(age, 1))), Value("REGULAR"), Value("PHILHEALTH MEMBER"),
                Value("1"), Value(m_b.pick(doctors)), Value(m_b.pick(doctors)), Value(diagnosis[0]), Value(diagnosis[1]),
                Value(diagnosis[2]), Value(diagnosis[3]), Value(true), Value(true), Value(true), Value(true), Value(true)});
    m_b.insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
               {QStringLiteral("IDNum"), QStringLiteral("DietID"), QStringLiteral("OkeyZTK"), QStringLiteral("PatientsMed"),
                QStringLiteral("TransplantID"), QStringLiteral("DialysisID")},
               {Value(idNum), Value("RD"), Value(1), Value(0), Value("0"), Value("0")});
}

// The showcase patient: a current adult in-patient without any other stay gets a
// pneumonia admission on another station last year and a gastroenteritis
// admission on the unit five months ago. Returns the patient's number.
QString Histories::addEarlierStays()
{
    // The count of stays is 1, not 0, because the current stay is in the same table. Sorting by
    // IDNum with LIMIT 1 makes the choice the same on each run over the same data, and the
    // out-patient condition keeps the patient's history to the stays added here.
    const Recordset candidates = m_b.db().execute(QStringLiteral(
        "SELECT p.HospNum FROM PATIENT_DATA.tbPatient p JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID"
        "  JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
        " WHERE p.DischDate IS NULL AND r.StationID = 'ZTK' AND m.BirthDate < ?"
        "   AND (SELECT COUNT(*) FROM PATIENT_DATA.tbPatient q WHERE q.HospNum = p.HospNum) = 1"
        "   AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutPatient o WHERE o.HospNum = p.HospNum)"
        " ORDER BY p.IDNum LIMIT 1"),
        {Value(m_b.now().addYears(-30))});
    // No patient fits the conditions: nothing is inserted and a default string goes back to the
    // caller.
    if (candidates.isEof())
        return {};
    const QString hospNum = candidates.field(0).toString();
    const QDate today = m_b.now().date();
    // In the order admitEarlier() expects. The first and last texts repeat a pair of
    // kFinalDiagnoses, so these stays read like the others with that diagnosis, though
    // writeFinalDiagnoses() has already run.
    static const char *const pneumonia[] = {"COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK", "COUGH AND FEVER OF 5 DAYS",
                                            "PNEUMONIA, RIGHT LOWER LOBE",
                                            "COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK, RESOLVED"};
    static const char *const gastro[] = {"ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION",
                                         "LOOSE BOWEL MOVEMENT, VOMITING", "AGE WITH MODERATE DEHYDRATION",
                                         "ACUTE GASTROENTERITIS, REHYDRATED"};
    // The caller recognizes the two stays by these IDNums when it chooses their readings, so a
    // change here has to be made in demo_80_stay_histories() too.
    admitEarlier(QStringLiteral("259001"), hospNum, QDateTime(today.addDays(-412), QTime(21, 40), Qt::UTC), 6,
                 "2N-201", pneumonia);
    admitEarlier(QStringLiteral("259002"), hospNum, QDateTime(today.addDays(-151), QTime(9, 15), Qt::UTC), 3, "306",
                 gastro);
    return hospNum;
}

// Returns the stays of patients who are in the hospital now, their ended ones included, so the
// showcase appears three times. Patients who have left altogether are not in the list and get no
// medicines or results from this step.
QList<Stay> Histories::staysOfCurrentPatients()
{
    // The subquery selects by HospNum to bring in the earlier stays. The LEFT JOIN keeps a stay
    // whose room is missing or unknown and COALESCE puts it on the unit. Sorting by IDNum fixes
    // which stay gets which draws and request numbers.
    const Recordset rs = m_b.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, COALESCE(r.StationID, 'ZTK'), p.AdmDate, p.DischDate"
        "  FROM PATIENT_DATA.tbPatient p LEFT JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID"
        " WHERE p.HospNum IN (SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE DischDate IS NULL)"
        " ORDER BY p.IDNum"));
    QList<Stay> stays;
    // An open stay is known by its invalid discharge time; during(), postMedicines() and
    // releaseResults() all test for that.
    for (int row = 0; row < rs.recordCount(); ++row)
        stays.append({rs.value(row, 0).toString(), rs.value(row, 1).toString(), rs.value(row, 2).toString(),
                      rs.value(row, 3).toDateTime(), rs.value(row, 4).toDateTime()});
    return stays;
}

// Writes 3 to 7 pharmacy lines for the stay. The times are drawn first and the remaining details
// line by line, and the same medicine may come up more than once.
void Histories::postMedicines(const Stay &stay)
{
    const QStringList &doctors = m_b.list(QStringLiteral("doctors"));
    const QStringList &employees = m_b.list(QStringLiteral("employees"));
    QList<QDateTime> times;
    for (int i = m_b.number(3, 7); i > 0; --i)
        times << during(stay, 90);
    // Request numbers are given out in the loop below, so sorting first makes them rise with the
    // request time within the stay.
    std::sort(times.begin(), times.end());
    for (const QDateTime &requested : times) {
        const Drug &drug = m_b.pick(kDrugs);
        // Goes from the name to the item's code and from there to the pharmacy's charge item, so
        // code, price and description in the log book come from one entry and can't disagree.
        const ChargeItem &item = chargeItem(QStringLiteral("PH"), inventoryItemNamed(QString::fromLatin1(drug.name)).code);
        // At most 80 minutes after the request. As requests keep 90 minutes from the end, a stay
        // long enough for that margin has its medicine processed at least 10 minutes before the
        // discharge. The chance below is drawn for open stays alone, and not when the time lies
        // ahead, so reordering that condition would shift the data after it.
        QDateTime processed = requested.addSecs(60 * m_b.number(15, 80));
        // A request of the last hours may still wait at the pharmacy.
        if (!stay.discharged.isValid() && (processed > m_b.now() || m_b.chance(0.1)))
            processed = QDateTime();
        const int requestNum = m_requestNumber++;
        // The draw that once priced the line, kept so that the rows after it come out as before.
        m_b.number(2, 60);
        // The amount is for the whole line: 10 tablets at 2.50 make 25.00. A waiting request has
        // both ProcessDate and ProcessBy null, so the two have to be set together.
        m_b.insert(QStringLiteral("STATION.tbNurseLogBook"),
                   {QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("PatientType"), QStringLiteral("ItemID"),
                    QStringLiteral("Amount"), QStringLiteral("Quantity"), QStringLiteral("Dosage"), QStringLiteral("RequestDate"),
                    QStringLiteral("RevenueID"), QStringLiteral("RequestDoctorCode"), QStringLiteral("UserID"),
                    QStringLiteral("Description"), QStringLiteral("StationID"), QStringLiteral("IsStat"),
                    QStringLiteral("IsGeneric"), QStringLiteral("RequestNum"), QStringLiteral("ProcessDate"),
                    QStringLiteral("ProcessBy")},
                   {Value(stay.hospNum), Value(stay.idNum), Value("I"), Value(item.code),
                    Value(item.price * drug.quantity), Value(double(drug.quantity)), Value(drug.dosage),
                    Value(requested), Value("PH"), Value(m_b.pick(doctors)), Value(m_b.pick(employees)),
                    Value(item.name), Value(stay.station), Value("N"), Value("0"),
                    Value(QStringLiteral("PH%1").arg(requestNum)), processed.isValid() ? Value(processed) : Value(),
                    processed.isValid() ? Value("PHARMACY") : Value()});
    }
}

// Puts a released exam into the master file without its reading; readReleasedResults() adds that
// later from the row. May write nothing, when the drawn time is too recent.
void Histories::releaseResult(const Stay &stay, const Exam &exam, int reading)
{
    const QDateTime verified = during(stay, 180);
    // Printing is dated half an hour after the verification, so the hour kept here puts both in
    // the past. Returning before the number is taken leaves no gap in the request numbers.
    if (verified > m_b.now().addSecs(-3600))
        return;
    const CatalogueExam catalogued = catalogueExam(QString::fromUtf8(exam.revenue), QString::fromUtf8(exam.code));
    const QString requestNum = QString::number(m_requestNumber++);
    // The master file row has no column for the choice, so it is kept here under the request
    // number, the key readReleasedResults() reads back. With -1 nothing is stored and the reading
    // is left to a draw.
    if (reading >= 0)
        m_readings.insert(requestNum, reading);
    // The CS number uses the counter after it has moved on: request 760000 gets CS800001. The
    // department is the releasing one, which readReleasedResults() filters on.
    m_b.insert(QStringLiteral("STATION.tbCommMasterFile"),
               {QStringLiteral("RequestNum"), QStringLiteral("DeptCode"), QStringLiteral("StationID"),
                QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("CSNumber"), QStringLiteral("ExamID"),
                QStringLiteral("ExamName"), QStringLiteral("VerifiedDate"), QStringLiteral("VerifiedBy"),
                QStringLiteral("PrintedDate"), QStringLiteral("PrintedBy")},
               {Value(requestNum), Value(releasingDepartment(catalogued.revenueId)), Value(stay.station),
                Value(stay.hospNum), Value(stay.idNum), Value(QStringLiteral("CS%1").arg(m_requestNumber + 40000)),
                Value(catalogued.code), Value(catalogued.name),
                Value(verified), Value("RADTECH"), Value(verified.addSecs(1800)), Value("NURSE")});
}

// Earlier stays have their own results; the current stays got theirs when
// the departments released them this month.
void Histories::releaseResults(const Stay &stay)
{
    if (!stay.discharged.isValid())
        return;
    // The count is drawn once, as the loop starts, and may be 0. Each exam is drawn separately, so
    // one stay can have the same exam twice.
    for (int i = m_b.number(0, 3); i > 0; --i)
        releaseResult(stay, m_b.pick(kExams));
}

// Every released radiology result gets its reading.
void Histories::readReleasedResults()
{
    // Reads the whole master file, so results that other steps released are given readings along
    // with those of releaseResult(). The order by request number fixes which result gets which
    // draws and control number.
    const Recordset released = m_b.db().execute(QStringLiteral(
        "SELECT RequestNum, DeptCode, HospNum, IDNum, ExamID, VerifiedDate FROM STATION.tbCommMasterFile"
        " WHERE DeptCode IN ('XR', 'UL', 'CT') ORDER BY RequestNum"));
    const QStringList &radiologists = m_b.list(QStringLiteral("radiologists"));
    for (int row = 0; row < released.recordCount(); ++row) {
        const QString dept = released.value(row, 1).toString();
        const QString examId = released.value(row, 4).toString();
        const Exam *exam = nullptr;
        // Both code and department have to agree, the catalogue's department being translated to
        // the releasing one first.
        for (const Exam &e : kExams)
            if (examId == QLatin1String(e.code) && dept == releasingDepartment(QString::fromUtf8(e.revenue)))
                exam = &e;
        // An exam not in kExams is passed over before anything is drawn, so it gets no reading and
        // uses up no control number.
        if (!exam)
            continue;
        // Becomes the result date, with the transaction 1 to 5 hours earlier. For the text, a
        // reading fixed by releaseResult() wins; otherwise about 40% get the one with a finding.
        // The chance is drawn in either case, because the default argument of value() is evaluated
        // even when the key is found.
        const QDateTime verified = released.value(row, 5).toDateTime();
        // The query lets through three departments, so what is neither XR nor UL is a CT-scan.
        const QString table = dept == u"XR" ? QStringLiteral("RADIOLOGY.tbXRResult")
                              : dept == u"UL" ? QStringLiteral("RADIOLOGY.tbULResult")
                                              : QStringLiteral("RADIOLOGY.tbCTResult");
        // The ultrasound readings carry the catalogue's item code.
        m_b.insert(table,
                   {QStringLiteral("RequestNum"), QStringLiteral("HospNum"), QStringLiteral("IDNum"),
                    dept == u"UL" ? QStringLiteral("ItemCode") : QStringLiteral("ExamID"),
                    QStringLiteral("TransDate"), QStringLiteral("ResultDate"), QStringLiteral("Interpretation"),
                    QStringLiteral("XrayNum"), QStringLiteral("ControlNum"), QStringLiteral("RadCode")},
                   {released.value(row, 0), released.value(row, 2), released.value(row, 3), Value(examId),
                    Value(verified.addSecs(-60 * m_b.number(60, 300))), Value(verified),
                    Value(exam->readings[m_readings.value(released.value(row, 0).toString(), m_b.chance(0.4) ? 1 : 0)]),
                    Value(QStringLiteral("%1-%2").arg(dept).arg(m_controlNumber + 5000)),
                    Value(QString::number(m_controlNumber)), Value(m_b.pick(radiologists))});
        // Moved on after the insert because the row uses the number twice: the first reading has
        // control number 42000 and, for an x-ray, the film number XR-47000.
        ++m_controlNumber;
    }
}

} // namespace

// The order of the calls matters. The earlier stays must exist before the list of stays is read,
// or they would get no medicines or results, and the readings come last because they are made from
// the released rows.
void demo_80_stay_histories(DemoBuilder &b)
{
    Histories h(b);
    h.writeFinalDiagnoses();
    // Kept to tell the showcase's stays from the others in the loop; its results are chosen, not
    // drawn.
    const QString showcase = h.addEarlierStays();
    for (const Stay &stay : h.staysOfCurrentPatients()) {
        h.postMedicines(stay);
        if (stay.hospNum == showcase) {
            // Readings that fit the showcase's stays: the pneumonia on its
            // chest film, a clear abdomen after the gastroenteritis.
            const bool pneumonia = stay.idNum == u"259001";
            // Each of the three stays may get a chest film: the one with a finding for the
            // pneumonia, the normal one for the gastroenteritis and the current stay. A current
            // stay of another patient gets no result here.
            h.releaseResult(stay, kExams[0], pneumonia ? 1 : 0);
            if (stay.idNum == u"259002") {
                // Exam 3 is the abdominal ultrasound and exam 1 the plain film, both with reading
                // 0, the normal one.
                h.releaseResult(stay, kExams[3], 0);
                h.releaseResult(stay, kExams[1], 0);
            }
        } else {
            h.releaseResults(stay);
        }
    }
    // Has to follow the loop: a result released after this call would stay in the master file
    // without a reading.
    h.readReleasedResults();
}

} // namespace hospitaldb
