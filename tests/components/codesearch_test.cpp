// The code search's lists of doctors, diets and other-revenue services, and
// the key filters, as the requesting-doctor dialog, the diet and delivery
// windows and the code and name boxes use them.
#include "components/codesearch.h"
#include "components/codesearchlisting.h"
#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/keypress.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "support/db/testdatabase.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Besides plain letters and digits, the cases cover control codes, accented letters and the edges
// of the digit range: '/' and ':' stand directly before '0' and after '9' in the character table,
// so a comparison off by one would take one of them for a digit.
TEST(KeyPress, AllUppersGivesTheCapitalAndIsNumberTheDigits)
{
    ComponentFactory factory;
    Norvik100::KeyPress keys(factory, QString());
    const struct
    {
        int typed, upper;
        bool digit;
    } cases[] = {
        {'a', 'A', false}, {'z', 'Z', false}, {'M', 'M', false}, {'0', '0', true}, {'9', '9', true},
        {'-', '-', false}, {' ', ' ', false}, {13, 13, false},   {8, 8, false},    {0xE9, 0xC9, false}, // é
        {0xFF, 0xFF, false}, // ÿ: its capital lies outside the code page
        {'/', '/', false},   {':', ':', false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // AllUppers changes its argument as well as returning the capital, so it works on a copy
        // and c.typed stays as typed for the IsNumber check below.
        int code = c.typed;
        EXPECT_EQ(keys.AllUppers(code), c.upper);
        EXPECT_EQ(code, c.upper) << "written back";
        EXPECT_EQ(keys.IsNumber(c.typed), c.digit);
    }
}

// A code search ready for use over a small doctors' file. Members are destroyed in reverse order,
// so the search goes before the database, factory and dialogs it was set up with. The tests build
// a new one per case where a record left from an earlier search would blur the result.
struct Codes
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    Dalmoret::clsCodeSearch codes{factory, QString()};

    Codes()
    {
        // The rows overlap on purpose. Three codes begin with "100", but 1007 is inactive and must
        // never be listed. Three last names begin with "SA" and only two of those with "SAN", so
        // one more letter has to shorten the list.
        const char *const rows[][5] = {
            {"1005", "SANTOS", "MARIA", "LOPEZ", "A"}, {"1006", "SANTIAGO", "JOSE", "", "A"},
            {"D-12", "REYES", "ANA", "CRUZ", "A"},     {"2001", "SAMSON", "LUIS", "", "A"},
            {"1007", "CRUZ", "PEDRO", "", "I"},
        };
        for (const auto &r : rows)
            db.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                      {{"DoctorID", Value(r[0])}, {"LastName", Value(r[1])}, {"FirstName", Value(r[2])},
                       {"MiddleName", Value(r[3])}, {"Specialty", Value("SURGERY")}, {"Status", Value(r[4])}});
        // Both calls are needed before a search: the built classes and the connection.
        // SearchListing throws without them.
        codes.Initialize_Classes();
        codes.setConnection(db.db());
    }
};

// Collects the codes in the order shown, so a comparison checks the sorting as well as the
// selection. Row 0 holds the headings and is skipped; column 0 is the code.
QStringList listedCodes(Dalmoret::CodeSearchListing &list)
{
    QStringList out;
    for (int r = 1; r < list.grdList->rows(); ++r)
        out << list.grdList->textMatrix(r, 0);
    return out;
}

TEST(CodeSearch, TheListsLastColumnTakesTheRoomTheOthersLeaveButNeverLessThanItsOwn)
{
    Dalmoret::CodeSearchListing list(QStringLiteral("List of Diets"), {"Code", "Diet", "Remarks"},
                                     {{"SD", "SOFT DIET", "Soft, low-residue food; no fried or raw vegetables"}});
    FlexGrid &g = *list.grdList;
    // Both helpers measure in twips: column widths are kept in them, while the viewport's pixels
    // have to be converted first.
    const auto rightEdge = [&g] { return g.colWidth(0) + g.colWidth(1) + g.colWidth(2); };
    const auto room = [&g] { return forms::pixelsToTwips(g.viewport()->width()); };
    for (const int width : {560, 900}) {
        SCOPED_TRACE(width);
        list.resize(width, 420);
        testui::showActive(list);
        // A tolerance of 15 twips is one pixel at 96 dots per inch, enough for rounding between
        // the two units.
        EXPECT_NEAR(rightEdge(), room(), 15);
    }
    // The window is already on screen here, so this also checks that a later resize lays the
    // columns out again. At 300 pixels the last column stops shrinking at 2600 twips.
    list.resize(300, 420);
    EXPECT_EQ(g.colWidth(2), 2600) << "a narrow list scrolls rather than squeeze the column";
}

