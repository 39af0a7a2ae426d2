// Patients' accounts: what was charged to the unit's stays of the last half
// year and to today's out-patients, and what was paid. The unit posts its
// own services, medicines and supplies under charge slips numbered in the
// order they were posted, and the laboratory and x-ray examinations it
// requests (direct charging); the other departments post what they process,
// Billing the daily room charge. A few unit lines were cancelled by a
// supervisor. Discharged stays are paid in full; current ones carry
// deposits.
#include "chargeitems.h"
#include "demobuilder.h"
#include "inventoryitems.h"

#include <algorithm>
#include <cmath>

namespace hospitaldb {

namespace {

// Gathers the unit's stays and builds their charges in memory, then writes charges, cancellations
// and payments to the billing tables. Room charges, invented unit slips, log book requests,
// deliveries and out-patient slips are collected first; the slips are then sorted by time,
// numbered and posted. Slips, room charges and payments refer to a stay by its index, so the list
// of stays may grow but must not be reordered. Posting keeps each stay's total up to date, and the
// payments are worked out from it, so they have to come last.
struct Line
{
    QString revenue, item, description;
    // The amount covers the whole quantity; it is not a unit price.
    double quantity = 1, amount = 0;
};

// Voids one line of a slip. The charge row stays as posted, and the cancellation becomes a second
// row of its own.
struct Cancellation
{
    // Index into the lines of the slip that holds this cancellation.
    int line;
    QDateTime when;
    QString supervisor, reason;
};

// Lines posted together under one number, time and user. Slips are built with positional braces,
// so a new field belongs at the end, or every such initialiser must change.
struct Slip
{
    QDateTime when;
    int stay = -1;          // index into the charged stays
    QString station;        // "ZTK" for the unit's own slips
    QString number;         // set for department slips; the unit's are numbered once sorted
    QString user;
    std::vector<Line> lines;
    std::vector<Cancellation> cancellations;
    // Zero when no log book row has to be given the slip number. Any other value also keeps the
    // slip out of the random cancellations.
    int logId = 0;          // the request a direct charge was posted for
    bool delivery = false;  // never cancelled: the delivery took place
};

// An admission or an out-patient visit, with what posting and payment need to know about the
// patient.
struct Stay
{
    QString idNum, hospNum, room, patientType, doctorCode, doctorName;
    // An invalid discharge time marks a current in-patient, and an invalid billing time a stay not
    // yet billed.
    QDateTime admitted, discharged, billed;
    bool member = false, senior = false, company = false;
    // Charges posted so far less those cancelled; payments are not taken off here.
    double total = 0;
};

// Prices a known item: three of an item at 12.50 make a line of 37.50.
Line lineOf(const QString &revenue, const ChargeItem &item, int quantity)
{
    return {revenue, item.code, item.name, double(quantity), item.price * quantity};
}

// An item of the item master by its name.
Line lineOf(const QString &revenue, const char *name, int quantity)
{
    // The item master supplies only the code; the price comes from the charge items of the given
    // revenue.
    const InventoryItem &item = inventoryItemNamed(QString::fromLatin1(name));
    return lineOf(revenue, chargeItem(revenue, item.code), quantity);
}

// Draws a random item of the revenue. An item with a maximum quantity of 1 takes no second draw,
// so the number of draws depends on the item.
Line lineOf(DemoBuilder &b, const QString &revenue)
{
    const ChargeItem &item = b.pick(chargeItems(revenue));
    return lineOf(revenue, item, item.maxQuantity > 1 ? b.number(1, item.maxQuantity) : 1);
}

// Shares of 45, 35 and 20 in a hundred: a roll of 60 is past 45 but within 80 and gives CS.
QString unitRevenue(DemoBuilder &b)
{
    const int roll = b.number(1, 100);
    return roll <= 45 ? QStringLiteral("PH") : roll <= 80 ? QStringLiteral("CS") : QStringLiteral("ZTK");
}

} // namespace

void demo_86_patient_accounts(DemoBuilder &b)
{
    // A random source of its own, so the steps after this one draw as they did before it.
    DemoBuilder r(b.db(), b.now(), 8686);
    const QDateTime now = b.now();
    const QStringList &employees = b.list(QStringLiteral("employees"));
    QStringList supervisors = b.list(QStringLiteral("positions:NURSE SUPERVISOR"));
    // Cancellations need a name to pick, so any employee may stand in when nobody holds the
    // position.
    if (supervisors.isEmpty())
        supervisors = employees;
    const char *const cancelReasons[] = {"WRONG ITEM POSTED", "DOUBLE ENTRY", "WRONG QUANTITY", "PATIENT REFUSED",
                                         "ITEM RETURNED"};

    std::vector<Stay> stays;
    // Finds a stay's index by its admission number. Only the admissions read below are entered, so
    // log book requests and deliveries of other patients are left out.
    QHash<QString, int> stayOf;
    // The inner join on the room limits this to stays in the unit's own rooms, while the left join
    // keeps a stay whose doctor is not on file.
    const Recordset admissions = b.db().execute(
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.AdmDate, p.DischDate, p.BillingDate, p.RoomID, r.RoomClassID,"
                       "       r.RoomRate, p.Membership, p.Age, p.AttendingDr1, d.LastName, d.FirstName, m.AccountNum"
                       "  FROM PATIENT_DATA.tbPatient p"
                       "  JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK'"
                       "  JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
                       "  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = p.AttendingDr1"
                       " WHERE p.DischDate IS NULL OR p.DischDate >= ?"
                       " ORDER BY p.IDNum"),
        {Value(now.addDays(-180))});
    std::vector<Slip> slips;
    // Kept apart from the slips because room charges are posted without a slip number.
    struct RoomCharge { int stay; QDateTime when; QString item, description; double rate; };
    std::vector<RoomCharge> roomCharges;
    for (int row = 0; row < admissions.recordCount(); ++row) {
        Stay s;
        s.idNum = admissions.value(row, 0).toString();
        s.hospNum = admissions.value(row, 1).toString();
        s.admitted = admissions.value(row, 2).toDateTime();
        s.discharged = admissions.value(row, 3).toDateTime();
        s.billed = admissions.value(row, 4).toDateTime();
        s.room = admissions.value(row, 5).toString();
        s.patientType = QStringLiteral("I");
        s.member = admissions.value(row, 8).toString().startsWith(u"PHILHEALTH");
        // Age is stored as text, and text that is not a number converts to 0, which counts as not
        // senior.
        s.senior = admissions.value(row, 9).toString().toInt() >= 60;
        s.company = !admissions.value(row, 13).toString().trimmed().isEmpty();
        s.doctorCode = admissions.value(row, 10).toString();
        s.doctorName = admissions.value(row, 11).toString() + QStringLiteral(", ") + admissions.value(row, 12).toString();
        // Taken before the push, so it is the position the stay is about to get.
        const int index = int(stays.size());
        stayOf.insert(s.idNum, index);
        stays.push_back(s);

        const QDateTime end = s.discharged.isValid() ? s.discharged : now;
        // Billing's room charge for every day begun in the room.
        const QString roomClass = admissions.value(row, 6).toString();
        // The day of discharge is free unless it is also the day of admission. In on the 1st and
        // out on the 4th makes three charges, for the 1st, 2nd and 3rd; in and out on the same day
        // makes one.
        for (QDate day = s.admitted.date(); day <= end.date(); day = day.addDays(1)) {
            if (s.discharged.isValid() && day == end.date() && day != s.admitted.date())
                break;
            // The first day is charged just after admission, later days at five past midnight.
            // Admission at 14:30 gives 14:31 that day and 00:05 the next.
            const QDateTime when = std::max(s.admitted.addSecs(60), QDateTime(day, QTime(0, 5), Qt::UTC));
            if (when >= now)
                break;
            roomCharges.push_back({index, when, QStringLiteral("RB-") + roomClass,
                                   QStringLiteral("ROOM AND BOARD, ROOM ") + s.room, admissions.value(row, 7).toDouble()});
        }
        // The unit's own slips: a few a day.
        for (QDate day = s.admitted.date(); day <= end.date(); day = day.addDays(1)) {
            // The count is drawn once, when the loop starts.
            for (int n = r.number(0, 2); n > 0; --n) {
                const QDateTime when(day, QTime(r.number(6, 22), r.number(0, 59), r.number(0, 59)), Qt::UTC);
                // Times are drawn over the whole day, so on the first and last days some fall
                // outside the stay and are dropped. Those days therefore tend to have fewer slips.
                if (when <= s.admitted || when >= end)
                    continue;
                // The number is left empty, as the order of posting is not known until all slips
                // are sorted.
                Slip slip{when, index, QStringLiteral("ZTK"), {}, r.pick(employees), {}, {}, 0};
                for (int k = r.number(1, 4); k > 0; --k)
                    slip.lines.push_back(lineOf(r, unitRevenue(r)));
                slips.push_back(std::move(slip));
            }
        }
    }

