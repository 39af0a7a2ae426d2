/*
 * Gives three revenue centres their chargeable items and finds one item by its code. The unit's
 * services carry codes and prices in a table here, while medicines and supplies are listed by item
 * master name only, and fromMaster turns those into full items when the lists are first needed.
 * chargeItem searches the span that chargeItems returns; both lead into static storage, so spans
 * and references stay valid while the program runs.
 */
#include "chargeitems.h"

#include "inventoryitems.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace hospitaldb {

namespace {

const ChargeItem kUnitServices[] = {
    {"ZTK-IVI", "IV INSERTION", 450, 1},           {"ZTK-NEB", "NEBULIZATION", 300, 1},
    {"ZTK-ECG", "ECG TRACING", 650, 1},            {"ZTK-WDS", "WOUND DRESSING, SMALL", 350, 1},
    {"ZTK-WDL", "WOUND DRESSING, LARGE", 600, 1},  {"ZTK-FCI", "FOLEY CATHETER INSERTION", 500, 1},
    {"ZTK-NGT", "NGT INSERTION", 450, 1},          {"ZTK-BTS", "BLOOD TRANSFUSION SERVICE", 800, 1},
    {"ZTK-O2H", "OXYGEN INHALATION PER HOUR", 120, 8}, {"ZTK-CMD", "CARDIAC MONITOR PER DAY", 1500, 1},
    {"ZTK-IPD", "INFUSION PUMP PER DAY", 700, 1},  {"ZTK-SUC", "SUCTIONING", 250, 1},
    {"ZTK-CBG", "CAPILLARY BLOOD GLUCOSE MONITORING", 150, 4}, {"ZTK-NCF", "NURSING CARE FEE PER DAY", 500, 1},
};

// The medicines and supplies the unit asks for most, by their names in the
// item master, with the most a request takes of each.
struct Common
{
    // Compared letter for letter with the master's names, so a changed spelling on either side
    // makes fromMaster throw.
    const char *name;
    int maxQuantity;
};

const Common kPharmacy[] = {
    {"CEFUROXIME 750MG VIAL", 3},   {"CEFTRIAXONE 1G VIAL", 2},         {"PARACETAMOL 500MG TAB", 8},
    {"PARACETAMOL 300MG/2ML AMP", 4}, {"OMEPRAZOLE 40MG VIAL", 2},      {"AMLODIPINE 10MG TAB", 3},
    {"LOSARTAN 50MG TAB", 3},       {"METFORMIN 500MG TAB", 6},         {"SALBUTAMOL 2.5MG NEBULE", 6},
    {"D5LR 1L", 3},                 {"PLAIN NSS 1L", 3},                {"FUROSEMIDE 20MG AMP", 3},
    {"INSULIN REGULAR 100IU/ML", 1}, {"METOCLOPRAMIDE 10MG AMP", 3},    {"KETOROLAC 30MG AMP", 3},
    {"OXYTOCIN 10IU AMP", 2},       {"IPRATROPIUM+SALBUTAMOL NEBULE", 6}, {"TRAMADOL 50MG CAP", 6},
};

const Common kSupplies[] = {
    {"IV CANNULA G18", 2},          {"IV CANNULA G22", 2},          {"MACRO IV SET", 1},
    {"DISPOSABLE SYRINGE 3CC", 10}, {"DISPOSABLE SYRINGE 5CC", 10}, {"STERILE GAUZE PAD 4X4", 10},
    {"MICROPORE TAPE 1 INCH", 1},   {"STERILE GLOVES SIZE 7", 4},   {"EXAMINATION GLOVES (PAIR)", 10},
    {"FOLEY CATHETER FR16", 1},     {"URINE BAG", 1},               {"NGT FR16", 1},
    {"ALCOHOL PREP PAD", 10},       {"NASAL CANNULA, ADULT", 1},
};

template <size_t N>
std::vector<ChargeItem> fromMaster(const Common (&common)[N])
{
    std::vector<ChargeItem> items;
    for (const Common &c : common) {
        const InventoryItem &item = inventoryItemNamed(QString::fromLatin1(c.name));
        // CEFUROXIME 750MG VIAL becomes code 10111 at 210 with a limit of 3; code and price follow
        // the master without a change here.
        items.push_back({item.code, item.name, item.priceIn, c.maxQuantity});
    }
    return items;
}

} // namespace

std::span<const ChargeItem> chargeItems(const QString &revenueId)
{
    if (revenueId == u"ZTK")
        return kUnitServices;
    // Both lists are built on the first call for an id other than ZTK, even an unknown one. If a
    // name is missing, the exception leaves the static unset and the next such call tries again.
    static const std::vector<ChargeItem> pharmacy = fromMaster(kPharmacy);
    static const std::vector<ChargeItem> supplies = fromMaster(kSupplies);
    if (revenueId == u"PH")
        return pharmacy;
    if (revenueId == u"CS")
        return supplies;
    return {};
}

const ChargeItem &chargeItem(const QString &revenueId, const QString &code)
{
    for (const ChargeItem &item : chargeItems(revenueId))
        if (item.code == code)
            return item;
    throw std::invalid_argument("the " + revenueId.toStdString() + " items hold no " + code.toStdString());
}

} // namespace hospitaldb
