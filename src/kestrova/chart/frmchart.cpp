/*
 * Builds the entry window in code from twip positions and a small table of rows, then turns what
 * was entered into one stored-procedure call. Enter in a lookup box runs addEntryBox's handler,
 * which hands the text to lookUp; a code search or the staff picker writes the code into the box
 * and the name into the label of the same number. cmdOption_Click leads to save, which reads the
 * widgets directly, as no separate record is kept. The Workstation reference is the state shared
 * throughout: selected patient, server time, code search and database connection come from it.
 * Only a successful save or Cancel closes the window.
 */
#include "frmchart.h"

#include "frmstaff.h"
#include "nursingrecord.h"
#include "recordwindows.h"

#include "components/componenterror.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace {

const QString kMessageTitle = QStringLiteral("Message");

// Positions in twips. Row r starts at 300 + r * 420, so the last left-hand row, 8, starts at 3660
// and ends at 3975, above the notes tabs that begin at 4260. The boxes start just past the
// 1900-wide captions: 240 + 1900 = 2140 against 2160 on the left, 7500 + 1900 = 9400 against 9420
// on the right.
constexpr int kRowTop = 300, kRowStep = 420;
constexpr int kLeftLabel = 240, kLeftBox = 2160, kRightLabel = 7500, kRightBox = 9420;
constexpr int kBoxWidth = 1260, kNameWidth = 3600, kHeight = 315;

int rowTop(int row) { return kRowTop + row * kRowStep; }

// No pointer is kept: the window, as the label's parent, deletes it.
void caption(QWidget *window, const char *text, int left, int row)
{
    auto *label = new QLabel(QString::fromLatin1(text), window);
    forms::placeTwips(label, left, rowTop(row) + 30, 1900, 285);
}

QLabel *nameLabel(QWidget *window, int index, int left, int row)
{
    auto *label = new QLabel(window);
    label->setObjectName(QStringLiteral("lblInfo(%1)").arg(index));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Filled with its own light colour, so the tiled background painted by the window does not
    // show through behind the name.
    label->setAutoFillBackground(true);
    QPalette light = label->palette();
    light.setColor(QPalette::Window, QColor(0xfd, 0xfb, 0xf2));
    label->setPalette(light);
    forms::placeTwips(label, left, rowTop(row), kNameWidth, kHeight);
    return label;
}

// A faint woven texture, made once; its tile is what the window repeats.
QPixmap backgroundTile()
{
    QPixmap tile(64, 64);
    tile.fill(QColor(0xe9, 0xe4, 0xd6));
    QPainter p(&tile);
    // Both sets of lines repeat every 4 pixels and 64 is a multiple of 4, so the weave runs on
    // across the seam between two tiles. Change the size or the step only together.
    for (int i = 0; i < 64; i += 4) {
        p.setPen(QColor(0xe1, 0xdb, 0xcb));
        p.drawLine(0, i, 63, i);
        p.setPen(QColor(0xee, 0xea, 0xde));
        p.drawLine(i + 2, 0, i + 2, 63);
    }
    return tile;
}

// The error's number, then the action, then the error's own description.
void showSaveFailure(int number, const QString &description)
{
    Dialogs::current().message(QString::number(number) + QStringLiteral("  Error While Saving Results  ") + description,
                               QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok);
}

QString timeText(const QTime &time)
{
    // The formatter takes a QDateTime, so the time is given a fixed day; only the time form is
    // asked of it.
    return values::formatDateTime(QDateTime(QDate(1899, 12, 30), time), values::DateForm::TimeAmPm);
}

} // namespace

