/*
 * Finds a patient whose account can take late charges and makes that patient the workstation's
 * current selection. The user picks in- or out-patient and fills one search box; Search_Patients
 * loads the grid from a stored procedure, Color_PatientRows marks billed and cash-basis rows, and
 * showLegend shows the current row's note. Choose_Patient reads the stay again, copies it into
 * SelectedPatient in one step and hides the form. The form stays in memory between showings, so
 * the opener must ask after the modal call whether a choice was made in this one.
 */
#include "frmsearchrecievable.h"

#include "components/componenterror.h"
#include "kestrova/common/patientlistart.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/colors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using forms::bgrColor;
using forms::placeTwips;
using values::trimBlanks;

namespace {

// Seven captions for nine columns: the last two carry the cash-basis flag and note for the code
// and are made too narrow to see.
const QString kFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     "
                                       "|<Discharged Date    |<Billing Date       ");
constexpr int kColumns = 9;
constexpr int kColHospNum = 1, kColIDNum = 2, kColBilled = 6, kColCashBasis = 7, kColCashNote = 8;

constexpr int kWidthTwips = 15000, kHeightTwips = 6900;
constexpr int kLeftColumnTwips = 3855;
constexpr int kFrameHeightTwips = 735;

// Colours are in blue-green-red order, with red in the lowest byte: 0x00FF0000 is blue and
// 0x000000FF is red. bgrColor turns them into Qt colours.
constexpr quint32 kBlue = 0x00FF0000;
constexpr quint32 kRed = 0x000000FF;

QFont fontOf(const char *family, double points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

Label *caption(const QString &text, QWidget *parent, int left, int top, int width, int height = 255)
{
    auto *l = new Label(parent);
    l->setText(text);
    placeTwips(l, left, top, width, height);
    return l;
}

// Only a leading number of exactly 1 counts, so the "0" that Color_PatientRows writes into billed
// rows means no.
bool isCashBasis(const QString &flag) { return values::leadingNumber(trimBlanks(flag)) == 1; }

QString dateText(const QDateTime &moment) { return moment.isValid() ? Value(moment).toString() : QString(); }

} // namespace

