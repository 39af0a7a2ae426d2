/*
 * Fills the test chart's database with one cardiologist and ten heart-station results, and gives
 * tests short calls that drive the tab through its own widgets. The constructor writes the rows
 * through heart(), so they are in place before a test opens the chart. After that visitHeart()
 * comes first, because it shows the tab whose grid and buttons clickHeartRow() and pressHeart()
 * reach through heartTab().
 */
#include "heartfixture.h"

#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QPushButton>

using values::makeDateTime;

HeartFixture::HeartFixture()
{
    database().insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1101")}, {"LastName", Value("CRUZ")},
                                                                {"FirstName", Value("EMMANUEL")}, {"MiddleName", Value("TAN")},
                                                                {"Specialty", Value("CARDIOLOGY")}});
    heart("830101", "2DED", Value("A"), makeDateTime(2026, 12, 29, 10));
    heart("830102", "CDUS", Value("C"), makeDateTime(2026, 12, 29, 14));
    // The package row has a null form, and the five rows after it name it as their package. They
    // share its result time, so only their order numbers 1 to 5 put them in sequence.
    heart("830103", "HSPK", Value(), makeDateTime(2026, 12, 30, 9));
    heart("830104", "2DED", Value("A"), makeDateTime(2026, 12, 30, 9), "830103", 1);
    heart("830105", "TMT", Value("X"), makeDateTime(2026, 12, 30, 9), "830103", 2);
    heart("830106", "CDUS", Value(" C "), makeDateTime(2026, 12, 30, 9), "830103", 3);
    heart("830107", "HOLT", Value(), makeDateTime(2026, 12, 30, 9), "830103", 4);
    heart("830108", "ECG", Value("I"), makeDateTime(2026, 12, 30, 9), "830103", 5);
    // Another patient's result, and one the heart station has not released.
    heart("830109", "ECG", Value("I"), makeDateTime(2026, 12, 31, 8), nullptr, 0, kOutIdNum);
    heart("830110", "ECG", Value("I"), makeDateTime(2026, 12, 31, 9));
    // heart() gives each row a release date ten minutes after its result, so the unreleased one is
    // made by clearing the date afterwards.
    database().db().execute(QStringLiteral("UPDATE STATION.tbHSResult SET ReleasedDate = NULL WHERE RequestNum = '830110'"));
}

void HeartFixture::heart(const char *request, const char *exam, const Value &form, const QDateTime &resulted,
                         const char *packageNum, int order, const char *idNum)
{
    // A null packageNum and an order of 0 are stored as null, for a result outside a package. A
    // result at 14:00 gets a transaction time of 12:00 and a release at 14:10.
    database().insert(QStringLiteral("STATION.tbHSResult"),
                      {{"RequestNum", Value(request)}, {"PackageNum", packageNum ? Value(packageNum) : Value()},
                       {"PackageOrder", order ? Value(order) : Value()}, {"HospNum", Value(kInHospNum)},
                       {"IDNum", Value(idNum)}, {"ExamID", Value(exam)}, {"ExamName", Value(QStringLiteral("EXAM %1").arg(exam))},
                       {"FormType", form}, {"TransDate", Value(resulted.addSecs(-7200))}, {"ResultDate", Value(resulted)},
                       {"ReleasedDate", Value(resulted.addSecs(600))}, {"AttendingDr", Value("1001")},
                       {"Cardiologist", Value("1101")}, {"Technician", Value("JOCELYN M. REYES, RCS")},
                       {"Findings", Value(QStringLiteral("Findings of %1.").arg(request))},
                       {"Impression", Value(QStringLiteral("Impression of %1.").arg(request))}});
}

HeartStationTab &HeartFixture::heartTab() { return *strip().heartStationTab(); }

void HeartFixture::visitHeart() { visit(ResultsStrip::kHeartStation); }

// Row 0 holds the captions, so the first listed record is row 1.
void HeartFixture::clickHeartRow(int row) { testui::clickCell(*heartTab().mshflexHeart, row, 1); }

void HeartFixture::pressHeart(int button) { heartTab().cmdExitResultE[button]->click(); }
