// The hospital itself: its settings row, stations, the unit's rooms, the
// medical staff and the small code files.
#include "demobuilder.h"

namespace hospitaldb {

// Inserts the base rows and fills the builder's lists "rooms", "beds", "doctors" and "diets" with
// the codes it used. Each insert matches column names to values by position, so a column added to
// one list needs its value at the same place in the other.
void demo_10_hospital(DemoBuilder &b)
{
    // By position, the four true values in a row fall on IsDRPrint, IsNursePrint,
    // IsLBDirectCharging and IsXRDirectCharging; the three false ones after them switch off direct
    // charging for US, CT and HS.
    b.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
             {QStringLiteral("Company"), QStringLiteral("Address1"), QStringLiteral("Address2"), QStringLiteral("TinNo"),
              QStringLiteral("PhoneNum"), QStringLiteral("Bygeneric"), QStringLiteral("MTSServerName"),
              QStringLiteral("IsDRPrint"), QStringLiteral("IsNursePrint"), QStringLiteral("IsLBDirectCharging"),
              QStringLiteral("IsXRDirectCharging"), QStringLiteral("IsUSDirectCharging"),
              QStringLiteral("IsCTDirectCharging"), QStringLiteral("IsHSDirectCharging")},
             {Value("SAN ISIDRO GENERAL HOSPITAL"), Value("214 Rizal Avenue, San Isidro City"),
              Value("Province of Nueva Esperanza 3100"), Value("000-451-227-000"), Value("(044) 940-1188"),
              Value(false), Value("APPSERVER01"), Value(true), Value(true), Value(true), Value(true), Value(false),
              Value(false), Value(false)});

    // Rooms below refer to these codes: ZTK for the unit's own rooms, and 2N, 3S and ICU as the
    // part before the dash in the transfer rooms' numbers.
    const char *const stations[][2] = {
        {"ZTK", "Lumeric Unit"}, {"ER", "Emergency Room"}, {"OPD", "ER/OP Department"}, {"2N", "Second Floor North"},
        {"3S", "Third Floor South"}, {"OB", "Obstetrics Ward"}, {"ICU", "Intensive Care Unit"},
    };
    for (const auto &s : stations)
        b.insert(QStringLiteral("BUILD_FILE.tbCoStation"), {QStringLiteral("StationID"), QStringLiteral("Description")},
                 {Value(s[0]), Value(s[1])});

