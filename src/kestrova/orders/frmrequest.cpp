/*
 * Takes exam requests for one department, row by row, and hands them to the chart's order list.
 * The entry grid sends a typed code to Lookup_Code, which finds the exam, writes the row, checks
 * it against this window, the orders and the profiles, and asks for the remarks; a refusal after
 * the row was written blanks it. The hidden profile grid holds the members of profiles typed here
 * and has to stay in step with the rows. Accept copies rows and members to the orders page. The
 * department must be in txtDept before the first lookup.
 */
#include "frmrequest.h"

#include "examamount.h"
#include "kestrova/common/failuretext.h"
#include "frmremarks.h"
#include "laboratoryprofiles.h"
#include "ordergrid.h"
#include "sendrequestspage.h"

#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Message");

// The departments the window serves: the caption its openers give it, the
// code-search kind of its exams and the room classes it prices.
struct Department
{
    const char *code, *caption;
    int searchKind;
    const char *servedClasses;
};

// A department missing here gets no caption, and its lookups are refused. Each letter of the last
// field is one room class; a class not listed leaves the exam without a price but does not refuse
// it.
constexpr Department kDepartments[] = {
    {"LB", "Laboratory Request Entry", Dalmoret::clsCodeSearch::kLabExams, "ABCDE"},
    {"XR", "Xray Request Entry", Dalmoret::clsCodeSearch::kXrayExams, "ABCDE"},
    {"US", "Ultrasound Request Entry", Dalmoret::clsCodeSearch::kUltrasoundExams, "ABCDE"},
    {"MI", "MRI Request Entry", Dalmoret::clsCodeSearch::kOtherRevenue, "ABCDEFGH"},
    {"WC", "Centre for Women Request Entry", Dalmoret::clsCodeSearch::kOtherRevenue, "ABCDEFGH"},
};

const Department *departmentOf(const QString &code)
{
    // The comparison is exact, case included, so callers pass a trimmed code: "LB" is found, "LB "
    // and "lb" are not.
    for (const Department &d : kDepartments)
        if (code == QLatin1String(d.code))
            return &d;
    return nullptr;
}

bool isLaboratory(const QString &department)
{
    return department == u"LB";
}

QString trimmed(const QString &text)
{
    return values::trimBlanks(text);
}

void warn(const QString &text)
{
    Dialogs::current().message(text, kTitle, Dialogs::Icon::Exclamation);
}

// A row of the profile grid holds the exam as a member.
bool isMember(const FlexGrid &profileGrid, const QString &code)
{
    // Blank rows of the entry grid arrive here with an empty code; they must not match a blank row
    // of the profile grid.
    if (code.isEmpty())
        return false;
    for (int j = 1; j < profileGrid.rows(); ++j)
        if (trimmed(profileGrid.textMatrix(j, profilegrid::ExamID)) == code)
            return true;
    return false;
}

// Exam and profile must both match, so the same exam under two profiles counts as two members.
bool holdsMember(const FlexGrid &profileGrid, const ProfileMember &member)
{
    for (int j = 1; j < profileGrid.rows(); ++j) {
        const ProfileMember held = profilegrid::read(profileGrid, j);
        if (trimmed(held.ExamID) == trimmed(member.ExamID) && trimmed(held.ProfileID) == trimmed(member.ProfileID))
            return true;
    }
    return false;
}

// Remarks typed on several lines stay on one: each carriage return and each
// line feed becomes one blank.
QString oneLine(QString text)
{
    // A line break made of both characters becomes two blanks: "a\r\nb" turns into "a", two blanks
    // and "b".
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromUtf8(name));
    forms::placeTwips(f, left, top, width, height);
    return f;
}

} // namespace

// The exam the code search picked, as the row takes it.
struct frmRequest::Exam
{
    QString code;
    QString name;
    // Filled for laboratory exams only; findExam leaves it empty for the other departments.
    QString section;
    Value rate; // Null: the room class is not priced
};

