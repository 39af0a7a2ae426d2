// The hospital's item master as the demo's inventory step writes it: the
// pharmacy's medicines under their generic names and classifications, and
// central supply's items, each with its code, unit, cost and selling prices.
// Every later step that requests, posts or charges a medicine or a supply
// takes it from here, so a nurse meets the same item under the same code,
// name and price everywhere.
//
// Codes: a medicine is "1" + its generic's number (three digits) + its place
// among the generic's products ("10052" is the second product of generic
// 005); a generic is "5" + its number ("5005"); a supply is "2" + four digits.
// Codes never change when products are added, since products are only ever
// appended to their generic.
#pragma once

#include <QString>
#include <span>

namespace hospitaldb {

struct InventoryClassification
{
    const char *code, *name;
};

struct InventoryGeneric
{
    QString code;
    QString name;
    QString classification; // its code
};

struct InventoryItem
{
    QString code;
    QString name;
    QString unit;
    char kind;           // 'M' a medicine, 'S' a supply
    QString genericCode; // medicines only
    double cost;
    double priceIn;      // charged to an admission
    double priceOut;     // an out-patient's cash price
    bool active;
};

// The inventory locations: the pharmacy stocks the medicines, central
// supply the supplies.
inline constexpr const char *kPharmacyLocation = "20";
inline constexpr const char *kCentralSupplyLocation = "21";

std::span<const InventoryClassification> inventoryClassifications();
std::span<const InventoryGeneric> inventoryGenerics();
std::span<const InventoryItem> inventoryItems();

// The item with that name; throws when the master has none, so no step can
// write an item the master lacks.
const InventoryItem &inventoryItemNamed(const QString &name);

} // namespace hospitaldb
