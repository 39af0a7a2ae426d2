/*
 * Lists a unit's printable laboratory and radiology results on four tabs and prints either one
 * tagged row or a whole tab. A tab is known by its number, 0 to 3, which picks its controls, its
 * flag and its entry in kTabs, so one set of methods serves the four. Load_AllLists() fills the
 * lists and then lets Arrange_Tabs() choose the tab to show or close the window. A print goes
 * through printRow(), which marks a result only after its print succeeded, and the lists are read
 * again afterwards. Row numbers hold only until that reload.
 */
#include "frmautoprint.h"

#include "radiologyprint.h"
#include "reported.h"

#include "components/labresultviewer.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/forms.h"
#include "platform/forms/keys.h"
#include "platform/forms/tabstrip.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace {

using values::trimBlanks;

// The list columns the window reads.
enum Column {
    // These are positions in the answers of both list procedures, copied to the grid as they come,
    // so a changed field order there changes what gets printed. colSlip is read only for the
    // laboratory, colRoom and those after it only for radiology.
    colPatient = 1, colExam = 2, colDate = 3, colSlip = 4, colRequest = 5, colAdmission = 6, colHospNum = 7,
    colRoom = 8, colSex = 9, colAge = 10, colValue14 = 11, colCivilStatus = 12, colDoctor = 13, colReader = 14,
};

// What differs from tab to tab. The laboratory's printKind plays no part, since printRow() sends
// that tab to Print_LabResult().
struct TabInfo
{
    const char *caption;
    const char *mark;
    int radiologyKind; // the list procedure's kind; 0 for the laboratory
    RadiologyKind printKind;
};

// The order is that of the tab numbers and has to match the arrays in the constructor and in the
// accessors below.
const TabInfo kTabs[] = {
    {"Laboratory", "LB", 0, RadiologyKind::Xray},
    {"Xray", "XR", 1, RadiologyKind::Xray},
    {"CT-Scan", "CT", 2, RadiologyKind::CTScan},
    {"Ultrasound", "UL", 3, RadiologyKind::Ultrasound},
};

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The busy pointer over the window while a print runs.
class BusyPointer
{
public:
    // Qt stacks override cursors, so each one set needs exactly one restore. The destructor does
    // that on every way out of the block, and copying is ruled out because a copy would restore a
    // second time.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace

frmAutoPrint::frmAutoPrint(Workstation &ws, QWidget *parent)
    : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmAutoPrint"));
    setWindowTitle(QStringLiteral("LIST Of VERIFIED RESULTS"));
    setFont(arial(8.25));
    // CustomizeWindowHint drops the default title bar parts, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Room for the whole tab control under the title bar.
    setFixedSize(forms::twipsToPixels(11580 - 60), forms::twipsToPixels(60 + 6855 + 60));

    tabViewResults = new TabStrip(QStringLiteral("tabViewResults"), this);
    forms::placeTwips(tabViewResults, 60, 60, 11475 - 60, 6855);

    const char *grids[] = {"grdResults", nullptr, nullptr, nullptr};
    const char *labels[] = {"lblStatus", "lblXray", "lblCT", "lblUltra"};
    const char *bars[] = {"pbarPrint", "pbarXray", "pbarCT", "pbarUltra"};
    const char *alls[] = {"cmdAll", "cmdXrayPrintAll", "cmdPrintAllCT", "cmdPrintAllUltra"};
    const char *tags[] = {"cmdPrint", "cmdPrintTag", "cmdPrintCT", "cmdPrintUltra"};
    const char *closes[] = {"cmdClose", "cmdXrayExit", "cmdCTExit", "cmdUltraExit"};
    // Addresses of the member pointers, so that the loop can fill separately named members by tab
    // number.
    QLabel **labelOf[] = {&lblStatus, &lblXray, &lblCT, &lblUltra};
    QProgressBar **barOf[] = {&pbarPrint, &pbarXray, &pbarCT, &pbarUltra};
    QPushButton **allOf[] = {&cmdAll, &cmdXrayPrintAll, &cmdPrintAllCT, &cmdPrintAllUltra};
    QPushButton **tagOf[] = {&cmdPrint, &cmdPrintTag, &cmdPrintCT, &cmdPrintUltra};
    QPushButton **closeOf[] = {&cmdClose, &cmdXrayExit, &cmdCTExit, &cmdUltraExit};

