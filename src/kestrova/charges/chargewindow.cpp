// The charge window: its controls, the entry grid's settings and the
// lookups of column 2. The buttons and the posted-charges list are in
// chargewindowposting.cpp.
#include "chargewindow.h"

#include "chargepricing.h"
#include "frmmarkup.h"
#include "stocklookup.h"
#include "windowparts.h"

#include "kestrova/common/mainwindowframe.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/anchors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using charges::frame;
using charges::headerBox;
using charges::label;
using values::trimBlanks;

// Columns of a charge line.
enum Col { Dept = 1, Code = 2, Description = 3, Quantity = 4, UnitPrice = 5, Amount = 6, Location = 7, ARCode = 8,
           ORSection = 9, ListedPrice = 10 };

// For the short refusals of the column 2 lookups: no title and no icon, just the text and an Ok
// button.
void say(const QString &text)
{
    Dialogs::current().message(text, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok);
}

} // namespace

// Builds every control at fixed twip positions, then the anchors, then the click wiring. The
// policy comes in by value because the window adds its own hooks to it before handing it on to the
// entry grid. No button of the row under the grid is made here: each screen adds its own through
// addButton.
ChargeWindow::ChargeWindow(Workstation &ws, const char *name, const QString &caption, double fontPoints,
                           EntryPolicy policy, EntryRules rules, QWidget *parent)
    : Form(parent), m_ws(ws), m_rules(std::move(rules))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    // The size that all positions below are measured in. Both margins are 60 wide (60 + 13380 + 60
    // = 13500), and the note at the foot ends at 8460 + 255 = 8715, just inside 8760. A control
    // moved or enlarged has to stay within it.
    forms::setDesignSize(this, 13500, 8760);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(fontPoints);
    setFont(font);

    // ---- header
    fraHeader = frame(this, "fraHeader", QString(), 60, 0, 13380, 1545);
    txtPatient = headerBox(fraHeader, "txtPatient", QStringLiteral("Patient Name"), 120, 165, 1200, 4860);
    txtId = headerBox(fraHeader, "txtId", QStringLiteral("Admission#"), 6300, 165, 1050, 1800);
    txtPno = headerBox(fraHeader, "txtPno", QStringLiteral("Hospital#"), 9300, 165, 1050, 1800);
    txtDoctor1 = headerBox(fraHeader, "txtDoctor1", QStringLiteral("Admitting Dr.:"), 120, 495, 1200, 4860);
    txtDateAdmitted = headerBox(fraHeader, "txtDateAdmitted", QStringLiteral("ADM. Date"), 6300, 495, 1050, 1800);
    txtDateDischarged = headerBox(fraHeader, "txtDateDischarged", QStringLiteral("DCR. Date"), 9300, 495, 1050, 1800);
    txtDoctor2 = headerBox(fraHeader, "txtDoctor2", QStringLiteral("Attending Dr.:"), 120, 825, 1200, 4860);
    txtDob = headerBox(fraHeader, "txtDob", QStringLiteral("Birthdate"), 6300, 825, 1050, 1800);
    txtRoom = headerBox(fraHeader, "txtRoom", QStringLiteral("Room #"), 9300, 825, 1050, 1200);
    txtAge = headerBox(fraHeader, "txtAge", QStringLiteral("Age"), 11640, 825, 450, 540);
    txtSex = headerBox(fraHeader, "txtSex", QStringLiteral("Sex"), 12690, 825, 400, 480);
    txtDoctor3 = headerBox(fraHeader, "txtDoctor3", QStringLiteral("Attending Dr.:"), 120, 1155, 1200, 4860);
    txtBloodType = headerBox(fraHeader, "txtBloodType", QStringLiteral("B.T."), 6300, 1155, 450, 600);
    txtStatus = headerBox(fraHeader, "txtStatus", QStringLiteral("Status"), 7440, 1155, 600, 1260);
    // The one header box the user may type in.
    txtStatus->setReadOnly(false);
    txtAdiet = headerBox(fraHeader, "txtAdiet", QStringLiteral("Diet"), 9300, 1155, 450, 1800);
    txtDiagnosis = headerBox(fraHeader, "txtDiagnosis", QStringLiteral("Diag."), 11640, 1155, 550, 1620);

    // ---- entry grid, department codes and prompt
    fraCharges = frame(this, "fraCharges", QString(), 60, 1575, 10080, 3900);
    fraMessage = frame(this, "fraMessage", QStringLiteral("Message"), 10260, 4575, 3180, 900);
    // The hooks have to be in place before the policy is moved into the grid below; after that
    // move the local policy is spent. They capture this window, so they may run only while it
    // exists.
    policy.hooks.codeLookups[Code] = [this](KeyedEntryGrid &grid, int row) { return Lookup_ChargeItem(grid, row); };
    policy.hooks.departmentLabels = [this] { return departmentTexts(); };
    // Only notes that a row went. Delete clears the flag first, so afterwards it tells whether
    // that one click removed a row.
    policy.hooks.deletingRow = [this](int) { m_rowDeleted = true; };
    policy.hooks.allUppers = [this](int code) { return m_ws.KeyPressHelper().AllUppers(code); };
    entry = new KeyedEntryGrid(std::move(policy), fraCharges, fraMessage);
    // Shortcuts to controls the entry grid has made itself. They are placed and anchored here, but
    // their behaviour stays with the grid.
    mshflexEntry = entry->grid();
    txtEntry = entry->editor();
    lblMessage = entry->prompt();
    forms::placeTwips(mshflexEntry, 60, 150, 9960, 3690);
    forms::placeTwips(lblMessage, 120, 210, 2940, 630);

    fraDept = frame(this, "fraDept", QStringLiteral("Department Codes"), 10260, 1575, 3180, 2940);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);
    for (int i = 0; i < kDepartmentLabels; ++i) {
        // Labels lie 290 twips apart and are 270 high. The last of the nine (i = 8) starts at 240
        // + 2320 = 2560 and ends at 2830, inside the frame's 2940; a tenth would not fit.
        QLabel *department = lblDepartment.add(i, label(fraDept, QString(), 120, 240 + i * 290, 2940, 270));
        department->setFont(small);
    }

    // ---- posted charges
    fraList = frame(this, "fraList", QStringLiteral("List of Charges Entered"), 60, 6075, 13380, 2355);
    mshflexList = new FlexGrid(QStringLiteral("mshflexList"), fraList);
    forms::placeTwips(mshflexList, 60, 225, 11100, 2055);
    txtMessage = new TextBox(QStringLiteral("txtMessage"), fraList);
    txtMessage->setText(QStringLiteral("No Charges Entered........"));
    txtMessage->setReadOnly(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    forms::placeTwips(txtMessage, 3150, 1020, 4800, 375);
    // Lies over the list and stays hidden until Get_Charges finds nothing posted.
    txtMessage->hide();
    const QString listCaptions[] = {QStringLiteral("Re-print ChargeSlip"), QStringLiteral("Cancel Charges")};
    // The index does three jobs: element number, caption and position. Reprint (0) stands at 345
    // and Cancel (1) at 915. Both start disabled and are enabled by the first click on the list.
    for (int i : {kReprint, kCancel}) {
        auto *button = cmdOption.add(i, new QPushButton(listCaptions[i], fraList));
        forms::placeTwips(button, 11280, 345 + i * 570, 2040, 435);
        button->setEnabled(false);
    }
    lblNote = label(this,
                    QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the Arrow Keys to "
                                   "choose and then press the Enter Key or Double Click the Charges.."),
                    60, 8460, 13380, 255);
    lblNote->setObjectName(QStringLiteral("lblNote"));

    // A larger screen goes to the entry grid and the posted-charges list,
    // half its height to each; the codes, the prompt and the buttons keep
    // their size beside them.
    forms::anchor(fraHeader, forms::kStretchRight);
    // The four shares say how much of the extra width goes to left and width, and of the extra
    // height to top and height. With 1000 twips more height this frame grows by 500, the list
    // frame moves down 500 and grows by 500, and the note moves down the full 1000.
    forms::anchor(fraCharges, {0, 1, 0, 0.5});
    // The grid inside is anchored to the frame, so the frame needs a design size of its own. It
    // must equal the size given to frame() above, or the grid would be stretched by the
    // difference. The same holds for fraList.
    forms::setDesignSize(fraCharges, 10080, 3900);
    forms::anchor(mshflexEntry, forms::kFill);
    forms::anchor(fraDept, forms::kFollowRight);
    forms::anchor(fraMessage, {1, 0, 0.5, 0});
    forms::anchor(fraList, {0, 1, 0.5, 0.5});
    forms::setDesignSize(fraList, 13380, 2355);
    forms::anchor(mshflexList, forms::kFill);
    // Half of the growth on each axis goes into its position and none into its size, so it keeps
    // its place in the middle of the list.
    forms::anchor(txtMessage, {0.5, 0, 0.5, 0});
    for (int i : cmdOption.indexes())
        forms::anchor(cmdOption[i], forms::kFollowRight);
    forms::anchor(lblNote, {0, 1, 1, 0});

    // Command1 is still empty here, so this relies on the array also wiring the buttons that
    // addButton adds later. The call goes through the virtual Command1_Click, which lets a screen
    // handle its own indexes first.
    Command1.connect(&QPushButton::clicked, [this](int index, bool) { Command1_Click(index); });
    cmdOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdOption_Click(index); });
    connect(mshflexList, &FlexGrid::clicked, this, [this] {
        for (int i : {kReprint, kCancel})
            cmdOption[i]->setEnabled(true);
    });
    // Goes straight to Cancel without passing the button's enabled state, which is why Cancel
    // checks the list and the row itself.
    connect(mshflexList, &FlexGrid::doubleClicked, this, &ChargeWindow::Cancel);
}

