/*
 * Lists the staff of one department and hands the chosen person to the opener through ORStaffCode
 * and ORStaffName on the workstation. Both are emptied when the window loads, so they stay empty
 * if it is closed without a choice. Each change of the search text runs the query again and
 * rebuilds the grid. The keyboard path goes from the text box by the Down key to the grid, where
 * Enter picks and Escape leads back.
 */
#include "frmstaff.h"

#include "nursingrecord.h"
#include "recordwindows.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>

const QString frmStaff::kORDepartment = QStringLiteral("82");

namespace {

// The name reads last name, " ,", first name, a blank and middle name, a
// missing part as the empty text.
const QString kStaffQuery = QStringLiteral(
    "SELECT DISTINCT employeeid AS CODE,"
    "       ISNULL(lastname, '') || ' ,' || ISNULL(firstname, '') || ' ' || ISNULL(middlename, '') AS \"OR STAFF\""
    "  FROM PASSWORD..tbpasswordmain"
    " WHERE originaldepartment = ? AND (? = '' OR lastname LIKE ? ESCAPE '\\')"
    " ORDER BY \"OR STAFF\"");

// The search text matched literally as the beginning of the last name: its
// wildcards escaped with a backslash ('[' too, which the hospital's server
// also reads as one), followed by '%'.
QString likePrefix(QStringView text)
{
    // Typing A_B gives A\_B%, which matches last names beginning with exactly those three
    // characters. An empty text gives a lone %.
    QString pattern;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'%';
}

QLabel *heading(QWidget *window, const char *name, const char *text, const QColor &color, int left, int top)
{
    auto *label = new QLabel(QString::fromLatin1(text), window);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(18);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    forms::placeTwips(label, left, top, 3000, 540);
    return label;
}

} // namespace

