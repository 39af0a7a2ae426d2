/*
 * Shows the matching entries in a grid and remembers which one the user picked. The constructor
 * fills the grid and leads OK, a double-click and Enter to pick(), which stores the index and
 * accepts the dialog. A resize of the grid's viewport reaches fillWidth() through eventFilter()
 * and adjusts the last column.
 */
#include "codesearchlisting.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/twips.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <algorithm>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dalmoret {

CodeSearchListing::CodeSearchListing(const QString &title, const QStringList &headings, const QList<QStringList> &rows,
                                     QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCodeSearchListing"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grdList = new FlexGrid(QStringLiteral("grdList"), this);
    grdList->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    grdList->setBackColorBkg(Qt::white);
    grdList->setCols(int(headings.size()));
    // One row for the headings and at least one below, so that the current cell set further down
    // exists even for an empty list. m_rowCount keeps the true number.
    grdList->setRows(1 + std::max<int>(1, int(rows.size())));
    grdList->setFixedRows(1);
    grdList->setFixedCols(0);
    for (int c = 0; c < headings.size(); ++c)
        grdList->setTextMatrix(0, c, headings[c]);
    // Cells beyond the headings are dropped; a shorter row leaves its last cells blank.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < headings.size(); ++c)
            grdList->setTextMatrix(r + 1, c, rows[r][c]);
    grdList->setColWidth(0, 1000);
    for (int c = 1; c < headings.size(); ++c)
        grdList->setColWidth(c, c == 1 ? 3600 : 2600);
    // Taken before the event filter is installed, as fillWidth() uses it as the least width of the
    // last column.
    m_lastColWidth = grdList->colWidth(grdList->cols() - 1);
    grdList->viewport()->installEventFilter(this);
    grdList->setCurrentCell(1, 0);

    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &CodeSearchListing::pick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdList, &FlexGrid::doubleClicked, this, &CodeSearchListing::pick);
    // Enter in the grid does the same as OK; other keys pass through untouched.
    connect(grdList, &FlexGrid::keyPress, this, [this](KeyPress &key) {
        if (key.code != forms::kEnterCode)
            return;
        key.cancel();
        pick();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdList);
    layout->addWidget(buttons);
    resize(560, 420);
    grdList->setFocus();
    m_rowCount = int(rows.size());
}

bool CodeSearchListing::eventFilter(QObject *watched, QEvent *event)
{
    // Only looks at the resize; the event still goes on to the base class.
    if (watched == grdList->viewport() && event->type() == QEvent::Resize)
        fillWidth();
    return QDialog::eventFilter(watched, event);
}

// The last column takes the room the others leave, so that its texts (a
// diet's remarks) are not cut while the list has space beside them.
void CodeSearchListing::fillWidth()
{
    const int last = grdList->cols() - 1;
    int others = 0;
    for (int c = 0; c < last; ++c)
        others += grdList->colWidth(c);
    // With columns of 1000, 3600 and 2600, a viewport of 8000 twips leaves 3400 for the last one.
    // At 6000 only 1400 would remain, so it keeps 2600.
    const int room = forms::pixelsToTwips(grdList->viewport()->width()) - others;
    const int width = std::max(m_lastColWidth, room);
    if (width != grdList->colWidth(last))
        grdList->setColWidth(last, width);
}

void CodeSearchListing::pick()
{
    // Grid row 0 holds the headings, so grid row 1 is entry 0. A row without an entry returns
    // early and the dialog stays open.
    const int row = grdList->row() - 1;
    if (row < 0 || row >= m_rowCount)
        return;
    // Stored before accept(), since the caller reads picked() once the dialog has closed.
    m_picked = row;
    accept();
}

} // namespace Dalmoret