frmRequest::frmRequest(Workstation &ws, SendRequestsPage &orders, QWidget *parent)
    : Form(parent), m_ws(ws), m_orders(orders)
{
    setObjectName(QStringLiteral("frmRequest"));
    // A fixed dialog without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(11520), forms::twipsToPixels(4530));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    fraReq = frame(this, "fraReq", QString(), 60, 0, 11415, 3780);
    fraMessage = frame(this, "fraMessage", QStringLiteral("Message"), 60, 3780, 7200, 720);
    const char *const captions[] = {"&Accept", "&Exit", "&Delete"};
    // The constant serves as control index, caption index and position alike, so each step in its
    // value moves the button 1320 twips to the right. Renumbering the constants means reordering
    // the captions.
    for (int i : {kAccept, kExit, kDelete}) {
        auto *button = cmdOption.add(i, new QPushButton(QString::fromUtf8(captions[i]), this));
        forms::placeTwips(button, 7440 + i * 1320, 3900, 1215, 495);
    }

    // Hidden, but it is the only place the window keeps its department: lookups, the duplicate
    // check and Accept read it through department().
    txtDept = new TextBox(QStringLiteral("txtDept"), this);
    txtDept->setReadOnly(true);
    txtDept->hide();
    mshflexProfileList = new FlexGrid(QStringLiteral("mshflexProfileList"), this);
    mshflexProfileList->hide();

    // The hooks are set before the policy is moved into the grid object. They reach entry through
    // this, so they may run only after entry has been assigned below.
    EntryPolicy policy = EntryPolicies::frmRequest();
    policy.hooks.codeLookups[1] = [this](KeyedEntryGrid &grid, int row) { return Lookup_Code(grid, row); };
    // Reads the code from the row, so the hook has to run while the row still holds it; a
    // profile's members then leave the hidden grid with it.
    policy.hooks.deletingRow = [this](int row) { dropProfileRows(entry->cell(row, 1)); };
    policy.hooks.allUppers = [this](int code) { return m_ws.KeyPressHelper().AllUppers(code); };
    entry = new KeyedEntryGrid(std::move(policy), fraReq, fraMessage);
    mshflexEntry = entry->grid();
    txtEntry = entry->editor();
    lblMessage = entry->prompt();
    forms::placeTwips(mshflexEntry, 60, 150, 11295, 3600);
    forms::placeTwips(lblMessage, 120, 195, 6960, 480);
    lblMessage->setFrameShape(QFrame::Box);
    QFont prompt(QStringLiteral("Arial"));
    prompt.setPointSizeF(9.75);
    lblMessage->setFont(prompt);

    cmdOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdOption_Click(index); });

    // The load: the entry grid with one open row, the editor on its code
    // cell, and an empty profile grid.
    entry->setUp();
    profilegrid::layout(*mshflexProfileList);
}

frmRequest::~frmRequest() = default;

QString frmRequest::captionOf(const QString &department)
{
    const Department *d = departmentOf(trimmed(department));
    return d ? QString::fromUtf8(d->caption) : QString();
}

QString frmRequest::department() const
{
    return trimmed(txtDept->text());
}

// ---- The code lookup --------------------------------------------------------------

Commit frmRequest::Lookup_Code(KeyedEntryGrid &, int row)
{
    // A copy that lookup may lower: when a profile removes member rows above it, the row being
    // entered moves up. The catch block needs the new number to clear the right row.
    int r = row;
    m_rowWritten = false;
    try {
        return lookup(r, department());
    } catch (...) {
        // An exam that has not passed every check is not left in the row; a
        // search that failed leaves the row as it was.
        if (m_rowWritten) {
            // The profile's members go first, because their key is the code that clearRow wipes
            // from the cell.
            dropProfileRows(entry->cell(r, 1));
            clearRow(r);
        }
        throw;
    }
}