// Builds the controls and connects them, but leaves the grid unformatted until load(). The title
// bar has no close button; the form is left by Close or by choosing a patient.
frmSearchRecievable::frmSearchRecievable(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmSearchRecievable"));
    setWindowTitle(QStringLiteral("Search Patient"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(fontOf("Arial", 8.25));
    setFixedSize(forms::twipsToPixels(kWidthTwips), forms::twipsToPixels(kHeightTwips));

    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(QPixmap::fromImage(patientlistart::backgroundTile()));
    Image4->hide();

    // ---- the heading, the patient type and the search panel on the left
    auto *heading = new QFrame(this);
    heading->setObjectName(QStringLiteral("Frame1"));
    heading->setFrameShape(QFrame::StyledPanel);
    heading->setAutoFillBackground(true);
    placeTwips(heading, 20, 0, kLeftColumnTwips, kFrameHeightTwips);
    for (const auto &[image, left] :
         {std::pair{&patientlistart::searchPicture(), 150}, {&patientlistart::patientPicture(), 3345}}) {
        auto *picture = new QLabel(heading);
        picture->setPixmap(QPixmap::fromImage(*image));
        placeTwips(picture, left, 188, 360, 360);
    }
    Label *title = caption(QStringLiteral("Patient Searching"), heading, 600, 240, 2655, 285);
    title->setFont(fontOf("MS Sans Serif", 8.25, true));
    title->setAlignment(Qt::AlignCenter);

    auto *kind = new QGroupBox(this);
    kind->setObjectName(QStringLiteral("Frame2"));
    kind->setAutoFillBackground(true);
    placeTwips(kind, 20, kFrameHeightTwips, kLeftColumnTwips, kFrameHeightTwips);
    caption(QStringLiteral("Patient Type"), kind, 120, 240, 1035);
    optPatientType.add(0, new QRadioButton(QStringLiteral("In Patient"), kind));
    optPatientType.add(1, new QRadioButton(QStringLiteral("Out Patient"), kind));
    placeTwips(optPatientType[0], 1200, 210, 1230, 315);
    placeTwips(optPatientType[1], 2460, 210, 1350, 315);
    // Done before the signals are connected, and by code rather than by a click, so it does not
    // trigger a reset of the grid.
    optPatientType[0]->setChecked(true);

    // The panel's picture under its controls, on white.
    auto *panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setPixmap(QPixmap::fromImage(patientlistart::panelPicture()));
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    // Fills the column below the two frames: 6900 - 2 * 735 leaves 5430 twips.
    placeTwips(panel, 20, 2 * kFrameHeightTwips, kLeftColumnTwips, kHeightTwips - 2 * kFrameHeightTwips);
    caption(QStringLiteral("Search Category"), panel, 180, 120, 3495, 285)->setFont(fontOf("Arial", 9.75, true));
    const char *const filterCaptions[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
    // Steps of 690 twips put the boxes at 735, 1425 and 2115. The index fixes the meaning: 0 is
    // the last name, 1 the hospital number, 2 the admission number, and Search_Patients passes
    // them in that order.
    for (int i = 0; i < 3; ++i) {
        caption(QString::fromUtf8(filterCaptions[i]), panel, 180, 480 + i * 690, 3495);
        placeTwips(txtSearch.add(i, new TextBox(panel)), 180, 735 + i * 690, 3495, 315);
    }
    Command1 = new QPushButton(QStringLiteral("&Search"), panel);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setEnabled(false);
    placeTwips(Command1, 180, 2640, 1695, 420);
    Command2 = new QPushButton(QStringLiteral("&Close"), panel);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 1980, 2640, 1695, 420);

    caption(QStringLiteral("LEGEND:"), panel, 180, 3300, 1500)->setFont(fontOf("Verdana", 8.25, true));
    struct Key
    {
        quint32 colour;
        const char *text;
        int top;
    };
    for (const Key &k : {Key{kBlue, "Billed Patient", 3630}, Key{kRed, "Cash Basis Patient", 3990}}) {
        auto *square = new QLabel(panel);
        square->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid #404040;").arg(bgrColor(k.colour).name()));
        placeTwips(square, 180, k.top + 15, 240, 240);
        Label *text = caption(QString::fromUtf8(k.text), panel, 540, k.top, 3135, 300);
        text->setFont(fontOf("Arial", 9.75, true));
        text->setStyleSheet(QStringLiteral("color: %1;").arg(bgrColor(k.colour).name()));
    }
    // The cash-basis note of the current row. It uses index 1 of the array, and showLegend fills
    // and hides it.
    auto *note = lblLegend.add(1, new Label(panel));
    note->setFont(fontOf("Verdana", 8.25, true));
    note->setStyleSheet(QStringLiteral("color: %1;").arg(bgrColor(kRed).name()));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(note, 180, 4440, 3585, 915);

    pctLoading = new QProgressBar(panel);
    pctLoading->setObjectName(QStringLiteral("pctLoading"));
    placeTwips(pctLoading, 180, 5400, 3495, 240);
    pctLoading->hide();
    lblLoading = new QLabel(QStringLiteral("Loading..."), panel);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    placeTwips(lblLoading, 180, 5160, 1500, 240);
    lblLoading->hide();

    // ---- the list
    mshflexList = new FlexGrid(QStringLiteral("mshflexList"), this);
    mshflexList->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    // The chosen row stays marked while the focus is in a search box.
    mshflexList->setHighlight(FlexGrid::Highlight::Always);
    placeTwips(mshflexList, kLeftColumnTwips + 100, 0, kWidthTwips - kLeftColumnTwips - 100, kHeightTwips);

    // Changing the type empties the list at once. Choose_Patient goes by the option as it stands
    // then, so rows found for in-patients would otherwise be opened as out-patient visits. A click
    // on the option already chosen empties the list too.
    optPatientType.connect(&QRadioButton::clicked, [this](int, bool) { Reset_PatientList(); });
    // Entering a box empties the other two, so a search runs on one criterion. Emptying a filled
    // box also disables Search through textChanged, until something is typed in the box just
    // entered.
    txtSearch.connect(&TextBox::gotFocus, [this](int index) {
        txtSearch.forEach([index](int i, TextBox *box) {
            if (i != index)
                box->setText(QString());
        });
    });
    txtSearch.connect(&TextBox::textChanged,
                      [this](int index, const QString &) { Command1->setEnabled(!txtSearch[index]->text().isEmpty()); });
    txtSearch.connect(&TextBox::keyPress, [this](int index, KeyPress &key) { txtSearch_KeyPress(index, key); });
    connect(Command1, &QPushButton::clicked, this, &frmSearchRecievable::Search_Patients);
    // Hides without touching the selection. The list and the search text are still there at the
    // next showing.
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
    // Moving through the rows keeps the note in step with the current one.
    connect(mshflexList, &FlexGrid::enterCell, this, &frmSearchRecievable::showLegend);
    connect(mshflexList, &FlexGrid::doubleClicked, this, &frmSearchRecievable::Choose_Patient);
    connect(mshflexList, &FlexGrid::keyDown, this, &frmSearchRecievable::mshflexList_KeyDown);
}

frmSearchRecievable::~frmSearchRecievable() = default;

// Tells the option as it stands now, not the one the list was searched with; the reset on each
// click keeps the two in agreement.
bool frmSearchRecievable::isInPatient() const { return optPatientType[0]->isChecked(); }

void frmSearchRecievable::load()
{
    lblLegend[1]->hide();
    Reset_PatientList();
}

// Forgets the choice of the previous showing. Without this, closing the finder the second time
// would still report the first choice to the opener.
void frmSearchRecievable::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    m_chosen = false;
}

// Image4 is never shown; it only holds the tile that is repeated over the whole form here.
void frmSearchRecievable::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawTiledPixmap(rect(), Image4->pixmap());
}

