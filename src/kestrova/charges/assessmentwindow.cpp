// The assessment windows' common part: the controls, the lookups of column
// 2, Save, the list, Reprint and Revoke.
#include "assessmentwindow.h"

#include "chargepricing.h"
#include "chargeslip.h"
#include "stocklookup.h"
#include "windowparts.h"

#include "components/componenterror.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/mainwindowframe.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

namespace {

using charges::frame;
using charges::label;
using values::trimBlanks;

// Columns of an assessment line.
enum Col { Dept = 1, Code = 2, Description = 3, Quantity = 4, UnitPrice = 5, Amount = 6, Location = 7, ARCode = 8 };

const QString kTitle = QStringLiteral("Message");
// The four failure texts end in blanks because the error's description is appended straight to
// them.
const QString kSaveFailed = QStringLiteral("Error While Saving Assessment  ");
const QString kPrintFailed = QStringLiteral("Error While Printing Assessment Slip  ");
const QString kListFailed = QStringLiteral("Error While Listing Assessments  ");
const QString kRevokeFailed = QStringLiteral("Error While Revoking Assessment  ");

// The assessment list: twelve columns, of these widths in twips.
constexpr int kListWidths[] = {1, 1000, 2500, 1000, 1000, 3000, 1000, 1000, 2500, 1000, 1000, 1000};

void say(const QString &text)
{
    Dialogs::current().message(text, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok);
}

// What a line begun but not complete still lacks, in the nurse's words.
QString missingPart(const AssessmentLine &l)
{
    // Trimmed, so that "MD " is treated as a fee line here just as it is in the lookup. The tests
    // below run in column order and the first gap found is the one reported.
    const bool fee = trimBlanks(l.department) == QLatin1String(charges::kDoctorFee);
    if (l.department.isEmpty())
        return QStringLiteral("department code");
    if (l.itemCode.isEmpty())
        return fee ? QStringLiteral("doctor") : QStringLiteral("item code");
    if (l.quantity.isEmpty())
        return QStringLiteral("quantity");
    if (l.unitPrice.isEmpty())
        return QStringLiteral("unit price (the service has no rate for the patient's class)");
    // Lookup_ServiceItem blanks the amount on purpose, so a service line whose quantity was not
    // entered again ends here.
    if (l.amount.isEmpty())
        return QStringLiteral("amount (enter its quantity again)");
    // A doctor's fee starts with unit price "0", which passes the price test above, so the amount
    // itself must be positive. "500" passes, while "0" or a negative amount is reported as a
    // missing fee.
    if (fee && !(values::leadingNumber(l.amount) > 0))
        return QStringLiteral("doctor's fee");
    return QString();
}

} // namespace

