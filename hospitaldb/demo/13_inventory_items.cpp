// The item master with its generics and classifications, the pharmacy and
// central supply as inventory locations with what each stocks, and the
// revenue centres' locations pointing at them.
#include "demobuilder.h"
#include "inventoryitems.h"

namespace hospitaldb {

namespace {

// What a location has on hand of an item: any stocked amount will do for
// the requests; the figure only has to look like a stock room's, and comes
// from the code so the steps after this one draw the same random numbers.
double onHandOf(const QString &code)
{
    uint spread = 0;
    for (QChar c : code)
        spread = spread * 31 + c.unicode();
    return 20 + spread % 480;
}

} // namespace

void demo_13_inventory_items(DemoBuilder &b)
{
    for (const InventoryClassification &c : inventoryClassifications())
        b.insert(QStringLiteral("INVENTORY.tbInvClassification"),
                 {QStringLiteral("ClassificationID"), QStringLiteral("ClassificationName")}, {Value(c.code), Value(c.name)});
    for (const InventoryGeneric &g : inventoryGenerics())
        b.insert(QStringLiteral("INVENTORY.tbInvGeneric"),
                 {QStringLiteral("GenericID"), QStringLiteral("GenericName"), QStringLiteral("ClassificationID")},
                 {Value(g.code), Value(g.name), Value(g.classification)});

    const char *const locations[][3] = {
        {kPharmacyLocation, "MAIN PHARMACY", "P"},
        {kCentralSupplyLocation, "CENTRAL SUPPLY ROOM", "C"},
    };
    for (const auto &l : locations)
        b.insert(QStringLiteral("INVENTORY.tbInvLocation"),
                 {QStringLiteral("LocationID"), QStringLiteral("Description"), QStringLiteral("InventoryType")},
                 {Value(l[0]), Value(l[1]), Value(l[2])});
    b.db().execute(QStringLiteral("UPDATE BUILD_FILE.tbCoRevenueCode SET LocationID = ? WHERE RevenueID = ?"),
                   {Value(kPharmacyLocation), Value("PH")});
    b.db().execute(QStringLiteral("UPDATE BUILD_FILE.tbCoRevenueCode SET LocationID = ? WHERE RevenueID = ?"),
                   {Value(kCentralSupplyLocation), Value("CS")});

    for (const InventoryItem &item : inventoryItems()) {
        b.insert(QStringLiteral("INVENTORY.tbInvMaster"),
                 {QStringLiteral("ItemID"), QStringLiteral("ItemName"), QStringLiteral("ItemType"), QStringLiteral("GenericID"),
                  QStringLiteral("Unit"), QStringLiteral("UnitCost"), QStringLiteral("SellingPriceIn"),
                  QStringLiteral("SellingPriceOut"), QStringLiteral("Status")},
                 {Value(item.code), Value(item.name), Value(QString(QLatin1Char(item.kind))),
                  item.genericCode.isEmpty() ? Value() : Value(item.genericCode), Value(item.unit), Value(item.cost),
                  Value(item.priceIn), Value(item.priceOut), Value(item.active ? "A" : "I")});
        const double onHand = onHandOf(item.code);
        b.insert(QStringLiteral("INVENTORY.tbInvStock"),
                 {QStringLiteral("LocationID"), QStringLiteral("ItemID"), QStringLiteral("OnHand"), QStringLiteral("ReorderLevel")},
                 {Value(item.kind == 'M' ? kPharmacyLocation : kCentralSupplyLocation), Value(item.code),
                  Value(item.active ? onHand : 0.0), Value(double(int(onHand / 5)))});
    }
}

} // namespace hospitaldb
