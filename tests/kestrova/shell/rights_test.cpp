// Access rights: the rights-text rule of Has_Right, the rights editor's
// load, search, pick, ticks and save (with its failures), and the gate that
// opens it.
#include "kestrova/common/installationsettings.h"
#include "kestrova/common/printers.h"
#include "kestrova/common/testworkstation.h"

#include "kestrova/shell/frmaccesscode.h"
#include "kestrova/shell/frmuserrights.h"
#include "kestrova/common/hasright.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/common/workstation.h"

#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/checklist.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The tests use these names both to look up recorded calls and to make a call fail, so they must
// match the name the editor calls; under another spelling callsOf would find nothing.
const QString kSearch = QStringLiteral("STATION..spNurse_SearchNurseUsers");
const QString kSave = QStringLiteral("STATION..spNurse_SaveUserRights");
const QString kMessage = QStringLiteral("Message");

// Deletes first, so that the employee ends up with exactly one row whatever the database held
// before. A Null Value gives a row with a Null column, which is a different case from having no
// row.
void setRights(TestWorkstation &t, const QString &employee, const Value &rights)
{
    t.db().execute(QStringLiteral("DELETE FROM STATION.tbNurseUserRights WHERE EmployeeID = ?"), {Value(employee)});
    t.database().insert(QStringLiteral("STATION.tbNurseUserRights"), {{"EmployeeID", Value(employee)}, {"EmployeeRights", rights}});
}

// Reads the column directly, past the editor and Has_Right, so a test sees exactly what was
// stored, an empty text apart from a Null.
Value storedRights(TestWorkstation &t, const char *employee)
{
    return t.database().scalar(QStringLiteral("SELECT EmployeeRights FROM STATION.tbNurseUserRights WHERE EmployeeID = ?"),
                               {Value(employee)});
}

TEST(Has_Right, FollowsTheRightsTextOfTheSignedInEmployee)
{
    TestWorkstation t(TestDatabase::Contents::Empty, QStringLiteral("2001"));
    // The text is cut at the bars and the part before the first one is ignored: "|1|3|10" holds 1,
    // 3 and 10, while "1|3" holds only 3. Parts are compared whole, with outer blanks dropped on
    // both sides, so 0 does not match 10. An empty code matches the empty part in "|1||3", yet the
    // single bar holds nothing, so that text is a case of its own.
    const struct
    {
        const char *what;
        Value rights; // Null: the column is Null
        const char *code;
        bool held;
    } cases[] = {
        {"a code held", "|1|3|10", "1", true},
        {"the middle code", "|1|3|10", "3", true},
        {"a two-character code", "|1|3|10", "10", true},
        {"blanks around the code asked for", "|1|3|10", " 1 ", true},
        {"a code not held", "|1|3|10", "2", false},
        {"0 is no part of 10", "|1|3|10", "0", false},
        {"01 is not 1", "|1|3|10", "01", false},
        {"what stands before the first bar never counts", "1|3", "1", false},
        {"after it, it does", "1|3", "3", true},
        {"a single bar holds nothing", "|", "", false},
        {"one character holds nothing", "1", "1", false},
        {"an empty text holds nothing", "", "1", false},
        {"a Null text holds nothing", Value(), "1", false},
        {"an empty part matches an empty code", "|1||3", "", true},
        {"the codes around an empty part", "|1||3", "3", true},
        {"blanks around a stored code", "| 12 |3", "12", true},
        {"a code held twice", "|3|3", "3", true},
        {"codes compare case by case", "|a", "A", false},
    };
    // The same workstation throughout: every call reads the database.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setRights(t, QStringLiteral("2001"), c.rights);
        EXPECT_EQ(Has_Right(t.ws(), QString::fromUtf8(c.code)), c.held);
    }
    // An employee without any row is tested apart from the Null and empty texts above, which do
    // have one.
    t.db().execute(QStringLiteral("DELETE FROM STATION.tbNurseUserRights"));
    EXPECT_FALSE(Has_Right(t.ws(), QStringLiteral("1"))) << "no row, no rights";
}

