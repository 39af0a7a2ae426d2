// The nursing-profile tab: the tick limits of the groups, the slots a save
// fills and a load reads, the two procedures of the save in one transaction
// with their exact arguments, the locked and editing states, and a save
// failing at each of its statements.
#include "kestrova/chart/nursingprofilepage.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/scripteddialogs.h"
#include "testchart.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Runs a NursingProfilePage on its own against an otherwise empty database with one patient, while
// a TestChart supplies the identity the page works for. The tests drive it through ticks,
// cmdUpdate and cmdSaveprofile, and compare the widgets, the recorded procedure arguments and the
// stored rows. Allergies belong to the patient and live in tbMaster; the other groups and the
// findings belong to the admission and live in tbNurseProfile, so a save has two places to check.
// A dialog has to be announced before the click that raises it.
const QString kSaveFailed = QStringLiteral("Error While Saving Patient Profile  ");

// GoogleTest builds a new fixture for each test, so a test starts with one patient, no profile row
// and a loaded, locked page, whatever ran before it.
struct NursingProfile : ::testing::Test
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty};
    TestChart chart;
    // Declared after t and chart because it is built from both; members are destroyed in reverse
    // order, so the page also goes before them.
    NursingProfilePage page{t.ws(), chart};

    NursingProfile()
    {
        // The slots cover the cases a load meets: a known code, a code without a box, a Null and a
        // code padded with blanks. "M1" ticks Penicillin, box 7, and " O2 " ticks House Dust, box
        // 11.
        t.database().insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                            {{"HospNum", Value("0100001")}, {"LastName", Value("SANTOS")}, {"FirstName", Value("MARIA")},
                             {"Allergy1", Value("M1")}, {"Allergy2", Value("ZZ")}, {"Allergy3", Value()},
                             {"Allergy4", Value(" O2 ")}});
        t.database().clock().setFixed(makeDateTime(2026, 12, 31, 14, 5, 9));
        showAsTab(page);
        // Loads after the patient's row exists; the other way round the page would start without
        // the two allergies that later tests count on.
        page.Get_PatientProfile();
    }

    // Returns the captions in the order forEach visits the boxes, not in the order of the clicks,
    // so expected lists have to be written in index order.
    QStringList ticked(const ControlArray<QCheckBox> &group) const
    {
        QStringList out;
        group.forEach([&](int, QCheckBox *box) {
            if (box->isChecked())
                out << box->text();
        });
        return out;
    }
    // Clicks in the order given, which lets a test tick out of index order. A click toggles, so a
    // box that is already ticked would be cleared.
    void tick(ControlArray<QCheckBox> &group, std::initializer_list<int> indexes)
    {
        for (int i : indexes)
            clickTick(*group[i]);
    }
    // Stores a profile for admission 260400 and then sets one column at a time. The column name
    // goes into the statement's text because a placeholder can stand only for a value. The updates
    // have no WHERE, so the helper relies on this being the table's single row.
    void profileRow(std::initializer_list<std::pair<const char *, Value>> extra)
    {
        t.db().execute(QStringLiteral("INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum) VALUES ('0100001', '260400')"));
        for (const auto &[column, value] : extra)
            t.db().execute(QStringLiteral("UPDATE STATION..tbNurseProfile SET %1 = ?").arg(QString::fromLatin1(column)),
                           {value});
    }
    // The order is that of the save's arguments: index 0 is the brief history and index 9 the
    // neurological finding. The save test numbers its texts by it, so moving an entry breaks the
    // expected list.
    QList<TextArea *> findings() const
    {
        return {page.txtBriefHistory, page.txtSkin,      page.txtHeadNeck,   page.txtThorax, page.txtAbdomen,
                page.txtExtremeties,  page.txtLympNodes, page.txtGenitalia, page.txtRectal, page.txtNeurological};
    }
};