// A whole code matches whatever its case and the blanks around it. No list is scripted, and the
// record takes the code from the file, so "d-12" comes back as "D-12".
TEST(CodeSearch, ADoctorsCodeIsPickedAtOnceWithoutAList)
{
    Codes c;
    for (const char *typed : {"D-12", "d-12", " D-12 "}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(c.codes.SearchListing(QString::fromLatin1(typed), Dalmoret::clsCodeSearch::kDoctors));
        EXPECT_EQ(c.codes.DoctorRecord().ResultCode, QStringLiteral("D-12")) << "the code as the file holds it";
        EXPECT_EQ(c.codes.DoctorRecord().Lastname, QStringLiteral("REYES"));
        EXPECT_EQ(c.codes.DoctorRecord().FirstName, QStringLiteral("ANA"));
    }
}

// A text that is no active doctor's code selects by the beginning of the code or the last name,
// sorted by name. "SA" gives SAMSON, SANTIAGO, SANTOS, hence 2001, 1006, 1005; "san" drops SAMSON.
// "0" finds nothing although several codes contain a 0, since only the beginning counts.
TEST(CodeSearch, OtherTextsListTheDoctorsWhoseCodeOrNameBeginsWithThem)
{
    const struct
    {
        const char *typed;
        QStringList listed; // by name; empty: no list, False
    } cases[] = {
        {"100", {"1006", "1005"}},
        {"SA", {"2001", "1006", "1005"}},
        {"san", {"1006", "1005"}},
        {"", {"D-12", "2001", "1006", "1005"}},
        {"1007", {}}, // not active
        {"0", {}},
        {"XYZ", {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.typed);
        Codes c;
        // The list is scripted only where rows are expected. It is cancelled here, so
        // SearchListing returns false both after a cancelled list and when nothing matched;
        // verifyAllShown() below tells the two apart.
        if (!k.listed.isEmpty())
            c.dialogs.expectModal<Dalmoret::CodeSearchListing>([&](Dalmoret::CodeSearchListing &list) {
                EXPECT_EQ(listedCodes(list), k.listed);
                list.cmdCancel->click();
            });
        EXPECT_FALSE(c.codes.SearchListing(QString::fromLatin1(k.typed), Dalmoret::clsCodeSearch::kDoctors));
        c.dialogs.verifyAllShown();
        // Neither a cancelled list nor an empty result may leave a doctor in the record.
        EXPECT_TRUE(c.codes.DoctorRecord().ResultCode.isEmpty());
    }
}

// The three ways of choosing a row must give the same record. "100" lists SANTIAGO (1006) in row 1
// and SANTOS (1005) in row 2, and the test picks row 2, so a pick that ignored the chosen row and
// took the first would return 1006 and fail.
TEST(CodeSearch, TheDoctorPickedFromTheListIsTheRecord)
{
    enum class Pick { DoubleClick, Enter, Ok };
    for (const Pick how : {Pick::DoubleClick, Pick::Enter, Pick::Ok}) {
        SCOPED_TRACE(int(how));
        Codes c;
        c.dialogs.expectModal<Dalmoret::CodeSearchListing>([how](Dalmoret::CodeSearchListing &list) {
            testui::showActive(list);
            // The name column joins last name, first name and the middle name's initial: SANTOS,
            // MARIA and LOPEZ become "SANTOS, MARIA L.".
            EXPECT_EQ(list.grdList->textMatrix(2, 1), QStringLiteral("SANTOS, MARIA L."));
            if (how == Pick::DoubleClick) {
                testui::saveScreenshot(list, QStringLiteral("CodeSearchListing"));
                testui::doubleClickCell(*list.grdList, 2, 1);
                // The double click both chooses the row and closes the list, so nothing more may
                // be done with the list after it.
                return;
            }
            // Enter and OK take the current row, which therefore has to be moved to row 2 first.
            list.grdList->setCurrentCell(2, 0);
            if (how == Pick::Enter)
                testui::press(*list.grdList, Qt::Key_Return);
            else
                testui::click(*list.cmdOK);
        });
        ASSERT_TRUE(c.codes.SearchListing(QStringLiteral("100"), Dalmoret::clsCodeSearch::kDoctors));
        EXPECT_EQ(c.codes.DoctorRecord().ResultCode, QStringLiteral("1005"));
        EXPECT_EQ(c.codes.DoctorRecord().Lastname, QStringLiteral("SANTOS"));
    }
}

TEST(CodeSearch, RefusesBeforeItIsReadyAndForAKindItDoesNotList)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    Dalmoret::clsCodeSearch idle(factory, QString());
    // This instance has neither its classes nor a connection, so even a code that the doctors'
    // file of the fixture holds raises an error instead of a plain false.
    EXPECT_THROW(idle.SearchListing(QStringLiteral("1005"), Dalmoret::clsCodeSearch::kDoctors), ComponentError);
    Codes c;
    // A ready search still refuses an unknown kind: 99 raises an error and is not treated as a
    // search without a match.
    EXPECT_THROW(c.codes.SearchListing(QStringLiteral("1005"), 99), ComponentError);
}

