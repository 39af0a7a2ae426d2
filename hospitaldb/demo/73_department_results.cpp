// Results of the rehabilitation medicine, nuclear medicine, pulmonary and
// neurology departments for some of the unit's in-patients: the therapy
// notes of a stroke patient, scans and lung tests fitting the patients'
// diagnoses, an EEG and an EMG with nerve conduction study with the data
// their reports print. The neurologist and the nuclear medicine physician
// who read them join the doctors' file here. Written without drawing on the
// random source, so the steps after this one get the data they always had.
#include "demobuilder.h"
#include "examcatalogue.h"


namespace hospitaldb {

namespace {

// One finished study of a non-neurological department. The entry carries no patient: a patient is
// matched to it at run time through the diagnosis, so the same table works whatever numbers the
// in-patients were given.
struct DepartmentStudy
{
    // The diagnosis must equal the patient's AdmittingDiagnosis character for character, case
    // included; an entry that matches nobody is passed over without a message. The exam is a code,
    // its printed name being looked up in the catalogue under the same department.
    const char *department, *exam, *diagnosis;
    // The last two are filled for the PT entries and null for the NU and PA ones, whose report is
    // the result text alone, with the impression after a line break inside it.
    const char *result, *initialEvaluation, *endorsement;
};

const DepartmentStudy kStudies[] = {
    {"PT", "PEVL", "CEREBROVASCULAR DISEASE, INFARCT",
     "Tolerated the session well. Able to sit unsupported for 10 minutes; transfers bed to chair with moderate "
     "assistance. Right grip improving.",
     "Right hemiparesis, muscle grade 2/5 upper and 3/5 lower extremity. Mild spasticity of the right elbow "
     "flexors. Fair sitting balance, poor standing balance. Goals: independent transfers, assisted gait.",
     "Continue passive and active-assisted range of motion twice a day. Turn every 2 hours; position the right arm "
     "on a pillow. Encourage sitting out of bed for meals."},
    {"PT", "PGAT", "CEREBROVASCULAR DISEASE, INFARCT",
     "Ambulated 15 metres with a quad cane and minimal assistance; knee buckling twice on the right.",
     "Standing balance fair with support. Right ankle dorsiflexion 2/5.", "Ankle-foot orthosis measured; "
     "ambulate with the nurse at least twice a day with the quad cane."},
    {"PT", "PCPT", "COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK",
     "Percussion and postural drainage of the right lower lobe; productive cough of yellowish sputum after the "
     "session. Oxygen saturation 96% on 2 L/min.",
     "Decreased breath sounds and crackles at the right base. Weak cough effort.",
     "Incentive spirometer 10 times an hour while awake. Deep breathing and coughing exercises after nebulization."},
    {"NU", "DTPA", "CHRONIC KIDNEY DISEASE STAGE 5",
     "Both kidneys are small with markedly reduced and delayed tracer uptake and poor excretion. Total GFR 9 "
     "mL/min (right 4 mL/min, left 5 mL/min).\nIMPRESSION: Severely impaired function of both kidneys.",
     nullptr, nullptr},
    {"NU", "MPI", "CONGESTIVE HEART FAILURE",
     "Stress (dipyridamole) and rest myocardial perfusion images show a large fixed defect of the inferior and "
     "inferolateral walls and a reversible defect of the anterior wall. Gated LVEF 30% with a dilated left "
     "ventricle.\nIMPRESSION: Inferolateral scar with anterior ischemia. Severely depressed left ventricular function.",
     nullptr, nullptr},
    {"NU", "THSC", "TYPE 2 DIABETES MELLITUS, UNCONTROLLED",
     "The thyroid gland is normal in size and position with homogeneous tracer uptake. No cold or hot nodule. "
     "24-hour uptake 22%.\nIMPRESSION: Normal thyroid scan.",
     nullptr, nullptr},
    {"PA", "SPIR", "BRONCHIAL ASTHMA IN ACUTE EXACERBATION",
     "FVC 2.41 L (74% predicted), FEV1 1.52 L (58% predicted), FEV1/FVC 63%. After salbutamol: FEV1 1.91 L, "
     "an increase of 26% (390 mL).\nIMPRESSION: Moderate obstructive ventilatory defect with significant "
     "bronchodilator response, consistent with asthma.",
     nullptr, nullptr},
    {"PA", "ABG", "COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK",
     "pH 7.46, pCO2 32 mmHg, pO2 68 mmHg, HCO3 22.6 mmol/L, base excess -0.8, O2 saturation 94% at FiO2 0.28.\n"
     "IMPRESSION: Respiratory alkalosis with mild hypoxemia on supplemental oxygen.",
     nullptr, nullptr},
    {"PA", "6MWT", "CONGESTIVE HEART FAILURE",
     "Walked 240 metres in six minutes with two rests. Saturation fell from 95% to 89%; heart rate 88 to 122; "
     "Borg dyspnea score 6.\nIMPRESSION: Markedly reduced exercise capacity with exertional desaturation.",
     nullptr, nullptr},
};

// One measurement of the conduction study, stored as a row of tbNeuroNCV. A nerve stimulated at
// two sites takes two entries, the distal site first.
struct Nerve
{
    const char *kind, *nerve, *side, *site;
    // Zero stands for "not measured" and is stored as an empty value by measured(), so a true zero
    // can't be expressed here.
    double latency, amplitude, velocity;
    const char *remarks;
};

const Nerve kNerves[] = {
    {"MOTOR", "Median", "RIGHT", "Wrist", 4.6, 5.8, 0, nullptr},
    {"MOTOR", "Median", "RIGHT", "Elbow", 9.1, 5.2, 46, nullptr},
    {"MOTOR", "Peroneal", "RIGHT", "Ankle", 6.2, 1.4, 0, "Low amplitude"},
    {"MOTOR", "Peroneal", "RIGHT", "Fibular head", 14.8, 1.1, 34, "Slowed"},
    {"MOTOR", "Tibial", "LEFT", "Ankle", 6.0, 2.2, 0, "Low amplitude"},
    {"MOTOR", "Tibial", "LEFT", "Knee", 16.1, 1.8, 35, "Slowed"},
    {"SENSORY", "Median", "RIGHT", "Digit II", 3.9, 12, 38, nullptr},
    {"SENSORY", "Ulnar", "RIGHT", "Digit V", 3.2, 10, 42, nullptr},
    {"SENSORY", "Sural", "RIGHT", "Calf", 0, 0, 0, "No response"},
    {"SENSORY", "Sural", "LEFT", "Calf", 0, 0, 0, "No response"},
    {"F-WAVE", "Tibial", "LEFT", "Ankle", 62.4, 0, 0, "Prolonged"},
};

// One muscle of the needle examination. The grades are kept as text because they mix words with
// marks such as "2+".
struct Muscle
{
    const char *muscle, *side, *insertional, *fibrillations, *positiveWaves, *fasciculations, *amplitude, *duration,
        *polyphasia, *recruitment;
};

// The paraspinals have "-" in the last four fields; that is stored as a literal dash, unlike the
// zeros of the nerve table, which become empty values. The written findings rest on this pattern
// too: changes in the distal leg muscles, none in the vastus lateralis or the paraspinals.
const Muscle kMuscles[] = {
    {"Tibialis anterior", "RIGHT", "Increased", "2+", "2+", "None", "Increased", "Long", "Increased", "Reduced"},
    {"Medial gastrocnemius", "RIGHT", "Increased", "1+", "1+", "None", "Increased", "Long", "Increased", "Reduced"},
    {"Vastus lateralis", "RIGHT", "Normal", "None", "None", "None", "Normal", "Normal", "Normal", "Full"},
    {"Tibialis anterior", "LEFT", "Increased", "2+", "1+", "None", "Increased", "Long", "Increased", "Reduced"},
    {"First dorsal interosseous", "RIGHT", "Normal", "None", "None", "None", "Normal", "Normal", "Normal", "Full"},
    {"Lumbar paraspinals, L5", "RIGHT", "Normal", "None", "None", "None", "-", "-", "-", "-"},
};

struct Reader
{
    const char *code, *last, *first, *middle, *specialty;
};
// The two codes are repeated as literals further down, 1312 in the readers table and 1311 as the
// Neurologist of the exams. A code changed here alone would leave those results pointing to
// another doctor number.
const Reader kReaders[] = {{"1311", "SALAZAR", "EDUARDO", "MANALO", "NEUROLOGY"},
                           {"1312", "FERRER", "ISABEL", "QUIAMBAO", "NUCLEAR MEDICINE"}};

// A null pointer becomes an empty Value, which lets the tables above use nullptr for a field that
// doesn't apply.
Value text(const char *t) { return t ? Value(QString::fromUtf8(t)) : Value(); }
// Anything not above zero becomes an empty Value, so a missing sural response is not stored as a
// latency of 0.
Value measured(double v) { return v > 0 ? Value(v) : Value(); }

QString firstOfSpecialty(DemoBuilder &b, const char *specialty)
{
    // MIN makes the choice repeatable when several doctors share the specialty. As an aggregate
    // without GROUP BY it also yields exactly one row when nobody has it, so there is a field to
    // read in that case as well, holding NULL.
    return b.db()
        .execute(QStringLiteral("SELECT MIN(DoctorID) FROM BUILD_FILE.tbCoDoctor WHERE Specialty = ?"), {Value(specialty)})
        .field(0)
        .toString();
}

} // namespace

// Reads the in-patients once, then walks the department studies and the neurological exams,
// finding a patient for both through the same lookup. The request number and the count of studies
// per patient run on from the first loop into the second, so swapping the loops would change
// numbers and dates.
void demo_73_department_results(DemoBuilder &b)
{
    for (const Reader &r : kReaders)
        b.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                 {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                  QStringLiteral("MiddleName"), QStringLiteral("Specialty")},
                 {text(r.code), text(r.last), text(r.first), text(r.middle), text(r.specialty)});
    // Reader for each department code used in kStudies. A study of a further department needs an
    // entry here, since a QHash lookup returns an empty string for an unknown key and the result
    // would have no reader.
    const QHash<QString, QString> readers = {{QStringLiteral("PT"), firstOfSpecialty(b, "FAMILY MEDICINE")},
                                             {QStringLiteral("NU"), QStringLiteral("1312")},
                                             {QStringLiteral("PA"), firstOfSpecialty(b, "PULMONOLOGY")}};
    // The columns are read by position below: 0 IDNum, 1 HospNum, 2 AdmittingDiagnosis, 3 AdmDate.
    // The descending order is what patientWith() relies on, as it stops at the first match.
    const Recordset rows = b.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.AdmittingDiagnosis, p.AdmDate FROM PATIENT_DATA.tbPatient p"
        "  JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID"
        " WHERE p.DischDate IS NULL AND r.StationID = 'ZTK' ORDER BY p.IDNum DESC"));
    // The latest admitted patient of the diagnosis; -1 when there is none.
    auto patientWith = [&](const char *diagnosis) {
        for (int r = 0; r < rows.recordCount(); ++r)
            if (rows.value(r, 2).toString() == QLatin1String(diagnosis))
                return r;
        return -1;
    };
    // Midway between the admission and now, later for each further study.
    auto during = [&](int row, int step) {
        const QDateTime admitted = rows.value(row, 3).toDateTime();
        // The fraction grows with the step, 2/4, 3/5, 4/6, but stays below 1, so a study doesn't
        // reach the present. The multiplication has to come first, because (step + 2) / (step + 4)
        // by itself is 0 in integers.
        const qint64 offset = admitted.secsTo(b.now()) * (step + 2) / (step + 4);
        // Rounds down to whole five minutes counted from the admission. With 100000 seconds since
        // admission, step 0 gives 50000, less the remainder 200, so 49800 seconds or 13 hours 50
        // minutes.
        return admitted.addSecs(offset - offset % 300);
    };
    // Advances only when a study is stored, so skipped entries leave no gaps. With a patient for
    // every entry the nine studies take 840001 to 840009 and the neurological exams 840010 and
    // 840011.
    int number = 840001;
    // Studies dated so far, by row index in the patient list. A row not seen before starts at 0,
    // the default QHash gives a new int.
    QHash<int, int> steps;
    for (const DepartmentStudy &s : kStudies) {
        const int row = patientWith(s.diagnosis);
        if (row < 0)
            continue;
        const QString department = QString::fromLatin1(s.department);
        const QDateTime done = during(row, steps[row]++);
        // A third of the time left until now. For a patient admitted ten days ago the first study
        // falls on day five and its result 40 hours later, with the release five minutes after
        // that.
        const QDateTime resulted = done.addSecs(done.secsTo(b.now()) / 3);
        // Only PT gets a reference number, derived from the request number: 840001 gives PT-5101.
        // Entries of another department placed before the PT ones would shift it. HospNum and
        // IDNum stand here in the opposite order to the query, hence column 1 before column 0.
        b.insert(QStringLiteral("STATION.tbDeptResult"),
                 {QStringLiteral("RequestNum"), QStringLiteral("DeptCode"), QStringLiteral("RefNum"),
                  QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("ExamID"), QStringLiteral("ExamName"),
                  QStringLiteral("TransDate"), QStringLiteral("ResultDate"), QStringLiteral("ReleasedDate"),
                  QStringLiteral("ReaderCode"), QStringLiteral("Result"), QStringLiteral("InitialEvaluation"),
                  QStringLiteral("Endorsement")},
                 {Value(QString::number(number)), Value(department),
                  department == u"PT" ? Value(QStringLiteral("PT-%1").arg(number - 840000 + 5100)) : Value(),
                  rows.value(row, 1), rows.value(row, 0), text(s.exam),
                  Value(catalogueExam(department, QString::fromLatin1(s.exam)).name), Value(done), Value(resulted),
                  Value(resulted.addSecs(300)), Value(readers.value(department)), text(s.result),
                  text(s.initialEvaluation), text(s.endorsement)});
        ++number;
    }

    // Neurology: an EEG for the stroke patient, an EMG with nerve conduction
    // for the diabetic.
    const struct
    {
        // The section decides which detail tables are filled: "A" leads to the EEG row, anything
        // else to the nerve and muscle rows.
        const char *diagnosis, *exam, *section, *fileNumber, *indication, *findings, *impression;
    } neuro[] = {
        {"CEREBROVASCULAR DISEASE, INFARCT", "EEG", "A", "EEG-26-0412",
         "Left middle cerebral artery infarct; episodes of staring and right arm jerking.",
         "The background over the right hemisphere is a well-modulated 9 Hz alpha rhythm, reactive to eye opening. "
         "Over the left hemisphere there is continuous polymorphic 3-5 Hz slowing, maximal in the left temporal "
         "region, with occasional sharp waves at T3. No electrographic seizure was recorded.",
         "Abnormal EEG: continuous focal slowing over the left hemisphere with left temporal sharp waves, "
         "consistent with a structural lesion with potential epileptogenicity. Clinical correlation advised."},
        {"TYPE 2 DIABETES MELLITUS, UNCONTROLLED", "EMGL", "B", "EMG-26-0388",
         "Diabetes mellitus; burning pain and numbness of both feet for six months; right foot drop.",
         "Motor studies show reduced amplitudes and slowed conduction of the peroneal and tibial nerves with a "
         "prolonged tibial F-wave. The sural sensory responses are absent on both sides; the median and ulnar "
         "sensory responses of the right arm are normal. Needle examination shows active denervation and chronic "
         "reinnervation in the distal leg muscles, more on the right, with normal proximal muscles and "
         "paraspinals.",
         "Electrodiagnostic evidence of a length-dependent sensorimotor polyneuropathy, axonal more than "
         "demyelinating, consistent with diabetic polyneuropathy, with a superimposed right peroneal neuropathy. "
         "No evidence of lumbosacral radiculopathy."},
    };
    int slip = 9120;
    for (const auto &e : neuro) {
        const int row = patientWith(e.diagnosis);
        if (row < 0)
            continue;
        const QString file = QString::fromLatin1(e.fileNumber);
        // The count continues from the department studies. The stroke patient, with two therapy
        // entries behind him, is at step 2 and gets two thirds of the stay; the diabetic, after
        // the thyroid scan, is at step 1 and gets three fifths.
        const QDateTime requested = during(row, steps[row]++);
        const QDateTime done = requested.addSecs(requested.secsTo(b.now()) / 3);
        // The parent record; the detail rows below carry the same FileNumber to tie them to it.
        // Both counters move on inside the value list, so the slips come out as Z9120T and Z9121T.
        b.insert(QStringLiteral("STATION.tbNeuroExam"),
                 {QStringLiteral("FileNumber"), QStringLiteral("RequestNum"), QStringLiteral("HospNum"),
                  QStringLiteral("IDNum"), QStringLiteral("ExamID"), QStringLiteral("ExamName"), QStringLiteral("RequestDate"),
                  QStringLiteral("ChargeSlip"), QStringLiteral("Section"), QStringLiteral("ExamDate"),
                  QStringLiteral("Neurologist"), QStringLiteral("Technician"), QStringLiteral("Indication"),
                  QStringLiteral("Findings"), QStringLiteral("Impression")},
                 {Value(file), Value(QString::number(number++)), rows.value(row, 1), rows.value(row, 0), text(e.exam),
                  Value(catalogueExam(QStringLiteral("NE"), QString::fromLatin1(e.exam)).name), Value(requested),
                  Value(QStringLiteral("Z%1T").arg(slip++)), text(e.section), Value(done), Value("1311"),
                  Value("ROWENA C. BAUTISTA, REEGT"), text(e.indication), text(e.findings), text(e.impression)});
        const QString hospNum = rows.value(row, 1).toString();
        if (QLatin1String(e.section) == QLatin1String("A")) {
            // These fields restate the findings text above in short form, such as the 9 Hz rhythm
            // on the right and the sharp waves at T3, so an edit to one has to be carried into the
            // other.
            b.insert(QStringLiteral("STATION.tbNeuroEEG"),
                     {QStringLiteral("FileNumber"), QStringLiteral("Montage"), QStringLiteral("State"),
                      QStringLiteral("Background"), QStringLiteral("Reactivity"), QStringLiteral("Hyperventilation"),
                      QStringLiteral("PhoticStimulation"), QStringLiteral("Sleep"), QStringLiteral("Abnormalities")},
                     {Value(file), Value("21 electrodes, 10-20 system; bipolar and referential montages, 30 minutes"),
                      Value("Awake and drowsy"), Value("9 Hz alpha on the right; 3-5 Hz polymorphic delta-theta on the left"),
                      Value("Alpha attenuates with eye opening on the right"), Value("Not done (recent stroke)"),
                      Value("Symmetric driving response on the right; no photoparoxysmal response"),
                      Value("Drowsiness with vertex waves; no sustained sleep"),
                      Value("Left temporal sharp waves (T3), occasional")});
            // An EEG has no nerve or muscle rows; without this the EMG tables would be written
            // under its file number too.
            continue;
        }
        // Incremented before use, so SortOrder starts at 1 and keeps the order of the table: 1 to
        // 11 for the nerves.
        int order = 0;
        for (const Nerve &nerve : kNerves)
            b.insert(QStringLiteral("STATION.tbNeuroNCV"),
                     {QStringLiteral("FileNumber"), QStringLiteral("HospNum"), QStringLiteral("SortOrder"), QStringLiteral("Kind"),
                      QStringLiteral("Nerve"), QStringLiteral("Side"), QStringLiteral("Site"), QStringLiteral("Latency"),
                      QStringLiteral("Amplitude"), QStringLiteral("Velocity"), QStringLiteral("Remarks")},
                     {Value(file), Value(hospNum), Value(++order), text(nerve.kind), text(nerve.nerve), text(nerve.side),
                      text(nerve.site), measured(nerve.latency), measured(nerve.amplitude), measured(nerve.velocity),
                      text(nerve.remarks)});
        // The muscles are numbered afresh, 1 to 6, because they go to a table of their own.
        order = 0;
        for (const Muscle &m : kMuscles)
            b.insert(QStringLiteral("STATION.tbNeuroEMG"),
                     {QStringLiteral("FileNumber"), QStringLiteral("HospNum"), QStringLiteral("SortOrder"),
                      QStringLiteral("Muscle"), QStringLiteral("Side"), QStringLiteral("Insertional"),
                      QStringLiteral("Fibrillations"), QStringLiteral("PositiveWaves"), QStringLiteral("Fasciculations"),
                      QStringLiteral("MUAPAmplitude"), QStringLiteral("MUAPDuration"), QStringLiteral("Polyphasia"),
                      QStringLiteral("Recruitment")},
                     {Value(file), Value(hospNum), Value(++order), text(m.muscle), text(m.side), text(m.insertional),
                      text(m.fibrillations), text(m.positiveWaves), text(m.fasciculations), text(m.amplitude),
                      text(m.duration), text(m.polyphasia), text(m.recruitment)});
    }
}

} // namespace hospitaldb
