// The catalogue lines as the lists show them, and the catalogue load into
// the chart's four lists and the six pickers' lists.
#include "kestrova/orders/catalogueline.h"
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/laboratoryprofiles.h"
#include "orderfixture.h"
#include "platform/data/connection.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

// Lets the expected lines give their gaps as counts. The description column is fifty wide, so
// "Complete blood count" with its 20 characters is followed by blanks(30).
QString blanks(int n) { return QString(n, u' '); }

// A line is a description padded to fifty characters, then the department, the section if it is a
// laboratory line, and the code. Each case gives the full text together with the separate fields,
// because the fields are trimmed while the text keeps its padding.
TEST(CatalogueLines, KeepTheirColumnsAndTheirFields)
{
    const struct
    {
        const char *what;
        // In laboratory lines the section is filled up on its right to three characters and the
        // code on its left to four. Section C with code K therefore gives LB, "C  " and "   K",
        // which is five blanks between the two letters.
        CatalogueLine line;
        // The text may differ from the fields. The stored section " MICR" goes into the line with
        // its leading blank but comes back as "MICR", and a Null description fills fifty blanks
        // but comes back empty.
        QString text, code, description, section;
    } cases[] = {
        {"capitals become a first capital", CatalogueLine::laboratoryLine(Value("COMPLETE BLOOD COUNT"), Value("CBC"), Value("HEM")),
         "Complete blood count" + blanks(30) + "LBHEM CBC", "CBC", "Complete blood count", "HEM"},
        {"a leading blank leaves all in small letters",
         CatalogueLine::departmentLine("XR ", Value(" CHEST PA"), Value("CXPA")),
         "chest pa" + blanks(42) + "XR CXPA", "CXPA", "chest pa", ""},
        {"a one-letter section and a one-character code", CatalogueLine::laboratoryLine(Value("POTASSIUM"), Value("K"), Value("C")),
         "Potassium" + blanks(41) + "LBC     K", "K", "Potassium", "C"},
        {"a description past 45 characters keeps 45",
         CatalogueLine::departmentLine("US ", Value(QString(60, u'A')), Value("UWAB")),
         "A" + QString(44, u'a') + blanks(5) + "US UWAB", "UWAB", "A" + QString(44, u'a'), ""},
        {"Null fields count as one blank", CatalogueLine::laboratoryLine(Value(), Value(), Value()),
         blanks(50) + "LB" + blanks(3) + blanks(4), "", "", ""},
        {"a code of five characters goes in whole",
         CatalogueLine::departmentLine("CT ", Value("CT SCAN, CRANIAL"), Value("CTHP1")),
         "Ct scan, cranial" + blanks(34) + "CT CTHP1", "CTHP1", "Ct scan, cranial", ""},
        {"a section of four characters goes in as stored",
         CatalogueLine::laboratoryLine(Value("GRAM STAIN"), Value("GRAM"), Value(" MICR")),
         "Gram stain" + blanks(40) + "LB MICRGRAM", "GRAM", "Gram stain", "MICR"},
    };
    // Text and fields are compared for the same built line, so a change to the layout that forgets
    // one of them is caught under the name of its case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.line.text, c.text);
        EXPECT_EQ(c.line.code, c.code);
        EXPECT_EQ(c.line.description, c.description);
        EXPECT_EQ(c.line.section, c.section);
    }
    // Laboratory lines are 59 characters long, the others 57.
    EXPECT_EQ(cases[0].line.text.size(), 59);
    EXPECT_EQ(cases[1].line.text.size(), 57);
}

// These lines have no fixed column. Thirty blanks follow the name whatever its length, so PT
// starts after 16 + 30 characters but MI after 3 + 30.
TEST(CatalogueLines, OtherDepartmentLineIsTheTrimmedNameThirtyBlanksAndTheCode)
{
    const CatalogueLine line = CatalogueLine::otherDepartmentLine(Value("  PHYSICAL THERAPY "), Value(" PT"));
    EXPECT_EQ(line.text, "PHYSICAL THERAPY" + blanks(30) + "PT");
    EXPECT_EQ(line.department, "PT");
    EXPECT_EQ(CatalogueLine::otherDepartmentLine(Value("MRI"), Value("MI")).text, "MRI" + blanks(30) + "MI");
}

