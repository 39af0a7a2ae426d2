/*
 * Builds the notes tab, with one page for typing a note and one for reading earlier ones, and
 * moves notes between them and the database. Get_NursesNotes dates the entry and loads the list;
 * typing enables Save for an in-patient; a successful save empties the entry and loads the list
 * again; a click on a row fetches that note into the read-only boxes. loadPastNotes leaves each
 * note's key in the grid's row data, and the click handler relies on finding it there. The
 * admission number is read from the chart at each call and not kept here.
 */
#include "nursesnotespage.h"

#include "charthost.h"
#include "kestrova/common/workstation.h"
#include "nursingrecord.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kLoadError = QStringLiteral("Error While Loading Nurse Notes  ");
// The list's last field: each note's own key, kept with its row, not shown.
const QString kNoteKey = QStringLiteral("NoteID");

} // namespace

NursesNotesPage::NursesNotesPage(Workstation &ws, ChartHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("NursesNotesPage"));
    nursingrecord::useChartFont(*this);

    // The notebook and its text areas take the room a larger chart adds;
    // Save and Exit stay at its right.
    forms::setDesignSize(this, 14280, 6000);
    SSNotebookNotes = new TabStrip(QStringLiteral("SSNotebookNotes"), this);
    forms::placeTwips(SSNotebookNotes, 120, 120, 12600, 5760);
    forms::anchor(SSNotebookNotes, forms::kFill);
    QWidget *entry = SSNotebookNotes->addPage(QStringLiteral("Notes Entry"));
    QWidget *past = SSNotebookNotes->addPage(QStringLiteral("Past Notes"));
    for (QWidget *page : {entry, past})
        forms::setDesignSize(page, 12480, 5400);

    nursingrecord::caption(QStringLiteral("Date:"), entry, 240, 270, 560);
    txtDateNotes = new TextBox(QStringLiteral("txtDateNotes"), entry);
    forms::placeTwips(txtDateNotes, 840, 220, 2700, 330);
    nursingrecord::caption(QStringLiteral("Shift:"), entry, 3900, 270, 560);
    cboShift = new QComboBox(entry);
    cboShift->setObjectName(QStringLiteral("cboShift"));
    cboShift->setEditable(true);
    cboShift->setInsertPolicy(QComboBox::NoInsert);
    cboShift->addItems({QStringLiteral("6AM-2PM"), QStringLiteral("2PM-10PM"), QStringLiteral("10PM-6AM")});
    // Qt selects the first item when items are added to an empty combo box, so the choice is
    // undone here; otherwise a note would be tagged 6AM-2PM without anyone picking it. The box is
    // editable and a save takes its current text, so a shift typed by hand is stored as typed.
    cboShift->setCurrentIndex(-1);
    cboShift->setEditText(QString());
    forms::placeTwips(cboShift, 4500, 220, 1800, 330);
    nursingrecord::caption(QStringLiteral("Notes...."), entry, 240, 720, 1200);
    txtNotesEntry = new TextArea(QStringLiteral("txtNotesEntry"), entry);
    forms::placeTwips(txtNotesEntry, 240, 980, 12000, 4300);
    forms::anchor(txtNotesEntry, forms::kFill);

    mshflexPrevNotes = new FlexGrid(QStringLiteral("mshflexPrevNotes"), past);
    forms::placeTwips(mshflexPrevNotes, 240, 200, 12000, 2600);
    // The four shares are movement right, added width, movement down and added height. The list
    // and the note below it split extra height evenly: with 600 twips more, the list grows by 300,
    // the row of date and shift moves down 300, and the note area moves down 300 and grows by 300.
    forms::anchor(mshflexPrevNotes, {0, 1, 0, 0.5});
    mshflexPrevNotes->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    forms::anchor(nursingrecord::caption(QStringLiteral("Date:"), past, 240, 3010, 560), {0, 0, 0.5, 0});
    txtPrevDate = new TextBox(QStringLiteral("txtPrevDate"), past);
    txtPrevDate->setReadOnly(true);
    forms::placeTwips(txtPrevDate, 840, 2960, 3000, 330);
    forms::anchor(txtPrevDate, {0, 0, 0.5, 0});
    forms::anchor(nursingrecord::caption(QStringLiteral("Shift:"), past, 4200, 3010, 560), {0, 0, 0.5, 0});
    txtPrevShift = new TextBox(QStringLiteral("txtPrevShift"), past);
    txtPrevShift->setReadOnly(true);
    forms::placeTwips(txtPrevShift, 4800, 2960, 1800, 330);
    forms::anchor(txtPrevShift, {0, 0, 0.5, 0});
    forms::anchor(nursingrecord::caption(QStringLiteral("Notes...."), past, 240, 3440, 1200), {0, 0, 0.5, 0});
    txtPrevNotes = new TextArea(QStringLiteral("txtPrevNotes"), past);
    txtPrevNotes->setReadOnly(true);
    forms::placeTwips(txtPrevNotes, 240, 3700, 12000, 1580);
    forms::anchor(txtPrevNotes, {0, 1, 0.5, 0.5});

    cmdSaveNotes = new QPushButton(QStringLiteral("Save"), this);
    cmdSaveNotes->setObjectName(QStringLiteral("cmdSaveNotes"));
    cmdSaveNotes->setEnabled(false);
    forms::placeTwips(cmdSaveNotes, 12900, 560, 1260, 450);
    forms::anchor(cmdSaveNotes, forms::kFollowRight);
    cmdNotesExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdNotesExit->setObjectName(QStringLiteral("cmdNotesExit"));
    forms::placeTwips(cmdNotesExit, 12900, 1110, 1260, 450);
    forms::anchor(cmdNotesExit, forms::kFollowRight);

    connect(txtNotesEntry, &TextArea::textChanged, this, [this] { txtNotesEntry_Change(); });
    connect(cmdSaveNotes, &QPushButton::clicked, this, [this] { cmdSaveNotes_Click(); });
    connect(cmdNotesExit, &QPushButton::clicked, this, [this] { nursingrecord::closeChartWhenShown(m_chart); });
    connect(mshflexPrevNotes, &FlexGrid::clicked, this, [this] { mshflexPrevNotes_Click(); });
}

