// The diagnostic departments' examination catalogues as the demo's
// catalogue step writes them: every later step that requests, releases,
// reads or charges an exam takes its code, name and price from here, so a
// nurse meets the same exam under the same code and name everywhere.
#pragma once

#include "platform/values/value.h"

#include <QString>
#include <span>

namespace hospitaldb {

struct LabExam
{
    const char *code, *name, *section, *common, *stat;
    double price; // ward (class D) price; 0: sent out, not priced here
    const char *status = "A";
};

// X-ray and ultrasound.
struct Exam
{
    const char *code, *name, *common;
    double price;
    const char *status = "A";
};

// The further departments' exams, by the revenue code the chart sends them
// under (rehabilitation, CT-scan, pulmonary, audiometry, heart station,
// nuclear medicine, neurology).
struct DepartmentExam
{
    const char *department, *code, *name;
    double price;
    const char *status = "A";
};

std::span<const LabExam> labExams();
std::span<const Exam> xrayExams();
std::span<const Exam> ultraExams();
std::span<const DepartmentExam> departmentExams();

// How many room classes a department prices: A to E for the laboratory,
// x-ray and ultrasound, A to H for the others.
int pricedClasses(const QString &revenueId);

// What a room class (0 for A, the suites) pays for an exam of that base
// price, as the price lists have it; Null when the exam is not priced.
Value classRate(double basePrice, int roomClass);

// One exam of any department's catalogue.
struct CatalogueExam
{
    QString revenueId, code, name;
    double price = 0;
    // The laboratory's: the exam's section, and "Y" for always stat, "N" for
    // never, blank as the clock decides.
    QString section, stat;

    // The catalogue's rate for a room class ("A" to "H"); Null where the
    // department does not price the class.
    Value rate(const QString &roomClass) const;
    // The name as the chart's order line writes it into the requests: its
    // first letter a capital, the rest small, at most 45 characters.
    QString orderedName() const;
};

// The exam under that code in the catalogue of revenueId ("LB", "XR",
// "US", or a further department's code). Throws when the catalogue does
// not hold it, so no step can write an exam the catalogues lack.
CatalogueExam catalogueExam(const QString &revenueId, const QString &code);

// The department code an exam's results are released under: the revenue
// code, but "UL" for the ultrasound ("US").
QString releasingDepartment(const QString &revenueId);

} // namespace hospitaldb
