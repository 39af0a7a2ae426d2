// The "Nurses Activity Request" lists and the cancellation of a pending
// request: what each list shows of the nurse log book, their empty layouts,
// and every way a cancellation ends.
#include "kestrova/orders/requeststatuspage.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "orderfixture.h"
#include "platform/data/connection.h"
#include "platform/forms/twips.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QProgressBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

const QString kTitle = QStringLiteral("Message");
// The database clock is fixed to this moment, so a CancelDate written by a revoke can be compared
// with it exactly.
const QDateTime kNow = makeDateTime(2026, 12, 30, 10, 0, 0);
const QString kNoRight = QStringLiteral("Sorry you don't have access right to Cancel Requested Exams!");
const QString kConfirm = QStringLiteral("Are you sure you want to Cancel this request?");
const QString kRetry =
    QStringLiteral("Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?");

struct HostWithMeter : StubChart
{
    QProgressBar meter;
    // In a const method the member is const too, but callers need a bar they can move. The fixture
    // holds the host as a plain member, so the cast never touches a truly const object.
    QProgressBar *progressMeter() const override { return const_cast<QProgressBar *>(&meter); }
};

// One log-book row; what a test leaves out is Null.
struct Request
{
    // The defaults make a pending request: no process, result or cancel date. Tests set fields
    // with designated initializers, which must follow the order of declaration, so moving a field
    // breaks those calls.
    const char *item = "CBC";
    const char *description = "COMPLETE BLOOD COUNT";
    const char *department = "LB";
    QDateTime requested = makeDateTime(2026, 12, 29, 21, 40);
    QDateTime processed = {};
    const char *processedBy = nullptr;
    QDateTime result = {};
    const char *resultBy = nullptr;
    QDateTime cancelled = {};
    const char *cancelledBy = nullptr;
    const char *station = "ZTK";
    const char *idNum = "260400";
    const char *remarks = nullptr;
    const char *user = "2001";
};

// Only a null pointer becomes Null; an empty string is stored as text, so the two stay distinct.
Value textOrNull(const char *text) { return text ? Value(text) : Value(); }
Value timeOrNull(const QDateTime &at) { return at.isValid() ? Value(at) : Value(); }

struct StatusLists
{
    // The page is built from the workstation and the chart, so both are declared before it and
    // outlive it on destruction.
    TestWorkstation t{TestDatabase::Contents::Empty};
    HostWithMeter chart;
    RequestStatusPage page{t.ws(), chart};

