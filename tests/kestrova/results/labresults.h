// Laboratory results of the smallest fixtures: the sections and exams of
// the laboratory catalogue a test names, and results the laboratory has
// read (and, unless told otherwise, verified) with their lines of values.
//
//     LabResults lab(database);               // HEMATOLOGY, BLOOD CHEMISTRY, ...
//     lab.result("510001", "CBC", makeDateTime(2026, 12, 30, 9),
//                {{"HGB", "HEMOGLOBIN", 13.2, "g/dL", "12.0 - 15.5", 12, 15.5}});
//     lab.release("510001", "CBC", makeDateTime(2026, 12, 30, 10));   // the unit's list
#pragma once

#include "platform/values/value.h"

#include <QDateTime>
#include <vector>

class TestDatabase;

struct LabLine
{
    const char *item;
    const char *name;
    Value result; // a number, or the laboratory's words
    const char *unit = "";
    const char *normal = "";
    Value low{};
    Value high{};
};

class LabResults
{
public:
    static constexpr const char *kIdNum = "260400";
    static constexpr const char *kHospNum = "0100001";

    // Writes the sections HEM, CHM, CM, SER, MB and their exams CBC, HGB,
    // FBS, CREA, RFT, ELEC, UA, HBSG, BLCS.
    explicit LabResults(TestDatabase &db);

    struct Result
    {
        const char *idNum = kIdNum;
        const char *slip = "Z10001T";
        bool verified = true;
        const char *medTech = "JOCELYN P. MARASIGAN, RMT";
        const char *pathologist = "1301";
        const char *remarks = nullptr;
    };
    void result(const char *request, const char *exam, const QDateTime &resulted, const std::vector<LabLine> &lines);
    void result(const char *request, const char *exam, const QDateTime &resulted, const std::vector<LabLine> &lines,
                const Result &how);
    // Released to the unit (STATION..tbCommMasterFile), as the chart's list shows it.
    void release(const char *request, const char *exam, const char *name, const QDateTime &verified,
                 const char *slip = "Z10001T", const char *idNum = kIdNum);

private:
    TestDatabase &m_db;
};