// Brings the grid to its empty state of one heading row and one blank row, with captions and
// widths set. It needs the grid's final size, since the widths are derived from it.
void frmSearchRecievable::setUpGrid()
{
    FlexGrid &g = *mshflexList;
    g.clear();
    g.setRows(2);
    g.setCols(kColumns);
    g.setFormatString(kFormat);
    // Kept from the first set-up, before any search has written column names over the headings,
    // and used by Search_Patients to put the captions back.
    if (m_captions.isEmpty())
        for (int c = 0; c < kColumns; ++c)
            m_captions << g.textMatrix(0, c);
    // For a grid of 11045 twips this gives 849 + 350 = 1199, so the name column is 4796 wide and
    // each date column 2249. The last two columns get 1 twip, which hides them while their text
    // stays readable to the code.
    const int first = forms::widthTwips(&g) / 13 + 350;
    const int widths[kColumns] = {300, first, first, 4 * first, first + 1050, first + 1050, first + 1050, 1, 1};
    for (int c = 0; c < kColumns; ++c)
        g.setColWidth(c, widths[c]);
}

// The disabled grid matters as much as the cleared one: Choose_Patient refuses a disabled grid.
void frmSearchRecievable::Reset_PatientList()
{
    setUpGrid();
    mshflexList->setEnabled(false);
}

// The grid never goes below two rows here, so a count of two may mean one patient or none; the
// hospital number in row 1 decides. Three rows or more always mean patients.
bool frmSearchRecievable::listHasPatients() const
{
    const int rows = mshflexList->rows();
    return rows > 2 || (rows == 2 && !mshflexList->textMatrix(1, kColHospNum).isEmpty());
}

