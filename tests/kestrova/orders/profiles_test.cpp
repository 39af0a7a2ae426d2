// The laboratory profile routines on a profile grid and an order grid: the
// members read in, the two warnings, the members taken out of an order
// (given back to the list they came from), and a profile's rows dropped.
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/laboratoryprofiles.h"
#include "orderfixture.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/flexgrid.h"

#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Message");

// The five exams include two profile headings, LIPP (CHOL, TRIG) and EXEC (FBS, CHOL). CHOL
// belongs to both, so a test can tell whether a routine went by the exam or by the profile. FBS is
// outside LIPP and serves as the line that must survive.
struct Profiles : ::testing::Test
{
    ScriptedDialogs dialogs;
    OrderTab tab;
    // These references bind to grids owned by tab.page, so tab has to be declared above them:
    // members are initialised in declaration order.
    FlexGrid &profiles = *tab.page.mshflexProfileList;
    FlexGrid &orders = *tab.page.mshflexOrders;

    Profiles()
    {
        TestCatalogue &c = tab.catalogue;
        c.lab("CHOL", "TOTAL CHOLESTEROL", "CHM");
        c.lab("TRIG", "TRIGLYCERIDES", "CHM");
        c.lab("FBS", "FASTING BLOOD SUGAR", "CHM");
        c.lab("LIPP", "LIPID PROFILE", "CHM");
        c.lab("EXEC", "EXECUTIVE CHEMISTRY", "CHM");
        c.profile(QStringLiteral("LIPP"), {"CHOL", "TRIG"});
        c.profile(QStringLiteral("EXEC"), {"FBS", "CHOL"});
        // The lists are filled from the catalogue here, so entries have to be added first. A test
        // that adds one later must load again.
        tab.load();
    }

    // Gives each row as "exam/profile", starting at 1 because row 0 is the heading. An emptied
    // grid keeps one blank row and would give "/" here, so the tests ask profilegrid::isEmpty()
    // for that case instead.
    QStringList profileRows() const
    {
        QStringList out;
        for (int r = 1; r < profiles.rows(); ++r)
            out << profiles.textMatrix(r, profilegrid::ExamID) + "/" + profiles.textMatrix(r, profilegrid::ProfileID);
        return out;
    }
    // A laboratory list line ticked and ordered.
    void orderFromList(const QString &code)
    {
        CatalogueList &lab = *tab.page.lstListLaboratory;
        const int row = OrderTab::lineOf(lab, code);
        lab.setChecked(row, true);
        const CatalogueLine line = lab.line(row);
        // The last three fields tie the order line to its origin: the list's name, the line's text
        // and its row number. Removal relies on them to give the line back; a line without them
        // belongs to no list.
        tab.page.Add_OrderLine(
            OrderLine{"LB", code, line.description, "1", "", "CHM", "N", "", "lstListLaboratory", line.text, QString::number(row)});
    }
};

TEST_F(Profiles, AProfileReadsItsMembersInAndASingleExamDoesNot)
{
    // An exam without members answers false and adds no row, which is how a caller tells a single
    // exam from a profile.
    EXPECT_FALSE(Get_ProfileExams(tab.t.db(), QStringLiteral("FBS"), profiles));
    EXPECT_TRUE(profilegrid::isEmpty(profiles));
    // Spaces around the code are accepted and do not reach the grid: the rows carry "LIPP".
    EXPECT_TRUE(Get_ProfileExams(tab.t.db(), QStringLiteral(" LIPP "), profiles));
    EXPECT_EQ(profileRows(), (QStringList{"CHOL/LIPP", "TRIG/LIPP"}));
    EXPECT_EQ(profiles.textMatrix(1, profilegrid::ExamName), "TOTAL CHOLESTEROL");
    EXPECT_EQ(profiles.textMatrix(1, profilegrid::ProfileName), "LIPID PROFILE");
    // Reading appends and does not look for rows already there, so 2 + 2 gives 4. A caller that
    // wants each profile once has to check beforehand.
    EXPECT_TRUE(Get_ProfileExams(tab.t.db(), QStringLiteral("LIPP"), profiles));
    EXPECT_EQ(profileRows().size(), 4) << "read twice, the members stand twice";
}

TEST_F(Profiles, AFailingReadLeavesTheGridAsItWas)
{
    tab.t.db().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"));
    // The error passes through to the caller, and the grid is still empty afterwards, with no
    // half-read profile in it.
    EXPECT_THROW(Get_ProfileExams(tab.t.db(), QStringLiteral("LIPP"), profiles), DatabaseError);
    EXPECT_TRUE(profilegrid::isEmpty(profiles));
}

TEST_F(Profiles, AnOrderedMemberIsWarnedOfOnceAndTakenOutUnticked)
{
    orderFromList(QStringLiteral("CHOL"));
    // FBS is ordered between the two members, so the removal has to step over a line that stays
    // instead of dropping one block.
    orderFromList(QStringLiteral("FBS"));
    orderFromList(QStringLiteral("TRIG"));
    Get_ProfileExams(tab.t.db(), QStringLiteral("LIPP"), profiles);

    // Two ordered lines, CHOL and TRIG, are members of LIPP, yet one message is expected: the
    // check stops at the first it finds. The message is scripted before the call because it is
    // answered while the call runs.
    dialogs.expectMessage(QStringLiteral("The Exam TOTAL CHOLESTEROL in the ORDER LIST is included in this Profile(LIPID PROFILE)"),
                          kTitle, Dialogs::Icon::Exclamation);
    ASSERT_TRUE(tab.page.checkOrderInProfile(profiles));
    tab.page.removeProfileMembers(profiles);

    EXPECT_EQ(tab.orderedCodes(), QStringList{"FBS"});
    CatalogueList &lab = *tab.page.lstListLaboratory;
    EXPECT_FALSE(tab.isTicked(lab, QStringLiteral("CHOL")));
    EXPECT_FALSE(tab.isTicked(lab, QStringLiteral("TRIG")));
    EXPECT_TRUE(tab.isTicked(lab, QStringLiteral("FBS")));
    // Five lines as loaded: a line goes back by losing its tick, not by being added to the list
    // again.
    EXPECT_EQ(lab.count(), 5);
}

