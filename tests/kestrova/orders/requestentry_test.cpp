// Request entry, typed from the keyboard over the chart's order area: the
// lookup of a typed code with each of its refusals, the price of each room
// class, the laboratory profiles, Accept and Exit, and the three search
// buttons that open the window.
#include "components/codesearchlisting.h"
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/frmremarks.h"
#include "kestrova/orders/frmrequest.h"
#include "kestrova/orders/laboratoryprofiles.h"
#include "keyscript.h"
#include "orderfixture.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString. The macros open that namespace when Qt is built inside one and do nothing otherwise.
// With it, a failed comparison prints the text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using values::makeDateTime;
using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;

const QString kTitle = QStringLiteral("Message");
// The log book cases lean on this moment: an exam processed at 07:15 of the same day counts as
// processed today, while one requested the evening before and not processed is pending.
const QDateTime kNow = makeDateTime(2026, 12, 30, 10, 0, 0);
// The prompt follows the cursor's column: this one belongs to column 1, the code, and the next one
// to column 6, STAT.
const char *const kExamPrompt =
    "Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key";
const char *const kStatPrompt = "Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine";

// The chart's order area with a small catalogue of every department the
// window serves (room class C: laboratory, x-ray and ultrasound at 1.12 of
// their ward price, the other sections likewise), and the window over it.
struct Entry : OrderTab
{
    // Held by reference, so the dialogs must outlive the Entry. Each test declares them first,
    // which makes them go last.
    ScriptedDialogs &dialogs;
    // Null until open() has run, and the helpers below that read the window do not check for it.
    // As a member of the derived struct it is destroyed before the base's page, which it was built
    // with.
    std::unique_ptr<frmRequest> window;

    explicit Entry(ScriptedDialogs &d) : dialogs(d)
    {
        // The catalogue and the clock are set up first and load() comes last, so whatever the page
        // loads is already in place.
        database().clock().setFixed(kNow);
        catalogue.lab("CBC", "COMPLETE BLOOD COUNT", "HEM", 350);
        // The specimen shows up in cell 8 of an entry row: 01 for CBC, and 0 for the exams that
        // have none listed here.
        catalogue.specimen(QStringLiteral("CBC"), QStringLiteral("01"), Value("WHOLE BLOOD (EDTA)"));
        // Shares its first letters with CBC, so typing CB has two exams to offer while the full
        // code CBC still picks one at once.
        catalogue.lab("CBCP", "CBC WITH PLATELET COUNT", "HEM", 420);
        catalogue.lab("CHOL", "TOTAL CHOLESTEROL", "CHM", 250);
        catalogue.lab("TRIG", "TRIGLYCERIDES", "CHM", 300);
        catalogue.lab("HDL", "HDL CHOLESTEROL", "CHM", 320, {}, Value("N"));
        catalogue.lab("LIPP", "LIPID PROFILE", "CHM", 1050);
        // The members come out in this order in the profile grids, as CHOL/LIPP, TRIG/LIPP and
        // HDL/LIPP.
        catalogue.profile(QStringLiteral("LIPP"), {"CHOL", "TRIG", "HDL"});
        // With a rate of 0 the amount cell stays empty instead of showing a zero.
        catalogue.lab("GXPT", "GENEXPERT MTB/RIF", "MB", 0); // sent out, not priced
        catalogue.xray("CXPA", "CHEST PA", 420);
        catalogue.ultra("UWAB", "WHOLE ABDOMEN ULTRASOUND", 2400);
        catalogue.otherRevenue(QStringLiteral("MI"), QStringLiteral("MBRP"), QStringLiteral("MRI BRAIN, PLAIN"), 20000);
        // The last argument goes with the price table further down, where this service has amounts
        // for classes A to E and none from F on.
        catalogue.otherRevenue(QStringLiteral("WC"), QStringLiteral("WNST"), QStringLiteral("NON-STRESS TEST"), 1000, u'F');
        // A service of another section with a code the MRI section does not have.
        catalogue.otherRevenue(QStringLiteral("WC"), QStringLiteral("WPAP"), QStringLiteral("PAP SMEAR"), 600);
        load();
    }

    // Opens the window directly, doing the part of the chart's search buttons: caption and
    // department are set before it is shown. A second call replaces the window, so a reference
    // returned earlier is dead from then on.
    frmRequest &open(const QString &department)
    {
        window = std::make_unique<frmRequest>(ws(), page, page.window());
        window->setWindowTitle(frmRequest::captionOf(department));
        window->txtDept->setText(department);
        // typeKeys names no target widget, so the window has to be the active one before keys are
        // sent.
        testui::showActive(*window);
        return *window;
    }

