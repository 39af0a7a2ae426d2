/*
 * Lists the medicines posted for the chart's admission and records how much of one was given, when
 * and by whom. A click on a posting keeps its request number, drug code and quantities, and lists
 * what was given before. Save checks the person and the quantity against those figures, calls the
 * saving procedure, reloads the form and finds the same posting again by request number and drug
 * code, since a reload rebuilds the rows. The reads of the server's time and the procedure calls
 * run through succeeded, which shows a failure and answers false.
 */
#include "frmadministeredmeds.h"

#include "kestrova/common/frmuser.h"
#include "kestrova/common/signinlook.h"
#include "kestrova/common/workstation.h"
#include "kestrova/common/failuretext.h"
#include "kestrova/orders/orderhost.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

using values::trimBlanks;

const QString kMessage = QStringLiteral("Message");

// The list's columns.
constexpr int kTransDate = 1, kDrugName = 2, kDrugCode = 3, kQty = 4, kAdministered = 5, kRequestNum = 6;

QFont faceOf(const char *family, double points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    forms::placeTwips(f, left, top, width, height);
    if (!caption.isEmpty()) {
        // Only the caption is dark red and bold; what the frame holds keeps the window's face.
        f->setStyleSheet(QStringLiteral("QGroupBox::title { color: #800000; }"));
        QFont heading = faceOf("MS Sans Serif", 9.75, true);
        f->setFont(heading);
    }
    return f;
}

QLabel *caption(QWidget *parent, const QString &text, const QColor &color, int left, int top, int width)
{
    auto *l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    forms::placeTwips(l, left, top, width, 285);
    return l;
}

// A white, bordered box that shows a value.
QLabel *valueBox(QWidget *parent, int left, int top, int width)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    forms::placeTwips(l, left, top, width, 315);
    return l;
}

// The grid starts 240 twips down, below the frame's caption, so the height must leave room for
// that: 5535 ends at 5775 in the 5865 high frame, and 2505 at 2745 in the 2805 high one.
FlexGrid *listGrid(QGroupBox *frame, const char *name, int height)
{
    auto *grid = new FlexGrid(QString::fromLatin1(name), frame);
    grid->setFont(faceOf("Arial", 9.75));
    forms::placeTwips(grid, 45, 240, 7095, height);
    return grid;
}

// A width of 0 hides a column but keeps its text readable, which is how the drug code and the
// request number stay with their row without being shown.
struct Column
{
    const char *caption;
    int width;
};

// Clears the list and sets its captions and widths, one empty row below them.
void setUpList(FlexGrid *grid, std::initializer_list<Column> columns)
{
    grid->clear();
    grid->setCols(int(columns.size()));
    // One caption row and one free row. The blank row 1 stays when there are no records, and the
    // callers recognise an empty list by it.
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    int c = 0;
    for (const Column &column : columns) {
        grid->setTextMatrix(0, c, QString::fromLatin1(column.caption));
        grid->setColWidth(c, column.width);
        ++c;
    }
}

// The records below the captions, column 1 on, each cell as text.
void fillList(FlexGrid *grid, const Recordset &records)
{
    // Leaves the blank row from setUpList in place. A read that failed ends here too, because its
    // record set is still empty.
    if (records.isEmpty())
        return;
    grid->setRedraw(false);
    grid->setRows(1 + records.recordCount());
    // Fields go into the columns by position, so the procedure's field order must match the column
    // constants. The seven-column list of postings takes at most six fields; further ones are
    // ignored and missing ones leave their cells blank.
    const int columns = std::min(records.fieldCount(), grid->cols() - 1);
    for (int r = 0; r < records.recordCount(); ++r)
        for (int c = 0; c < columns; ++c)
            grid->setTextMatrix(r + 1, c + 1, records.value(r, c).toString());
    grid->setRedraw(true);
}

double number(const QString &text)
{
    return values::leadingNumber(trimBlanks(text));
}

} // namespace

