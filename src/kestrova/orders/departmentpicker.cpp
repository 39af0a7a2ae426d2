/*
 * Turns ticks in a department's exam list into lines of the chart's order grid, and unticks into
 * removals. A click stores the line's text in ListLine and looks for that text in the grid; then
 * it either takes the order line out or runs the checks that lead to a new one, and a refusal or
 * failure gives the tick back. ListLine is the key these steps share, so it is set before them.
 * Six constructors hand one base constructor their names, places and department code. The
 * functions at the end find a picker through a table and tell it its order page, without which
 * clicks do nothing.
 */
#include "departmentpicker.h"

#include "cataloguelist.h"
#include "examamount.h"
#include "kestrova/common/failuretext.h"
#include "frmremarks.h"
#include "sendrequestspage.h"

#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QCloseEvent>
#include <QPushButton>

// The design is needed only while this runs: its strings are copied into QStrings, so a temporary
// built in a derived constructor's initialiser will do.
DepartmentPicker::DepartmentPicker(Workstation &ws, const Design &design)
    : m_ws(ws), m_departmentCode(QString::fromUtf8(design.departmentCode)), m_priced(design.priced)
{
    setObjectName(QString::fromUtf8(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    // A fixed border without control box, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    // Places are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so a window of 5010 by
    // 7215 is 334 by 481 pixels.
    const QRect place = forms::twipsRect(design.window[0], design.window[1], design.window[2], design.window[3]);
    move(place.topLeft());
    setFixedSize(place.size());

    m_list = new CatalogueList(QString::fromUtf8(design.list), this);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(9.75);
    m_list->setFont(courier);
    forms::placeTwips(m_list, design.listPlace[0], design.listPlace[1], design.listPlace[2], design.listPlace[3]);

    m_exit = new QPushButton(QStringLiteral("&Exit"), this);
    m_exit->setObjectName(QString::fromUtf8(design.exit));
    forms::placeTwips(m_exit, design.exitPlace[0], design.exitPlace[1], design.exitPlace[2], design.exitPlace[3]);

    // Hidden, but its text counts: exitPicker reads it to know which other-departments line to
    // untick.
    m_departmentBox = new TextBox(QString::fromUtf8(design.departmentBox), this);
    forms::placeTwips(m_departmentBox, design.boxPlace[0], design.boxPlace[1], design.boxPlace[2], design.boxPlace[3]);
    m_departmentBox->hide();

    connect(m_exit, &QPushButton::clicked, this, &DepartmentPicker::exitPicker);
    // The signal's row and tick are dropped. lstList_Click reads both from the list, so the
    // clicked row must be the current one by then.
    connect(m_list, &CheckList::lineClicked, this, [this](int, bool) { lstList_Click(); });
}

void DepartmentPicker::closeEvent(QCloseEvent *event)
{
    // Only an unload lets the base class handle the close. Any other close is refused and becomes
    // a hide, which keeps the list and its ticks.
    if (isUnloading()) {
        Form::closeEvent(event);
        return;
    }
    event->ignore();
    exitPicker();
}

void DepartmentPicker::lstList_Click()
{
    const int row = m_list->currentRow();
    // Leaves when no line is current or the order page has been destroyed, which empties the
    // QPointer. The helpers called below use m_orders without testing it, so this test must stay
    // ahead of them.
    if (row < 0 || !m_orders)
        return;
    const CatalogueLine line = m_list->line(row);
    ListLine = line.text;
    Is_ListLineOrdered();
    if (!m_list->isChecked(row)) {
        Remove_ListOrderLine();
        return;
    }
    // Its order line is there already: the tick stands for it.
    if (LineInOrderList)
        return;
    // An empty text means that pick ran through, whether it ordered the exam or refused it; a
    // refusal has taken its tick back already.
    const QString failure = failureOf([&] { pick(line); });
    if (failure.isEmpty())
        return;
    Dialogs::current().message(QStringLiteral("Error While Requesting Exam  ") + failure);
    takeTickBack();
}

void DepartmentPicker::pick(const CatalogueLine &line)
{
    const QString admission = m_orders->chart().admissionNumber();
    // The processed-today check runs only when the pending check finds nothing. Each early return
    // below gives the tick back first, otherwise the list would show an exam as ordered that has
    // no order line.
    if (m_ws.Check_ExamPending(admission, line.code, m_departmentCode)
        || m_ws.Check_ExamPostedToday(admission, line.code, m_departmentCode)) {
        takeTickBack();
        return;
    }
    if (!askRemarks(m_ws, admission, QString(), this)) {
        takeTickBack();
        return;
    }
    if (m_priced)
        Get_ExamAmount(m_ws, line.department, line.code);

    // The line's position is looked up again from the current row and ListLine, and goes into the
    // order line with the list's name.
    OrderLine order = m_orders->pickedOrderLine(line, m_list->objectName(), m_list->locate(m_list->currentRow(), ListLine));
    if (!m_priced) {
        order.amount.clear();
        order.stat.clear();
    }
    m_orders->Add_OrderLine(order);
}

void DepartmentPicker::takeTickBack()
{
    // The row is searched for by text as well as by position. Nothing happens when the line is not
    // found or has no tick, so a second call does no harm.
    const int at = m_list->locate(m_list->currentRow(), ListLine);
    if (at < 0 || !m_list->isChecked(at))
        return;
    m_list->giveBack(at, ListLine);
    m_list->update();
}

void DepartmentPicker::Is_ListLineOrdered()
{
    // Cleared first, so that a match from an earlier click cannot linger. Row 0 is not compared.
    LineInOrderList = false;
    const FlexGrid &orders = *m_orders->mshflexOrders;
    for (int row = 1; row < orders.rows(); ++row)
        if (orders.textMatrix(row, ordergrid::STRING) == ListLine) {
            LineInOrderList = true;
            return;
        }
}

void DepartmentPicker::Remove_ListOrderLine()
{
    FlexGrid &orders = *m_orders->mshflexOrders;
    for (int row = 1; row < orders.rows(); ++row)
        if (orders.textMatrix(row, ordergrid::STRING) == ListLine) {
            // The loop must end here, because removing a row can move the later ones up and change
            // the count. When no row matches, the grid stays as it was.
            ordergrid::removeRow(orders, row);
            return;
        }
}

void DepartmentPicker::exitPicker()
{
    if (m_orders) {
        CatalogueList &others = *m_orders->lstListOthers;
        const QString box = m_departmentBox->text();
        const QString wanted = values::trimBlanks(box);
        const int lines = others.count();
        // giveBack changes the list being walked, so the count is read again on each pass: a
        // shrinking list cannot be overrun, and a growing one is walked no further than its first
        // length. The loop goes on after a match, so duplicates are unticked too. Blanks are
        // trimmed for the comparison only; giveBack receives the box's text as it stands.
        for (int at = 0; at < lines && at < others.count(); ++at)
            if (values::trimBlanks(others.text(at)) == wanted) {
                others.giveBack(at, box);
                others.update();
            }
    }
    hide();
}

frmPTFile::frmPTFile(Workstation &ws)
    : DepartmentPicker(ws, {"frmPTFile", "PTExaminations", "lstListPT", "cmdPTExit", "txtPtDept", "PT",
                            {3675, 1425, 5010, 7215}, {60, 120, 4875, 6540}, {3660, 6720, 1335, 435},
                            {1860, 6840, 1695, 315}})
{
    lstListPT = list();
    cmdPTExit = exitButton();
    txtPtDept = departmentBox();
}

frmCTfile::frmCTfile(Workstation &ws)
    : DepartmentPicker(ws, {"frmCTfile", "CT Scan Examinations", "lstListCT", "cmdCtexit", "txtCtdept", "CT",
                            {2925, 1590, 5475, 7080}, {180, 120, 5175, 6270}, {4260, 6600, 1155, 435},
                            {240, 6600, 2055, 315}})
{
    lstListCT = list();
    cmdCtexit = exitButton();
    txtCtdept = departmentBox();
}

// The department code is PA although the names say RT, so looking this picker up by "RT" finds
// nothing.
frmRTfile::frmRTfile(Workstation &ws)
    : DepartmentPicker(ws, {"frmRTfile", "Pulmonary Examinations", "lstListRTS", "cmdRTExit", "txtRTdept", "PA",
                            {2925, 1425, 4845, 7380}, {60, 60, 4755, 6810}, {3420, 6900, 1395, 435},
                            {120, 6960, 2235, 360}})
{
    lstListRTS = list();
    cmdRTExit = exitButton();
    txtRTdept = departmentBox();
    // The pulmonary picker has fonts of its own.
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(9.75);
    // Qt passes this font to children that have none of their own. The list keeps the Courier New
    // set by the base constructor, and the Exit button needs its own call below to get 8.25 points
    // instead of 9.75.
    setFont(sans);
    QFont small = sans;
    small.setPointSizeF(8.25);
    cmdRTExit->setFont(small);
}

frmAudio::frmAudio(Workstation &ws)
    : DepartmentPicker(ws, {"frmAudio", "Audiometry Examinations", "lstListAudio", "cmdAUexit", "txtAUDept", "AU",
                            {3000, 1590, 4845, 7110}, {60, 60, 4755, 6540}, {3660, 6660, 1155, 435},
                            {240, 6600, 2055, 315}, false})
{
    lstListAudio = list();
    cmdAUexit = exitButton();
    txtAUDept = departmentBox();
}

frmNuclear::frmNuclear(Workstation &ws)
    : DepartmentPicker(ws, {"frmNuclear", "Nuclear Medicine Examinations", "lstListNuclear", "cmdNUexit", "txtNUDept",
                            "NU", {3000, 1590, 4845, 6945}, {60, 120, 4755, 6270}, {3660, 6480, 1155, 435},
                            {180, 6600, 2055, 315}})
{
    lstListNuclear = list();
    cmdNUexit = exitButton();
    txtNUDept = departmentBox();
}

frmHeart::frmHeart(Workstation &ws)
    : DepartmentPicker(ws, {"frmHeart", "Heart Station Examinations", "lstListHS", "cmdHSexit", "txtHSDept", "HS",
                            {3000, 1590, 4620, 6930}, {60, 120, 4515, 6270}, {3420, 6480, 1155, 435},
                            {1260, 6420, 2055, 315}})
{
    lstListHS = list();
    cmdHSexit = exitButton();
    txtHSDept = departmentBox();
}

namespace {

template <class Picker>
DepartmentPicker *pickerWindow(Workstation &ws, SendRequestsPage &orders)
{
    // The registry holds one window per class. The order page is set on each call, so a picker
    // that is already loaded follows the latest page.
    Picker &picker = ws.forms().get<Picker>(ws);
    picker.setOrders(&orders);
    return &picker;
}

struct PickerKind
{
    const char *list, *department;
    DepartmentPicker *(*window)(Workstation &, SendRequestsPage &);
};
// List names and codes repeat those in the constructors above and must match them exactly, as the
// comparisons are case-sensitive: "CT" finds frmCTfile, "ct" finds nothing. A new picker needs a
// row here and a line in unloadDepartmentPickers, which does not read this table.
const PickerKind kPickers[] = {
    {"lstListPT", "PT", pickerWindow<frmPTFile>},       {"lstListCT", "CT", pickerWindow<frmCTfile>},
    {"lstListRTS", "PA", pickerWindow<frmRTfile>},      {"lstListAudio", "AU", pickerWindow<frmAudio>},
    {"lstListNuclear", "NU", pickerWindow<frmNuclear>}, {"lstListHS", "HS", pickerWindow<frmHeart>},
};

} // namespace

CatalogueList *departmentPickerList(Workstation &ws, SendRequestsPage &orders, const QString &listName)
{
    for (const PickerKind &kind : kPickers)
        if (listName == QLatin1String(kind.list))
            return kind.window(ws, orders)->list();
    return nullptr;
}

bool isDepartmentPickerCode(const QString &departmentCode)
{
    // Compares codes only, so unlike the two lookups around it this creates no window.
    for (const PickerKind &kind : kPickers)
        if (departmentCode == QLatin1String(kind.department))
            return true;
    return false;
}

DepartmentPicker *departmentPicker(Workstation &ws, SendRequestsPage &orders, const QString &departmentCode)
{
    for (const PickerKind &kind : kPickers)
        if (departmentCode == QLatin1String(kind.department))
            return kind.window(ws, orders);
    return nullptr;
}

void unloadDepartmentPickers(Workstation &ws, DepartmentPickers which)
{
    FormsRegistry &forms = ws.forms();
    forms.unload<frmPTFile>();
    forms.unload<frmCTfile>();
    forms.unload<frmRTfile>();
    forms.unload<frmAudio>();
    forms.unload<frmNuclear>();
    if (which == DepartmentPickers::All)
        forms.unload<frmHeart>();
}
