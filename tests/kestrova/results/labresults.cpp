/*
 * Fills a test database with laboratory data for one patient, kHospNum. The constructor writes the
 * lookup rows for sections, exams and a doctor; result() then adds a result with its numbered
 * lines, and release() adds the matching row in the station master file. Neither method calls the
 * other, so a test can have a result without a release or the reverse. Rows belong together only
 * through the request number and exam code, which the caller must pass alike to both.
 */
#include "labresults.h"

#include "platform/values/numbers.h"
#include "support/db/testdatabase.h"

LabResults::LabResults(TestDatabase &db) : m_db(db)
{
    const char *const sections[][2] = {{"HEM", "HEMATOLOGY"}, {"CHM", "BLOOD CHEMISTRY"}, {"CM", "CLINICAL MICROSCOPY"},
                                       {"SER", "SEROLOGY"},   {"MB", "MICROBIOLOGY"}};
    for (const auto &s : sections)
        db.insert(QStringLiteral("BUILD_FILE.tbCoLabSection"), {{"LabSectionID", Value(s[0])}, {"LabSection", Value(s[1])}});
    // Code, name and section; the third column must repeat a code from the sections above, as
    // nothing here checks it.
    const char *const exams[][3] = {
        {"CBC", "COMPLETE BLOOD COUNT", "HEM"},     {"HGB", "HEMOGLOBIN AND HEMATOCRIT", "HEM"},
        {"FBS", "FASTING BLOOD SUGAR", "CHM"},      {"CREA", "CREATININE", "CHM"},
        {"RFT", "RENAL FUNCTION TEST PROFILE", "CHM"}, {"ELEC", "SERUM ELECTROLYTES (NA, K, CL)", "CHM"},
        {"UA", "URINALYSIS", "CM"},                 {"HBSG", "HEPATITIS B SURFACE ANTIGEN", "SER"},
        {"BLCS", "BLOOD CULTURE AND SENSITIVITY", "MB"},
    };
    for (const auto &e : exams)
        db.insert(QStringLiteral("BUILD_FILE.tbCoLabExam"),
                  {{"LabExamID", Value(e[0])}, {"LabExam", Value(e[1])}, {"LabSectionID", Value(e[2])}, {"Status", Value("A")}});
    db.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1301")}, {"LastName", Value("GATCHALIAN")},
                                                        {"FirstName", Value("TERESITA")}, {"MiddleName", Value("ROXAS")},
                                                        {"Specialty", Value("PATHOLOGY")}});
}

// Uses the defaults of Result for everything the caller doesn't name.
void LabResults::result(const char *request, const char *exam, const QDateTime &resulted, const std::vector<LabLine> &lines)
{
    result(request, exam, resulted, lines, Result{});
}

// Times are derived from the result time: resulted at 09:00 means collected at 07:00 and, if
// verified, verified at 09:30. An unverified result gets neither a date nor a verifier, and a null
// remarks pointer is stored as an empty Value.
void LabResults::result(const char *request, const char *exam, const QDateTime &resulted, const std::vector<LabLine> &lines,
                        const Result &how)
{
    m_db.insert(QStringLiteral("LABORATORY.tbLabResult"),
                {{"RequestNum", Value(request)}, {"ExamID", Value(exam)}, {"HospNum", Value(kHospNum)},
                 {"IDNum", Value(how.idNum)}, {"ChargeSlip", Value(how.slip)}, {"CollectedDate", Value(resulted.addSecs(-7200))},
                 {"ResultDate", Value(resulted)}, {"MedTech", Value(how.medTech)}, {"MedTechLicense", Value("0041235")},
                 {"PathologistID", Value(how.pathologist)}, {"Remarks", how.remarks ? Value(how.remarks) : Value()},
                 {"VerifiedDate", how.verified ? Value(resulted.addSecs(1800)) : Value()},
                 {"VerifiedBy", how.verified ? Value("MEDTECH") : Value()}});
    // Lines are numbered from 1 in the order given.
    int lineNo = 1;
    for (const LabLine &l : lines) {
        // A numeric result is stored twice, as decimal text in Result and as a double in
        // ResultValue. A text result leaves ResultValue empty.
        const bool number = l.result.kind() == Value::Kind::Integer || l.result.kind() == Value::Kind::Real;
        // Turns "" into an empty Value. It reads the first character, so the pointer itself must
        // not be null.
        auto orNull = [](const char *text) { return *text ? Value(text) : Value(); };
        m_db.insert(QStringLiteral("LABORATORY.tbLabResultLine"),
                    {{"RequestNum", Value(request)}, {"ExamID", Value(exam)}, {"LineNo", Value(lineNo++)},
                     {"ItemID", Value(l.item)}, {"ItemName", Value(l.name)},
                     {"Result", number ? Value(values::decimalText(l.result.toDouble())) : l.result},
                     {"ResultValue", number ? Value(l.result.toDouble()) : Value()}, {"Unit", orNull(l.unit)},
                     {"NormalValue", orNull(l.normal)}, {"NormalLow", l.low}, {"NormalHigh", l.high}});
    }
}

// The verified time is the caller's own and isn't compared with the one result() derives.
void LabResults::release(const char *request, const char *exam, const char *name, const QDateTime &verified,
                         const char *slip, const char *idNum)
{
    m_db.insert(QStringLiteral("STATION.tbCommMasterFile"),
                {{"RequestNum", Value(request)}, {"DeptCode", Value("LB")}, {"StationID", Value("ZTK")},
                 {"HospNum", Value(kHospNum)}, {"IDNum", Value(idNum)}, {"CSNumber", Value(slip)}, {"ExamID", Value(exam)},
                 {"ExamName", Value(name)}, {"VerifiedDate", Value(verified)}, {"VerifiedBy", Value("MEDTECH")}});
}