// Follows one ticked line through being given back, then looks it up by its text under a place
// that is wrong.
TEST(CatalogueList, GivesALineBackUntickedInItsPlaceWithItsFields)
{
    CatalogueList list(QStringLiteral("lstListXray"), nullptr);
    for (const char *name : {"PELVIS AP", "CHEST PA", "KNEE AP AND LATERAL"})
        list.addLine(CatalogueLine::departmentLine("XR ", Value(name), Value(QString::fromLatin1(name).left(4))));
    ASSERT_EQ(list.count(), 3);
    const int chest = list.find(list.line(0).text);
    EXPECT_EQ(list.line(chest).code, "CHES");
    list.setChecked(chest, true);
    list.setChecked(2, true);

    // The text is taken before the line is given back, because giveBack needs both the place and
    // the text to restore there.
    const QString text = list.text(chest);
    EXPECT_EQ(list.giveBack(chest, text), chest);
    EXPECT_FALSE(list.isChecked(chest));
    EXPECT_TRUE(list.isChecked(2)) << "the other ticks stay";
    EXPECT_EQ(list.line(chest).code, "CHES") << "the fields come back with the text";
    // Place 1 holds the knee exam, not this text, so locate has to search and answer 0.
    EXPECT_EQ(list.locate(1, text), chest) << "a recorded place that no longer holds the text is looked up";
}

// The dialogs are declared first, so they are in place while the tab is built and outlive it when
// the test ends.
struct CatalogueLoad : ::testing::Test
{
    ScriptedDialogs dialogs;
    OrderTab tab;

    // Reaches a picker's list by the list's name, so a test can run through the pickers without
    // knowing the form that holds each one.
    CatalogueList &picker(const char *list) { return *departmentPickerList(tab.ws(), tab.page, QString::fromLatin1(list)); }
};