// Builds the whole screen in twips; entryTop lets a window put its own controls above the entry
// grid. The entry grid object owns the behaviour of the rows, while this class supplies the lookup
// of column 2 and keeps direct pointers to the grid, editor and prompt.
AssessmentWindow::AssessmentWindow(Workstation &ws, EntryPolicy policy, const char *name, int designHeight,
                                   int entryTop, QWidget *parent)
    : Form(parent), m_ws(ws)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Assessment Entry"));
    forms::setDesignSize(this, 11880, designHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    setFont(font);

    // ---- entry grid, department codes and prompt
    const int entryHeight = 4395 - entryTop;
    fraCharges = frame(this, "fraCharges", QString(), 60, entryTop, 9000, entryHeight);
    // The codes, then the prompt beside the buttons when the grid starts low.
    fraMessage = frame(this, "fraMessage", QStringLiteral("Message"), 9120, std::max(entryTop + 2370, 3435), 2700, 960);
    // The hooks must be set before the policy is moved into the grid object. They capture this
    // window, so they must not be called after it is gone. The label hook reads lblDepartment when
    // called, not now, because the department labels are created only further down.
    policy.hooks.codeLookups[Code] = [this](KeyedEntryGrid &, int row) { return Lookup_ChargeItem(row); };
    policy.hooks.departmentLabels = [this] { return charges::labelTexts(lblDepartment); };
    policy.hooks.allUppers = [this](int code) { return m_ws.KeyPressHelper().AllUppers(code); };
    entry = new KeyedEntryGrid(std::move(policy), fraCharges, fraMessage);
    mshflexEntry = entry->grid();
    txtEntry = entry->editor();
    lblMessage = entry->prompt();
    forms::placeTwips(mshflexEntry, 60, 150, 8880, entryHeight - 210);
    forms::placeTwips(lblMessage, 120, 210, 2460, 690);

    fraDept = charges::departmentFrame(this, lblDepartment, 9120, entryTop, 2700, 2340, 230);
    // A hidden label that keeps the unit's department code; unitCode() reads it back.
    lblDeptCode = label(this, QString(), 0, 0, 600);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();

    // The button constants index this array and also the control array, so captions and constants
    // must stay in step.
    const char *const captions[] = {"&Save", "&Ignore", "E&xit", "&List of Assessment Entered", "&Delete"};
    int left = 60;
    for (int i : {kSave, kIgnore, kExit, kList, kDelete}) {
        const int width = i == kList ? 2520 : 1215;
        auto *button = Command1.add(i, new QPushButton(QString::fromUtf8(captions[i]), this));
        forms::placeTwips(button, left, 4470, width, 435);
        // Each button starts 90 twips after the previous one: 60, 1365, 2670 and 3975, then 6585
        // for Delete, because the list button is 2520 wide.
        left += width + 90;
    }

    // ---- the assessments entered
    fraList = frame(this, "fraList", QStringLiteral("List of Cash Assessment Entered"), 60, 4980, 11760, 1890);
    mshflexList = new FlexGrid(QStringLiteral("mshflexList"), fraList);
    forms::placeTwips(mshflexList, 60, 225, 9480, 1590);
    txtMessage = new TextBox(QStringLiteral("txtMessage"), fraList);
    txtMessage->setText(QStringLiteral("No Assessment Entered........"));
    txtMessage->setReadOnly(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    forms::placeTwips(txtMessage, 2400, 840, 4800, 375);
    txtMessage->hide();
    const QString listCaptions[] = {QStringLiteral("Re-print Assessment Slip"), QStringLiteral("Cancel Assessment")};
    for (int i : {kReprint, kRevoke}) {
        auto *button = cmdOption.add(i, new QPushButton(listCaptions[i], fraList));
        forms::placeTwips(button, 9630, 345 + i * 570, 2040, 435);
        // Both buttons wait for a click on the list, so that a row is chosen before it is printed
        // or revoked.
        button->setEnabled(false);
    }
    lblNote = label(this,
                    QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment entered.Use the "
                                   "Arrow Keys to choose and then press the Enter Key or Double Click the Assessment.."),
                    60, 6900, 11760, 480);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);

    // A larger window goes to the entry grid and the list, half its height
    // to each; the codes, the prompt and the buttons keep their size.
    forms::anchor(fraCharges, {0, 1, 0, 0.5});
    forms::setDesignSize(fraCharges, 9000, entryHeight);
    forms::anchor(mshflexEntry, forms::kFill);
    forms::anchor(fraDept, forms::kFollowRight);
    forms::anchor(fraMessage, {1, 0, 0.5, 0});
    for (int i : Command1.indexes())
        forms::anchor(Command1[i], {0, 0, 0.5, 0});
    forms::anchor(fraList, {0, 1, 0.5, 0.5});
    forms::setDesignSize(fraList, 11760, 1890);
    forms::anchor(mshflexList, forms::kFill);
    forms::anchor(txtMessage, {0.5, 0, 0.5, 0});
    for (int i : cmdOption.indexes())
        forms::anchor(cmdOption[i], forms::kFollowRight);
    forms::anchor(lblNote, {0, 1, 1, 0});

    Command1.connect(&QPushButton::clicked, [this](int index, bool) { Command1_Click(index); });
    cmdOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdOption_Click(index); });
    connect(mshflexList, &FlexGrid::clicked, this, [this] {
        for (int i : {kReprint, kRevoke})
            cmdOption[i]->setEnabled(true);
    });
    // A double click goes straight to Revoke without looking at the button's enabled state. Revoke
    // therefore has to check the row and its status itself.
    connect(mshflexList, &FlexGrid::doubleClicked, this, &AssessmentWindow::Revoke);
}

AssessmentWindow::~AssessmentWindow() = default;

// Serves both the first opening and the reset after a save. Disabling the list makes listRow()
// return 0, so Reprint and Revoke do nothing until Get_Charges has filled it again.
void AssessmentWindow::load()
{
    m_ws.SlipNumberTaken = false;
    entry->setUp();
    mshflexList->setEnabled(false);
}