    // The tab's page starts under its tab; its design places count from the
    // control's top.
    constexpr int kTop = 360;
    for (int tab = 0; tab < 4; ++tab) {
        QWidget *page = tabViewResults->addPage(QString::fromLatin1(kTabs[tab].caption));
        auto *frame = new QGroupBox(QStringLiteral("List of Patients With Results"), page);
        frame->setObjectName(QStringLiteral("fraList(%1)").arg(tab));
        frame->setFont(arial(9.75, true));
        forms::placeTwips(frame, 120, 360 - kTop, 11235 - 120, 5895);

        // The radiology grids form a control array that starts at 0, so tab 1 is element 0;
        // gridOf() relies on the same shift.
        FlexGrid *grid = tab == Laboratory ? new FlexGrid(QString::fromLatin1(grids[0]), frame)
                                           : mshflexRadiology.add(tab - 1, new FlexGrid(frame));
        grid->setFont(arial(8.25));
        grid->setSelectionMode(FlexGrid::SelectionMode::ByRow);
        forms::placeTwips(grid, 60, 240, 11115 - 120, 5175);
        if (tab == Laboratory)
            grdResults = grid;

        auto *label = new QLabel(frame);
        label->setObjectName(QString::fromLatin1(labels[tab]));
        label->setFont(arial(9.75));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        forms::placeTwips(label, 60, 5460, 11115 - 120, 375);
        // Label and progress bar are seen only while printAll() runs.
        label->hide();
        *labelOf[tab] = label;

        auto *all = new QPushButton(QStringLiteral("Print &All"), page);
        all->setObjectName(QString::fromLatin1(alls[tab]));
        // 6420 - 360 puts the buttons at 6060 on the page, just below the frame, which ends at
        // 5895.
        forms::placeTwips(all, 120, 6420 - kTop, 1815, 315);
        *allOf[tab] = all;

        auto *bar = new QProgressBar(page);
        bar->setObjectName(QString::fromLatin1(bars[tab]));
        bar->setTextVisible(false);
        forms::placeTwips(bar, tab == Xray ? 2100 : 2040, 6420 - kTop, 4935, 315);
        bar->hide();
        *barOf[tab] = bar;

        auto *tagged = new QPushButton(QStringLiteral("&Print Tagged"), page);
        tagged->setObjectName(QString::fromLatin1(tags[tab]));
        forms::placeTwips(tagged, 8160, 6420 - kTop, 1815, 315);
        tagged->setEnabled(false);
        *tagOf[tab] = tagged;

        auto *close = new QPushButton(QStringLiteral("&Close"), page);
        close->setObjectName(QString::fromLatin1(closes[tab]));
        forms::placeTwips(close, 10020, 6420 - kTop, 1275, 315);
        *closeOf[tab] = close;

        // A click tags one row, replacing the tab's earlier tag. A row without a request number is
        // not taken, which rules out the blank row an empty list shows. The tab number is captured
        // by value because the loop is long over when the click comes.
        connect(grid, &FlexGrid::clicked, this, [this, tab] {
            if (gridOf(tab).rows() > 1 && !gridOf(tab).textMatrix(gridOf(tab).row(), colRequest).isEmpty()) {
                m_tagged[tab] = gridOf(tab).row();
                printTaggedOf(tab).setEnabled(true);
            }
        });
        connect(all, &QPushButton::clicked, this, [this, tab] { printAll(tab); });
        connect(tagged, &QPushButton::clicked, this, [this, tab] { printTagged(tab); });
        connect(close, &QPushButton::clicked, this, [this] { unloadForm(); });
    }
    // One button can stand for Esc in the whole window, as the four Close buttons do the same.
    forms::setCancelButton(cmdUltraExit);
}

FlexGrid &frmAutoPrint::gridOf(int tab) const { return tab == Laboratory ? *grdResults : *mshflexRadiology[tab - 1]; }

