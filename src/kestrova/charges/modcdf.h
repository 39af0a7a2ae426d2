// The CDF summary: the hospital bill of an admission as the billing lists
// its transactions, set against the CDF granted to the patient. The charge
// and cash-assessment windows run it at every load; its answer enables
// their hidden "CDF" button, and its five amounts wait in frmCdfViewing.
//
//     const bool withCdf = modCDF::Get_CDFSummary(ws, idNum, hospNum);
//     cmdCDF->setEnabled(withCdf);
//
// The summary only reads. A billing read that fails counts as 0, is put on
// the log and makes the answer False: a window never fails to open for it.
#pragma once

#include "platform/values/value.h"

#include <QString>
#include <array>

class Workstation;

namespace modCDF {

// Upper case, then without leading and trailing blanks; Null is "".
QString Clean_Code(const Value &value);

// One transaction of the billing's list, as the list gives it.
struct BillingTransaction
{
    Value RevenueID, Amount, LocationID, hemorequest, ItemID, DrCr, LGRP;
};

// The lines of the summary: 17 charge lines, then 9 credit lines.
enum Line {
    X1, X2, X3, X4, X5, X6, X7, X8, X9, Y1, Y2, Y3, Y4, Y5, Y6, Other, MD,
    Z1, Z2, Z3, Z4, Z5, Z6, Z7, Z8, CP,
    kLines,
    kNoLine = kLines, // added to no line
};
inline constexpr int kChargeLines = MD + 1;

// The line a transaction adds its amount to; kNoLine for code "SS" with
// an item other than SS1 to SS4.
Line Classify(const BillingTransaction &transaction);

// Running sums of one summary.
struct SummaryLines
{
    std::array<double, kLines> amount{};

    void add(const BillingTransaction &transaction);
    double totalCharges() const;
    double totalCredits() const;
};

// The five amounts the details window shows.
struct CdfAmounts
{
    double HospBill = 0, TotalCDF = 0, PaidCDF = 0, CDFBalance = 0, NetHospBill = 0;
};

// The CDF applied to the bill (line CP) with what the bills of earlier
// stays used: added while line CP is 0 or more, taken off below 0.
double Paid_CDF(double lineCP, double utilized);

// Summary of the admission's transactions and the hospital number's CDF;
// stores the five amounts into frmCdfViewing (not shown). True when the
// patient has CDF rows and the balance is not 0.
bool Get_CDFSummary(Workstation &ws, const QString &idNum, const QString &hospNum);

// The same, without a window: the amounts and the answer.
bool Compute_CDFSummary(Workstation &ws, const QString &idNum, const QString &hospNum, CdfAmounts &amounts);

// An admission number is numeric when it has characters and all of them are
// digits; an out-patient registration ("…B") is not.
bool isNumericAdmission(const QString &idNum);

} // namespace modCDF
