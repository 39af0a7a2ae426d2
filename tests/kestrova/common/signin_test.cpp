// The access-code cipher and the two sign-in dialogs: what the directory
// procedure receives (never the typed code), what the caller reads back, and
// every way the dialogs end.
#include "installationsettings.h"
#include "printers.h"
#include "testworkstation.h"

#include "kestrova/common/frmsupervisoraccesscode.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/useraccess.h"
#include "accesscode/modencryption.h"
#include "kestrova/common/workstation.h"

#include "platform/data/connection.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The tests look up recorded calls and plant failures under this name, so it has to match the name
// the code under test calls. With a mismatch, the expectations that no check was made would hold
// for the wrong reason.
const QString kCheck = QStringLiteral("Station..sp_Check_User_Department_Access");
// The part in brackets joins the unit code ZTK and the unit name Lumeric Unit with a hyphen, so
// the text changes when the unit in the demo data does.
const QString kUnauthorized = QStringLiteral("Unauthorized User for this department(ZTK-Lumeric Unit)");
const QString kMessage = QStringLiteral("Message");
// The key tests count on its thirteen characters in 2 + 2 * 13, and the stored texts in the first
// table belong to it, so another key needs new expected values.
const QString kKey = QStringLiteral("MARIPOSALUNES");

// Compares with fixed texts as well as deciphering back, since an error made the same way in both
// directions would still give the code back. The stored text opens with the start value in
// hexadecimal, 173 becoming AD, and adds two places per character, so demo takes 2 + 2 * 4 = 10.
TEST(Cipher_AccessCode, EnciphersInTheDirectorysStoredForm)
{
    const struct
    {
        const char *what;
        QString key;
        int start;
        QString code;
        QString stored;
    } cases[] = {
        {"empty code: the start value alone", kKey, 173, "", "AD"},
        {"one character", kKey, 173, "A", "ADA3"},
        {"a short code", kKey, 173, "demo", "AD5F85A059"},
        {"a blank inside is enciphered", kKey, 173, "pass word", "AD53F53BE75880BC6E9E"},
        {"longer than the key", kKey, 173, "ABCDEFGHIJKLMNOP", "ADA3A4B5B0A5A4B840C545DE6EE87A888A"},
        {"values under 16: a blank and one digit", "ABCDEFGHIJKLM", 16, "00", "10 173"},
        {"the highest start value", kKey, 255, "Zz9", "FF17D058"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString stored = Cipher_AccessCode(QStringLiteral("E"), c.key, c.code, c.start);
        EXPECT_EQ(stored, c.stored);
        // A value under 16 fills its two places with a blank and one digit. The code 00 with start
        // value 16 gives the 2 + 2 * 2 = 6 places of "10 173"; removing that blank would shift the
        // pairs after it.
        EXPECT_EQ(stored.size(), 2 + 2 * c.code.size());
        EXPECT_EQ(Cipher_AccessCode(QStringLiteral("E"), c.key, c.code, c.start), stored) << "the same every time";
        // The start value passed is 0 because deciphering takes it from the first two digits of
        // the stored text. The lower limit of 16 holds for enciphering.
        EXPECT_EQ(Cipher_AccessCode(QStringLiteral("D"), c.key, stored, 0), c.code) << "deciphered back";
    }
}

// The code has 30 characters against a key of 13, so the key runs through twice and then supplies
// four more, which covers two returns to its beginning.
TEST(Cipher_AccessCode, UsesTheKeyAgainFromItsFirstCharacter)
{
    const QString code = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // Used cyclically, the key is the same as itself written twice ...
    EXPECT_EQ(Cipher_AccessCode(QStringLiteral("E"), kKey, code, 173),
              Cipher_AccessCode(QStringLiteral("E"), kKey + kKey, code, 173));
    // ... and the first thirteen characters do not depend on what follows.
    const QString longer = Cipher_AccessCode(QStringLiteral("E"), kKey + QStringLiteral("X"), code, 173);
    const QString cyclic = Cipher_AccessCode(QStringLiteral("E"), kKey, code, 173);
    EXPECT_EQ(longer.left(2 + 2 * 13), cyclic.left(2 + 2 * 13));
    // The fourteenth character is where the two keys part: the longer one supplies its added X,
    // while the shorter one is back at its first letter M.
    EXPECT_NE(longer.mid(2 + 2 * 13, 2), cyclic.mid(2 + 2 * 13, 2));
}

// With 16 and 255 accepted in the first table, refusing 15 and 256 fixes both ends of the range
// for enciphering: the start value must take exactly two hexadecimal digits. A stored text has an
// even length, so AD5 cannot be one.
TEST(Cipher_AccessCode, AnswersNothingForWhatItCannotDo)
{
    const struct
    {
        const char *what;
        QString mode, key, text;
        int start;
    } cases[] = {
        {"another mode", "X", kKey, "demo", 173},
        {"a small e", "e", kKey, "demo", 173},
        {"no key", "E", "", "demo", 173},
        {"a start value of one digit", "E", kKey, "demo", 15},
        {"a start value above a byte", "E", kKey, "demo", 256},
        {"deciphering what is not hexadecimal", "D", kKey, "ADZZ", 0},
        {"deciphering an odd length", "D", kKey, "AD5", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Cipher_AccessCode(c.mode, c.key, c.text, c.start), QString());
    }
}

// A logged-in demo workstation with the demo installation's settings.
struct SignIn
{
    // Declared first so that it exists before the workstation is built and is destroyed after it;
    // messages raised in between have a script to go to.
    ScriptedDialogs dialogs;
    TestWorkstation t;
    InstallationSettings settings;

    SignIn() : settings()
    {
        settings.applyTo(t.ws());
        t.db().faults().setRecording(true);
    }
    Workstation &ws() { return t.ws(); }
    // Works out the parameter the directory should receive, from the key and the decimal start
    // value in the settings. It uses the real cipher, so a comparison with it proves which code
    // was sent, not that the cipher is right; the fixed table does that.
    QString stored(const QString &code) const
    {
        return Cipher_AccessCode(QStringLiteral("E"), settings.value(QStringLiteral("AccessCodeCipherKey")), code,
                                 settings.value(QStringLiteral("AccessCodeCipherStart")).toInt());
    }
    // Builds the name as last name, comma, first name and middle name from the directory table, so
    // the tests need not repeat demo names. The employee must have a row there.
    QString nameOf(const char *employee)
    {
        const Recordset rs = t.db().execute(
            QStringLiteral("SELECT LastName, FirstName, MiddleName FROM PASSWORD.tbpasswordmain WHERE EmployeeID = ?"),
            {Value(employee)});
        return rs.field(0).toString() + QStringLiteral(", ") + rs.field(1).toString() + u' ' + rs.field(2).toString();
    }
    // True when no statement or call the workstation made carried the text.
    bool neverSent(const QString &plain)
    {
        // Finds the text inside longer values too, and case counts. The enciphered form cannot
        // raise a false alarm for demo, because m and o are not hexadecimal digits.
        for (const CallRecord &r : t.database().db().faults().recorded())
            for (const Value &v : r.values)
                if (v.toString().contains(plain))
                    return false;
        return true;
    }
};

// Signs in by keyboard up to the Enter in the access code, which sets off the check. Messages from
// that check come up before this returns, so callers script them first and look at the results
// afterwards. It takes a plain QWidget and finds the boxes by object name, so renaming them breaks
// it.
void typeSignIn(QWidget &dialog, const QString &userId, const QString &code)
{
    testui::showActive(dialog);
    auto &id = testui::control<TextBox>(&dialog, QStringLiteral("txtUserID"));
    auto &secret = testui::control<TextBox>(&dialog, QStringLiteral("txtAccessCode"));
    id.setFocus();
    testui::type(id, userId);
    testui::press(id, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &secret) << "Enter moves on to the access code";
    EXPECT_EQ(id.text(), userId) << "the Enter itself is discarded";
    testui::type(secret, code);
    EXPECT_EQ(secret.displayText(), QString(code.size(), u'*'));
    testui::press(secret, Qt::Key_Return);
}

// Follows one accepted sign-in from the typing to the caller. Id and code are typed with blanks
// around them, and the call must carry the trimmed values: " 2004 " arrives as 2004, and " demo "
// is enciphered as demo.
TEST(frmTransaction_UserValidation, TheDirectoryGetsTheEncipheredCodeAndTheCallerTheUser)
{
    SignIn s;
    // A leftover id makes the emptying at load visible; without it an empty field would prove
    // nothing.
    s.ws().ValidatedUserID = QStringLiteral("earlier");
    frmTransaction_UserValidation dialog(s.ws());
    EXPECT_TRUE(s.ws().ValidatedUserID.isEmpty()) << "emptied at load";
    EXPECT_EQ(dialog.lblHeading->text(), QStringLiteral("Access Code Entry"));
    EXPECT_EQ(dialog.lblPrompt->text(), QStringLiteral("Please sign in to validate user..."));
    EXPECT_EQ(dialog.lblUserID->text(), QStringLiteral("User Code / ID"));
    EXPECT_EQ(dialog.lblAccessCode->text(), QStringLiteral("User Password"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    testui::showActive(dialog);
    testui::saveScreenshot(dialog, QStringLiteral("frmTransaction_UserValidation"));

    typeSignIn(dialog, QStringLiteral(" 2004 "), QStringLiteral(" demo "));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s.ws().ValidatedUserID, QStringLiteral("2004"));
    EXPECT_EQ(s.ws().ValidatedUserName, s.nameOf("2004"));
    const QList<ValueList> calls = s.t.db().faults().callsOf(kCheck);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], (ValueList{Value("2004"), Value(s.stored(QStringLiteral("demo"))), Value("ZTK")}));
    EXPECT_TRUE(s.neverSent(QStringLiteral("demo")));
    EXPECT_TRUE(dialog.txtAccessCode->text().isEmpty()) << "the typed code does not stay";
}