ChargeWindow::~ChargeWindow() = default;

// The row lies in the gap between the entry frame, which ends at 1575 + 3900 = 5475, and the list
// frame at 6075: a button covers 5550 to 5985. The 0.5 moves it down with the entry frame's lower
// edge when the window grows.
QPushButton *ChargeWindow::addButton(int index, const QString &caption, int left, int width)
{
    auto *button = Command1.add(index, new QPushButton(caption, this));
    forms::placeTwips(button, left, 5550, width, 435);
    forms::anchor(button, {0, 0, 0.5, 0});
    return button;
}

// Also called by Save after a posted slip, so whatever is added here must be right for a window
// already in use and not just for a new one. The posted list stays disabled until Get_Charges
// finds rows.
void ChargeWindow::load()
{
    m_ws.SlipNumberTaken = false;
    entry->setUp();
    mshflexList->setEnabled(false);
}

void ChargeWindow::Show_Window()
{
    if (m_ws.MainWindow) {
        m_ws.MainWindow->showChild(*this, true);
    } else {
        // Without a main window to hold it, the window stands alone on the screen.
        showMaximized();
        activateWindow();
    }
    txtEntry->setFocus();
}

// Read from the labels at the time the grid asks, so texts a screen fills in after construction
// are seen.
QStringList ChargeWindow::departmentTexts() const
{
    QStringList texts;
    for (int i : lblDepartment.indexes())
        texts << lblDepartment[i]->text();
    return texts;
}

