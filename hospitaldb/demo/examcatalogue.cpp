/*
 * Holds the examination price lists as constant tables and answers from them which exams there
 * are, what one exam is and what a room class pays for it. catalogueExam copies one table row into
 * a CatalogueExam, whose rate checks the class letter against pricedClasses and hands the base
 * price to classRate. The tables hold a single base price for an exam; the rates of the classes
 * are worked out from kClassFactor on request. Nothing here changes at run time, so the calls can
 * come in any order.
 */
#include "examcatalogue.h"

#include <cmath>
#include <stdexcept>

namespace hospitaldb {

namespace {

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

// A row ending in "I" overrides the default status "A", as TLNS does. The status goes no further
// than this table: catalogueExam finds TLNS like the other rows, at 900.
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

// These rows are found under the revenue id US. Results are released under another id, so a lookup
// must use US and not what releasingDepartment gives.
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

// The further departments share one table and the first field tells them apart; catalogueExam
// compares both that field and the exam code. A row with price 0, such as I131, can be looked up
// but has no rate in any class.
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
    {"HS", "RADS", "RENAL ARTERY DUPLEX SCAN", 4200},
    {"HS", "TCD", "TRANSCRANIAL DOPPLER ULTRASONOGRAPHY", 4000},
    {"HS", "AADS", "ABDOMINAL AORTA DUPLEX SCAN", 3600},
    {"HS", "HEMO", "CARDIAC CATHETERIZATION WITH HEMODYNAMIC STUDY", 45000},
    {"HS", "HSPK", "CARDIAC WORK-UP PACKAGE (ECG, 2D ECHO, CAROTID DUPLEX)", 8500},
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
    {"NE", "EEG", "ELECTROENCEPHALOGRAPHY, ROUTINE", 2800},
    {"NE", "EMGU", "EMG-NCV, UPPER EXTREMITIES", 4500},
    {"NE", "EMGL", "EMG-NCV, LOWER EXTREMITIES", 4500},
};

// What a room class pays of an exam's base (ward D) price.
constexpr double kClassFactor[] = {1.40, 1.25, 1.12, 1.00, 0.92, 0.85, 0.80, 0.75};

} // namespace

// These four functions return views of the constant tables, not copies. The rows stay in place for
// the whole run, so a caller may keep a span or a row's pointers. Inactive rows are included; a
// caller that wants only active exams must test status.
std::span<const LabExam> labExams() { return kLabExams; }
std::span<const Exam> xrayExams() { return kXrayExams; }
std::span<const Exam> ultraExams() { return kUltraExams; }
std::span<const DepartmentExam> departmentExams() { return kDepartmentExams; }

// The count is also the upper bound that rate puts on its index, so it must not exceed the eight
// entries of kClassFactor. An id other than LB, XR or US gets 8, whether a department has it or
// not.
int pricedClasses(const QString &revenueId)
{
    return revenueId == u"LB" || revenueId == u"XR" || revenueId == u"US" ? 5 : 8;
}

// Rounded to the nearest five pesos, as the price lists are.
Value classRate(double basePrice, int roomClass)
{
    // Null keeps an exam without a price apart from a charge of nothing. GXPT, CORT and I131 leave
    // here.
    if (basePrice <= 0)
        return {};
    // Dividing by five, rounding and multiplying back gives the nearest multiple of five. A CBC at
    // 350 costs class A 490, and class E 320: 350 x 0.92 is 322, and 322 / 5 is 64.4, which rounds
    // to 64. roomClass indexes the array unchecked, so a caller must pass 0 to 7.
    return Value(std::round(basePrice * kClassFactor[roomClass] / 5.0) * 5.0);
}

// The same letter can be priced in one department and not in another. F is index 5, past the
// laboratory's five classes, but in CT it gives CTHP a rate of 5200 x 0.85 = 4420.
Value CatalogueExam::rate(const QString &roomClass) const
{
    const QString c = roomClass.trimmed().toUpper();
    // The size test must come before c[0] is read, because c may be empty. A small e with blanks
    // around it becomes E and then 4; an empty or longer text becomes -1.
    const int index = c.size() == 1 ? c[0].unicode() - u'A' : -1;
    // Both ends need the test: the digit 1 gives 49 - 65 = -16, and Z gives 25.
    if (index < 0 || index >= pricedClasses(revenueId))
        return {};
    return classRate(price, index);
}

// Joins one character and up to 44 more, hence the limit of 45. FASTING BLOOD SUGAR becomes
// Fasting blood sugar; abbreviations lose their capitals too, so CHEST PA gives Chest pa.
QString CatalogueExam::orderedName() const
{
    // first(1) needs at least one character, so an exam without a name has to leave here.
    if (name.isEmpty())
        return {};
    // A longer name can be cut in mid-word: that of HSPK ends in "2d echo, caroti". The trim comes
    // last, so a cut that falls just after a space leaves no blank at the end.
    return (name.first(1).toUpper() + name.mid(1, 44).toLower()).trimmed();
}

// Searches the one table that belongs to revenueId and fills a fresh CatalogueExam from the
// matching row. The code alone is not enough: CBC is found under LB and throws under XR.
CatalogueExam catalogueExam(const QString &revenueId, const QString &code)
{
    // The empty name doubles as the not-found mark tested at the end, so a table row must have a
    // name. Section and stat start empty too and stay so outside the laboratory.
    CatalogueExam exam{revenueId, code, {}, 0, {}, {}};
    // Shared by the three searches, whose row types differ but all have a name and a price. It
    // holds exam by reference and so fills the object that is returned.
    auto found = [&](const char *name, double price) {
        exam.name = QString::fromUtf8(name);
        exam.price = price;
    };
    if (revenueId == u"LB") {
        // The loop runs on after a match, so if a code stood twice in the table the later row
        // would win.
        for (const LabExam &e : kLabExams)
            if (code == QLatin1String(e.code)) {
                found(e.name, e.price);
                exam.section = QString::fromUtf8(e.section);
                exam.stat = QString::fromUtf8(e.stat);
            }
    } else if (revenueId == u"XR" || revenueId == u"US") {
        // The choice is between two spans because the arrays differ in length and therefore in
        // type; picked directly, they would decay to pointers, which a range loop cannot walk.
        for (const Exam &e : revenueId == u"XR" ? xrayExams() : ultraExams())
            if (code == QLatin1String(e.code))
                found(e.name, e.price);
    } else {
        // An unknown revenue id ends up here as well, matches no row and is reported by the throw
        // below.
        for (const DepartmentExam &e : kDepartmentExams)
            if (revenueId == QLatin1String(e.department) && code == QLatin1String(e.code))
                found(e.name, e.price);
    }
    // The text names both keys, for example: the XR catalogue holds no exam CBC.
    if (exam.name.isEmpty())
        throw std::invalid_argument(QStringLiteral("the %1 catalogue holds no exam %2").arg(revenueId, code).toStdString());
    return exam;
}

QString releasingDepartment(const QString &revenueId)
{
    // This works one way only: catalogueExam does not know UL, would search the department rows
    // for it and throw. Other ids come back unchanged, with no check that they exist.
    return revenueId == u"US" ? QStringLiteral("UL") : revenueId;
}

} // namespace hospitaldb
