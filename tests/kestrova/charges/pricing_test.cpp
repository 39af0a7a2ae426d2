// Charge entry's lookups and prices, typed into the window: the rate of
// the room class or the OPD rate type, the fee mark-up of the unit's
// procedures (holiday, Sunday, Cancel, no marked-up price), the quantity,
// and the refusals of a line.
#include "chargefixture.h"

#include "kestrova/charges/frmmarkup.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using values::makeDateTime;
using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;

const QDateTime kSaturday = makeDateTime(2026, 3, 14, 9, 30, 0);
const QDateTime kSunday = makeDateTime(2026, 3, 15, 9, 30, 0);

enum class MarkUp { None, Ok, HolidayStat, Scheduled, Cancel };

struct PriceCase
{
    const char *what;
    ChargeFixture::Patient patient;
    const char *roomClass;   // in-patients
    const char *opdRateType; // out-patients
    const char *department, *code;
    const char *quantity;    // empty: as looked up
    MarkUp markUp;
    QDateTime day;
    const char *unitPrice, *amount, *orSection;
    bool noMarkedUpPrice = false;
};

TEST(ChargeEntryPricing, PricesEachLineByClassAndMarkUp)
{
    using P = ChargeFixture::Patient;
    const PriceCase cases[] = {
        {"in-patient, class C", P::In, "C", "", "LB", "CBC", "", MarkUp::None, kSaturday, "350", "350", ""},
        {"in-patient, class A", P::In, "A", "", "XR", "CXPA", "", MarkUp::None, kSaturday, "504", "504", ""},
        {"a class the service does not price", P::In, "G", "", "US", "UWAB", "", MarkUp::None, kSaturday, "", "0", ""},
        {"quantity 2.5", P::In, "C", "", "LB", "CBC", "2.5", MarkUp::None, kSaturday, "350", "875", ""},
        {"out-patient by OPD rate type B", P::Out, "C", "B", "LB", "CBC", "", MarkUp::None, kSaturday, "385", "385", ""},
        {"out-patient without a rate type", P::Out, "C", "", "LB", "CBC", "", MarkUp::None, kSaturday, "", "0", ""},
        {"unit service, not a procedure", P::In, "C", "", "ZTK", "ZTK-NCR", "", MarkUp::None, kSaturday, "300", "300", ""},
        {"procedure on a weekday", P::In, "C", "", "ZTK", "ZTK-IVI", "", MarkUp::Ok, kSaturday, "500", "500", "P"},
        {"procedure on a holiday, STAT", P::In, "C", "", "ZTK", "ZTK-IVI", "", MarkUp::HolidayStat, kSaturday, "650", "650", "P"},
        {"procedure on a Sunday, scheduled", P::In, "B", "", "ZTK", "ZTK-IVI", "2", MarkUp::Scheduled, kSunday, "880", "1760", "P"},
        {"procedure, mark-up cancelled", P::In, "C", "", "ZTK", "ZTK-IVI", "", MarkUp::Cancel, kSaturday, "500", "500", "P"},
        {"out-patient's procedure by rate type D", P::Out, "C", "D", "ZTK", "ZTK-IVI", "", MarkUp::Ok, kSaturday, "450", "450", "P"},
        {"procedure without a marked-up price", P::In, "C", "", "ZTK", "ZTK-IVI", "", MarkUp::HolidayStat, kSaturday, "500", "500", "P", true},
    };
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    for (const PriceCase &c : cases) {
        SCOPED_TRACE(c.what);
        f.database().clock().setFixed(c.day);
        f.setRoomClass(QString::fromLatin1(c.roomClass));
        f.setOPDRateType(QString::fromLatin1(c.opdRateType));
        if (c.noMarkedUpPrice)
            f.db().execute(QStringLiteral("DELETE FROM STATION.tbZTKFeeMarkUp"));
        // The window of the previous case, emptied and filled for this one.
        f.open(c.patient).entry->Ignore_Click();
        if (c.markUp != MarkUp::None)
            dialogs.expectModal<frmMarkUp>([markUp = c.markUp](frmMarkUp &w) {
                switch (markUp) {
                case MarkUp::HolidayStat:
                    testui::click(*w.chkHoliday);
                    testui::click(*w.opt30[0]);
                    break;
                case MarkUp::Scheduled:
                    testui::click(*w.opt30[1]);
                    break;
                case MarkUp::Cancel:
                    testui::click(*w.cmdCancel);
                    return;
                default:
                    break;
                }
                testui::click(*w.cmdOption);
            });
        f.typeLine(QString::fromLatin1(c.department), QString::fromLatin1(c.code), QString::fromLatin1(c.quantity));
        dialogs.verifyAllShown();
        EXPECT_EQ(f.cell(1, 2), QString::fromLatin1(c.code));
        EXPECT_EQ(f.cell(1, 5), QString::fromLatin1(c.unitPrice));
        EXPECT_EQ(f.cell(1, 6), QString::fromLatin1(c.amount));
        EXPECT_EQ(f.cell(1, 7), QString()) << "a service has no store";
        EXPECT_EQ(f.cell(1, 8), QStringLiteral("AR-%1-1").arg(QLatin1String(c.department)));
        EXPECT_EQ(f.cell(1, 9), QString::fromLatin1(c.orSection));
        EXPECT_EQ(f.cell(1, 10), QString::fromLatin1(c.unitPrice)) << "the price as looked up";
        EXPECT_EQ(f.entry().currentRow(), 2) << "a complete line opens the next row";
        EXPECT_EQ(f.entry().currentColumn(), 1);
    }
}