    KeyedEntryGrid &entry() const { return *window->entry; }
    // Cells 1 to 11 of an entry row.
    QString row(int r) const
    {
        // Column 0 holds the row number and is left out. An empty row therefore reads as eleven
        // empty cells, which is ten bars and nothing else.
        QStringList cells;
        for (int c = 1; c <= 11; ++c)
            cells << window->mshflexEntry->textMatrix(r, c);
        return cells.join(u'|');
    }
    // A code typed and committed, through the remarks dialog, then STAT and
    // remarks left as they are: the cursor ends in column 1 of the next row.
    void order(const QString &code)
    {
        // The answer is queued before the keys, because the remarks dialog opens while typeKeys is
        // still running. The first Enter looks the code up, the second leaves STAT and the third
        // leaves the remarks. Use it only for a code that is accepted without any other message.
        expectRemarksEnter(dialogs);
        typeKeys(code + QStringLiteral("{Enter}{Enter}{Enter}"));
        dialogs.verifyAllShown();
    }
    // A tick in the chart's laboratory list that passes to its order line.
    void tickInChart(const QString &code)
    {
        // A tick in the chart asks for remarks too, so it needs its own queued answer.
        expectRemarksEnter(dialogs);
        click(*page.lstListLaboratory, code);
        dialogs.verifyAllShown();
    }
    // The warning of a profile that takes the place of an exam ordered.
    void expectReplaced(const QString &member)
    {
        // This warning comes when the profile is typed after its member, and the member gives way.
        // In the opposite order the member is refused, with a text that begins "This Exam".
        dialogs.expectMessage(QStringLiteral("The Exam %1 in the ORDER LIST is included in this Profile(LIPID PROFILE)").arg(member),
                              kTitle, Icon::Exclamation);
    }
    void logBook(const QString &code, const QString &department, const QDateTime &requested,
                 const QDateTime &processed = {})
    {
        // Without a valid processed time the ProcessDate is stored as null, which makes the
        // request a pending one. With a time it is a processed one.
        database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                          {{"IDNum", Value(chart.idNum)}, {"ItemID", Value(code)}, {"RevenueID", Value(department)},
                           {"RequestDate", Value(requested)}, {"ProcessDate", processed.isValid() ? Value(processed) : Value()}});
    }
    QStringList profileRows(const FlexGrid &grid) const
    {
        QStringList rows;
        // The empty test comes first, so that a blank row in a grid counted as empty does not turn
        // up as a lone slash.
        if (profilegrid::isEmpty(grid))
            return rows;
        for (int j = 1; j < grid.rows(); ++j)
            rows << profilegrid::read(grid, j).ExamID + u'/' + profilegrid::read(grid, j).ProfileID;
        return rows;
    }
    // The window collects profile members in a grid of its own, and the chart's grid receives them
    // on Accept. Tests compare the two to tell what has been typed from what has been handed over.
    QStringList windowProfile() const { return profileRows(*window->mshflexProfileList); }
    QStringList chartProfile() const { return profileRows(*page.mshflexProfileList); }
    QStringList entryCodes() const
    {
        QStringList codes;
        // Runs through the last row, so the blank row waiting for the next code is part of the
        // result: CHOL, CBC and TRIG typed give those three and then an empty string.
        for (int r = 1; r <= entry().lastRow(); ++r)
            codes << window->mshflexEntry->textMatrix(r, 1);
        return codes;
    }
};

// Row 0 of the list is its heading, so 1 means the first exam listed. A negative row leaves the
// list with Cancel. The codes listed are checked either way, in order.
void pickListed(ScriptedDialogs &dialogs, int row, const QStringList &listed)
{
    // Row and codes are captured by value, because the handler runs only when the list opens, long
    // after this function has returned.
    dialogs.expectModal<Dalmoret::CodeSearchListing>([row, listed](Dalmoret::CodeSearchListing &list) {
        QStringList codes;
        for (int r = 1; r < list.grdList->rows(); ++r)
            codes << list.grdList->textMatrix(r, 0);
        EXPECT_EQ(codes, listed);
        if (row < 0) {
            list.cmdCancel->click();
            // Leaves here so that a cancelled list is not also given a choice and an OK.
            return;
        }
        list.grdList->setCurrentCell(row, 0);
        list.cmdOK->click();
    });
}

// The remarks dialog answered with a script of its own, then Enter.
void answerRemarks(ScriptedDialogs &dialogs, std::function<void(frmRemarks &)> script)
{
    // The script is copied into the handler for the same reason as above. It should only fill the
    // dialog in, since the click after it is what ends the dialog.
    dialogs.expectModal<frmRemarks>([script](frmRemarks &w) {
        script(w);
        w.Command1->click();
    });
}

// ---- The lookup of a typed code ---------------------------------------------------