// Diets and the services of two sections, for the lists of kinds 6 and 21.
struct DietsAndServices : Codes
{
    DietsAndServices()
    {
        codes.setCompanyName(QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
        // Two names are there to catch wildcards: "5X0 PROTEIN DIET" would match a typed "5_0" if
        // the underscore stood for any character, and "50% PROTEIN DIET" holds a real percent
        // sign. OLD is inactive. A nullptr for the remarks is stored as Null, not as empty text.
        const char *const diets[][4] = {{"RD", "REGULAR DIET", nullptr, "A"},    {"SD", "SOFT DIET", "No fried food", "A"},
                                        {"LSLF", "LOW SALT LOW FAT DIET", "Salt below 2 g", "A"},
                                        {"LD", "LIQUID DIET", nullptr, "A"},     {"P50", "50% PROTEIN DIET", nullptr, "A"},
                                        {"PX", "5X0 PROTEIN DIET", nullptr, "A"}, {"OLD", "SOFT OLD DIET", nullptr, "I"}};
        for (const auto &d : diets)
            db.insert(QStringLiteral("BUILD_FILE.tbCoDiet"), {{"DietID", Value(d[0])}, {"Diet", Value(d[1])},
                                                              {"Remarks", d[2] ? Value(d[2]) : Value()}, {"Status", Value(d[3])}});
        const char *const services[][3] = {{"ZTK", "DL001", "NORMAL SPONTANEOUS DELIVERY"},
                                           {"ZTK", "DL003", "LOW SEGMENT CESAREAN SECTION"},
                                           {"OT", "AN002", "SPINAL ANESTHESIA"},
                                           {"OT", "AN005", "LOCAL ANESTHESIA"}};
        // The services get prices for classes A and H only, so the tests can tell a missing price
        // from a price of zero.
        for (const auto &v : services)
            db.insert(QStringLiteral("BUILD_FILE.tbCoOtherRevenue"),
                      {{"OtherSectionID", Value(v[0])}, {"OtherRevenueID", Value(v[1])}, {"OtherRevenue", Value(v[2])},
                       {"RateA", Value(1200.5)}, {"RateH", Value(800.0)}});
    }
};

constexpr int kDiets = Dalmoret::clsCodeSearch::kDiets;
constexpr int kServices = Dalmoret::clsCodeSearch::kOtherRevenue;

// A code or a complete name, whatever its case and outer blanks, is picked without showing a list.
// "soft diet" is the whole name of SD and is picked, while "soft" alone would bring up a list.
TEST(CodeSearch, ADietsOrAServicesCodeOrWholeNameIsPickedAtOnce)
{
    const struct
    {
        int kind;
        const char *section, *typed, *code, *name;
    } cases[] = {
        {kDiets, "", "sd", "SD", "SOFT DIET"},
        {kDiets, "", " LSLF ", "LSLF", "LOW SALT LOW FAT DIET"},
        {kDiets, "", "LD", "LD", "LIQUID DIET"}, // though LSLF begins with it too
        {kDiets, "", "soft diet", "SD", "SOFT DIET"}, // a whole name
        {kServices, "ZTK", "Normal Spontaneous Delivery ", "DL001", "NORMAL SPONTANEOUS DELIVERY"},
        {kServices, "ZTK", "dl003", "DL003", "LOW SEGMENT CESAREAN SECTION"},
        {kServices, "OT", "AN002", "AN002", "SPINAL ANESTHESIA"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.typed);
        DietsAndServices c;
        // The section narrows the services, so it must be set before the search. The diet cases
        // pass an empty one and still find their diet.
        c.codes.setOtherSectionID(QString::fromLatin1(k.section));
        ASSERT_TRUE(c.codes.SearchListing(QString::fromLatin1(k.typed), k.kind));
        // Each kind fills its own record, so the result has to be read from the one that belongs
        // to the kind searched.
        if (k.kind == kDiets) {
            EXPECT_EQ(c.codes.DietRecord().ResultCode, QString::fromLatin1(k.code));
            EXPECT_EQ(c.codes.DietRecord().Diet, QString::fromLatin1(k.name));
        } else {
            EXPECT_EQ(c.codes.OtherRevenueRecord().ResultCode, QString::fromLatin1(k.code));
            EXPECT_EQ(c.codes.OtherRevenueRecord().OtherRevenue, QString::fromLatin1(k.name));
        }
    }
}

// Typed text is matched letter for letter, so "%" finds nothing instead of everything. Lists are
// in name order: under "L", LIQUID DIET (LD) comes before LOW SALT LOW FAT DIET (LSLF), and in
// section OT, LOCAL (AN005) comes before SPINAL (AN002). Without a section no service is listed,
// even for an empty text.
TEST(CodeSearch, OtherTextsListTheDietsOrServicesBeginningWithThemLiterally)
{
    const struct
    {
        const char *what;
        int kind;
        const char *section, *typed;
        QStringList listed; // by name; empty: no list, False
    } cases[] = {
        {"diets by name", kDiets, "", "L", {"LD", "LSLF"}},
        {"one diet by name, any case", kDiets, "", "soft", {"SD"}},
        {"every diet served", kDiets, "", "", {"P50", "PX", "LD", "LSLF", "RD", "SD"}},
        {"a diet no longer served", kDiets, "", "OLD", {}},
        {"a percent sign is no wildcard", kDiets, "", "%", {}},
        {"an underscore is no wildcard", kDiets, "", "5_0", {}},
        {"a percent sign in a name", kDiets, "", "50%", {"P50"}},
        {"the services of the section", kServices, "OT", "", {"AN005", "AN002"}},
        {"a service of another section", kServices, "ZTK", "SPINAL", {}},
        {"no section set", kServices, "", "", {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        DietsAndServices c;
        c.codes.setOtherSectionID(QString::fromLatin1(k.section));
        // As with the doctors, a list is scripted only when rows are expected, and cancelling it
        // makes the search return false.
        if (!k.listed.isEmpty())
            c.dialogs.expectModal<Dalmoret::CodeSearchListing>([&](Dalmoret::CodeSearchListing &list) {
                EXPECT_EQ(listedCodes(list), k.listed);
                list.cmdCancel->click();
            });
        EXPECT_FALSE(c.codes.SearchListing(QString::fromLatin1(k.typed), k.kind));
        c.dialogs.verifyAllShown();
        // Both records are checked, so a search that wrote into the wrong kind's record would show
        // up here.
        EXPECT_TRUE(c.codes.DietRecord().ResultCode.isEmpty());
        EXPECT_TRUE(c.codes.OtherRevenueRecord().ResultCode.isEmpty());
    }
}

// Two searches run on one object, first a diet and then a service, so the last check can prove
// that the second search left the diet's record alone.
TEST(CodeSearch, TheDietOrServicePickedFromTheListIsTheRecordWithEveryField)
{
    DietsAndServices c;
    c.dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        // The window title joins the company name set in the fixture and the list's own title.
        EXPECT_EQ(list.windowTitle(), QStringLiteral("SAN ISIDRO GENERAL HOSPITAL - List of Diets"));
        EXPECT_EQ(list.grdList->textMatrix(2, 2), QStringLiteral("Salt below 2 g"));
        // Row 2 is LSLF, since LIQUID DIET sorts ahead of it into row 1.
        testui::doubleClickCell(*list.grdList, 2, 1);
    });
    ASSERT_TRUE(c.codes.SearchListing(QStringLiteral("L"), kDiets));
    EXPECT_EQ(c.codes.DietRecord().ResultCode, QStringLiteral("LSLF"));
    EXPECT_EQ(c.codes.DietRecord().Diet, QStringLiteral("LOW SALT LOW FAT DIET"));
    EXPECT_EQ(c.codes.DietRecord().Remarks, QStringLiteral("Salt below 2 g"));

    c.codes.setOtherSectionID(QStringLiteral("OT"));
    c.dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("SAN ISIDRO GENERAL HOSPITAL - List of Services"));
        testui::showActive(list);
        // Row 1 is LOCAL ANESTHESIA, so row 2 has to give SPINAL ANESTHESIA, AN002.
        list.grdList->setCurrentCell(2, 0);
        testui::press(*list.grdList, Qt::Key_Return);
    });
    ASSERT_TRUE(c.codes.SearchListing(QString(), kServices));
    const Dalmoret::OtherRevenueEntry &service = c.codes.OtherRevenueRecord();
    EXPECT_EQ(service.ResultCode, QStringLiteral("AN002"));
    EXPECT_EQ(service.OtherRevenue, QStringLiteral("SPINAL ANESTHESIA"));
    EXPECT_EQ(service.RateA, 1200.5);
    // Class C has no price in the file. The plain field reads as 0.0, while rate("C") below stays
    // Null, so code that must tell "no price" from "free" has to ask rate().
    EXPECT_EQ(service.RateC, 0.0);
    EXPECT_EQ(service.RateH, 800.0);
    EXPECT_EQ(service.rate(QStringLiteral("A")), Value(1200.5));
    EXPECT_TRUE(service.rate(QStringLiteral("C")).isNull()) << "a class the file gives no price";
    EXPECT_TRUE(service.rate(QStringLiteral("I")).isNull());
    EXPECT_EQ(c.codes.DietRecord().ResultCode, QStringLiteral("LSLF")) << "each kind keeps its own record";
}