QPushButton &frmAutoPrint::printTaggedOf(int tab) const
{
    QPushButton *const buttons[] = {cmdPrint, cmdPrintTag, cmdPrintCT, cmdPrintUltra};
    return *buttons[tab];
}

QPushButton &frmAutoPrint::printAllOf(int tab) const
{
    QPushButton *const buttons[] = {cmdAll, cmdXrayPrintAll, cmdPrintAllCT, cmdPrintAllUltra};
    return *buttons[tab];
}

QLabel &frmAutoPrint::statusOf(int tab) const
{
    QLabel *const labels[] = {lblStatus, lblXray, lblCT, lblUltra};
    return *labels[tab];
}

QProgressBar &frmAutoPrint::progressOf(int tab) const
{
    QProgressBar *const bars[] = {pbarPrint, pbarXray, pbarCT, pbarUltra};
    return *bars[tab];
}

// Gives a reference, so loadList() can set the flag of a tab it knows only by number.
bool &frmAutoPrint::hasResults(int tab)
{
    bool *const flags[] = {&HasLabResults, &HasXrayResults, &HasCTResults, &HasUltraResults};
    return *flags[tab];
}

void frmAutoPrint::load()
{
    HasLabResults = HasXrayResults = HasCTResults = HasUltraResults = false;
    Load_AllLists();
}

void frmAutoPrint::Load_AllLists()
{
    Get_LabList();
    Get_XrayList();
    Get_CTList();
    Get_UltraList();
    // Has to come last: it reads the four flags, and it may close the window.
    Arrange_Tabs();
}

QString frmAutoPrint::listedDate(const QString &text)
{
    // A date and time written yyyy-mm-dd hh:mm:ss takes 10 + 1 + 8 = 19 characters, so a fraction
    // of a second after it is dropped before parsing. Text that cannot be parsed is shown cut to
    // that length.
    const QString first = text.left(19);
    if (const auto when = values::parseAnyDateTime(first))
        return values::formatDateTime(*when, values::DateForm::DateTimeAmPm);
    return first;
}

void frmAutoPrint::loadList(int tab)
{
    FlexGrid &grid = gridOf(tab);
    grid.clear();
    grid.setRows(2);
    grid.setCols(2);
    // The tag is a row number of the old list and could point at another patient's result in the
    // new one.
    m_tagged[tab] = -1;
    printTaggedOf(tab).setEnabled(false);
    bool &has = hasResults(tab);
    // Cleared before the query, so that a failing call, which is reported and not passed on,
    // leaves the tab counted as empty.
    has = false;
    results::runReported("Loading Results", [&] {
        const QString unit = m_ws.UnitIdentity.UnitCode;
        const Recordset rs = tab == Laboratory
            ? m_ws.CurrentUser().SQLConnection().call(QStringLiteral("Station..sp_Nurse_Get_LabAutoPrint"), {Value(unit)})
            : m_ws.CurrentUser().SQLConnection().call(QStringLiteral("Station..sp_Nurse_Get_RadiologyAutoPrint"),
                                                       {Value(unit), Value(kTabs[tab].radiologyKind)});
        // Without records the grid keeps its blank 2 by 2 layout, so its row count alone does not
        // tell whether there are results; the flag does.
        if (rs.recordCount() > 0) {
            grid.fillFrom(rs);
            has = true;
        }
    });
    Set_GridWidths();
    // A tab emptied by its own print is disabled but stays the selected one.
    const int selected = tabViewResults->currentIndex();
    enableTab(tab, has);
    // Disabling the current tab can move the selection to another one; it is put back only if that
    // happened.
    if (tabViewResults->currentIndex() != selected)
        tabViewResults->setCurrentIndex(selected);
    // Runs after the fill and overwrites the date texts in place, from row 1 on to spare the
    // heading.
    if (has)
        for (int r = 1; r < grid.rows(); ++r)
            grid.setTextMatrix(r, colDate, listedDate(grid.textMatrix(r, colDate)));
}