TEST(Has_Right, AFailingReadReachesTheCaller)
{
    TestWorkstation t(TestDatabase::Contents::Empty, QStringLiteral("2001"));
    // Armed only after the workstation is set up, so the statement that fails is the read made by
    // Has_Right.
    t.db().faults().failAt(1, QStringLiteral("disk I/O error"));
    // The error must not be turned into false, or a caller could not tell a failed read from a
    // right that is not held.
    EXPECT_THROW(Has_Right(t.ws(), QStringLiteral("1")), DatabaseError);
}

// ---------------------------------------------------------------- the editor

struct Editor
{
    // Members are destroyed in reverse order, so the editor goes first, then the workstation it
    // was built on, and the scripted dialogs last. Keep the declarations in this order.
    ScriptedDialogs dialogs;
    TestWorkstation t; // demo data, signed in as the head nurse 2001
    std::unique_ptr<frmUserRights> editor;

    Editor()
    {
        // Recording starts before the editor is built, so that its calls can be looked up with
        // callsOf.
        t.db().faults().setRecording(true);
        editor = std::make_unique<frmUserRights>(t.ws());
        testui::showActive(*editor);
    }
    frmUserRights &w() { return *editor; }
    // Goes through the keyboard as a user would: Return in the ID box starts the search. A search
    // that finds someone moves the focus to the grid, so the box is given the focus each time.
    void search(const QString &typed)
    {
        w().txtEmployeeID->setFocus();
        w().txtEmployeeID->setText(typed);
        testui::press(*w().txtEmployeeID, Qt::Key_Return);
    }
    // Row 0 holds the headings, so the search starts at row 1; column 1 is the employee code.
    // Gives -1 when the employee is not listed.
    int rowOf(const QString &employee)
    {
        for (int r = 1; r < w().grdUsers->rows(); ++r)
            if (w().grdUsers->textMatrix(r, 1) == employee)
                return r;
        return -1;
    }
    // Only a listed user can be picked, hence the search first. A failed ASSERT leaves just this
    // helper and the calling test runs on, so later failures in the same test may only follow from
    // this one.
    void pick(const QString &employee)
    {
        search(employee);
        const int row = rowOf(employee);
        ASSERT_GT(row, 0) << employee.toStdString() << " is not listed";
        testui::doubleClickCell(*w().grdUsers, row, 1);
    }
    // Codes come back in the order of the list, not in the order of ticking, which is also the
    // order in which a save writes them.
    QStringList ticked()
    {
        QStringList codes;
        for (int line = 0; line < w().lstRights->count(); ++line)
            if (w().lstRights->isChecked(line))
                codes << frmUserRights::lineCode(w().lstRights->text(line));
        return codes;
    }
    // Gives the position of a code in the list, or -1 when the catalogue does not offer it.
    int lineOf(const QString &code)
    {
        for (int line = 0; line < w().lstRights->count(); ++line)
            if (frmUserRights::lineCode(w().lstRights->text(line)) == code)
                return line;
        return -1;
    }
};