// Five refusals share one outcome: the same message, a closed dialog, empty results and one call.
// The first wrong code differs from the right one by a capital, so case matters. The dialog does
// not turn away an empty id or code itself; the directory is asked then too.
TEST(frmTransaction_UserValidation, RefusesWhomTheDirectoryDoesNotAdmitForTheUnit)
{
    const struct
    {
        const char *what;
        const char *userId;
        const char *code;
    } cases[] = {
        {"a wrong access code", "2004", "Demo"},
        {"an unknown user", "9999", "demo"},
        {"a nurse of another department", "2027", "demo"},
        {"no user id", "", "demo"},
        {"no access code", "2004", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SignIn s;
        frmTransaction_UserValidation dialog(s.ws());
        s.dialogs.expectMessage(kUnauthorized, kMessage, Dialogs::Icon::Information);
        typeSignIn(dialog, QString::fromUtf8(c.userId), QString::fromUtf8(c.code));
        s.dialogs.verifyAllShown();
        EXPECT_FALSE(dialog.isVisible()) << "closes after one check";
        EXPECT_TRUE(s.ws().ValidatedUserID.isEmpty());
        EXPECT_TRUE(s.ws().ValidatedUserName.isEmpty());
        ASSERT_EQ(s.t.db().faults().callsOf(kCheck).size(), 1);
        // The second parameter is the enciphered code. In the case without a code it is the start
        // value alone, not an empty string.
        EXPECT_EQ(s.t.db().faults().callsOf(kCheck)[0][1], Value(s.stored(QString::fromUtf8(c.code))));
    }
}

// Typing before Escape shows that what is in the box is dropped and not handed to the caller.
// Enter in the access code, which starts the check, is never pressed.
TEST(frmTransaction_UserValidation, EscapeInEitherBoxLeavesWithoutACheck)
{
    for (const char *box : {"txtUserID", "txtAccessCode"}) {
        SCOPED_TRACE(box);
        SignIn s;
        frmTransaction_UserValidation dialog(s.ws());
        testui::showActive(dialog);
        auto &b = testui::control<TextBox>(&dialog, QString::fromLatin1(box));
        b.setFocus();
        testui::type(b, QStringLiteral("2004"));
        testui::press(b, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(s.ws().ValidatedUserID.isEmpty());
        EXPECT_TRUE(s.t.db().faults().callsOf(kCheck).isEmpty());
    }
}

// A check can fail at two points. When the directory fails, the call was attempted and its error
// is shown; when the cipher settings are unusable, the dialog stops before the call, having no
// enciphered code to send. Neither leaves a validated user.
TEST(frmTransaction_UserValidation, ACheckThatCannotBeMadeIsARefusalThatSaysWhy)
{
    {
        SCOPED_TRACE("the directory fails");
        SignIn s;
        s.t.db().faults().failOnCall(kCheck, QStringLiteral("The directory is not reachable."));
        frmTransaction_UserValidation dialog(s.ws());
        // The directory's own description follows the fixed opening after two blanks. The title is
        // empty here, whereas the message for unusable settings carries the program title.
        s.dialogs.expectMessage(QStringLiteral("Error While Validating User  The directory is not reachable."), QString(),
                                Dialogs::Icon::None);
        typeSignIn(dialog, QStringLiteral("2004"), QStringLiteral("demo"));
        s.dialogs.verifyAllShown();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(s.ws().ValidatedUserID.isEmpty());
        EXPECT_TRUE(s.ws().ValidatedUserName.isEmpty());
    }
    // In turn: nothing set, a key without a start value, a start value below 16, and one that is
    // not decimal. AD is 173 in hexadecimal, but toInt, as stored() uses it, reads decimal and
    // gives 0.
    const QMap<QString, QString> broken[] = {
        {},
        {{"AccessCodeCipherKey", kKey}},
        {{"AccessCodeCipherKey", kKey}, {"AccessCodeCipherStart", "12"}},
        {{"AccessCodeCipherKey", kKey}, {"AccessCodeCipherStart", "AD"}},
    };
    for (const auto &settings : broken) {
        SCOPED_TRACE(QStringList(settings.keys()).join(u',').toStdString() + " " +
                     settings.value(QStringLiteral("AccessCodeCipherStart")).toStdString());
        SignIn s;
        InstallationSettings without(settings);
        // Replaces what the SignIn constructor applied, so it must come after s is built and
        // before the dialog is used. s.settings still holds the full set, so s.stored() no longer
        // describes this workstation.
        without.applyTo(s.ws());
        frmTransaction_UserValidation dialog(s.ws());
        ScriptedDialogs::ExpectedMessage m;
        m.text = QStringLiteral("Error While Validating User  The access-code cipher is not set up");
        m.title = Dialogs::programTitle();
        m.textIsPrefix = true;
        s.dialogs.expect(m);
        typeSignIn(dialog, QStringLiteral("2004"), QStringLiteral("demo"));
        s.dialogs.verifyAllShown();
        for (const QString &shown : s.dialogs.shown())
            EXPECT_FALSE(shown.contains(kKey)) << "the key is never shown";
        EXPECT_TRUE(s.ws().ValidatedUserID.isEmpty());
        EXPECT_TRUE(s.t.db().faults().callsOf(kCheck).isEmpty());
    }
}

// What a caller does with the dialog: repeat it while it comes back empty
// and the user wants to try again.
TEST(frmTransaction_UserValidation, ACallersLoopSignsInOnTheSecondTry)
{
    SignIn s;
    // The script follows the loop: a dialog with a wrong code, the refusal raised within it, the
    // question answered Yes, and a second dialog. The lambdas run when the loop shows the dialogs,
    // not here.
    s.dialogs.expectModal<frmTransaction_UserValidation>(
        [](frmTransaction_UserValidation &d) { typeSignIn(d, QStringLiteral("2004"), QStringLiteral("wrong")); });
    s.dialogs.expectMessage(kUnauthorized, kMessage, Dialogs::Icon::Information);
    s.dialogs.expectMessage(QStringLiteral("Try again?"), kMessage, Dialogs::Icon::Question, Dialogs::Answer::Yes);
    s.dialogs.expectModal<frmTransaction_UserValidation>(
        [](frmTransaction_UserValidation &d) { typeSignIn(d, QStringLiteral("2005"), QStringLiteral("demo")); });
    int shown = 0;
    for (;;) {
        // A new dialog for each round empties the results in its constructor, so a filled
        // ValidatedUserID afterwards means that this very round was accepted.
        frmTransaction_UserValidation dialog(s.ws());
        Dialogs::current().showModal(dialog);
        ++shown;
        if (!s.ws().ValidatedUserID.isEmpty())
            break;
        if (Dialogs::current().message(QStringLiteral("Try again?"), kMessage, Dialogs::Icon::Question,
                                       Dialogs::Buttons::YesNo) == Dialogs::Answer::No)
            break;
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(s.ws().ValidatedUserID, QStringLiteral("2005"));
}

TEST(frmTransaction_UserValidation, TheDemoSignInOfTheReadmeWorks)
{
    // The head nurse and a staff nurse, with the settings scripts/run writes.
    for (const char *employee : {"2001", "2010"}) {
        SCOPED_TRACE(employee);
        SignIn s;
        frmTransaction_UserValidation dialog(s.ws());
        // No message is scripted, so a refusal would show up as an unexpected message as well as a
        // missing id.
        typeSignIn(dialog, QString::fromLatin1(employee), QStringLiteral("demo"));
        EXPECT_EQ(s.ws().ValidatedUserID, QString::fromLatin1(employee));
    }
}

// ---------------------------------------------------------------- supervisor

void typeSupervisor(frmSupervisorAccessCode &dialog, const QString &reason, const QString &userId, const QString &code)
{
    // Unlike typeSignIn, this stops with the code typed and nothing confirmed, so the caller can
    // choose between Enter, OK, Exit and closing.
    testui::showActive(dialog);
    dialog.txtRemarks->setFocus();
    dialog.txtRemarks->setPlainText(reason);
    dialog.txtUserID->setFocus();
    dialog.txtUserID->setText(userId);
    testui::press(*dialog.txtUserID, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtAccessCode);
    testui::type(*dialog.txtAccessCode, code);
}

// OK and Enter in the access code must do the same. The reason is trimmed at both ends, and the
// line break inside it is removed with nothing put in its place, so "Charged to the" and "wrong
// patient" arrive as "Charged to thewrong patient".
TEST(frmSupervisorAccessCode, AnAcceptedSupervisorWithAReasonGoesBackOnOneLine)
{
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter in the access code" : "OK");
        SignIn s;
        s.ws().SupervisorUserID = QStringLiteral("earlier");
        s.ws().CancelReason = QStringLiteral("earlier");
        frmSupervisorAccessCode dialog(s.ws());
        EXPECT_TRUE(s.ws().SupervisorUserID.isEmpty() && s.ws().CancelReason.isEmpty()) << "emptied at load";
        EXPECT_EQ(dialog.fraRemarks->title(), QStringLiteral("Reason for Cancellation"));
        EXPECT_EQ(dialog.lblPrompt->text(), QStringLiteral("Please sign in to validate user........"));
        EXPECT_EQ(dialog.lblUserID->text(), QStringLiteral("User ID/Code"));
        EXPECT_EQ(dialog.cmdOption[0]->text(), QStringLiteral("OK"));
        EXPECT_EQ(dialog.cmdOption[1]->text(), QStringLiteral("Exit"));
        typeSupervisor(dialog, QStringLiteral("  Charged to the\r\nwrong patient \n"), QStringLiteral(" 2002 "),
                       QStringLiteral("demo"));
        if (!byEnter)
            testui::saveScreenshot(dialog, QStringLiteral("frmSupervisorAccessCode"));
        if (byEnter)
            testui::press(*dialog.txtAccessCode, Qt::Key_Return);
        else
            testui::click(*dialog.cmdOption[0]);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(s.ws().SupervisorUserID, QStringLiteral("2002"));
        EXPECT_EQ(s.ws().CancelReason, QStringLiteral("Charged to thewrong patient"));
        EXPECT_EQ(s.ws().ValidatedUserName, s.nameOf("2002"));
        EXPECT_EQ(s.t.db().faults().callsOf(kCheck)[0],
                  (ValueList{Value("2002"), Value(s.stored(QStringLiteral("demo"))), Value("ZTK")}));
        EXPECT_TRUE(s.neverSent(QStringLiteral("demo")));
    }
}

// Blanks and line breaks alone count as no reason. The dialog then stays open with the focus in
// the reason box, and the sign-in can be finished from there.
TEST(frmSupervisorAccessCode, WithoutAReasonItStaysOpenUntilOneIsGiven)
{
    SignIn s;
    frmSupervisorAccessCode dialog(s.ws());
    typeSupervisor(dialog, QStringLiteral("  \r\n "), QStringLiteral("2002"), QStringLiteral("demo"));
    s.dialogs.expectMessage(QStringLiteral("Please Enter Remarks!"), QString(), Dialogs::Icon::Critical);
    testui::click(*dialog.cmdOption[0]);
    s.dialogs.verifyAllShown();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtRemarks);
    EXPECT_TRUE(s.ws().CancelReason.isEmpty());

    // Id and code are not typed again: adding a reason and clicking OK is enough. Blanks from the
    // first attempt that still surround the new text are trimmed from the result.
    testui::type(*dialog.txtRemarks, QStringLiteral("Duplicate charge"));
    testui::click(*dialog.cmdOption[0]);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s.ws().SupervisorUserID, QStringLiteral("2002"));
    EXPECT_EQ(s.ws().CancelReason, QStringLiteral("Duplicate charge"));
}

