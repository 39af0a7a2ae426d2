// The inner grid's own rules over the grid core: every member checks its
// value and index first and raises what it refuses, so a refused put changes
// nothing; then the core does the work.
#include "flexgrid.h"

#include "keys.h"
#include "moravel/gridentry.h"

#include "gridcore/colors.h"

#include <QMouseEvent>

namespace Moravel {

namespace {

[[noreturn]] void outOfRange()
{
    throw GridEntryError(GridEntryError::OutOfRange, QStringLiteral("Subscript out of range"));
}

[[noreturn]] void invalidValue()
{
    throw GridEntryError(GridEntryError::InvalidValue, QStringLiteral("Invalid property value"));
}

// Accepts 0 up to and including last. Callers run it before casting to a core enum, so the cast
// gets a number within the range they name.
void checkEnum(int value, int last)
{
    if (value < 0 || value > last)
        invalidValue();
}

// Counts a grid keeps: a column index fits in 16 bits, and the cells stay
// within what one view fills quickly.
constexpr int kMaxCols = 32767;
// With 5 columns this allows 2,000,000 rows.
constexpr qint64 kMaxCells = 10'000'000;

// The move keys by the codes the key events carry.
int moveKey(int keyCode)
{
    // Codes outside this list give 0, which keyDownNotice turns into Key_unknown.
    switch (keyCode) {
    case keys::Up: return Qt::Key_Up;
    case keys::Down: return Qt::Key_Down;
    case keys::Left: return Qt::Key_Left;
    case keys::Right: return Qt::Key_Right;
    case keys::Home: return Qt::Key_Home;
    case keys::End: return Qt::Key_End;
    case keys::PageUp: return Qt::Key_PageUp;
    case keys::PageDown: return Qt::Key_PageDown;
    default: return 0;
    }
}

// Turns the shift bit set back into Qt modifiers after a host may have changed it: 1 is Shift, 2
// Control, 4 Alt, so 3 gives Shift with Control.
Qt::KeyboardModifiers modifiersOf(int shift)
{
    Qt::KeyboardModifiers m;
    if (shift & 1)
        m |= Qt::ShiftModifier;
    if (shift & 2)
        m |= Qt::ControlModifier;
    if (shift & 4)
        m |= Qt::AltModifier;
    return m;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : GridView(parent)
{
    gridcore::GridBehaviour behaviour;
    behaviour.rowPadding = 4;
    behaviour.clickScrolls = false;
    behaviour.greysWhenDisabled = true;
    behaviour.formatSetsColumns = true;
    behaviour.formatAlignsFixed = false;
    behaviour.firstRowCaption = 0;
    behaviour.mouseNoticesFirst = true;
    setBehaviour(behaviour);

    gridcore::ColumnSettings column;
    column.fixedAlignment = gridcore::Alignment::General;
    model()->setNewColumnSettings(column);
    // The columns that already exist get the same settings as those still to come.
    for (int c = 0; c < GridView::cols(); ++c)
        model()->setColumnSettings(c, column);

    setAllowBigSelection(true);
    GridView::setAllowUserResizing(gridcore::UserResizing::Both);
    setLooks(m_looks);
    applyFrame();
    // The counts are noted before the signals are connected, so the first report gives only a
    // change made after construction.
    m_knownRows = rows();
    m_knownCols = cols();
    connect(model(), &QAbstractItemModel::modelReset, this, &FlexGrid::countsChanged);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &FlexGrid::countsChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &FlexGrid::countsChanged);
}

// In a grid without rows this refuses every index, 0 included.
void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= rows())
        outOfRange();
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= cols())
        outOfRange();
}

