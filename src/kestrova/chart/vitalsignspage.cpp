/*
 * Takes one set of vital signs for the chart's patient and lists the earlier ones beside it. Keys
 * pass through entryKeyPress, which filters them and sends Enter to enterPressed; that asks about
 * unusual values and moves to the next box. Saving checks the boxes again as a whole, stores them
 * through a stored procedure and then calls Get_VitalSigns, which empties the boxes and reloads
 * the history. The box number Box ties everything together: it picks the text box, its usual range
 * and its name in messages, so those tables must keep the same order.
 */
#include "vitalsignspage.h"

#include "charthost.h"
#include "kestrova/common/workstation.h"
#include "nursingrecord.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/anchors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <limits>

namespace {

// The usual range of each box, in tab order; a value on a bound is usual.
struct Range
{
    double low, high;
};
constexpr double kNoLowerBound = -std::numeric_limits<double>::infinity();
// Indexed by Box. A temperature of 35 passes without a question, 34.9 is asked about; no
// respiratory rate is ever too low, since nothing lies below minus infinity.
constexpr Range kRanges[] = {{70, 200}, {50, 150}, {35, 41}, {kNoLowerBound, 100}, {50, 110}};

const QString kHistoryFormat = QStringLiteral(
    "  |<Date / Time         |<Blood Pressure        |<Temperature |<Respiratory Rate|<Pulse Rate |<Encoder");
// Column widths after column 0's, in twips.
constexpr int kHistoryWidths[] = {1900, 1200, 1050, 1250, 950, 750};
// Field c fills grid column c + 1, so this order must match the headings and widths above; column
// 0 has a blank heading and gets no field.
const char *const kHistoryFields[] = {"DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE",
                                      "ENCODER"};

// What each box is called in a message, in tab order.
const char *const kBoxNames[] = {"Blood Pressure (systolic)", "Blood Pressure (diastolic)", "Temperature",
                                 "Respiratory Rate", "Pulse Rate"};

// Backspace arrives as a key code like the characters do, so it has to be let through here or
// typing could not be corrected.
bool passesKeyFilter(int code)
{
    return (code >= '0' && code <= '9') || code == '.' || code == '/' || code == forms::kBackspaceCode;
}

// A reading is digits with at most one decimal point; the "/" of a blood
// pressure stands between its two boxes, never inside one.
bool isReading(const QString &text)
{
    // Accepts "37", "37.", "37.5" and ".5"; refuses ".", "3.7.5" and "120/80". Empty text fails
    // too, so the caller deals with blank boxes first.
    static const QRegularExpression number(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    return number.match(text).hasMatch();
}

} // namespace

VitalSignsPage::VitalSignsPage(Workstation &ws, ChartHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("VitalSignsPage"));
    nursingrecord::useChartFont(*this);

    auto *frame = new QGroupBox(QStringLiteral("Vital Sign Data Entry:"), this);
    forms::placeTwips(frame, 120, 120, 4500, 5700);