frmAdministeredMeds::frmAdministeredMeds(Workstation &ws, OrderHost &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmAdministeredMeds"));
    setWindowTitle(QStringLiteral("Entry for Medicine(s) Administered"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(forms::twipsToPixels(14430), forms::twipsToPixels(5985));
    setFont(faceOf("Arial", 9.75));

    fraPostedMeds = frame(this, "fraPostedMeds", QStringLiteral("Posted Medicines"), 30, 90, 7185, 5865);
    mshflexMeds = listGrid(fraPostedMeds, "mshflexMeds", 5535);

    fraPosting = frame(this, "fraPosting", QString(), 7230, 90, 7155, 1455);
    const char *const captions[] = {"Date Posted:", "Drug Name:", "Qty. Posted", "Qty. Administered:"};
    // Indexes 0 to 3 are the captions and 4 to 7 the value boxes beside them. For i = 2, "Qty.
    // Posted" stands at 795 and its value, lblMed[6], at 765. load and Load_AdministrationDetails
    // rely on this numbering.
    for (int i = 0; i < 4; ++i) {
        lblMed.add(i, caption(fraPosting, QString::fromLatin1(captions[i]), Qt::blue, 120, 180 + 300 * i + 15, 1860));
        lblMed.add(4 + i, valueBox(fraPosting, 2040, 165 + 300 * i, 4920));
    }

    // Ends just above the entry frame.
    fraDetails = frame(this, "fraDetails", QStringLiteral("Details"), 7230, 1560, 7185, 2805);
    mshflexDetails = listGrid(fraDetails, "mshflexDetails", 2505);
    // load fills only the list of postings, so this grid gets its captions here and would
    // otherwise have none until the first click.
    setUpDetails();

    fraEntry = frame(this, "fraEntry", QString(), 7230, 4380, 7185, 1575);
    lblInfo.add(0, caption(fraEntry, QStringLiteral("Date/Time Administered:"), Qt::red, 120, 255, 2145));
    dtpADM = new QDateTimeEdit(fraEntry);
    dtpADM->setObjectName(QStringLiteral("dtpADM"));
    dtpADM->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    dtpADM->setCalendarPopup(true);
    forms::placeTwips(dtpADM, 2280, 210, 2940, 345);
    lblInfo.add(1, caption(fraEntry, QStringLiteral("Administered By:"), Qt::red, 120, 675, 2100));
    // Index 2 is the box for the chosen person's name, not a caption; load clears it and
    // cmdUserSearch_Click fills it.
    lblInfo.add(2, valueBox(fraEntry, 2280, 630, 3120));
    cmdUserSearch = signinlook::addLookupButton(fraEntry, "cmdUserSearch", QStringLiteral("Who administered the medicine"),
                                                5460, 570);
    lblInfo.add(3, caption(fraEntry, QStringLiteral("Quantity:"), Qt::red, 120, 1125, 2100));
    txtQuantity = new TextBox(QStringLiteral("txtQuantity"), fraEntry);
    forms::placeTwips(txtQuantity, 2280, 1080, 1200, 345);

    const struct
    {
        int index;
        const char *caption;
        int left;
    } buttons[] = {{kSave, "Save", 4500}, {kExit, "Exit", 5820}};
    for (const auto &b : buttons) {
        auto *button = cmdOption.add(b.index, new QPushButton(QString::fromLatin1(b.caption), fraEntry));
        forms::placeTwips(button, b.left, 1035, 1215, 435);
    }

    connect(mshflexMeds, &FlexGrid::clicked, this, &frmAdministeredMeds::mshflexMeds_Click);
    connect(cmdUserSearch, &QPushButton::clicked, this, &frmAdministeredMeds::cmdUserSearch_Click);
    // Lets through only digits, '.', '/' and backspace. This does not make the text a valid
    // number, as "1.2.3" can still be typed, so Save tests the value itself.
    connect(txtQuantity, &TextBox::keyPress, this, [](KeyPress &key) {
        const int c = key.code;
        if (!(c == forms::kBackspaceCode || c == '.' || c == '/' || (c >= '0' && c <= '9')))
            key.cancel();
    });
    cmdOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdOption_Click(index); });

    // Centred on the screen, where it stays.
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    // Comes last because it writes to the labels, the grid, the date picker and the Save button,
    // which all have to exist by then.
    load();
}

// Runs the work and turns a failure into a message, so callers only test the answer. The action
// completes the sentence "Error While ...", for example "Saving Administered Medicine", and empty
// failure text counts as success.
bool frmAdministeredMeds::succeeded(const QString &action, const std::function<void()> &work)
{
    const QString failure = failureOf(work);
    if (failure.isEmpty())
        return true;
    Dialogs::current().message(QStringLiteral("Error While ") + action + QStringLiteral("  ") + failure, kMessage,
                               Dialogs::Icon::Critical);
    return false;
}