    // The requests of the log book: laboratory and x-ray charged by the unit
    // when it asked, the rest by the department when it processed them.
    const Recordset requests = b.db().execute(QStringLiteral(
        "SELECT LogID, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RequestDate, ProcessDate,"
        "       CancelDate, UserID, RequestNum FROM STATION.tbNurseLogBook ORDER BY LogID"));
    for (int row = 0; row < requests.recordCount(); ++row) {
        const auto found = stayOf.constFind(requests.value(row, 1).toString());
        if (found == stayOf.constEnd())
            continue;
        const QString revenue = requests.value(row, 2).toString();
        // The log book's amount is taken as the line's total and is not multiplied by the
        // quantity.
        const Line line{revenue, requests.value(row, 3).toString(), requests.value(row, 4).toString(),
                        requests.value(row, 5).toDouble(), requests.value(row, 6).toDouble()};
        const bool direct = revenue == u"LB" || revenue == u"XR";
        if (direct) {
            // Posted at the time of the request, whether or not it has been processed. The log
            // number lets the posting loop write the slip number back.
            Slip slip{requests.value(row, 7).toDateTime(), *found, QStringLiteral("ZTK"), {}, requests.value(row, 10).toString(),
                      {line}, {}, int(requests.value(row, 0).toDouble())};
            if (!requests.value(row, 9).isNull())
                slip.cancellations.push_back({0, requests.value(row, 9).toDateTime(), r.pick(supervisors),
                                              QStringLiteral("REQUEST CANCELLED")});
            slips.push_back(std::move(slip));
        } else if (!requests.value(row, 8).isNull()) {
            // The department's own request number, with its prefix.
            QString number = requests.value(row, 11).isNull() ? requests.value(row, 0).toString()
                                                              : requests.value(row, 11).toString();
            // Avoids a doubled prefix: for revenue AB, 1234 becomes AB-1234 while AB-1234 stays as
            // it is.
            if (!number.startsWith(revenue))
                number = revenue + u'-' + number;
            // The log number stays 0, so posting this slip leaves the log book's reference alone.
            slips.push_back({requests.value(row, 8).toDateTime(), *found, revenue, number,
                             QStringLiteral("%1 STAFF").arg(revenue), {line}, {}, 0});
        }
    }