bool frmRequest::findExam(const QString &department, const QString &typed, Exam &exam)
{
    const Department *d = departmentOf(department);
    if (!d)
        return false;
    Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
    // Several departments share this search kind, so the section has to be set before the search
    // to tell them apart.
    if (d->searchKind == Dalmoret::clsCodeSearch::kOtherRevenue)
        codes.setOtherSectionID(department);
    if (!codes.SearchListing(typed, d->searchKind))
        return false;

    const QString roomClass = trimmed(m_ws.SelectedPatient.PatientRoomClass);
    // The length test is needed because contains() looks for a substring: an empty class or "BC"
    // would otherwise pass as served. Class "F" is served for "MI" but not for "LB".
    const bool served = roomClass.size() == 1 && QString::fromLatin1(d->servedClasses).contains(roomClass);
    // Replaces the rate with a null Value when the class is not served, whatever rate the exam's
    // record gives.
    auto take = [&](const QString &code, const QString &name, const Value &rate) {
        exam.code = code;
        exam.name = name;
        exam.rate = served ? rate : Value();
    };
    switch (d->searchKind) {
    case Dalmoret::clsCodeSearch::kLabExams: {
        const Dalmoret::LabExamEntry &lab = codes.LabExamRecord();
        take(lab.ResultCode, lab.LabExam, lab.rate(roomClass));
        exam.section = lab.LabSectionID;
        break;
    }
    case Dalmoret::clsCodeSearch::kXrayExams:
        take(codes.XRayExamRecord().ResultCode, codes.XRayExamRecord().XrayExam, codes.XRayExamRecord().rate(roomClass));
        break;
    case Dalmoret::clsCodeSearch::kUltrasoundExams:
        take(codes.UltrasoundRecord().ResultCode, codes.UltrasoundRecord().UltraExam,
             codes.UltrasoundRecord().rate(roomClass));
        break;
    default:
        take(codes.OtherRevenueRecord().ResultCode, codes.OtherRevenueRecord().OtherRevenue,
             codes.OtherRevenueRecord().rate(roomClass));
        break;
    }
    return true;
}

// Works on the row in place: it is written first, then tested, and each refusal from there on has
// to clear it. r is a reference because the profile rules can move the row up.
Commit frmRequest::lookup(int &r, const QString &department)
{
    Exam exam;
    // Nothing has been written yet, so a search without a pick leaves the row and its profile
    // members untouched.
    if (!findExam(department, trimmed(entry->editorText()), exam))
        return Commit::Refused;

    // Whatever the row held before goes, its profile's members with it.
    m_rowWritten = true;
    // Has to run before cell 1 is overwritten, since the old code is the key to the old members.
    dropProfileRows(entry->cell(r, 1));
    entry->setEditorText(exam.code);
    entry->setCell(r, 1, exam.code);
    entry->setCell(r, 2, exam.name);
    // A class the exam is not priced for leaves no price, not the last one's.
    entry->setCell(r, 4, priceText(exam.rate));
    if (isLaboratory(department))
        entry->setCell(r, 5, exam.section);
    entry->setCell(r, 3, QStringLiteral("1"));
    // Quantity 1 and "N" are only starting values; the priority is replaced by the remarks answer
    // at the end.
    entry->setCell(r, 6, QStringLiteral("N"));

    if (entry->Check_Code(entry->editorText())) {
        warn(QStringLiteral("Can't Request the Same Examination!"));
        entry->setEditorText(QString());
        clearRow(r);
        return Commit::Refused;
    }
    if (Check_Code_Exist(entry->editorText())) {
        warn(QStringLiteral("Examination is already in the Orders List!"));
        entry->setEditorText(QString());
        clearRow(r);
        return Commit::Refused;
    }
    // Taken as a copy, so it stays valid when rows are removed and r changes.
    const QString code = trimmed(entry->cell(r, 1));
    const QString admission = m_orders.chart().admissionNumber();
    // The posted check is made only when the exam is not pending, as || stops at the first true.
    if (m_ws.Check_ExamPending(admission, code, department) || m_ws.Check_ExamPostedToday(admission, code, department)) {
        clearRow(r);
        return Commit::Refused;
    }
    // Only laboratory codes are tested against profiles. After this call r may be smaller than
    // before.
    if (isLaboratory(department) && !passesProfileRules(r, code)) {
        clearRow(r);
        return Commit::Refused;
    }

    if (!askRemarks(m_ws, admission, isLaboratory(department) ? code : QString(), this)) {
        // The dialog has said why; the exam is given up.
        dropProfileRows(code);
        // passesProfileRules may have loaded members for this code, so they are dropped together
        // with the row.
        clearRow(r);
        return Commit::Refused;
    }
    // The answers sit in a record shared by the whole workstation and the next remarks dialog
    // writes to it too, so they are copied into the row at once.
    const RemarksResultRecord &answers = m_ws.RemarksResult;
    // Columns 6 to 11 are read back by number in Accept, so the two lists have to change together.
    entry->setCell(r, 6, answers.RemarksStat);
    entry->setCell(r, 7, oneLine(answers.RemarksText));
    entry->setCell(r, 8, answers.SpecimenCode);
    entry->setCell(r, 9, answers.TransplantCode);
    entry->setCell(r, 10, answers.DialysisCode);
    entry->setCell(r, 11, answers.AMPickUp ? QStringLiteral("1") : QStringLiteral("0"));
    return Commit::Accepted;
}