void frmAutoPrint::Set_GridWidths()
{
    for (int tab = 0; tab < 4; ++tab) {
        FlexGrid &grid = gridOf(tab);
        const int widths[] = {300, 3000, 4000, 2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
        // The grid's own column count is a limit too: a blank list has 2 columns and gets 2
        // widths, while in a filled one the columns from 11 on keep the width they had.
        for (int c = 0; c < 11 && c < grid.cols(); ++c)
            grid.setColWidth(c, widths[c]);
    }
}

void frmAutoPrint::enableTab(int tab, bool on)
{
    tabViewResults->setTabEnabled(tab, on);
    // Only the tab itself: a disabled tab that stays selected keeps its
    // buttons, and Esc its cancel button.
    tabViewResults->page(tab)->setEnabled(true);
}

void frmAutoPrint::Arrange_Tabs()
{
    for (int tab = 0; tab < 4; ++tab)
        enableTab(tab, false);
    if (!HasLabResults && !HasXrayResults && !HasCTResults && !HasUltraResults) {
        Dialogs::current().message(QStringLiteral("No Results are available for printing."), QStringLiteral("Message"),
                                   Dialogs::Icon::Information);
        unloadForm();
        // Without this return the search below would find no tab and select index -1.
        return;
    }
    int first = -1;
    for (int tab = 0; tab < 4; ++tab)
        if (hasResults(tab)) {
            enableTab(tab, true);
            if (first < 0)
                first = tab;
        }
    // At least one flag is set here, so first is a real tab: with results only for CT-Scan and
    // Ultrasound it is 2. A reload of all lists therefore moves the user to the first tab with
    // results, whichever tab the print was started from.
    tabViewResults->setCurrentIndex(first);
}

QString frmAutoPrint::rowName(int tab, int row) const
{
    const FlexGrid &grid = gridOf(tab);
    return grid.textMatrix(row, colPatient) + QStringLiteral("'s ") + grid.textMatrix(row, colExam) + QStringLiteral(" result");
}

void frmAutoPrint::tellNotPrinted(const QStringList &rows)
{
    if (rows.isEmpty())
        return;
    const QString text = rows.size() == 1
        ? QStringLiteral("The %1 could not be printed. It stays in the list.").arg(rows.first())
        : QStringLiteral("These results could not be printed and stay in the list:\n\n") + rows.join(u'\n');
    Dialogs::current().message(text, QStringLiteral("Message"), Dialogs::Icon::Exclamation);
}

void frmAutoPrint::printTagged(int tab)
{
    QStringList failed;
    {
        // The inner block ends before tellNotPrinted(), so the ordinary pointer is back while the
        // message waits for an answer.
        BusyPointer busy;
        const int row = m_tagged[tab];
        // The range check covers -1, which stands for no tag. The name of a failed row is taken
        // now because the reload below replaces the grid's texts.
        if (row > 0 && row < gridOf(tab).rows() && !printRow(tab, row))
            failed << rowName(tab, row);
    }
    printTaggedOf(tab).setEnabled(false);
    tellNotPrinted(failed);
    // A laboratory print reads the four lists again, which may change the tab or close the window.
    // A radiology print reads only its own list and stays on its tab, even if that is now empty.
    if (tab == Laboratory)
        Load_AllLists();
    else
        loadList(tab);
}

void frmAutoPrint::printAll(int tab)
{
    FlexGrid &grid = gridOf(tab);
    // An empty list still has 2 rows, so rows() - 1 would give 1 and send the blank row to the
    // printer; the flag makes it 0.
    const int n = hasResults(tab) ? grid.rows() - 1 : 0;
    QStringList failed;
    {
        BusyPointer busy;
        QLabel &label = statusOf(tab);
        QProgressBar &bar = progressOf(tab);
        label.show();
        bar.show();
        bar.setMinimum(0);
        bar.setValue(0);
        // A Qt progress bar with minimum and maximum both 0 turns into a busy indicator, hence at
        // least 1.
        bar.setMaximum(std::max(n, 1));
        const QString lead = tab == Laboratory ? QStringLiteral("  Printing : ") : QStringLiteral("Printing : ");
        for (int r = 1; r <= n; ++r) {
            grid.setRow(r);
            label.setText(lead + u' ' + grid.textMatrix(r, colPatient) + QStringLiteral("'s ")
                          + grid.textMatrix(r, colExam) + QStringLiteral(" result."));
            bar.setValue(bar.value() + 1);
            // The loop does not return to the event loop between rows, so the label has to be
            // painted at once to show the current name.
            label.repaint();
            // A failed row does not end the run; its name is kept for a single message at the end.
            // The list is not reloaded until then, so the row numbers stay valid.
            if (!printRow(tab, r))
                failed << rowName(tab, r);
        }
        label.hide();
        bar.hide();
    }
    tellNotPrinted(failed);
    Load_AllLists();
}

// True means the result was printed; a false answer puts the row into the caller's message.
bool frmAutoPrint::printRow(int tab, int row)
{
    return tab == Laboratory ? Print_LabResult(row) : printRadiologyResult(tab, row);
}

bool frmAutoPrint::Print_LabResult(int row)
{
    const FlexGrid &grid = *grdResults;
    const QString request = trimBlanks(grid.textMatrix(row, colRequest));
    bool printed = false;
    const bool ran = results::runReported("Printing the Result", [&] {
        // The viewer belongs to the workstation and keeps its settings between uses, so the whole
        // request is set before Show_Results().
        Pellusk::Labresultviewer &viewer = m_ws.LabResultViewer();
        viewer.setSQLConnection(&m_ws.CurrentUser().SQLConnection());
        viewer.setREQUESTNUM(request);
        // The result's own patient, not the chart's last one.
        viewer.setHospitalNumber(grid.textMatrix(row, colHospNum));
        viewer.setIDNumber(grid.textMatrix(row, colAdmission));
        viewer.setUserID(m_ws.CurrentUser().EmployeeCode());
        viewer.setCSNumber(grid.textMatrix(row, colSlip));
        viewer.setAutoPrint(true);
        viewer.setViewMode(1);
        printed = viewer.Show_Results();
    });
    // Two ways to fail: the call raised an error, already reported, or the viewer answered that it
    // did not print. Neither may reach the marking below.
    if (!ran || !printed)
        return false;
    Mark_ResultPrinted(request, QStringLiteral("LB"));
    // Still true if the marking failed: Mark_ResultPrinted() reports that itself, and the result
    // has been printed.
    return true;
}

bool frmAutoPrint::printRadiologyResult(int tab, int row)
{
    const FlexGrid &grid = gridOf(tab);
    auto cell = [&](int col) { return trimBlanks(grid.textMatrix(row, col)); };
    RadiologyPrintRequest r;
    r.Kind = kTabs[tab].printKind;
    r.PrintDirectly = true;
    r.RequestNumber = cell(colRequest);
    r.PatientName = cell(colPatient);
    r.HospitalNumber = cell(colHospNum);
    r.AttendingDoctor = cell(colDoctor);
    r.ExamName = cell(colExam);
    r.CivilStatus = cell(colCivilStatus);
    r.Age = cell(colAge);
    r.Sex = cell(colSex);
    r.AdmissionNumber = cell(colAdmission);
    r.Room = cell(colRoom);
    r.TransactionDate = listedDate(cell(colDate));
    r.ReaderName = cell(colReader);
    r.Value14 = cell(colValue14);
    // Every outcome other than Printed counts as a failure and leaves the result unmarked.
    if (Print_RadiologyResult(m_ws, r) != RadiologyPrintResult::Printed)
        return false;
    Mark_ResultPrinted(r.RequestNumber, QString::fromLatin1(kTabs[tab].mark));
    return true;
}

// Called only after a successful print, with the request number and the mark of the kind of
// result: LB, XR, CT or UL. An error is reported here and does not reach the caller, so a run over
// many rows goes on.
void frmAutoPrint::Mark_ResultPrinted(const QString &requestNumber, const QString &mark)
{
    results::runReported("Marking the Result Printed", [&] {
        m_ws.CurrentUser().SQLConnection().call(QStringLiteral("STATION..sp_Comm_UpdateMasterFile"),
                                                {Value(requestNumber), Value(mark)});
    });
}