    // Deliveries: the type of delivery, at the rate of the mother's room
    // class, with what the delivery used.
    const Recordset deliveries = b.db().execute(QStringLiteral(
        "SELECT l.IDNum, l.DeliveryDate, l.UserID, o.OtherRevenueID, o.OtherRevenue,"
        "       CASE r.RoomClassID WHEN 'A' THEN o.RateA WHEN 'B' THEN o.RateB WHEN 'C' THEN o.RateC"
        "                          WHEN 'D' THEN o.RateD WHEN 'E' THEN o.RateE WHEN 'F' THEN o.RateF"
        "                          WHEN 'G' THEN o.RateG ELSE o.RateH END"
        "  FROM STATION.tbNurseDeliveryList l"
        "  JOIN BUILD_FILE.tbCoOtherRevenue o ON o.OtherSectionID = 'ZTK' AND o.OtherRevenueID = l.DeliveryTypeID"
        "  LEFT JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = l.RoomID"
        " ORDER BY l.DeliveryID"));
    for (int row = 0; row < deliveries.recordCount(); ++row) {
        const auto found = stayOf.constFind(deliveries.value(row, 0).toString());
        const QDateTime when = deliveries.value(row, 1).toDateTime().addSecs(1800);
        // The charge follows the delivery by half an hour, so a delivery of ten minutes ago is not
        // charged yet.
        if (found == stayOf.constEnd() || when >= now)
            continue;
        Slip slip{when, *found, QStringLiteral("ZTK"), {}, deliveries.value(row, 2).toString(), {}, {}, 0, true};
        // One delivery at the rate chosen by the query. A room that is not on file has no class
        // and falls through to RateH.
        slip.lines.push_back({QStringLiteral("ZTK"), deliveries.value(row, 3).toString(), deliveries.value(row, 4).toString(), 1,
                              deliveries.value(row, 5).toDouble()});
        slip.lines.push_back(lineOf(QStringLiteral("PH"), "OXYTOCIN 10IU AMP", 2));
        slip.lines.push_back(lineOf(QStringLiteral("CS"), "STERILE GLOVES SIZE 7", 4));
        slips.push_back(std::move(slip));
    }

