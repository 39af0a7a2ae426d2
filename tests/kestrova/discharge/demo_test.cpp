// The demo's discharge orders and notices as a nurse meets them: an order
// in each state, notices waiting for the unit, a printed order whose
// patient may go home, and patients left for the nurses to send.
#include "kestrova/common/testworkstation.h"
#include "support/forms/scripteddialogs.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(DischargeDemo, HasAnOrderInEachStateAndNoticesWaitingForTheUnit)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    Connection &db = t.db();
    QSet<QString> states;
    // The inner join drops a notice whose admission is not in tbPatient, so the loop below looks
    // at in-patients' orders.
    const Recordset orders = db.execute(QStringLiteral(
        "SELECT n.IDNum, n.RecordStatus, n.ClearDate, n.PatientName, n.MedicalFees, n.OperationDate, n.Procedures, p.DischDate"
        "  FROM STATION.tbNurseDcrNotice n JOIN PATIENT_DATA.tbPatient p ON p.IDNum = n.IDNum"));
    for (int r = 0; r < orders.recordCount(); ++r) {
        SCOPED_TRACE(orders.value(r, u"IDNum").toString().toStdString());
        // A set takes repeated states once, so the comparison after the loop asks for each of the
        // five states at least once and for no sixth.
        states << orders.value(r, u"RecordStatus").toString();
        EXPECT_TRUE(orders.value(r, u"DischDate").isNull()) << "an order is of a patient still in the house";
        EXPECT_FALSE(orders.value(r, u"PatientName").toString().isEmpty());
        EXPECT_TRUE(orders.value(r, u"MedicalFees").toString().startsWith(QStringLiteral("DR. ")));
        // An operation's date and its procedures come together: both null or both filled.
        EXPECT_EQ(orders.value(r, u"OperationDate").isNull(), orders.value(r, u"Procedures").isNull());
    }
    EXPECT_EQ(states, (QSet<QString>{"S", "F", "P", "R", "Y"}));
    EXPECT_GE(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseDcrNotice WHERE ClearDate IS NOT NULL")).toInteger(), 1);
    EXPECT_GE(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseDcrNotice WHERE OperationDate IS NOT NULL")).toInteger(), 1);

    // The count and the list come from two procedures. The list also returns cleared notices, so
    // its rows without a ClearDate are counted and have to match: 3 waiting and 1 cleared would
    // make a list of 4.
    const qint64 waiting = db.call(QStringLiteral("STATION..spZTK_LoadDischargeNoticeCount")).field(u"RecCount").toInteger();
    EXPECT_GE(waiting, 3);
    const Recordset listed = db.call(QStringLiteral("STATION..spZTK_LoadDischargeNotice"));
    int open = 0;
    for (int r = 0; r < listed.recordCount(); ++r)
        open += listed.value(r, u"ClearDate").isNull() ? 1 : 0;
    EXPECT_EQ(open, waiting) << "the list shows every notice the assistant announces";
    EXPECT_GT(listed.recordCount(), open) << "and the cleared ones beside them";
}

TEST(DischargeDemo, APrintedOrdersPatientMayGoHomeAndOthersAreLeftToSend)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    // A request is pending while it is neither processed nor cancelled. The text refers to the
    // alias p, so a query it is appended to must name tbPatient p and end in NOT with a space.
    const QString pending = QStringLiteral(
        "EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = p.IDNum AND l.ProcessDate IS NULL AND l.CancelDate IS NULL)");
    // State P and no pending request are among the things the discharge window asks for before its
    // confirmation, so such a patient can get that far.
    EXPECT_GE(t.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseDcrNotice n JOIN PATIENT_DATA.tbPatient p ON p.IDNum = n.IDNum"
                                         " WHERE n.RecordStatus = 'P' AND NOT ")
                          + pending)
                  .toInteger(),
              1);
    // Counts patients still in the house whose room belongs to ZTK and who have no order yet;
    // without a pending request, nothing of that kind holds them back.
    EXPECT_GE(t.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA.tbPatient p"
                                         "  JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK'"
                                         " WHERE p.DischDate IS NULL"
                                         "   AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseDcrNotice n WHERE n.IDNum = p.IDNum)"
                                         "   AND NOT ")
                          + pending)
                  .toInteger(),
              5);
}

} // namespace
