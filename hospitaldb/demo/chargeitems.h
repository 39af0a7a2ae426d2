// What the demo's patients are charged for besides examinations (those are
// the exam catalogues'): the unit's services, medicines and supplies, with
// their prices, shared by the demo steps that write requests and patients'
// accounts.
#pragma once

#include <QString>
#include <span>

namespace hospitaldb {

struct ChargeItem
{
    QString code;
    QString name;
    double price;
    int maxQuantity; // 1 for a service
};

// The items of one revenue centre: "ZTK" (the unit's own services), "PH"
// or "CS" (the medicines and supplies the unit uses most, from the item
// master at its prices). Empty for any other.
std::span<const ChargeItem> chargeItems(const QString &revenueId);

// The item under that code; throws when the revenue centre has none, so no
// step can write an item the lists lack.
const ChargeItem &chargeItem(const QString &revenueId, const QString &code);

} // namespace hospitaldb