void AssessmentWindow::Fill_Departments(const QString &caption, const QStringList &departments,
                                        const QString &unitCode)
{
    charges::fillFromChart(*this, lblDepartment, *lblDeptCode, caption, departments, unitCode, {});
}

void AssessmentWindow::Show_Window()
{
    // Inside the main window the frame shows the form as its child; without one it opens as a
    // window of its own. Focus is set last, once the form has been shown.
    if (m_ws.MainWindow) {
        m_ws.MainWindow->showChild(*this, false);
    } else {
        show();
        activateWindow();
    }
    txtEntry->setFocus();
}

QString AssessmentWindow::unitCode() const { return lblDeptCode->text(); }

// ---- members of the screen ----------------------------------------------------------

bool AssessmentWindow::CheckDepartment(const QString &code) const { return entry->CheckDepartment(code); }

// More than a test: on success it leaves the location in m_ws.ItemLocation, where Lookup_StockItem
// reads it. No location and an empty one both give false, and the shared field then keeps its
// earlier value.
bool AssessmentWindow::Check_LocationID(const QString &department)
{
    const std::optional<QString> location = charges::Get_LocationID(m_ws, department);
    if (!location || location->isEmpty())
        return false;
    m_ws.ItemLocation = *location;
    return true;
}

bool AssessmentWindow::Check_Code(const QString &code) const { return entry->Check_Code(code); }

bool AssessmentWindow::CompleteRow(int row) const { return entry->CompleteRow(row); }

// Reads the grid into plain records, starting at row 1 below the header. With completeOnly,
// unfinished rows are skipped but row keeps the grid's number: if row 2 is incomplete, the second
// record has row 3.
QList<AssessmentLine> AssessmentWindow::assessmentLines(bool completeOnly) const
{
    QList<AssessmentLine> lines;
    for (int r = 1; r <= entry->lastRow(); ++r) {
        if (completeOnly && !entry->CompleteRow(r))
            continue;
        AssessmentLine l;
        l.row = r;
        l.department = entry->cell(r, Dept);
        l.itemCode = entry->cell(r, Code);
        l.description = entry->cell(r, Description);
        l.quantity = entry->cell(r, Quantity);
        l.unitPrice = entry->cell(r, UnitPrice);
        l.amount = entry->cell(r, Amount);
        l.location = entry->cell(r, Location);
        l.arCode = entry->cell(r, ARCode);
        lines << l;
    }
    return lines;
}

// ---- column 2 ------------------------------------------------------------------------

Commit AssessmentWindow::Lookup_ChargeItem(int row)
{
    // Under a code that is not a department the cursor moves on, and the
    // row stays without an item, so it is never saved.
    if (!CheckDepartment(entry->cell(row, Dept)))
        return Commit::Accepted;
    const QString department = trimBlanks(entry->cell(row, Dept));
    // The order of the cases matters. A department with an inventory location is stock, whatever
    // its code; only then is the doctor's fee tested, and what remains is a service.
    // Check_LocationID must come directly before the stock lookup because it sets the location
    // used there.
    if (Check_LocationID(department))
        return Lookup_StockItem(row);
    // As the exempt columns read it: "MD " is a fee line too.
    if (department == QLatin1String(charges::kDoctorFee))
        return Lookup_DoctorFee(row);
    return Lookup_ServiceItem(row);
}