    StatusLists()
    {
        t.database().clock().setFixed(kNow);
        // Matches the default station of a Request, so requests added without one count as this
        // unit's own.
        t.ws().UnitIdentity.UnitCode = QStringLiteral("ZTK");
        setRights(QStringLiteral("|1|2"));
        t.database().insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                            {{"EmployeeID", Value("2005")}, {"LastName", Value("REYES")}, {"FirstName", Value("ANA")}});
        t.database().insert(QStringLiteral("STATION.tbNurseUserRights"),
                            {{"EmployeeID", Value("2005")}, {"EmployeeRights", Value("|1|2")}});
        forms::resizeTwips(&page, 11835, 5955); // the lists at their design widths
        testui::showActive(page);
    }

    void setRights(const QString &rights)
    {
        // Deleting first leaves one rights row for 2001, so a test can replace what the
        // constructor granted.
        t.db().execute(QStringLiteral("DELETE FROM STATION.tbNurseUserRights WHERE EmployeeID = '2001'"));
        t.database().insert(QStringLiteral("STATION.tbNurseUserRights"),
                            {{"EmployeeID", Value("2001")}, {"EmployeeRights", Value(rights)}});
    }

    qint64 add(const Request &r)
    {
        t.database().insert(
            QStringLiteral("STATION.tbNurseLogBook"),
            {{"IDNum", Value(r.idNum)}, {"ItemID", Value(r.item)}, {"Description", textOrNull(r.description)},
             {"RevenueID", Value(r.department)}, {"Quantity", Value(1.0)}, {"RequestDate", Value(r.requested)},
             {"UserID", Value(r.user)}, {"StationID", Value(r.station)}, {"IsStat", Value("N")},
             {"ProcessDate", timeOrNull(r.processed)}, {"ProcessBy", textOrNull(r.processedBy)},
             {"ResultDate", timeOrNull(r.result)}, {"ResultBy", textOrNull(r.resultBy)},
             {"CancelDate", timeOrNull(r.cancelled)}, {"CancelBy", textOrNull(r.cancelledBy)},
             {"Remarks", textOrNull(r.remarks)}});
        // Takes the highest LogID for the new row, which holds while identifiers rise with each
        // insert.
        return t.database().scalar(QStringLiteral("SELECT MAX(LogID) FROM STATION.tbNurseLogBook")).toInteger();
    }

    FlexGrid &list(int index) { return *page.mshflexProcessed[index]; }
    FlexGrid &pending() { return list(RequestStatusPage::kPending); }
    // Column 1 of every data row of a list.
    QStringList descriptions(int index)
    {
        QStringList out;
        // Row 0 is the header. An empty layout still has one blank data row, so the result is then
        // a list with one empty string, not an empty list.
        for (int row = 1; row < list(index).rows(); ++row)
            out << list(index).textMatrix(row, 1);
        return out;
    }
    Value logBook(qint64 id, const char *column)
    {
        return t.database().scalar(QStringLiteral("SELECT %1 FROM STATION.tbNurseLogBook WHERE LogID = ?")
                                       .arg(QLatin1StringView(column)),
                                   {Value(id)});
    }
    int pendingRow(qint64 id)
    {
        // Searches the grid, not the table: a request changed in the database since the last load
        // is still found, and -1 means that load did not list it.
        for (int row = 1; row < pending().rows(); ++row)
            if (pending().textMatrix(row, pending().cols() - 1) == QString::number(id))
                return row;
        return -1;
    }
    void doubleClickPending(qint64 id) { testui::doubleClickCell(pending(), pendingRow(id), 1); }
};

// A sign-in the nurse gives: the dialog answers with this user, after
// something else may have happened meanwhile.
void expectSignIn(ScriptedDialogs &dialogs, Workstation &ws, const QString &user, std::function<void()> meanwhile = {})
{
    // The callback runs when the dialog opens, so user and meanwhile are copied into it; ws is
    // held by reference and must still exist then.
    dialogs.expectModal<frmTransaction_UserValidation>([&ws, user, meanwhile](frmTransaction_UserValidation &d) {
        if (meanwhile)
            meanwhile();
        // Set after meanwhile has run and before the dialog closes. An empty user stands for a
        // refused sign-in.
        ws.ValidatedUserID = user;
        d.hide();
    });
}