TEST_F(NursingProfile, EachGroupTakesNoMoreTicksThanItsSlots)
{
    const struct
    {
        const char *group;
        // A pointer to member lets the table name a group without a page; page.*c.boxes below
        // resolves it against the fixture's page.
        ControlArray<QCheckBox> NursingProfilePage::*boxes;
        int limit;
        const char *refusal;
    } cases[] = {
        {"allergies", &NursingProfilePage::chkAllergy, 5, "Choose only Five"},
        {"past history", &NursingProfilePage::chkPH, 4, "Choose only Four"},
        {"family history", &NursingProfilePage::chkFH, 4, "Choose only Four"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        page.Get_PatientProfile();
        ControlArray<QCheckBox> &group = page.*c.boxes;
        // Clears the ticks the load brought, such as the two allergies, so that the count starts
        // at zero.
        group.forEach([](int, QCheckBox *box) { box->setChecked(false); });
        // Fills boxes 1 up to the limit and leaves box 0 for the tick too many: for allergies,
        // boxes 1 to 5 are ticked and box 0 is the sixth.
        for (int i = 0; i < c.limit; ++i)
            clickTick(*group[i + 1]);
        dialogs.expectMessage(QString::fromLatin1(c.refusal), QString(), Dialogs::Icon::None);
        clickTick(*group[0]);
        dialogs.verifyAllShown();
        EXPECT_FALSE(group[0]->isChecked()) << "the box clicked is cleared";
        EXPECT_EQ(ticked(group).size(), c.limit);
        // Clearing never refuses, and frees a slot.
        clickTick(*group[1]);
        // One slot is free again, so this tick is accepted; no message is announced for it.
        clickTick(*group[0]);
        EXPECT_TRUE(group[0]->isChecked());
    }
    // Personal and social history has no limit of its own.
    tick(page.chkPSH, {0, 1, 2});
    EXPECT_EQ(ticked(page.chkPSH).size(), 3);
}

TEST_F(NursingProfile, EveryTickBoxSitsInsideItsFrameBelowTheFramesTitle)
{
    for (const ControlArray<QCheckBox> *group : {&page.chkAllergy, &page.chkPH, &page.chkFH, &page.chkPSH}) {
        group->forEach([](int, QCheckBox *box) {
            SCOPED_TRACE(box->text().toStdString());
            // contentsRect is in the frame's own coordinates and a child's geometry is relative to
            // its parent, so the two compare without mapping.
            const QRect inside = box->parentWidget()->contentsRect();
            EXPECT_GT(box->geometry().top(), inside.top());
            EXPECT_LE(box->geometry().bottom(), inside.bottom());
        });
    }
}

TEST_F(NursingProfile, ALoadTicksWhatTheSlotsNameWhereverTheyStand)
{
    // Slots hold the box index plus one: "18" ticks box 17, Syphilis, and "3" ticks box 2. "19"
    // and "0" lie outside the boxes and "" is an unused slot, so none of them ticks anything. Gaps
    // before a used slot must not end the reading, hence PH1 is empty and PH3 filled.
    profileRow({{"PH1", Value("")}, {"PH3", Value("18")}, {"PH4", Value("19")}, {"FH1", Value("0")}, {"FH2", Value("8")},
                {"PSH2", Value("3")}, {"briefhistory", Value("Fever of 3 days.")}, {"PEskin", Value()},
                {"PErectal", Value("Deferred")}});
    page.Get_PatientProfile();
    // "ZZ" is no allergy of the twelve; a blank-padded code still counts.
    EXPECT_EQ(ticked(page.chkAllergy), (QStringList{"Penicillin", "House Dust"}));
    EXPECT_EQ(ticked(page.chkPH), (QStringList{"Syphilis"}));
    EXPECT_EQ(ticked(page.chkFH), (QStringList{"Nervous"}));
    EXPECT_EQ(ticked(page.chkPSH), (QStringList{"Use/Abuse of Prohibited Drugs"}));
    EXPECT_EQ(page.txtBriefHistory->text(), QStringLiteral("Fever of 3 days."));
    EXPECT_EQ(page.txtSkin->text(), QString()) << "a Null shows as an empty box";
    EXPECT_EQ(page.txtRectal->text(), QStringLiteral("Deferred"));

    // Another admission of the same patient: the allergies follow the
    // patient, the rest is empty without a row.
    chart.idNum = QStringLiteral("260401");
    // The same page is loaded again without being rebuilt, so a load that did not clear first
    // would still show Syphilis and the fever text.
    page.Get_PatientProfile();
    EXPECT_EQ(ticked(page.chkAllergy), (QStringList{"Penicillin", "House Dust"}));
    EXPECT_TRUE(ticked(page.chkPH).isEmpty());
    EXPECT_EQ(page.txtBriefHistory->text(), QString());

    // A patient the component does not know ticks no allergy.
    chart.hospNum = QStringLiteral("0999999");
    page.Get_PatientProfile();
    EXPECT_TRUE(ticked(page.chkAllergy).isEmpty());
}

TEST_F(NursingProfile, SaveWritesTheSlotsInIndexOrderWithTheTwentyFiveArguments)
{
    // callsOf reads what was recorded, so recording has to be on before the save.
    t.db().faults().setRecording(true);
    page.Get_PatientProfile();
    page.chkAllergy[7]->setChecked(false);
    page.chkAllergy[11]->setChecked(false);
    // Clicked against index order on purpose: the save must still send box 1, "F2", before box 11,
    // "O2". The two loaded ticks were cleared first, since clicking box 11 while ticked would have
    // cleared it.
    tick(page.chkAllergy, {11, 1}); // House Dust first, then Eggs
    tick(page.chkPH, {17, 0});      // Syphilis, Measles
    tick(page.chkFH, {4});          // Diabetes
    tick(page.chkPSH, {2, 0});      // drugs, smoking
    testui::click(*page.cmdUpdate);
    const QList<TextArea *> boxes = findings();
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QStringLiteral("finding %1").arg(i));
    // Replaces "finding 0", which is why the expected list below numbers its findings from 1. The
    // apostrophe and the line break must arrive unchanged.
    page.txtBriefHistory->setText(QStringLiteral("Patient's own account:\nfever."));
    testui::click(*page.cmdSaveprofile);

    const auto allergy = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_SaveAllergy"));
    ASSERT_EQ(allergy.size(), 1);
    // The hospital number is followed by five slots, filled from the front; unused ones go as
    // empty strings and not as Null.
    EXPECT_EQ(allergy[0], (ValueList{Value("0100001"), Value("F2"), Value("O2"), Value(""), Value(""), Value("")}));
    const auto profile = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_SaveProfile"));
    ASSERT_EQ(profile.size(), 1);
    // The twenty-five are 3 here, 9 more findings, 4 for past history, 3 personal and social, 4
    // for family history and 2 at the end. Personal and social history comes before family
    // history, unlike the order of the ticks above.
    ValueList expected{Value("0100001"), Value("260400"), Value("Patient's own account:\nfever.")};
    for (int i = 1; i < 10; ++i)
        expected << Value(QStringLiteral("finding %1").arg(i));
    // Boxes 0 and 17 become "1" and "18", lowest first although 17 was clicked first.
    expected << Value("1") << Value("18") << Value("") << Value("");   // past history
    expected << Value("1") << Value("3") << Value("");                 // personal and social
    expected << Value("5") << Value("") << Value("") << Value("");     // family history
    expected << Value("12/31/2026 02:05:09 PM") << Value("2001");
    EXPECT_EQ(profile[0], expected);
    EXPECT_EQ(t.db().transactionDepth(), 0);

    // The next load shows what was saved.
    page.Get_PatientProfile();
    EXPECT_EQ(ticked(page.chkAllergy), (QStringList{"Eggs", "House Dust"}));
    EXPECT_EQ(ticked(page.chkPH), (QStringList{"Measles", "Syphilis"}));
    EXPECT_EQ(ticked(page.chkFH), (QStringList{"Diabetes"}));
    EXPECT_EQ(ticked(page.chkPSH), (QStringList{"Smoking", "Use/Abuse of Prohibited Drugs"}));
    EXPECT_EQ(page.txtNeurological->text(), QStringLiteral("finding 9"));
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT Allergy2 FROM PATIENT_DATA.tbMaster")), Value("O2"));
    // This slot held " O2 " and was sent as an empty string, which the table keeps as Null. A save
    // thus overwrites slots it does not use, and an old code cannot linger behind the new ones.
    EXPECT_TRUE(t.database().scalar(QStringLiteral("SELECT Allergy4 FROM PATIENT_DATA.tbMaster")).isNull())
        << "the code no longer ticked is gone";

    // A second save rewrites the admission's one row.
    testui::click(*page.cmdUpdate);
    page.txtSkin->setText(QStringLiteral("pale"));
    testui::click(*page.cmdSaveprofile);
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseProfile")), Value(qint64(1)));
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT PEskin FROM STATION.tbNurseProfile")), Value("pale"));
}

