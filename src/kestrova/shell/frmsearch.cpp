#include "frmsearch.h"

#include "mdidrmenu.h"
#include "kestrova/common/patientlistart.h"
#include "kestrova/common/workstation.h"

#include "components/componenterror.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/anchors.h"
#include "platform/forms/colors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

using forms::bgrColor;
using forms::placeTwips;

namespace {

const QString kFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     "
                                       "|<Discharged Date    |<Billing Date       ");
constexpr int kColumns = 9;
constexpr int kWidths[kColumns] = {1, 960, 960, 3840, 2160, 2160, 2160, 1, 1};
constexpr int kColBilled = 6, kColCashBasis = 7, kColCashNote = 8;

constexpr int kLeftColumnTwips = 3855;
constexpr int kFrameHeightTwips = 735;

constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kLightBlue = 0x00FEE2C5;
constexpr quint32 kBlue = 0x00FF0000;
constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kDarkBlue = 0x00C00000;

QFont fontOf(const char *family, double points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QString colorStyle(quint32 bgr) { return QStringLiteral("color: %1;").arg(bgrColor(bgr).name()); }

// A link's colour while it can be clicked, and the grey of a disabled label
// while it cannot, so that a link that does nothing does not look live.
QString linkStyle(quint32 bgr)
{
    return QStringLiteral("QLabel { color: %1; } QLabel:disabled { color: %2; }")
        .arg(bgrColor(bgr).name(), forms::systemColor(forms::SystemColor::GrayText).name());
}

// Runs a database or component call; a failure is told in one message that
// names the action, and false comes back.
template <class Call>
bool guarded(const QString &action, Call call)
{
    QString description;
    try {
        call();
        return true;
    } catch (const DatabaseError &e) {
        description = e.description();
    } catch (const ComponentError &e) {
        description = e.description();
    }
    Dialogs::current().message(QStringLiteral("Error While ") + action + QStringLiteral(": ") + description, {},
                               Dialogs::Icon::Critical);
    return false;
}

// A picture box: its picture drawn from the top-left corner over its back colour.
class PictureBox : public QFrame
{
public:
    PictureBox(const QString &name, const QImage &picture, QWidget *parent)
        : QFrame(parent), m_picture(QPixmap::fromImage(picture))
    {
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

Label *caption(const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *l = new Label(parent);
    l->setText(text);
    placeTwips(l, left, top, width, height);
    return l;
}

// A square of the legend, in the colour of the rows it stands for.
QLabel *legendSquare(quint32 bgr, QWidget *parent, int left, int top)
{
    auto *square = new QLabel(parent);
    square->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #404040;").arg(bgrColor(bgr).name()));
    placeTwips(square, left, top, 240, 240);
    return square;
}

} // namespace

frmSearch::frmSearch(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Patient List"));
    setFont(fontOf("Arial", 8.25));
    forms::resizeTwips(this, 15000, 9000);
    // The left column keeps its size; the list takes what a larger window adds.
    forms::setDesignSize(this, 15000, 9000);

    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(QPixmap::fromImage(patientlistart::backgroundTile()));
    Image4->hide();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    placeTwips(Frame1, 20, 0, kLeftColumnTwips, kFrameHeightTwips);
    for (const auto &[image, left] : {std::pair{&patientlistart::searchPicture(), 150}, {&patientlistart::patientPicture(), 3345}}) {
        auto *picture = new QLabel(Frame1);
        picture->setPixmap(QPixmap::fromImage(*image));
        placeTwips(picture, left, 188, 360, 360);
    }
    Label *heading = caption(QStringLiteral("Patient Searching"), Frame1, 600, 240, 2655, 285);
    heading->setFont(fontOf("MS Sans Serif", 8.25, true));
    heading->setAlignment(Qt::AlignCenter);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setAutoFillBackground(true);
    placeTwips(Frame2, 20, kFrameHeightTwips, kLeftColumnTwips, kFrameHeightTwips);
    caption(QStringLiteral("Patient Type"), Frame2, 120, 240, 1035, 255);
    optPatientType.add(0, new QRadioButton(QStringLiteral("In Patient"), Frame2));
    optPatientType.add(1, new QRadioButton(QStringLiteral("Out Patient"), Frame2));
    placeTwips(optPatientType[0], 1200, 210, 1230, 315);
    placeTwips(optPatientType[1], 2460, 210, 1350, 315);
    optPatientType[0]->setChecked(true);

    Picture1 = new PictureBox(QStringLiteral("Picture1"), patientlistart::panelPicture(), this);
    placeTwips(Picture1, 20, 2 * kFrameHeightTwips, kLeftColumnTwips, 9000 - 2 * kFrameHeightTwips);
    forms::anchor(Picture1, forms::kStretchBottom);
    const char *const filterCaptions[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
    for (int i = 0; i < 3; ++i) {
        caption(QString::fromUtf8(filterCaptions[i]), Picture1, 180, 180 + i * 690, 3495, 255);
        auto *box = txtSearch.add(i, new TextBox(Picture1));
        placeTwips(box, 180, 435 + i * 690, 3495, 315);
    }
    Command1 = new QPushButton(QStringLiteral("&Search"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setEnabled(false);
    placeTwips(Command1, 180, 2300, 1695, 420);
    Command2 = new QPushButton(QStringLiteral("&Refresh"), Picture1);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 1980, 2300, 1695, 420);

    Label *procedures = caption(QStringLiteral("Clinical Procedures"), Picture1, 180, 3000, 3495, 285);
    procedures->setFont(fontOf("Arial", 9.75, true));
    const char *const links[] = {"Send Requests / Post charges", "View Clinical Results", "Clinical Summary"};
    for (int i = 0; i < 3; ++i) {
        auto *link = lblProcedures.add(i, new Label(Picture1));
        link->setText(QString::fromUtf8(links[i]));
        link->setFont(fontOf("Arial", 9));
        link->setStyleSheet(linkStyle(kBlue));
        link->setCursor(Qt::PointingHandCursor);
        placeTwips(link, 420, 3330 + i * 315, 3255, 285);
    }

    Label *recNo = caption(QStringLiteral("Rec. No."), Picture1, 180, 4440, 855, 255);
    recNo->setFont(fontOf("Verdana", 8.25, true));
    lblRecNum = new Label(QStringLiteral("lblRecNum"), QString(), Picture1);
    lblRecNum->setFont(fontOf("Verdana", 8.25, true));
    lblRecNum->setStyleSheet(colorStyle(kDarkBlue));
    placeTwips(lblRecNum, 1080, 4440, 2595, 255);

    Label *legend = caption(QStringLiteral("LEGEND:"), Picture1, 180, 4860, 1500, 255);
    legend->setFont(fontOf("Verdana", 8.25, true));
    auto *note = lblLegend.add(1, new Label(Picture1));
    note->setFont(fontOf("Verdana", 8.25, true));
    note->setStyleSheet(colorStyle(kRed));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(note, 180, 5115, 3585, 915);
    struct Key { quint32 colour; const char *text; int top; };
    for (const Key &k : {Key{kBlue, "Billed Patient", 6120}, Key{kRed, "Cash Basis Patient", 6480}}) {
        legendSquare(k.colour, Picture1, 180, k.top + 15);
        Label *text = caption(QString::fromUtf8(k.text), Picture1, 540, k.top, 3135, 300);
        text->setFont(fontOf("Arial", 9.75, true));
        text->setStyleSheet(colorStyle(k.colour));
    }

    mshflexList = new FlexGrid(QStringLiteral("mshflexList"), this);
    mshflexList->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    mshflexList->setHighlight(FlexGrid::Highlight::Always);
    // A pale selection, so the current row keeps its blue or red text readable;
    // its text starts dark, as the list's first row is entered only once the
    // list is on the screen.
    mshflexList->setBackColorSel(bgrColor(0x00B3F2FF));
    mshflexList->setForeColorSel(forms::systemColor(forms::SystemColor::WindowText));
    mshflexList->setBackColorBkg(bgrColor(kWhite));
    placeTwips(mshflexList, kLeftColumnTwips + 100, 0, 15000 - kLeftColumnTwips - 100, 9000);
    forms::anchor(mshflexList, forms::kFill);

    // Handlers.
    optPatientType.connect(&QRadioButton::toggled, [this](int index, bool on) {
        if (on)
            optPatientType_Click(index);
    });
    txtSearch.connect(&TextBox::textChanged, [this](int index, const QString &) { txtSearch_Change(index); });
    txtSearch.connect(&TextBox::gotFocus, [this](int index) { txtSearch_GotFocus(index); });
    txtSearch.connect(&TextBox::keyDown, [this](int index, KeyDown &key) { txtSearch_KeyDown(index, key); });
    txtSearch.connect(&TextBox::keyPress, [this](int index, KeyPress &key) { txtSearch_KeyPress(index, key); });
    connect(Command1, &QPushButton::clicked, this, &frmSearch::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSearch::Command2_Click);
    lblProcedures.connect(&Label::clicked, [this](int index) { lblProcedures_Click(index); });
    lblProcedures.connect(&Label::mouseMoved, [this](int index, const QPoint &) { lblProcedures_MouseMove(index); });
    connect(mshflexList, &FlexGrid::enterCell, this, &frmSearch::mshflexList_EnterCell);
    connect(mshflexList, &FlexGrid::clicked, this, &frmSearch::mshflexList_Click);
    connect(mshflexList, &FlexGrid::doubleClicked, this, &frmSearch::mshflexList_DblClick);
    connect(mshflexList, &FlexGrid::keyDown, this, &frmSearch::mshflexList_KeyDown);
    connect(mshflexList, &FlexGrid::mouseDown, this, &frmSearch::mshflexList_MouseDown);
}

frmSearch::~frmSearch() = default;

bool frmSearch::isInPatientList() const { return optPatientType[0]->isChecked(); }

void frmSearch::load() { Form_Load(); }

void frmSearch::Form_Load()
{
    m_ws.SelectedPatient.InfoListRow = 0;
    lblLegend[1]->hide();
    lblProcedures.forEach([](int, Label *link) { link->setEnabled(false); });
    resetGrid();
    mshflexList->setEnabled(false);
    Command1_Click();
}

void frmSearch::setGridHeader()
{
    mshflexList->setFormatString(kFormat);
    for (int c = 0; c < kColumns; ++c)
        mshflexList->setColWidth(c, kWidths[c]);
    for (int c = kColCashBasis; c < kColumns; ++c)
        mshflexList->setTextMatrix(0, c, QString());
    if (m_captions.isEmpty()) {
        for (int c = 0; c < kColumns; ++c)
            m_captions << mshflexList->textMatrix(0, c);
    }
}

void frmSearch::resetGrid()
{
    mshflexList->setRows(2);
    mshflexList->setCols(kColumns);
    mshflexList->clear();
    setGridHeader();
}

bool frmSearch::listHasPatients() const
{
    const int rows = mshflexList->rows();
    return rows > 2 || (rows == 2 && !mshflexList->textMatrix(1, 1).isEmpty());
}

void frmSearch::Command1_Click()
{
    m_ws.SelectedPatient.SelectedHospNum.clear();
    m_ws.SelectedPatient.SelectedIDNum.clear();
    Load_PatientList();
    m_ws.SelectedPatient.InfoListRow = 1;
}

void frmSearch::Command2_Click() { Command1_Click(); }

void frmSearch::Load_PatientList()
{
    SelectedPatientRecord &sp = m_ws.SelectedPatient;
    sp.SelectedHospNum.clear();
    sp.SelectedIDNum.clear();
    lblRecNum->clear();
    m_validatedRow = 0;

    mshflexList->setEnabled(true);
    mshflexList->setRedraw(false);
    resetGrid();
    sp.PatientType = isInPatientList() ? QStringLiteral("I") : QStringLiteral("O");

    const bool filled = guarded(QStringLiteral("Loading the Patient List"), [&] {
        const Recordset rs = m_ws.connection().call(
            QStringLiteral("STATION..sp_Get_ZTKPatient_New"),
            {Value(isInPatientList() ? "A" : "O"), Value(txtSearch[0]->text()), Value(txtSearch[1]->text()),
             Value(txtSearch[2]->text())});
        mshflexList->fillFrom(rs);
    });
    if (!filled)
        resetGrid();
    // The binding puts the field names in the caption row; the list keeps its
    // own captions (widths and alignments stay as the reset left them).
    mshflexList->setCols(kColumns);
    for (int c = 0; c < kColumns; ++c)
        mshflexList->setTextMatrix(0, c, m_captions.value(c));
    if (mshflexList->rows() < 2)
        mshflexList->setRows(2);

    if (listHasPatients()) {
        mshflexList->setEnabled(true);
        Color_PatientList();
        mshflexList->setCurrentCell(1, 1);
        if (mshflexList->isVisible()) {
            mshflexList->setFocus();
            mshflexList_EnterCell();
        }
        return;
    }
    // Nobody found: one blank row, and nothing the links could open.
    mshflexList->setRows(2);
    mshflexList->setEnabled(false);
    lblProcedures.forEach([](int, Label *link) { link->setEnabled(false); });
    lblLegend[1]->hide();
    lblLegend[1]->clear();
    mshflexList->setRedraw(true);
}

void frmSearch::Color_PatientList()
{
    FlexGrid &g = *mshflexList;
    g.setRedraw(false);
    // Both colours of a cell in one change of the grid's model: thousands of
    // rows colour in a few milliseconds.
    FlexGridModel &cells = *g.model();
    const QSignalBlocker quiet(cells);
    const QRgb windowText = forms::systemColor(forms::SystemColor::WindowText).rgb();
    const QRgb white = bgrColor(kWhite).rgb(), lightBlue = bgrColor(kLightBlue).rgb();
    const QRgb blue = bgrColor(kBlue).rgb(), red = bgrColor(kRed).rgb();
    const int rows = g.rows(), cols = g.cols();
    for (int i = 1; i < rows; ++i) {
        const bool billed = !values::trimBlanks(g.textMatrix(i, kColBilled)).isEmpty();
        if (billed)
            g.setTextMatrix(i, kColCashBasis, QStringLiteral("0"));
        const bool cashBasis = !billed && values::leadingNumber(values::trimBlanks(g.textMatrix(i, kColCashBasis))) == 1;
        const QRgb fore = billed ? blue : cashBasis ? red : windowText;
        const QRgb back = i % 2 == 1 ? white : lightBlue;
        for (int j = 1; j < cols; ++j) {
            CellLook look = cells.look(i, j);
            look.fore = fore;
            look.back = back;
            look.flags |= CellLook::HasFore | CellLook::HasBack;
            cells.setLook(i, j, look);
        }
    }
    g.setRedraw(true);
}

void frmSearch::mshflexList_EnterCell()
{
    FlexGrid &g = *mshflexList;
    g.setFocusRect(FlexGrid::FocusRect::None);
    const int row = g.row();
    if (row < 1)
        return;
    SelectedPatientRecord &sp = m_ws.SelectedPatient;
    sp.SelectedHospNum = g.textMatrix(row, 1);
    sp.SelectedIDNum = g.textMatrix(row, 2);
    sp.SelectedListRow = row;
    sp.InfoListRow = row;

    if (g.col() != 1) {
        g.setCol(1); // enters the row again, in column 1
        return;
    }
    const QColor fore = g.cellForeColor(row, 1);
    if (fore == bgrColor(kRed) || fore == bgrColor(kBlue) || fore == forms::systemColor(forms::SystemColor::WindowText))
        g.setForeColorSel(fore);

    Label *note = lblLegend[1];
    if (values::leadingNumber(values::trimBlanks(g.textMatrix(row, kColCashBasis))) != 1) {
        note->hide();
        note->clear();
    } else {
        const QString text = values::trimBlanks(g.textMatrix(row, kColCashNote));
        note->setText(text.left(qMax<qsizetype>(0, text.size() - 1)));
        note->show();
    }
    lblRecNum->setText(QString::number(row) + QStringLiteral("  out of  ") + QString::number(g.rows() - 1));
}

void frmSearch::clearPatientDetails()
{
    SelectedPatientRecord &sp = m_ws.SelectedPatient;
    sp.PatientType.clear();
    sp.PatientRoomClass.clear();
    sp.PatientRoomID.clear();
    sp.PatientRoomRate.clear();
    sp.PatientAdmissionDate.clear();
    sp.PatientDischargeDate.clear();
    sp.PatientAccountNo.clear();
    sp.PatientPayer.clear();
}

void frmSearch::mshflexList_Click()
{
    FlexGrid &g = *mshflexList;
    lblProcedures.forEach([](int, Label *link) { link->setEnabled(true); });
    const int row = g.row();
    SelectedPatientRecord &sp = m_ws.SelectedPatient;
    sp.SelectedHospNum = g.textMatrix(row, 1);
    sp.SelectedIDNum = g.textMatrix(row, 2);
    sp.SelectedListRow = row;
    sp.InfoListRow = row;
    m_validatedRow = row;

    const QString hospNum = values::trimBlanks(sp.SelectedHospNum);
    bool found = false;
    Quorvant::AccountRecord account;
    const bool answered = guarded(QStringLiteral("Validating the Patient"), [&] {
        Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
        if (ps.ValidatePatient(hospNum)) {
            const Quorvant::PatientMasterRecord &m = ps.PatientMaster;
            sp.PatientFullName = values::trimBlanks(m.Lastname) + QStringLiteral(" ,") + values::trimBlanks(m.FirstName)
                                 + u' ' + values::trimBlanks(m.Middlename);
        } else {
            sp.PatientFullName.clear();
        }
        auto dateText = [](const QDateTime &dt) { return dt.isValid() ? Value(dt).toString() : QString(); };
        if (isInPatientList()) {
            if (!ps.ValidateAdmission(sp.SelectedIDNum))
                return;
            const Quorvant::AdmissionRecord &a = ps.Admission;
            sp.PatientType = QStringLiteral("I");
            sp.PatientRoomClass = a.Room.RoomClassID;
            sp.PatientRoomID = a.Room.RoomID;
            sp.PatientRoomRate = Value(a.Room.RoomRate).toString();
            sp.PatientAdmissionDate = dateText(a.AdmissionDate);
            sp.PatientDischargeDate = dateText(a.DischargeDate);
            account = a.Account;
        } else {
            Quorvant::OutPatient &o = ps.PatientClass.clsOutPatient;
            if (!o.OpenOutPatient(sp.SelectedIDNum, sp.SelectedHospNum))
                return;
            sp.PatientType = QStringLiteral("O");
            sp.PatientRoomClass = QStringLiteral("A");
            sp.PatientAdmissionDate = dateText(o.AdmissionDate);
            sp.PatientDischargeDate = dateText(o.DischargeDate);
            sp.PatientRoomID = QStringLiteral("OPD");
            sp.PatientRoomRate.clear();
            account = o.Account;
        }
        found = true;
    });
    if (!answered) {
        sp.PatientFullName.clear();
        clearPatientDetails();
        return;
    }

    if (!found) {
        clearPatientDetails();
        Dialogs::current().message(QStringLiteral("No Records Found!"), {}, Dialogs::Icon::None, Dialogs::Buttons::Ok);
        return;
    }
    const QString accountNo = values::trimBlanks(account.AccountNumber);
    sp.PatientAccountNo = accountNo.isEmpty() ? hospNum : accountNo;
    sp.PatientPayer = hospNum == values::trimBlanks(sp.PatientAccountNo) ? QStringLiteral("PERSONAL") : account.Company;
}

void frmSearch::selectCurrentPatient()
{
    if (mshflexList->row() != m_validatedRow)
        mshflexList_Click();
}

void frmSearch::mshflexList_DblClick()
{
    selectCurrentPatient();
    openChart(m_ws.SelectedPatient.SelectedListRow, 0, false);
}

void frmSearch::mshflexList_KeyDown(KeyDown &key)
{
    static const int kMoves[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (std::find(std::begin(kMoves), std::end(kMoves), key.key) != std::end(kMoves) && listHasPatients()) {
        lblProcedures.forEach([](int, Label *link) { link->setEnabled(true); });
        return;
    }
    if (!key.isEnter())
        return;
    key.consume();
    mshflexList_Click();
    mshflexList_DblClick();
}

void frmSearch::mshflexList_MouseDown(const GridMouse &mouse)
{
    if (mouse.button != Qt::RightButton)
        return;
    const auto *mainWindow = qobject_cast<mdiDRMenu *>(m_ws.MainWindow);
    if (!mainWindow)
        return;
    selectCurrentPatient();
    Dialogs::current().popupMenu(*mainWindow->mnuInquiry, mshflexList->viewport()->mapToGlobal(mouse.pos));
}

void frmSearch::lblProcedures_Click(int index)
{
    selectCurrentPatient();
    openChart(mshflexList->row(), kLinkTabs[index], true);
}

void frmSearch::lblProcedures_MouseMove(int index)
{
    lblProcedures.forEach([index](int i, Label *link) {
        QFont f = link->font();
        f.setUnderline(i == index);
        link->setFont(f);
    });
}

void frmSearch::openChart(int row, int tab, bool fromLink)
{
    ChartReloadFlagsRecord &f = m_ws.ChartReloadFlags;
    const bool neurology = f.ReloadNeurology;
    f = {true, true, true, true, true, true, true, true, true, true};
    if (fromLink)
        f.ReloadNeurology = neurology;

    m_ws.hooks().openChart(mshflexList->textMatrix(row, 1), mshflexList->textMatrix(row, 2), tab);
}

void frmSearch::optPatientType_Click(int)
{
    m_ws.SelectedPatient.SelectedHospNum.clear();
    m_ws.SelectedPatient.SelectedIDNum.clear();
    lblRecNum->clear();
    Form_Load();
    txtSearch[0]->setFocus();
    if (!txtSearch[0]->hasFocus())
        txtSearch_GotFocus(0);
}

void frmSearch::txtSearch_Change(int index) { Command1->setEnabled(!txtSearch[index]->text().isEmpty()); }

void frmSearch::txtSearch_GotFocus(int index)
{
    txtSearch.forEach([index](int i, TextBox *box) {
        if (i != index)
            box->setText(QString());
    });
}

void frmSearch::txtSearch_KeyDown(int, KeyDown &key)
{
    if (!key.isEnter())
        return;
    key.consume();
    Command1_Click();
}

void frmSearch::txtSearch_KeyPress(int index, KeyPress &key)
{
    if (index != 0)
        return;
    const Norvik100::KeyPress &filter = m_ws.KeyPressHelper();
    key.code = filter.IsNumber(key.code) ? 0 : filter.AllUppers(key.code);
}

void frmSearch::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!listHasPatients() || !mshflexList->isEnabled() || mshflexList->row() < 1)
        return;
    mshflexList->setFocus();
    mshflexList_EnterCell();
}

void frmSearch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawTiledPixmap(rect(), Image4->pixmap());
}
