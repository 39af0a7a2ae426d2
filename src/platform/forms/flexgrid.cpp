/*
 * Puts the screens' events and rules on top of GridView, which does the drawing, scrolling and
 * selection. The notice methods override the base grid's hooks, turn Qt events into this class's
 * own structs and emit them as signals; what a handler changes in a key struct decides what the
 * hook returns. Filling from a record set writes straight into the model's cells.
 */
#include "flexgrid.h"

#include "colors.h"
#include "twips.h"

#include "platform/data/recordset.h"

#include <QKeyEvent>

namespace {

constexpr int kEscapeCode = 27;

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : GridView(parent)
{
    setForeColor(forms::systemColor(forms::SystemColor::WindowText));
    setBackColor(forms::systemColor(forms::SystemColor::Window));
    setBackColorFixed(forms::systemColor(forms::SystemColor::ButtonFace));
    setForeColorFixed(forms::systemColor(forms::SystemColor::ButtonText));
    setBackColorSel(forms::systemColor(forms::SystemColor::Highlight));
    setForeColorSel(forms::systemColor(forms::SystemColor::HighlightText));
    setBackColorBkg(forms::bgrColor(0x00808080));
    setGridColor(forms::bgrColor(0x00C0C0C0));
    setGridColorFixed(forms::bgrColor(0x00808080));
}

FlexGrid::FlexGrid(const QString &name, QWidget *parent)
    : FlexGrid(parent)
{
    setObjectName(name);
}

FlexGrid::~FlexGrid() = default;

// With 1 fixed row and 3 rows, 2 is more than 1 and a body row may go; with 2 rows, 1 is not more
// than 1 and the call is refused.
void FlexGrid::removeItem(int row)
{
    if (row < fixedRows() || row >= rows() || rows() - 1 <= fixedRows()) {
        qWarning("FlexGrid %s: row %d cannot be removed (%d rows, %d fixed)", qPrintable(objectName()), row,
                 rows(), fixedRows());
        return;
    }
    GridView::removeItem(row);
}

void FlexGrid::fillFrom(const Recordset &records)
{
    const int fields = records.fieldCount();
    const int count = records.recordCount();
    // The last fixed row takes the field names; -1 means there is none and the names are left out.
    const int headingRow = fixedRows() > 0 ? fixedRows() - 1 : -1;
    const int firstRow = fixedRows();
    const int firstCol = fixedCols();
    const int width = firstCol + fields;
    // The cells are one array, row after row. With 1 fixed row, 1 fixed column and 3 fields the
    // width is 4, so field 0 of record 0 goes to cell 1 * 4 + 1 = 5.
    model()->refill(std::max(firstRow + count, headingRow + 1), width, [&](QString *cells) {
        if (headingRow >= 0) {
            for (int f = 0; f < fields; ++f)
                cells[size_t(headingRow) * size_t(width) + size_t(firstCol + f)] = records.fieldName(f);
        }
        for (int r = 0; r < count; ++r) {
            QString *cell = cells + size_t(firstRow + r) * size_t(width) + size_t(firstCol);
            for (int f = 0; f < fields; ++f)
                cell[f] = records.value(r, f).toString();
        }
    });
    restart();
}

int FlexGrid::cellWidth() const
{
    return forms::pixelsToTwips(colPixels(col()));
}

int FlexGrid::cellHeight() const
{
    return forms::pixelsToTwips(rowPixels(row()));
}

QSize FlexGrid::sizeHint() const
{
    return QSize(320, 200);
}

// ---------------------------------------------------------------- events

// The screens read the cell a press moved to in their mouseDown handlers:
// the notices come after the grid's own work.
void FlexGrid::mouseNotice(gridcore::MouseStep step, const QMouseEvent *event)
{
    // The contents offset is added because GridMouse gives its position in the whole widget's
    // coordinates, frame included.
    const GridMouse mouse{event->button(), event->buttons(), event->modifiers(),
                          event->position().toPoint() + contentsRect().topLeft()};
    switch (step) {
    case gridcore::MouseStep::Down: emit mouseDown(mouse); break;
    case gridcore::MouseStep::Move: emit mouseMove(mouse); break;
    case gridcore::MouseStep::Up: emit mouseUp(mouse); break;
    }
}

// Handlers get the struct by reference, so the key returned is whatever they left in it. The
// modifiers are passed on unchanged.
int FlexGrid::keyDownNotice(const QKeyEvent *event, Qt::KeyboardModifiers &)
{
    KeyDown down{event->key(), event->modifiers()};
    emit keyDown(down);
    return down.key;
}

// A key that types nothing travels on to the window, and so does an Esc no
// handler took: a dialog's way out.
bool FlexGrid::keyPressNotice(const QKeyEvent *event)
{
    const int code = forms::characterCode(event);
    if (code == 0)
        return false;
    KeyPress press{code};
    emit keyPress(press);
    return !(code == kEscapeCode && !press.isCancelled());
}

// The struct is a local copy, so changes a handler makes to it go nowhere.
void FlexGrid::keyUpNotice(const QKeyEvent *event)
{
    KeyDown up{event->key(), event->modifiers()};
    emit keyUp(up);
}

void FlexGrid::focusNotice(const QFocusEvent *event)
{
    if (event->gotFocus())
        emit gotFocus();
    else
        emit lostFocus();
}