    // Today's out-patients of the unit: a slip for some of them.
    const Recordset visits = b.db().execute(
        QStringLiteral("SELECT IDNum, HospNum, AdmDate FROM PATIENT_DATA.tbOutPatient"
                       " WHERE DeptCode = 'ZTK' AND AdmDate >= ? ORDER BY IDNum"),
        {Value(QDateTime(now.date(), QTime(0, 0), Qt::UTC))});
    for (int row = 0; row < visits.recordCount(); ++row) {
        const QDateTime when = visits.value(row, 2).toDateTime().addSecs(60 * r.number(10, 60));
        // The chance is tested first, so every visit uses the same two draws up to this point,
        // even when its time turns out to lie ahead.
        if (!r.chance(0.4) || when >= now)
            continue;
        Stay s;
        s.idNum = visits.value(row, 0).toString();
        s.hospNum = visits.value(row, 1).toString();
        s.admitted = visits.value(row, 2).toDateTime();
        s.room = QStringLiteral("OPD/ER");
        // This type keeps the visit out of the payments below and leaves the doctor off its
        // charges.
        s.patientType = QStringLiteral("O");
        // Not entered in stayOf, because its only slip is built right here from the index just
        // added.
        stays.push_back(s);
        Slip slip{when, int(stays.size()) - 1, QStringLiteral("ZTK"), {}, r.pick(employees), {}, {}, 0};
        for (int k = r.number(1, 3); k > 0; --k)
            slip.lines.push_back(lineOf(r, unitRevenue(r)));
        slips.push_back(std::move(slip));
    }

    // A few of the unit's lines cancelled soon after.
    for (Slip &slip : slips) {
        // Department slips are not the unit's to cancel, and direct charges follow the cancel date
        // of the log book instead.
        if (slip.station != u"ZTK" || slip.logId || slip.delivery)
            continue;
        for (int i = 0; i < int(slip.lines.size()); ++i) {
            const QDateTime when = slip.when.addSecs(60 * r.number(10, 180));
            // About one line in forty. A cancellation that would lie in the future is dropped, so
            // the line stands.
            if (r.chance(0.025) && when < now)
                slip.cancellations.push_back({i, when, r.pick(supervisors), QString::fromUtf8(r.pick(cancelReasons))});
        }
    }

