// The remarks dialog: specimens, the STAT preset by the exam's flag and the
// server's clock, morning pick-up, the transplant and dialysis status kept
// with the admission, the remarks keys, and its way out when the database
// fails.
#include "kestrova/orders/frmremarks.h"
#include "orderfixture.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

const QString kAdmission = QStringLiteral("260400");
const QString kTitle = QStringLiteral("Message");

// The exams cover the kinds of Stat flag the dialog tells apart: none (CBC, FBS), N (URCS), Y
// (TROP) and an empty string (ESR). They also cover no specimen, one and several. The database
// starts empty, so a test sees only these rows and those it inserts itself.
struct Remarks : ::testing::Test
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty};
    // This is the workstation's own record, not a copy. It outlives a single dialog, so a second
    // pick in the same test starts with whatever the first one left in it.
    RemarksResultRecord &answers = t.ws().RemarksResult;

    Remarks()
    {
        // Ten o'clock on a weekday keeps the clock out of the preset: an exam without a flag
        // starts as Routine unless a test moves the time.
        t.database().clock().setFixed(makeDateTime(2026, 12, 30, 10, 0, 0)); // a Wednesday morning
        lab("CBC", {}, {{"01", "WHOLE BLOOD (EDTA)"}});
        lab("FBS", {}, {});
        lab("URCS", Value("N"), {{"05", "URINE, RANDOM MIDSTREAM"}, {"12", "URINE, CATHETER"}});
        lab("TROP", Value("Y"), {{"02", "SERUM"}});
        lab("ESR", Value(""), {{"01", "WHOLE BLOOD (EDTA)"}});
    }

    // Adds an active exam and links it to its specimens in the order given, which is also the
    // order the dialog lists them: for URCS, "05" is row 1 and "12" is row 2.
    void lab(const char *code, const Value &stat, std::initializer_list<std::pair<const char *, const char *>> specimens)
    {
        t.database().insert(QStringLiteral("BUILD_FILE.tbCoLabExam"),
                            {{"LabExamID", Value(code)}, {"LabExam", Value(code)}, {"Status", Value("A")}, {"Stat", stat}});
        int order = 0;
        for (const auto &[id, description] : specimens) {
            // CBC and ESR share specimen "01", so it is inserted only when it is not there yet;
            // the link to the exam is added either way.
            if (t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE.tbCoLabSpecimen WHERE SpecimenID = ?"),
                                    {Value(id)})
                    .toInteger()
                == 0)
                t.database().insert(QStringLiteral("BUILD_FILE.tbCoLabSpecimen"),
                                    {{"SpecimenID", Value(id)}, {"Description", Value(description)}});
            t.database().insert(QStringLiteral("BUILD_FILE.tbCoLabExamSpecimen"),
                                {{"LabExamID", Value(code)}, {"SpecimenID", Value(id)}, {"SortOrder", Value(++order)}});
        }
    }

    // Opens the dialog for the exam (empty: another department) and works
    // it with the script while it is shown; the messages are those the
    // script meets.
    bool open(const QString &code, std::function<void(frmRemarks &)> script,
              const QList<ScriptedDialogs::ExpectedMessage> &messages = {})
    {
        // The script has to be in place before askRemarks, which does not return until the dialog
        // closes. Messages are queued after the modal because they appear while it is open.
        dialogs.expectModal<frmRemarks>(std::move(script));
        for (const auto &m : messages)
            dialogs.expect(m);
        const bool answered = askRemarks(t.ws(), kAdmission, code);
        // Checked after each opening, so a message that was expected but not shown fails at the
        // pick it belongs to and does not carry over to a later one.
        dialogs.verifyAllShown();
        return answered;
    }

    // Looks only at the Stat button; any other state, even neither button chosen, reads as
    // "Routine".
    static QString selected(frmRemarks &w)
    {
        return w.Option1[frmRemarks::kStat]->isChecked() ? QStringLiteral("Stat") : QStringLiteral("Routine");
    }
    static void enter(frmRemarks &w) { w.Command1->click(); }
    static ScriptedDialogs::ExpectedMessage selectSpecimen()
    {
        return shown(QStringLiteral("Please Select Specimen!"), kTitle, Dialogs::Icon::Exclamation);
    }
};

