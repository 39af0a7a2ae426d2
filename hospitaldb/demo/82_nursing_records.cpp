// Nursing records of the unit's current in-patients: vital signs taken at
// the start of each shift since admission (the last three days at most),
// a note of each shift's nurse, a nursing profile for most of them, and the
// known allergies of some patients.
#include "demobuilder.h"

namespace hospitaldb {

namespace {

// Indexed by the shift counter of the vital signs loop, so the order must follow the loop's start
// times: 0 is the 6AM start, 1 is 2PM, 2 is 10PM.
const char *const kShifts[] = {"6AM-2PM", "2PM-10PM", "10PM-6AM"};

// One is drawn at random for a shift's note, without regard to that shift's reading, so the text
// and the recorded temperature need not agree.
const char *const kNotes[] = {
    "Received patient awake, conscious and coherent. IVF infusing well. Due meds given. For monitoring.",
    "Slept at intervals. No untoward incident noted. Vital signs taken and recorded.",
    "Complained of mild pain at the operative site, pain reliever given as ordered. Kept comfortable.",
    "Tolerated diet. Ambulatory with assistance. Encouraged oral fluid intake.",
    "Febrile episode, tepid sponge bath done, paracetamol given as ordered. Attending physician informed.",
    "Seen and examined by the attending physician, with new orders carried out.",
    "Specimen for CBC and urinalysis sent to the laboratory. Awaiting results.",
    "Patient and relatives oriented to the unit's rules and routines. Side rails up.",
};
// The closing part of a profile's brief history, placed after the chief complaint, so each entry
// has to stand as a sentence of its own.
const char *const kHistoryContexts[] = {
    "No consult done before; self-medicated with paracetamol.",
    "Known hypertensive, maintained on amlodipine with poor compliance.",
    "No known illness before this admission.",
    "Diabetic for 10 years on metformin.",
    "Seen at the emergency room and advised admission.",
};
// Findings of the physical examination by what the admission is for, the
// last set for any other.
struct Findings
{
    // Looked for anywhere in the admitting diagnosis, with case counting, hence the capitals.
    const char *keyword;
    // Positional: skin, head and neck, thorax, abdomen, extremities, lymph nodes, genitalia,
    // rectal, neurological. The profile insert copies them in this order into its PE columns, so a
    // finding moved here lands in the wrong column.
    const char *text[9];
};
// Order matters, since the first matching entry wins. A diagnosis naming both pneumonia and
// dehydration gets the pneumonia findings. New keywords belong above the general set, which has to
// stay last.
const Findings kFindings[] = {
    {"PNEUMONIA", {"Warm to touch, good turgor", "No lymphadenopathy, pink conjunctivae",
                   "Symmetrical chest expansion, crackles at both bases", "Soft, non-tender", "No edema, full pulses",
                   "Not palpable", "Grossly normal", "Deferred", "Conscious, coherent, GCS 15"}},
    {"DEHYDRATION", {"Dry, poor skin turgor", "Sunken eyeballs, dry lips", "Clear breath sounds",
                     "Hyperactive bowel sounds, soft", "Weak peripheral pulses", "Not palpable", "Grossly normal",
                     "Deferred", "Awake, weak-looking"}},
    {"APPENDICITIS", {"Warm, no rashes", "Anicteric sclerae", "Clear breath sounds, regular heart rhythm",
                      "Direct tenderness at the right lower quadrant", "No edema", "Not palpable", "Grossly normal",
                      "Deferred", "Conscious, coherent"}},
    {"", {"No rashes, good turgor", "Pink conjunctivae, anicteric sclerae", "Clear breath sounds, regular heart rhythm",
          "Soft, non-tender", "No edema, full pulses", "Not palpable", "Grossly normal", "Deferred",
          "Conscious, coherent, GCS 15"}},
};

const Findings &findingsFor(const QString &diagnosis)
{
    for (const Findings &f : kFindings)
        if (diagnosis.contains(QString::fromLatin1(f.keyword)))
            return f;
    return kFindings[std::size(kFindings) - 1];
}
const char *const kAllergyCodes[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "M1", "M2", "M3", "O1", "O2"};

// Fills the four strings from the builder passed in, so the caller decides whose random sequence
// is used up. Temperature is drawn in whole tenths and then divided: 375 becomes "37.5". About 15
// in 100 fall in 37.5 to 38.9, the others in 36.2 to 37.4.
void vitalsFor(DemoBuilder &b, QString &bp, QString &temperature, QString &pulse, QString &respiration)
{
    // Diastolic is derived from systolic so that it stays 40 to 60 below it. Draws of 12 and 4
    // give 120/80; the extremes are 100/40 and 150/110.
    const int systolic = b.number(10, 15) * 10, diastolic = systolic - b.number(4, 6) * 10;
    bp = QStringLiteral("%1/%2").arg(systolic).arg(diastolic);
    // A few readings are febrile.
    temperature = QString::number((b.chance(0.15) ? b.number(375, 389) : b.number(362, 374)) / 10.0, 'f', 1);
    pulse = QString::number(b.number(64, 104));
    respiration = QString::number(b.number(16, 24));
}

} // namespace

// Walks the in-patients one at a time, writing shift readings and notes, then perhaps a profile,
// then perhaps allergies. Rows go in through b, but draws must come from the separate source: a
// single draw from b here would change what later steps get.
void demo_82_nursing_records(DemoBuilder &b)
{
    // A random source of its own, so the steps after this one get the same
    // data with or without it.
    DemoBuilder random(b.db(), b.now(), 8282);
    const QStringList &nurses = b.list(QStringLiteral("employees"));
    const QStringList &inpatients = b.list(QStringLiteral("inpatients"));
    for (int i = 0; i < inpatients.size(); ++i) {
        const Recordset stay = b.db().execute(
            QStringLiteral("SELECT HospNum, AdmDate, AdmittingDiagnosis, ChiefComplaint"
                           "  FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
            {Value(inpatients[i])});
        if (stay.isEof())
            continue;
        const QString idNum = inpatients[i];
        const QString hospNum = stay.field(u"HospNum").toString();
        const QDateTime admitted = stay.field(u"AdmDate").toDateTime();

        // A reading at the start of every shift since admission, 6AM, 2PM
        // and 10PM, and most shifts' note.
        QDateTime start = QDateTime(b.now().date().addDays(-3), QTime(6, 0), Qt::UTC);
        // Moves together with the start time in the loop header, so shifts before admission,
        // skipped with continue, still advance it and the label stays right.
        int shift = 0;
        // With the present at 3PM, the starts run from 6AM three days ago to 2PM today, eleven in
        // all.
        for (; start <= b.now(); start = start.addSecs(8 * 3600), shift = (shift + 1) % 3) {
            if (start < admitted)
                continue;
            const QString nurse = random.pick(nurses);
            // Between 5 minutes and 50 minutes 59 seconds into the shift, so a 6AM start gives
            // 6:05:00 to 6:50:59.
            const QDateTime taken = start.addSecs(60 * random.number(5, 50) + random.number(0, 59));
            QString bp, temperature, pulse, respiration;
            vitalsFor(random, bp, temperature, pulse, respiration);
            // A shift that has just begun may draw a time still ahead; its reading is left out so
            // that no row is dated in the future.
            if (taken <= b.now())
                b.insert(QStringLiteral("STATION.tbNurseVitalSigns"),
                         {QStringLiteral("IDNum"), QStringLiteral("TransDate"), QStringLiteral("BloodPressure"),
                          QStringLiteral("Temperature"), QStringLiteral("PulseRate"), QStringLiteral("RespiratoryRate"),
                          QStringLiteral("UserID")},
                         {Value(idNum), Value(taken), Value(bp), Value(temperature), Value(pulse), Value(respiration),
                          Value(nurse)});
            // Counted from the reading, so a note is never written without its reading being there
            // too. A 10PM shift's note can fall after midnight, yet keeps the label "10PM-6AM"
            // because that comes from the counter, not the clock.
            const QDateTime written = taken.addSecs(60 * random.number(20, 90));
            if (written <= b.now() && random.chance(0.8))
                b.insert(QStringLiteral("STATION.tbNurseNotes"),
                         {QStringLiteral("IDNum"), QStringLiteral("Transdate"), QStringLiteral("Notes"),
                          QStringLiteral("Dayshift"), QStringLiteral("UserID"), QStringLiteral("StationID")},
                         {Value(idNum), Value(written), Value(random.pick(kNotes)), Value(kShifts[shift]), Value(nurse),
                          Value("ZTK")});
        }

        if (random.chance(0.75)) {
            const Findings &findings = findingsFor(stay.field(u"AdmittingDiagnosis").toString());
            QStringList past, family;
            for (int n = random.number(0, 3); n > 0; --n)
                past << QString::number(random.number(1, 18));
            for (int n = random.number(0, 2); n > 0; --n)
                family << QString::number(random.number(1, 8));
            // Repeated draws collapse before the columns are filled: 5, 5, 12 leaves 5 and 12 for
            // PH1 and PH2.
            past.removeDuplicates();
            family.removeDuplicates();
            // Both parts go into one arg call, so a percent sign and digit within the complaint is
            // not taken for a placeholder.
            const QString history = QStringLiteral("Came in for %1. %2")
                                        .arg(stay.field(u"ChiefComplaint").toString().toLower(),
                                             QString::fromLatin1(random.pick(kHistoryContexts)));
            // Built up by position to match the 25 columns of the insert below: 3 here, 9
            // findings, 4 PH, 3 PSH, 4 FH, then date and user. A change to either list needs the
            // same change in the other.
            ValueList row{Value(hospNum), Value(idNum), Value(history)};
            for (const char *f : findings.text)
                row << Value(f);
            // Reading past the end of the list yields an empty string, which fills the unused
            // columns. At most three are drawn, so PH4 stays blank.
            for (int s = 0; s < 4; ++s)
                row << Value(past.value(s));
            row << Value(random.chance(0.2) ? "1" : "") << Value(random.chance(0.2) ? "2" : "") << Value("");
            for (int s = 0; s < 4; ++s)
                row << Value(family.value(s));
            row << Value(admitted.addSecs(3600)) << Value(random.pick(nurses));
            b.insert(QStringLiteral("STATION.tbNurseProfile"),
                     {QStringLiteral("Hospnum"), QStringLiteral("IDNum"), QStringLiteral("briefhistory"),
                      QStringLiteral("PEskin"), QStringLiteral("PEheadneck"), QStringLiteral("PEthorax"),
                      QStringLiteral("PEabdomen"), QStringLiteral("PEextremeties"), QStringLiteral("PElympnodes"),
                      QStringLiteral("PEgenitalia"), QStringLiteral("PErectal"), QStringLiteral("PEneurological"),
                      QStringLiteral("PH1"), QStringLiteral("PH2"), QStringLiteral("PH3"), QStringLiteral("PH4"),
                      QStringLiteral("PSH1"), QStringLiteral("PSH2"), QStringLiteral("PSH3"), QStringLiteral("FH1"),
                      QStringLiteral("FH2"), QStringLiteral("FH3"), QStringLiteral("FH4"), QStringLiteral("TransDate"),
                      QStringLiteral("UserID")},
                     row);
        }

        if (random.chance(0.3)) {
            QStringList codes;
            for (int n = random.number(1, 3); n > 0; --n)
                codes << QString::fromLatin1(random.pick(kAllergyCodes));
            // Draws of F1, M2, F1 leave two codes, so the third column gets an empty Value. At
            // least one draw is made, so the first code always exists.
            codes.removeDuplicates();
            // Keyed by hospital number, so the allergies belong to the patient, not to this stay,
            // and replace whatever the three columns held.
            b.db().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Allergy1 = ?, Allergy2 = ?, Allergy3 = ? "
                                          "WHERE HospNum = ?"),
                           {Value(codes.value(0)), codes.size() > 1 ? Value(codes[1]) : Value(),
                            codes.size() > 2 ? Value(codes[2]) : Value(), Value(hospNum)});
        }
    }
}

} // namespace hospitaldb
