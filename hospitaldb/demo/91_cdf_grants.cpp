// The CDF of the unit's patients and what Billing posts against it: grants
// to about one patient in five of those admitted now (a second grant for
// some), what the bills of their earlier stays used, the CDF Billing has
// already applied to the current bill, the social security parts and the
// office's adjustments. The respiratory therapy's supplies of the unit's
// slips (department "RS", its stockroom "10") are charged here too.
#include "demobuilder.h"
#include "inventoryitems.h"

#include <cmath>

namespace hospitaldb {

void demo_91_cdf_grants(DemoBuilder &b)
{
    // A random source of its own, so the steps before draw as they did.
    DemoBuilder r(b.db(), b.now(), 9191);
    Connection &db = b.db();
    const QDateTime now = b.now();

    b.insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"),
             {QStringLiteral("RevenueID"), QStringLiteral("ItemName"), QStringLiteral("LocationID")},
             {Value("RS"), Value("RESPIRATORY THERAPY"), Value("10")});

    const QStringList entryColumns = {"HospNum", "IDNum", "EntryDate", "RevenueID", "ItemID", "Amount",
                                      "LocationID", "HemoRequest", "DrCr", "LGRP", "Remarks", "UserID"};
    auto entry = [&](const QString &hospNum, const QString &idNum, const QDateTime &when, const char *revenue,
                     const Value &item, double amount, const char *drCr, const char *lgrp, const char *remarks) {
        b.insert(QStringLiteral("BILLING.tbBillLedgerEntry"), entryColumns,
                 {Value(hospNum), Value(idNum), Value(when), Value(revenue), item, Value(amount), Value(), Value(),
                  Value(drCr), Value(lgrp), Value(remarks), Value("BILLING")});
    };

    const Recordset current = db.execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.AdmDate, p.Membership,"
        "       (SELECT IFNULL(SUM(CASE WHEN c.TransType = 'C' THEN -c.Amount ELSE c.Amount END), 0)"
        "          FROM BILLING.tbBillCharge c WHERE c.IDNum = p.IDNum)"
        "  FROM PATIENT_DATA.tbPatient p WHERE p.DischDate IS NULL ORDER BY p.IDNum"));
    int reference = 7001;
    for (int row = 0; row < current.recordCount(); ++row) {
        const QString idNum = current.value(row, 0).toString();
        const QString hospNum = current.value(row, 1).toString();
        const QDateTime admitted = current.value(row, 2).toDateTime();
        const bool member = current.value(row, 3).toString().startsWith(u"PHILHEALTH");
        const double bill = current.value(row, 4).toDouble();
        const QDateTime midStay = admitted.addSecs(std::max<qint64>(3600, admitted.secsTo(now) / 2));

        if (r.chance(0.2)) {
            const int grants = r.chance(0.3) ? 2 : 1;
            double granted = 0;
            for (int g = 0; g < grants; ++g) {
                const double amount = 2500.0 * r.number(2, 20);
                granted += amount;
                b.insert(QStringLiteral("BILLING.tbDrebCDFTransaction"),
                         {QStringLiteral("HospNum"), QStringLiteral("TransDate"), QStringLiteral("Amount"),
                          QStringLiteral("Reference"), QStringLiteral("Remarks"), QStringLiteral("UserID")},
                         {Value(hospNum), Value(admitted.addDays(-30 * (grants - g))),
                          Value(amount), Value(QStringLiteral("CDF-%1").arg(reference++)),
                          Value(g == 0 ? "CDF GRANT" : "ADDITIONAL CDF GRANT"), Value("DREB")});
            }
            // An earlier stay's bill used part of it.
            if (r.chance(0.4))
                b.insert(QStringLiteral("BILLING.tbDrebCDFUtilized"),
                         {QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("UtilizedDate"),
                          QStringLiteral("Amount")},
                         {Value(hospNum), Value(QStringLiteral("%1").arg(r.number(200000, 259999))),
                          Value(admitted.addDays(-r.number(40, 300))), Value(std::round(granted * r.real(0.1, 0.4)))});
            // Billing applied some to the bill of this stay already.
            if (bill > 0 && r.chance(0.5))
                entry(hospNum, idNum, midStay, "CP", Value(QStringLiteral("CDF-%1").arg(reference - 1)),
                      std::min(granted, std::round(bill * 0.5)), "C", "P", "CDF APPLIED TO HOSPITAL BILL");
        }
        // The social security's professional-fee part, and a correction.
        if (member && bill > 0 && r.chance(0.25))
            entry(hospNum, idNum, midStay, "SS", Value("SS2"), std::round(bill * 0.05), "C", "P",
                  "PHILHEALTH PROFESSIONAL FEE");
        if (bill > 0 && r.chance(0.05))
            entry(hospNum, idNum, midStay, "AD", Value(), std::round(bill * 0.02), "C", "D", "BILLING ADJUSTMENT");
    }

    // Respiratory therapy's supplies, from its own stockroom, on some of the
    // unit's slips of today's stays, as the unit charged them.
    b.insert(QStringLiteral("INVENTORY.tbInvLocation"),
             {QStringLiteral("LocationID"), QStringLiteral("Description"), QStringLiteral("InventoryType")},
             {Value("10"), Value("RESPIRATORY THERAPY STOCKROOM"), Value("C")});
    std::vector<const InventoryItem *> supplies;
    for (const char *name : {"NASAL CANNULA, ADULT", "SUCTION CATHETER FR10", "SUCTION CATHETER FR14"}) {
        const InventoryItem &item = inventoryItemNamed(QString::fromLatin1(name));
        supplies.push_back(&item);
        b.insert(QStringLiteral("INVENTORY.tbInvStock"),
                 {QStringLiteral("LocationID"), QStringLiteral("ItemID"), QStringLiteral("OnHand"), QStringLiteral("ReorderLevel")},
                 {Value("10"), Value(item.code), Value(double(r.number(40, 200))), Value(20.0)});
    }
    const Recordset slips = db.execute(QStringLiteral(
        "SELECT c.HospNum, c.IDNum, c.PatientType, MIN(c.ChargeDate), c.ChargeSlip, c.RoomID, c.UserID"
        "  FROM BILLING.tbBillCharge c JOIN PATIENT_DATA.tbPatient p ON p.IDNum = c.IDNum"
        " WHERE p.DischDate IS NULL AND c.StationID = 'ZTK' AND c.TransType = 'D' AND c.ChargeSlip LIKE 'Z%T'"
        " GROUP BY c.IDNum, c.ChargeSlip ORDER BY c.IDNum, c.ChargeSlip"));
    for (int row = 0; row < slips.recordCount(); ++row) {
        if (!r.chance(0.15))
            continue;
        const InventoryItem &item = *r.pick(supplies);
        const int quantity = r.number(1, 3);
        b.insert(QStringLiteral("BILLING.tbBillCharge"),
                 {"HospNum", "IDNum", "PatientType", "ChargeDate", "RevenueID", "ItemID", "Description", "Quantity",
                  "Amount", "TransType", "ChargeSlip", "RoomID", "StationID", "UserID", "LocationID"},
                 {slips.value(row, 0), slips.value(row, 1), slips.value(row, 2), slips.value(row, 3), Value("RS"),
                  Value(item.code), Value(item.name), Value(quantity), Value(item.priceIn * quantity), Value("D"),
                  slips.value(row, 4), slips.value(row, 5), Value("ZTK"), slips.value(row, 6), Value("10")});
    }
}

} // namespace hospitaldb