// The sign-in itself is right, and the missing reason alone holds the dialog open. Leaving from
// that state must hand over neither the id nor a reason, whichever of the three ways is taken, so
// a caller never sees a supervisor without a reason.
TEST(frmSupervisorAccessCode, AnAcceptedSupervisorWithoutAReasonNeverReachesTheCaller)
{
    enum class Leave { Escape, Exit, Closed };
    for (const Leave leave : {Leave::Escape, Leave::Exit, Leave::Closed}) {
        SCOPED_TRACE(int(leave));
        SignIn s;
        frmSupervisorAccessCode dialog(s.ws());
        typeSupervisor(dialog, QString(), QStringLiteral("2002"), QStringLiteral("demo"));
        s.dialogs.expectMessage(QStringLiteral("Please Enter Remarks!"), QString(), Dialogs::Icon::Critical);
        testui::press(*dialog.txtAccessCode, Qt::Key_Return);
        ASSERT_TRUE(dialog.isVisible());
        switch (leave) {
        case Leave::Escape:
            testui::press(*dialog.txtRemarks, Qt::Key_Escape); // previewed from any control
            break;
        case Leave::Exit:
            testui::click(*dialog.cmdOption[1]);
            break;
        case Leave::Closed:
            // Closes the window without a key or button, so the clearing cannot hang on the
            // handling of Escape or Exit alone.
            dialog.close();
            break;
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(s.ws().SupervisorUserID.isEmpty());
        EXPECT_TRUE(s.ws().CancelReason.isEmpty());
        EXPECT_TRUE(dialog.txtAccessCode->text().isEmpty());
    }
}

// A refusal closes the dialog at once, while a missing reason keeps it open. A typed reason is not
// passed on without an accepted supervisor.
TEST(frmSupervisorAccessCode, ARefusalClosesWithNothingEvenWithAReasonTyped)
{
    SignIn s;
    frmSupervisorAccessCode dialog(s.ws());
    typeSupervisor(dialog, QStringLiteral("Wrong item"), QStringLiteral("2002"), QStringLiteral("guess"));
    s.dialogs.expectMessage(kUnauthorized, kMessage, Dialogs::Icon::Information);
    testui::click(*dialog.cmdOption[0]);
    s.dialogs.verifyAllShown();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(s.ws().SupervisorUserID.isEmpty());
    EXPECT_TRUE(s.ws().CancelReason.isEmpty());
    EXPECT_TRUE(s.ws().ValidatedUserName.isEmpty());
}

// ---------------------------------------------------------------- one workstation, one sign-in after another

// Every sign-in starts from nothing: what an accepted one left for its caller
// never survives a later one that is refused, cannot be made or is left.
// Each case signs in twice on the same workstation.
TEST(SignInResults, ALaterSignInThatDoesNotSucceedLeavesNothingOfAnEarlierOne)
{
    enum class Second { Refused, Failed, Left };
    const struct
    {
        const char *what;
        Second second;
    } cases[] = {
        {"refused", Second::Refused},
        {"the directory fails", Second::Failed},
        {"left without a check", Second::Left},
    };
    // The results the sign-ins leave for their callers.
    auto results = [](const Workstation &ws) {
        // The order matters further down, where mid(2) picks the supervisor and the reason by
        // position.
        return QStringList{ws.ValidatedUserID, ws.ValidatedUserName, ws.SupervisorUserID, ws.CancelReason};
    };
    const QStringList nothing(4);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Prepares the outcome of the second sign-in, runs it and checks that its messages came
        // up. The directory's failure is planted here because the first sign-in, already over by
        // now, had to be accepted.
        auto secondTry = [&](SignIn &s, const std::function<void()> &signIn) {
            switch (c.second) {
            case Second::Refused:
                s.dialogs.expectMessage(kUnauthorized, kMessage, Dialogs::Icon::Information);
                break;
            case Second::Failed:
                s.t.db().faults().failOnCall(kCheck, QStringLiteral("The directory is not reachable."));
                s.dialogs.expectMessage(QStringLiteral("Error While Validating User  The directory is not reachable."),
                                        QString(), Dialogs::Icon::None);
                break;
            case Second::Left:
                break;
            }
            signIn();
            s.dialogs.verifyAllShown();
        };
        // The failed and the left case use the right code, so nothing but the failure or the
        // leaving can account for the missing result.
        const QString code = c.second == Second::Refused ? QStringLiteral("guess") : QStringLiteral("demo");
        if (c.second != Second::Left) {
            SCOPED_TRACE("Check_UserAccess");
            SignIn s;
            ASSERT_EQ(Check_UserAccess(s.ws(), QStringLiteral("2004"), QStringLiteral("demo")), UserAccess::Accepted);
            ASSERT_EQ(s.ws().ValidatedUserName, s.nameOf("2004"));
            secondTry(s, [&] {
                const UserAccess access = Check_UserAccess(s.ws(), QStringLiteral("2005"), code);
                EXPECT_NE(access, UserAccess::Accepted);
                // Check_UserAccess reports a refusal by its return value and leaves the message to
                // its caller, whereas the message for a failing directory comes from the call
                // itself. Showing this one in the failed case too would bring up a message that
                // was not scripted.
                if (access == UserAccess::Refused)
                    showUnauthorizedUser(s.ws());
            });
            EXPECT_TRUE(s.ws().ValidatedUserName.isEmpty());
        }
        {
            SCOPED_TRACE("frmTransaction_UserValidation");
            SignIn s;
            {
                // The inner block destroys the first dialog before the second is made, so what
                // remains is what the workstation keeps.
                frmTransaction_UserValidation first(s.ws());
                typeSignIn(first, QStringLiteral("2004"), QStringLiteral("demo"));
            }
            ASSERT_EQ(s.ws().ValidatedUserID, QStringLiteral("2004"));
            // Made after the first result was confirmed, because making the dialog already empties
            // the results.
            frmTransaction_UserValidation second(s.ws());
            secondTry(s, [&] {
                if (c.second == Second::Left) {
                    testui::showActive(second);
                    testui::press(*second.txtUserID, Qt::Key_Escape);
                } else {
                    typeSignIn(second, QStringLiteral("2005"), code);
                }
            });
            EXPECT_FALSE(second.isVisible());
            EXPECT_EQ(results(s.ws()), nothing);
        }
        {
            SCOPED_TRACE("frmSupervisorAccessCode");
            SignIn s;
            {
                frmSupervisorAccessCode first(s.ws());
                typeSupervisor(first, QStringLiteral("Duplicate charge"), QStringLiteral("2002"), QStringLiteral("demo"));
                testui::click(*first.cmdOption[0]);
            }
            ASSERT_EQ(s.ws().SupervisorUserID, QStringLiteral("2002"));
            ASSERT_EQ(s.ws().CancelReason, QStringLiteral("Duplicate charge"));
            frmSupervisorAccessCode second(s.ws());
            secondTry(s, [&] {
                // In the left case too everything is filled in, with the right code. Exit, at
                // index 1, is then clicked in place of OK, and still nothing may reach the caller.
                typeSupervisor(second, QStringLiteral("Wrong item"), QStringLiteral("2003"), code);
                testui::click(*second.cmdOption[c.second == Second::Left ? 1 : 0]);
            });
            EXPECT_FALSE(second.isVisible());
            const QStringList after = results(s.ws());
            EXPECT_EQ(after.mid(2), QStringList(2)) << "no supervisor and no reason";
            if (c.second != Second::Left) {
                EXPECT_TRUE(s.ws().ValidatedUserName.isEmpty());
            }
        }
    }
}

} // namespace