// The counts reported to GridEntry, whatever changed them.
void FlexGrid::countsChanged()
{
    // The new counts are stored before anything is emitted, so a listener that changes the grid
    // again doesn't get the same difference twice. Going from 5 to 8 rows emits rowsChanged(5, 3),
    // and from 8 to 6 emits rowsChanged(6, -2).
    const int rowsBefore = std::exchange(m_knownRows, rows());
    const int colsBefore = std::exchange(m_knownCols, cols());
    if (m_knownRows != rowsBefore)
        emit rowsChanged(std::min(rowsBefore, m_knownRows), m_knownRows - rowsBefore);
    if (m_knownCols != colsBefore)
        emit colsChanged(std::min(colsBefore, m_knownCols), m_knownCols - colsBefore);
}

// The current cell went with the rows or columns removed: the cell now
// current is entered, as after a move (there is no cell left to leave).
void FlexGrid::enteredBy(int row, int col)
{
    // The arguments are the position before the change. If the current cell still has the same row
    // and column, nothing is emitted.
    if (row == this->row() && col == this->col())
        return;
    emit batchBegun();
    emit enterCell();
    emit rowColChanged();
    emit selectionChanged();
    emit batchEnded();
}

// --- structure -------------------------------------------------------------

void FlexGrid::setRows(int count)
{
    // The product is taken in 64 bits so that a large count can't overflow. The max with 1 keeps
    // the limit working while there are no columns: the rows alone may then reach 10,000,000.
    if (count < 0 || qint64(count) * std::max(1, cols()) > kMaxCells)
        invalidValue();
    // The position has to be read before the core changes the rows, as enteredBy compares it with
    // the one afterwards.
    const int row = this->row(), col = this->col();
    GridView::setRows(count);
    enteredBy(row, col);
}

void FlexGrid::setCols(int count)
{
    if (count < 0 || count > kMaxCols || qint64(count) * std::max(1, rows()) > kMaxCells)
        invalidValue();
    const int row = this->row(), col = this->col();
    GridView::setCols(count);
    enteredBy(row, col);
}

void FlexGrid::setFixedRows(int count)
{
    if (count < 0 || count > rows())
        invalidValue();
    GridView::setFixedRows(count);
    // A current cell now inside the fixed rows moves to the first row below them: with 5 rows, 2
    // of them fixed, row 1 becomes row 2. When all rows are fixed there is no such row and the
    // cell stays.
    if (row() < count && count < rows())
        setCurrentCell(count, col());
}

void FlexGrid::setFixedCols(int count)
{
    if (count < 0 || count > cols())
        invalidValue();
    GridView::setFixedCols(count);
    // The same rule as for rows: the current cell moves right to the first column that isn't
    // fixed, if there is one.
    if (col() < count && count < cols())
        setCurrentCell(row(), count);
}

void FlexGrid::setRow(int row)
{
    checkRow(row);
    setCurrentCell(row, col());
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    setCurrentCell(row(), col);
}

void FlexGrid::showCell(int row, int col)
{
    checkRow(row);
    checkCol(col);
    GridView::showCell(row, col);
}

void FlexGrid::addItem(const QString &item, std::optional<int> index)
{
    const int at = index.value_or(rows());
    // An index equal to the row count is allowed and means the end. With 4 rows, 0 to 4 pass and 5
    // is refused.
    if (at < 0 || at > rows())
        outOfRange();
    GridView::addItem(item, at);
}

void FlexGrid::removeItem(int index)
{
    checkRow(index);
    // A row outside the grid was refused above as OutOfRange; a fixed row exists but can't be
    // removed, so it raises InvalidValue.
    if (index < fixedRows())
        invalidValue();
    const int row = this->row(), col = this->col();
    GridView::removeItem(index);
    enteredBy(row, col);
}

// Both numbers must be existing columns. The last place is cols() - 1, unlike addItem, which also
// takes the count itself.
void FlexGrid::setColPosition(int col, int position)
{
    checkCol(col);
    checkCol(position);
    moveColumn(col, position);
}

void FlexGrid::setRowPosition(int row, int position)
{
    checkRow(row);
    checkRow(position);
    moveRow(row, position);
}