frmChart::frmChart(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(QStringLiteral("Delivery Procedures Entry"));
    resize(forms::twipsToPixels(13260), forms::twipsToPixels(8220));
    // Maximised, the notes take the added room; Save and Cancel stay below
    // them at the right.
    forms::setDesignSize(this, 13260, 8220);

    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(backgroundTile());
    Image3->setVisible(false);

    struct Box
    {
        const char *label;
        const char *name;
        int index; // in its array; -1 for a box of its own
        Lookup lookup;
    };
    // The order of these rows is a contract: the row number is the screen row, the index into
    // lblInfo, and what the branches at the end of the loop use to choose the member. Row 4, for
    // example, is the second "2 :" nurse box, txtSNurse[4 - 3]. Inserting or moving a row means
    // changing those branches, the size of lblInfo and the operation's label number 9 as well.
    const Box left[] = {
        {"Ob-Gyne    :", "txtSurgeon", 0, Lookup::Doctor},
        {"1st Asst. :", "txtSurgeon", 1, Lookup::Doctor},
        {"2nd Asst. :", "txtSurgeon", 2, Lookup::Doctor},
        {"S. Nurse - 1 :", "txtSNurse", 0, Lookup::Staff},
        {"2 :", "txtSNurse", 1, Lookup::Staff},
        {"C. Nurse - 1 :", "txtCNurse", 0, Lookup::Staff},
        {"2 :", "txtCNurse", 1, Lookup::Staff},
        {"Anesthesiologist :", "txtAnesthesiologist", -1, Lookup::Doctor},
        {"Anesthesia Applied :", "txtAnesthesia", -1, Lookup::Anesthesia},
    };
    for (int row = 0; row < int(std::size(left)); ++row) {
        const Box &b = left[row];
        // The second nurse's "2 :" sits under the first one's "1 :".
        caption(this, b.label, qstrcmp(b.label, "2 :") == 0 ? kLeftLabel + 1095 : kLeftLabel, row);
        const QString name = b.index < 0 ? QString::fromLatin1(b.name) : QStringLiteral("%1(%2)").arg(QString::fromLatin1(b.name)).arg(b.index);
        auto *box = new TextBox(name, this);
        forms::placeTwips(box, kLeftBox, rowTop(row), kBoxWidth, kHeight);
        lblInfo[size_t(row)] = nameLabel(this, row, kLeftBox + kBoxWidth + 60, row);
        addEntryBox(box, b.lookup, row);
        if (row < 3)
            txtSurgeon[size_t(row)] = box;
        else if (row < 5)
            txtSNurse[size_t(row - 3)] = box;
        else if (row < 7)
            txtCNurse[size_t(row - 5)] = box;
        else if (row == 7)
            txtAnesthesiologist = box;
        else
            txtAnesthesia = box;
    }

    const char *pickers[] = {"Date of Operation :", "Time Started :", "Time Finished :"};
    for (int i = 0; i < 3; ++i) {
        caption(this, pickers[i], kRightLabel, i);
        // The cast gives both arms of the conditional a common type; QDateEdit and QTimeEdit
        // pointers do not convert to one another.
        QDateTimeEdit *picker = i == 0 ? static_cast<QDateTimeEdit *>(new QDateEdit(this)) : new QTimeEdit(this);
        picker->setObjectName(QStringLiteral("dtpOperation(%1)").arg(i));
        picker->setCalendarPopup(i == 0);
        picker->setDisplayFormat(i == 0 ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("hh:mm AP"));
        forms::placeTwips(picker, kRightBox, rowTop(i), 1620, kHeight);
        dtpOperation[size_t(i)] = picker;
    }

    caption(this, "Oper. Performed :", kRightLabel, 3);
    txtOPerformed = new TextBox(QStringLiteral("txtOPerformed"), this);
    forms::placeTwips(txtOPerformed, kRightBox, rowTop(3), kBoxWidth, kHeight);
    lblInfo[9] = nameLabel(this, 9, kRightBox, 4);
    addEntryBox(txtOPerformed, Lookup::Operation, 9);

    caption(this, "Category :", kRightLabel, 5);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setEditable(true);
    // Typed text is accepted but not added to the list. It still has to match one of the four
    // names exactly to get a code in save.
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    cboCategory->addItems({QStringLiteral("Major"), QStringLiteral("Medium"), QStringLiteral("Minor"), QStringLiteral("Open Heart")});
    forms::placeTwips(cboCategory, kRightBox, rowTop(5), 1980, kHeight);

    caption(this, "Sponge Count :", kRightLabel, 6);
    const char *sponge[] = {"YES", "NO"};
    for (int i = 0; i < 2; ++i) {
        optSponge[size_t(i)] = new QRadioButton(QString::fromLatin1(sponge[i]), this);
        optSponge[size_t(i)]->setObjectName(QStringLiteral("optSponge(%1)").arg(i));
        forms::placeTwips(optSponge[size_t(i)], kRightBox + i * 990, rowTop(6), 900, kHeight);
    }

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    forms::placeTwips(SSTab1, kLeftLabel, rowTop(9) + 180, 12780, 3000);
    forms::anchor(SSTab1, forms::kFill);
    const char *tabs[] = {"Prep-Oper. Dx", "Post-Oper. Dx", "Prep-Op Cond.", "Post-Op Cond.",
                          "Meds./ I. V.", "Drains",        "Path. Finds.",  "Op. Techniques"};
    for (int i = 0; i < 8; ++i) {
        // Made without a parent because addTab takes the page over. The tab's position is also the
        // note's index in txtEntry, and so its place among the saved arguments.
        auto *notes = new TextArea;
        notes->setObjectName(QStringLiteral("txtEntry(%1)").arg(i));
        SSTab1->addTab(notes, QString::fromLatin1(tabs[i]));
        txtEntry[size_t(i)] = notes;
    }

    const char *buttons[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(buttons[i]), this);
        button->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        forms::placeTwips(button, 10260 + i * 1440, rowTop(9) + 3330, 1320, 435);
        forms::anchor(button, forms::kFollowRightBottom);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[size_t(i)] = button;
    }
    // Must stay last: load writes to the boxes, pickers and options, whose pointers hold nothing
    // usable until the code above has set them.
    load();
}

