// The unit's own nursing services and bedside procedures (section "ZTK",
// beside its deliveries), and the room-and-board revenue centre Billing
// posts the daily room charge under.
#include "chargeitems.h"
#include "demobuilder.h"

namespace hospitaldb {

void demo_80_unit_services(DemoBuilder &b)
{
    // One price for every room class.
    const QStringList columns = {QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue"),
                                 QStringLiteral("OtherSectionID"), QStringLiteral("SectionID"), QStringLiteral("RateA"),
                                 QStringLiteral("RateB"), QStringLiteral("RateC"), QStringLiteral("RateD"),
                                 QStringLiteral("RateE"), QStringLiteral("RateF"), QStringLiteral("RateG"),
                                 QStringLiteral("RateH")};
    auto service = [&](const ChargeItem &item, const char *section) {
        ValueList row = {Value(item.code), Value(item.name), Value("ZTK"), Value(section)};
        for (int cls = 0; cls < 8; ++cls)
            row << Value(item.price);
        b.insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"), columns, row);
    };
    // Procedures are what a nurse does at the bedside; the rest is care.
    const QStringList procedures = {"ZTK-IVI", "ZTK-FCI", "ZTK-NGT", "ZTK-WDS", "ZTK-WDL", "ZTK-SUC"};
    for (const ChargeItem &s : chargeItems(QStringLiteral("ZTK")))
        service(s, procedures.contains(s.code) ? "PRC" : "NSG");
    b.insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"), {QStringLiteral("RevenueID"), QStringLiteral("ItemName")},
             {Value("RB"), Value("ROOM AND BOARD")});
}

} // namespace hospitaldb