// One exam in each chart list meets both conditions, and the others each break one of them. A list
// of codes that is longer than expected therefore shows which condition was missed.
TEST_F(CatalogueLoad, FillsTheChartListsWithActiveCommonExamsAndThePickersWithActiveOnes)
{
    TestCatalogue &c = tab.catalogue;
    c.lab("CBC", "COMPLETE BLOOD COUNT");
    c.lab("HBA1", "GLYCOSYLATED HEMOGLOBIN", "CHM", 950, Value("N"), Value("N")); // not common
    c.lab("LDH", "LACTATE DEHYDROGENASE", "CHM", 450, {}, Value("Y"), Value("I")); // inactive
    c.lab("ALB", "ALBUMIN", "CHM", 260, {}, Value(), Value("A"));                  // Null Common
    c.lab("FBS", "FASTING BLOOD SUGAR", "CHM", 180, {}, Value("y"));                // case counts
    c.xray("CXPA", "CHEST PA");
    c.xray("IVP", "INTRAVENOUS PYELOGRAPHY", 3800, Value("N"));
    c.xray("TLNS", "TOMOGRAM", 900, Value("Y"), Value());                           // Null Status
    c.ultra("UWAB", "WHOLE ABDOMEN ULTRASOUND");
    // Each row is a department, a code and a name, one for each picker. The department decides the
    // picker: PA, for example, belongs in lstListRTS.
    const char *const departments[][3] = {{"PT", "PHMP", "HOT MOIST PACK"},     {"CT", "CTHP", "CT SCAN, CRANIAL PLAIN"},
                                          {"PA", "SPIR", "SPIROMETRY"},          {"AU", "PTA", "PURE TONE AUDIOMETRY"},
                                          {"HS", "ECG", "ELECTROCARDIOGRAM"},    {"NU", "BONE", "WHOLE BODY BONE SCAN"}};
    for (const auto &d : departments)
        c.departmentExam(d[0], d[1], d[2]);
    // Shares its department with CTHP, so if the status were ignored the CT picker would show two
    // codes.
    c.departmentExam("CT", "CTGB", "CT-GUIDED BIOPSY", 15000, Value("I"));
    tab.database().insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"), {{"RevenueID", Value("PT")}, {"ItemName", Value("PHYSICAL THERAPY")}});
    c.requestDepartment(QStringLiteral("PT"), 1);
    c.requestDepartment(QStringLiteral("NE"), 2); // no revenue row: a blank name

    tab.load();

    // Reads the code field and not the text, so these checks do not depend on the column layout.
    auto codes = [](const CatalogueList &list) {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.line(i).code;
        return out;
    };
    EXPECT_EQ(codes(*tab.page.lstListLaboratory), QStringList{"CBC"});
    EXPECT_EQ(codes(*tab.page.lstListXray), QStringList{"CXPA"});
    EXPECT_EQ(codes(*tab.page.lstListUltra), QStringList{"UWAB"});
    ASSERT_EQ(tab.page.lstListOthers->count(), 2);
    // NE was entered second but is listed first, because a line without a name begins with blanks
    // and those sort before letters.
    EXPECT_EQ(tab.page.lstListOthers->text(0), blanks(30) + "NE") << "a Null name is one blank, trimmed away";
    EXPECT_EQ(tab.page.lstListOthers->text(1), "PHYSICAL THERAPY" + blanks(30) + "PT");

    const struct
    {
        const char *list, *code, *tag;
    } pickers[] = {{"lstListPT", "PHMP", "PT "}, {"lstListCT", "CTHP", "CT "}, {"lstListRTS", "SPIR", "PA "},
                   {"lstListAudio", "PTA", "AU "}, {"lstListHS", "ECG", "HS "}, {"lstListNuclear", "BONE", "NU "}};
    for (const auto &p : pickers) {
        SCOPED_TRACE(p.list);
        CatalogueList &list = picker(p.list);
        ASSERT_EQ(codes(list), QStringList{QString::fromLatin1(p.code)});
        // Position 50 is the first one after the description column, where the department tag
        // begins.
        EXPECT_EQ(list.text(0).mid(50, 3), QString::fromLatin1(p.tag));
        // The pickers are whole windows that the load creates to fill their lists, so each one has
        // to stay hidden.
        EXPECT_FALSE(list.window()->isVisible()) << "the load shows no picker";
    }
    EXPECT_EQ(tab.ws().PendingMessageHead, "The same exam had been requested at...");
    EXPECT_EQ(tab.ws().PendingMessageTail, "   and it is Pending...");
}

