/*
 * Sorts an admission's billed transactions onto summary lines, sets the resulting bill against the
 * patient's CDF, and gives five amounts with a yes-or-no answer. Classify picks the line for each
 * transaction by its revenue code and, where that code does not settle it, by place, item or
 * debit/credit code; SummaryLines keeps the sums. Compute_CDFSummary makes the reads and does the
 * arithmetic without a window, and Get_CDFSummary copies its amounts into frmCdfViewing. Text
 * codes pass through Clean_Code before they are compared, because the literals here are upper case
 * without blanks.
 */
#include "modcdf.h"

#include "frmcdfviewing.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/values/texts.h"

#include <QLatin1StringView>
#include <cmath>
#include <initializer_list>

namespace modCDF {

namespace {

// The match is exact, so the code must already be cleaned: "ph" would not match "PH".
bool isOneOf(const QString &code, std::initializer_list<const char *> codes)
{
    for (const char *c : codes)
        if (code == QLatin1StringView(c))
            return true;
    return false;
}

// Where the codes of a group land, tested in this order; the first group a
// code belongs to wins.
struct Group
{
    std::initializer_list<const char *> codes;
    Line line;
};

const Group kPlainGroups[] = {
    {{"X4", "OR", "OS", "RM"}, X4}, {{"X5"}, X5}, {{"X6"}, X6}, {{"X7", "DI", "KS"}, X7},
    {{"X8", "XR", "US", "CT"}, X8}, {{"X9", "NU"}, X9}, {{"Y1", "LB"}, Y1}, {{"Y2", "PT"}, Y2},
    {{"Y3", "NE"}, Y3}, {{"Y4", "EL", "HS"}, Y4}, {{"Y5", "PA"}, Y5}, {{"Y6", "PN"}, Y6},
};
// Classify tests these after "SS", so lines Z1 to Z4 can be reached by their own code or by a
// social security item.
const Group kCreditGroups[] = {
    {{"Z1"}, Z1}, {{"Z2"}, Z2}, {{"Z3"}, Z3}, {{"Z4"}, Z4}, {{"Z5", "PY"}, Z5},
    {{"Z6", "CD"}, Z6}, {{"Z7", "PP"}, Z7}, {{"Z8", "QF"}, Z8},
};

// The social security items, each its own credit line; -1 for any other.
int socialSecurityItem(const Value &itemId)
{
    const QString item = Clean_Code(itemId);
    // Item "SS3" gives 2, and Z1 + 2 is Z3; callers rely on Z1 to Z4 staying consecutive in the
    // enum.
    for (int i = 0; i < 4; ++i)
        if (item == QStringLiteral("SS%1").arg(i + 1))
            return i;
    return -1;
}

// Medicines and supplies (the X2 codes) that count elsewhere by the place
// they were issued from.
Line pharmacyLine(const Value &locationId)
{
    const QString location = Clean_Code(locationId);
    if (location == u"103")
        return X4;
    if (isOneOf(location, {"93", "109", "110"}))
        return X8;
    if (location == u"113")
        return Y5;
    if (location == u"114")
        return Other;
    return X2;
}

bool isHemodialysisRequest(const Value &hemorequest)
{
    // Numeric kinds are compared as numbers, so the answer does not hang on how a 1 is written as
    // text; a Null falls through, cleans to "" and is no request.
    if (hemorequest.kind() == Value::Kind::Integer || hemorequest.kind() == Value::Kind::Real
        || hemorequest.kind() == Value::Kind::Bool)
        return hemorequest.toDouble() == 1;
    return Clean_Code(hemorequest) == u"1";
}

// Central supply and nursing (the X3 codes): a hemodialysis request's
// supplies count on X7 wherever they came from; the others by place.
Line supplyLine(const BillingTransaction &t)
{
    // Tested before the place: a request's supplies from location 100 count on X7, not X4.
    if (isHemodialysisRequest(t.hemorequest))
        return X7;
    const QString location = Clean_Code(t.LocationID);
    if (isOneOf(location, {"100", "36"}))
        return X4;
    if (location == u"41")
        return X7;
    if (isOneOf(location, {"30", "26", "43"}))
        return X8;
    if (location == u"31")
        return Y5;
    if (location == u"22")
        return Other;
    return X3;
}

// Takes the revenue codes no list knows, the empty one included. The item outranks DrCr and DrCr
// outranks LGRP: item "SS2" with DrCr "P" lands on Z2, not MD.
Line unlistedLine(const BillingTransaction &t)
{
    const int item = socialSecurityItem(t.ItemID);
    if (item >= 0)
        return Line(Z1 + item);
    if (Clean_Code(t.DrCr) == u"P")
        return MD;
    if (Clean_Code(t.LGRP) == u"D")
        return Z6;
    return Other;
}

int column(const Recordset &rs, QStringView name)
{
    const int index = rs.fieldIndex(name);
    // Throwing the same error type as a failed read lets the caller's one catch handle a missing
    // column too.
    if (index < 0)
        throw DatabaseError(QStringLiteral("The transaction list has no column %1.").arg(name));
    return index;
}

} // namespace

QString Clean_Code(const Value &value)
{
    return value.isNull() ? QString() : values::trimBlanks(values::upper(value.toString()));
}

Line Classify(const BillingTransaction &t)
{
    const QString code = Clean_Code(t.RevenueID);
    if (code == u"CP")
        return CP;
    if (isOneOf(code, {"X1", "RA"}))
        return X1;
    if (isOneOf(code, {"X2", "PH", "PC"}))
        return pharmacyLine(t.LocationID);
    if (isOneOf(code, {"X3", "CS", "CC", "NS"}))
        return supplyLine(t);
    for (const Group &g : kPlainGroups)
        if (isOneOf(code, g.codes))
            return g.line;
    // An "SS" code never reaches unlistedLine: with an unknown item it is left out of the sums
    // instead of falling to Other.
    if (code == u"SS") {
        const int item = socialSecurityItem(t.ItemID);
        return item >= 0 ? Line(Z1 + item) : kNoLine;
    }
    for (const Group &g : kCreditGroups)
        if (isOneOf(code, g.codes))
            return g.line;
    if (code == u"MD")
        return MD;
    return unlistedLine(t);
}

void SummaryLines::add(const BillingTransaction &t)
{
    const Line line = Classify(t);
    // kNoLine equals kLines, one past the end of the array, so this test also keeps the index in
    // range.
    if (line != kNoLine)
        amount[size_t(line)] += t.Amount.isNull() ? 0.0 : t.Amount.toDouble();
}

double SummaryLines::totalCharges() const
{
    double sum = 0;
    // Indexes 0 to 16, X1 to MD. A line added to the enum before MD is summed here, one added
    // after it in totalCredits.
    for (int i = 0; i < kChargeLines; ++i)
        sum += amount[size_t(i)];
    return sum;
}

double SummaryLines::totalCredits() const
{
    double sum = 0;
    // Indexes 17 to 25; CP is among them, so it counts in the bill's credits as well as in
    // PaidCDF.
    for (int i = kChargeLines; i < kLines; ++i)
        sum += amount[size_t(i)];
    return sum;
}

// The used amount always moves the result away from 0: with 200 used, 500 becomes 700 and -500
// becomes -700.
double Paid_CDF(double lineCP, double utilized)
{
    if (!(utilized > 0))
        return lineCP;
    return lineCP >= 0 ? lineCP + utilized : lineCP - utilized;
}

bool isNumericAdmission(const QString &idNum)
{
    const QString number = values::trimBlanks(idNum);
    if (number.isEmpty())
        return false;
    for (QChar c : number)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The three reads are caught one by one, so a failure in one still lets the others fill their
// amounts; readsFailed remembers it for the answer.
bool Compute_CDFSummary(Workstation &ws, const QString &idNum, const QString &hospNum, CdfAmounts &amounts)
{
    Connection &db = ws.connection();
    bool readsFailed = false;
    auto failed = [&](const char *read, const DatabaseError &e) {
        qWarning("The CDF summary could not read %s: %s", read, qPrintable(e.description()));
        readsFailed = true;
    };

    SummaryLines lines;
    try {
        const bool numeric = isNumericAdmission(idNum);
        // The kind of number decides both the procedure and the argument it travels in: a numeric
        // admission goes first, any other second, with the unused one empty.
        const Recordset rs =
            numeric ? db.call(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney"),
                              {Value(idNum), Value(QString())})
                    : db.call(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney_Consolidated"),
                              {Value(QString()), Value(idNum)});
        // Looked up once, before the rows, so a missing column fails the read even when the list
        // is empty.
        const int revenue = column(rs, u"RevenueID"), amount = column(rs, u"Amount"),
                  location = column(rs, u"LocationID"), hemo = column(rs, u"hemorequest"), item = column(rs, u"ItemID"),
                  drCr = column(rs, u"DrCr"), lgrp = column(rs, u"LGRP");
        for (int r = 0; r < rs.recordCount(); ++r)
            lines.add({rs.value(r, revenue), rs.value(r, amount), rs.value(r, location), rs.value(r, hemo),
                       rs.value(r, item), rs.value(r, drCr), rs.value(r, lgrp)});
    } catch (const DatabaseError &e) {
        failed("the transaction list", e);
        // Rows added before the error would leave a partial bill; clearing them makes the whole
        // read count as 0.
        lines = {};
    }
    // The credits reduce the bill whichever sign their sum carries: charges of 1000 with credits
    // of 300 or -300 both give 700.
    amounts.HospBill = lines.totalCharges() - std::fabs(lines.totalCredits());

    bool cdfFound = false;
    amounts.TotalCDF = 0;
    try {
        // An aggregate without grouping returns one row even when nothing matches, so the fields
        // are read without an empty test; the count tells no CDF rows from rows that add up to 0.
        const Recordset cdf = db.execute(
            QStringLiteral("SELECT COUNT(*) AS CDFRows, IFNULL(SUM(Amount), 0) AS amount"
                           "  FROM Billing..tbDrebCDFTransaction WHERE hospnum = ?"),
            {Value(values::trimBlanks(hospNum))});
        cdfFound = cdf.field(u"CDFRows").toInteger() > 0;
        amounts.TotalCDF = cdf.field(u"amount").toDouble();
    } catch (const DatabaseError &e) {
        failed("the CDF granted", e);
    }

    double utilized = 0;
    try {
        const Recordset used = db.call(QStringLiteral("Billing..sp_Dreb_Get_UtilizedCDF"), {Value(hospNum)});
        // No row or a Null amount leaves 0, and Paid_CDF then returns line CP unchanged.
        if (!used.isEmpty() && !used.field(u"Amount").isNull())
            utilized = used.field(u"Amount").toDouble();
    } catch (const DatabaseError &e) {
        failed("the CDF utilized", e);
    }
    amounts.PaidCDF = Paid_CDF(lines.amount[CP], utilized);
    // With 5000 granted, 1000 on line CP and 500 used before, PaidCDF is 1500 and the balance
    // 3500.
    amounts.CDFBalance = amounts.TotalCDF - amounts.PaidCDF;
    amounts.NetHospBill = amounts.HospBill - amounts.TotalCDF - amounts.PaidCDF;
    // A negative balance also answers True; only 0 does not.
    return !readsFailed && cdfFound && amounts.CDFBalance != 0;
}

bool Get_CDFSummary(Workstation &ws, const QString &idNum, const QString &hospNum)
{
    CdfAmounts amounts;
    const bool answer = Compute_CDFSummary(ws, idNum, hospNum, amounts);
    // The amounts are stored whatever the answer, so those of an earlier patient do not stay in
    // the window.
    frmCdfViewing &viewing = ws.forms().get<frmCdfViewing>(ws);
    viewing.setHospBill(amounts.HospBill);
    viewing.setTotalCDF(amounts.TotalCDF);
    viewing.setPaidCDF(amounts.PaidCDF);
    viewing.setCDFBalance(amounts.CDFBalance);
    viewing.setNetHospBill(amounts.NetHospBill);
    return answer;
}

} // namespace modCDF