TEST(frmUserRights, OpensOnTheActiveCatalogueWithNothingToSaveYet)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    // Both catalogue changes come before the form is built, because its constructor loads the
    // list. That is why this test does not use Editor, which builds the form at once.
    t.db().execute(QStringLiteral("UPDATE STATION.tbNurseUserSettings SET Status = 'I' WHERE ItemID = '8'"));
    t.database().insert(QStringLiteral("STATION.tbNurseUserSettings"),
                        {{"ItemID", Value("14")}, {"Description", Value()}, {"Status", Value("A")}});
    frmUserRights w(t.ws());
    EXPECT_EQ(w.lblHeading->text(), QStringLiteral("Add/ Edit User Rights "));
    EXPECT_EQ(w.fmeSearch->title(), QStringLiteral("1. Search User"));
    EXPECT_EQ(w.fmeRights->title(), QStringLiteral("2. Select User Rights"));
    EXPECT_EQ(w.chkSelectAll->text(), QStringLiteral("Select &All"));
    EXPECT_EQ(w.cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w.cmdClose->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(w.txtEmployee->isReadOnly());
    // With no user picked there is nobody to save for, so the ticks and Save stay disabled until a
    // pick succeeds.
    EXPECT_FALSE(w.fmeRights->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    // The form has not been shown yet, so isVisible would be false for every child; isHidden tells
    // whether this frame itself was hidden.
    EXPECT_TRUE(w.fmeUsers->isHidden());

    // The codes are 1 to 6 and 9 to 13, which makes 11, and the added 14.
    ASSERT_EQ(w.lstRights->count(), 12) << "11 active demo rights and one without a description";
    // A line is the description, 120 blanks and then the code. The list keeps no separate code, so
    // lineCode has to read it back from the end of the text.
    EXPECT_EQ(w.lstRights->text(0), QStringLiteral("Request Laboratory, Imaging and Other Exams, Medicines and Supplies")
                                        + QString(120, u' ') + QStringLiteral("1"));
    // A Null description counts as an empty text: the line keeps its blanks and its code, so the
    // right can still be ticked.
    EXPECT_EQ(w.lstRights->text(11), QString(120, u' ') + QStringLiteral("14"));
    for (int line = 0; line < w.lstRights->count(); ++line) {
        const QString code = frmUserRights::lineCode(w.lstRights->text(line));
        EXPECT_NE(code, QStringLiteral("8")) << "inactive rights are not offered";
        EXPECT_NE(code, QStringLiteral("7")) << "nothing checks the census right, so the demo does not offer it";
    }
    testui::showActive(w);
    testui::saveScreenshot(w, QStringLiteral("frmUserRights"));
}

TEST(frmUserRights, SearchListsTheUnitsUsersForTheTypedId)
{
    Editor e;
    e.search(QStringLiteral("200"));
    FlexGrid &grid = *e.w().grdUsers;
    // The search passes the unit's code along with the typed text. The whole list of calls is
    // compared, so a second search for one Return would fail here too.
    EXPECT_EQ(e.t.db().faults().callsOf(kSearch), (QList<ValueList>{{Value("ZTK"), Value("200")}}));
    EXPECT_TRUE(e.w().fmeUsers->isVisible());
    EXPECT_TRUE(e.w().fmeUsers->isEnabled());
    EXPECT_TRUE(grid.isEnabled());
    // The focus lands in the grid so that Return can pick a user straight away.
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(grid.rows(), 1 + 9) << "2001 to 2009";
    const QStringList headings = {" ", " Employee Code ", " Employee Name ", " Position "};
    const int widths[] = {80, 1200, 3000, 1900};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid.textMatrix(0, c), headings[c]);
        EXPECT_EQ(grid.colWidth(c), widths[c]);
    }
    const int head = e.rowOf(QStringLiteral("2001"));
    ASSERT_GT(head, 0);
    EXPECT_EQ(grid.textMatrix(head, 3), QStringLiteral("HEAD NURSE"));
    EXPECT_TRUE(grid.textMatrix(head, 2).contains(u',')) << grid.textMatrix(head, 2).toStdString();
    testui::saveScreenshot(e.w(), QStringLiteral("frmUserRights-search"));

    // Nobody of another department, nobody for an id that matches none.
    e.search(QStringLiteral("2027"));
    // After a search without a match, row 1 reads blank and the grid and its frame are disabled,
    // but the frame stays in view. Nothing of the earlier nine users may remain, or one of them
    // could be picked.
    EXPECT_TRUE(grid.textMatrix(1, 1).isEmpty());
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_FALSE(e.w().fmeUsers->isEnabled());
    EXPECT_TRUE(e.w().fmeUsers->isVisible());
    EXPECT_EQ(e.dialogs.shown(), QStringList()) << "no message";
}

TEST(frmUserRights, ALastNameFindsTheUserToo)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Empty, QStringLiteral("2001")); // DELA CRUZ, ANA REYES
    frmUserRights w(t.ws());
    testui::showActive(w);
    // Part of the last name is enough and letter case does not matter; the blank inside it belongs
    // to the name.
    w.txtEmployeeID->setText(QStringLiteral("dela c"));
    w.cmdSearch_Click();
    EXPECT_EQ(w.grdUsers->textMatrix(1, 1), QStringLiteral("2001"));
    EXPECT_EQ(w.grdUsers->textMatrix(1, 2), QStringLiteral("DELA CRUZ, ANA R."));
}