void FlexGrid::setFormatString(const QString &format)
{
    // A format string can set the columns, so the current cell may change here just as in setCols.
    const int row = this->row(), col = this->col();
    GridView::setFormatString(format);
    enteredBy(row, col);
}

// --- cells -----------------------------------------------------------------

QString FlexGrid::textMatrix(int row, int col) const
{
    // text() in the header comes through here with the current cell, so reading it in a grid
    // without rows or columns raises OutOfRange.
    checkRow(row);
    checkCol(col);
    return GridView::textMatrix(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    checkRow(row);
    checkCol(col);
    GridView::setTextMatrix(row, col, text);
}

void FlexGrid::setCellPicture(const QPixmap &picture)
{
    // The core gets the current position unchecked, so a grid that has no cell at all is refused
    // first.
    if (rows() == 0 || cols() == 0)
        outOfRange();
    GridView::setCellPicture(row(), col(), picture);
}

// --- sizes and positions ---------------------------------------------------

int FlexGrid::colWidth(int col) const
{
    checkCol(col);
    return GridView::colWidth(col);
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    // -1 is the one negative width let through to the core; -2 and below are refused.
    if (twips < -1)
        invalidValue();
    GridView::setColWidth(col, twips);
}

int FlexGrid::rowHeight(int row) const
{
    checkRow(row);
    return GridView::rowHeight(row);
}

void FlexGrid::setRowHeight(int row, int twips)
{
    checkRow(row);
    if (twips < -1)
        invalidValue();
    GridView::setRowHeight(row, twips);
}

void FlexGrid::setRowHeightMin(int twips)
{
    // Unlike setRowHeight, the minimum takes no -1.
    if (twips < 0)
        invalidValue();
    GridView::setRowHeightMin(twips);
}

int FlexGrid::colPos(int col) const
{
    checkCol(col);
    return GridView::colPos(col);
}

int FlexGrid::rowPos(int row) const
{
    checkRow(row);
    return GridView::rowPos(row);
}

bool FlexGrid::colIsVisible(int col) const
{
    checkCol(col);
    return GridView::colIsVisible(col);
}

bool FlexGrid::rowIsVisible(int row) const
{
    checkRow(row);
    return GridView::rowIsVisible(row);
}

int FlexGrid::colAlignment(int col) const
{
    checkCol(col);
    return int(GridView::colAlignment(col));
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCol(col);
    // Valid alignments are 0 to 9. The check comes before the cast, which would itself accept any
    // number.
    checkEnum(alignment, 9);
    GridView::setColAlignment(col, gridcore::Alignment(alignment));
}

int FlexGrid::fixedAlignment(int col) const
{
    checkCol(col);
    return int(GridView::fixedAlignment(col));
}

void FlexGrid::setFixedAlignment(int col, int alignment)
{
    checkCol(col);
    checkEnum(alignment, 9);
    GridView::setFixedAlignment(col, gridcore::Alignment(alignment));
}

int FlexGrid::colData(int col) const
{
    checkCol(col);
    return int(GridView::colData(col));
}

void FlexGrid::setColData(int col, int value)
{
    checkCol(col);
    GridView::setColData(col, value);
}

int FlexGrid::rowData(int row) const
{
    checkRow(row);
    return int(GridView::rowData(row));
}

void FlexGrid::setRowData(int row, int value)
{
    checkRow(row);
    GridView::setRowData(row, value);
}

bool FlexGrid::mergeCol(int col) const
{
    checkCol(col);
    return GridView::mergeCol(col);
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    checkCol(col);
    GridView::setMergeCol(col, merge);
}

bool FlexGrid::mergeRow(int row) const
{
    checkRow(row);
    return GridView::mergeRow(row);
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    checkRow(row);
    GridView::setMergeRow(row, merge);
}

// --- looks -----------------------------------------------------------------

void FlexGrid::setLooks(const Looks &looks)
{
    // All checks stand ahead of the first assignment, so one bad value leaves the former looks
    // whole rather than half replaced. A new enum or width field needs its check up here too.
    checkEnum(looks.gridLines, 3);
    checkEnum(looks.gridLinesFixed, 3);
    checkEnum(looks.focusRect, 2);
    checkEnum(looks.textStyle, 4);
    checkEnum(looks.textStyleFixed, 4);
    checkEnum(looks.mergeCells, 4);
    if (looks.gridLineWidth < 1 || looks.gridLineWidth > 10)
        invalidValue();
    // Stored before the rest because applyColours at the end reads m_looks, not the argument.
    m_looks = looks;
    setGridLines(gridcore::GridLines(looks.gridLines));
    setGridLinesFixed(gridcore::GridLines(looks.gridLinesFixed));
    setGridLineWidth(looks.gridLineWidth);
    setFocusRect(gridcore::FocusRect(looks.focusRect));
    setTextStyle(gridcore::TextStyle(looks.textStyle));
    setTextStyleFixed(gridcore::TextStyle(looks.textStyleFixed));
    setWordWrap(looks.wordWrap);
    setMergeCells(gridcore::MergeCells(looks.mergeCells));
    applyColours();
}

// System colours follow the palette, so they are resolved again whenever
// it changes.
void FlexGrid::applyColours()
{
    // m_looks keeps the raw colour values and only the resolved colours go to the core. That is
    // what lets changeEvent run this again with a new palette.
    const QPalette &pal = palette();
    auto colour = [&pal](quint32 value) { return gridcore::colorFromValue(value, pal); };
    setBackColor(colour(m_looks.backColor));
    setForeColor(colour(m_looks.foreColor));
    setBackColorBkg(colour(m_looks.backColorBkg));
    setBackColorFixed(colour(m_looks.backColorFixed));
    setForeColorFixed(colour(m_looks.foreColorFixed));
    setBackColorSel(colour(m_looks.backColorSel));
    setForeColorSel(colour(m_looks.foreColorSel));
    setGridColor(colour(m_looks.gridColor));
    setGridColorFixed(colour(m_looks.gridColorFixed));
}

void FlexGrid::setBorderStyle(int style)
{
    checkEnum(style, 1);
    m_borderStyle = style;
    applyFrame();
}

void FlexGrid::setAppearance(int appearance)
{
    checkEnum(appearance, 1);
    m_appearance = appearance;
    applyFrame();
}

void FlexGrid::applyFrame()
{
    // Border style 0 wins over the appearance. Otherwise appearance 1 gives a sunken frame 2
    // pixels wide and 0 a plain one of 1 pixel. mouseNotice adds this width to its coordinates, so
    // they keep counting from the outer edge.
    if (m_borderStyle == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (m_appearance == 1) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
}

void FlexGrid::setScrollBars(int bars)
{
    checkEnum(bars, 3);
    GridView::setScrollBars(gridcore::ScrollBars(bars));
}

void FlexGrid::setSelectionMode(int mode)
{
    checkEnum(mode, 2);
    GridView::setSelectionMode(gridcore::SelectionMode(mode));
}

void FlexGrid::setAllowUserResizing(int mode)
{
    checkEnum(mode, 3);
    GridView::setAllowUserResizing(gridcore::UserResizing(mode));
}

void FlexGrid::setMousePointer(int pointer)
{
    // 99 lies outside the numbered shapes 0 to 15 and selects the host's own icon, so it skips the
    // range check.
    if (pointer != 99)
        checkEnum(pointer, 15);
    m_mousePointer = pointer;
    applyCursor();
}

void FlexGrid::setMouseIcon(const QPixmap &icon)
{
    m_mouseIcon = icon;
    applyCursor();
}

void FlexGrid::applyCursor()
{
    // Indexed by the pointer number, so it needs 16 entries for 0 to 15. setMousePointer is what
    // keeps the index inside; widening its range means adding shapes here.
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor, Qt::ArrowCursor,
        Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor,
        Qt::UpArrowCursor, Qt::WaitCursor, Qt::ForbiddenCursor, Qt::BusyCursor, Qt::WhatsThisCursor,
        Qt::SizeAllCursor};
    // Pointer 99 without an icon falls back to no pointer of its own, as 0 does. Since both
    // setters call this, the icon and the number may be set in either order.
    if (m_mousePointer == 99 && !m_mouseIcon.isNull())
        setPointer(QCursor(m_mouseIcon));
    else if (m_mousePointer == 0 || m_mousePointer == 99)
        setPointer(std::nullopt);
    else
        setPointer(QCursor(shapes[m_mousePointer]));
}

void FlexGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    GridView::changeEvent(event);
}