TEST(ChargeEntryPricing, TheStatSurchargeRaisesTheProceduresOnly)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    frmCharge &w = f.open();
    dialogs.expectModal<frmMarkUp>([](frmMarkUp &m) { testui::click(*m.cmdOption); });
    f.typeLine("ZTK", "ZTK-IVI", "2");
    f.typeLine("LB", "CBC");
    dialogs.verifyAllShown();
    EXPECT_FALSE(w.fraStat->isVisibleTo(&w)) << "the frame is never shown";
    w.optStat[0]->setChecked(true);
    w.Apply_StatSurcharge();
    EXPECT_EQ(f.cell(1, 6), QStringLiteral("1250"));
    EXPECT_EQ(f.cell(2, 6), QStringLiteral("350"));
    w.optStat[1]->setChecked(true);
    w.Apply_StatSurcharge();
    EXPECT_EQ(f.cell(1, 6), QStringLiteral("1000"));
}

struct Refusal
{
    const char *what;
    const char *keys; // typed into the window from row 1, column 1
    const char *message; // nullptr: none
    Icon icon;
    const char *title;   // nullptr: the program's
    Answer answer;
    const char *row1;    // columns 1 to 10 of row 1 afterwards
    int column;          // the editor's column afterwards
    int rows;            // data rows afterwards: a complete line opens the next
    bool postedToday = false;
};