    QFont large(QStringLiteral("Arial"));
    large.setPointSizeF(15.75);
    // Copied from the page's font, so it must come after useChartFont.
    QFont bold = font();
    bold.setBold(true);
    // Limits the characters but not their order: "1/2." gets past this, and isReading stops it at
    // saving.
    auto *digitsOnly = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), this);
    auto makeBox = [&](const QString &name, int maxLength, int left, int top, int width) {
        auto *box = new TextBox(name, frame);
        box->setMaxLength(maxLength);
        box->setFont(large);
        box->setValidator(digitsOnly);
        forms::placeTwips(box, left, top, width, 540);
        return box;
    };

    nursingrecord::caption(QStringLiteral("Blood Pressure"), frame, 240, 360, 3000, 255)->setFont(bold);
    txtBloodPressure.add(0, makeBox(QString(), 3, 240, 640, 1000));
    auto *slash = nursingrecord::caption(QStringLiteral("/"), frame, 1300, 640, 240, 540);
    slash->setFont(large);
    txtBloodPressure.add(1, makeBox(QString(), 3, 1560, 640, 1000));

    nursingrecord::caption(QStringLiteral("Temperature"), frame, 240, 1500, 3000, 255)->setFont(bold);
    txtTemperature = makeBox(QStringLiteral("txtTemperature"), 4, 240, 1780, 1200);
    nursingrecord::caption(QStringLiteral("\u00B0C"), frame, 1520, 1960, 600, 255);

    nursingrecord::caption(QStringLiteral("Respiratory Rate"), frame, 240, 2640, 3000, 255)->setFont(bold);
    txtRespiratoryrate = makeBox(QStringLiteral("txtRespiratoryrate"), 3, 240, 2920, 1000);
    nursingrecord::caption(QStringLiteral("/ min."), frame, 1320, 3100, 900, 255);

    nursingrecord::caption(QStringLiteral("Pulse Rate"), frame, 240, 3780, 3000, 255)->setFont(bold);
    txtPulserate = makeBox(QStringLiteral("txtPulserate"), 3, 240, 4060, 1000);
    nursingrecord::caption(QStringLiteral("/ min."), frame, 1320, 4240, 900, 255);

    cmdSaveVitalSign = new QPushButton(QStringLiteral("&Save"), frame);
    cmdSaveVitalSign->setObjectName(QStringLiteral("cmdSaveVitalSign"));
    forms::placeTwips(cmdSaveVitalSign, 240, 4980, 1260, 450);
    cmdVitalExit.add(1, new QPushButton(QStringLiteral("&Refresh"), frame));
    forms::placeTwips(cmdVitalExit[1], 1600, 4980, 1260, 450);
    cmdVitalExit.add(0, new QPushButton(QStringLiteral("&Exit"), frame));
    forms::placeTwips(cmdVitalExit[0], 2960, 4980, 1260, 450);

    // The readings taken so far take the room a larger chart adds.
    forms::setDesignSize(this, 12340, 5940);
    mshflexProcessed3 = new FlexGrid(QStringLiteral("mshflexProcessed(3)"), this);
    forms::placeTwips(mshflexProcessed3, 4800, 240, 7420, 5580);
    forms::anchor(mshflexProcessed3, forms::kFill);
    mshflexProcessed3->setSelectionMode(FlexGrid::SelectionMode::ByRow);

    // One handler serves all the boxes; which is captured by value so that each connection keeps
    // its own box.
    for (int i = Systolic; i < BoxCount; ++i) {
        const Box which = Box(i);
        connect(box(which), &TextBox::keyPress, this, [this, which](KeyPress &key) { entryKeyPress(which, key); });
    }
    // Enter moves on by sending a Tab, so this chain also decides where Enter leads: through the
    // boxes, then to Save, Refresh, Exit and the history.
    for (int i = Systolic; i < Pulse; ++i)
        setTabOrder(box(Box(i)), box(Box(i + 1)));
    setTabOrder(txtPulserate, cmdSaveVitalSign);
    setTabOrder(cmdSaveVitalSign, cmdVitalExit[1]);
    setTabOrder(cmdVitalExit[1], cmdVitalExit[0]);
    setTabOrder(cmdVitalExit[0], mshflexProcessed3);

    connect(cmdSaveVitalSign, &QPushButton::clicked, this, [this] { cmdSaveVitalSign_Click(); });
    cmdVitalExit.connect(&QPushButton::clicked, [this](int index, bool) { cmdVitalExit_Click(index); });
}

TextBox *VitalSignsPage::box(Box which) const
{
    switch (which) {
    case Systolic:
        return txtBloodPressure[0];
    case Diastolic:
        return txtBloodPressure[1];
    case Temperature:
        return txtTemperature;
    case Respiration:
        return txtRespiratoryrate;
    case Pulse:
    // BoxCount is a count, not a box; it shares the pulse box's return so that the function gives
    // a box for every enumerator.
    case BoxCount:
        break;
    }
    return txtPulserate;
}

void VitalSignsPage::entryKeyPress(Box which, KeyPress &key)
{
    if (key.code == forms::kEnterCode) {
        // Enter moves on or stays, never types.
        key.cancel();
        enterPressed(which);
        return;
    }
    // A decimal comma is the decimal point the nurse meant; dropped, it would
    // make 37,5 read 375.
    if (key.code == ',')
        key.code = '.';
    // Tested after the comma has become a point, because the filter does not pass a comma.
    if (!passesKeyFilter(key.code))
        key.cancel();
}