Commit AssessmentWindow::Lookup_StockItem(int row)
{
    const QString department = trimBlanks(entry->cell(row, Dept));
    // A positive leading number is taken as a typed code and searched as it stands. Anything else,
    // such as an empty editor, opens the supply picker first, and its choice replaces the text
    // before the search.
    if (!(values::leadingNumber(entry->editorText()) > 0))
        entry->setEditorText(charges::Pick_Supply(m_ws, *txtEntry, m_ws.ItemLocation));
    charges::StockItem item;
    if (!charges::Search_Stock(m_ws, *txtEntry, m_ws.ItemLocation, item)) {
        say(QStringLiteral("Code Not Exists!"));
        return Commit::Refused;
    }
    if (item.inactive) {
        Dialogs::current().message(QStringLiteral("Record is inactive...please reenter..."), kTitle,
                                   Dialogs::Icon::Exclamation);
        return Commit::Refused;
    }
    entry->setEditorText(item.code);
    // Checked before the code, price and amount are written, so a duplicate never gets them into
    // this row. The editor already holds the code of the item found, so the comparison is made
    // with that and not with what was typed.
    if (Check_Code(entry->editorText())) {
        say(QStringLiteral("Can't charge the same Medicine/Supply !"));
        entry->setCell(row, Description, QString());
        return Commit::Refused;
    }
    entry->setCell(row, Code, item.code);
    entry->setCell(row, Description, item.name);
    entry->setCell(row, UnitPrice, values::decimalText(stockPrice(item)));
    entry->setCell(row, Location, m_ws.ItemLocation);
    entry->setCell(row, ARCode,
                   charges::Get_ARCode(m_ws, department, QLatin1String(charges::kAssessmentSection), QStringLiteral("1")));
    // The quantity has to be in its cell before the next line, which reads it back together with
    // the unit price. A stock line therefore has its amount at once, unlike a service line.
    entry->setCell(row, Quantity, QStringLiteral("1"));
    entry->setCell(row, Amount, charges::lineAmount(entry->cell(row, Quantity), entry->cell(row, UnitPrice)));
    return Commit::Accepted;
}

Commit AssessmentWindow::Lookup_DoctorFee(int row)
{
    Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
    if (!codes.SearchListing(entry->editorText(), Dalmoret::clsCodeSearch::kDoctors))
        return Commit::Refused;
    const Dalmoret::DoctorEntry &doctor = codes.DoctorRecord();
    entry->setEditorText(doctor.ResultCode);
    entry->setCell(row, Code, doctor.ResultCode);
    entry->setCell(row, Description, trimBlanks(doctor.Lastname) + QStringLiteral(" ,") + trimBlanks(doctor.FirstName));
    // The price is only a placeholder that keeps the cell from being empty. The fee itself is the
    // line's amount, and everyLineComplete holds back the save until that is above zero.
    entry->setCell(row, UnitPrice, QStringLiteral("0"));
    return Commit::Accepted;
}

Commit AssessmentWindow::Lookup_ServiceItem(int row)
{
    const QString department = trimBlanks(entry->cell(row, Dept));
    Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
    // The search object is shared through the workstation, so the section must be set anew before
    // each search; otherwise the one left by an earlier lookup would apply.
    codes.setOtherSectionID(department);
    if (!codes.SearchListing(trimBlanks(entry->editorText()), Dalmoret::clsCodeSearch::kOtherRevenue))
        return Commit::Refused;
    const Dalmoret::OtherRevenueEntry service = codes.OtherRevenueRecord();
    entry->setEditorText(service.ResultCode);
    // The test runs before any cell is written, so a refused service leaves the row as it was.
    if (Check_Code(entry->editorText())) {
        say(QStringLiteral("Can't charge the same Service !"));
        return Commit::Refused;
    }
    entry->setCell(row, Code, service.ResultCode);
    entry->setCell(row, Description, service.OtherRevenue);
    // A service without a rate for the class leaves no price of an earlier
    // item on the row, and no amount stands until the quantity is entered.
    const std::optional<double> rate = serviceRate(service);
    entry->setCell(row, UnitPrice, rate ? values::decimalText(*rate) : QString());
    entry->setCell(row, Amount, QString());
    entry->setCell(row, ARCode,
                   charges::Get_ARCode(m_ws, department, QLatin1String(charges::kAssessmentSection), QStringLiteral("1")));
    entry->setCell(row, Quantity, QStringLiteral("1"));
    return Commit::Accepted;
}

// ---- buttons ---------------------------------------------------------------------------

void AssessmentWindow::Command1_Click(int index)
{
    switch (index) {
    case kSave:
        Save();
        break;
    case kIgnore:
        entry->Ignore_Click();
        break;
    case kExit:
        unloadForm();
        break;
    case kList:
        Get_Charges();
        break;
    case kDelete:
        entry->Delete_Click();
        break;
    default:
        break;
    }
}

void AssessmentWindow::cmdOption_Click(int index)
{
    if (index == kReprint)
        Reprint();
    else if (index == kRevoke)
        Revoke();
}

bool AssessmentWindow::Has_UnitRow() const
{
    // The unit's own department on a row is what makes Save ask for a requesting doctor. With unit
    // code "ER", a row under "ER " counts, and a grid holding only "LAB" rows does not.
    for (int r = 1; r <= entry->lastRow(); ++r)
        if (trimBlanks(entry->cell(r, Dept)) == unitCode())
            return true;
    return false;
}

