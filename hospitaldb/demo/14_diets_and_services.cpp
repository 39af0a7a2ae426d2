// The dietary's notes on its diets, and the other-revenue services the unit
// and the operating room's anesthesia section charge: the unit's deliveries
// and procedures (section "ZTK", also the delivery types of the delivery
// list) and the kinds of anesthesia (section "OT").
#include "demobuilder.h"

namespace hospitaldb {

void demo_14_diets_and_services(DemoBuilder &b)
{
    const char *const remarks[][2] = {
        {"SD", "Soft, low-residue food; no fried or raw vegetables"},
        {"LD", "Milk, soups and juices; six feedings a day"},
        {"CLD", "Clear broth, tea and gelatin only"},
        {"NPO", "Nothing by mouth; IV fluids as ordered"},
        {"LSLF", "Salt below 2 g a day; no fatty meat or coconut milk"},
        {"DM", "Divided into three meals and two snacks; no sweets"},
        {"RENAL", "Low potassium, low phosphorus; fluid limit as ordered"},
        {"HPHC", "Extra egg and milk at snack time"},
    };
    for (const auto &r : remarks)
        b.db().execute(QStringLiteral("UPDATE BUILD_FILE.tbCoDiet SET Remarks = ? WHERE DietID = ?"),
                       {Value(r[1]), Value(r[0])});

    struct Service { const char *section; const char *code; const char *name; double rateA; };
    const Service services[] = {
        {"ZTK", "DL001", "NORMAL SPONTANEOUS DELIVERY", 18000},
        {"ZTK", "DL002", "NORMAL SPONTANEOUS DELIVERY WITH EPISIOTOMY", 21000},
        {"ZTK", "DL003", "LOW SEGMENT CESAREAN SECTION, PRIMARY", 65000},
        {"ZTK", "DL004", "LOW SEGMENT CESAREAN SECTION, REPEAT", 68000},
        {"ZTK", "DL005", "VACUUM-ASSISTED DELIVERY", 26000},
        {"ZTK", "DL006", "FORCEPS-ASSISTED DELIVERY", 26000},
        {"ZTK", "DL007", "ASSISTED BREECH DELIVERY", 28000},
        {"ZTK", "DL008", "TWIN DELIVERY", 35000},
        {"ZTK", "ZP010", "DILATATION AND CURETTAGE", 22000},
        {"ZTK", "ZP011", "BILATERAL TUBAL LIGATION", 25000},
        {"ZTK", "ZP012", "PERINEAL REPAIR", 8000},
        {"ZTK", "ZP013", "MANUAL EXTRACTION OF PLACENTA", 9500},
        {"ZTK", "ZP014", "CERVICAL CERCLAGE", 30000},
        {"OT", "AN001", "GENERAL ANESTHESIA", 15000},
        {"OT", "AN002", "SPINAL ANESTHESIA", 9000},
        {"OT", "AN003", "EPIDURAL ANESTHESIA", 11000},
        {"OT", "AN004", "COMBINED SPINAL-EPIDURAL ANESTHESIA", 13000},
        {"OT", "AN005", "LOCAL ANESTHESIA", 2500},
        {"OT", "AN006", "INTRAVENOUS SEDATION", 6000},
        {"OT", "AN007", "PUDENDAL BLOCK", 3500},
    };
    // Suites pay the full rate; each class below pays a tenth less.
    QStringList columns = {QStringLiteral("OtherRevenueID"), QStringLiteral("OtherSectionID"), QStringLiteral("OtherRevenue"),
                           QStringLiteral("SectionID")};
    for (const char c : QByteArrayView("ABCDEFGH"))
        columns << QStringLiteral("Rate") + QChar::fromLatin1(c);
    for (const auto &s : services) {
        ValueList row = {Value(s.code), Value(s.section), Value(s.name),
                         Value(QByteArrayView(s.code).startsWith("AN") ? "PRC" : s.section)};
        for (int c = 0; c < 8; ++c)
            row << Value(s.rateA * (10 - c) / 10);
        b.insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"), columns, row);
        b.list(QStringLiteral("services:") + QString::fromLatin1(s.section)) << QString::fromLatin1(s.code);
    }
}

} // namespace hospitaldb