TEST_F(Profiles, TheOnlyMemberLineIsBlankedAndALineFromRequestEntryTouchesNoList)
{
    tab.page.Add_OrderLine(OrderLine{"LB", "CHOL", "Total cholesterol", "1", "", "CHM", "N"}); // no LIST, STRING, INDEX
    CatalogueList &lab = *tab.page.lstListLaboratory;
    // TRIG is a member of LIPP but has not been ordered. Removal works from the order lines, so
    // this tick has to survive it.
    lab.setChecked(OrderTab::lineOf(lab, QStringLiteral("TRIG")), true); // a tick of its own, not this line's
    Get_ProfileExams(tab.t.db(), QStringLiteral("LIPP"), profiles);

    tab.page.removeProfileMembers(profiles);

    // Two rows are the heading and one blank row: the last order line is cleared, not deleted.
    ASSERT_EQ(orders.rows(), 2);
    EXPECT_TRUE(ordergrid::isEmpty(orders));
    EXPECT_TRUE(tab.isTicked(lab, QStringLiteral("TRIG")));
}

TEST_F(Profiles, AMemberLineOfAnotherListGoesBackToThatList)
{
    tab.catalogue.xray("CHOL", "CHOLANGIOGRAPHY"); // the same code in the x-ray catalogue
    // The second load brings the new entry into the x-ray list; the row number below is looked up
    // after it because it must match the reloaded list.
    tab.load();
    CatalogueList &xray = *tab.page.lstListXray;
    const int row = OrderTab::lineOf(xray, QStringLiteral("CHOL"));
    xray.setChecked(row, true);
    // The line names lstListXray as its origin. LIPP's member is the laboratory exam CHOL, but
    // members are matched by code, so this line is taken out too, and the list it names decides
    // where the tick is cleared.
    tab.page.Add_OrderLine(OrderLine{"XR", "CHOL", "Cholangiography", "1", "", "", "N", "", "lstListXray", xray.text(row),
                                     QString::number(row)});
    CatalogueList &lab = *tab.page.lstListLaboratory;
    const QStringList labBefore = [&] {
        QStringList t;
        for (int i = 0; i < lab.count(); ++i)
            t << lab.text(i);
        return t;
    }();
    Get_ProfileExams(tab.t.db(), QStringLiteral("LIPP"), profiles);

    tab.page.removeProfileMembers(profiles);

    EXPECT_FALSE(xray.isChecked(row));
    for (int i = 0; i < lab.count(); ++i)
        EXPECT_EQ(lab.text(i), labBefore[i]) << "the laboratory list is left alone";
}

TEST_F(Profiles, AMemberOfAChosenProfileIsWarnedOfByTheFirstProfileThatHoldsIt)
{
    EXPECT_FALSE(Check_ExamInProfile(QStringLiteral("CHOL"), profiles)) << "no profile chosen yet";
    // The blank row of an empty grid has an empty exam code, so an empty code would match it if it
    // were not ruled out.
    EXPECT_FALSE(Check_ExamInProfile(QString(), profiles)) << "the blank row is no member";
    // EXEC is read first, so the rows are FBS/EXEC, CHOL/EXEC, CHOL/LIPP, TRIG/LIPP. The search
    // runs from the top, and the warning names EXEC although LIPP holds CHOL as well.
    Get_ProfileExams(tab.t.db(), QStringLiteral("EXEC"), profiles);
    Get_ProfileExams(tab.t.db(), QStringLiteral("LIPP"), profiles);
    dialogs.expectMessage(QStringLiteral("This Exam TOTAL CHOLESTEROL is included in this Profile(EXECUTIVE CHEMISTRY)"), kTitle,
                          Dialogs::Icon::Exclamation);
    // The trailing space is ignored, while the lower-case code below finds nothing and raises no
    // message.
    EXPECT_TRUE(Check_ExamInProfile(QStringLiteral("CHOL "), profiles));
    EXPECT_FALSE(Check_ExamInProfile(QStringLiteral("chol"), profiles)) << "case counts";
}

TEST_F(Profiles, RemovingAProfilesRowsKeepsTheOthersAndBlanksTheLast)
{
    Get_ProfileExams(tab.t.db(), QStringLiteral("LIPP"), profiles);
    Get_ProfileExams(tab.t.db(), QStringLiteral("EXEC"), profiles);
    // FBS is an exam inside EXEC, not a profile. Rows are matched on the profile column, so all
    // four stay.
    Remove_ProfileRows(QStringLiteral("FBS"), profiles);
    EXPECT_EQ(profileRows().size(), 4) << "no profile of that code";
    // LIPP's two rows are adjacent: deleting the first moves the second into its place, so a loop
    // that simply stepped on would skip it.
    Remove_ProfileRows(QStringLiteral("LIPP"), profiles);
    EXPECT_EQ(profileRows(), (QStringList{"FBS/EXEC", "CHOL/EXEC"}));
    Remove_ProfileRows(QStringLiteral("EXEC"), profiles);
    EXPECT_TRUE(profilegrid::isEmpty(profiles));
    // The name cell is checked as well, so that the blanked row does not keep the old profile's
    // name.
    EXPECT_EQ(profiles.textMatrix(1, profilegrid::ProfileName), "");
}

} // namespace