    // The unit's rooms: wards (classes D, E), semi-private (C), private (B)
    // and suites (A); rates per day.
    struct RoomClass { const char *cls; double rate; int beds; int count; };
    // Each entry gives class, rate, beds in a room and number of rooms. Together they make 30
    // rooms and 4 + 8 + 16 + 24 + 24 = 76 beds.
    const RoomClass classes[] = {{"A", 4500, 1, 4}, {"B", 3200, 1, 8}, {"C", 2100, 2, 8}, {"D", 1200, 4, 6}, {"E", 850, 6, 4}};
    // The number runs on from class to class: A has 301 to 304, B 305 to 312, C 313 to 320, D 321
    // to 326 and E 327 to 330.
    int number = 301;
    // This reference is still used after the next line asks for another list, so list() must not
    // invalidate it when it is called with a new name.
    QStringList &rooms = b.list(QStringLiteral("rooms"));
    QStringList &beds = b.list(QStringLiteral("beds"));
    for (const auto &c : classes) {
        for (int i = 0; i < c.count; ++i, ++number) {
            const QString id = QString::number(number);
            b.insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
                     {QStringLiteral("RoomID"), QStringLiteral("RoomClassID"), QStringLiteral("RoomRate"),
                      QStringLiteral("StationID"), QStringLiteral("Beds")},
                     {Value(id), Value(c.cls), Value(c.rate), Value("ZTK"), Value(c.beds)});
            rooms << id;
            // A room's number goes in once per bed, so ward room 321 stands four times in "beds"
            // but once in "rooms".
            for (int bed = 0; bed < c.beds; ++bed)
                beds << id;
        }
    }
    // A few rooms of other stations, for transfers.
    for (const char *id : {"2N-201", "2N-202", "3S-310", "ICU-01"})
        b.insert(QStringLiteral("BUILD_FILE.tbCoRoom"),
                 {QStringLiteral("RoomID"), QStringLiteral("RoomClassID"), QStringLiteral("RoomRate"), QStringLiteral("StationID")},
                 {Value(id), Value("C"), Value(2100.0), Value(QString::fromUtf8(id).section(u'-', 0, 0))});

    const char *const specialties[] = {"INTERNAL MEDICINE", "PEDIATRICS", "SURGERY", "OBSTETRICS-GYNECOLOGY",
                                       "CARDIOLOGY", "NEPHROLOGY", "PULMONOLOGY", "ANESTHESIOLOGY", "FAMILY MEDICINE"};
    QStringList &doctors = b.list(QStringLiteral("doctors"));
    // The codes run from 1001 to 1040 and the nine specialties repeat in order, so 1010 is
    // INTERNAL MEDICINE again. The first four specialties get five doctors each, the other five
    // get four.
    for (int i = 0; i < 40; ++i) {
        const QString code = QString::number(1001 + i);
        // Drawn before the names because the first name depends on it. The steps share one random
        // source, so an added or dropped draw changes the data that follows.
        const bool female = b.chance(0.45);
        // A braced list is evaluated from left to right, so the last, first and middle names are
        // drawn in that order.
        b.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                 {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                  QStringLiteral("MiddleName"), QStringLiteral("Specialty")},
                 {Value(code), Value(b.lastName()), Value(b.firstName(female)), Value(b.middleName()),
                  Value(specialties[i % std::size(specialties)])});
        doctors << code;
    }

    // The code is not always the initial: SEPARATED is P, as S is SINGLE.
    const char *const civil[][2] = {{"S", "SINGLE"}, {"M", "MARRIED"}, {"W", "WIDOWED"}, {"P", "SEPARATED"}};
    for (const auto &c : civil)
        b.insert(QStringLiteral("BUILD_FILE.tbCoCivilStatus"), {QStringLiteral("CivilStatusID"), QStringLiteral("Description")},
                 {Value(c[0]), Value(c[1])});
    const char *const how[][2] = {{"1", "WALK-IN"}, {"2", "WHEELCHAIR"}, {"3", "STRETCHER"}, {"4", "AMBULANCE"}, {"5", "CARRIED"}};
    for (const auto &h : how)
        b.insert(QStringLiteral("BUILD_FILE.tbCoHowAdmitted"), {QStringLiteral("HowAdmittedID"), QStringLiteral("Description")},
                 {Value(h[0]), Value(h[1])});
    const char *const diets[][2] = {{"RD", "REGULAR DIET"}, {"SD", "SOFT DIET"}, {"LD", "LIQUID DIET"},
                                    {"CLD", "CLEAR LIQUID DIET"}, {"DAT", "DIET AS TOLERATED"}, {"NPO", "NOTHING PER ORE"},
                                    {"LSLF", "LOW SALT LOW FAT DIET"}, {"DM", "DIABETIC DIET 1800 KCAL"},
                                    {"RENAL", "RENAL DIET"}, {"HPHC", "HIGH PROTEIN HIGH CALORIE DIET"}};
    for (const auto &d : diets) {
        b.insert(QStringLiteral("BUILD_FILE.tbCoDiet"), {QStringLiteral("DietID"), QStringLiteral("Diet")}, {Value(d[0]), Value(d[1])});
        // The list keeps the DietID, such as "DAT", and not the description.
        b.list(QStringLiteral("diets")) << QString::fromUtf8(d[0]);
    }
    const char *const packages[][3] = {{"P01", "NORMAL DELIVERY PACKAGE", "18000"}, {"P02", "CESAREAN SECTION PACKAGE", "65000"},
                                       {"P03", "APPENDECTOMY PACKAGE", "55000"}, {"P04", "EXECUTIVE CHECK-UP", "12500"}};
    for (const auto &p : packages)
        b.insert(QStringLiteral("BUILD_FILE.tbCoADmPackage"), {QStringLiteral("PackageID"), QStringLiteral("Package"), QStringLiteral("Amount")},
                 {Value(p[0]), Value(p[1]), Value(QString::fromUtf8(p[2]).toDouble())});
}

} // namespace hospitaldb