frmStaff::frmStaff(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmStaff"));
    setWindowTitle(QStringLiteral("DR Staff"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(6600), forms::twipsToPixels(6480));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x1f, 0x3b, 0x5c));
    back.setColor(QPalette::WindowText, Qt::white);
    setPalette(back);

    // The heading drawn shadowed: the dark copy a little below and right.
    lblSTitle = heading(this, "lblSTitle", "DR Staff ", QColor(0x0b, 0x16, 0x22), 165, 105);
    // Created after the dark copy, so it is stacked above it; the offset of 45 twips each way
    // leaves the copy's edge showing as the shadow.
    lblTitle = heading(this, "lblTitle", "DR Staff  ", QColor(0xe8, 0xf1, 0xfa), 120, 60);

    lblHead = new QLabel(this);
    lblHead->setObjectName(QStringLiteral("lblHead"));
    QFont headFont = lblHead->font();
    headFont.setBold(true);
    headFont.setItalic(true);
    lblHead->setFont(headFont);
    QPalette yellow = lblHead->palette();
    yellow.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0x00));
    lblHead->setPalette(yellow);
    forms::placeTwips(lblHead, 120, 660, 6360, 285);

    Text1 = new TextBox(QStringLiteral("Text1"), this);
    forms::placeTwips(Text1, 120, 1050, 5820, 345);
    cmdConnect = new QToolButton(this);
    cmdConnect->setObjectName(QStringLiteral("cmdConnect"));
    cmdConnect->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdConnect->setToolTip(QStringLiteral("Search"));
    forms::placeTwips(cmdConnect, 6000, 1050, 480, 345);

    MSHFlexGrid1 = new FlexGrid(QStringLiteral("MSHFlexGrid1"), this);
    MSHFlexGrid1->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    MSHFlexGrid1->setBackColorBkg(QColor(0xf4, 0xf6, 0xf9));
    forms::placeTwips(MSHFlexGrid1, 120, 1500, 6360, 3840);

    lblHelpTip = new QLabel(QStringLiteral("Type the Last Name to search, select with the arrow keys, then press the "
                                           "Enter key. Press the Escape key to change the search text."),
                            this);
    lblHelpTip->setObjectName(QStringLiteral("lblHelpTip"));
    lblHelpTip->setWordWrap(true);
    forms::placeTwips(lblHelpTip, 120, 5400, 4980, 840);

    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    forms::placeTwips(cmdExit, 5280, 5490, 1200, 420);

    // Connected to the text change itself, so a search runs with each character typed or deleted,
    // without waiting for Enter or the button.
    connect(Text1, &QLineEdit::textChanged, this, &frmStaff::Load_Staff);
    connect(cmdConnect, &QToolButton::clicked, this, &frmStaff::Load_Staff);
    connect(Text1, &TextBox::keyDown, this, [this](KeyDown &key) {
        if (key.key == Qt::Key_Down) {
            key.consume();
            MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
        }
    });
    // Enter repeats the search with the unchanged text, which is a way to try again after a failed
    // load. Other characters pass through AllUppers before they reach the box.
    connect(Text1, &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code == forms::kEnterCode)
            Load_Staff();
        else
            key.code = m_ws.KeyPressHelper().AllUppers(key.code);
    });
    // The keys are consumed here, so the grid does not act on them as well.
    connect(MSHFlexGrid1, &FlexGrid::keyDown, this, [this](KeyDown &key) {
        if (key.isEnter()) {
            key.consume();
            pick();
        } else if (key.key == Qt::Key_Escape) {
            key.consume();
            Text1->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(MSHFlexGrid1, &FlexGrid::doubleClicked, this, &frmStaff::pick);
    connect(cmdExit, &QPushButton::clicked, this, &Form::unloadForm);
    // Runs once the grid and the search box exist, since the first listing reads the one and fills
    // the other.
    load();
}

void frmStaff::load()
{
    m_ws.ORStaffCode.clear();
    m_ws.ORStaffName.clear();
    Load_Staff();
}

void frmStaff::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    records::centreOnScreen(*this);
}

// Sets the three columns: a fixed one of 1 twip that is practically invisible, the code and the
// name. Load_Staff calls it after each clear of the grid, before the rows are filled.
void frmStaff::layOutGrid()
{
    FlexGrid &grid = *MSHFlexGrid1;
    grid.setFocusRect(FlexGrid::FocusRect::None);
    grid.setCols(3);
    grid.setFixedCols(1);
    grid.setFormatString(QStringLiteral(" |^CODE  #|OR STAFF                            "));
    grid.setColWidth(0, 1);
    // The code column takes a thirteenth of the grid's width plus 500 twips. For a grid of 6360
    // that is 489.2 + 500, rounded to 989, and the name column gets 3989.
    const int code = int(std::lround(forms::widthTwips(&grid) / 13.0 + 500));
    grid.setColWidth(1, code);
    grid.setColWidth(2, code + 3000);
}

// Queries first and touches the grid afterwards, so a failed query leaves the previous list
// standing.
void frmStaff::Load_Staff()
{
    const QString text = values::trimBlanks(Text1->text());
    Recordset staff;
    if (!nursingrecord::runReported(QStringLiteral("Error While Loading the OR Staff  "), [&] {
        // The values fill the query's three marks in order: department, plain text, pattern. With
        // an empty text the second mark makes the name test true by itself, so staff without a
        // last name are listed too, whom LIKE would leave out.
        staff = m_ws.connection().execute(kStaffQuery, {Value(kORDepartment), Value(text), Value(likePrefix(text))});
    }))
        return;
    FlexGrid &grid = *MSHFlexGrid1;
    grid.setRedraw(false);
    grid.clear();
    // One heading row plus one row a person, but at least two rows: five people give 6 rows,
    // nobody gives 2 with the second one blank.
    grid.setRows(qMax(2, staff.recordCount() + 1));
    layOutGrid();
    for (int r = 0; r < staff.recordCount(); ++r) {
        grid.setTextMatrix(r + 1, 1, staff.value(r, u"CODE").toString());
        grid.setTextMatrix(r + 1, 2, staff.value(r, u"OR STAFF").toString());
    }
    // Puts the current cell on the first person, so that Enter in the grid picks the first match
    // at once.
    grid.setCurrentCell(1, 1);
    grid.setRedraw(true);
}

// Takes the current row's code and name as the grid shows them. The heading row and the blank row
// of an empty list are refused, and the window stays open.
void frmStaff::pick()
{
    const int row = MSHFlexGrid1->row();
    const QString code = MSHFlexGrid1->textMatrix(row, 1);
    if (row < MSHFlexGrid1->fixedRows() || code.isEmpty())
        return; // nobody listed
    // Both values are stored before the unload, so they are in place when the opener goes on.
    m_ws.ORStaffCode = code;
    m_ws.ORStaffName = MSHFlexGrid1->textMatrix(row, 2);
    unloadForm();
}