// Keys other than Enter are passed through AllUppers and go on to the box. For Enter the result of
// lookUp decides: on true the key is cancelled and the focus moves on, on false the key reaches
// the box and the focus is left alone.
void frmChart::addEntryBox(TextBox *box, Lookup lookup, int nameLabel)
{
    connect(box, &TextBox::keyPress, this, [this, box, lookup, nameLabel](KeyPress &key) {
        if (key.code != forms::kEnterCode) {
            key.code = m_ws.KeyPressHelper().AllUppers(key.code);
            return;
        }
        if (!lookUp(box, lookup, nameLabel))
            return; // nothing picked: Enter goes on to the box
        key.cancel();
        forms::sendTab(box);
    });
}

void frmChart::load()
{
    const QDateTime now = m_ws.ServerNow;
    // The admission day becomes the earliest date that can be chosen. When the admission date
    // cannot be parsed, the picker keeps its default minimum.
    if (const auto admitted = values::parseAnyDateTime(m_ws.SelectedPatient.PatientAdmissionDate))
        dtpOperation[0]->setMinimumDate(admitted->date());
    dtpOperation[0]->setDate(now.date());
    dtpOperation[1]->setTime(now.time());
    dtpOperation[2]->setTime(now.time());
    for (TextBox *box : {txtSurgeon[0], txtSurgeon[1], txtSurgeon[2], txtSNurse[0], txtSNurse[1], txtCNurse[0], txtCNurse[1],
                         txtAnesthesiologist, txtAnesthesia, txtOPerformed})
        box->clear();
    for (TextArea *notes : txtEntry)
        notes->clear();
    for (QRadioButton *option : optSponge) {
        // A checked button in an auto-exclusive group cannot be unchecked, so exclusivity is
        // lifted for the moment it takes to clear it.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    cboCategory->setCurrentIndex(-1);
    // Typed text can stand in the box while no list item is current, so resetting the index alone
    // would not be enough.
    cboCategory->clearEditText();
}

void frmChart::paintEvent(QPaintEvent *event)
{
    // The base class paints first, then the tile covers the window; child widgets are drawn after
    // that, on top. Image3 stays hidden and merely holds the pixmap.
    Form::paintEvent(event);
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), Image3->pixmap());
}