// ---- members of the screen ----------------------------------------------------------

bool ChargeWindow::CheckDepartment(const QString &code) const { return entry->CheckDepartment(code); }

// A lookup with a side effect: besides the answer it leaves the store in m_ws.ItemLocation, which
// the stock lookup then reads. The code is trimmed and sent as a parameter.
bool ChargeWindow::Check_LocationID(const QString &department)
{
    const Recordset rs = m_ws.connection().execute(
        QStringLiteral("SELECT LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE revenueid = ?"),
        {Value(trimBlanks(department))});
    // Leaves before the assignment below, so an unknown department does not disturb the store
    // found earlier. A department that exists with an empty location does overwrite it.
    if (rs.isEof())
        return false;
    const QString location = rs.field(u"LocationID").toString();
    m_ws.ItemLocation = location;
    return !location.isEmpty();
}

bool ChargeWindow::Check_Code(const QString &code) const { return entry->Check_Code(code); }

bool ChargeWindow::CompleteRow(int row) const { return entry->CompleteRow(row); }

QList<ChargeLine> ChargeWindow::chargeLines(bool completeOnly) const
{
    QList<ChargeLine> lines;
    for (int r = 1; r <= entry->lastRow(); ++r) {
        if (completeOnly && !entry->CompleteRow(r))
            continue;
        ChargeLine l;
        // The grid row is kept because list positions differ from it once incomplete rows are
        // skipped: with rows 1 and 3 complete, the second line of the list has row 3.
        l.row = r;
        l.department = entry->cell(r, Dept);
        l.itemCode = entry->cell(r, Code);
        l.description = entry->cell(r, Description);
        l.quantity = entry->cell(r, Quantity);
        l.unitPrice = entry->cell(r, UnitPrice);
        l.amount = entry->cell(r, Amount);
        l.location = entry->cell(r, Location);
        l.arCode = entry->cell(r, ARCode);
        l.orSection = entry->cell(r, ORSection);
        l.listedPrice = entry->cell(r, ListedPrice);
        lines << l;
    }
    return lines;
}