// Six requests cover the sorting: one is processed, one also has a result, two have neither, one
// is cancelled and one belongs to another admission. The last two must appear in no list.
TEST(RequestStatus, EachListShowsItsKindOfTheAdmissionsRequests)
{
    ScriptedDialogs dialogs;
    StatusLists s;
    s.add({.item = "CXPA", .description = "CHEST PA", .department = "XR", .processed = makeDateTime(2026, 12, 29, 22, 5),
           .processedBy = "RADTECH ON DUTY", .remarks = "PORTABLE", .user = "2005"});
    // It has a process date too, but the result date puts it in the results list, so the processed
    // list below holds one data row.
    s.add({.item = "FBS", .description = "FASTING BLOOD SUGAR", .processed = makeDateTime(2026, 12, 29, 6, 0),
           .processedBy = "MEDTECH ON DUTY", .result = makeDateTime(2026, 12, 29, 9, 30, 15), .resultBy = "PATHOLOGIST"});
    const qint64 cbc = s.add({.user = "2999"});
    const qint64 blank = s.add({.item = "UA", .description = nullptr, .requested = makeDateTime(2026, 12, 30, 8, 0)});
    s.add({.item = "NA", .description = "SODIUM", .cancelled = makeDateTime(2026, 12, 29, 22, 0), .cancelledBy = "2005"});
    s.add({.item = "K", .description = "POTASSIUM", .idNum = "260401"});
    s.page.Get_RequestStatus();

    FlexGrid &processed = s.list(RequestStatusPage::kProcessed);
    EXPECT_TRUE(processed.isEnabled());
    ASSERT_EQ(processed.rows(), 2);
    const QStringList expectedProcessed = {"CHEST PA", "1", "XR", "12/29/2026 09:40:00 PM", "CXPA", "REYES, A.",
                                           "12/29/2026 10:05:00 PM", "RADTECH ON DUTY", "", "", "PORTABLE"};
    // Column 0 is not compared, so column 1 matches element 0 and column 11 element 10.
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(processed.textMatrix(1, col), expectedProcessed[col - 1]) << "column " << col;

    FlexGrid &results = s.list(RequestStatusPage::kResults);
    EXPECT_TRUE(results.isEnabled());
    EXPECT_EQ(s.descriptions(RequestStatusPage::kResults), QStringList{"FASTING BLOOD SUGAR"});
    EXPECT_EQ(results.textMatrix(1, 9), "12/29/2026 09:30:15 AM");
    EXPECT_EQ(results.textMatrix(1, 10), "PATHOLOGIST");

    // The pending list is the record set as it comes, its identifier last;
    // a request without a description still has its own row.
    FlexGrid &pending = s.pending();
    EXPECT_TRUE(pending.isEnabled());
    EXPECT_EQ(s.descriptions(RequestStatusPage::kPending), (QStringList{"", "COMPLETE BLOOD COUNT"}));
    EXPECT_EQ(pending.textMatrix(0, 1), "ITEM DESCRIPTION");
    EXPECT_EQ(pending.textMatrix(0, pending.cols() - 1), "ID");
    EXPECT_EQ(pending.textMatrix(1, pending.cols() - 1), QString::number(blank));
    EXPECT_EQ(pending.textMatrix(2, pending.cols() - 1), QString::number(cbc));
    EXPECT_EQ(pending.textMatrix(2, 6), "2999") << "a nurse the directory does not know shows by the id recorded";
    EXPECT_EQ(s.page.pendingRequestCount(), 2);
}

TEST(RequestStatus, EveryProcessedRecordGetsItsOwnRowAndMovesTheMeter)
{
    ScriptedDialogs dialogs;
    StatusLists s;
    for (int i = 0; i < 3; ++i)
        s.add({.item = "X", .description = i == 1 ? nullptr : "EXAM", .processed = makeDateTime(2026, 12, 29, 22, i),
               .processedBy = "TECH"});
    QList<int> meter;
    // Connected before the load to catch the first step. A progress bar ends at 100 by default and
    // ignores values beyond its range, so the load has to widen it to reach 1000.
    QObject::connect(&s.chart.meter, &QProgressBar::valueChanged, [&meter](int v) { meter << v; });
    s.page.Get_RequestStatus();
    // The order reads the same from both ends, so this proves a separate row for the blank record
    // but not which end is newest.
    EXPECT_EQ(s.descriptions(RequestStatusPage::kProcessed), (QStringList{"EXAM", "", "EXAM"}));
    // Record n of 3 moves the meter to n * 1000 / 3, rounded: 333.3 gives 333, 666.7 gives 667 and
    // the last one 1000.
    EXPECT_EQ(meter, (QList<int>{333, 667, 1000})) << "a thousandth for each tenth of a percent";
}