// Resets the entry and reads the postings again. MedRequestNum and MedDrugCode are left alone on
// purpose of the reload after a save: they are what selectedRow needs to find the posting once
// more.
void frmAdministeredMeds::load()
{
    for (int i = 4; i <= 7; ++i)
        lblMed[i]->clear();
    // The chosen person is held in the shared workstation, so a choice made earlier would
    // otherwise count for this entry. After a save the person has to be picked anew.
    m_ws.SelectedUserCode.clear();
    m_ws.SelectedUserName.clear();
    txtQuantity->clear();
    lblInfo[2]->clear();
    // Without the server's time the date picker would have no upper limit to show, so the postings
    // are not read either.
    if (!succeeded(QStringLiteral("Reading the Server's Date"), [this] { m_ws.Get_ServerDate(); }))
        return;
    Load_PostedMedicines();
    showServerNow();
}

// The picker shows the server's time as the latest moment allowed. The
// bound moves first: a value beyond the old bound would be held back by it.
void frmAdministeredMeds::showServerNow()
{
    dtpADM->setMaximumDateTime(m_ws.ServerNow);
    dtpADM->setDateTime(m_ws.ServerNow);
}

void frmAdministeredMeds::Load_PostedMedicines()
{
    // The dates are shown whole: the date column takes from the name's width.
    setUpList(mshflexMeds, {{"", 0}, {"Trans. Date", 2250}, {"Drug Name", 2750}, {"Drug Code", 0}, {"Qty", 700},
                            {"Administered", 1200}, {"Requestnum", 0}});
    Recordset records;
    const bool read = succeeded(QStringLiteral("Loading Posted Medicines"), [&] {
        records = m_ws.connection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_Administered_Medicines"),
                                         {Value(trimBlanks(m_chart.admissionNumber()))});
    });
    fillList(mshflexMeds, records);
    // Row 1 exists even when nothing was found, so its date cell tells whether a posting is really
    // there. The grid is disabled when there is none.
    const bool listed = read && !mshflexMeds->textMatrix(1, kTransDate).isEmpty();
    mshflexMeds->setEnabled(listed);
    // The selected posting's figures as now read; Save only for a posting still listed with some left to give.
    const int row = listed ? selectedRow() : 0;
    m_selected = row > 0;
    if (m_selected) {
        m_posted = number(mshflexMeds->textMatrix(row, kQty));
        m_administered = number(mshflexMeds->textMatrix(row, kAdministered));
    }
    // With 10 posted and 4 administered Save is enabled; with 10 and 10 nothing is left to give
    // and it stays disabled.
    cmdOption[kSave]->setEnabled(m_selected && m_administered < m_posted);
}

// Answers 0 for no selection, which cannot be mistaken for a posting because row 0 holds the
// captions.
int frmAdministeredMeds::selectedRow() const
{
    // Before the first choice both keys are empty and would match the blank row of an empty list.
    if (MedRequestNum.isEmpty() && MedDrugCode.isEmpty())
        return 0;
    // Both keys must match: the same drug can appear under another request number, and that would
    // be a different posting. The cells are trimmed because the keys were stored trimmed.
    for (int row = 1; row < mshflexMeds->rows(); ++row)
        if (trimBlanks(mshflexMeds->textMatrix(row, kRequestNum)) == MedRequestNum
            && trimBlanks(mshflexMeds->textMatrix(row, kDrugCode)) == MedDrugCode)
            return row;
    return 0;
}

void frmAdministeredMeds::mshflexMeds_Click()
{
    const int row = mshflexMeds->row();
    if (row < 1 || mshflexMeds->textMatrix(row, kTransDate).isEmpty())
        return;
    // The time is read again at each click so that the latest moment allowed moves along while the
    // form stays open. If that fails, the earlier selection remains as it was.
    if (!succeeded(QStringLiteral("Reading the Server's Date"), [this] { m_ws.Get_ServerDate(); }))
        return;
    selectRow(row);
}

// Serves both the click and the return after a save. The row must hold a posting, and ServerNow
// must have been refreshed before, since the date picker's limit is taken from it.
void frmAdministeredMeds::selectRow(int row)
{
    m_posted = number(mshflexMeds->textMatrix(row, kQty));
    m_administered = number(mshflexMeds->textMatrix(row, kAdministered));
    m_selected = true;
    cmdOption[kSave]->setEnabled(m_administered < m_posted);
    Load_AdministrationDetails(row);

    // A posting date that cannot be read sets no earliest moment.
    const std::optional<QDateTime> posted = values::parseAnyDateTime(trimBlanks(mshflexMeds->textMatrix(row, kTransDate)));
    // The earliest moment is the posting date, set before showServerNow sets the latest. Should
    // the posting date lie after the server's time, Qt lowers the minimum to keep the range valid.
    if (posted)
        dtpADM->setMinimumDateTime(*posted);
    else
        dtpADM->clearMinimumDateTime();
    showServerNow();
}