TEST_F(Remarks, ALaboratoryExamWithoutSpecimensShowsNoneAndPasses)
{
    EXPECT_TRUE(open(QStringLiteral("FBS"), [](frmRemarks &w) {
        EXPECT_EQ(w.lblSpecimen[1]->text(), "None");
        EXPECT_FALSE(w.Picture1->isVisible());
        enter(w);
    }));
    // No specimen is answered as "0", not as an empty string.
    EXPECT_EQ(answers.SpecimenCode, "0");
    EXPECT_EQ(answers.RemarksStat, "N");
}

TEST_F(Remarks, ALaboratoryExamWithOneSpecimenTakesIt)
{
    EXPECT_TRUE(open(QStringLiteral("CBC"), [](frmRemarks &w) {
        EXPECT_EQ(w.lblSpecimen[1]->text(), "WHOLE BLOOD (EDTA)");
        // The button that brings up the list has no effect here, as the only specimen was already
        // taken when the dialog opened.
        w.cmdSpecimen->click();
        EXPECT_FALSE(w.Picture1->isVisible()) << "one specimen: nothing to choose";
        enter(w);
    }));
    EXPECT_EQ(answers.SpecimenCode, "01");
    EXPECT_FALSE(answers.MultipleSpecimens);
}

TEST_F(Remarks, SeveralSpecimensWaitForAChoiceBeforeEnterPasses)
{
    EXPECT_TRUE(open(QStringLiteral("URCS"), [](frmRemarks &w) {
        EXPECT_TRUE(w.Picture1->isVisible());
        EXPECT_TRUE(w.lblSpecimen[1]->text().isEmpty());
        FlexGrid &list = *w.mshflexSpecimen;
        // Heading plus two specimens. An ASSERT inside the script leaves only the lambda, not the
        // test, so the checks after open() still run.
        ASSERT_EQ(list.rows(), 3);
        EXPECT_EQ(list.textMatrix(0, 2), QString(12, u' ') + "List of Specimens");
        // Column 1 holds the specimen code that ends up in the answers; column 2 holds the
        // description that is shown.
        EXPECT_EQ(list.textMatrix(2, 1), "12");
        // A click on the dialog's surface hides the list, "..." brings it back.
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(w.Picture1->isVisible());
        // Enter with nothing chosen raises the "Please Select Specimen!" message, keeps the dialog
        // open and shows the list again, although it had just been hidden.
        enter(w);
        EXPECT_TRUE(w.isVisible()) << "refused until a specimen is chosen";
        EXPECT_TRUE(w.Picture1->isVisible());
        // Choosing a row hides the list and fills the label; row 2 is "12", the code expected in
        // the answers.
        testui::clickCell(list, 2, 2);
        EXPECT_FALSE(w.Picture1->isVisible());
        EXPECT_EQ(w.lblSpecimen[1]->text(), "URINE, CATHETER");
        enter(w);
    }, {selectSpecimen()}));
    EXPECT_EQ(answers.SpecimenCode, "12");
    EXPECT_TRUE(answers.MultipleSpecimens);
}

TEST_F(Remarks, ASpecimenWithoutADescriptionCanStillBeTaken)
{
    // FBS has no specimens until this one is linked to it, with a null description.
    t.database().insert(QStringLiteral("BUILD_FILE.tbCoLabSpecimen"), {{"SpecimenID", Value("99")}, {"Description", Value()}});
    t.database().insert(QStringLiteral("BUILD_FILE.tbCoLabExamSpecimen"),
                        {{"LabExamID", Value("FBS")}, {"SpecimenID", Value("99")}, {"SortOrder", Value(1)}});
    EXPECT_TRUE(open(QStringLiteral("FBS"), [](frmRemarks &w) {
        // The label is empty, as it is for URCS before a choice, yet Enter passes and the code is
        // "99". Whether a specimen is taken therefore cannot be judged from the label.
        EXPECT_TRUE(w.lblSpecimen[1]->text().isEmpty());
        enter(w);
    }));
    EXPECT_EQ(answers.SpecimenCode, "99");
}

