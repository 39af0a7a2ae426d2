#include "chargeitems.h"

#include <stdexcept>
#include <string>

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

// The pharmacy's codes and names are those of the medicines the stay
// histories post.
const ChargeItem kPharmacy[] = {
    {"PH-0101", "CEFUROXIME 750MG VIAL", 210, 3},      {"PH-0102", "CEFTRIAXONE 1G VIAL", 185, 2},
    {"PH-0110", "PARACETAMOL 500MG TAB", 4.5, 8},      {"PH-0111", "PARACETAMOL 300MG/2ML AMP", 38, 4},
    {"PH-0120", "OMEPRAZOLE 40MG VIAL", 220, 2},       {"PH-0130", "AMLODIPINE 10MG TAB", 12, 3},
    {"PH-0131", "LOSARTAN 50MG TAB", 15, 3},           {"PH-0140", "METFORMIN 500MG TAB", 6, 6},
    {"PH-0150", "SALBUTAMOL 2.5MG NEBULE", 18, 6},     {"PH-0160", "D5LR 1L", 98, 3},
    {"PH-0161", "PLAIN NSS 1L", 95, 3},                {"PH-0190", "FUROSEMIDE 20MG AMP", 22, 3},
    {"PH-0200", "INSULIN REGULAR 100IU/ML", 480, 1},   {"PH-0210", "METOCLOPRAMIDE 10MG AMP", 35, 3},
    {"PH-0220", "KETOROLAC 30MG AMP", 65, 3},          {"PH-0230", "OXYTOCIN 10IU AMP", 55, 2},
    {"PH-0240", "IPRATROPIUM+SALBUTAMOL NEBULE", 32, 6}, {"PH-0250", "TRAMADOL 50MG CAP", 14, 6},
};

const ChargeItem kSupplies[] = {
    {"CS-0001", "IV CANNULA G18", 85, 2},       {"CS-0002", "IV CANNULA G22", 85, 2},   {"CS-0010", "MACRO IV SET", 75, 1},
    {"CS-0020", "DISPOSABLE SYRINGE 3CC", 8, 10}, {"CS-0021", "DISPOSABLE SYRINGE 5CC", 10, 10},
    {"CS-0030", "STERILE GAUZE PAD 4X4", 12, 10}, {"CS-0031", "MICROPORE TAPE 1 INCH", 45, 1},
    {"CS-0040", "STERILE GLOVES SIZE 7", 25, 4}, {"CS-0041", "EXAMINATION GLOVES (PAIR)", 6, 10},
    {"CS-0050", "FOLEY CATHETER FR16", 120, 1},  {"CS-0051", "URINE BAG", 65, 1},       {"CS-0060", "NGT FR16", 90, 1},
    {"CS-0070", "ALCOHOL PREP PAD", 3, 10},      {"CS-0080", "NASAL CANNULA, ADULT", 55, 1},
};

} // namespace

std::span<const ChargeItem> chargeItems(const QString &revenueId)
{
    if (revenueId == u"ZTK")
        return kUnitServices;
    if (revenueId == u"PH")
        return kPharmacy;
    if (revenueId == u"CS")
        return kSupplies;
    return {};
}

const ChargeItem &chargeItem(const QString &revenueId, const char *code)
{
    for (const ChargeItem &item : chargeItems(revenueId))
        if (QByteArrayView(item.code) == QByteArrayView(code))
            return item;
    throw std::invalid_argument("the " + revenueId.toStdString() + " items hold no " + code);
}

} // namespace hospitaldb
