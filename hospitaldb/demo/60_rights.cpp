// The unit's catalogue of rights and what each employee holds: the head nurse
// and supervisors everything, staff nurses the clinical rights, attendants
// requests and results, clerks the charge and receivable work. Nothing asks
// for the census and unit-report codes (everybody prints them), so they
// stand inactive: an administrator who took them away would believe the
// printing stopped.
#include "demobuilder.h"

namespace hospitaldb {

void demo_60_rights(DemoBuilder &b)
{
    const char *const catalogue[][3] = {
        {"1", "Request Laboratory, Imaging and Other Exams, Medicines and Supplies", "A"},
        {"2", "Cancel Requested Exams", "A"},
        {"3", "Post Charges", "A"},
        {"4", "Discharge Patient", "A"},
        {"5", "Transfer Room of Patient", "A"},
        {"6", "Post New Diet / Send Clearance and Discharge Order", "A"},
        {"7", "Print Census", "I"},
        {"8", "Print Unit Reports", "I"},
        {"9", "Assessment Entry", "A"},
        {"10", "View Results", "A"},
        {"11", "Update Patient Profile", "A"},
        {"12", "Schedule Operation", "A"},
        {"13", "Receivable Entry", "A"},
    };
    for (const auto &r : catalogue)
        b.insert(QStringLiteral("STATION.tbNurseUserSettings"),
                 {QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("Status")},
                 {Value(r[0]), Value(r[1]), Value(r[2])});

    const QPair<QString, QString> grants[] = {
        {QStringLiteral("HEAD NURSE"), QStringLiteral("|1|2|3|4|5|6|9|10|11|12|13")},
        {QStringLiteral("NURSE SUPERVISOR"), QStringLiteral("|1|2|3|4|5|6|9|10|11|12|13")},
        {QStringLiteral("STAFF NURSE"), QStringLiteral("|1|2|3|4|5|6|9|10|11|12")},
        {QStringLiteral("NURSING ATTENDANT"), QStringLiteral("|1|10")},
        {QStringLiteral("WARD CLERK"), QStringLiteral("|3|9|13")},
    };
    for (const auto &[position, rights] : grants)
        for (const QString &id : b.list(QStringLiteral("positions:") + position))
            b.insert(QStringLiteral("STATION.tbNurseUserRights"),
                     {QStringLiteral("EmployeeID"), QStringLiteral("EmployeeRights"), QStringLiteral("UpdatedBy"), QStringLiteral("UpdatedOn")},
                     {Value(id), Value(rights), Value("2001"), Value(b.now())});
}

} // namespace hospitaldb
