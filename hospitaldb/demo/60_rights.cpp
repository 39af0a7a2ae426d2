// The unit's catalogue of rights and what each employee holds: the head nurse
// and supervisors everything, staff nurses the clinical rights, attendants
// requests and results, clerks the charge and receivable work.
#include "demobuilder.h"

namespace hospitaldb {

void demo_60_rights(DemoBuilder &b)
{
    const char *const catalogue[][2] = {
        {"1", "Request Laboratory, Imaging and Other Exams, Medicines and Supplies"},
        {"2", "Cancel Requested Exams"},
        {"3", "Post Charges"},
        {"4", "Discharge Patient"},
        {"5", "Transfer Room of Patient"},
        {"6", "Post New Diet / Send Clearance and Discharge Order"},
        {"7", "Print Census"},
        {"8", "Print Unit Reports"},
        {"9", "Assessment Entry"},
        {"10", "View Results"},
        {"11", "Update Patient Profile"},
        {"12", "Schedule Operation"},
        {"13", "Receivable Entry"},
    };
    for (const auto &r : catalogue)
        b.insert(QStringLiteral("STATION.tbNurseUserSettings"), {QStringLiteral("ItemID"), QStringLiteral("Description")},
                 {Value(r[0]), Value(r[1])});

    const QPair<QString, QString> grants[] = {
        {QStringLiteral("HEAD NURSE"), QStringLiteral("|1|2|3|4|5|6|7|8|9|10|11|12|13")},
        {QStringLiteral("NURSE SUPERVISOR"), QStringLiteral("|1|2|3|4|5|6|7|8|9|10|11|12|13")},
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