// The laboratory's, x-ray's and ultrasound's exams, for request entry.
struct Exams : Codes
{
    Exams()
    {
        // CBC is also the beginning of CBCP, so a whole code has to win over a longer one. CORT is
        // inactive although it has a price, and GXPT is active without one.
        const char *const lab[][5] = {{"CBC", "COMPLETE BLOOD COUNT", "HEM", "A", "350"},
                                      {"CBCP", "CBC WITH PLATELET COUNT", "HEM", "A", "420"},
                                      {"CORT", "CORTISOL (AM)", "SER", "I", "900"},
                                      {"GXPT", "GENEXPERT MTB/RIF", "MB", "A", nullptr}};
        for (const auto &e : lab)
            db.insert(QStringLiteral("BUILD_FILE.tbCoLabExam"),
                      {{"LabExamID", Value(e[0])}, {"LabExam", Value(e[1])}, {"LabSectionID", Value(e[2])},
                       {"Status", Value(e[3])}, {"RateA", e[4] ? Value(QString::fromLatin1(e[4]).toDouble()) : Value()},
                       {"RateE", e[4] ? Value(100.0) : Value()}});
        db.insert(QStringLiteral("BUILD_FILE.tbCoXrayExam"),
                  {{"XrayExamID", Value("CXPA")}, {"XrayExam", Value("CHEST PA")}, {"Status", Value("A")},
                   {"RateC", Value(470.0)}});
        db.insert(QStringLiteral("BUILD_FILE.tbCoUltraExam"),
                  {{"UltraExamID", Value("UWAB")}, {"UltraExam", Value("WHOLE ABDOMEN ULTRASOUND")},
                   {"Status", Value("A")}, {"RateB", Value(3000.0)}});
    }
};