// Loads a second tab on the demo contents; the fixture's own tab is not loaded here. The expected
// counts are asked of the same database, so they follow the demo data when it changes.
TEST_F(CatalogueLoad, OnTheDemoDataFillsAllTenListsAndRunsTwiceToTheSameResult)
{
    OrderTab demo(TestDatabase::Contents::Demo);
    demo.load();
    // The order of this list is relied on below: places 0 to 3 are the chart lists and 4 to 9 the
    // pickers, so place 5 is CT.
    auto counts = [&] {
        QList<int> out;
        for (CatalogueList *l : {demo.page.lstListLaboratory, demo.page.lstListXray, demo.page.lstListUltra,
                                 demo.page.lstListOthers})
            out << l->count();
        for (const char *name : {"lstListPT", "lstListCT", "lstListRTS", "lstListAudio", "lstListHS", "lstListNuclear"})
            out << departmentPickerList(demo.ws(), demo.page, QString::fromLatin1(name))->count();
        return out;
    };
    auto expected = [&](const char *sql) { return int(demo.database().scalar(QString::fromLatin1(sql)).toInteger()); };
    const QList<int> first = counts();
    EXPECT_EQ(first[0], expected("SELECT COUNT(*) FROM BUILD_FILE.tbCoLabExam WHERE Status = 'A' AND Common = 'Y'"));
    EXPECT_EQ(first[1], expected("SELECT COUNT(*) FROM BUILD_FILE.tbCoXrayExam WHERE Status = 'A' AND Common = 'Y'"));
    EXPECT_EQ(first[2], expected("SELECT COUNT(*) FROM BUILD_FILE.tbCoUltraExam WHERE Status = 'A' AND Common = 'Y'"));
    EXPECT_EQ(first[3], expected("SELECT COUNT(*) FROM STATION.tbNurseRequestDepartment"));
    EXPECT_EQ(first[5], expected("SELECT COUNT(*) FROM BUILD_FILE.tbCoDiagnosticExam WHERE RevenueID = 'CT' AND Status = 'A'"));
    // Without this, a count of 0 on both sides would pass as equal.
    for (int n : first)
        EXPECT_GT(n, 2);
    // Sorted by the text, which starts with the description.
    const CatalogueList &lab = *demo.page.lstListLaboratory;
    // Compares neighbours from the second line on, without regard to case. Equal texts are allowed
    // to follow each other.
    for (int i = 1; i < lab.count(); ++i)
        EXPECT_LE(QString::compare(lab.text(i - 1), lab.text(i), Qt::CaseInsensitive), 0);

    // Leaves a tick and an unsent order line behind on purpose. The second load has to clear both,
    // and must refill the lists instead of adding to them.
    demo.page.lstListXray->setChecked(0, true);
    ordergrid::append(*demo.page.mshflexOrders, OrderLine{"XR", "CXPA"});
    demo.load();
    EXPECT_EQ(counts(), first) << "nothing is listed twice";
    EXPECT_EQ(demo.page.lstListXray->checkedCount(), 0);
    EXPECT_FALSE(demo.page.hasUnsentLines());
}

// Fills the codes and both grids first, because a reset can only be seen on something that was not
// already empty.
TEST_F(CatalogueLoad, ResetsBothGridsAndTheRemarksCodes)
{
    tab.ws().RemarksResult.SpecimenCode = QStringLiteral("04");
    tab.ws().RemarksResult.TransplantCode = QStringLiteral("1");
    tab.ws().RemarksResult.DialysisCode = QStringLiteral("2");
    FlexGrid &orders = *tab.page.mshflexOrders;
    ordergrid::append(orders, OrderLine{"LB", "CBC"});
    ordergrid::append(orders, OrderLine{"LB", "FBS"});
    profilegrid::append(*tab.page.mshflexProfileList, {"CHOL", "TOTAL CHOLESTEROL", "LIPP", "LIPID PROFILE"});

    tab.load();

    EXPECT_EQ(tab.ws().RemarksResult.SpecimenCode, "0");
    EXPECT_EQ(tab.ws().RemarksResult.TransplantCode, "0");
    EXPECT_EQ(tab.ws().RemarksResult.DialysisCode, "0");
    // Two rows are the heading and one blank line. The row count alone would also fit a grid with
    // one order, so isEmpty is asked as well.
    EXPECT_EQ(orders.rows(), 2);
    EXPECT_EQ(orders.cols(), 16);
    EXPECT_TRUE(ordergrid::isEmpty(orders));
    EXPECT_EQ(orders.formatString(), ordergrid::kFormatString);
    EXPECT_EQ(orders.textMatrix(0, ordergrid::DESCRIPTION), "DESCRIPTION" + blanks(38));
    // A wrong grid width stops the test, so the column widths are not judged on a grid of another
    // size. Columns 9 to 15 have no width: they hold their values out of sight.
    ASSERT_EQ(forms::widthTwips(&orders), 4155);
    const int widths[] = {1, 820, 820, 4001, 820, 820, 820, 820, 3320, 0, 0, 0, 0, 0, 0, 0};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(orders.colWidth(c), widths[c]) << "column " << c;
    EXPECT_EQ(tab.page.mshflexProfileList->rows(), 2);
    EXPECT_TRUE(profilegrid::isEmpty(*tab.page.mshflexProfileList));
    EXPECT_FALSE(tab.page.mshflexProfileList->isVisible());
}