    // Must come before numbering, so that numbers follow time, and before pointers to the slips
    // are taken. Being stable, it leaves slips of the same moment in the order they were built.
    std::stable_sort(slips.begin(), slips.end(), [](const Slip &a, const Slip &c) { return a.when < c.when; });
    const QStringList chargeColumns = {"HospNum", "IDNum", "PatientType", "ChargeDate", "RevenueID", "ItemID",
                                       "Description", "Quantity", "Amount", "TransType", "ChargeSlip", "RoomID",
                                       "StationID", "UserID", "RequestDoctorCode", "RequestDoctorName", "SupervisorID",
                                       "CancelReason"};
    // Writes one charge row and leaves the stay's total to the caller, which adds for a D row and
    // subtracts for a C row. Both carry the line's quantity and amount unchanged, so only
    // TransType tells them apart.
    auto post = [&](const Stay &s, const QDateTime &when, const Line &line, const char *type, const Value &slip,
                    const QString &station, const QString &user, bool withDoctor, const Value &supervisor,
                    const Value &reason) {
        b.insert(QStringLiteral("BILLING.tbBillCharge"), chargeColumns,
                 {Value(s.hospNum), Value(s.idNum), Value(s.patientType), Value(when), Value(line.revenue), Value(line.item),
                  Value(line.description), Value(line.quantity), Value(line.amount), Value(type), slip, Value(s.room),
                  Value(station), Value(user), withDoctor ? Value(s.doctorCode) : Value(),
                  withDoctor ? Value(s.doctorName) : Value(), supervisor, reason});
    };
    // Here r is a room charge and hides the random source of the same name, so nothing can be
    // drawn inside this loop.
    for (const RoomCharge &r : roomCharges) {
        Stay &s = stays[size_t(r.stay)];
        post(s, r.when, {QStringLiteral("RB"), r.item, r.description, 1, r.rate}, "D", Value(), QStringLiteral("BILLING"),
             QStringLiteral("SYSTEM"), false, Value(), Value());
        s.total += r.rate;
    }
    int slipNumber = 10001;
    // Holds pointers into the slips and their cancellation lists, so neither may grow or be
    // reordered until the loop over it is done.
    std::vector<std::pair<QDateTime, std::pair<const Slip *, const Cancellation *>>> cancellations;
    for (Slip &slip : slips) {
        const bool unit = slip.station == u"ZTK";
        // Only the unit's slips use up a number: the first is Z10001T. Department slips keep the
        // one they came with.
        if (unit)
            slip.number = QStringLiteral("Z%1T").arg(slipNumber++);
        Stay &s = stays[size_t(slip.stay)];
        for (const Line &line : slip.lines) {
            post(s, slip.when, line, "D", Value(slip.number), slip.station, slip.user, unit && s.patientType == u"I", Value(),
                 Value());
            s.total += line.amount;
        }
        // Demo 88 picks the laboratory requests by this reference and skips log book rows without
        // one.
        if (slip.logId)
            b.db().execute(QStringLiteral("UPDATE STATION.tbNurseLogBook SET ReferenceNum = ? WHERE LogID = ?"),
                           {Value(slip.number), Value(slip.logId)});
        for (const Cancellation &c : slip.cancellations)
            cancellations.push_back({c.when, {&slip, &c}});
    }
    // Puts the cancellations of all slips into one time order. They are posted after every charge,
    // so a C row never comes before its D row.
    std::stable_sort(cancellations.begin(), cancellations.end(),
                     [](const auto &a, const auto &c) { return a.first < c.first; });
    for (const auto &[when, what] : cancellations) {
        const Slip &slip = *what.first;
        Stay &s = stays[size_t(slip.stay)];
        const Line &line = slip.lines[size_t(what.second->line)];
        post(s, when, line, "C", Value(slip.number), slip.station, slip.user, false, Value(what.second->supervisor),
             Value(what.second->reason));
        // A charge of 120 that is cancelled leaves the total where it was, and the patient is not
        // asked to pay for it.
        s.total -= line.amount;
    }

