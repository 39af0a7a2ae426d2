// The shared lookups: what each answers, which prompt it shows, and what
// reached the procedure (trimmed, bound, in order).
#include "testworkstation.h"

#include "platform/values/datetimes.h"
#include "support/forms/scripteddialogs.h"

#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Puts one request into the nurses' log book. The two dates left out stay null, which makes the
// request pending: neither processed nor cancelled.
void logRequest(TestDatabase &db, const char *idNum, const char *item, const char *dept, const QDateTime &requested,
                const Value &processed = Value(), const Value &cancelled = Value())
{
    db.insert(QStringLiteral("STATION.tbNurseLogBook"),
              {{"HospNum", Value("0100001")}, {"IDNum", Value(idNum)}, {"ItemID", Value(item)}, {"RevenueID", Value(dept)},
               {"RequestDate", Value(requested)}, {"StationID", Value("ZTK")}, {"ProcessDate", processed},
               {"CancelDate", cancelled}});
}

// Fix_Null works on the caller's own value: besides returning the text it turns the value into
// text, whatever kind it was. Only null becomes a blank; an empty text stays empty. Date-times
// come out on the 12-hour clock, so 14:05:09 reads 02:05:09 PM.
TEST(FixNull, GivesOneBlankForNullAndTheTextOtherwiseChangingTheValue)
{
    const struct
    {
        const char *what;
        Value value;
        QString text;
    } cases[] = {
        {"null", Value(), QStringLiteral(" ")},
        {"empty text", Value(""), QString()},
        {"text", Value(" ward 3 "), QStringLiteral(" ward 3 ")},
        {"number", Value(12.5), QStringLiteral("12.5")},
        {"flag", Value(true), QStringLiteral("True")},
        {"date-time", Value(makeDateTime(2026, 12, 31, 14, 5, 9)), QStringLiteral("12/31/2026 02:05:09 PM")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the table is constant and the call changes what it is given.
        Value v = c.value;
        EXPECT_EQ(Workstation::Fix_Null(v), c.text);
        EXPECT_EQ(v.kind(), Value::Kind::Text);
        EXPECT_EQ(v.toString(), c.text);
    }
}

// ServerNow is a stored reading, not a running clock. The server moves on five seconds, into the
// next year, and the workstation keeps the old time until Get_ServerDate() is called again.
TEST(GetServerDate, KeepsTheServerTimeOfTheLastReadingUntilTheNext)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Empty);
    t.database().clock().setFixed(makeDateTime(2026, 12, 31, 23, 59, 58));
    t.ws().Get_ServerDate();
    EXPECT_EQ(t.ws().ServerNow, makeDateTime(2026, 12, 31, 23, 59, 58));
    t.database().clock().setFixed(makeDateTime(2027, 1, 1, 0, 0, 3));
    EXPECT_EQ(t.ws().ServerNow, makeDateTime(2026, 12, 31, 23, 59, 58));
    t.ws().Get_ServerDate();
    EXPECT_EQ(t.ws().ServerNow, makeDateTime(2027, 1, 1, 0, 0, 3));
}

// A request blocks a new one only while it is pending for the same admission, item and department.
// The message is put together from the head, the time of that request and the tail.
TEST(CheckExamPending, ShowsWhenTheSameItemWasRequestedAndRefusesIt)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Empty);
    Workstation &ws = t.ws();
    ws.PendingMessageHead = QStringLiteral("The same exam had been requested at...");
    ws.PendingMessageTail = QStringLiteral("   and it is Pending...");
    const QDateTime today = makeDateTime(2026, 12, 31, 9, 15, 0);
    // An earlier CBC, requested on 12/30 at 08:15 and processed at 09:15. It must not be the one
    // reported: the message below has to name the pending request of 12/31 at 09:15.
    logRequest(t.database(), "260400", "CBC", "LB", today.addDays(-1).addSecs(-3600), Value(today.addDays(-1)));
    logRequest(t.database(), "260400", "CBC", "LB", today);
    // Cancelled a minute after it was requested, and the next one processed after ten minutes, so
    // neither is pending.
    logRequest(t.database(), "260400", "FBS", "LB", today, Value(), Value(today.addSecs(60)));
    logRequest(t.database(), "260400", "CXR", "XR", today, Value(today.addSecs(600)));
    // Switched on after the rows are in, so that only the lookups' own calls are recorded.
    t.db().faults().setRecording(true);

    dialogs.expect({QStringLiteral("The same exam had been requested at...12/31/2026 09:15:00 AM   and it is Pending..."),
                    QStringLiteral("Message "), Dialogs::Icon::None, Dialogs::Answer::Ok, Dialogs::Buttons::Ok});
    // The arguments carry blanks on either side and a department in small letters, to show what
    // the lookup does to them before the call.
    EXPECT_TRUE(ws.Check_ExamPending(QStringLiteral(" 260400 "), QStringLiteral("CBC  "), QStringLiteral(" lb")));
    dialogs.verifyAllShown();
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_CheckExamStatus"));
    ASSERT_EQ(calls.size(), 1);
    // Blanks are trimmed but the case is kept: "lb" goes out as typed and still finds the row
    // stored under "LB".
    EXPECT_EQ(calls[0], (ValueList{Value("260400"), Value("CBC"), Value("lb")}));

    // Processed, cancelled, another admission or department: nothing pending, no message.
    EXPECT_FALSE(ws.Check_ExamPending(QStringLiteral("260400"), QStringLiteral("FBS"), QStringLiteral("LB")));
    EXPECT_FALSE(ws.Check_ExamPending(QStringLiteral("260400"), QStringLiteral("CXR"), QStringLiteral("XR")));
    EXPECT_FALSE(ws.Check_ExamPending(QStringLiteral("260401"), QStringLiteral("CBC"), QStringLiteral("LB")));
    EXPECT_FALSE(ws.Check_ExamPending(QStringLiteral("260400"), QStringLiteral("CBC"), QStringLiteral("XR")));
}

