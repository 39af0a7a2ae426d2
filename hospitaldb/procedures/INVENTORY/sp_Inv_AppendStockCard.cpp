// One movement on a patient's stock card, with its line on the patient's
// account. The 26 values come by position as the drug component's callers
// pass them (Null where a position was left out):
//
//    1 hospital number   2 admission number   3 item   4 moment   5 charge slip
//    6 quantity          8 amount             9 user  12 location 14 room
//   16 stock type ("CS" or "PH", the department the account books it under)
//   19 how: left out, a charge; "D", a station's cancellation, whose
//      quantity and amount come negated; "C", a charge list's cancellation,
//      whose quantity and amount come as the list shows them, and whose
//      line on the account the charge list books itself
//   22 patient type      25 the slip a charge list's cancellation reverses
//
// The other positions are the component's constants and are kept nowhere.
#include "hospitaldb/hospitaldb.h"
#include "platform/data/databaseerror.h"
#include "hospitaldb/procedures/INVENTORY/stockitemname.h"

#include <cmath>

HOSPITAL_PROCEDURE(INVENTORY, sp_Inv_AppendStockCard,
                   "@HospNum, @IDNum, @ItemID, @TransDate datetime, @ChargeSlip, @Quantity number, @Flag7 int, "
                   "@Amount number, @UserID, @Text10, @Text11, @LocationID, @Text13, @RoomID, @Flag15 int, "
                   "@StockType, @StockType2, @Arg18, @CancelMode, @Arg20, @Arg21, @PatientType, @Arg23, @Source int, "
                   "@ReferenceSlip, @Flag26 int")
{
    auto text = [&](int position) { return Value(args.at(position - 1).toString().trimmed()); };
    const QString mode = args.at(18).toString().trimmed().toUpper();
    const bool cancel = !mode.isEmpty();
    double quantity = args.at(5).toDouble();
    double amount = args.at(7).toDouble();
    if (mode == u"C") {
        // As the charge list shows them: the card takes their opposite.
        quantity = -quantity;
        amount = -amount;
    }
    if (cancel && (quantity > 0 || amount > 0))
        throw DatabaseError(QStringLiteral("A cancellation must take stock back, not issue it."));
    const Value slip = text(5);
    const Value idNum = text(2), item = text(3), stockType = text(16);
    const Value moment = args.at(3);
    if (moment.isNull())
        throw DatabaseError(QStringLiteral("The movement has no date."));

    ctx.query(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard"
                             "       (HospNum, IDNum, ItemID, TransDate, ChargeSlip, Quantity, Amount, UserID, LocationID,"
                             "        RoomID, StockType, TransType, PatientType, ReferenceSlip)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULLIF(?, ''))"),
              {text(1), idNum, item, moment, slip, Value(quantity), Value(amount), text(9), text(12), text(14),
               stockType, Value(cancel ? "C" : "D"), text(22), text(25)});

    // The charge list cancels the line on the account through the charging
    // procedure: a second row here would take the amount off the bill twice.
    if (mode == u"C")
        return {};
    // The account books a cancellation as a row of its own, of what it takes
    // off, under the slip of the charge it cancels.
    Value description;
    if (cancel) {
        const Recordset charged = ctx.query(
            QStringLiteral("SELECT Description FROM BILLING..tbBillCharge"
                           " WHERE IDNum = ? AND ItemID = ? AND ChargeSlip = ? AND TransType = 'D' ORDER BY ChargeID LIMIT 1"),
            {idNum, item, slip});
        if (!charged.isEmpty())
            description = charged.value(0, 0);
    } else {
        description = hospitaldb::stockItemName(ctx, item.toString());
    }
    ctx.query(QStringLiteral("INSERT INTO BILLING..tbBillCharge"
                             "       (HospNum, IDNum, PatientType, ChargeDate, RevenueID, ItemID, Description, Quantity,"
                             "        Amount, TransType, ChargeSlip, RoomID, UserID, LocationID)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {text(1), idNum, text(22), moment, stockType, item, description, Value(std::fabs(quantity)),
               Value(std::fabs(amount)), Value(cancel ? "C" : "D"), slip, text(14), text(9), text(12)});
    return {};
}