    // Payments: deposits while admitted; a discharged stay leaves nothing owing.
    struct Payment { QDateTime when; int stay; QString type; double amount; QString remarks; };
    std::vector<Payment> payments;
    for (int i = 0; i < int(stays.size()); ++i) {
        const Stay &s = stays[size_t(i)];
        if (s.patientType != u"I")
            continue;
        double paid = 0;
        if (r.chance(0.55)) {
            // Whole thousands, from 5,000 to 30,000.
            const double deposit = 1000.0 * r.number(5, 30);
            const QDateTime when = s.admitted.addSecs(60 * r.number(30, 180));
            // A deposit must have been made by now and before the patient left. If not, it is not
            // counted as paid either.
            if (when < now && (!s.discharged.isValid() || when < s.discharged)) {
                payments.push_back({when, i, QStringLiteral("DEPOSIT"), deposit, QStringLiteral("ADMISSION DEPOSIT")});
                paid += deposit;
            }
        }
        // Current stays end here, with a deposit at most.
        if (!s.discharged.isValid())
            continue;
        const QDateTime settled = s.billed.isValid() ? s.billed : s.discharged.addSecs(-3600);
        // Negative when the deposit exceeds the charges: 20,000 paid against 12,000 gives -8,000,
        // and none of the steps below adds a row.
        double owing = s.total - paid;
        if (s.member && owing > 0) {
            // Thirty percent of all charges, not of the balance, but no more than is owing. With
            // 10,000 charged and 5,000 deposited it is 3,000, leaving 2,000; after a deposit of
            // 9,000 it is cut to 1,000.
            const double benefit = std::min(std::round(s.total * 0.3), owing);
            payments.push_back({settled, i, QStringLiteral("PHIC"), benefit, QStringLiteral("PHILHEALTH BENEFIT")});
            owing -= benefit;
        }
        if (s.senior && owing > 0) {
            // Taken from what the benefit left and rounded to the cent: a balance of 2,000 gives
            // 400 and leaves 1,600.
            const double discount = std::round(owing * 0.2 * 100) / 100;
            payments.push_back({settled, i, QStringLiteral("DISCOUNT"), discount, QStringLiteral("SENIOR CITIZEN DISCOUNT")});
            owing -= discount;
        }
        // Less than half a cent is only a leftover of floating-point arithmetic and would round to
        // a payment of zero.
        if (owing > 0.005) {
            const int roll = r.number(1, 10);
            // A company account settles the whole remainder. Otherwise cash, card and check come
            // up 7, 2 and 1 times in ten; the roll is made in both cases, so the account does not
            // shift later draws.
            const QString type = s.company ? QStringLiteral("HMO")
                                           : roll <= 7 ? QStringLiteral("CASH") : roll <= 9 ? QStringLiteral("CARD")
                                                                                             : QStringLiteral("CHECK");
            payments.push_back({settled.addSecs(600), i, type, std::round(owing * 100) / 100,
                                s.company ? QStringLiteral("CHARGED TO COMPANY ACCOUNT") : QStringLiteral("FINAL PAYMENT")});
        }
    }
    // Sorted across all stays so that receipt and memo numbers rise with time. A benefit and a
    // discount settled at the same moment keep that order.
    std::stable_sort(payments.begin(), payments.end(), [](const Payment &a, const Payment &c) { return a.when < c.when; });
    int receipt = 300001, memo = 50001;
    for (const Payment &p : payments) {
        const Stay &s = stays[size_t(p.stay)];
        // Credits bring in no money at the cashier, so they are numbered as CM memos and entered
        // by BILLING.
        const bool credit = p.type == u"PHIC" || p.type == u"DISCOUNT" || p.type == u"HMO";
        // Only the chosen branch advances its counter, so receipts and memos each run without
        // gaps.
        b.insert(QStringLiteral("BILLING.tbBillPayment"),
                 {QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("PaymentDate"), QStringLiteral("ORNumber"),
                  QStringLiteral("PaymentType"), QStringLiteral("Amount"), QStringLiteral("Remarks"), QStringLiteral("UserID")},
                 {Value(s.hospNum), Value(s.idNum), Value(p.when),
                  Value(credit ? QStringLiteral("CM-%1").arg(memo++) : QStringLiteral("OR-%1").arg(receipt++)), Value(p.type),
                  Value(p.amount), Value(p.remarks), Value(credit ? "BILLING" : "CASHIER")});
    }
}

} // namespace hospitaldb