bool AssessmentWindow::everyLineComplete()
{
    for (const AssessmentLine &line : assessmentLines(false)) {
        // Rows that do not qualify are passed over without a message; they do not block the save
        // of the others.
        if (!entry->QualifiedRow(line.row))
            continue;
        const QString missing = missingPart(line);
        if (missing.isEmpty())
            continue;
        Dialogs::current().message(QStringLiteral("Line %1 is not complete: it has no %2.\n"
                                                  "Complete the line or delete it, then save again.")
                                       .arg(line.row)
                                       .arg(missing),
                                   QString(), Dialogs::Icon::Exclamation);
        txtEntry->setFocus();
        return false;
    }
    return true;
}

// Checks first, then the server's date and the doctor, then the recording, and printing last. Each
// check that fails returns before anything is written, with the grid as the user left it.
void AssessmentWindow::Save()
{
    if (!readyToSave())
        return;
    if (!everyLineComplete())
        return;
    // Read again with complete rows only: these are the lines that will be recorded. An empty list
    // means that nothing on the grid can be saved.
    const QList<AssessmentLine> lines = assessmentLines(true);
    if (lines.isEmpty()) {
        Dialogs::current().message(QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."), QString(),
                                   Dialogs::Icon::Exclamation);
        focusAfterBlankSave();
        return;
    }

    try {
        // Refreshed before the person's record is filled, since who.ServerNow is the time stored
        // with every line of this save.
        m_ws.Get_ServerDate();
        // The doctor of this save only: none when the dialog is not asked.
        m_ws.RequestingDoctorCode.clear();
        m_ws.RequestingDoctorName.clear();
        if (Has_UnitRow()) {
            frmRequestingDoctor doctor(m_ws, this);
            Dialogs::current().showModal(doctor);
        }
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kSaveFailed + e.description());
        return;
    } catch (const ComponentError &e) {
        Dialogs::current().message(kSaveFailed + e.description());
        return;
    }
    // Gathered once, so that all lines carry the same person, time and doctor. The doctor comes
    // from the workstation's fields after the dialog, and stays blank if nothing was put there.
    AssessedPerson who;
    who.HospNum = hospitalNumber();
    who.IDNum = admissionNumber();
    who.Name = personName();
    who.ServerNow = m_ws.ServerNow;
    who.UserID = m_ws.CurrentUser().EmployeeCode();
    who.RequestDoctorCode = m_ws.RequestingDoctorCode;
    who.RequestDoctorName = m_ws.RequestingDoctorName;

    QString number;
    // Save stays disabled while the lines are recorded, including while recordAssessment shows a
    // failure message, so a second click cannot record them twice. On failure the grid is kept and
    // the user can save again.
    Command1[kSave]->setEnabled(false);
    const bool recorded = recordAssessment(who, lines, number);
    Command1[kSave]->setEnabled(true);
    if (!recorded)
        return;

    // The load handler again: a fresh grid for the next assessment.
    mshflexEntry->clear();
    load();
    txtEntry->setFocus();
    printSlip(slipOfSave(number, who.Name), QStringLiteral("Print Assessment Slip"));
}

// Records all lines under one new number, or none of them. number may already be filled when an
// error occurs, so it counts only if the result is true.
bool AssessmentWindow::recordAssessment(const AssessedPerson &who, const QList<AssessmentLine> &lines,
                                        QString &number)
{
    Connection &db = m_ws.connection();
    try {
        Transaction tx(db);
        // Taken inside the transaction and before the loop, because every line is stored with it.
        // If the third of five lines fails, commit is not reached and the first two do not stand
        // either.
        number = charges::Take_SlipNumber(db, charges::PrintStaging::Assessment);
        m_ws.SlipNumberTaken = true;
        for (const AssessmentLine &line : lines)
            charges::Record_AssessmentLine(m_ws, who, number, line);
        tx.commit();
        return true;
    } catch (const DatabaseError &e) {
        // tx has been destroyed by the time this handler runs, so the transaction is not held open
        // while the message waits for an answer.
        m_ws.SlipNumberTaken = false;
        Dialogs::current().message(kSaveFailed + e.description());
    }
    return false;
}

