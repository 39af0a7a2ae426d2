// The hospital's revenue centres and the nine whose charges the Lumeric Unit
// posts on its charge and assessment screens.
#include "demobuilder.h"

namespace hospitaldb {

// Writes the revenue centres first, then the unit's charging list from the same array.
// demo_13_inventory_items updates the PH and CS rows by RevenueID, so they must exist before it
// runs.
void demo_12_revenue_codes(DemoBuilder &b)
{
    // Order matters: the first nine entries, ZTK to MD, become the charging list, so a new centre
    // belongs after them.
    const char *const codes[][3] = {
        {"ZTK", "LUMERIC UNIT SERVICES", nullptr}, {"CS", "CENTRAL SUPPLY ROOM", "CSR"}, {"PH", "PHARMACY", "PHA"},
        {"LB", "LABORATORY", nullptr},            {"XR", "X-RAY", nullptr},             {"US", "ULTRASOUND", nullptr},
        {"CT", "CT-SCAN", nullptr},               {"HS", "HEART STATION", nullptr},     {"MD", "DOCTOR'S FEE", nullptr},
        {"PT", "PHYSICAL THERAPY", nullptr},      {"NU", "NUCLEAR MEDICINE", nullptr},  {"AU", "AUDIOMETRY", nullptr},
        {"PA", "PULMONARY", nullptr},             {"NE", "NEUROLOGY", nullptr},         {"MI", "MRI", nullptr},
        {"WC", "CENTER FOR WOMEN", nullptr},      {"OR", "OPERATING ROOM", "ORS"},
    };
    // A null third entry is stored as a database Null, not as an empty location.
    for (const auto &c : codes)
        b.insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"),
                 {QStringLiteral("RevenueID"), QStringLiteral("ItemName"), QStringLiteral("LocationID")},
                 {Value(c[0]), Value(c[1]), c[2] ? Value(c[2]) : Value()});
    // SortOrder starts at 1: ZTK gets 1, CS 2 and MD 9.
    for (int i = 0; i < 9; ++i)
        b.insert(QStringLiteral("STATION.tbNurseChargingCode"),
                 {QStringLiteral("StationID"), QStringLiteral("RevenueID"), QStringLiteral("SortOrder")},
                 {Value("ZTK"), Value(codes[i][0]), Value(i + 1)});
}

} // namespace hospitaldb
