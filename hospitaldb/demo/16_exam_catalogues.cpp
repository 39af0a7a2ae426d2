// The diagnostic departments' examination catalogues: the laboratory with
// its sections, specimens and profiles, x-ray, ultrasound, and the exams of
// the departments the chart reaches through its pickers (rehabilitation,
// CT-scan, pulmonary, audiometry, heart station, nuclear medicine), each
// priced per room class. Prices fall from the suites (A) to the wards (E);
// the picker departments also price the out-patient classes F to H.
#include "demobuilder.h"

#include <cmath>

namespace hospitaldb {

namespace {

// What a room class pays of an exam's base (ward D) price.
constexpr double kClassFactor[] = {1.40, 1.25, 1.12, 1.00, 0.92, 0.85, 0.80, 0.75};

// Rounded to the nearest five pesos, as the price lists are.
Value rate(double base, int roomClass)
{
    if (base <= 0)
        return {};
    return Value(std::round(base * kClassFactor[roomClass] / 5.0) * 5.0);
}

ValueList rates(double base, int classes)
{
    ValueList out;
    for (int c = 0; c < classes; ++c)
        out << rate(base, c);
    return out;
}

QStringList rateColumns(int classes)
{
    QStringList out;
    for (int c = 0; c < classes; ++c)
        out << QStringLiteral("Rate") + QChar(u'A' + c);
    return out;
}

struct LabExam
{
    const char *code, *name, *section, *common, *stat;
    double price; // 0: sent out, not priced here
    const char *status = "A";
};

// Sections: HEM hematology, CHM chemistry, CM clinical microscopy, SER
// serology and immunology, MB microbiology, BB blood bank.
const LabExam kLabExams[] = {
    {"CBC", "COMPLETE BLOOD COUNT", "HEM", "Y", "", 350},
    {"CBCP", "CBC WITH PLATELET COUNT", "HEM", "Y", "", 420},
    {"PLT", "PLATELET COUNT", "HEM", "Y", "", 180},
    {"HGB", "HEMOGLOBIN AND HEMATOCRIT", "HEM", "Y", "", 150},
    {"ESR", "ERYTHROCYTE SEDIMENTATION RATE", "HEM", "Y", "", 160},
    {"RETI", "RETICULOCYTE COUNT", "HEM", "N", "", 220},
    {"PTPA", "PROTHROMBIN TIME", "HEM", "Y", "", 480},
    {"APTT", "ACTIVATED PARTIAL THROMBOPLASTIN TIME", "HEM", "Y", "", 520},
    {"PBS", "PERIPHERAL BLOOD SMEAR", "HEM", "N", "N", 300},
    {"BTYP", "BLOOD TYPING ABO AND RH", "BB", "Y", "", 200},
    {"XM", "CROSSMATCHING PER UNIT", "BB", "Y", "Y", 650},
    {"DCT", "DIRECT COOMBS TEST", "BB", "N", "", 550},
    {"FBS", "FASTING BLOOD SUGAR", "CHM", "Y", "", 180},
    {"RBS", "RANDOM BLOOD SUGAR", "CHM", "Y", "", 180},
    {"HBA1", "GLYCOSYLATED HEMOGLOBIN (HBA1C)", "CHM", "Y", "N", 950},
    {"BUN", "BLOOD UREA NITROGEN", "CHM", "Y", "", 220},
    {"CREA", "CREATININE", "CHM", "Y", "", 220},
    {"BUA", "BLOOD URIC ACID", "CHM", "Y", "", 220},
    {"CHOL", "TOTAL CHOLESTEROL", "CHM", "Y", "N", 250},
    {"TRIG", "TRIGLYCERIDES", "CHM", "Y", "N", 300},
    {"HDL", "HDL CHOLESTEROL", "CHM", "N", "N", 320},
    {"LDL", "LDL CHOLESTEROL", "CHM", "N", "N", 320},
    {"LIPP", "LIPID PROFILE", "CHM", "Y", "N", 1050},
    {"SGPT", "SGPT (ALT)", "CHM", "Y", "", 260},
    {"SGOT", "SGOT (AST)", "CHM", "Y", "", 260},
    {"ALP", "ALKALINE PHOSPHATASE", "CHM", "N", "", 280},
    {"TBIL", "TOTAL AND DIRECT BILIRUBIN", "CHM", "N", "", 380},
    {"ALB", "ALBUMIN", "CHM", "N", "", 260},
    {"LFT", "LIVER FUNCTION TEST PROFILE", "CHM", "Y", "", 1350},
    {"RFT", "RENAL FUNCTION TEST PROFILE", "CHM", "Y", "", 620},
    {"NA", "SODIUM", "CHM", "N", "", 260},
    {"K", "POTASSIUM", "CHM", "Y", "", 260},
    {"CL", "CHLORIDE", "CHM", "N", "", 260},
    {"ELEC", "SERUM ELECTROLYTES (NA, K, CL)", "CHM", "Y", "", 700},
    {"CA", "IONIZED CALCIUM", "CHM", "N", "", 420},
    {"MG", "MAGNESIUM", "CHM", "N", "", 450},
    {"AMYL", "SERUM AMYLASE", "CHM", "N", "", 520},
    {"TROP", "TROPONIN I (QUANTITATIVE)", "SER", "Y", "Y", 1650},
    {"CKMB", "CK-MB", "CHM", "Y", "Y", 900},
    {"CRD", "CARDIAC MARKERS PROFILE", "SER", "Y", "Y", 2400},
    {"EXEC", "EXECUTIVE CHEMISTRY PACKAGE", "CHM", "N", "N", 1800},
    {"CRP", "C-REACTIVE PROTEIN", "SER", "Y", "", 680},
    {"PCT", "PROCALCITONIN", "SER", "N", "", 2900},
    {"TSH", "THYROID STIMULATING HORMONE", "SER", "Y", "N", 850},
    {"FT4", "FREE T4", "SER", "N", "N", 850},
    {"HBSG", "HEPATITIS B SURFACE ANTIGEN", "SER", "Y", "", 380},
    {"DNS1", "DENGUE NS1 ANTIGEN", "SER", "Y", "", 1100},
    {"DIGM", "DENGUE IGG AND IGM", "SER", "Y", "", 1050},
    {"WIDL", "TYPHIDOT", "SER", "N", "", 950},
    {"PSA", "PROSTATE SPECIFIC ANTIGEN", "SER", "N", "N", 1250},
    {"BHCG", "SERUM BETA HCG", "SER", "N", "", 900},
    {"UA", "URINALYSIS", "CM", "Y", "", 120},
    {"FA", "FECALYSIS", "CM", "Y", "", 110},
    {"FOBT", "FECAL OCCULT BLOOD TEST", "CM", "N", "", 250},
    {"UPT", "PREGNANCY TEST (URINE)", "CM", "Y", "", 180},
    {"CCL", "24-HOUR URINE CREATININE CLEARANCE", "CM", "N", "N", 680},
    {"BLCS", "BLOOD CULTURE AND SENSITIVITY", "MB", "Y", "N", 1650},
    {"URCS", "URINE CULTURE AND SENSITIVITY", "MB", "Y", "N", 1100},
    {"GSCS", "CULTURE AND SENSITIVITY, OTHER SPECIMENS", "MB", "Y", "N", 1200},
    {"GRAM", "GRAM STAIN", "MB", "Y", "", 250},
    {"AFB", "AFB SMEAR (SPUTUM) X 2", "MB", "Y", "N", 350},
    {"KOH", "KOH MOUNT", "MB", "N", "", 200},
    {"GXPT", "GENEXPERT MTB/RIF", "MB", "N", "N", 0},
    {"CORT", "CORTISOL (AM)", "SER", "N", "N", 0, "I"},
    {"LDH", "LACTATE DEHYDROGENASE", "CHM", "N", "", 450, "I"},
};

const char *const kSpecimens[][2] = {
    {"01", "WHOLE BLOOD (EDTA, LAVENDER TOP)"}, {"02", "SERUM (RED TOP)"},
    {"03", "PLASMA (CITRATE, BLUE TOP)"},        {"04", "PLASMA (FLUORIDE, GRAY TOP)"},
    {"05", "URINE, RANDOM MIDSTREAM"},           {"06", "URINE, 24-HOUR COLLECTION"},
    {"07", "STOOL"},                             {"08", "BLOOD, CULTURE BOTTLE"},
    {"09", "SPUTUM"},                            {"10", "CEREBROSPINAL FLUID"},
    {"11", "WOUND SWAB"},                        {"12", "URINE, CATHETER"},
    {"13", "PLEURAL FLUID"},                     {"14", "PLASMA (HEPARIN, GREEN TOP)"},
};

// Exams and their specimens, in the order offered; exams not named here are
// run on serum alone.
const char *const kExamSpecimens[][5] = {
    {"CBC", "01"},       {"CBCP", "01"},      {"PLT", "01"},       {"HGB", "01"},       {"ESR", "01"},
    {"RETI", "01"},      {"PBS", "01"},       {"PTPA", "03"},      {"APTT", "03"},      {"BTYP", "01"},
    {"XM", "01", "02"},  {"DCT", "01"},       {"HBA1", "01"},      {"FBS", "04", "02"}, {"RBS", "04", "02"},
    {"TROP", "02", "14"}, {"UA", "05", "12"}, {"FA", "07"},        {"FOBT", "07"},      {"UPT", "05"},
    {"CCL", "06"},       {"BLCS", "08"},      {"URCS", "05", "12"},
    {"GSCS", "11", "09", "10", "13"},         {"GRAM", "11", "09", "10"},                {"AFB", "09"},
    {"KOH", "11"},       {"GXPT", "09"},      {"K", "02", "14"},   {"ELEC", "02", "14"},
};

const char *const kProfiles[][8] = {
    {"LIPP", "CHOL", "TRIG", "HDL", "LDL"},
    {"LFT", "SGPT", "SGOT", "ALP", "TBIL", "ALB"},
    {"RFT", "BUN", "CREA", "BUA"},
    {"ELEC", "NA", "K", "CL"},
    {"CRD", "TROP", "CKMB"},
    {"EXEC", "FBS", "BUN", "CREA", "BUA", "CHOL", "TRIG", "SGPT"},
};

struct Exam
{
    const char *code, *name, *common;
    double price;
    const char *status = "A";
};

const Exam kXrayExams[] = {
    {"CXPA", "CHEST PA", "Y", 420},
    {"CXPL", "CHEST PA AND LATERAL", "Y", 650},
    {"CXAP", "CHEST AP (PORTABLE)", "Y", 750},
    {"CXLD", "CHEST LATERAL DECUBITUS", "N", 480},
    {"APEX", "APICOLORDOTIC VIEW", "N", 420},
    {"ABDU", "ABDOMEN UPRIGHT AND SUPINE", "Y", 700},
    {"KUB", "PLAIN ABDOMEN (KUB)", "Y", 450},
    {"SKUL", "SKULL AP AND LATERAL", "Y", 650},
    {"PNS", "PARANASAL SINUSES SERIES", "Y", 700},
    {"CSPN", "CERVICAL SPINE AP AND LATERAL", "Y", 700},
    {"TSPN", "THORACIC SPINE AP AND LATERAL", "N", 750},
    {"LSPN", "LUMBOSACRAL SPINE AP AND LATERAL", "Y", 800},
    {"PELV", "PELVIS AP", "Y", 500},
    {"HIPS", "HIP JOINT AP AND FROG LEG", "N", 650},
    {"SHLD", "SHOULDER AP AND AXIAL", "N", 550},
    {"ELBW", "ELBOW AP AND LATERAL", "N", 480},
    {"WRST", "WRIST AP AND LATERAL", "N", 480},
    {"HAND", "HAND AP AND OBLIQUE", "Y", 480},
    {"KNEE", "KNEE AP AND LATERAL", "Y", 550},
    {"ANKL", "ANKLE AP, LATERAL AND MORTISE", "Y", 550},
    {"FOOT", "FOOT AP AND OBLIQUE", "Y", 480},
    {"FEMR", "FEMUR AP AND LATERAL", "N", 650},
    {"TIBF", "TIBIA-FIBULA AP AND LATERAL", "N", 600},
    {"BABY", "BABYGRAM", "N", 600},
    {"IVP", "INTRAVENOUS PYELOGRAPHY", "N", 3800},
    {"BAEN", "BARIUM ENEMA", "N", 4200},
    {"UGIS", "UPPER GI SERIES", "N", 3900},
    {"MAMM", "MAMMOGRAPHY, BOTH BREASTS", "N", 2200},
    {"TLNS", "TOMOGRAM, LINEAR", "N", 900, "I"},
};

const Exam kUltraExams[] = {
    {"UWAB", "WHOLE ABDOMEN ULTRASOUND", "Y", 2400},
    {"UUAB", "UPPER ABDOMEN ULTRASOUND", "Y", 1600},
    {"UHBT", "HEPATOBILIARY TREE ULTRASOUND", "Y", 1400},
    {"UKUB", "KIDNEYS, URINARY BLADDER ULTRASOUND", "Y", 1400},
    {"UKUP", "KUB AND PROSTATE ULTRASOUND", "Y", 1800},
    {"UPEL", "PELVIC ULTRASOUND", "Y", 1200},
    {"UTVS", "TRANSVAGINAL ULTRASOUND", "Y", 1400},
    {"UOB", "OBSTETRIC ULTRASOUND (BIOMETRY)", "Y", 1200},
    {"UBPS", "BIOPHYSICAL PROFILE SCORING", "Y", 1500},
    {"UTHY", "THYROID ULTRASOUND", "Y", 1300},
    {"UBRS", "BREAST ULTRASOUND, BOTH", "N", 1800},
    {"USCR", "SCROTAL ULTRASOUND", "N", 1400},
    {"UCRN", "CRANIAL ULTRASOUND (NEONATAL)", "N", 1500},
    {"UCHS", "CHEST ULTRASOUND WITH MARKING", "Y", 1500},
    {"UAPP", "APPENDIX ULTRASOUND (GRADED COMPRESSION)", "N", 1400},
    {"USST", "SOFT TISSUE ULTRASOUND", "N", 1200},
    {"UGBX", "ULTRASOUND-GUIDED BIOPSY", "N", 6500},
    {"UPRV", "PROSTATE ULTRASOUND, TRANSRECTAL", "N", 2200, "I"},
};

// Rehabilitation, CT-scan, pulmonary, audiometry, heart station and nuclear
// medicine, by the revenue code the chart sends them under.
struct DepartmentExam
{
    const char *department, *code, *name;
    double price;
    const char *status = "A";
};

const DepartmentExam kDepartmentExams[] = {
    {"PT", "PEVL", "INITIAL EVALUATION AND TREATMENT PLAN", 650},
    {"PT", "PHMP", "HOT MOIST PACK", 250},
    {"PT", "PUST", "THERAPEUTIC ULTRASOUND", 350},
    {"PT", "PTNS", "TRANSCUTANEOUS NERVE STIMULATION (TENS)", 350},
    {"PT", "PIFC", "INTERFERENTIAL CURRENT THERAPY", 400},
    {"PT", "PCTR", "CERVICAL TRACTION", 400},
    {"PT", "PLTR", "LUMBAR TRACTION", 450},
    {"PT", "PTEX", "THERAPEUTIC EXERCISES", 450},
    {"PT", "PCPT", "CHEST PHYSIOTHERAPY", 400},
    {"PT", "PGAT", "GAIT TRAINING", 450},
    {"PT", "PINF", "INFRARED THERAPY", 200},
    {"PT", "PPAR", "PARAFFIN WAX BATH", 300},
    {"PT", "POTS", "OCCUPATIONAL THERAPY SESSION", 600},
    {"PT", "PSTS", "SPEECH THERAPY SESSION", 700},
    {"PT", "PBED", "BEDSIDE MOBILIZATION", 500},
    {"PT", "PSWD", "SHORTWAVE DIATHERMY", 350, "I"},
    {"CT", "CTHP", "CT SCAN, CRANIAL PLAIN", 5200},
    {"CT", "CTHC", "CT SCAN, CRANIAL WITH CONTRAST", 8200},
    {"CT", "CTPN", "CT SCAN, PARANASAL SINUSES", 5600},
    {"CT", "CTNK", "CT SCAN, NECK WITH CONTRAST", 8800},
    {"CT", "CTCH", "CT SCAN, CHEST PLAIN", 6800},
    {"CT", "CTCC", "CT SCAN, CHEST WITH CONTRAST", 9800},
    {"CT", "CTUA", "CT SCAN, UPPER ABDOMEN WITH CONTRAST", 10500},
    {"CT", "CTWA", "CT SCAN, WHOLE ABDOMEN WITH CONTRAST", 14500},
    {"CT", "CTST", "CT STONOGRAM (KUB PLAIN)", 6500},
    {"CT", "CTCS", "CT SCAN, CERVICAL SPINE", 6200},
    {"CT", "CTLS", "CT SCAN, LUMBOSACRAL SPINE", 6500},
    {"CT", "CTAN", "CT ANGIOGRAPHY, CEREBRAL", 16500},
    {"CT", "CTPE", "CT PULMONARY ANGIOGRAPHY", 17500},
    {"CT", "CTGB", "CT-GUIDED BIOPSY", 15000, "I"},
    {"PA", "ABG", "ARTERIAL BLOOD GAS ANALYSIS", 1250},
    {"PA", "NEB", "NEBULIZATION", 250},
    {"PA", "SPIR", "SPIROMETRY, PRE AND POST BRONCHODILATOR", 1800},
    {"PA", "PEFR", "PEAK EXPIRATORY FLOW RATE", 300},
    {"PA", "ISPI", "INCENTIVE SPIROMETRY TRAINING", 350},
    {"PA", "O2TX", "OXYGEN THERAPY PER HOUR", 80},
    {"PA", "MVDY", "MECHANICAL VENTILATOR PER DAY", 4500},
    {"PA", "BIPP", "BIPAP PER DAY", 3200},
    {"PA", "SUCT", "OROPHARYNGEAL SUCTIONING", 200},
    {"PA", "PSG", "POLYSOMNOGRAPHY (OVERNIGHT)", 12500},
    {"PA", "6MWT", "SIX-MINUTE WALK TEST", 900},
    {"AU", "PTA", "PURE TONE AUDIOMETRY", 900},
    {"AU", "SPA", "SPEECH AUDIOMETRY", 800},
    {"AU", "TYMP", "TYMPANOMETRY", 700},
    {"AU", "ARFT", "ACOUSTIC REFLEX TEST", 700},
    {"AU", "OAE", "OTOACOUSTIC EMISSIONS", 1200},
    {"AU", "BERA", "BRAINSTEM EVOKED RESPONSE AUDIOMETRY", 4500},
    {"AU", "NHS", "NEWBORN HEARING SCREENING", 650},
    {"AU", "HAE", "HEARING AID EVALUATION", 1000},
    {"HS", "ECG", "ELECTROCARDIOGRAM, 12 LEADS", 450},
    {"HS", "2DE", "2D ECHOCARDIOGRAPHY", 3200},
    {"HS", "2DED", "2D ECHO WITH DOPPLER STUDY", 4500},
    {"HS", "TMT", "TREADMILL STRESS TEST", 3500},
    {"HS", "HOLT", "24-HOUR HOLTER MONITORING", 4200},
    {"HS", "ABPM", "24-HOUR AMBULATORY BLOOD PRESSURE MONITORING", 3800},
    {"HS", "TEE", "TRANSESOPHAGEAL ECHOCARDIOGRAPHY", 9500},
    {"HS", "DSE", "DOBUTAMINE STRESS ECHOCARDIOGRAPHY", 9000},
    {"HS", "CDUS", "CAROTID DUPLEX SCAN", 3800},
    {"HS", "VDUS", "VENOUS DUPLEX SCAN, ONE EXTREMITY", 3600},
    {"HS", "ADUS", "ARTERIAL DUPLEX SCAN, ONE EXTREMITY", 3800},
    {"NU", "THSC", "THYROID SCAN (TC-99M)", 3500},
    {"NU", "TUPT", "THYROID UPTAKE, 2 AND 24 HOURS", 2800},
    {"NU", "BONE", "WHOLE BODY BONE SCAN", 7500},
    {"NU", "DTPA", "RENAL SCAN WITH GFR (DTPA)", 6800},
    {"NU", "DMSA", "RENAL CORTICAL SCAN (DMSA)", 6500},
    {"NU", "HIDA", "HEPATOBILIARY SCAN (HIDA)", 7200},
    {"NU", "MPI", "MYOCARDIAL PERFUSION IMAGING", 16500},
    {"NU", "MUGA", "GATED BLOOD POOL SCAN (MUGA)", 9500},
    {"NU", "GIBS", "GI BLEEDING SCAN", 8500},
    {"NU", "LPSC", "LUNG PERFUSION SCAN", 7800},
    {"NU", "PARS", "PARATHYROID SCAN (SESTAMIBI)", 8200},
    {"NU", "I131", "RADIOACTIVE IODINE THERAPY (I-131)", 0},
};

// The further departments the unit requests from, in the chart's order.
const char *const kRequestDepartments[] = {"PT", "CT", "PA", "AU", "NU", "HS", "MI", "WC", "NE"};

} // namespace

void demo_16_exam_catalogues(DemoBuilder &b)
{
    const char *const sections[][2] = {{"HEM", "HEMATOLOGY"},          {"CHM", "CLINICAL CHEMISTRY"},
                                       {"CM", "CLINICAL MICROSCOPY"},  {"SER", "SEROLOGY AND IMMUNOLOGY"},
                                       {"MB", "MICROBIOLOGY"},         {"BB", "BLOOD BANK"}};
    for (const auto &s : sections)
        b.insert(QStringLiteral("BUILD_FILE.tbCoLabSection"), {QStringLiteral("LabSectionID"), QStringLiteral("LabSection")},
                 {Value(s[0]), Value(s[1])});

    const QStringList labColumns = QStringList{QStringLiteral("LabExamID"), QStringLiteral("LabExam"),
                                               QStringLiteral("LabSectionID"), QStringLiteral("Status"),
                                               QStringLiteral("Common"), QStringLiteral("Stat")}
                                   + rateColumns(5);
    for (const LabExam &e : kLabExams)
        b.insert(QStringLiteral("BUILD_FILE.tbCoLabExam"), labColumns,
                 ValueList{Value(e.code), Value(e.name), Value(e.section), Value(e.status), Value(e.common),
                           *e.stat ? Value(e.stat) : Value()}
                     + rates(e.price, 5));

    for (const auto &s : kSpecimens)
        b.insert(QStringLiteral("BUILD_FILE.tbCoLabSpecimen"), {QStringLiteral("SpecimenID"), QStringLiteral("Description")},
                 {Value(s[0]), Value(s[1])});
    const QStringList specimenColumns{QStringLiteral("LabExamID"), QStringLiteral("SpecimenID"), QStringLiteral("SortOrder")};
    QStringList withSpecimens;
    for (const auto &row : kExamSpecimens) {
        withSpecimens << QString::fromUtf8(row[0]);
        for (int i = 1; i < 5 && row[i]; ++i)
            b.insert(QStringLiteral("BUILD_FILE.tbCoLabExamSpecimen"), specimenColumns,
                     {Value(row[0]), Value(row[i]), Value(i)});
    }
    // Profiles are drawn on the specimens of their members.
    QStringList profiles;
    for (const auto &p : kProfiles)
        profiles << QString::fromUtf8(p[0]);
    for (const LabExam &e : kLabExams) {
        const QString code = QString::fromUtf8(e.code);
        if (!withSpecimens.contains(code) && !profiles.contains(code))
            b.insert(QStringLiteral("BUILD_FILE.tbCoLabExamSpecimen"), specimenColumns,
                     {Value(code), Value("02"), Value(1)});
    }

    const QStringList profileColumns{QStringLiteral("ProfileID"), QStringLiteral("ExamID"), QStringLiteral("SortOrder")};
    for (const auto &p : kProfiles)
        for (int i = 1; i < 8 && p[i]; ++i)
            b.insert(QStringLiteral("BUILD_FILE.tbCoLabProfile"), profileColumns, {Value(p[0]), Value(p[i]), Value(i)});

    auto insertExams = [&b](const QString &table, const QString &codeColumn, const QString &nameColumn,
                            const Exam *exams, size_t count) {
        const QStringList columns = QStringList{codeColumn, nameColumn, QStringLiteral("Status"), QStringLiteral("Common")}
                                    + rateColumns(5);
        for (size_t i = 0; i < count; ++i)
            b.insert(table, columns,
                     ValueList{Value(exams[i].code), Value(exams[i].name), Value(exams[i].status), Value(exams[i].common)}
                         + rates(exams[i].price, 5));
    };
    insertExams(QStringLiteral("BUILD_FILE.tbCoXrayExam"), QStringLiteral("XrayExamID"), QStringLiteral("XrayExam"),
                kXrayExams, std::size(kXrayExams));
    insertExams(QStringLiteral("BUILD_FILE.tbCoUltraExam"), QStringLiteral("UltraExamID"), QStringLiteral("UltraExam"),
                kUltraExams, std::size(kUltraExams));

    const QStringList departmentColumns =
        QStringList{QStringLiteral("RevenueID"), QStringLiteral("ExamID"), QStringLiteral("Exam"), QStringLiteral("Status")}
        + rateColumns(8);
    for (const DepartmentExam &e : kDepartmentExams)
        b.insert(QStringLiteral("BUILD_FILE.tbCoDiagnosticExam"), departmentColumns,
                 ValueList{Value(e.department), Value(e.code), Value(e.name), Value(e.status)} + rates(e.price, 8));

    int order = 0;
    for (const char *department : kRequestDepartments)
        b.insert(QStringLiteral("STATION.tbNurseRequestDepartment"),
                 {QStringLiteral("StationID"), QStringLiteral("RevenueID"), QStringLiteral("SortOrder")},
                 {Value("ZTK"), Value(department), Value(++order)});
}

} // namespace hospitaldb
