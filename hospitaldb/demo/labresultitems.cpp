/*
 * Answers two questions about the exams: which items an exam reports, and what an item's normal
 * values look like as text. Items shared between exams are constants, copied into one array per
 * exam, and a table ties each exam code to its array. labResultItems scans that table and hands
 * out a view of the array. A caller passes an item from the view to normalValueText, which picks
 * the bounds for the patient's sex and builds the text. The data is constant, so neither function
 * changes any state.
 */
#include "labresultitems.h"

#include "platform/values/numbers.h"

#include <cmath>
#include <limits>
#include <vector>

namespace hospitaldb {

namespace {

// NaN equals nothing, not even itself, so a bound has to be tested with std::isnan; comparing it
// with kOpen by == would be false for every item.
constexpr double kOpen = std::numeric_limits<double>::quiet_NaN();
// Holds the same value as kOpen; the field it stands in decides the meaning. In low or high NaN
// leaves the range open, in femaleLow or femaleHigh it falls back to the man's bound. A woman's
// bound therefore cannot be open where the man's is closed.
constexpr double kSame = std::numeric_limits<double>::quiet_NaN();

// Items measured by more than one exam, under one code everywhere.
const LabResultItem kWbc{"WBC", "WHITE BLOOD CELLS", "x10^9/L", 4.5, 11.0, kSame, kSame, 1};
// The values are positional: low, high, femaleLow, femaleHigh, then decimals. The two text fields
// left off the end default to nullptr, and a null words is what makes an item numeric.
const LabResultItem kRbc{"RBC", "RED BLOOD CELLS", "x10^12/L", 4.5, 5.9, 4.0, 5.2, 2};
const LabResultItem kHgb{"HGB", "HEMOGLOBIN", "g/dL", 13.5, 17.5, 12.0, 15.5, 1};
const LabResultItem kHct{"HCT", "HEMATOCRIT", "%", 41, 53, 36, 46, 1};
const LabResultItem kMcv{"MCV", "MCV", "fL", 80, 100, kSame, kSame, 1};
const LabResultItem kMch{"MCH", "MCH", "pg", 27, 33, kSame, kSame, 1};
const LabResultItem kMchc{"MCHC", "MCHC", "g/dL", 32, 36, kSame, kSame, 1};
const LabResultItem kPlt{"PLT", "PLATELET COUNT", "x10^9/L", 150, 450, kSame, kSame, 0};
// The white cell shares are fractions of one, not percentages, hence the empty unit and two
// decimals: 0.50 to 0.70 is half to seven tenths of the cells.
const LabResultItem kNeut{"NEUT", "SEGMENTERS", "", 0.50, 0.70, kSame, kSame, 2};
const LabResultItem kLymph{"LYMPH", "LYMPHOCYTES", "", 0.20, 0.40, kSame, kSame, 2};
const LabResultItem kMono{"MONO", "MONOCYTES", "", 0.02, 0.08, kSame, kSame, 2};
const LabResultItem kEos{"EOS", "EOSINOPHILS", "", 0.01, 0.04, kSame, kSame, 2};
// A low of 0.00 is a closed bound, not an open one, so the text has two ends instead of starting
// with "< ".
const LabResultItem kBaso{"BASO", "BASOPHILS", "", 0.00, 0.01, kSame, kSame, 2};
const LabResultItem kFbs{"FBS", "FASTING BLOOD SUGAR", "mg/dL", 70, 100, kSame, kSame, 0};
const LabResultItem kRbs{"RBS", "RANDOM BLOOD SUGAR", "mg/dL", 70, 140, kSame, kSame, 0};
const LabResultItem kBun{"BUN", "BLOOD UREA NITROGEN", "mg/dL", 7, 20, kSame, kSame, 1};
const LabResultItem kCrea{"CREA", "CREATININE", "mg/dL", 0.70, 1.30, 0.60, 1.10, 2};
const LabResultItem kBua{"BUA", "URIC ACID", "mg/dL", 3.4, 7.0, 2.4, 6.0, 1};
const LabResultItem kChol{"CHOL", "TOTAL CHOLESTEROL", "mg/dL", kOpen, 200, kSame, kSame, 0};
const LabResultItem kTrig{"TRIG", "TRIGLYCERIDES", "mg/dL", kOpen, 150, kSame, kSame, 0};
// A man's range reads "> 40". For a woman the low becomes 50, while her open high falls back to
// the man's, which is open too, giving "> 50".
const LabResultItem kHdl{"HDL", "HDL CHOLESTEROL", "mg/dL", 40, kOpen, 50, kOpen, 0};
const LabResultItem kLdl{"LDL", "LDL CHOLESTEROL", "mg/dL", kOpen, 130, kSame, kSame, 0};
const LabResultItem kSgpt{"SGPT", "SGPT (ALT)", "U/L", 7, 56, kSame, kSame, 0};
const LabResultItem kSgot{"SGOT", "SGOT (AST)", "U/L", 10, 40, kSame, kSame, 0};
const LabResultItem kAlp{"ALP", "ALKALINE PHOSPHATASE", "U/L", 44, 147, kSame, kSame, 0};
const LabResultItem kTbil{"TBIL", "TOTAL BILIRUBIN", "mg/dL", 0.1, 1.2, kSame, kSame, 2};
const LabResultItem kDbil{"DBIL", "DIRECT BILIRUBIN", "mg/dL", 0.0, 0.3, kSame, kSame, 2};
const LabResultItem kAlb{"ALB", "ALBUMIN", "g/dL", 3.5, 5.0, kSame, kSame, 1};
const LabResultItem kNa{"NA", "SODIUM", "mmol/L", 135, 145, kSame, kSame, 0};
const LabResultItem kK{"K", "POTASSIUM", "mmol/L", 3.5, 5.1, kSame, kSame, 1};
const LabResultItem kCl{"CL", "CHLORIDE", "mmol/L", 98, 107, kSame, kSame, 0};
const LabResultItem kTrop{"TROP", "TROPONIN I", "ng/mL", kOpen, 0.04, kSame, kSame, 2};
const LabResultItem kCkmb{"CKMB", "CK-MB", "ng/mL", kOpen, 5.0, kSame, kSame, 1};

// The arrays hold copies of the shared items, so a range edited above reaches every exam that
// lists it. The order here is the order of the printed form.
const LabResultItem kCbc[] = {kWbc, kRbc, kHgb, kHct, kMcv, kMch, kMchc, kNeut, kLymph, kMono, kEos, kBaso};
// The same twelve items as kCbc with the platelet count put between MCHC and the segmenters; a
// change to one list usually belongs in the other.
const LabResultItem kCbcp[] = {kWbc, kRbc, kHgb, kHct, kMcv, kMch, kMchc, kPlt, kNeut, kLymph, kMono, kEos, kBaso};
const LabResultItem kPltOnly[] = {kPlt};
const LabResultItem kHgbHct[] = {kHgb, kHct};
// An item that a single exam measures is written in place. The woman's low of 0 repeats the man's,
// which has the same effect as kSame.
const LabResultItem kEsr[] = {{"ESR", "ESR", "mm/hr", 0, 15, 0, 20, 0}};
const LabResultItem kReti[] = {{"RETI", "RETICULOCYTE COUNT", "%", 0.5, 2.5, kSame, kSame, 1}};
const LabResultItem kPtpa[] = {{"PT", "PROTHROMBIN TIME", "sec", 11.0, 13.5, kSame, kSame, 1},
                               {"PTACT", "% ACTIVITY", "%", 70, 120, kSame, kSame, 0},
                               {"INR", "INR", "", 0.8, 1.2, kSame, kSame, 2}};
const LabResultItem kAptt[] = {{"APTT", "APTT", "sec", 25, 35, kSame, kSame, 1}};
// The bar separates the choices and a comma belongs to the phrase, so this is three choices, the
// first being "NORMOCYTIC, NORMOCHROMIC".
const LabResultItem kPbs[] = {{"PBS", "RED CELL MORPHOLOGY", "", kOpen, kOpen, kSame, kSame, 0,
                               "NORMOCYTIC, NORMOCHROMIC|MICROCYTIC, HYPOCHROMIC|MACROCYTIC", "NORMOCYTIC, NORMOCHROMIC"}};
// No blood group counts as normal, so normalText stays null and the normal value comes out empty.
const LabResultItem kBtyp[] = {{"ABO", "ABO GROUP", "", kOpen, kOpen, kSame, kSame, 0, "O|A|B|AB"},
                               {"RH", "RH TYPE", "", kOpen, kOpen, kSame, kSame, 0, "POSITIVE|NEGATIVE"}};
const LabResultItem kXm[] = {{"XM", "CROSSMATCH", "", kOpen, kOpen, kSame, kSame, 0, "COMPATIBLE", "COMPATIBLE"}};
const LabResultItem kDct[] = {{"DCT", "DIRECT COOMBS TEST", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE", "NEGATIVE"}};
const LabResultItem kFbsOnly[] = {kFbs};
const LabResultItem kRbsOnly[] = {kRbs};
const LabResultItem kHba1[] = {{"HBA1C", "HBA1C", "%", 4.0, 5.6, kSame, kSame, 1}};
const LabResultItem kBunOnly[] = {kBun};
const LabResultItem kCreaOnly[] = {kCrea};
const LabResultItem kBuaOnly[] = {kBua};
const LabResultItem kCholOnly[] = {kChol};
const LabResultItem kTrigOnly[] = {kTrig};
const LabResultItem kHdlOnly[] = {kHdl};
const LabResultItem kLdlOnly[] = {kLdl};
const LabResultItem kLipp[] = {kChol, kTrig, kHdl, kLdl};
const LabResultItem kSgptOnly[] = {kSgpt};
const LabResultItem kSgotOnly[] = {kSgot};
const LabResultItem kAlpOnly[] = {kAlp};
// Serves the exam coded TBIL, which reports the direct bilirubin along with the total.
const LabResultItem kBilirubin[] = {kTbil, kDbil};
const LabResultItem kAlbOnly[] = {kAlb};
const LabResultItem kLft[] = {kSgpt, kSgot, kAlp, kTbil, kDbil, kAlb};
const LabResultItem kRft[] = {kBun, kCrea, kBua};
const LabResultItem kNaOnly[] = {kNa};
const LabResultItem kKOnly[] = {kK};
const LabResultItem kClOnly[] = {kCl};
const LabResultItem kElec[] = {kNa, kK, kCl};
// An item's id need not match its exam's code: exam CA reports item ICA. Look up exams by the code
// in kExamItems, not by an id.
const LabResultItem kCa[] = {{"ICA", "IONIZED CALCIUM", "mmol/L", 1.12, 1.32, kSame, kSame, 2}};
const LabResultItem kMg[] = {{"MG", "MAGNESIUM", "mmol/L", 0.66, 1.07, kSame, kSame, 2}};
const LabResultItem kAmyl[] = {{"AMYL", "AMYLASE", "U/L", 28, 100, kSame, kSame, 0}};
const LabResultItem kTropOnly[] = {kTrop};
const LabResultItem kCkmbOnly[] = {kCkmb};
const LabResultItem kCrd[] = {kTrop, kCkmb};
const LabResultItem kExec[] = {kFbs, kBun, kCrea, kBua, kChol, kTrig, kSgpt};
const LabResultItem kCrp[] = {{"CRP", "C-REACTIVE PROTEIN", "mg/L", kOpen, 10, kSame, kSame, 1}};
const LabResultItem kPct[] = {{"PCT", "PROCALCITONIN", "ng/mL", kOpen, 0.50, kSame, kSame, 2}};
const LabResultItem kTsh[] = {{"TSH", "TSH", "mIU/L", 0.40, 4.00, kSame, kSame, 2}};
const LabResultItem kFt4[] = {{"FT4", "FREE T4", "ng/dL", 0.80, 1.80, kSame, kSame, 2}};
const LabResultItem kHbsg[] = {{"HBSAG", "HBSAG", "", kOpen, kOpen, kSame, kSame, 0, "NONREACTIVE|REACTIVE", "NONREACTIVE"}};
const LabResultItem kDns1[] = {{"NS1", "DENGUE NS1 ANTIGEN", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE", "NEGATIVE"}};
const LabResultItem kDigm[] = {{"DENGG", "DENGUE IGG", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE", "NEGATIVE"},
                               {"DENGM", "DENGUE IGM", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE", "NEGATIVE"}};
const LabResultItem kWidl[] = {{"TYPHG", "TYPHOID IGG", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE", "NEGATIVE"},
                               {"TYPHM", "TYPHOID IGM", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE", "NEGATIVE"}};
const LabResultItem kPsa[] = {{"PSA", "TOTAL PSA", "ng/mL", kOpen, 4.0, kSame, kSame, 2}};
const LabResultItem kBhcg[] = {{"BHCG", "BETA HCG", "mIU/mL", kOpen, 5, kSame, kSame, 0}};
// Numbers and words mix in one exam, so the kind has to be decided item by item. Specific gravity
// needs three decimals, since its range runs only from 1.005 to 1.030.
const LabResultItem kUa[] = {
    {"UCOLOR", "URINE COLOR", "", kOpen, kOpen, kSame, kSame, 0, "YELLOW|LIGHT YELLOW|DARK YELLOW|AMBER"},
    {"UTRANS", "URINE TRANSPARENCY", "", kOpen, kOpen, kSame, kSame, 0, "CLEAR|SLIGHTLY TURBID|TURBID", "CLEAR"},
    {"UPH", "URINE PH", "", 5.0, 8.0, kSame, kSame, 1},
    {"USG", "SPECIFIC GRAVITY", "", 1.005, 1.030, kSame, kSame, 3},
    {"UPROT", "URINE PROTEIN", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|TRACE|+1|+2", "NEGATIVE"},
    {"UGLU", "URINE GLUCOSE", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|TRACE|+1", "NEGATIVE"},
    {"URBC", "URINE RBC", "/hpf", 0, 2, kSame, kSame, 0},
    {"UWBC", "URINE PUS CELLS", "/hpf", 0, 5, kSame, kSame, 0},
    {"UEPI", "EPITHELIAL CELLS", "", kOpen, kOpen, kSame, kSame, 0, "RARE|FEW|MODERATE"},
    {"UBACT", "URINE BACTERIA", "", kOpen, kOpen, kSame, kSame, 0, "RARE|FEW|MODERATE|MANY"},
};
const LabResultItem kFa[] = {
    {"FCOLOR", "STOOL COLOR", "", kOpen, kOpen, kSame, kSame, 0, "BROWN|YELLOW|GREEN"},
    {"FCONS", "STOOL CONSISTENCY", "", kOpen, kOpen, kSame, kSame, 0, "FORMED|SOFT|WATERY"},
    {"FRBC", "STOOL RBC", "/hpf", 0, 2, kSame, kSame, 0},
    {"FWBC", "STOOL PUS CELLS", "/hpf", 0, 5, kSame, kSame, 0},
    {"FOVA", "OVA / PARASITES", "", kOpen, kOpen, kSame, kSame, 0,
     "NO OVA OR PARASITE SEEN|ASCARIS LUMBRICOIDES OVA SEEN|TRICHURIS TRICHIURA OVA SEEN", "NO OVA OR PARASITE SEEN"},
};
const LabResultItem kFobt[] = {{"FOBT", "OCCULT BLOOD", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE", "NEGATIVE"}};
// Either result can be expected, so no normalText is given, unlike the occult blood test with the
// same two choices.
const LabResultItem kUpt[] = {{"UPT", "PREGNANCY TEST", "", kOpen, kOpen, kSame, kSame, 0, "NEGATIVE|POSITIVE"}};
const LabResultItem kCcl[] = {{"CCL", "CREATININE CLEARANCE", "mL/min", 90, 140, 88, 128, 0}};
// normalText repeats the first choice letter for letter and is not derived from it, so a rewording
// has to be made in both strings.
const LabResultItem kBlcs[] = {{"BLCS", "BLOOD CULTURE", "", kOpen, kOpen, kSame, kSame, 0,
                                "NO GROWTH AFTER 5 DAYS OF INCUBATION|STAPHYLOCOCCUS AUREUS ISOLATED",
                                "NO GROWTH AFTER 5 DAYS OF INCUBATION"}};
const LabResultItem kUrcs[] = {{"URCS", "URINE CULTURE", "", kOpen, kOpen, kSame, kSame, 0,
                                "NO GROWTH AFTER 48 HOURS|ESCHERICHIA COLI >100,000 CFU/mL|KLEBSIELLA PNEUMONIAE >100,000 CFU/mL",
                                "NO GROWTH AFTER 48 HOURS"}};
const LabResultItem kGscs[] = {{"GSCS", "CULTURE", "", kOpen, kOpen, kSame, kSame, 0,
                                "NO GROWTH AFTER 48 HOURS|PSEUDOMONAS AERUGINOSA ISOLATED", "NO GROWTH AFTER 48 HOURS"}};
const LabResultItem kGram[] = {{"GRAM", "GRAM STAIN", "", kOpen, kOpen, kSame, kSame, 0,
                                "NO MICROORGANISM SEEN|GRAM-POSITIVE COCCI IN CLUSTERS|GRAM-NEGATIVE BACILLI"}};
const LabResultItem kAfb[] = {{"AFB", "AFB SMEAR", "", kOpen, kOpen, kSame, kSame, 0,
                               "NO ACID-FAST BACILLI SEEN|+1 ACID-FAST BACILLI SEEN", "NO ACID-FAST BACILLI SEEN"}};
const LabResultItem kKoh[] = {{"KOH", "KOH MOUNT", "", kOpen, kOpen, kSame, kSame, 0,
                               "NO FUNGAL ELEMENTS SEEN|FUNGAL HYPHAE SEEN", "NO FUNGAL ELEMENTS SEEN"}};
const LabResultItem kGxpt[] = {{"GXPT", "MTB / RIF", "", kOpen, kOpen, kSame, kSame, 0,
                                "MTB NOT DETECTED|MTB DETECTED, RIF RESISTANCE NOT DETECTED", "MTB NOT DETECTED"}};
const LabResultItem kCort[] = {{"CORT", "CORTISOL (AM)", "ug/dL", 6.2, 19.4, kSame, kSame, 1}};
const LabResultItem kLdh[] = {{"LDH", "LDH", "U/L", 140, 280, kSame, kSame, 0}};

// The span only points at an array and takes its length from it. Adding an item to an array needs
// no change here, but the array must have static lifetime.
struct ExamItems
{
    const char *exam;
    std::span<const LabResultItem> items;
};

// An array can be reached only through its row here. Codes must stay unique, because the scan
// stops at the first match; the order of the rows does not affect the result.
const ExamItems kExamItems[] = {
    {"CBC", kCbc},         {"CBCP", kCbcp},      {"PLT", kPltOnly},   {"HGB", kHgbHct},     {"ESR", kEsr},
    {"RETI", kReti},       {"PTPA", kPtpa},      {"APTT", kAptt},     {"PBS", kPbs},        {"BTYP", kBtyp},
    {"XM", kXm},           {"DCT", kDct},        {"FBS", kFbsOnly},   {"RBS", kRbsOnly},    {"HBA1", kHba1},
    {"BUN", kBunOnly},     {"CREA", kCreaOnly},  {"BUA", kBuaOnly},   {"CHOL", kCholOnly},  {"TRIG", kTrigOnly},
    {"HDL", kHdlOnly},     {"LDL", kLdlOnly},    {"LIPP", kLipp},     {"SGPT", kSgptOnly},  {"SGOT", kSgotOnly},
    {"ALP", kAlpOnly},     {"TBIL", kBilirubin}, {"ALB", kAlbOnly},   {"LFT", kLft},        {"RFT", kRft},
    {"NA", kNaOnly},       {"K", kKOnly},        {"CL", kClOnly},     {"ELEC", kElec},      {"CA", kCa},
    {"MG", kMg},           {"AMYL", kAmyl},      {"TROP", kTropOnly}, {"CKMB", kCkmbOnly},  {"CRD", kCrd},
    {"EXEC", kExec},       {"CRP", kCrp},        {"PCT", kPct},       {"TSH", kTsh},        {"FT4", kFt4},
    {"HBSG", kHbsg},       {"DNS1", kDns1},      {"DIGM", kDigm},     {"WIDL", kWidl},      {"PSA", kPsa},
    {"BHCG", kBhcg},       {"UA", kUa},          {"FA", kFa},         {"FOBT", kFobt},      {"UPT", kUpt},
    {"CCL", kCcl},         {"BLCS", kBlcs},      {"URCS", kUrcs},     {"GSCS", kGscs},      {"GRAM", kGram},
    {"AFB", kAfb},         {"KOH", kKoh},        {"GXPT", kGxpt},     {"CORT", kCort},      {"LDH", kLdh},
};

// Only the value is passed on, so item.decimals has no influence on the text of a range.
QString bound(double value) { return values::decimalText(value); }

} // namespace

// Compares the whole code, case included: "CBC" does not match the row "CBCP", and "cbc" finds
// nothing. The returned span views static arrays, so it stays valid while the program runs and the
// caller frees nothing.
std::span<const LabResultItem> labResultItems(const QString &examCode)
{
    for (const ExamItems &e : kExamItems)
        if (examCode == QLatin1String(e.exam))
            return e.items;
    // An unknown code gives a span of size zero, so a loop over it does nothing; check empty()
    // before taking the first item.
    return {};
}

// The result is a null QString for an item in words that has no normalText, such as the ABO group.
QString normalValueText(const LabResultItem &item, bool female)
{
    // Must come before the range tests: items in words have both bounds NaN and would otherwise
    // end up as "< " followed by a NaN.
    if (item.words)
        return item.normalText ? QString::fromUtf8(item.normalText) : QString();
    // Each bound falls back on its own. For creatinine a woman gets 0.60 and 1.10; for sodium both
    // of hers are NaN, so she gets the man's 135 and 145.
    const double low = female && !std::isnan(item.femaleLow) ? item.femaleLow : item.low;
    const double high = female && !std::isnan(item.femaleHigh) ? item.femaleHigh : item.high;
    // Relies on a numeric item having at least one closed bound, as those in the tables do.
    // Cholesterol, NaN to 200, becomes "< 200".
    if (std::isnan(low))
        return QStringLiteral("< ") + bound(high);
    if (std::isnan(high))
        return QStringLiteral("> ") + bound(low);
    // Both ends are closed here: hemoglobin for a man gives "13.5 - 17.5".
    return bound(low) + QStringLiteral(" - ") + bound(high);
}

} // namespace hospitaldb