// An empty list keeps its header and one blank row, hence two rows. The pending list has 13
// columns then, the other two 6.
TEST(RequestStatus, AnAdmissionWithoutRequestsShowsTheEmptyLayoutsDisabled)
{
    ScriptedDialogs dialogs;
    StatusLists s;
    s.page.Get_RequestStatus();
    FlexGrid &pending = s.pending();
    EXPECT_EQ(pending.rows(), 2);
    EXPECT_EQ(pending.cols(), 13);
    EXPECT_EQ(pending.textMatrix(0, 11), "REMARKS");
    EXPECT_EQ(pending.textMatrix(1, 1), "");
    EXPECT_FALSE(pending.isEnabled());
    for (int index : {RequestStatusPage::kProcessed, RequestStatusPage::kResults}) {
        SCOPED_TRACE(index);
        FlexGrid &grid = s.list(index);
        EXPECT_EQ(grid.rows(), 2);
        EXPECT_EQ(grid.cols(), 6);
        EXPECT_EQ(grid.textMatrix(0, 1), "ITEM DESCRIPTION                                     ");
        EXPECT_EQ(grid.textMatrix(0, 4), "DATE/TIME                     ");
        EXPECT_EQ(grid.textMatrix(0, 5), "Code");
        EXPECT_FALSE(grid.isEnabled());
    }
    EXPECT_EQ(s.page.pendingRequestCount(), 0);

    // The next load that finds records enables the list again, in its full layout.
    s.add({.processed = makeDateTime(2026, 12, 29, 23, 0), .processedBy = "TECH"});
    s.page.Get_RequestStatus();
    FlexGrid &processed = s.list(RequestStatusPage::kProcessed);
    EXPECT_TRUE(processed.isEnabled());
    // The full layout has column 0 and eleven data columns, so none of the six-column empty layout
    // may linger after a second load.
    EXPECT_EQ(processed.cols(), 12);
    EXPECT_EQ(processed.textMatrix(0, 11), "REMARKS");
}

// Widths are shares of each list's own width: 1191 is a fifth of 5955 and 1143 a fifth of 5715.
TEST(RequestStatus, ColumnWidthsFollowTheListsWidths)
{
    ScriptedDialogs dialogs;
    StatusLists s;
    s.add({.processed = makeDateTime(2026, 12, 29, 23, 0), .processedBy = "TECH"});
    s.page.Get_RequestStatus();
    FlexGrid &processed = s.list(RequestStatusPage::kProcessed); // 5955 twips wide
    EXPECT_EQ(processed.colWidth(1), 3001);
    EXPECT_EQ(processed.colWidth(2), 458);
    EXPECT_EQ(processed.colWidth(4), 2001);
    EXPECT_EQ(processed.colWidth(6), 1191);
    // No request is pending in this test, so these widths are those of the empty layout.
    FlexGrid &pending = s.pending(); // 5715 twips wide
    EXPECT_EQ(pending.colWidth(3), 440);
    EXPECT_EQ(pending.colWidth(8), 1143);
    EXPECT_EQ(pending.colWidth(11), 1000);
}