// ---- column 2 ------------------------------------------------------------------------

Commit ChargeWindow::Lookup_ChargeItem(KeyedEntryGrid &, int row)
{
    // Under a code that is not a department the cursor moves on, and the
    // row stays without an item, so it can never be posted.
    if (!CheckDepartment(entry->cell(row, Dept)))
        return Commit::Accepted;
    // The test does more than choose the branch: it sets the ItemLocation that Lookup_StockItem
    // searches and writes to the row. Lookup_StockItem must therefore not be called without it.
    return Check_LocationID(trimBlanks(entry->cell(row, Dept))) ? Lookup_StockItem(row) : Lookup_ServiceItem(row);
}

// Works in two halves. First the editor's text is turned into one item and every ground for
// refusal is checked; only then are the code, price and other cells written. A refusal thus leaves
// no half-filled new item on the row.
Commit ChargeWindow::Lookup_StockItem(int row)
{
    const QString department = trimBlanks(entry->cell(row, Dept));
    // A text with a positive number in front, such as "120", is taken as a code and goes straight
    // to the search. One that starts with letters, such as "para", opens the supply list.
    if (!(values::leadingNumber(entry->editorText()) > 0)) {
        const QString picked = charges::Pick_Supply(m_ws, *txtEntry, m_ws.ItemLocation);
        // The pick goes through the editor because Search_Stock takes its text from there. If
        // nothing was picked and the rule does not stop here, the search runs on an empty text.
        entry->setEditorText(picked);
        if (picked.isEmpty() && m_rules.stopsOnEmptyPick)
            return Commit::Refused;
    }
    charges::StockItem item;
    if (!charges::Search_Stock(m_ws, *txtEntry, m_ws.ItemLocation, item)) {
        say(QStringLiteral("Code Not Exists!"));
        return Commit::Refused;
    }
    if (item.inactive) {
        Dialogs::current().message(QStringLiteral("Record is inactive...please reenter..."), QStringLiteral("Message"),
                                   Dialogs::Icon::Exclamation);
        return Commit::Refused;
    }
    // From here on the editor holds the code as the store has it, and the posted-today and
    // duplicate checks below compare that form instead of what was typed.
    entry->setEditorText(item.code);
    if (m_rules.asksPostedToday && m_ws.Check_ItemPostedToday(txtId->text(), entry->editorText(), department))
        return Commit::Refused;
    // Asked while the new code is only in the editor and not yet in the row's Code cell; writing
    // the cell first would change what is being checked.
    if (Check_Code(entry->editorText())) {
        say(QStringLiteral("Can't charge the same Medicine/Supply !"));
        entry->setCell(row, Description, QString());
        return Commit::Refused;
    }
    entry->setCell(row, Code, item.code);
    entry->setCell(row, Description, item.name);
    // Two selling prices are kept per item, and the stay decides which one applies.
    const bool priceOut = charges::paysStockPriceOut(m_ws, txtId->text());
    entry->setCell(row, UnitPrice, values::decimalText(priceOut ? item.sellingPriceOut : item.sellingPriceIn));
    entry->setCell(row, Location, m_ws.ItemLocation);
    const QString section = m_rules.stockARSection.isEmpty() ? unitCode() : m_rules.stockARSection;
    entry->setCell(row, ARCode, charges::Get_ARCode(m_ws, department, section, m_rules.stockARMode));
    // Quantity and price must both stand in the row before the next line, which computes the
    // amount from the cells. A new stock item starts again at 1, whatever quantity the row had.
    entry->setCell(row, Quantity, QStringLiteral("1"));
    entry->setCell(row, Amount, charges::lineAmount(entry->cell(row, Quantity), entry->cell(row, UnitPrice)));
    entry->setCell(row, ListedPrice, entry->cell(row, UnitPrice));
    return Commit::Accepted;
}