// A flag of Y or N decides the preset and disables the other button. Without one, both buttons
// stay enabled and the server's clock decides: Stat after 17:00 or on a Saturday, otherwise
// Routine.
TEST_F(Remarks, TheStatPresetFollowsTheExamsFlagAndTheServersClock)
{
    const QDate saturday(2027, 1, 2);
    // Qt counts Monday as 1, so 6 is Saturday; the assertion guards the date the weekend case
    // depends on.
    ASSERT_EQ(saturday.dayOfWeek(), 6);
    // The limit is strict: 17:00:00 is still Routine and 17:00:01 is Stat. An empty flag counts as
    // none. A code without a catalogue row stays Routine even at 20:00, when an exam without a
    // flag would be Stat, so the clock is consulted only for exams that are found.
    const struct
    {
        const char *what, *code;
        QDateTime now;
        const char *selected;
        bool routineEnabled, statEnabled;
    } cases[] = {
        {"flag Y", "TROP", makeDateTime(2026, 12, 30, 10, 0, 0), "Stat", false, true},
        {"flag N, even late", "URCS", makeDateTime(2026, 12, 30, 20, 0, 0), "Routine", true, false},
        {"no flag at 16:59:59", "CBC", makeDateTime(2026, 12, 30, 16, 59, 59), "Routine", true, true},
        {"no flag at 17:00:00", "CBC", makeDateTime(2026, 12, 30, 17, 0, 0), "Routine", true, true},
        {"no flag at 17:00:01", "CBC", makeDateTime(2026, 12, 30, 17, 0, 1), "Stat", true, true},
        {"an empty flag at 17:00:01", "ESR", makeDateTime(2026, 12, 30, 17, 0, 1), "Stat", true, true},
        {"no flag on a Saturday morning", "CBC", QDateTime(saturday, QTime(9, 30), Qt::UTC), "Stat", true, true},
        {"no catalogue row", "ZZZ", makeDateTime(2026, 12, 30, 20, 0, 0), "Routine", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the dialog opens, because the preset is worked out while it loads.
        t.database().clock().setFixed(c.now);
        // URCS is the only exam in the table with more than one specimen, so it alone meets the
        // refusal and needs its message scripted.
        const bool several = QString::fromLatin1(c.code) == u"URCS";
        open(QString::fromLatin1(c.code), [&](frmRemarks &w) {
            EXPECT_EQ(selected(w), QString::fromLatin1(c.selected));
            EXPECT_EQ(w.Option1[frmRemarks::kRoutine]->isEnabled(), c.routineEnabled);
            EXPECT_EQ(w.Option1[frmRemarks::kStat]->isEnabled(), c.statEnabled);
            if (w.Picture1->isVisible()) {
                enter(w); // refused: a specimen first
                testui::clickCell(*w.mshflexSpecimen, 1, 2);
            }
            enter(w);
        }, several ? QList<ScriptedDialogs::ExpectedMessage>{selectSpecimen()} : QList<ScriptedDialogs::ExpectedMessage>{});
        EXPECT_EQ(answers.RemarksStat, QString::fromLatin1(c.selected) == u"Stat" ? "Y" : "N");
    }
}

TEST_F(Remarks, MorningPickUpLocksRoutineAndDiscardsTheRemarks)
{
    // TROP carries the flag Y and so opens on Stat, which lets the test show that morning pick-up
    // overrides the flag.
    EXPECT_TRUE(open(QStringLiteral("TROP"), [](frmRemarks &w) {
        w.txtRemarks->setFocus();
        testui::type(*w.txtRemarks, QStringLiteral("fasting"));
        // Ticking replaces the typed text, moves the choice to Routine and disables both buttons.
        w.chkAMPickUp->click();
        EXPECT_EQ(w.txtRemarks->text(), "In AM PICK UP");
        EXPECT_EQ(selected(w), "Routine");
        EXPECT_FALSE(w.Option1[frmRemarks::kRoutine]->isEnabled());
        EXPECT_FALSE(w.Option1[frmRemarks::kStat]->isEnabled());
        // Unticking empties the remarks, and "fasting" does not come back. The choice is worked
        // out afresh from the flag.
        w.chkAMPickUp->click();
        EXPECT_TRUE(w.txtRemarks->text().isEmpty());
        EXPECT_EQ(selected(w), "Stat") << "the exam's flag again";
        EXPECT_TRUE(w.Option1[frmRemarks::kStat]->isEnabled());
        // A third click leaves the box ticked, so the answers below are those of morning pick-up:
        // "N" in spite of the flag Y.
        w.chkAMPickUp->click();
        enter(w);
    }));
    EXPECT_TRUE(answers.AMPickUp);
    EXPECT_EQ(answers.RemarksStat, "N");
    EXPECT_EQ(answers.RemarksText, "In AM PICK UP");
}

TEST_F(Remarks, AnotherDepartmentsPickHasNoSpecimenAndNoPreset)
{
    // At 20:00 an exam without a flag would open on Stat; an empty code stays on Routine because
    // no preset is made for it.
    t.database().clock().setFixed(makeDateTime(2026, 12, 30, 20, 0, 0));
    // A code left from an earlier pick, which has to be replaced by "0".
    answers.SpecimenCode = QStringLiteral("05");
    EXPECT_TRUE(open(QString(), [](frmRemarks &w) {
        EXPECT_FALSE(w.lblSpecimen[1]->isEnabled());
        EXPECT_FALSE(w.cmdSpecimen->isEnabled());
        EXPECT_EQ(selected(w), "Routine");
        EXPECT_TRUE(w.ExamID().isEmpty());
        EXPECT_TRUE(w.DeptID().isEmpty());
        // Only the preset is absent: Stat can still be chosen by hand and is answered as "Y".
        w.Option1[frmRemarks::kStat]->click();
        enter(w);
    }));
    EXPECT_EQ(answers.SpecimenCode, "0");
    EXPECT_EQ(answers.RemarksStat, "Y");
}

TEST_F(Remarks, RemarksArriveInCapitalsWithABackQuoteForTheApostrophe)
{
    EXPECT_TRUE(open(QString(), [](frmRemarks &w) {
        // The typed keys go to the field only once it has the focus.
        w.txtRemarks->setFocus();
        testui::type(*w.txtRemarks, QStringLiteral("pt's own film"));
        // The first text has 13 characters, so 133 are typed. The field stops at 100, which leaves
        // 87 of these.
        testui::type(*w.txtRemarks, QString(120, u'x'));
        enter(w);
    }));
    EXPECT_TRUE(answers.RemarksText.startsWith("PT`S OWN FILM"));
    EXPECT_EQ(answers.RemarksText.size(), 100);
}

TEST_F(Remarks, TheTransplantAndDialysisStatusIsKeptWithTheAdmission)
{
    t.database().insert(QStringLiteral("PATIENT_DATA.tbPatient2"),
                        {{"IDNum", Value(kAdmission)}, {"TransplantID", Value("0")}, {"DialysisID", Value("1")}});
    // Recording is switched on before the dialog opens, so that the update made at Enter is among
    // the calls kept.
    t.db().faults().setRecording(true);
    EXPECT_TRUE(open(QString(), [](frmRemarks &w) {
        // The stored text is "Non_Transplant", while the box's own item is spelled
        // "Non-Transplant". The text is shown as stored and matches no item.
        EXPECT_EQ(w.cboTransplant->currentText(), "Non_Transplant") << "the stored text, with its underscore";
        EXPECT_EQ(w.cboDialysis->currentText(), "Pre-Dialysis");
        // Index 2 is "Post-Dialysis" with code "2"; the stored code "1" was shown as
        // "Pre-Dialysis".
        w.cboDialysis->setCurrentIndex(2);
        enter(w);
    }));
    EXPECT_EQ(answers.TransplantCode, "0") << "a text that is no item leaves the code";
    EXPECT_EQ(answers.DialysisCode, "2");
    EXPECT_EQ(answers.DialysisText, "Post-Dialysis");
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"));
    ASSERT_EQ(calls.size(), 1);
    // The transplant code goes back as the "0" that was loaded, because the unmatched text did not
    // change it. The query below then checks that the new dialysis code reached the table.
    EXPECT_EQ(calls[0], (ValueList{Value(kAdmission), Value("0"), Value("2"), Value("I")}));
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT DialysisID FROM PATIENT_DATA.tbPatient2 WHERE IDNum = ?"),
                                  {Value(kAdmission)}),
              Value("2"));
}