void NursesNotesPage::Get_NursesNotes()
{
    txtDateNotes->setText(values::formatDateTime(m_ws.ServerNow, values::DateForm::Date));
    loadPastNotes(Widths::Visit);
}

// Runs at each change of the entry, including one that empties it, so Save can be enabled with
// nothing typed; cmdSaveNotes_Click handles that case. The time shown is the server time last
// read, not a fresh one, so the stored time can be later than the one on screen.
void NursesNotesPage::txtNotesEntry_Change()
{
    if (!m_chart.isInPatient())
        return;
    cmdSaveNotes->setEnabled(true);
    txtDateNotes->setText(values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm));
}

void NursesNotesPage::cmdSaveNotes_Click()
{
    if (txtNotesEntry->text().isEmpty()) {
        Dialogs::current().message(QStringLiteral("No Data to Save?"));
        cmdSaveNotes->setEnabled(false);
        txtDateNotes->clear();
        return;
    }
    // Turning back here leaves the text and the enabled Save button as they are, so nothing typed
    // is lost.
    if (!nursingrecord::patientShown(m_chart))
        return;
    const bool saved = nursingrecord::runReported(QStringLiteral("Error While Saving Nurse Notes   "), [this] {
        Connection &db = m_ws.CurrentUser().SQLConnection();
        Transaction transaction(db);
        // Reads the server time again so that the note carries the time of saving, not the time at
        // which typing began. It must come before the call, which formats ServerNow into its
        // second argument.
        m_ws.Get_ServerDate();
        db.call(QStringLiteral("STATION..Nurse_SaveNursingNotes"),
                {Value(m_chart.admissionNumber()),
                 Value(values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm)),
                 Value(txtNotesEntry->text()), Value(cboShift->currentText()),
                 Value(m_ws.CurrentUser().EmployeeCode()), Value(m_ws.UnitIdentity.UnitCode)});
        // Last step inside the reported block: if the procedure call fails, the commit is not
        // reached and the entry stays on screen.
        transaction.commit();
    });
    // Until the note is written the nurse keeps it on screen to try again.
    if (!saved)
        return;
    cmdSaveNotes->setEnabled(false);
    txtDateNotes->setText(values::formatDateTime(m_ws.ServerNow, values::DateForm::Date));
    // An ordinary text change would run txtNotesEntry_Change, which enables Save again and puts
    // date and time in the box just reset to the date alone. The shift is left as chosen, ready
    // for a further note.
    txtNotesEntry->setTextQuietly(QString());
    loadPastNotes(Widths::AfterSave);
}