// Clears, fills, restores the captions and then enables or disables the grid by what was found.
// Redrawing is off meanwhile, so every path has to reach the setRedraw(true) at the end; a
// database failure does so by falling through as an empty list.
void frmSearchRecievable::Search_Patients()
{
    FlexGrid &g = *mshflexList;
    g.setEnabled(true);
    g.setRedraw(false);
    setUpGrid();
    try {
        // The procedure takes "A" for in-patients, while the selection written by Choose_Patient
        // uses "I"; the two codes must not be mixed up.
        const Recordset rs = m_ws.connection().call(
            QStringLiteral("STATION..sp_Get_Recievable_ZTKPatient_New"),
            {Value(isInPatient() ? "A" : "O"), Value(txtSearch[0]->text()), Value(txtSearch[1]->text()),
             Value(txtSearch[2]->text())});
        g.fillFrom(rs);
    } catch (const DatabaseError &e) {
        // Drops whatever part of the result was already in the grid, so listHasPatients finds
        // nothing and the grid ends up disabled.
        setUpGrid();
        Dialogs::current().message(QStringLiteral("Error While Searching Patients  ") + e.description());
    }
    // The binding writes the procedure's column names over the captions.
    g.setCols(kColumns);
    for (int c = 0; c < kColumns; ++c)
        g.setTextMatrix(0, c, m_captions.value(c));
    if (g.rows() < 2)
        g.setRows(2);
    if (listHasPatients()) {
        g.setEnabled(true);
        Color_PatientRows();
        // Makes the first patient current, so Enter can choose it straight after the search. The
        // focus moves there only if the grid is visible.
        g.setCurrentCell(1, 1);
        if (g.isVisible())
            g.setFocus();
        // Called directly, so the note fits the first row even if the current cell did not change.
        showLegend();
    } else {
        g.setRows(2);
        g.setEnabled(false);
        lblLegend[1]->hide();
        lblLegend[1]->clear();
    }
    g.setRedraw(true);
    pctLoading->hide();
    lblLoading->hide();
}

// Gives each row one text colour: blue when it has a billing date, otherwise red when cash basis,
// otherwise the system's. Column 0 is left as it is.
void frmSearchRecievable::Color_PatientRows()
{
    FlexGrid &g = *mshflexList;
    g.setRedraw(false);
    // One change of the grid's model for every cell, however long the list.
    FlexGridModel &cells = *g.model();
    {
        // Blocks the model's signals for the loop only; the inner scope ends the block before
        // redrawing is turned on again.
        const QSignalBlocker quiet(cells);
        const QRgb windowText = forms::systemColor(forms::SystemColor::WindowText).rgb();
        const QRgb blue = bgrColor(kBlue).rgb(), red = bgrColor(kRed).rgb();
        for (int r = 1; r < g.rows(); ++r) {
            QRgb fore = windowText;
            if (!trimBlanks(g.textMatrix(r, kColBilled)).isEmpty()) {
                fore = blue;
                // Being billed outranks cash basis. A row with a billing date and flag 1 turns
                // blue, its flag becomes 0, and showLegend then shows no note for it.
                g.setTextMatrix(r, kColCashBasis, QStringLiteral("0"));
            } else if (isCashBasis(g.textMatrix(r, kColCashBasis))) {
                fore = red;
            }
            for (int c = 1; c < g.cols(); ++c) {
                // The cell's look is read, changed and written back, so its other attributes
                // survive. The fore colour is marked as set through HasFore.
                CellLook look = cells.look(r, c);
                look.fore = fore;
                look.flags |= CellLook::HasFore;
                cells.setLook(r, c, look);
            }
        }
    }
    g.setRedraw(true);
}

void frmSearchRecievable::showLegend()
{
    const int row = mshflexList->row();
    Label *note = lblLegend[1];
    // The heading row and rows not on cash basis have no note; the old text is cleared along with
    // hiding the label.
    if (row < 1 || !isCashBasis(mshflexList->textMatrix(row, kColCashBasis))) {
        note->hide();
        note->clear();
        return;
    }
    const QString text = trimBlanks(mshflexList->textMatrix(row, kColCashNote));
    // The last character of the trimmed note is left out: "Deposit due," shows as "Deposit due".
    // qMax keeps the length at 0 for an empty note.
    note->setText(text.left(qMax<qsizetype>(0, text.size() - 1)));
    note->show();
}