TEST(RequestEntry, TheLookupOfATypedCodeAndEachOfItsRefusals)
{
    // The times are turned into text by Value itself, so the expected message follows its format
    // and does not spell one out.
    const QString pending = QStringLiteral("The same exam had been requested at...")
                            + Value(makeDateTime(2026, 12, 29, 21, 40, 0)).toString() + QStringLiteral("   and it is Pending...");
    const QString processed = QStringLiteral("This Request has been PROCCESSED TODAY AT ")
                              + Value(makeDateTime(2026, 12, 30, 7, 15, 0)).toString()
                              + QStringLiteral("! Do you wish to REPEAT it ?");
    const auto exclamation = [](const char *text) { return shown(QString::fromUtf8(text), kTitle, Icon::Exclamation); };
    const auto remarksEnter = [](Entry &e) { expectRemarksEnter(e.dialogs); };
    using Message = ScriptedDialogs::ExpectedMessage;
    const struct
    {
        const char *what;
        const char *department;
        // May be left empty. It runs with the window already open, so it can type rows as well as
        // prepare orders, log book entries and dialog answers.
        std::function<void(Entry &)> before; // rows, orders and answers before the keys
        const char *keys;
        // Queued after the step above has run, so these come behind any dialog that step has
        // queued.
        QList<Message> messages;
        int row;             // the row the keys went to
        // Cells in order: code, name, quantity, amount, section, STAT, remarks, specimen, two
        // flags that stay 0 in these cases, and the morning pick-up. A refused code leaves them
        // all empty.
        const char *cells;   // its cells 1 to 11 afterwards
        // After an accepted code the editor already stands on STAT and shows its value. A
        // duplicate, in the window or in the chart, clears the editor, while the pending,
        // processed and profile refusals leave the typed code standing.
        const char *editor;
        int column;
        // A priced exam opens a blank row below it, so row 1 filled gives 2. A refusal, or an exam
        // without a price in a fresh row, opens none.
        int rows;
        const char *prompt;
    } cases[] = {
        {"a code picks its exam at once", "LB", remarksEnter, "cbc{Enter}", {}, 1,
         "CBC|COMPLETE BLOOD COUNT|1| 392|HEM|N||01|0|0|0", "N", 6, 2, kStatPrompt},
        {"first letters list the exams by code and name", "LB",
         [](Entry &e) {
             // The list goes by name, so CBCP, "CBC WITH PLATELET COUNT", stands before CBC,
             // "COMPLETE BLOOD COUNT". Row 1 picks CBCP, whose 420 at 1.12 is 470.4 and shows as
             // 470.
             pickListed(e.dialogs, 1, {"CBCP", "CBC"});
             expectRemarksEnter(e.dialogs);
         },
         "CB{Enter}", {}, 1, "CBCP|CBC WITH PLATELET COUNT|1| 470|HEM|N||0|0|0|0", "N", 6, 2, kStatPrompt},
        {"a list left without a choice changes nothing", "LB", [](Entry &e) { pickListed(e.dialogs, -1, {"TRIG"}); },
         "TRI{Enter}", {}, 1, "||||||||||", "TRI", 1, 1, kExamPrompt},
        {"a text that matches no exam changes nothing", "LB", {}, "ZZ{Enter}", {}, 1, "||||||||||", "ZZ", 1, 1, kExamPrompt},
        {"an exam of another department is not found", "XR", {}, "CBC{Enter}", {}, 1, "||||||||||", "CBC", 1, 1, kExamPrompt},
        {"the same exam in another row", "LB", [](Entry &e) { e.order(QStringLiteral("CBC")); }, "CBC{Enter}",
         {exclamation("Can't Request the Same Examination!")}, 2, "||||||||||", "", 1, 2, kExamPrompt},
        {"already in the chart's order grid for the department", "LB",
         [](Entry &e) { e.page.Add_OrderLine(OrderLine{"LB", "CBC", "Complete blood count", "1"}); }, "CBC{Enter}",
         {exclamation("Examination is already in the Orders List!")}, 1, "||||||||||", "", 1, 1, kExamPrompt},
        {"the same code ordered under another department", "LB",
         [](Entry &e) {
             // The check against the chart compares department and code together, so CBC under XR
             // does not stand in the way of CBC under LB.
             e.page.Add_OrderLine(OrderLine{"XR", "CBC", "Other", "1"});
             expectRemarksEnter(e.dialogs);
         },
         "CBC{Enter}", {}, 1, "CBC|COMPLETE BLOOD COUNT|1| 392|HEM|N||01|0|0|0", "N", 6, 2, kStatPrompt},
        {"pending", "LB", [](Entry &e) { e.logBook("CBC", "LB", makeDateTime(2026, 12, 29, 21, 40, 0)); }, "CBC{Enter}",
         {shown(pending, QStringLiteral("Message "), Icon::None)}, 1, "||||||||||", "CBC", 1, 1, kExamPrompt},
        {"processed today, not repeated", "XR",
         [](Entry &e) { e.logBook("CXPA", "XR", makeDateTime(2026, 12, 30, 6, 0, 0), makeDateTime(2026, 12, 30, 7, 15, 0)); },
         "CXPA{Enter}", {shown(processed, QStringLiteral("Message "), Icon::Critical, Answer::No)}, 1, "||||||||||", "CXPA",
         1, 1, kExamPrompt},
        {"processed today, repeated", "XR",
         [&processed](Entry &e) {
             e.logBook("CXPA", "XR", makeDateTime(2026, 12, 30, 6, 0, 0), makeDateTime(2026, 12, 30, 7, 15, 0));
             // The question is asked before the remarks dialog opens, so it is queued here ahead
             // of that answer. In the messages column it would be queued too late.
             e.dialogs.expect(shown(processed, QStringLiteral("Message "), Icon::Critical, Answer::Yes));
             expectRemarksEnter(e.dialogs);
         },
         "CXPA{Enter}", {}, 1,
         "CXPA|CHEST PA|1| 470||N||0|0|0|0", "N", 6, 2, kStatPrompt},
        {"a member of a profile typed here", "LB", [](Entry &e) { e.order(QStringLiteral("LIPP")); }, "CHOL{Enter}",
         {exclamation("This Exam TOTAL CHOLESTEROL is included in this Profile(LIPID PROFILE)")}, 2, "||||||||||", "CHOL",
         1, 2, kExamPrompt},
        {"a member of a profile the chart orders", "LB",
         [](Entry &e) {
             // The profile is ticked after the window has opened, so the refusal shows that the
             // lookup reads the chart's profile as it is at that moment.
             e.tickInChart(QStringLiteral("LIPP"));
             // The click went to the chart, so the window is made active again before the keys are
             // sent.
             testui::showActive(*e.window);
         },
         "TRIG{Enter}", {exclamation("This Exam TRIGLYCERIDES is included in this Profile(LIPID PROFILE)")}, 1,
         "||||||||||", "TRIG", 1, 1, kExamPrompt},
        {"an x-ray exam: no section, no specimen to choose", "XR",
         [](Entry &e) { answerRemarks(e.dialogs, [](frmRemarks &w) { EXPECT_FALSE(w.cmdSpecimen->isEnabled()); }); },
         "CXPA{Enter}", {}, 1, "CXPA|CHEST PA|1| 470||N||0|0|0|0", "N", 6, 2, kStatPrompt},
        {"an ultrasound exam", "US", remarksEnter, "UWAB{Enter}", {}, 1, "UWAB|WHOLE ABDOMEN ULTRASOUND|1| 2688||N||0|0|0|0",
         "N", 6, 2, kStatPrompt},
        {"an MRI service by its section's code", "MI", remarksEnter, "MBRP{Enter}", {}, 1,
         "MBRP|MRI BRAIN, PLAIN|1| 22400||N||0|0|0|0", "N", 6, 2, kStatPrompt},
        {"a service of the centre for women", "WC", remarksEnter, "WPAP{Enter}", {}, 1, "WPAP|PAP SMEAR|1| 672||N||0|0|0|0",
         "N", 6, 2, kStatPrompt},
        {"a service of the other section is not found", "MI", {}, "WPAP{Enter}", {}, 1, "||||||||||", "WPAP", 1, 1,
         kExamPrompt},
        {"room class F: a laboratory exam has no price and opens no row", "LB",
         [](Entry &e) {
             // The blanks around the letter are deliberate: the class is matched without them. A
             // laboratory exam has no price in class F, yet it is found and its row is filled,
             // with the amount empty.
             e.ws().SelectedPatient.PatientRoomClass = QStringLiteral(" F ");
             expectRemarksEnter(e.dialogs);
         },
         "CBC{Enter}", {}, 1, "CBC|COMPLETE BLOOD COUNT|1||HEM|N||01|0|0|0", "N", 6, 1, kStatPrompt},
        {"room class F: an MRI service is priced from its RateF", "MI",
         [](Entry &e) {
             // 20000 gives 17000 in this class, so the same letter that leaves a laboratory exam
             // without a price does price an MRI service.
             e.ws().SelectedPatient.PatientRoomClass = QStringLiteral("F");
             expectRemarksEnter(e.dialogs);
         },
         "MBRP{Enter}", {}, 1, "MBRP|MRI BRAIN, PLAIN|1| 17000||N||0|0|0|0", "N", 6, 2, kStatPrompt},
        {"a class the exam is not priced for replaces the price the row had", "LB",
         [](Entry &e) {
             expectRemarksEnter(e.dialogs);
             // CBC fills row 1 at 392 and opens row 2, then Home goes back to the code. That
             // second row stays, which is why two rows are expected although row 1 ends without a
             // price.
             typeKeys(QStringLiteral("CBC{Enter}{Home}"));
             // Replaces the whole code in the editor, so the only key the case still has to send
             // is Enter.
             e.window->txtEntry->setText(QStringLiteral("GXPT"));
             expectRemarksEnter(e.dialogs);
         },
         "{Enter}", {}, 1, "GXPT|GENEXPERT MTB/RIF|1||MB|N||0|0|0|0", "N", 6, 2, kStatPrompt},
        {"the remarks dialog's answers", "LB",
         [](Entry &e) {
             answerRemarks(e.dialogs, [](frmRemarks &w) {
                 w.Option1[frmRemarks::kStat]->setChecked(true);
                 // The line break becomes a blank in the cell: FASTING SINCE 10 PM.
                 w.txtRemarks->setPlainText(QStringLiteral("FASTING\nSINCE 10 PM"));
             });
         },
         "CBC{Enter}", {}, 1, "CBC|COMPLETE BLOOD COUNT|1| 392|HEM|Y|FASTING SINCE 10 PM|01|0|0|0", "Y", 6, 2, kStatPrompt},
        {"a morning pick-up", "LB",
         [](Entry &e) { answerRemarks(e.dialogs, [](frmRemarks &w) { w.chkAMPickUp->setChecked(true); }); },
         "CBC{Enter}", {}, 1, "CBC|COMPLETE BLOOD COUNT|1| 392|HEM|N|In AM PICK UP|01|0|0|1", "N", 6, 2, kStatPrompt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own dialogs and its own chart, so orders, log book entries and a
        // changed room class do not reach the next one.
        ScriptedDialogs dialogs;
        Entry e(dialogs);
        e.open(QString::fromUtf8(c.department));
        if (c.before)
            c.before(e);
        for (const Message &m : c.messages)
            dialogs.expect(m);
        typeKeys(QString::fromUtf8(c.keys));
        dialogs.verifyAllShown();
        EXPECT_EQ(e.row(c.row).toStdString(), c.cells);
        EXPECT_EQ(e.window->txtEntry->text().toStdString(), c.editor);
        EXPECT_EQ(e.entry().currentRow(), c.row);
        EXPECT_EQ(e.entry().currentColumn(), c.column);
        EXPECT_EQ(e.entry().dataRows(), c.rows);
        EXPECT_EQ(e.window->lblMessage->text().toStdString(), c.prompt);
    }
}

TEST(RequestEntry, CarriageReturnsAndLineFeedsOfTheRemarksBecomeBlanksEach)
{
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    e.open(QStringLiteral("XR"));
    dialogs.expectModal<frmRemarks>([&e](frmRemarks &w) {
        // The dialog is ended first and its result overwritten afterwards. The other way round,
        // the dialog's own answer could replace the text set here.
        w.Command1->click();
        // As a dialog on another desk leaves them.
        e.ws().RemarksResult.RemarksText = QStringLiteral("PORTABLE\r\nAT BEDSIDE\rNO\nSHIELD");
    });
    typeKeys(QStringLiteral("CXPA{Enter}"));
    // Each control character gives one blank and pairs are not joined, so the carriage return and
    // line feed after PORTABLE leave two.
    EXPECT_EQ(e.window->mshflexEntry->textMatrix(1, 7), QStringLiteral("PORTABLE  AT BEDSIDE NO SHIELD"));
}

TEST(RequestEntry, EachDepartmentPricesTheRoomClassesItServes)
{
    const struct
    {
        const char *department, *code;
        // Amounts carry a leading blank and are rounded to whole numbers. Class D is the
        // catalogue's price; for CBC at 350, class A is 490, B is 437.5 shown as 438, C is 392 and
        // E is 322. An empty string means that the class has no price.
        QStringList amounts; // classes A to H
    } cases[] = {
        {"LB", "CBC", {" 490", " 438", " 392", " 350", " 322", "", "", ""}},
        {"XR", "CXPA", {" 588", " 525", " 470", " 420", " 386", "", "", ""}},
        {"US", "UWAB", {" 3360", " 3000", " 2688", " 2400", " 2208", "", "", ""}},
        {"MI", "MBRP", {" 28000", " 25000", " 22400", " 20000", " 18400", " 17000", " 16000", " 15000"}},
        {"WC", "WNST", {" 1400", " 1250", " 1120", " 1000", " 920", "", "", ""}}, // no rate from class F on
    };
    // One chart serves all forty runs, five departments by eight classes, with a new window for
    // each.
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    for (const auto &c : cases) {
        for (int cls = 0; cls < 8; ++cls) {
            // Counts on from the letter A, so 0 is class A and 7 is class H, matching the index
            // into the amounts.
            const QString roomClass(QChar(u'A' + cls));
            SCOPED_TRACE(QStringLiteral("%1 in class %2").arg(QString::fromUtf8(c.department), roomClass).toStdString());
            e.ws().SelectedPatient.PatientRoomClass = roomClass;
            e.open(QString::fromUtf8(c.department));
            expectRemarksEnter(dialogs);
            typeKeys(QString::fromUtf8(c.code) + QStringLiteral("{Enter}"));
            dialogs.verifyAllShown();
            EXPECT_EQ(e.window->mshflexEntry->textMatrix(1, 4), c.amounts[cls]);
            EXPECT_EQ(e.entry().dataRows(), c.amounts[cls].isEmpty() ? 1 : 2) << "a row without a price is incomplete";
            // Leaving by Exit keeps the typed row out of the chart. If it were accepted, the next
            // class would be refused the same code as already in the Orders List.
            e.window->cmdOption[frmRequest::kExit]->click();
        }
    }
    // A room class no department serves.
    e.ws().SelectedPatient.PatientRoomClass = QStringLiteral("Z");
    // MRI is the department with a price in all eight classes above, so an empty amount here comes
    // from the class and not from a missing rate. The exam is still found and the remarks are
    // still asked for.
    e.open(QStringLiteral("MI"));
    expectRemarksEnter(dialogs);
    typeKeys(QStringLiteral("MBRP{Enter}"));
    EXPECT_EQ(e.window->mshflexEntry->textMatrix(1, 4), QString());
}

// ---- Laboratory profiles ----------------------------------------------------------

TEST(RequestEntry, AProfileTakesThePlaceOfTheMembersTypedHereAndIsOrdered)
{
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    e.open(QStringLiteral("LB"));
    e.order(QStringLiteral("CHOL"));
    e.order(QStringLiteral("CBC"));
    e.order(QStringLiteral("TRIG"));
    // The blank fourth row is where the profile is typed next.
    ASSERT_EQ(e.entryCodes(), (QStringList{"CHOL", "CBC", "TRIG", ""}));

    // One warning is queued although two typed rows, CHOL and TRIG, give way. It names CHOL, the
    // first of them.
    e.expectReplaced(QStringLiteral("TOTAL CHOLESTEROL"));
    expectRemarksEnter(dialogs);
    typeKeys(QStringLiteral("LIPP{Enter}"));
    dialogs.verifyAllShown();
    // The profile was typed in row 4. Two rows above it are gone, so it now stands in row 2, and
    // the blank row behind it is renumbered from 5 to 3.
    EXPECT_EQ(e.entryCodes(), (QStringList{"CBC", "LIPP", ""}));
    EXPECT_EQ(e.row(2), QStringLiteral("LIPP|LIPID PROFILE|1| 1176|CHM|N||0|0|0|0"));
    EXPECT_EQ(e.entry().currentRow(), 2) << "the cursor stays on the profile's row";
    EXPECT_EQ(e.entry().currentColumn(), 6);
    EXPECT_EQ(e.entry().rowCounter(), 3);
    EXPECT_EQ(e.window->mshflexEntry->textMatrix(3, 0), QStringLiteral("3"));
    // The whole profile is listed, including HDL, which was never typed.
    EXPECT_EQ(e.windowProfile(), (QStringList{"CHOL/LIPP", "TRIG/LIPP", "HDL/LIPP"}));

    e.window->cmdOption[frmRequest::kAccept]->click();
    // The members are not ordered as lines of their own. Only the profile is, and its members go
    // to the chart's profile grid.
    EXPECT_EQ(e.orderedCodes(), (QStringList{"CBC", "LIPP"}));
    EXPECT_EQ(e.chartProfile(), (QStringList{"CHOL/LIPP", "TRIG/LIPP", "HDL/LIPP"}));
}

TEST(RequestEntry, AProfileTakesThePlaceOfTheChartsMembersAtOnceAndIsOrdered)
{
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    e.tickInChart(QStringLiteral("TRIG"));
    e.tickInChart(QStringLiteral("CBC"));
    ASSERT_EQ(e.orderedCodes(), (QStringList{"TRIG", "CBC"}));

    e.open(QStringLiteral("LB"));
    e.order(QStringLiteral("CHOL"));
    // Both the window's row and the chart's line give way, each with its warning.
    e.expectReplaced(QStringLiteral("TOTAL CHOLESTEROL"));
    // The window's own rows are dealt with first and the chart's lines after them, so the warnings
    // are queued in that order.
    e.expectReplaced(QStringLiteral("TRIGLYCERIDES"));
    expectRemarksEnter(dialogs);
    typeKeys(QStringLiteral("LIPP{Enter}"));
    dialogs.verifyAllShown();
    EXPECT_EQ(e.orderedCodes(), QStringList{"CBC"}) << "the chart's member went at once";
    EXPECT_FALSE(e.isTicked(*e.page.lstListLaboratory, QStringLiteral("TRIG"))) << "and its list line is unticked";
    EXPECT_EQ(e.entryCodes(), (QStringList{"LIPP", ""}));

    e.window->cmdOption[frmRequest::kAccept]->click();
    // CBC was in the chart before the window opened and is no part of the profile, so it keeps its
    // place and the profile is added behind it.
    EXPECT_EQ(e.orderedCodes(), (QStringList{"CBC", "LIPP"}));
    EXPECT_EQ(e.chartProfile(), (QStringList{"CHOL/LIPP", "TRIG/LIPP", "HDL/LIPP"}));
}

TEST(RequestEntry, ExitAfterAProfileReplacedChartLinesLeavesThemRemoved)
{
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    e.tickInChart(QStringLiteral("CHOL"));
    e.open(QStringLiteral("LB"));
    e.expectReplaced(QStringLiteral("TOTAL CHOLESTEROL"));
    expectRemarksEnter(dialogs);
    typeKeys(QStringLiteral("LIPP{Enter}"));
    // The chart's CHOL was taken out when LIPP was looked up, not on Accept, so Exit does not
    // bring it back. Exit also drops the typed LIPP and its members, which leaves the chart with
    // no order at all.
    e.window->cmdOption[frmRequest::kExit]->click();
    EXPECT_TRUE(e.window->isHidden());
    EXPECT_TRUE(e.orderedCodes().isEmpty());
    EXPECT_TRUE(e.chartProfile().isEmpty());
}

TEST(RequestEntry, TheWindowHoldsTheMembersOfEachProfileItOrdersOnce)
{
    const struct
    {
        const char *what;
        // The cursor starts in the blank row 3, so two Up keys reach the profile's row and one
        // reaches CBC.
        std::function<void(Entry &)> after; // done with LIPP ordered in row 1, CBC in row 2
        QStringList codes;                  // the rows' codes afterwards
        QStringList members;
    } cases[] = {
        {"the profile entered again in its row",
         [](Entry &e) {
             // The profile is not refused as a duplicate of itself, so the remarks dialog opens
             // again. The members must be replaced and not added a second time.
             expectRemarksEnter(e.dialogs);
             typeKeys(QStringLiteral("{Up}{Up}{Enter}"));
         },
         {"LIPP", "CBC", ""}, {"CHOL/LIPP", "TRIG/LIPP", "HDL/LIPP"}},
        {"the profile's row given another exam",
         [](Entry &e) {
             typeKeys(QStringLiteral("{Up}{Up}"));
             // TRIG is a member of the very profile standing in this row. It is accepted, because
             // the profile gives up the row and takes its members with it.
             e.window->txtEntry->setText(QStringLiteral("TRIG"));
             expectRemarksEnter(e.dialogs);
             typeKeys(QStringLiteral("{Enter}"));
         },
         {"TRIG", "CBC", ""}, {}},
        {"the profile's row refused for another exam",
         [](Entry &e) {
             typeKeys(QStringLiteral("{Up}{Up}"));
             e.window->txtEntry->setText(QStringLiteral("CBC"));
             // The refusal empties the row instead of restoring LIPP, so the profile's members
             // have to go too, or Accept would hand over members of a profile that is not ordered.
             e.dialogs.expectMessage(QStringLiteral("Can't Request the Same Examination!"), kTitle, Icon::Exclamation);
             typeKeys(QStringLiteral("{Enter}"));
         },
         {"", "CBC", ""}, {}},
        {"the profile's row deleted with F3",
         [](Entry &) { typeKeys(QStringLiteral("{Up}{Up}{F3}")); },
         {"", "CBC", ""}, {}},
        {"the profile's row deleted with the Delete button",
         [](Entry &e) {
             typeKeys(QStringLiteral("{Up}{Up}"));
             // The button asks first and then takes the row out, so CBC moves up to row 1. F3 on
             // the same row asks nothing and leaves it blank in its place.
             e.dialogs.expectMessage(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                                     Icon::Question, Answer::Yes);
             e.window->cmdOption[frmRequest::kDelete]->click();
         },
         {"CBC", ""}, {}},
        {"another row deleted",
         [](Entry &) { typeKeys(QStringLiteral("{Up}{F3}")); },
         {"LIPP", ""}, {"CHOL/LIPP", "TRIG/LIPP", "HDL/LIPP"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Entry e(dialogs);
        e.open(QStringLiteral("LB"));
        e.order(QStringLiteral("LIPP"));
        e.order(QStringLiteral("CBC"));
        c.after(e);
        dialogs.verifyAllShown();
        EXPECT_EQ(e.entryCodes(), c.codes);
        EXPECT_EQ(e.windowProfile(), c.members);
        e.window->cmdOption[frmRequest::kAccept]->click();
        EXPECT_EQ(e.chartProfile(), c.members) << "Accept hands over each member once";
    }
}

TEST(RequestEntry, AcceptAddsNoMemberTheChartsProfileGridHoldsAlready)
{
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    // Puts one member in the chart's grid without an order line for LIPP, so typing the profile is
    // not refused as already ordered.
    profilegrid::append(*e.page.mshflexProfileList, {"TRIG", "TRIGLYCERIDES", "LIPP", "LIPID PROFILE"});
    e.open(QStringLiteral("LB"));
    e.order(QStringLiteral("LIPP"));
    e.window->cmdOption[frmRequest::kAccept]->click();
    // TRIG keeps the place it had and is not repeated, and the two missing members are added after
    // it in profile order.
    EXPECT_EQ(e.chartProfile(), (QStringList{"TRIG/LIPP", "CHOL/LIPP", "HDL/LIPP"}));
}

// ---- Accept and Exit --------------------------------------------------------------

TEST(RequestEntry, AcceptCopiesEveryTypedRowIntoTheChartsOrderGrid)
{
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    // Takes the first place in the order grid, so the typed rows are expected at positions 1 and 2
    // of the list read back.
    e.page.Add_OrderLine(OrderLine{"XR", "CXPA", "Chest pa", "1", " 470"});
    e.open(QStringLiteral("LB"));
    answerRemarks(dialogs, [](frmRemarks &w) {
        w.Option1[frmRemarks::kStat]->setChecked(true);
        w.txtRemarks->setPlainText(QStringLiteral("FOR ADMISSION"));
    });
    typeKeys(QStringLiteral("CBC{Enter}{Enter}{Enter}"));
    e.order(QStringLiteral("TRIG"));
    // STAT and remarks typed over what the dialog left.
    typeKeys(QStringLiteral("{Up}{End}"));
    // The row above was left as N without remarks. Up and End must land on its STAT cell, or the Y
    // below would overwrite something else.
    ASSERT_EQ(e.entry().currentColumn(), 6);
    e.window->txtEntry->setText(QStringLiteral("Y"));
    // Enter moves on from STAT to the remarks, where the text is typed, and the second Enter
    // commits it.
    typeKeys(QStringLiteral("{Enter}AFTER MEAL{Enter}"));
    e.window->cmdOption[frmRequest::kAccept]->click();
    dialogs.verifyAllShown();

    EXPECT_TRUE(e.window->isHidden());
    const QList<OrderLine> lines = e.page.orderLines();
    ASSERT_EQ(lines.size(), 3);
    const OrderLine cbc{"LB", "CBC", "COMPLETE BLOOD COUNT", "1", " 392", "HEM", "Y", "FOR ADMISSION", "", "", "", "01", "0", "0", "0"};
    // 300 at 1.12 is 336. The specimen is 0, as the catalogue lists none for this exam, against 01
    // for CBC.
    const OrderLine trig{"LB", "TRIG", "TRIGLYCERIDES", "1", " 336", "CHM", "Y", "AFTER MEAL", "", "", "", "0", "0", "0", "0"};
    for (const auto &[row, expected] : {std::pair{1, cbc}, std::pair{2, trig}}) {
        SCOPED_TRACE(expected.code.toStdString());
        const OrderLine got = lines[row];
        EXPECT_EQ(got.dept, expected.dept);
        EXPECT_EQ(got.code, expected.code);
        EXPECT_EQ(got.description, expected.description);
        EXPECT_EQ(got.qty, expected.qty);
        EXPECT_EQ(got.amount, expected.amount);
        EXPECT_EQ(got.section, expected.section);
        EXPECT_EQ(got.stat, expected.stat);
        EXPECT_EQ(got.remarks, expected.remarks);
        EXPECT_EQ(got.list, QString()) << "tied to no list line";
        EXPECT_EQ(got.string, QString());
        EXPECT_EQ(got.index, QString());
        EXPECT_EQ(got.specimen, expected.specimen);
        EXPECT_EQ(got.transplant, expected.transplant);
        EXPECT_EQ(got.dialysis, expected.dialysis);
        EXPECT_EQ(got.amPickUp, expected.amPickUp);
    }
}

TEST(RequestEntry, AnAcceptedLineIsTheLineTheChartsOwnTickMakes)
{
    for (const char *department : {"LB", "XR", "US"}) {
        SCOPED_TRACE(department);
        ScriptedDialogs dialogs;
        Entry e(dialogs);
        const QString dept = QString::fromUtf8(department);
        const QString code = dept == u"LB" ? QStringLiteral("CBC") : dept == u"XR" ? QStringLiteral("CXPA") : QStringLiteral("UWAB");
        CatalogueList &list = dept == u"LB" ? *e.page.lstListLaboratory
                              : dept == u"XR" ? *e.page.lstListXray
                                              : *e.page.lstListUltra;
        expectRemarksEnter(dialogs);
        e.click(list, code);
        // Read out before the line is removed, as it is the model the typed line is compared with.
        const OrderLine ticked = ordergrid::read(*e.page.mshflexOrders, 1);
        // With the line still there, the typed code would be refused as already in the Orders
        // List.
        e.page.removeCurrentOrderLine();
        ASSERT_TRUE(e.orderedCodes().isEmpty());

        e.open(dept);
        e.order(code);
        e.window->cmdOption[frmRequest::kAccept]->click();
        OrderLine typed = ordergrid::read(*e.page.mshflexOrders, 1);
        // A ticked line is tied to its place in the list and a typed one is not, so these three
        // fields are checked for being empty and left out of the comparison below.
        EXPECT_TRUE(typed.list.isEmpty() && typed.string.isEmpty() && typed.index.isEmpty());
        EXPECT_EQ(typed.dept, ticked.dept);
        EXPECT_EQ(typed.code, ticked.code);
        EXPECT_EQ(typed.description.toUpper(), ticked.description.toUpper()) << "the list shows names in small letters";
        EXPECT_EQ(typed.qty, ticked.qty);
        EXPECT_EQ(typed.amount, ticked.amount);
        EXPECT_EQ(typed.section, ticked.section);
        EXPECT_EQ(typed.stat, ticked.stat);
        EXPECT_EQ(typed.remarks, ticked.remarks);
        EXPECT_EQ(typed.specimen, ticked.specimen);
        EXPECT_EQ(typed.transplant, ticked.transplant);
        EXPECT_EQ(typed.dialysis, ticked.dialysis);
        EXPECT_EQ(typed.amPickUp, ticked.amPickUp);
    }
}

TEST(RequestEntry, AcceptAndExitAsTheyEnd)
{
    const struct
    {
        const char *what;
        std::function<void(Entry &)> rows;
        int button;
        QStringList codes;
        QStringList amounts;
    } cases[] = {
        {"Accept with no typed row", [](Entry &) {}, frmRequest::kAccept, {}, {}},
        {"Exit after typed rows", [](Entry &e) { e.order(QStringLiteral("CBC")); }, frmRequest::kExit, {}, {}},
        {"a row without a price is copied all the same",
         [](Entry &e) {
             // Laboratory exams have no price in class G, so the copied line carries an empty
             // amount.
             e.ws().SelectedPatient.PatientRoomClass = QStringLiteral("G");
             e.order(QStringLiteral("CBC"));
         },
         frmRequest::kAccept, {"CBC"}, {""}},
        {"a row left empty by a refusal is not copied",
         [](Entry &e) {
             e.order(QStringLiteral("CBC"));
             e.dialogs.expectMessage(QStringLiteral("Can't Request the Same Examination!"), kTitle, Icon::Exclamation);
             // The second CBC goes into row 2 and is refused, which leaves a typed but empty row
             // in front of Accept.
             typeKeys(QStringLiteral("CBC{Enter}"));
         },
         frmRequest::kAccept, {"CBC"}, {" 392"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Entry e(dialogs);
        e.open(QStringLiteral("LB"));
        c.rows(e);
        e.window->cmdOption[c.button]->click();
        EXPECT_TRUE(e.window->isHidden());
        EXPECT_EQ(e.orderedCodes(), c.codes);
        QStringList amounts;
        for (const OrderLine &line : e.page.orderLines())
            amounts << line.amount;
        EXPECT_EQ(amounts, c.amounts);
        // Row 0 is the heading. No order gives 2 rows, heading and blank, and one order gives 2 as
        // well, heading and line.
        EXPECT_EQ(e.page.mshflexOrders->rows(), std::max<int>(2, int(c.codes.size()) + 1)) << "one blank row when empty";
    }
}

// ---- The three search buttons -----------------------------------------------------

TEST(RequestEntry, TheChartsSearchButtonsOpenTheWindowForTheirDepartment)
{
    const struct
    {
        const char *button, *department, *caption, *refusal;
    } buttons[] = {
        {"cmdLabMore", "LB", "Laboratory Request Entry", "Sorry you don't have access right to Request Laboratory Exams!"},
        {"cmdXrayMore", "XR", "Xray Request Entry", "Sorry you don't have access right to Request Xray Exams!"},
        {"cmdUltraMore", "US", "Ultrasound Request Entry", "Sorry you don't have access right to Request Ultrasound Exams!"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.button);
        ScriptedDialogs dialogs;
        Entry e(dialogs);
        auto &button = testui::control<QPushButton>(&e.page, QString::fromUtf8(b.button));

        // Capturing by reference works here, because the handler runs inside the click below,
        // while the loop's variables are still alive.
        dialogs.expectModal<frmRequest>([&](frmRequest &w) {
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(b.caption));
            EXPECT_EQ(w.txtDept->text(), QString::fromUtf8(b.department));
            EXPECT_TRUE(w.txtDept->isHidden());
            EXPECT_EQ(w.entry->dataRows(), 1);
            // The window is modal, so it has to be closed here for the click on the chart's button
            // to return.
            w.cmdOption[frmRequest::kExit]->click();
        });
        button.click();
        dialogs.verifyAllShown();
        EXPECT_EQ(e.chart.asked, QStringList{QString::fromUtf8(b.department)}) << "the guard asked for the department";

        // No window is queued for these two verdicts, so one that opened would be unexpected. Each
        // click still asks the guard, which brings the count from 1 to 3.
        for (RequestVerdict refused : {RequestVerdict::Refused, RequestVerdict::AccountClosed}) {
            e.chart.verdict = refused;
            button.click(); // the guard has said why; no window
            dialogs.verifyAllShown();
        }

        // The guard would allow the request again, so the refusal that follows can only come from
        // the rights.
        e.chart.verdict = RequestVerdict::Allowed;
        e.setRights(QStringLiteral("|2"));
        dialogs.expectMessage(QString::fromUtf8(b.refusal), kTitle, Icon::Information);
        button.click();
        dialogs.verifyAllShown();
        // The count stays at 3, which shows that the right is tested before the guard is asked.
        EXPECT_EQ(e.chart.asked.size(), 3) << "no guard without the right";
    }
}

TEST(RequestEntry, ScreenshotOfTheWindowWithRows)
{
    ScriptedDialogs dialogs;
    Entry e(dialogs);
    frmRequest &w = e.open(QStringLiteral("LB"));
    EXPECT_EQ(w.size(), QSize(768, 302));
    e.order(QStringLiteral("CBC"));
    e.order(QStringLiteral("LIPP"));
    // Typed without Enter, so no lookup runs: the text stays in the editor of the blank third row
    // and the prompt is the one for the code.
    typeKeys(QStringLiteral("UR"));
    EXPECT_EQ(w.lblMessage->text(), QString::fromUtf8(kExamPrompt));
    testui::saveScreenshot(w, QStringLiteral("frmRequest"));
}

} // namespace