TEST_F(NursingProfile, TheBoxesAreLockedUntilEditAndAgainAfterASave)
{
    // Counts the locked boxes instead of answering yes or no, so a state with only some of the ten
    // locked fails against both 0 and 10.
    auto lockedBoxes = [&] {
        int locked = 0;
        for (TextArea *box : findings())
            locked += box->isReadOnly() ? 1 : 0;
        return locked;
    };
    EXPECT_EQ(lockedBoxes(), 10);
    tick(page.chkFH, {0});
    EXPECT_FALSE(page.cmdSaveprofile->isEnabled()) << "ticks alone do not enable Save";

    testui::click(*page.cmdUpdate);
    EXPECT_EQ(lockedBoxes(), 0);
    EXPECT_TRUE(page.cmdSaveprofile->isEnabled());
    // These four show admission data and are not part of findings(); they stay read-only while the
    // findings are being edited.
    for (TextBox *box : {page.txtADMDiagnosis, page.txtChiefComplaints, page.txtMannerOfAdmission, page.txtImpression})
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();

    // Refresh discards the changes but keeps the editing state.
    page.txtSkin->setText(QStringLiteral("warm"));
    // No profile row exists yet, so the reload leaves the skin finding empty and the family
    // history without ticks.
    testui::click(*page.cmdProfileRefresh);
    EXPECT_EQ(page.txtSkin->text(), QString());
    EXPECT_TRUE(ticked(page.chkFH).isEmpty());
    EXPECT_EQ(lockedBoxes(), 0);
    EXPECT_TRUE(page.cmdSaveprofile->isEnabled());

    testui::click(*page.cmdSaveprofile);
    EXPECT_EQ(lockedBoxes(), 10);
    EXPECT_FALSE(page.cmdSaveprofile->isEnabled());
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseProfile")), Value(qint64(1)))
        << "a profile without a row is written too";
}