// --- events: the host hears of each before the grid acts on it, and may
// change a key or take it away --------------------------------------------

void FlexGrid::mouseNotice(gridcore::MouseStep step, const QMouseEvent *event)
{
    using gridcore::MouseStep;
    // On a release Qt's buttons() holds those still down, so the released one is reported alone:
    // letting go of the right button while the left is held gives 2. Pressing the right with the
    // left held gives 3.
    const Qt::MouseButtons buttons =
        step == MouseStep::Up ? Qt::MouseButtons(event->button()) : event->buttons() | event->button();
    int button = 0;
    if (buttons & Qt::LeftButton)
        button |= 1;
    if (buttons & Qt::RightButton)
        button |= 2;
    if (buttons & Qt::MiddleButton)
        button |= 4;
    int shift = keys::shiftState(event->modifiers());
    const QPoint pos = event->position().toPoint();
    // Noted before the signal goes out, so a listener that asks for the mouse cell gets the one
    // for this event.
    noteMouseCell(pos);
    // The event counts from inside the frame, the signals from the grid's outer edge. At x 10 with
    // a 1-pixel frame, 11 pixels are turned into twips.
    float x = float(gridcore::pixelsToTwips(pos.x() + frameWidth()));
    float y = float(gridcore::pixelsToTwips(pos.y() + frameWidth()));
    switch (step) {
    case MouseStep::Down: emit mouseDown(button, shift, x, y); break;
    case MouseStep::Move: emit mouseMove(button, shift, x, y); break;
    case MouseStep::Up: emit mouseUp(button, shift, x, y); break;
    }
}