constexpr int kLab = Dalmoret::clsCodeSearch::kLabExams;
constexpr int kXray = Dalmoret::clsCodeSearch::kXrayExams;
constexpr int kUltra = Dalmoret::clsCodeSearch::kUltrasoundExams;

// The two last columns of a case go together: no list and a code means picked at once, a list and
// a code means picked with OK, and no list with nullptr means that the search returns false.
TEST(CodeSearch, TheExamListsPickByCodeOrListByFirstLetters)
{
    const struct
    {
        int kind;
        const char *typed;
        QStringList listed; // empty: picked at once
        const char *picked; // nullptr: False
    } cases[] = {
        {kLab, "cbc", {}, "CBC"}, // though CBCP begins with it
        {kLab, "complete blood count", {}, "CBC"},
        {kLab, "CB", {"CBCP", "CBC"}, "CBCP"}, // by name, then code
        {kLab, "COMP", {"CBC"}, "CBC"},
        {kLab, "CORT", {}, nullptr}, // no longer done
        {kLab, "BLOOD", {}, nullptr}, // a name's inside is not its first letters
        {kXray, "CX", {"CXPA"}, "CXPA"},
        {kXray, "CBC", {}, nullptr},
        {kUltra, "UWAB", {}, "UWAB"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.typed);
        Exams c;
        if (!k.listed.isEmpty())
            c.dialogs.expectModal<Dalmoret::CodeSearchListing>([&](Dalmoret::CodeSearchListing &list) {
                EXPECT_EQ(listedCodes(list), k.listed);
                // No row is chosen before OK, so the list's first row is taken. That is why the
                // picked code equals the first one listed.
                list.cmdOK->click();
            });
        EXPECT_EQ(c.codes.SearchListing(QString::fromLatin1(k.typed), k.kind), k.picked != nullptr);
        c.dialogs.verifyAllShown();
        const QString code = k.kind == kLab    ? c.codes.LabExamRecord().ResultCode
                             : k.kind == kXray ? c.codes.XRayExamRecord().ResultCode
                                               : c.codes.UltrasoundRecord().ResultCode;
        // After a search that returns false the record's code must be empty, which compares equal
        // to the null QString built here.
        EXPECT_EQ(code, k.picked ? QString::fromLatin1(k.picked) : QString());
    }
}