// Finds the service, refuses or fills the row, then prices it. The pricing order matters: the
// class rate first, then a mark-up that may replace it, and last the amount and the listed price
// taken from the result.
Commit ChargeWindow::Lookup_ServiceItem(int row)
{
    const QString department = trimBlanks(entry->cell(row, Dept));
    Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
    // Must come before the search, which is made for this department's services.
    codes.setOtherSectionID(department);
    if (!codes.SearchListing(trimBlanks(entry->editorText()), Dalmoret::clsCodeSearch::kOtherRevenue))
        return Commit::Refused;
    // A copy for the cells below. Get_ServiceRate reads the search component's current record
    // again, so no other search may be run on it before the rate is fetched.
    const Dalmoret::OtherRevenueEntry service = codes.OtherRevenueRecord();
    entry->setEditorText(service.ResultCode);
    if (m_rules.asksPostedToday && m_ws.Check_ItemPostedToday(txtId->text(), entry->editorText(), department))
        return Commit::Refused;
    if (Check_Code(entry->editorText())) {
        say(QStringLiteral("Can't charge the same Service !"));
        return Commit::Refused;
    }
    entry->setCell(row, Code, service.ResultCode);
    entry->setCell(row, Description, service.OtherRevenue);
    // With the rule on, a typed "3" stays 3 and only an empty cell becomes 1; with it off, the
    // cell becomes 1 in both cases.
    if (!m_rules.keepsTypedQuantity || entry->cell(row, Quantity).isEmpty())
        entry->setCell(row, Quantity, QStringLiteral("1"));
    // A line of another department keeps no OR section of an earlier item.
    if (m_rules.fillsORSection)
        entry->setCell(row, ORSection, entry->cell(row, Dept) == unitCode()
                                           ? charges::Get_ORSection(m_ws, entry->cell(row, Code))
                                           : QString());
    // Before the rate class is fetched, so that the pricing does not work on a patient record
    // loaded earlier.
    Refresh_PatientRecord();
    const QString rateClass = Get_ServiceRate(row);
    if (charges::Is_PRCSection(m_ws, entry->cell(row, Code), department))
        Apply_FeeMarkUp(row, rateClass);
    // After any mark-up: computed earlier, the amount would still carry the plain rate. The listed
    // price below likewise takes the marked-up figure.
    entry->setCell(row, Amount, charges::lineAmount(entry->cell(row, Quantity), entry->cell(row, UnitPrice)));
    entry->setCell(row, ARCode, charges::Get_ARCode(m_ws, department, unitCode(), QStringLiteral("1")));
    entry->setCell(row, ListedPrice, entry->cell(row, UnitPrice));
    return Commit::Accepted;
}

void ChargeWindow::Refresh_PatientRecord()
{
    Quorvant::clsPatientSearch &patients = m_ws.PatientSearch();
    if (charges::isOutPatient(txtId->text()))
        patients.PatientClass.clsOutPatient.Refresh();
    else
        patients.Admission.Refresh();
}

// Writes the price and hands back the class, even when no price was found, because the mark-up
// needs it too. The rate is looked up by the trimmed, upper-case class; the caller gets the class
// as it was read.
QString ChargeWindow::Get_ServiceRate(int row)
{
    const QString rateClass = charges::Get_RateClass(m_ws, txtId->text(), txtRoom->text());
    const Value rate = m_ws.CodeSearch().OtherRevenueRecord().rate(values::upper(trimBlanks(rateClass)));
    // A class the service has no price for leaves the cell as it was.
    if (!rate.isNull())
        entry->setCell(row, UnitPrice, values::decimalText(rate.toDouble()));
    return rateClass;
}

void ChargeWindow::Apply_FeeMarkUp(int row, const QString &rateClass)
{
    m_ws.Get_ServerDate();
    {
        // The inner block destroys the dialog before the price is worked out. Its outcome is not
        // tested here: the mark-up settings are read from the workstation once it has closed.
        frmMarkUp markUp(m_ws, this);
        Dialogs::current().showModal(markUp);
    }
    // Without a marked-up price the rate stands: a line is never priced 0
    // for want of a mark-up.
    const std::optional<double> price = charges::Get_FeeMarkUp(m_ws, entry->cell(row, Code), rateClass,
                                                               m_ws.HolidayMarkup, m_ws.MarkupType,
                                                               trimBlanks(entry->cell(row, Dept)));
    if (price)
        entry->setCell(row, UnitPrice, values::decimalText(*price));
}