bool frmChart::lookUp(TextBox *box, Lookup lookup, int nameLabel)
{
    QLabel *name = lblInfo[size_t(nameLabel)];
    if (lookup == Lookup::Staff) {
        frmStaff picker(m_ws, this);
        picker.Text1->setText(box->text());
        picker.lblHead->setText(m_ws.HospitalSettings.HospitalCompany);
        Dialogs::current().showModal(picker);
        box->setText(m_ws.ORStaffCode);
        name->setText(m_ws.ORStaffName);
        return true;
    }
    // Set to true as the last step of the lambda. A return inside the lambda leaves only the
    // lambda, so a search without a pick ends here with false and with box and label untouched.
    bool picked = false;
    nursingrecord::runReported(QStringLiteral("Error While Searching  "), [&] {
        Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
        if (lookup == Lookup::Doctor) {
            if (!codes.SearchListing(box->text(), Dalmoret::clsCodeSearch::kDoctors))
                return;
            box->setText(codes.DoctorRecord().ResultCode);
            name->setText(records::doctorName(codes.DoctorRecord()));
        } else {
            // The section has to be set before the search that uses it: "OT" for anesthesia, the
            // unit's own code for the operation performed.
            codes.setOtherSectionID(lookup == Lookup::Anesthesia ? QStringLiteral("OT") : m_ws.UnitIdentity.UnitCode);
            if (!codes.SearchListing(box->text(), Dalmoret::clsCodeSearch::kOtherRevenue))
                return;
            box->setText(codes.OtherRevenueRecord().ResultCode);
            name->setText(codes.OtherRevenueRecord().OtherRevenue);
        }
        picked = true;
    });
    return picked;
}

// The codes do not follow the order of the combo box: "Major" is its first item but gets "3", so
// the list index cannot stand in for them. The comparison is case-sensitive; "major" gives an
// empty string.
QString frmChart::Category_Code(const QString &category)
{
    if (category == QLatin1String("Medium"))
        return QStringLiteral("1");
    if (category == QLatin1String("Minor"))
        return QStringLiteral("2");
    if (category == QLatin1String("Major"))
        return QStringLiteral("3");
    if (category == QLatin1String("Open Heart"))
        return QStringLiteral("4");
    return {};
}

void frmChart::cmdOption_Click(int index)
{
    if (index == 1) {
        unloadForm();
        return;
    }
    save();
}

void frmChart::save()
{
    if (!records::patientSelected(m_ws))
        return;
    const QString category = Category_Code(cboCategory->currentText());
    // "N" stands for anything but a checked YES, including neither button chosen.
    const QString sponge = optSponge[0]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    try {
        // Comes before the arguments are built, because the third one is taken from ServerNow.
        m_ws.Get_ServerDate();
        const SelectedPatientRecord &patient = m_ws.SelectedPatient;
        // The values carry no names, so their order is what matters: 4 for patient, time and user,
        // 9 people and anesthesia boxes, 3 for date and times, 3 for operation, category and
        // sponge count, 8 notes, then patient type and unit, 29 in all. A change here has to go
        // with one in the procedure's parameters.
        ValueList args = {Value(patient.SelectedHospNum),
                          Value(patient.SelectedIDNum),
                          Value(values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm)),
                          Value(m_ws.CurrentUser().EmployeeCode())};
        for (TextBox *box : {txtSurgeon[0], txtSurgeon[1], txtSurgeon[2], txtSNurse[0], txtSNurse[1], txtCNurse[0],
                             txtCNurse[1], txtAnesthesiologist, txtAnesthesia})
            args << Value(box->text());
        args << Value(values::formatDate(dtpOperation[0]->date(), values::DateForm::Date))
             << Value(timeText(dtpOperation[1]->time())) << Value(timeText(dtpOperation[2]->time()))
             << Value(txtOPerformed->text()) << Value(category) << Value(sponge);
        for (TextArea *notes : txtEntry)
            args << Value(notes->toPlainText());
        args << Value(patient.PatientType) << Value(m_ws.UnitIdentity.UnitCode);

        Connection &db = m_ws.CurrentUser().SQLConnection();
        Transaction transaction(db);
        db.call(QStringLiteral("STATION..sp_Save_ORDiagnosis"), args);
        // Not reached when the call throws; control then goes to the handlers below.
        transaction.commit();
    } catch (const DatabaseError &e) {
        // Both handlers return without closing the window, so the entries stay on screen and can
        // be saved again. A component error is shown with the number 0.
        showSaveFailure(e.nativeCode(), e.description());
        return;
    } catch (const ComponentError &e) {
        showSaveFailure(0, e.description());
        return;
    }
    Dialogs::current().message(QStringLiteral("Data Successfully Saved!"), kMessageTitle, Dialogs::Icon::Information);
    unloadForm();
}