TEST_F(Remarks, APatientWithoutAStatusRowGetsTheChosenCodes)
{
    EXPECT_TRUE(open(QString(), [](frmRemarks &w) {
        // Without a row for the admission the boxes show their default texts while the codes are
        // still empty, which is why DialysisCode is "" below and not "0".
        EXPECT_EQ(w.cboTransplant->currentText(), "Non-Transplant");
        EXPECT_EQ(w.cboDialysis->currentText(), "None");
        w.cboTransplant->setCurrentIndex(1);
        // The box is editable, so a text outside its items can be entered. It is accepted at Enter
        // without a message.
        w.cboDialysis->setEditText(QStringLiteral("Weekly"));
        enter(w);
    }));
    EXPECT_EQ(answers.TransplantCode, "1");
    EXPECT_EQ(answers.DialysisCode, "") << "an unknown text leaves the code as it was";
    // The test inserted no row for this admission, so finding "1" shows that Enter created one.
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT TransplantID FROM PATIENT_DATA.tbPatient2 WHERE IDNum = ?"),
                                  {Value(kAdmission)}),
              Value("1"));
}

TEST_F(Remarks, AnotherWorkstationsLockAtEnterIsToldAndKeepsThePickForTheNextEnter)
{
    // Another workstation is in the middle of a save; this one waits a
    // second, not the two minutes of the program, before it gives up.
    auto other = t.database().openAnother();
    // Held by pointer so that the script can commit it while the dialog is still open; the lock
    // has to last through the first Enter.
    auto holding = std::make_unique<Transaction>(*other);
    // The statement need not match a row: it is there to make the open transaction hold a write
    // lock.
    other->execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient2 WHERE IDNum = 'nobody'"));
    t.db().setCommandTimeout(1);
    const QString locked = QStringLiteral("Error While Entering Remarks  Lock request time out period exceeded.");
    EXPECT_TRUE(open(
        QString(),
        [&](frmRemarks &w) {
            w.cboTransplant->setCurrentIndex(1);
            // The first Enter runs into the lock, shows the message after the one-second wait and
            // leaves the dialog open. After the commit the second Enter goes through with the same
            // choice.
            enter(w);
            // This is what sets a lock apart from other database errors, which end the pick.
            EXPECT_FALSE(w.hasFailed()) << "the pick is kept";
            EXPECT_EQ(w.cboTransplant->currentText(), QStringLiteral("Transplant")) << "and what was chosen";
            holding->commit();
            enter(w);
        },
        {shown(locked, {}, Dialogs::Icon::None)}));
    EXPECT_EQ(answers.TransplantCode, "1");
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT TransplantID FROM PATIENT_DATA.tbPatient2 WHERE IDNum = ?"),
                                  {Value(kAdmission)}),
              Value("1"));
}