TEST_F(CatalogueLoad, ACatalogueThatFailsIsReportedOnceAndTheOthersStillLoad)
{
    tab.catalogue.lab("CBC", "COMPLETE BLOOD COUNT");
    tab.catalogue.xray("CXPA", "CHEST PA");
    tab.catalogue.departmentExam("HS", "ECG", "ELECTROCARDIOGRAM");
    // The second argument replaces the standard failure text and must come back in the message,
    // after the fixed words and two blanks.
    tab.t.db().faults().failOnCall(QStringLiteral("STATION..XrayExams"), QStringLiteral("Connection lost"));
    dialogs.expectMessage(QStringLiteral("Error While Loading Exam Catalogues  Connection lost"), {}, Dialogs::Icon::None);

    tab.load();

    EXPECT_EQ(tab.page.lstListXray->count(), 0);
    // The laboratory list and a picker stand for the catalogues that did not fail: one error may
    // not end the whole load.
    EXPECT_EQ(tab.page.lstListLaboratory->count(), 1);
    EXPECT_EQ(departmentPickerList(tab.ws(), tab.page, QStringLiteral("lstListHS"))->count(), 1);
}

// Goes through both ways a picker can be refilled: built again after it was unloaded, or kept and
// filled in place. In either case no old tick may remain.
TEST_F(CatalogueLoad, AfterTheSaveUnloadsFivePickersTheLoadBuildsThemAgainEmptyOfTicks)
{
    tab.catalogue.departmentExam("CT", "CTHP", "CT SCAN, CRANIAL PLAIN");
    tab.catalogue.departmentExam("HS", "ECG", "ELECTROCARDIOGRAM");
    tab.load();
    FormsRegistry &forms = tab.ws().forms();
    frmHeart *heart = forms.find<frmHeart>();
    // Both forms are used through their pointers straight after this, so the test has to stop if
    // the load did not create them.
    ASSERT_TRUE(heart && forms.find<frmCTfile>());
    heart->lstListHS->setChecked(0, true);
    forms.find<frmCTfile>()->lstListCT->setChecked(0, true);
    EXPECT_EQ(heart->orders(), &tab.page);

    // The heart station form survives this call, so the heart pointer stays usable. The CT form
    // does not, which is why it is looked up again each time and never kept in a variable.
    unloadDepartmentPickers(tab.ws(), DepartmentPickers::AllButHeartStation);
    EXPECT_FALSE(forms.isLoaded<frmCTfile>());
    EXPECT_EQ(forms.find<frmHeart>(), heart);
    tab.load();

    ASSERT_TRUE(forms.find<frmCTfile>());
    EXPECT_EQ(forms.find<frmCTfile>()->lstListCT->count(), 1);
    EXPECT_EQ(forms.find<frmCTfile>()->lstListCT->checkedCount(), 0);
    EXPECT_FALSE(forms.find<frmCTfile>()->isVisible());
    EXPECT_EQ(forms.find<frmHeart>(), heart) << "refilled in place";
    EXPECT_EQ(heart->lstListHS->count(), 1);
    EXPECT_EQ(heart->lstListHS->checkedCount(), 0);

    unloadDepartmentPickers(tab.ws(), DepartmentPickers::All);
    for (bool loaded : {forms.isLoaded<frmPTFile>(), forms.isLoaded<frmCTfile>(), forms.isLoaded<frmRTfile>(),
                        forms.isLoaded<frmAudio>(), forms.isLoaded<frmNuclear>(), forms.isLoaded<frmHeart>()})
        EXPECT_FALSE(loaded);
}

} // namespace