TEST(frmUserRights, DownArrowGoesToTheGridOnlyWhenItListsSomeone)
{
    Editor e;
    // Nobody has this ID, so the grid is disabled and the Down key must leave the focus in the
    // box.
    e.search(QStringLiteral("9999"));
    e.w().txtEmployeeID->setFocus();
    testui::press(*e.w().txtEmployeeID, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), e.w().txtEmployeeID);
    e.search(QStringLiteral("2004"));
    // The search has already moved the focus to the grid. Without setting it back, the check below
    // would pass even if the Down key did nothing.
    e.w().txtEmployeeID->setFocus();
    testui::press(*e.w().txtEmployeeID, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), e.w().grdUsers);
}

TEST(frmUserRights, APickTicksTheUsersRightsAndASaveStoresTheTicksInListOrder)
{
    Editor e;
    // A staff nurse: |1|2|3|4|5|6|9|10|11|12.
    e.pick(QStringLiteral("2010"));
    EXPECT_EQ(e.w().txtEmployeeID->text(), QStringLiteral("2010"));
    EXPECT_EQ(e.w().txtEmployee->text(), e.w().grdUsers->textMatrix(e.rowOf(QStringLiteral("2010")), 2));
    EXPECT_TRUE(e.w().fmeUsers->isHidden());
    EXPECT_TRUE(e.w().fmeRights->isEnabled());
    EXPECT_TRUE(e.w().cmdSave->isEnabled());
    // 13 is offered but not held, so it is missing here; 7 and 8 are not in the list at all.
    EXPECT_EQ(e.ticked(), QStringList({"1", "2", "3", "4", "5", "6", "9", "10", "11", "12"}));

    // A click turns a tick over: 3 was held and goes, 13 was not and comes. The saved text is
    // therefore the old one without 3 and with 13 in its place in the list, after 12.
    testui::clickLine(*e.w().lstRights, e.lineOf(QStringLiteral("3")));
    testui::clickLine(*e.w().lstRights, e.lineOf(QStringLiteral("13")));
    // The message appears while the click is being handled, so its answer has to be lined up
    // beforehand.
    e.dialogs.expectMessage(QStringLiteral("User Rights Updated"), kMessage, Dialogs::Icon::Information);
    testui::click(*e.w().cmdSave);
    e.dialogs.verifyAllShown();
    EXPECT_FALSE(e.w().isVisible()) << "the editor closes";
    EXPECT_EQ(storedRights(e.t, "2010"), Value("|1|2|4|5|6|9|10|11|12|13"));
    // The third value is the signed-in employee who saves, not the one whose rights change.
    EXPECT_EQ(e.t.db().faults().callsOf(kSave),
              (QList<ValueList>{{Value("2010"), Value("|1|2|4|5|6|9|10|11|12|13"), Value("2001")}}));

    // What the nurse may do follows at once.
    Workstation nurse;
    // A second workstation signs in as the nurse on the same database, which shows that Has_Right
    // reads what the editor has just written.
    ASSERT_TRUE(nurse.startSession(e.t.db(), QStringLiteral("2010")));
    EXPECT_TRUE(Has_Right(nurse, QStringLiteral("13")));
    EXPECT_FALSE(Has_Right(nurse, QStringLiteral("3")));
}

TEST(frmUserRights, EnterInTheGridPicksToo)
{
    Editor e;
    e.search(QStringLiteral("2020")); // a nursing attendant: |1|10
    // The ID was typed in full, so a single user is listed, and the search has left the focus in
    // the grid; Return picks that row.
    testui::press(*e.w().grdUsers, Qt::Key_Return);
    EXPECT_EQ(e.w().txtEmployeeID->text(), QStringLiteral("2020"));
    EXPECT_EQ(e.ticked(), QStringList({"1", "10"}));
}