TEST(ChargeEntryPricing, RefusesWhatCannotBeCharged)
{
    const QString posted = QStringLiteral("This Item has been POSTED TODAY AT 03/14/2026 08:15:00 AM! Do you wish to REPEAT it ?");
    const Refusal cases[] = {
        {"a department that is not among the labels", "QQ{Enter}", "Department Code Not Exist!!!", Icon::None, nullptr,
         Answer::Ok, "|||||||||", 1, 1},
        {"a code under a department that is not one moves on without a lookup", "{End}CBC{Enter}", nullptr, Icon::None,
         nullptr, Answer::Ok, "|||||||||", 4, 1},
        {"a code the search does not find", "LB{Enter}NOSUCH{Enter}", nullptr, Icon::None, nullptr, Answer::Ok,
         "LB|||||||||", 2, 1},
        {"a quantity of 0", "LB{Enter}CBC{Enter}{Home}{End}0{Enter}", "Quantity should be greater than Zero!", Icon::None,
         nullptr, Answer::Ok, "LB|CBC|COMPLETE BLOOD COUNT|1|350|350||AR-LB-1||350", 4, 2},
        {"posted today, not repeated", "LB{Enter}CBC{Enter}", nullptr, Icon::Critical, "Message ", Answer::No,
         "LB|||||||||", 2, 1, true},
        {"posted today, repeated", "LB{Enter}CBC{Enter}", nullptr, Icon::Critical, "Message ", Answer::Yes,
         "LB|CBC|COMPLETE BLOOD COUNT|1|350|350||AR-LB-1||350", 4, 2, true},
    };
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.what);
        f.db().execute(QStringLiteral("DELETE FROM BILLING.tbBillCharge"));
        if (c.postedToday)
            f.database().insert(QStringLiteral("BILLING.tbBillCharge"),
                                {{"HospNum", Value("H0101")}, {"IDNum", Value("260400")},
                                 {"ChargeDate", Value(makeDateTime(2026, 3, 14, 8, 15, 0))}, {"RevenueID", Value("LB")},
                                 {"ItemID", Value("CBC")}, {"TransType", Value("D")}, {"ChargeSlip", Value("Z10040T")},
                                 {"ARCode", Value("AR-LB-1")}});
        f.open().entry->Ignore_Click();
        if (c.postedToday)
            dialogs.expectMessage(posted, QString::fromLatin1(c.title), c.icon, c.answer);
        else if (c.message)
            dialogs.expectMessage(QString::fromLatin1(c.message), QString(), c.icon, c.answer);
        typeKeys(QString::fromLatin1(c.keys));
        dialogs.verifyAllShown();
        EXPECT_EQ(f.row(1), QString::fromLatin1(c.row1));
        EXPECT_EQ(f.entry().currentColumn(), c.column);
        EXPECT_EQ(f.entry().dataRows(), c.rows);
    }
}

TEST(ChargeEntryPricing, RefusesTheSameServiceTwiceOnTheSlip)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    f.open();
    f.typeLine("LB", "CBC");
    dialogs.expectMessage(QStringLiteral("Can't charge the same Service !"), QString(), Icon::None);
    typeKeys(QStringLiteral("LB{Enter}CBC{Enter}"));
    dialogs.verifyAllShown();
    EXPECT_EQ(f.row(2), QStringLiteral("LB|||||||||"));
    // The same code of another department is another line.
    f.service(QStringLiteral("XR"), QStringLiteral("CBC2"), QStringLiteral("CHEST AP"), 400, QStringLiteral("XR"));
    typeKeys(QStringLiteral("{Home}XR{Enter}CBC2{Enter}{Enter}"));
    EXPECT_EQ(f.cell(2, 2), QStringLiteral("CBC2"));
}

TEST(ChargeEntryPricing, ShowsThePromptOfEachColumnAndTheDepartments)
{
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    frmCharge &w = f.open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("POST CHARGES"));
    EXPECT_EQ(w.lblDepartment[0]->text(), QStringLiteral("ZTK - LUMERIC UNIT SERVICES"));
    EXPECT_EQ(w.lblDepartment[8]->text(), QStringLiteral("MD - DOCTOR'S FEE"));
    EXPECT_EQ(w.lblMessage->text(), QStringLiteral("Type the Charging Code..(See Department Codes for the list)"));
    typeKeys(QStringLiteral("LB{Enter}"));
    EXPECT_EQ(w.lblMessage->text(),
              QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key"));
    typeKeys(QStringLiteral("CBC{Enter}"));
    EXPECT_EQ(w.lblMessage->text(), QStringLiteral("Type how many quantity to charge..."));
    EXPECT_EQ(w.txtEntry->text(), QStringLiteral("1"));
    typeKeys(QStringLiteral("{Enter}"));
    f.typeLine("ZTK", "ZTK-NCR");
    testui::saveScreenshot(w, QStringLiteral("charges_entry"));
}

} // namespace