// One object searches the laboratory, x-ray and ultrasound exams in turn. The checks follow the
// order of the searches, because the later ones rely on what the earlier searches left in the
// records.
TEST(CodeSearch, AnExamsRecordHoldsItsNameSectionAndTheRatesOfClassesAToE)
{
    Exams c;
    c.dialogs.expectModal<Dalmoret::CodeSearchListing>([](Dalmoret::CodeSearchListing &list) {
        EXPECT_EQ(list.grdList->textMatrix(0, 2), QStringLiteral("Section"));
        EXPECT_EQ(list.grdList->textMatrix(1, 2), QStringLiteral("HEM"));
        // OK without choosing a row takes row 1, CBCP, whose price for class A is 420.
        list.cmdOK->click();
    });
    ASSERT_TRUE(c.codes.SearchListing(QStringLiteral("CB"), kLab));
    const Dalmoret::LabExamEntry &lab = c.codes.LabExamRecord();
    EXPECT_EQ(lab.LabExam, QStringLiteral("CBC WITH PLATELET COUNT"));
    EXPECT_EQ(lab.LabSectionID, QStringLiteral("HEM"));
    EXPECT_EQ(lab.rate(QStringLiteral("A")), Value(420.0));
    EXPECT_EQ(lab.rate(QStringLiteral("E")), Value(100.0));
    EXPECT_TRUE(lab.rate(QStringLiteral("C")).isNull()) << "a class the exam is not priced for";
    EXPECT_TRUE(lab.rate(QStringLiteral("F")).isNull()) << "the exam departments price A to E only";
    // Class letters are matched by case, so "a" is not class A.
    EXPECT_TRUE(lab.rate(QStringLiteral("a")).isNull());

    // Class A exists for laboratory exams, but GXPT has no price in it, so the rate is Null here
    // too. This search also replaces CBCP in the laboratory record.
    ASSERT_TRUE(c.codes.SearchListing(QStringLiteral("GXPT"), kLab));
    EXPECT_TRUE(c.codes.LabExamRecord().rate(QStringLiteral("A")).isNull());
    ASSERT_TRUE(c.codes.SearchListing(QStringLiteral("CXPA"), kXray));
    EXPECT_EQ(c.codes.XRayExamRecord().XrayExam, QStringLiteral("CHEST PA"));
    EXPECT_EQ(c.codes.XRayExamRecord().rate(QStringLiteral("C")), Value(470.0));
    ASSERT_TRUE(c.codes.SearchListing(QStringLiteral("UWAB"), kUltra));
    EXPECT_EQ(c.codes.UltrasoundRecord().UltraExam, QStringLiteral("WHOLE ABDOMEN ULTRASOUND"));
    EXPECT_EQ(c.codes.UltrasoundRecord().rate(QStringLiteral("B")), Value(3000.0));
    EXPECT_EQ(c.codes.LabExamRecord().ResultCode, QStringLiteral("GXPT")) << "each kind keeps its own record";
    // This search matches nothing, so GXPT, which survived the x-ray and ultrasound searches
    // above, must now be gone.
    EXPECT_FALSE(c.codes.SearchListing(QStringLiteral("ZZZ"), kLab));
    EXPECT_TRUE(c.codes.LabExamRecord().ResultCode.isEmpty()) << "a search without a pick empties its record";
}

} // namespace