// Each case runs on a fresh fixture: load the lists, change the row if asked, double-click it with
// the dialogs already scripted, then check the log book and whether a reload took place.
TEST(RequestStatus, CancellingAPendingRequestEndsInOneOfItsWays)
{
    using Answer = Dialogs::Answer;
    using Icon = Dialogs::Icon;
    // Used by two cases: processed before the double-click, and processed during the sign-in. The
    // second shows that the request is checked again after signing.
    const QString processedText = QStringLiteral(
        "Item(s)/exam(s) requested has been processed By: MEDTECH ON DUTY at 12/30/2026 07:15:00 AM");
    struct Step
    {
        enum Kind { Message, SignIn } kind;
        QString text = {};
        Icon icon = Icon::None;
        Answer answer = Answer::Ok;
        QString title = QStringLiteral("Message");
        const char *user = "2005";
    };
    const auto message = [](const QString &text, Icon icon, Answer answer = Answer::Ok, QString title = kTitle) {
        return Step{Step::Message, text, icon, answer, title};
    };
    const auto signIn = [](const char *user) { return Step{Step::SignIn, {}, Icon::None, Answer::Ok, {}, user}; };
    const struct Case
    {
        const char *what;
        const char *rights;
        // The grid still shows the request as pending when this runs, so the page has to discover
        // the change in the database.
        std::function<void(StatusLists &, qint64)> before; // after the load, before the double-click
        QList<Step> steps;
        // The CancelBy expected at the end, whoever wrote it: the request revoked beforehand also
        // ends with 2005.
        const char *cancelledBy;                           // nullptr: the request stays
        // True even when nothing is cancelled, as after a No; false where the user lacks the right
        // and where the revoke fails.
        bool reloaded;
        std::function<void(StatusLists &, qint64)> meanwhile = {}; // while the nurse signs in
        const char *failingCall = nullptr;
    } cases[] = {
        {"no right to cancel", "|1", {}, {message(kNoRight, Icon::Information)}, nullptr, false},
        {"processed since the load", "|2",
         [](StatusLists &s, qint64 id) {
             s.t.db().execute(QStringLiteral("UPDATE STATION.tbNurseLogBook SET ProcessDate = ?, ProcessBy = ? WHERE LogID = ?"),
                              {Value(makeDateTime(2026, 12, 30, 7, 15)), Value("MEDTECH ON DUTY"), Value(id)});
         },
         {message(processedText, Icon::Information)}, nullptr, true},
        {"revoked since the load", "|2",
         [](StatusLists &s, qint64 id) {
             // 13:05:09 appears in the message as 01:05:09 PM, and the id 2005 as the full name.
             s.t.db().execute(QStringLiteral("UPDATE STATION.tbNurseLogBook SET CancelDate = ?, CancelBy = '2005' WHERE LogID = ?"),
                              {Value(makeDateTime(2026, 12, 30, 13, 5, 9)), Value(id)});
         },
         {message(QStringLiteral("Item(s)/exam(s) requested has been revoked By: REYES, ANA at 12/30/2026 01:05:09 PM"),
                  Icon::Information)},
         "2005", true},
        {"requested by another station", "|2",
         [](StatusLists &s, qint64 id) {
             s.t.db().execute(QStringLiteral("UPDATE STATION.tbNurseLogBook SET StationID = 'ZPD ' WHERE LogID = ?"), {Value(id)});
         },
         {message(QStringLiteral("You can't revoked item(s)/exam(s) requested from station: ZPD "), Icon::Information)},
         nullptr, true},
        {"the nurse says No", "|2", {}, {message(kConfirm, Icon::Question, Answer::No, {})}, nullptr, true},
        {"the sign-in is refused and not tried again", "|2", {},
         {message(kConfirm, Icon::Question, Answer::Yes, {}), signIn(""), message(kRetry, Icon::Information, Answer::No)},
         nullptr, true},
        {"the signer may not cancel", "|2", {},
         {message(kConfirm, Icon::Question, Answer::Yes, {}), signIn("2007"), message(kNoRight, Icon::Information),
          message(kRetry, Icon::Information, Answer::No)},
         nullptr, true},
        {"signed on the second try", "|2", {},
         {message(kConfirm, Icon::Question, Answer::Yes, {}), signIn(""), message(kRetry, Icon::Information, Answer::Yes),
          signIn("2005")},
         "2005", true},
        {"processed while the nurse signed in", "|2", {},
         {message(kConfirm, Icon::Question, Answer::Yes, {}), signIn("2005"), message(processedText, Icon::Information)},
         nullptr, true,
         [](StatusLists &s, qint64 id) {
             s.t.db().execute(QStringLiteral("UPDATE STATION.tbNurseLogBook SET ProcessDate = ?, ProcessBy = ? WHERE LogID = ?"),
                              {Value(makeDateTime(2026, 12, 30, 7, 15)), Value("MEDTECH ON DUTY"), Value(id)});
         }},
        {"the revoke fails", "|2", {},
         {message(kConfirm, Icon::Question, Answer::Yes, {}), signIn("2005"),
          message(QStringLiteral("Error While Canceling Request  Injected failure"), Icon::None, Answer::Ok, {})},
         nullptr, false, {}, "STATION..sp_Nurse_Revoke_Request"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        StatusLists s;
        // 2007 has rights but not the one to cancel, which shows that the signer is checked apart
        // from 2001, who does have it in that case.
        s.t.database().insert(QStringLiteral("STATION.tbNurseUserRights"),
                              {{"EmployeeID", Value("2007")}, {"EmployeeRights", Value("|1|10")}});
        const qint64 other = s.add({.item = "UA", .description = "URINALYSIS"});
        const qint64 id = s.add({});
        s.setRights(QString::fromLatin1(c.rights));
        s.page.Get_RequestStatus();
        if (c.before)
            c.before(s, id);
        // A request that arrives after the load shows only if the lists reload.
        s.add({.item = "HGB", .description = "HEMOGLOBIN", .requested = makeDateTime(2026, 12, 30, 9, 0)});
        // Armed after the set-up and the first load, so that the double-click is what meets the
        // failure.
        if (c.failingCall)
            s.t.db().faults().failOnCall(QString::fromLatin1(c.failingCall));
        // Scripted before the double-click, because the dialogs open and must be answered while
        // that call is still running.
        for (const Step &step : c.steps) {
            if (step.kind == Step::SignIn) {
                // Stays empty when the case has no action. Wrapping an absent one would pass
                // expectSignIn's check and then throw on the call.
                std::function<void()> meanwhile;
                if (c.meanwhile)
                    meanwhile = [&s, &c, id] { c.meanwhile(s, id); };
                expectSignIn(dialogs, s.t.ws(), QString::fromLatin1(step.user), meanwhile);
            } else {
                dialogs.expect(shown(step.text, step.title, step.icon, step.answer));
            }
        }
        s.doubleClickPending(id);
        dialogs.verifyAllShown();

        EXPECT_EQ(s.logBook(id, "CancelBy"), c.cancelledBy ? Value(c.cancelledBy) : Value());
        EXPECT_TRUE(s.logBook(other, "CancelDate").isNull()) << "only the double-clicked request";
        EXPECT_EQ(s.descriptions(RequestStatusPage::kPending).contains(QStringLiteral("HEMOGLOBIN")), c.reloaded);
        // The request revoked beforehand is left out, since its CancelDate is the 13:05:09 it was
        // given and not the fixed clock.
        if (c.cancelledBy && !c.before) { // revoked by this double-click
            EXPECT_EQ(s.logBook(id, "CancelDate").toDateTime(), kNow);
            EXPECT_EQ(s.pendingRow(id), -1) << "the reload no longer lists it";
        }
    }
}

TEST(RequestStatus, CancellingTheOnlyPendingRequestLeavesTheEmptyListDisabled)
{
    ScriptedDialogs dialogs;
    StatusLists s;
    const qint64 id = s.add({});
    s.page.Get_RequestStatus();
    dialogs.expect(shown(kConfirm, {}, Dialogs::Icon::Question, Dialogs::Answer::Yes));
    expectSignIn(dialogs, s.t.ws(), QStringLiteral("2005"));
    s.doubleClickPending(id);
    dialogs.verifyAllShown();
    // The header and the blank row, the same layout as for an admission without requests.
    EXPECT_EQ(s.pending().rows(), 2);
    EXPECT_EQ(s.pending().textMatrix(1, 1), "");
    EXPECT_FALSE(s.pending().isEnabled());
}

// Calls the revoke procedure directly, without the page. The ReferenceNum of the log book equals
// the ChargeSlip of the charge, which ties the two together.
TEST(RequestStatus, RevokingADirectlyChargedLineCancelsItsChargeOnce)
{
    ScriptedDialogs dialogs;
    StatusLists s;
    const qint64 id = s.add({.item = "CXPA", .description = "CHEST PA", .department = "XR"});
    s.t.db().execute(QStringLiteral("UPDATE STATION.tbNurseLogBook SET ReferenceNum = 'Z10001T' WHERE LogID = ?"), {Value(id)});
    s.t.database().insert(QStringLiteral("BILLING.tbBillCharge"),
                          {{"HospNum", Value("0100001")}, {"IDNum", Value("260400")}, {"ChargeDate", Value(kNow)},
                           {"RevenueID", Value("XR")}, {"ItemID", Value("CXPA")}, {"Amount", Value(420.0)},
                           {"TransType", Value("D")}, {"ChargeSlip", Value("Z10001T")}});
    Connection &db = s.t.db();
    db.call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {Value(QString::number(id)), Value("2005")});
    // A repeat on a request already revoked must add nothing, so two charge rows remain: the
    // original and one reversal.
    db.call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {Value(QString::number(id)), Value("2005")});
    // Ordering by ChargeID puts the original D line in row 0 and the later C line, with the same
    // positive 420, in row 1.
    const Recordset charges = db.execute(QStringLiteral(
        "SELECT TransType, Amount, UserID, ChargeSlip FROM BILLING.tbBillCharge ORDER BY ChargeID"));
    ASSERT_EQ(charges.recordCount(), 2);
    EXPECT_EQ(charges.value(1, 0), Value("C"));
    EXPECT_EQ(charges.value(1, 1), Value(420.0));
    EXPECT_EQ(charges.value(1, 2), Value("2005"));
    EXPECT_EQ(charges.value(1, 3), Value("Z10001T"));
    EXPECT_EQ(s.logBook(id, "CancelBy"), Value("2005"));
}