TEST_F(NursingProfile, ASaveFailingAtAnyStatementWritesNothingAndKeepsTheEntries)
{
    // The server time, the allergies, then the profile.
    for (int failing : {2, 3}) {
        SCOPED_TRACE(failing);
        // The reload drops the previous round's ticks. Without it the click on allergy 0 would
        // clear the box instead of ticking it.
        page.Get_PatientProfile();
        testui::click(*page.cmdUpdate);
        tick(page.chkAllergy, {0});
        tick(page.chkPH, {3});
        page.txtThorax->setText(QStringLiteral("clear breath sounds"));
        // Armed last, after the reload, so that the number counts the save's own statements. At 3
        // the allergies have already been written inside the transaction, so the checks below hold
        // only if that write is rolled back.
        t.db().faults().failAt(failing, QStringLiteral("Lock request time out period exceeded."));
        dialogs.expectMessage(kSaveFailed + QStringLiteral("Lock request time out period exceeded."), QString(),
                              Dialogs::Icon::None);
        testui::click(*page.cmdSaveprofile);
        dialogs.verifyAllShown();

        EXPECT_EQ(t.db().transactionDepth(), 0);
        // Box 0 comes before Penicillin in index order, so a save that went through would have put
        // another code in the first slot; "M1" still there shows that nothing was kept.
        EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT Allergy1 FROM PATIENT_DATA.tbMaster")), Value("M1"));
        EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseProfile")), Value(qint64(0)));
        EXPECT_TRUE(page.chkAllergy[0]->isChecked());
        EXPECT_EQ(ticked(page.chkPH), (QStringList{"Chicken Pox"}));
        EXPECT_EQ(page.txtThorax->text(), QStringLiteral("clear breath sounds"));
        EXPECT_FALSE(page.txtThorax->isReadOnly());
        EXPECT_TRUE(page.cmdSaveprofile->isEnabled());
    }
}

TEST_F(NursingProfile, EnterMovesOnFromLympNodesAndStartsALineElsewhere)
{
    testui::click(*page.cmdUpdate);
    page.txtLympNodes->setFocus();
    testui::type(*page.txtLympNodes, "none");
    testui::press(*page.txtLympNodes, Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtGenitalia"));
    EXPECT_EQ(page.txtLympNodes->text(), QStringLiteral("none"));

    page.txtSkin->setFocus();
    testui::type(*page.txtSkin, "warm");
    testui::press(*page.txtSkin, Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtSkin"));
    EXPECT_EQ(page.txtSkin->text(), QStringLiteral("warm\n"));
}

TEST_F(NursingProfile, ASaveWithNoPatientInTheHeaderWritesNothing)
{
    // An empty header holds single blanks and not empty strings, so the page has to treat a
    // blank-only value as no patient.
    chart.name = QStringLiteral(" ");
    chart.idNum = QStringLiteral(" ");
    chart.hospNum = QStringLiteral(" ");
    page.cmdUpdate->click();
    page.txtSkin->setText(QStringLiteral("Warm, dry."));
    dialogs.expectMessage(QStringLiteral("No patient is shown in the chart: nothing was saved."), QString(),
                          Dialogs::Icon::None);
    page.cmdSaveprofile->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseProfile")).toInteger(), 0);
    EXPECT_FALSE(page.txtSkin->isReadOnly()) << "the entries stay open";
}

TEST_F(NursingProfile, ExitClosesTheChartOnlyWhenAPatientIsShown)
{
    chart.name = QStringLiteral(" ");
    testui::click(*page.cmdEXitProfile);
    // The test chart counts the requests to close it, so the same page can be clicked again with a
    // patient shown.
    EXPECT_EQ(chart.closed, 0);
    chart.name = QStringLiteral("SANTOS ,MARIA ");
    testui::click(*page.cmdEXitProfile);
    EXPECT_EQ(chart.closed, 1);
}

} // namespace