bool frmRequest::passesProfileRules(int &row, const QString &code)
{
    FlexGrid &members = *mshflexProfileList;
    // True means the code is itself a profile, whose members the hidden grid then holds for the
    // two checks below.
    if (Get_ProfileExams(m_ws.connection(), code, members)) {
        // The profile takes the place of its members, typed here or ordered
        // in the chart, and is then ordered itself.
        if (Check_OrderInProfile(members, *mshflexEntry, 1))
            removeEntryMembers(row);
        if (m_orders.checkOrderInProfile(members))
            m_orders.removeProfileMembers(members);
        return true;
    }
    // A single exam is refused when a profile typed here or ordered in the chart already covers
    // it. If profile P holds A and B, entering P removes a row with A, while entering A after P is
    // refused.
    return !Check_ExamInProfile(code, members) && !Check_ExamInProfile(code, *m_orders.mshflexProfileList);
}

// Removes the typed rows that the new profile covers, except the profile's own row, and keeps row
// pointing at that one.
void frmRequest::removeEntryMembers(int &row)
{
    // A removal shifts the rows below it, so the scan starts again from row 1 and ends with a pass
    // that removes nothing. With the profile in row 4 and members in rows 1 and 3, removing row 1
    // makes row 3 and puts the other member in row 2; removing that makes row 2.
    for (bool removed = true; removed;) {
        removed = false;
        for (int i = 1; i <= entry->lastRow() && !removed; ++i) {
            const QString code = trimmed(entry->cell(i, 1));
            if (i == row || !isMember(*mshflexProfileList, code))
                continue;
            // The removed code may have members of its own in the hidden grid; they must not
            // outlive its row.
            dropProfileRows(code);
            entry->removeRow(i);
            if (i < row)
                --row;
            removed = true;
        }
    }
}

void frmRequest::clearRow(int row)
{
    // Blanks the row rather than removing it, so the numbers of the other rows hold. A number
    // outside the grid's rows is ignored.
    if (row >= 1 && row <= entry->lastRow())
        entry->blankRow(row);
}

void frmRequest::dropProfileRows(const QString &code)
{
    const QString profile = trimmed(code);
    // Rows that held nothing come through here as well, and an empty code must not be used as a
    // profile key.
    if (!profile.isEmpty())
        Remove_ProfileRows(profile, *mshflexProfileList);
}

