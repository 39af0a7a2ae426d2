/*
 * Fills a fixed modal window with one admission's transcription notes and lets the nurse take one
 * back. The constructor builds the list and the buttons and ends with load(), which reads the
 * notes through a stored procedure. The Revoke button and a double-click on the list both end in
 * Revoke(), which works on the list's current row and calls load() again once the database has
 * accepted the change. The enabled state of the Revoke button is shared between the two: load()
 * sets it and Revoke() obeys it.
 */
#include "frmtranscriptionstatus.h"

#include "kestrova/common/workstation.h"
#include "kestrova/common/failuretext.h"
#include "kestrova/orders/orderhost.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

using values::trimBlanks;

// Grid columns, each one higher than the field's place in the record, because column 0 is the
// fixed one: the code is field 2 and stands in column 3. They have to agree with the format string
// in load() and with the field order of the procedure.
constexpr int kCode = 3, kAssessment = 5, kStatus = 7;

const QString kMessage = QStringLiteral("Message");

} // namespace

frmTranscriptionStatus::frmTranscriptionStatus(Workstation &ws, OrderHost &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmTranscriptionStatus"));
    setWindowTitle(QStringLiteral("Transcription Status"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(forms::twipsToPixels(11565), forms::twipsToPixels(6645));
    // The face the list's column widths were drawn for.
    QFont face(QStringLiteral("Arial"));
    face.setPointSizeF(8.25);
    setFont(face);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    forms::placeTwips(frame, 60, 0, 11475, 6075);
    MSHFlexAssess = new FlexGrid(QStringLiteral("MSHFlexAssess"), this);
    // The list is a child of the window and not of the frame, so the frame's left of 60 is added
    // to its own 60.
    forms::placeTwips(MSHFlexAssess, 60 + 60, 180, 11355, 5835);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(forms::twipsToPixels(480)));
    forms::placeTwips(Image1, 960, 6120, 480, 480);
    lblMessage = new QLabel(QStringLiteral("Double Click the Request to Cancel / Revoke the request."), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAttribute(Qt::WA_TranslucentBackground);
    forms::placeTwips(lblMessage, 1500, 6300, 5355, 315);

    const struct
    {
        int index;
        const char *caption;
        int left;
    } buttons[] = {{kRevoke, "&Revoke", 8940}, {kExit, "&Exit", 10320}};
    for (const auto &b : buttons) {
        auto *button = cmdOption.add(b.index, new QPushButton(QString::fromLatin1(b.caption), this));
        forms::placeTwips(button, b.left, 6180, 1215, 435);
    }
    cmdOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdOption_Click(index); });
    connect(MSHFlexAssess, &FlexGrid::doubleClicked, this, &frmTranscriptionStatus::MSHFlexAssess_DblClick);

    // The centring uses rect(), so it has to come after setFixedSize.
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    // Comes last because load() uses both the list and cmdOption[kRevoke], which must exist by
    // then.
    load();
}

void frmTranscriptionStatus::load()
{
    FlexGrid &grid = *MSHFlexAssess;
    grid.clear();
    grid.setCols(8);
    // One heading row and one blank row: this is what stays on view when there are no notes or the
    // call fails.
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setFormatString(QStringLiteral(" |<TRANSNUM|^PATIENT NAME |<CODE|<DESCRIPTION|<ASSESS #|<AMOUNT|<STATUS"));
    // Columns 0 and 6 (AMOUNT) get a width of 1, so they are practically out of sight although
    // AMOUNT is still filled.
    const int widths[] = {1, 1000, 3500, 600, 2650, 1000, 1, 2000};
    for (int c = 0; c < 8; ++c)
        grid.setColWidth(c, widths[c]);

    Recordset records;
    const QString failure = failureOf([&] {
        records = m_ws.connection().call(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"),
                                         {Value(trimBlanks(m_chart.admissionNumber()))});
    });
    if (failure.isEmpty() && !records.isEmpty()) {
        grid.setRedraw(false);
        grid.setRows(1 + records.recordCount());
        // At most 7 fields are copied, since field c goes to column c + 1 and the grid ends at
        // column 7. A shorter record leaves the remaining columns blank.
        const int columns = std::min(records.fieldCount(), 7);
        for (int r = 0; r < records.recordCount(); ++r)
            for (int c = 0; c < columns; ++c)
                grid.setTextMatrix(r + 1, c + 1, records.value(r, c).toString());
        grid.setRedraw(true);
        // Makes the first note current, so Revoke has a row to work on before the nurse has
        // clicked one.
        grid.setCurrentCell(1, 1);
    }
    const bool listed = failure.isEmpty() && !records.isEmpty();
    grid.setEnabled(listed);
    cmdOption[kRevoke]->setEnabled(listed);
    if (!failure.isEmpty())
        Dialogs::current().message(QStringLiteral("Error While Loading Transcription Notes  ") + failure, kMessage,
                                   Dialogs::Icon::Critical);
}

void frmTranscriptionStatus::cmdOption_Click(int index)
{
    if (index == kRevoke)
        Revoke();
    else
        unloadForm();
}

void frmTranscriptionStatus::MSHFlexAssess_DblClick() { Revoke(); }

void frmTranscriptionStatus::Revoke()
{
    const FlexGrid &grid = *MSHFlexAssess;
    const int row = grid.row();
    // A double-click does not pass through the button, so the button's state is checked here to
    // stop it on an empty or failed list. Row 0 is the heading.
    if (row < 1 || !cmdOption[kRevoke]->isEnabled())
        return;
    // This is the status as last listed. Trimming lets a padded "REVOKED" match, and both tests
    // are case-sensitive.
    const QString status = trimBlanks(grid.textMatrix(row, kStatus));
    if (status == u"REVOKED" || status.startsWith(u"OR")) {
        Dialogs::current().message(status == u"REVOKED"
                                       ? QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED..")
                                       : QStringLiteral("Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY.."),
                                   kMessage, Dialogs::Icon::Exclamation);
        return;
    }
    if (Dialogs::current().message(QStringLiteral("Are you sure to revoke?"), QString(), Dialogs::Icon::Question,
                                   Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    // The row number was taken before the question was asked, so the note revoked is the one whose
    // status was checked. Admission, code and assessment number together name it to the procedure.
    const QString failure = failureOf([&] {
        m_ws.connection().call(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"),
                               {Value(trimBlanks(m_chart.admissionNumber())), Value(trimBlanks(grid.textMatrix(row, kCode))),
                                Value(trimBlanks(grid.textMatrix(row, kAssessment)))});
    });
    if (!failure.isEmpty()) {
        // The list stays as it was.
        Dialogs::current().message(QStringLiteral("Error While Revoking Transcription  ") + failure, kMessage,
                                   Dialogs::Icon::Critical);
        return;
    }
    // Reading again shows the new status and puts the current cell back on the first note.
    load();
}