int FlexGrid::keyDownNotice(const QKeyEvent *event, Qt::KeyboardModifiers &modifiers)
{
    int code = keys::keyCode(event);
    int shift = keys::shiftState(event->modifiers());
    emit keyDown(code, shift);
    // Written back even when the key is taken away, so the caller's modifiers follow what the
    // listener left in shift.
    modifiers = modifiersOf(shift);
    if (code == 0)
        return 0;
    const int key = moveKey(code);
    // Three answers are kept apart: 0 for a key the listener took away, a Qt key for a move, and
    // Key_unknown for the rest. If a listener changes the code from Down to Up, Key_Up is returned
    // and the event's own key no longer matters.
    return key != 0 ? key : int(Qt::Key_unknown);
}

// Every key stays with the grid; one that types a character raises keyPress.
bool FlexGrid::keyPressNotice(const QKeyEvent *event)
{
    // The character is a local copy and isn't read after the signal, so a listener's change to it
    // has no effect here.
    int ascii = keys::keyAscii(event);
    if (ascii != 0)
        emit keyPress(ascii);
    return true;
}

void FlexGrid::keyUpNotice(const QKeyEvent *event)
{
    int code = keys::keyCode(event);
    int shift = keys::shiftState(event->modifiers());
    emit keyUp(code, shift);
}

void FlexGrid::focusNotice(const QFocusEvent *event)
{
    // Only the arrival of the focus is announced; losing it emits nothing from here.
    if (event->gotFocus())
        emit focusArrived(event->reason());
}

} // namespace Moravel