// With the right, the click reloads without a dialog; without it, the refusal appears and the
// lists stay as they were.
TEST(RequestStatus, ADoubleClickOnTheOtherListsOnlyReloads)
{
    for (const char *rights : {"|2", "|1"}) {
        SCOPED_TRACE(rights);
        ScriptedDialogs dialogs;
        StatusLists s;
        s.add({.processed = makeDateTime(2026, 12, 29, 23, 0), .processedBy = "TECH"});
        s.add({.item = "FBS", .processed = makeDateTime(2026, 12, 29, 6, 0), .processedBy = "TECH",
               .result = makeDateTime(2026, 12, 29, 9, 0), .resultBy = "PATHOLOGIST"});
        s.setRights(QString::fromLatin1(rights));
        s.page.Get_RequestStatus();
        s.add({.item = "HGB", .description = "HEMOGLOBIN"});
        // Made a std::string because comparing two char pointers would compare addresses, not
        // text.
        const bool mayCancel = std::string(rights) == "|2";
        for (int index : {RequestStatusPage::kProcessed, RequestStatusPage::kResults}) {
            if (!mayCancel)
                dialogs.expectMessage(kNoRight, kTitle, Dialogs::Icon::Information);
            testui::doubleClickCell(s.list(index), 1, 1);
            // Verified per list, so each click has to show its own refusal.
            dialogs.verifyAllShown();
        }
        EXPECT_EQ(s.descriptions(RequestStatusPage::kPending).contains(QStringLiteral("HEMOGLOBIN")), mayCancel);
    }
}

TEST(RequestStatus, AServiceThatFailsIsReportedByTheReloadAndTheCount)
{
    ScriptedDialogs dialogs;
    StatusLists s;
    s.t.ws().RequestService().Class_Terminate();
    ScriptedDialogs::ExpectedMessage failure = shown(QStringLiteral("Error While Loading Requests  "), {}, Dialogs::Icon::None);
    // What follows this beginning is left open, so just the fixed part of the text is compared.
    failure.textIsPrefix = true;
    dialogs.expect(failure);
    s.page.reload();
    dialogs.expect(failure);
    // -1 marks a failed count and stays distinct from 0, which means nothing is pending. The
    // failure is reported as well, hence the second expectation.
    EXPECT_EQ(s.page.pendingRequestCount(), -1);
    dialogs.verifyAllShown();
}

} // namespace
