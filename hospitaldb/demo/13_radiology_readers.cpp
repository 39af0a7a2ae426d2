// The radiologists who read the x-ray, ultrasound and CT-scan examinations;
// their readings (80_stay_histories) name them. Written without drawing on
// the random source, so the steps after this one get the data they always had.
#include "demobuilder.h"

namespace hospitaldb {

void demo_13_radiology_readers(DemoBuilder &b)
{
    const char *const readers[][4] = {
        {"1201", "VILLANUEVA", "RAMON", "ESTRADA"},
        {"1202", "MENDOZA", "CRISTINA", "LAUREL"},
        {"1203", "AQUINO", "BENJAMIN", "DIZON"},
    };
    QStringList &radiologists = b.list(QStringLiteral("radiologists"));
    for (const auto &r : readers) {
        b.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                 {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                  QStringLiteral("MiddleName"), QStringLiteral("Specialty")},
                 {Value(r[0]), Value(r[1]), Value(r[2]), Value(r[3]), Value("RADIOLOGY")});
        radiologists << QString::fromLatin1(r[0]);
    }
}

} // namespace hospitaldb
