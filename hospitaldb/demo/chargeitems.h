// What the demo's patients are charged for: the items each department
// charges, with their prices, shared by the demo steps that write requests
// and patients' accounts.
#pragma once

#include <QString>
#include <span>

namespace hospitaldb {

struct ChargeItem
{
    const char *code;
    const char *name;
    double price;
    int maxQuantity; // 1 for an examination or a service
};

// The items of one revenue centre: "ZTK" (the unit's own services),
// "PH", "CS", "LB", "XR", "US", "CT", "HS". Empty for any other.
std::span<const ChargeItem> chargeItems(const QString &revenueId);

} // namespace hospitaldb