void frmAdministeredMeds::Load_AdministrationDetails(int row)
{
    // These three fields are what Save sends to the database, so the entry belongs to the posting
    // chosen here even if the grid's current cell moves afterwards.
    MedRequestNum = trimBlanks(mshflexMeds->textMatrix(row, kRequestNum));
    MedDrugCode = trimBlanks(mshflexMeds->textMatrix(row, kDrugCode));
    MedIDNum = trimBlanks(m_chart.admissionNumber());
    // The order follows the captions in lblMed 0 to 3, date, name, posted and administered
    // quantity, and fills boxes 4 to 7.
    const int shown[] = {kTransDate, kDrugName, kQty, kAdministered};
    for (int i = 0; i < 4; ++i)
        lblMed[4 + i]->setText(u' ' + trimBlanks(mshflexMeds->textMatrix(row, shown[i])));

    // The grid is emptied before the read, so a failure shows no details instead of those of the
    // posting chosen before.
    setUpDetails();
    Recordset records;
    if (succeeded(QStringLiteral("Loading Administered Medicines"), [&] {
            records = m_ws.connection().call(QStringLiteral("Station..sp_Nurse_Get_AdministeredMeds_Details"),
                                             {Value(MedIDNum), Value(MedDrugCode), Value(MedRequestNum)});
        }))
        fillList(mshflexDetails, records);
}

void frmAdministeredMeds::setUpDetails()
{
    setUpList(mshflexDetails, {{"", 0}, {"Date/Time Entered", 2250}, {"Date/Time Administered", 2250},
                               {"Administered By", 1850}, {"Qty", 600}});
}

void frmAdministeredMeds::cmdUserSearch_Click()
{
    frmUser picker(m_ws, this);
    Dialogs::current().showModal(picker);
    // The code decides whether somebody is chosen, as it does in Save; the name is only for
    // display, with a blank to keep it off the border.
    lblInfo[2]->setText(m_ws.SelectedUserCode.isEmpty() ? QString() : u' ' + m_ws.SelectedUserName);
}

void frmAdministeredMeds::cmdOption_Click(int index)
{
    if (index == kSave)
        Save();
    else
        unloadForm();
}

// Each check returns before anything is written. When the procedure fails, the method also returns
// with the entry untouched, so the nurse can try again.
void frmAdministeredMeds::Save()
{
    if (!m_selected)
        return;
    if (m_ws.SelectedUserCode.isEmpty()) {
        Dialogs::current().message(QStringLiteral("Please enter the one who administer the medicine!"), kMessage,
                                   Dialogs::Icon::Information);
        return;
    }
    const double quantity = number(txtQuantity->text());
    // Written as a negated test so that a value that is not a number is refused too. With 10
    // posted and 4 administered, 6 is accepted, while 7 and 0 are refused.
    if (!(quantity > 0) || quantity > m_posted - m_administered) {
        Dialogs::current().message(QStringLiteral("Invalid Quantity!"), kMessage, Dialogs::Icon::Information);
        txtQuantity->setFocus();
        txtQuantity->selectAllText();
        return;
    }
    const QString administered = values::formatDateTime(dtpADM->dateTime(), values::DateForm::DateTimeAmPm);
    if (!succeeded(QStringLiteral("Saving Administered Medicine"), [&] {
            m_ws.connection().call(QStringLiteral("Station..sp_Nurse_Save_Patient_AdministeredMedicines"),
                                   {Value(MedIDNum), Value(MedDrugCode), Value(quantity), Value(MedRequestNum),
                                    Value(administered), Value(m_ws.SelectedUserCode),
                                    Value(m_ws.CurrentUser().EmployeeCode())});
        }))
        return;
    Dialogs::current().message(QStringLiteral("Data successfully saved!"), QString(), Dialogs::Icon::Information);
    // Clears the entry and reads the new figures, so it must run before the row is looked up: the
    // old row number may no longer fit.
    load();
    // The same posting, with what it now has administered.
    if (const int row = selectedRow(); row > 0) {
        // Moves the grid's marker to the posting for the eye; selectRow then refills the boxes
        // load has cleared and lists the new entry among the details.
        mshflexMeds->setCurrentCell(row, kDrugName);
        selectRow(row);
    }
}