// Loads the notes of the chart's current admission into the grid. The widths argument affects the
// time-stamp column alone, which is 150 twips wider on a visit than after a save.
void NursesNotesPage::loadPastNotes(Widths widths)
{
    FlexGrid &grid = *mshflexPrevNotes;
    grid.clear();
    grid.setCols(4);
    grid.setColWidth(0, 1);
    const double w = forms::widthTwips(&grid);
    // For a grid 12000 twips wide, the first list column gets 4000 + 500 = 4500 on a visit or 4350
    // after a save, the second 1600 + 350 = 1950 and the third 8000 + 350 = 8350.
    grid.setColWidth(1, qRound(w / 6 * 2 + (widths == Widths::Visit ? 500 : 350)));
    grid.setColWidth(2, qRound(w / 15 * 2 + 350));
    grid.setColWidth(3, qRound(w / 3 * 2 + 350));

    nursingrecord::runReported(kLoadError, [&] {
        const Recordset notes = m_ws.CurrentUser().SQLConnection().call(QStringLiteral("STATION..Nurse_GetNotes"),
                                                                         {Value(m_chart.admissionNumber())});
        grid.fillFrom(notes);
        const int key = notes.fieldIndex(kNoteKey);
        // Record r sits in grid row r + 1 because row 0 is the heading. The keys go into the row
        // data before the last column, which holds them as text, is cut off. Without a key field
        // the columns stay as filled and the click handler falls back on the time stamp.
        if (key >= 0) {
            for (int r = 0; r < notes.recordCount(); ++r)
                grid.setRowData(r + 1, notes.value(r, key).toInteger());
            grid.setCols(grid.cols() - 1);
        }
        // An empty list shows its heading row and one empty line.
        if (grid.rows() < 2)
            grid.setRows(2);
    });
}

// Reads the clicked note again from the table and shows its date, shift and text. If no record
// matches, the three boxes keep what they showed before.
void NursesNotesPage::mshflexPrevNotes_Click()
{
    FlexGrid &grid = *mshflexPrevNotes;
    // Two rows with an empty first line are the heading and the blank line that loadPastNotes adds
    // to an empty list, so there is no note to fetch. A list with a single real note also has two
    // rows, which is why the text is tested too.
    if (grid.textMatrix(1, 1).isEmpty() && grid.rows() == 2)
        return;
    const qint64 noteId = grid.rowData(grid.row());
    const QString stamp = grid.textMatrix(grid.row(), 1);
    nursingrecord::runReported(kLoadError, [&] {
        Connection &db = m_ws.CurrentUser().SQLConnection();
        // By the note's own key where the list gave one; by its time stamp
        // where it did not.
        const Recordset note =
            noteId > 0 ? db.execute(QStringLiteral("SELECT * FROM STATION..tbNurseNotes WHERE IDNum = ? AND NoteID = ?"),
                                    {Value(m_chart.admissionNumber()), Value(noteId)})
                       : db.execute(QStringLiteral("SELECT * FROM STATION..tbNurseNotes WHERE IDNum = ? AND "
                                                   "DATETEXT(Transdate, 109, 27) = ?"),
                                    {Value(m_chart.admissionNumber()), Value(stamp)});
        if (note.isEof())
            return;
        txtPrevDate->setText(note.field(u"Transdate").toString());
        txtPrevShift->setText(note.field(u"Dayshift").toString());
        txtPrevNotes->setText(note.field(u"Notes").toString());
    });
}