// Head and tail are not set here, so nothing surrounds the date. The request was made at midnight,
// and the text then has no time part, unlike the 09:15:00 AM of the test above.
TEST(CheckExamPending, BeforeTheCatalogueLoadTheMessageIsTheDateAlone)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Empty);
    logRequest(t.database(), "260400", "CBC", "LB", makeDateTime(2026, 12, 31, 0, 0, 0));
    dialogs.expectMessage(QStringLiteral("12/31/2026"), QStringLiteral("Message "), Dialogs::Icon::None);
    EXPECT_TRUE(t.ws().Check_ExamPending(QStringLiteral("260400"), QStringLiteral("CBC"), QStringLiteral("LB")));
}

// The result says whether to refuse, so it is the reverse of the answer: Yes gives false and the
// request goes on, No gives true. The exam and item checks share the log book row and differ here
// in how the question begins.
TEST(CheckPostedToday, AsksBeforeRepeatingWhatWasProcessedTodayAndRefusesOnNo)
{
    const struct
    {
        const char *what;
        bool item; // Check_ItemPostedToday rather than Check_ExamPostedToday
        Dialogs::Answer answer;
        bool refused;
    } cases[] = {
        {"exam, Yes repeats it", false, Dialogs::Answer::Yes, false},
        {"exam, No refuses it", false, Dialogs::Answer::No, true},
        {"item, Yes repeats it", true, Dialogs::Answer::Yes, false},
        {"item, No refuses it", true, Dialogs::Answer::No, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        TestWorkstation t(TestDatabase::Contents::Empty);
        const QDateTime processed = makeDateTime(2026, 12, 31, 9, 30, 0);
        // Requested at 08:30 and processed at 09:30; the question must quote the second time.
        logRequest(t.database(), "260400", "CBC", "LB", processed.addSecs(-3600), Value(processed));
        const QString head = c.item ? QStringLiteral("This Item has been POSTED TODAY AT ")
                                    : QStringLiteral("This Request has been PROCCESSED TODAY AT ");
        dialogs.expect({head + QStringLiteral("12/31/2026 09:30:00 AM! Do you wish to REPEAT it ?"), QStringLiteral("Message "),
                        Dialogs::Icon::Critical, c.answer, Dialogs::Buttons::YesNo});
        Workstation &ws = t.ws();
        // Blanks around each argument, which must not keep the row from being found.
        const QString adm = QStringLiteral("260400 "), item = QStringLiteral(" CBC"), dept = QStringLiteral("LB ");
        EXPECT_EQ(c.item ? ws.Check_ItemPostedToday(adm, item, dept) : ws.Check_ExamPostedToday(adm, item, dept), c.refused);
    }
}

// Neither check may ask anything here, so no prompt is scripted.
TEST(CheckPostedToday, WhatWasProcessedOnAnotherDayOrIsStillPendingPassesWithoutAPrompt)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Empty);
    const QDateTime now = makeDateTime(2026, 12, 31, 10, 0, 0);
    t.database().clock().setFixed(now);
    // Processed at 23:59:59 the day before, only ten hours and one second before the fixed clock.
    // It passes because the calendar day decides, not a span of 24 hours.
    logRequest(t.database(), "260400", "CBC", "LB", now.addDays(-1), Value(makeDateTime(2026, 12, 30, 23, 59, 59)));
    // Requested a minute ago and not processed, so there is no posting to repeat.
    logRequest(t.database(), "260400", "UA", "LB", now.addSecs(-60));
    EXPECT_FALSE(t.ws().Check_ExamPostedToday(QStringLiteral("260400"), QStringLiteral("CBC"), QStringLiteral("LB")));
    EXPECT_FALSE(t.ws().Check_ItemPostedToday(QStringLiteral("260400"), QStringLiteral("UA"), QStringLiteral("LB")));
}

// The number is matched without regard to blanks around it or to case, but the rate type comes
// back untouched: "C " keeps its trailing blank, so a caller that compares it must allow for that.
// A null rate type and an unknown number both give an empty text and cannot be told apart.
TEST(GetOPDRateType, GivesTheRegistrationsRateTypeAsItStands)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Empty);
    const QDateTime today = makeDateTime(2026, 12, 31, 8, 0, 0);
    auto registration = [&](const char *id, const Value &rateType) {
        t.database().insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                            {{"IDNum", Value(id)}, {"HospNum", Value("0100001")}, {"AdmDate", Value(today)}, {"RateType", rateType}});
    };
    registration("1201B", Value("A"));
    registration("1202B", Value("C "));
    registration("1203B", Value());
    const struct
    {
        const char *number;
        QString rateType;
    } cases[] = {{"1201B", QStringLiteral("A")},   {" 1201b ", QStringLiteral("A")}, {"1202B", QStringLiteral("C ")},
                 {"1203B", QString()},             {"9999B", QString()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(t.ws().Get_OPDRateType(QString::fromLatin1(c.number)), c.rateType);
    }
}

} // namespace