bool frmRequest::Check_Code_Exist(const QString &code) const
{
    const FlexGrid &orders = *m_orders.mshflexOrders;
    const QString dept = department();
    const QString wanted = trimmed(code);
    // Department and code must both match, so the same code ordered for another department is no
    // duplicate. Row 0 is the heading.
    for (int i = 1; i < orders.rows(); ++i)
        if (trimmed(orders.textMatrix(i, ordergrid::DEPT)) == dept && trimmed(orders.textMatrix(i, ordergrid::CODE)) == wanted)
            return true;
    return false;
}

// ---- Accept and Exit ---------------------------------------------------------------

void frmRequest::cmdOption_Click(int index)
{
    switch (index) {
    case kAccept:
        Accept();
        break;
    case kExit:
        // Closes without adding order lines or transferring profile members.
        unloadForm();
        break;
    case kDelete:
        entry->Delete_Click();
        break;
    }
}

void frmRequest::Accept()
{
    const QString dept = department();
    for (int i = 1; i <= entry->lastRow(); ++i) {
        // Skips rows without a code, such as the open row waiting for the next entry; with no
        // codes at all the window just closes.
        if (entry->cell(i, 1).isEmpty())
            continue;
        OrderLine line;
        line.dept = dept;
        line.code = trimmed(entry->cell(i, 1));
        line.description = trimmed(entry->cell(i, 2));
        line.qty = entry->cell(i, 3);
        line.amount = entry->cell(i, 4);
        line.section = entry->cell(i, 5);
        line.stat = entry->cell(i, 6);
        line.remarks = entry->cell(i, 7);
        line.specimen = entry->cell(i, 8);
        line.transplant = entry->cell(i, 9);
        line.dialysis = entry->cell(i, 10);
        line.amPickUp = entry->cell(i, 11);
        m_orders.Add_OrderLine(line);
    }
    // Lines and members are both handed over before the window closes, because the members exist
    // only in this window's hidden grid until then.
    Transfer_ProfileList();
    unloadForm();
}

void frmRequest::Transfer_ProfileList()
{
    if (profilegrid::isEmpty(*mshflexProfileList))
        return;
    FlexGrid &chartMembers = *m_orders.mshflexProfileList;
    for (int j = 1; j < mshflexProfileList->rows(); ++j) {
        const ProfileMember member = profilegrid::read(*mshflexProfileList, j);
        // Keeps the chart's list free of repeats: if it already holds A of profile P, transferring
        // A and B of P appends only B.
        if (!holdsMember(chartMembers, member))
            profilegrid::append(chartMembers, member);
    }
}

// ---- The openers -------------------------------------------------------------------

void showRequestEntry(Workstation &ws, SendRequestsPage &orders, const QString &department, const QString &caption)
{
    // The window lives on the stack and is destroyed when this function returns, so whatever is to
    // last must have reached the orders page by then.
    frmRequest window(ws, orders, orders.window());
    window.setWindowTitle(caption.isEmpty() ? frmRequest::captionOf(department) : caption);
    // Set before the window is shown, since the first lookup already needs the department.
    window.txtDept->setText(department);
    Dialogs::current().showModal(window);
}

void SendRequestsPage::searchExams(const QString &department)
{
    // The returns inside leave only the lambda, so a refused right or verdict ends with an empty
    // failure text and no error message.
    const QString failure = failureOf([&] {
        // Only the first entry for the department is used; a department not in the list opens
        // nothing.
        for (const ChartList &kind : m_chartLists) {
            if (kind.department != department)
                continue;
            if (!Has_Right(m_ws, QStringLiteral("1"))) {
                Dialogs::current().message(kind.rightRefusal, kTitle, Dialogs::Icon::Information);
                return;
            }
            if (m_chart.requestVerdict(department) == RequestVerdict::Allowed)
                showRequestEntry(m_ws, *this, department);
            return;
        }
    });
    if (!failure.isEmpty())
        Dialogs::current().message(QStringLiteral("Error While Requesting Exam  ") + failure);
}
