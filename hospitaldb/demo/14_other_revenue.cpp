// The operating room's operations, as the other-revenue file lists them for
// section "OR", each with its price per room class (A the dearest).
#include "demobuilder.h"

namespace hospitaldb {

void demo_14_other_revenue(DemoBuilder &b)
{
    struct Operation { const char *code; const char *name; double rateA; };
    const Operation operations[] = {
        {"OR-0101", "APPENDECTOMY", 38000},
        {"OR-0102", "CHOLECYSTECTOMY, LAPAROSCOPIC", 72000},
        {"OR-0103", "CHOLECYSTECTOMY, OPEN", 55000},
        {"OR-0104", "HERNIORRHAPHY, INGUINAL", 32000},
        {"OR-0105", "EXPLORATORY LAPAROTOMY", 60000},
        {"OR-0106", "EXCISION OF MASS", 15000},
        {"OR-0107", "DEBRIDEMENT", 12000},
        {"OR-0108", "THYROIDECTOMY, TOTAL", 68000},
        {"OR-0109", "MASTECTOMY, MODIFIED RADICAL", 64000},
        {"OR-0201", "CESAREAN SECTION", 58000},
        {"OR-0202", "TOTAL ABDOMINAL HYSTERECTOMY", 70000},
        {"OR-0203", "DILATATION AND CURETTAGE", 14000},
        {"OR-0301", "OPEN REDUCTION INTERNAL FIXATION", 80000},
        {"OR-0401", "TONSILLECTOMY", 26000},
        {"OR-0501", "TRANSURETHRAL RESECTION OF PROSTATE", 66000},
        {"OR-0502", "ARTERIOVENOUS FISTULA CREATION", 45000},
    };
    const QStringList columns = {QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue"),
                                 QStringLiteral("OtherSectionID"), QStringLiteral("SectionID"),
                                 QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
                                 QStringLiteral("RateD"), QStringLiteral("RateE"), QStringLiteral("RateF"),
                                 QStringLiteral("RateG"), QStringLiteral("RateH")};
    for (const Operation &op : operations) {
        ValueList row = {Value(op.code), Value(op.name), Value("OR"), Value("OR")};
        // Each lower room class pays five percent less, to the peso.
        for (int cls = 0; cls < 8; ++cls)
            row << Value(double(qRound(op.rateA * (1.0 - 0.05 * cls))));
        b.insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"), columns, row);
    }
}

} // namespace hospitaldb
