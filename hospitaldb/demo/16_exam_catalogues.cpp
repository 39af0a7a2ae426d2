// The diagnostic departments' examination catalogues: the laboratory with
// its sections, specimens and profiles, x-ray, ultrasound, and the exams of
// the departments the chart reaches through its pickers (rehabilitation,
// CT-scan, pulmonary, audiometry, heart station, nuclear medicine), each
// priced per room class. Prices fall from the suites (A) to the wards (E);
// the picker departments also price the out-patient classes F to H.
#include "demobuilder.h"
#include "examcatalogue.h"

namespace hospitaldb {

namespace {

ValueList rates(double base, int classes)
{
    ValueList out;
    for (int c = 0; c < classes; ++c)
        out << classRate(base, c);
    return out;
}

QStringList rateColumns(int classes)
{
    QStringList out;
    for (int c = 0; c < classes; ++c)
        out << QStringLiteral("Rate") + QChar(u'A' + c);
    return out;
}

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

// The further departments the unit requests from, in the chart's order.
const char *const kRequestDepartments[] = {"PT", "CT", "PA", "AU", "NU", "HS", "MI", "WC", "NE"};

} // namespace

void demo_16_exam_catalogues(DemoBuilder &b)
{
    // The chart's laboratory tab colours a result by its section's name.
    const char *const sections[][2] = {{"HEM", "HEMATOLOGY"},          {"CHM", "BLOOD CHEMISTRY"},
                                       {"CM", "CLINICAL MICROSCOPY"},  {"SER", "SEROLOGY"},
                                       {"MB", "MICROBIOLOGY"},         {"BB", "BLOOD BANK"}};
    for (const auto &s : sections)
        b.insert(QStringLiteral("BUILD_FILE.tbCoLabSection"), {QStringLiteral("LabSectionID"), QStringLiteral("LabSection")},
                 {Value(s[0]), Value(s[1])});

    const QStringList labColumns = QStringList{QStringLiteral("LabExamID"), QStringLiteral("LabExam"),
                                               QStringLiteral("LabSectionID"), QStringLiteral("Status"),
                                               QStringLiteral("Common"), QStringLiteral("Stat")}
                                   + rateColumns(5);
    for (const LabExam &e : labExams())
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
    for (const LabExam &e : labExams()) {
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
                            std::span<const Exam> exams) {
        const QStringList columns = QStringList{codeColumn, nameColumn, QStringLiteral("Status"), QStringLiteral("Common")}
                                    + rateColumns(5);
        for (const Exam &e : exams)
            b.insert(table, columns,
                     ValueList{Value(e.code), Value(e.name), Value(e.status), Value(e.common)} + rates(e.price, 5));
    };
    insertExams(QStringLiteral("BUILD_FILE.tbCoXrayExam"), QStringLiteral("XrayExamID"), QStringLiteral("XrayExam"),
                xrayExams());
    insertExams(QStringLiteral("BUILD_FILE.tbCoUltraExam"), QStringLiteral("UltraExamID"), QStringLiteral("UltraExam"),
                ultraExams());

    const QStringList departmentColumns =
        QStringList{QStringLiteral("RevenueID"), QStringLiteral("ExamID"), QStringLiteral("Exam"), QStringLiteral("Status")}
        + rateColumns(8);
    for (const DepartmentExam &e : departmentExams())
        b.insert(QStringLiteral("BUILD_FILE.tbCoDiagnosticExam"), departmentColumns,
                 ValueList{Value(e.department), Value(e.code), Value(e.name), Value(e.status)} + rates(e.price, 8));

    int order = 0;
    for (const char *department : kRequestDepartments)
        b.insert(QStringLiteral("STATION.tbNurseRequestDepartment"),
                 {QStringLiteral("StationID"), QStringLiteral("RevenueID"), QStringLiteral("SortOrder")},
                 {Value("ZTK"), Value(department), Value(++order)});
}

} // namespace hospitaldb