TEST_F(Remarks, ADatabaseFailureIsToldAndGivesThePickUp)
{
    // At Enter: the dialog closes without answers.
    t.db().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"), QStringLiteral("Deadlock"));
    // The script presses Enter once and nothing more: after the message the dialog closes by
    // itself and askRemarks answers false.
    EXPECT_FALSE(open(QString(), [](frmRemarks &w) { enter(w); },
                      {shown(QStringLiteral("Error While Entering Remarks  Deadlock"), {}, Dialogs::Icon::None)}));

    // While it loads: it does not open at all.
    t.db().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), QStringLiteral("Timeout"));
    // askRemarks is called directly because open() would expect a dialog to be shown, and here
    // only the message appears.
    dialogs.expectMessage(QStringLiteral("Error While Entering Remarks  Timeout"), {}, Dialogs::Icon::None);
    EXPECT_FALSE(askRemarks(t.ws(), kAdmission, QStringLiteral("CBC")));
}

// Two picks on one workstation: the second answers only what its own
// dialog was told.
TEST_F(Remarks, ALaterPickKeepsNothingOfTheEarlierAnswers)
{
    EXPECT_TRUE(open(QStringLiteral("URCS"), [](frmRemarks &w) {
        testui::clickCell(*w.mshflexSpecimen, 2, 2);
        w.Option1[frmRemarks::kStat]->click();
        w.chkAMPickUp->click();
        enter(w);
    }));
    // These assertions make sure the first pick really filled the shared record; if it had not,
    // finding it clear after the second pick would prove nothing.
    ASSERT_EQ(answers.SpecimenCode, "12");
    ASSERT_TRUE(answers.AMPickUp);
    ASSERT_EQ(answers.RemarksText, "In AM PICK UP");

    // FBS has no specimens and no flag, and the clock stands at 10:00, so each answer has to fall
    // back to its default: "0", no pick-up, empty remarks and "N".
    EXPECT_TRUE(open(QStringLiteral("FBS"), [](frmRemarks &w) {
        EXPECT_TRUE(w.txtRemarks->text().isEmpty());
        EXPECT_FALSE(w.chkAMPickUp->isChecked());
        enter(w);
    }));
    EXPECT_EQ(answers.SpecimenCode, "0");
    EXPECT_FALSE(answers.AMPickUp);
    EXPECT_TRUE(answers.RemarksText.isEmpty());
    EXPECT_EQ(answers.RemarksStat, "N");
}

} // namespace