// Used by Save and by Reprint. A database error ends in a message here and goes no further: the
// assessment is already recorded, and its slip can be printed again from the list.
void AssessmentWindow::printSlip(const AssessmentSlipValues &slip, const QString &caption)
{
    try {
        charges::Print_AssessmentSlip(m_ws, slip, caption);
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kPrintFailed + e.description());
    }
}

// ---- the assessment list -------------------------------------------------------------

void AssessmentWindow::Get_Charges()
{
    Recordset rs;
    try {
        // The query runs before the grid is touched, so a failure leaves the previous list on
        // screen.
        rs = m_ws.connection().call(QStringLiteral("STATION..sp_ZTK_AssessmentStatus"), {Value(admissionNumber())});
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kListFailed + e.description());
        return;
    }
    FlexGrid &list = *mshflexList;
    // Drawing is held back until the list is filled. It must be switched on again before the empty
    // case below returns.
    list.setRedraw(false);
    list.clear();
    list.setFixedRows(1);
    list.setFixedCols(1);
    // One header row and one data row to start from; the records are filled in afterwards.
    list.setRows(2);
    list.setCols(int(std::size(kListWidths)));
    for (int c = 0; c < int(std::size(kListWidths)); ++c)
        list.setColWidth(c, kListWidths[c]);
    list.fillFrom(rs);
    list.setRedraw(true);
    if (rs.isEmpty()) {
        txtMessage->show();
        txtMessage->raise();
        // A disabled list is also the sign by which listRow() knows there is nothing to choose.
        list.setEnabled(false);
        for (int i : {kReprint, kRevoke})
            cmdOption[i]->setEnabled(false);
        return;
    }
    txtMessage->hide();
    list.setEnabled(true);
    cmdOption[kRevoke]->show();
    // Puts the cursor on the first assessment below the header. This does not enable the two
    // buttons if they are off; a click on the list does.
    list.setCurrentCell(1, 1);
}

// Returns the chosen row, or 0 for none, which works because row 0 is the header. In a grid of 4
// rows only 1 to 3 can be returned. A row with a blank number is refused too, as there is no
// assessment on it.
int AssessmentWindow::listRow() const
{
    const int row = mshflexList->row();
    if (!mshflexList->isEnabled() || row < 1 || row >= mshflexList->rows()
        || trimBlanks(mshflexList->textMatrix(row, kListNumber)).isEmpty())
        return 0;
    return row;
}

void AssessmentWindow::Reprint()
{
    const int row = listRow();
    if (row == 0)
        return;
    try {
        // The slip shows when it is printed again.
        m_ws.Get_ServerDate();
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kPrintFailed + e.description());
        return;
    }
    printSlip(slipOfReprint(trimBlanks(mshflexList->textMatrix(row, kListNumber)), row),
              QStringLiteral("RE-Print Assessment Slip"));
}

// Reached from the button and from a double click. It refuses assessments already revoked or
// processed, asks for confirmation, and then reads the list again to show the outcome.
void AssessmentWindow::Revoke()
{
    const int row = listRow();
    if (row == 0)
        return;
    // Trailing blanks are cut before comparing, but case counts: "Given " matches "Given", and
    // "GIVEN" would not.
    const QString status = trimBlanks(mshflexList->textMatrix(row, kListStatus));
    if (status == u"REVOKED") {
        Dialogs::current().message(QStringLiteral("Can't Revoke this Assessment! It is already been REVOKED.."), kTitle,
                                   Dialogs::Icon::Exclamation);
        return;
    }
    if (status == u"Given") {
        Dialogs::current().message(
            QStringLiteral("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER.."), kTitle,
            Dialogs::Icon::Exclamation);
        return;
    }
    // Any answer other than Yes, including closing the question, leaves the assessment as it is.
    if (Dialogs::current().message(QStringLiteral("Are you sure to revoke?"), kTitle, Dialogs::Icon::Question,
                                   Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    try {
        // The assessment is identified by the admission number and the reference column, not by
        // the slip number that Reprint uses.
        m_ws.connection().call(QStringLiteral("STATION..sp_ZTK_Revoke_Assessment"),
                               {Value(admissionNumber()), Value(mshflexList->textMatrix(row, kListReference))});
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kRevokeFailed + e.description());
    }
    // Runs after a failure as well, so the list shows what the database now holds. The button
    // stays off until a row is clicked, so the next revocation from it needs a fresh choice.
    cmdOption[kRevoke]->setEnabled(false);
    Get_Charges();
}