// Makes the current row the workstation's patient and returns true, or returns false with the form
// still open. Both the double-click and Enter come here.
bool frmSearchRecievable::Choose_Patient()
{
    const int row = mshflexList->row();
    // Refuses an emptied or unsearched list, the heading row, and the blank row that stands for no
    // result.
    if (!mshflexList->isEnabled() || row < 1 || !listHasPatients())
        return false;
    const QString hospNum = mshflexList->textMatrix(row, kColHospNum);
    const QString idNum = mshflexList->textMatrix(row, kColIDNum);

    // Everything is read first and written only once the stay is found, so
    // a refused row leaves the current patient whole.
    SelectedPatientRecord chosen = m_ws.SelectedPatient;
    bool found = false;
    Quorvant::AccountRecord account;
    try {
        Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
        // Supplies the full name only. Whether the row is accepted depends on the stay found
        // below.
        if (ps.ValidatePatient(trimBlanks(hospNum))) {
            const Quorvant::PatientMasterRecord &m = ps.PatientMaster;
            chosen.PatientFullName = trimBlanks(m.Lastname) + QStringLiteral(" ,") + trimBlanks(m.FirstName) + u' '
                                     + trimBlanks(m.Middlename);
        }
        // Both branches fill the same fields and keep the account for the code after the try
        // block; an out-patient gets fixed room values.
        if (isInPatient()) {
            found = ps.ValidateAdmission(idNum);
            if (found) {
                const Quorvant::AdmissionRecord &a = ps.Admission;
                chosen.PatientType = QStringLiteral("I");
                chosen.PatientRoomClass = a.Room.RoomClassID;
                chosen.PatientRoomID = a.Room.RoomID;
                chosen.PatientAdmissionDate = dateText(a.AdmissionDate);
                chosen.PatientDischargeDate = dateText(a.DischargeDate);
                account = a.Account;
            }
        } else {
            Quorvant::OutPatient &o = ps.PatientClass.clsOutPatient;
            found = o.OpenOutPatient(idNum, hospNum);
            if (found) {
                chosen.PatientType = QStringLiteral("O");
                chosen.PatientRoomClass = QStringLiteral("A");
                chosen.PatientAdmissionDate = dateText(o.AdmissionDate);
                chosen.PatientDischargeDate = dateText(o.DischargeDate);
                chosen.PatientRoomID = QStringLiteral("OPD");
                account = o.Account;
            }
        }
    } catch (const DatabaseError &e) {
        Dialogs::current().message(QStringLiteral("Error While Choosing the Patient  ") + e.description());
        return false;
    } catch (const ComponentError &e) {
        Dialogs::current().message(QStringLiteral("Error While Choosing the Patient  ") + e.description());
        return false;
    }
    if (!found) {
        Dialogs::current().message(QStringLiteral("No Records Found!"), {}, Dialogs::Icon::None, Dialogs::Buttons::Ok);
        return false;
    }
    const QString hospital = trimBlanks(hospNum);
    const QString accountNo = trimBlanks(account.AccountNumber);
    // Without an account the hospital number takes its place, and the payer is then "PERSONAL".
    // Hospital number 1001 with no account gives account 1001, PERSONAL; with account C55 the
    // payer is the account's company.
    chosen.PatientAccountNo = accountNo.isEmpty() ? hospital : accountNo;
    chosen.PatientPayer = hospital == trimBlanks(chosen.PatientAccountNo) ? QStringLiteral("PERSONAL") : account.Company;
    chosen.SelectedHospNum = hospNum;
    chosen.SelectedIDNum = idNum;
    chosen.SelectedListRow = row;
    chosen.InfoListRow = row;
    m_ws.SelectedPatient = chosen;
    // Set before hiding, because the opener asks wasChosen() as soon as the modal showing ends.
    m_chosen = true;
    hide();
    return true;
}

// Filters only the last-name box: a digit becomes code 0 and is dropped, and other keys pass
// through AllUppers. The two number boxes take keys unchanged.
void frmSearchRecievable::txtSearch_KeyPress(int index, KeyPress &key)
{
    if (index != 0)
        return;
    const Norvik100::KeyPress &filter = m_ws.KeyPressHelper();
    key.code = filter.IsNumber(key.code) ? 0 : filter.AllUppers(key.code);
}

void frmSearchRecievable::mshflexList_KeyDown(KeyDown &key)
{
    if (!key.isEnter())
        return;
    // Consumed first, so the grid does not act on the same Enter while Choose_Patient shows a
    // message or hides the form.
    key.consume();
    Choose_Patient();
}