// Checks the box being left. An unusual value is only questioned: Yes keeps it and goes on, No
// keeps the focus for a new entry. A systolic pressure below the diastolic is refused outright.
void VitalSignsPage::enterPressed(Box which)
{
    const double value = values::leadingNumber(box(which)->text());
    const Range range = kRanges[which];
    if (value < range.low || value > range.high) {
        const auto answer = Dialogs::current().message(QStringLiteral("Is this Entry Correct ?"), QStringLiteral("Message"),
                                                       Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
        if (answer == Dialogs::Answer::No) {
            // A No at the diastolic box goes back to the systolic one, so the pair is gone through
            // again from its first figure.
            box(which == Diastolic ? Systolic : which)->setFocus();
            return;
        }
    }
    // Compared only on leaving the second box, when both figures can be there. 110 over 120 is
    // refused; equal figures pass.
    if (which == Diastolic
        && values::leadingNumber(box(Systolic)->text()) < values::leadingNumber(box(Diastolic)->text())) {
        Dialogs::current().message(QStringLiteral("INVALID ENTRY!"));
        box(Systolic)->setFocus();
        return;
    }
    if (which == Pulse)
        cmdSaveVitalSign->setEnabled(true);
    // A message may have taken the focus, so it is put back on this box before the Tab, which
    // moves on from there.
    box(which)->setFocus();
    forms::sendTab(box(which));
}

void VitalSignsPage::cmdSaveVitalSign_Click()
{
    // Only the temperature and the systolic pressure are required; the other boxes may stay blank.
    if (values::trimBlanks(txtTemperature->text()).isEmpty()
        || values::trimBlanks(box(Systolic)->text()).isEmpty()) {
        Dialogs::current().message(QStringLiteral("Can't Save Incomplete Vital Signs"));
        return;
    }
    if (!nursingrecord::patientShown(m_chart))
        return;
    // Stops at the first box whose text is not a reading and puts the focus there; blank boxes are
    // skipped, since the required ones were tested above.
    for (int i = Systolic; i < BoxCount; ++i) {
        TextBox *entry = box(Box(i));
        const QString text = values::trimBlanks(entry->text());
        if (text.isEmpty() || isReading(text))
            continue;
        Dialogs::current().message(
            QStringLiteral("Can't Save: the %1 \"%2\" is not a number.").arg(QString::fromLatin1(kBoxNames[i]), text));
        entry->setFocus();
        return;
    }
    const bool saved = nursingrecord::runReported(QStringLiteral("Error While Saving Vital Signs  "), [this] {
        // Fetched before ServerNow is used below, so that the reading carries the server's time
        // rather than this workstation's.
        m_ws.Get_ServerDate();
        // The two boxes are stored as one text: 120 and 80 become "120/80".
        const QString bloodPressure = values::trimBlanks(box(Systolic)->text()) + u'/'
                                      + values::trimBlanks(box(Diastolic)->text());
        Connection &db = m_ws.CurrentUser().SQLConnection();
        Transaction transaction(db);
        // The arguments go by position, and pulse comes before respiratory rate here, the reverse
        // of the order on the page.
        db.call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                {Value(m_chart.admissionNumber()),
                 Value(values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm)), Value(bloodPressure),
                 Value(txtTemperature->text()), Value(txtPulserate->text()), Value(txtRespiratoryrate->text()),
                 Value(m_ws.CurrentUser().EmployeeCode())});
        // Reached only when the call returns normally; an exception leaves the block before the
        // commit.
        transaction.commit();
    });
    // A failed save keeps what was typed, for another try.
    if (!saved)
        return;
    // Reloading brings the stored reading into the history and clears the boxes for the next one.
    Get_VitalSigns();
}

void VitalSignsPage::cmdVitalExit_Click(int index)
{
    // Exit is 0 and Refresh is 1, the reverse of the request-status page's buttons. Refresh also
    // discards whatever has been typed and not saved.
    if (index == 0)
        m_chart.Close_Chart();
    else
        Get_VitalSigns();
}

void VitalSignsPage::emptyBoxes()
{
    for (int i = Systolic; i < BoxCount; ++i)
        box(Box(i))->clear();
    box(Systolic)->setFocus();
}

void VitalSignsPage::Get_VitalSigns()
{
    emptyBoxes();
    loadHistory();
}

void VitalSignsPage::loadHistory()
{
    FlexGrid &grid = *mshflexProcessed3;
    // The grid is emptied and given its headings before the query runs, so after a failed load no
    // earlier patient's readings remain in it.
    grid.clear();
    grid.setCols(7);
    grid.setRows(2);
    grid.setFormatString(kHistoryFormat);
    grid.setColWidth(0, 1);
    // Width c belongs to column c + 1, as column 0 is set apart and cut to one twip.
    for (int c = 0; c < int(std::size(kHistoryWidths)); ++c)
        grid.setColWidth(c + 1, grid.colWidth(0) + kHistoryWidths[c]);

    nursingrecord::runReported(QStringLiteral("Error While Loading Vital Signs  "), [&] {
        Recordset readings = m_ws.RequestService().GetRequests(
            m_ws.CurrentUser().SQLConnection().connectionString(), m_chart.admissionNumber(), QStringLiteral("4"));
        for (; !readings.isEof(); readings.moveNext()) {
            // Row 0 holds the headings and row 1 starts blank. The first reading fills row 1 and
            // later ones add a row each, so three readings end in rows 1 to 3; with no readings
            // the blank row stays.
            if (!grid.textMatrix(1, 1).isEmpty())
                grid.addItem(QString());
            const int row = grid.rows() - 1;
            for (int c = 0; c < int(std::size(kHistoryFields)); ++c)
                grid.setTextMatrix(row, c + 1, readings.field(QString::fromLatin1(kHistoryFields[c])).toString());
        }
    });
}
