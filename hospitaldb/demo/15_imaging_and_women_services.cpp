// The services of the MRI section ("MI") and of the centre for women ("WC"),
// which the unit requests by code through request entry, each priced for
// the eight room classes. A few are not offered to the out-patient classes
// F to H (their rates there are Null).
#include "demobuilder.h"

#include <cmath>

namespace hospitaldb {

void demo_15_imaging_and_women_services(DemoBuilder &b)
{
    struct Service
    {
        const char *section, *code, *name;
        double rateA;
        bool inPatientsOnly;
    };
    const Service services[] = {
        {"MI", "MBRP", "MRI BRAIN, PLAIN", 16500, false},
        {"MI", "MBRC", "MRI BRAIN WITH CONTRAST", 22500, false},
        {"MI", "MCSP", "MRI CERVICAL SPINE", 17500, false},
        {"MI", "MLSP", "MRI LUMBOSACRAL SPINE", 17500, false},
        {"MI", "MKNE", "MRI KNEE, ONE SIDE", 15500, false},
        {"MI", "MABD", "MRI WHOLE ABDOMEN WITH CONTRAST", 32000, false},
        {"MI", "MPEL", "MRI PELVIS WITH CONTRAST", 28000, false},
        {"MI", "MRCP", "MR CHOLANGIOPANCREATOGRAPHY", 26000, false},
        {"MI", "MANG", "MR ANGIOGRAPHY, CEREBRAL", 27500, true},
        {"MI", "MBRS", "MRI BREASTS WITH CONTRAST", 30000, false},
        {"WC", "WPAP", "PAP SMEAR (CONVENTIONAL)", 650, false},
        {"WC", "WLBC", "LIQUID-BASED CYTOLOGY", 2200, false},
        {"WC", "WCOL", "COLPOSCOPY", 3500, false},
        {"WC", "WMAM", "DIGITAL MAMMOGRAPHY, BOTH BREASTS", 2800, false},
        {"WC", "WBUS", "BREAST ULTRASOUND, BOTH", 1900, false},
        {"WC", "WBMD", "BONE MINERAL DENSITOMETRY (DEXA)", 3200, false},
        {"WC", "WNST", "NON-STRESS TEST", 1200, true},
        {"WC", "WCTG", "CARDIOTOCOGRAPHY", 1500, true},
        {"WC", "WHPV", "HPV DNA TEST", 4500, false},
        {"WC", "WBXB", "BREAST CORE NEEDLE BIOPSY", 8500, false},
    };
    QStringList columns = {QStringLiteral("OtherRevenueID"), QStringLiteral("OtherSectionID"), QStringLiteral("OtherRevenue"),
                           QStringLiteral("SectionID")};
    for (const char c : QByteArrayView("ABCDEFGH"))
        columns << QStringLiteral("Rate") + QChar::fromLatin1(c);
    for (const Service &s : services) {
        ValueList row = {Value(s.code), Value(s.section), Value(s.name), Value(s.section)};
        // Each class below the suites pays five percent less, to the five pesos.
        for (int c = 0; c < 8; ++c)
            row << ((s.inPatientsOnly && c >= 5) ? Value() : Value(std::round(s.rateA * (1.0 - 0.05 * c) / 5.0) * 5.0));
        b.insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"), columns, row);
    }
}

} // namespace hospitaldb
