// The charge slip as a document: the hospital's heading, the slip number,
// the patient block, one line a posted line with its department, code,
// description, quantity, unit price and amount, the total, the nurse and
// the copy mark; written to a PDF for a person to look at.
#include "chargedata.h"

#include "kestrova/charges/chargeslip.h"
#include "platform/reports/reportdocument.h"
#include "platform/reports/reportpainter.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QPdfDocument>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

TEST(ChargeSlip, PrintsTheLinesOfItsOwnSlipWithTheirTotal)
{
    ScriptedDialogs dialogs;
    ChargeData f(dialogs);
    // The stock lines of the slip as the save staged them, its services as
    // the account holds them, and another slip's lines, which stay off.
    auto stage = [&](const char *slip, const char *dept, const char *item, const char *name, double qty, double amount) {
        f.db().call(QStringLiteral("STATION..sp_ZTK_SaveChargePrint"),
                    {Value(item), Value(QString::number(amount)), Value(QString::number(qty)), Value(dept), Value(name),
                     Value(slip)});
    };
    stage("Z10050T", "PH", "PH-0101", "PARACETAMOL 500MG TAB", 4, 18);
    stage("Z10050T", "CS", "CS-0201", "IV CANNULA G22", 1, 95);
    stage("Z10049T", "CS", "CS-0999", "ANOTHER SLIP'S LINE", 1, 10);
    for (const char *item : {"CBC", "ZTK-NCR"})
        f.database().insert(QStringLiteral("BILLING.tbBillCharge"),
                            {{"HospNum", Value("H0101")}, {"IDNum", Value("260400")},
                             {"ChargeDate", Value(makeDateTime(2026, 3, 14, 15, 4, 5))},
                             {"RevenueID", Value(item[0] == 'C' ? "LB" : "ZTK")}, {"ItemID", Value(item)},
                             {"Description", Value(item[0] == 'C' ? "COMPLETE BLOOD COUNT" : "NURSING CARE, 24 HOURS")},
                             {"Quantity", Value(item[0] == 'C' ? 2.0 : 1.0)}, {"Amount", Value(item[0] == 'C' ? 700.0 : 300.0)},
                             {"TransType", Value("D")}, {"ChargeSlip", Value("Z10050T")}, {"StationID", Value("ZTK")}});

    ChargeSlipValues v;
    v.ChargeSlip = QStringLiteral("Z10050T");
    v.PatientName = QStringLiteral("VILLANUEVA, ROSA");
    v.HospNum = QStringLiteral("H0101");
    v.AgeSex = QStringLiteral("54 / F");
    v.Membership = QStringLiteral("NON-MEMBER");
    v.Payer = QStringLiteral("PERSONAL");
    v.RoomID = QStringLiteral("305");
    v.IDNum = QStringLiteral("260400");
    v.ChargeDate = v.PrintDate = QStringLiteral("03/14/2026 03:04:05 PM");
    v.Doctor = QStringLiteral("SANTOS ,MARIA");
    v.ADMType = QStringLiteral("REGULAR");
    v.NurseName = v.PreparedBy = QStringLiteral("DELA CRUZ, ANA REYES");
    v.NurseIdName = QStringLiteral("(2001) DELA CRUZ, ANA REYES");
    v.CopyMark = QStringLiteral("ORIGINAL COPY");
    charges::Print_ChargeSlip(f.ws(), v, QStringLiteral("Print ChargeSlip"));

    const ReportDocument &doc = f.shownSlip();
    ASSERT_EQ(doc.pageCount(), 1);
    const QString page = doc.texts(0).join(u'\n');
    for (const char *shown :
         {"SAN ISIDRO GENERAL HOSPITAL", "CHARGE SLIP", "Z10050T", "VILLANUEVA, ROSA", "H0101", "54 / F", "260400",
          "305", "NON-MEMBER", "PERSONAL", "REGULAR", "SANTOS ,MARIA", "03/14/2026 03:04:05 PM",
          "PH - PHARMACY", "PARACETAMOL 500MG TAB", "4.50", "18.00", "CS - CENTRAL SUPPLY ROOM", "IV CANNULA G22",
          "LB - LABORATORY", "COMPLETE BLOOD COUNT", "350.00", "700.00", "NURSING CARE, 24 HOURS", "1,113.00",
          "(2001) DELA CRUZ, ANA REYES", "ORIGINAL COPY", "4 line(s)"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_FALSE(page.contains(QStringLiteral("ANOTHER SLIP'S LINE")));

    const QString pdf = QDir(testui::screenshotFolder(QStringLiteral("reports"))).filePath(QStringLiteral("Charge_Slip_New.pdf"));
    reports::writePdf(doc, pdf);
    QPdfDocument written;
    ASSERT_EQ(written.load(pdf), QPdfDocument::Error::None);
    EXPECT_TRUE(written.getAllText(0).text().contains(QStringLiteral("PARACETAMOL 500MG TAB")));
}

} // namespace