TEST(frmUserRights, TheRightsTextFollowsTheCatalogueAsItStandsNow)
{
    // Saving rebuilds the text from the ticks, so even an untouched save can change it. "|3|10|1"
    // is ticked as 10, 1, 3 and stored as "|10|1|3"; "|1|8|3" loses the inactive 8. Stored parts
    // must equal a code exactly here, unlike in Has_Right, which accepts blanks around them: from
    // "| 1|3" only 3 is ticked and kept.
    const struct
    {
        const char *what;
        const char *stored;
        QStringList tickedAfterPick;
        const char *savedAsIs; // saving without a change
    } cases[] = {
        {"codes in catalogue order, not numeric order", "|3|10|1", {"10", "1", "3"}, "|10|1|3"},
        {"a code the catalogue no longer lists is dropped", "|1|8|3", {"1", "3"}, "|1|3"},
        {"blanks inside a stored part do not match", "| 1|3", {"3"}, "|3"},
        {"what stands before the first bar", "10|3", {"3"}, "|3"},
        {"nothing held", "", {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        TestWorkstation t(TestDatabase::Contents::Empty, QStringLiteral("2001"));
        // The order of insertion is the order expected in the list, chosen so that it differs from
        // numeric order. No Status is given, and the lines are still offered as active.
        for (const char *code : {"10", "1", "3"})
            t.database().insert(QStringLiteral("STATION.tbNurseUserSettings"),
                                {{"ItemID", Value(code)}, {"Description", Value(QStringLiteral("Right %1").arg(code))}});
        t.database().insert(QStringLiteral("STATION.tbNurseUserSettings"),
                            {{"ItemID", Value("8")}, {"Description", Value("Retired")}, {"Status", Value("I")}});
        setRights(t, QStringLiteral("2001"), Value(c.stored));
        frmUserRights w(t.ws());
        testui::showActive(w);
        w.txtEmployeeID->setText(QStringLiteral("2001"));
        w.cmdSearch_Click();
        // The typed ID matches one user, so row 1 is the one to pick.
        testui::doubleClickCell(*w.grdUsers, 1, 1);
        QStringList ticked;
        for (int line = 0; line < w.lstRights->count(); ++line)
            if (w.lstRights->isChecked(line))
                ticked << frmUserRights::lineCode(w.lstRights->text(line));
        EXPECT_EQ(ticked, c.tickedAfterPick);
        dialogs.expectMessage(QStringLiteral("User Rights Updated"), kMessage, Dialogs::Icon::Information);
        w.cmdSave_Click();
        EXPECT_EQ(storedRights(t, "2001"), Value(c.savedAsIs)) << "an empty text, never a Null";
    }
}

TEST(frmUserRights, SelectAllTicksAndUnticksEveryLine)
{
    Editor e;
    e.pick(QStringLiteral("2020"));
    // The user starts with two ticks, so this also shows that the box sets every line and does not
    // turn each one over, which would have cleared 1 and 10.
    e.w().chkSelectAll->click();
    EXPECT_EQ(e.ticked().size(), e.w().lstRights->count());
    e.w().chkSelectAll->click();
    EXPECT_TRUE(e.ticked().isEmpty());
    e.dialogs.expectMessage(QStringLiteral("User Rights Updated"), kMessage, Dialogs::Icon::Information);
    testui::click(*e.w().cmdSave);
    // Saving without a single tick is allowed and takes all rights away; the row stays, with an
    // empty text.
    EXPECT_EQ(storedRights(e.t, "2020"), Value(""));
}

TEST(frmUserRights, ASaveGoesToTheUserPickedEvenWhenTheIdBoxWasEditedSince)
{
    Editor e;
    e.pick(QStringLiteral("2020"));
    // Changes the box without a new search or pick. The save must use the employee remembered from
    // the pick, since the ticks shown are that user's.
    e.w().txtEmployeeID->setText(QStringLiteral("2001"));
    e.dialogs.expectMessage(QStringLiteral("User Rights Updated"), kMessage, Dialogs::Icon::Information);
    testui::click(*e.w().cmdSave);
    EXPECT_EQ(e.t.db().faults().callsOf(kSave)[0][0], Value("2020"));
    // The stored text of the user named in the box is checked as well, because a save under the
    // wrong ID would have overwritten it with "|1|10".
    EXPECT_EQ(storedRights(e.t, "2001"), Value("|1|2|3|4|5|6|9|10|11|12|13")) << "the head nurse keeps hers";
}

TEST(frmUserRights, CloseLeavesTheRightsAsTheyWere)
{
    Editor e;
    e.pick(QStringLiteral("2020"));
    // Ticks live only in the list until Save, so closing after ticking everything must leave the
    // stored "|1|10" alone and make no save call.
    e.w().chkSelectAll->click();
    testui::click(*e.w().cmdClose);
    EXPECT_FALSE(e.w().isVisible());
    EXPECT_EQ(storedRights(e.t, "2020"), Value("|1|10"));
    EXPECT_TRUE(e.t.db().faults().callsOf(kSave).isEmpty());
}

TEST(frmUserRights, AFailedSaveSaysSoAndKeepsTheEditorOpen)
{
    Editor e;
    e.pick(QStringLiteral("2020"));
    e.w().chkSelectAll->click();
    // Fails the save procedure by name, so other statements still work. The failure counts once:
    // the second Save below goes through without the fault being cleared.
    e.t.db().faults().failOnCall(kSave, QStringLiteral("The database is locked."));
    e.dialogs.expectMessage(QStringLiteral("Error While Saving User Rights  The database is locked."), QString(),
                            Dialogs::Icon::None);
    testui::click(*e.w().cmdSave);
    e.dialogs.verifyAllShown(); // and no "User Rights Updated"
    EXPECT_TRUE(e.w().isVisible());
    EXPECT_EQ(e.ticked().size(), e.w().lstRights->count()) << "the ticks stay for another try";
    // The failed attempt must leave the stored text untouched.
    EXPECT_EQ(storedRights(e.t, "2020"), Value("|1|10"));

    e.dialogs.expectMessage(QStringLiteral("User Rights Updated"), kMessage, Dialogs::Icon::Information);
    testui::click(*e.w().cmdSave);
    // The second try saves the ticks kept from the first, here all 11 codes of the catalogue.
    EXPECT_EQ(storedRights(e.t, "2020"), Value("|1|2|3|4|5|6|9|10|11|12|13"));
}

TEST(frmUserRights, AUserWhoseRightsCannotBeReadCannotBeSaved)
{
    Editor e;
    // A first pick succeeds so that there are ticks and an enabled Save to be withdrawn; on a
    // fresh editor the checks below would hold without any work by the failing pick.
    e.pick(QStringLiteral("2020"));
    e.search(QStringLiteral("2010"));
    // Armed after the search, so that the next statement, the one that fails, is the read of the
    // picked user's rights.
    e.t.db().faults().failAt(1, QStringLiteral("disk I/O error"));
    e.dialogs.expectMessage(QStringLiteral("Error While Loading User Rights  disk I/O error"), QString(), Dialogs::Icon::None);
    testui::doubleClickCell(*e.w().grdUsers, 1, 1);
    e.dialogs.verifyAllShown();
    // The ticks of the user picked before must go too, or they would stand next to another
    // employee.
    EXPECT_TRUE(e.ticked().isEmpty());
    EXPECT_FALSE(e.w().cmdSave->isEnabled()) << "saving the empty ticks would take the nurse's rights away";
    EXPECT_FALSE(e.w().fmeRights->isEnabled());
}

TEST(frmUserRights, AFailedSearchOrCatalogueSaysSo)
{
    Editor e;
    // A failed search must end like one without a match, with a blank row and a disabled grid,
    // after the message.
    e.t.db().faults().failOnCall(kSearch, QStringLiteral("timeout"));
    e.dialogs.expectMessage(QStringLiteral("Error While Searching Users  timeout"), QString(), Dialogs::Icon::None);
    e.search(QStringLiteral("2004"));
    e.dialogs.verifyAllShown();
    EXPECT_FALSE(e.w().grdUsers->isEnabled());
    EXPECT_TRUE(e.w().grdUsers->textMatrix(1, 1).isEmpty());

    // The next statement is the catalogue load in the constructor of the new form below, so its
    // message has to be expected before the form is built.
    e.t.db().faults().failAt(1, QStringLiteral("timeout"));
    e.dialogs.expectMessage(QStringLiteral("Error While Loading User Rights  timeout"), QString(), Dialogs::Icon::None);
    frmUserRights again(e.t.ws());
    e.dialogs.verifyAllShown();
    // The constructor reports the failure itself and does not throw; the form exists with an empty
    // list.
    EXPECT_EQ(again.lstRights->count(), 0);
}

// ---------------------------------------------------------------- the gate

struct Gate
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    InstallationSettings settings;

    // By default the head nurse signs in with the demo settings; a test passes another employee or
    // an empty map to make the gate refuse.
    explicit Gate(const QString &employee = QStringLiteral("2001"),
                  const QMap<QString, QString> &values = InstallationSettings::demo())
        : t(TestDatabase::Contents::Demo, employee), settings(values)
    {
        // The settings go into the workstation before a test builds its gate on it.
        settings.applyTo(t.ws());
    }
};

// Types into the box key by key and confirms with Return. Typing does not clear the box, so text
// from an earlier call would still stand before the new code.
void enterCode(frmAccessCode &gate, const QString &code)
{
    testui::showActive(gate);
    gate.txtAccessCode->setFocus();
    testui::type(*gate.txtAccessCode, code);
    testui::press(*gate.txtAccessCode, Qt::Key_Return);
}

TEST(frmAccessCode, OpensTheEditorForTheCodeAndTheDepartmentOfTheSettings)
{
    // Code and department must both fit: 2004 types the right code and is refused. Outer blanks
    // and letter case do not count, so "  lumera " opens the editor, but one letter more or a
    // different one does not.
    const struct
    {
        const char *what;
        const char *employee; // 2001 is of department 11, 2004 of 41
        const char *typed;
        bool opens;
    } cases[] = {
        {"the code", "2001", "LUMERA", true},
        {"in small letters with blanks", "2001", "  lumera ", true},
        {"a wrong code", "2001", "LUMERO", false},
        {"the code with more", "2001", "LUMERAS", false},
        {"no code", "2001", "", false},
        {"the code, another department", "2004", "LUMERA", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Gate g(QString::fromLatin1(c.employee));
        frmAccessCode gate(g.t.ws());
        // The editor runs modally inside the Return key press, so its handler is set up first, and
        // it must close the editor or enterCode would not return. For a refusal nothing is
        // expected.
        if (c.opens)
            g.dialogs.expectModal<frmUserRights>([](frmUserRights &editor) {
                EXPECT_EQ(editor.lstRights->count(), 11) << "the demo's active rights";
                editor.cmdClose_Click();
            });
        enterCode(gate, QString::fromLatin1(c.typed));
        g.dialogs.verifyAllShown(); // a refusal shows no message
        EXPECT_EQ(gate.isVisible(), !c.opens) << "closes after the editor, stays open otherwise";
        if (!c.opens) {
            EXPECT_EQ(gate.txtAccessCode->text(), QString::fromLatin1(c.typed)) << "the typed text stays";
        }
    }
}

TEST(frmAccessCode, AnInstallationWithoutTheSettingsNeverOpensTheEditor)
{
    // A setting that is not there matches nothing, not even an empty code.
    Gate g(QStringLiteral("2001"), {});
    frmAccessCode gate(g.t.ws());
    // An empty entry is tried first, because a plain comparison would find it equal to a missing
    // setting read as empty text. The box is still empty afterwards, so the next call enters just
    // the code.
    enterCode(gate, QString());
    enterCode(gate, QStringLiteral("LUMERA"));
    EXPECT_TRUE(gate.isVisible());
}

TEST(frmAccessCode, EscapeClosesTheGate)
{
    Gate g;
    frmAccessCode gate(g.t.ws());
    EXPECT_EQ(gate.lblHeading->text(), QStringLiteral("Access Code Entry"));
    EXPECT_EQ(gate.lblPrompt->text(), QStringLiteral("Please sign in to access the system"));
    testui::showActive(gate);
    testui::type(*gate.txtAccessCode, QStringLiteral("LUM"));
    // displayText gives what the user sees, the mask, where text would return the letters typed.
    EXPECT_EQ(gate.txtAccessCode->displayText(), QStringLiteral("***"));
    testui::saveScreenshot(gate, QStringLiteral("frmAccessCode"));
    testui::press(*gate.txtAccessCode, Qt::Key_Escape);
    EXPECT_FALSE(gate.isVisible());
}

TEST(frmAccessCode, UserSettingsOfTheMainWindowOpensTheGate)
{
    Gate g;
    mdiDRMenu window(g.t.ws(), StartupEnvironment{});
    // The menu action runs the gate modally, so the handler is set before the trigger and closes
    // the gate with Escape to let trigger return.
    g.dialogs.expectModal<frmAccessCode>([](frmAccessCode &gate) { testui::press(*gate.txtAccessCode, Qt::Key_Escape); });
    window.mnuUser->trigger();
    // Fails when the menu did not open the gate at all, since the handler would then never have
    // run.
    g.dialogs.verifyAllShown();
}

} // namespace
