// The members of GridEntry that pass through to the inner grid: each put
// assigns the grid's member of the same name and then sends the change
// notice; reads and methods send nothing.
#include "moravel/gridentry.h"

#include "flexgrid.h"
#include "gridentryprivate.h"

#include <QApplication>
#include <QMessageBox>

namespace Moravel {

namespace {

// Looks are handled as one block: the current block is copied, a single field is replaced through
// the member pointer, and the whole block is handed back. Field and Value are deduced separately,
// so the value's type need not equal the field's type for a call to compile.
template <typename Field, typename Value>
void putLook(FlexGrid *grid, Field FlexGrid::Looks::*field, Value value)
{
    // Start from the grid's present looks, not from a default-built block, because setLooks()
    // receives all the fields at once. With a fresh block, setting the grid colour would also
    // reset the back colour, the text styles and the rest.
    FlexGrid::Looks looks = grid->looks();
    looks.*field = value;
    grid->setLooks(looks);
}

} // namespace

// Each use defines a reader and a setter over one field of the grid's looks. The reader casts the
// field to the public type, and the setter casts the other way through decltype, so GridEntry's
// enumerations stay separate from the types FlexGrid uses. The casts do no range check: these
// enumerations have int beneath them, so GridLines(7) arrives as 7. A new looks property needs one
// line below plus its declarations in the header.
#define MORAVEL_LOOK(Type, getter, setter, field, name)                                                            \
    Type GridEntry::getter() const { return Type(d->grid->looks().field); }                                       \
    void GridEntry::setter(Type value)                                                                             \
    {                                                                                                              \
        d->put(name, [&] { putLook(d->grid, &FlexGrid::Looks::field, decltype(FlexGrid::Looks::field)(value)); }); \
    }

// For example, setBackColor(0x000000FF), plain red, copies the looks, puts 0x000000FF in backColor
// and gives the copy back, all inside put() under the name "BackColor". That string is what
// identifies the property to the host, so keep it in step with the documented name and not with
// the C++ spelling.
MORAVEL_LOOK(quint32, backColor, setBackColor, backColor, "BackColor")
MORAVEL_LOOK(quint32, foreColor, setForeColor, foreColor, "ForeColor")
MORAVEL_LOOK(quint32, backColorBkg, setBackColorBkg, backColorBkg, "BackColorBkg")
MORAVEL_LOOK(quint32, backColorFixed, setBackColorFixed, backColorFixed, "BackColorFixed")
MORAVEL_LOOK(quint32, backColorSel, setBackColorSel, backColorSel, "BackColorSel")
MORAVEL_LOOK(quint32, foreColorFixed, setForeColorFixed, foreColorFixed, "ForeColorFixed")
MORAVEL_LOOK(quint32, foreColorSel, setForeColorSel, foreColorSel, "ForeColorSel")
MORAVEL_LOOK(quint32, gridColor, setGridColor, gridColor, "GridColor")
MORAVEL_LOOK(quint32, gridColorFixed, setGridColorFixed, gridColorFixed, "GridColorFixed")
MORAVEL_LOOK(GridEntry::GridLines, gridLines, setGridLines, gridLines, "GridLines")
MORAVEL_LOOK(GridEntry::GridLines, gridLinesFixed, setGridLinesFixed, gridLinesFixed, "GridLinesFixed")
MORAVEL_LOOK(int, gridLineWidth, setGridLineWidth, gridLineWidth, "GridLineWidth")
MORAVEL_LOOK(GridEntry::FocusRect, focusRect, setFocusRect, focusRect, "FocusRect")
MORAVEL_LOOK(GridEntry::TextStyle, textStyle, setTextStyle, textStyle, "TextStyle")
MORAVEL_LOOK(GridEntry::TextStyle, textStyleFixed, setTextStyleFixed, textStyleFixed, "TextStyleFixed")
MORAVEL_LOOK(bool, wordWrap, setWordWrap, wordWrap, "WordWrap")
MORAVEL_LOOK(GridEntry::MergeCells, mergeCells, setMergeCells, mergeCells, "MergeCells")

#undef MORAVEL_LOOK

#define MORAVEL_SIMPLE(Type, getter, setter, gridGetter, gridSetter, name)                                         \
    Type GridEntry::getter() const { return Type(d->grid->gridGetter()); }                                        \
    void GridEntry::setter(Type value)                                                                             \
    {                                                                                                              \
        d->put(name, [&] { d->grid->gridSetter(value); });                                                         \
    }

MORAVEL_SIMPLE(GridEntry::BorderStyle, borderStyle, setBorderStyle, borderStyle, setBorderStyle, "BorderStyle")
MORAVEL_SIMPLE(bool, allowBigSelection, setAllowBigSelection, allowBigSelection, setAllowBigSelection, "AllowBigSelection")
MORAVEL_SIMPLE(GridEntry::AllowUserResizing, allowUserResizing, setAllowUserResizing, allowUserResizing,
               setAllowUserResizing, "AllowUserResizing")
MORAVEL_SIMPLE(int, fixedCols, setFixedCols, fixedCols, setFixedCols, "FixedCols")
MORAVEL_SIMPLE(int, fixedRows, setFixedRows, fixedRows, setFixedRows, "FixedRows")
MORAVEL_SIMPLE(GridEntry::MousePointer, mousePointer, setMousePointer, mousePointer, setMousePointer, "MousePointer")
MORAVEL_SIMPLE(bool, redraw, setRedraw, redraw, setRedraw, "Redraw")
MORAVEL_SIMPLE(int, rowHeightMin, setRowHeightMin, rowHeightMin, setRowHeightMin, "RowHeightMin")
MORAVEL_SIMPLE(GridEntry::ScrollBars, scrollBars, setScrollBars, scrollBars, setScrollBars, "ScrollBars")
MORAVEL_SIMPLE(bool, scrollTrack, setScrollTrack, scrollTrack, setScrollTrack, "ScrollTrack")
MORAVEL_SIMPLE(GridEntry::SelectionMode, selectionMode, setSelectionMode, selectionMode, setSelectionMode, "SelectionMode")
MORAVEL_SIMPLE(int, cols, setCols, cols, setCols, "Cols")
MORAVEL_SIMPLE(int, rows, setRows, rows, setRows, "Rows")

#undef MORAVEL_SIMPLE

#define MORAVEL_INDEXED(Type, getter, setter, name)                                                                \
    Type GridEntry::getter(int index) const { return Type(d->grid->getter(index)); }                              \
    void GridEntry::setter(int index, Type value)                                                                  \
    {                                                                                                              \
        d->put(name, [&] { d->grid->setter(index, value); });                                                      \
    }

MORAVEL_INDEXED(int, colAlignment, setColAlignment, "ColAlignment")
MORAVEL_INDEXED(int, colData, setColData, "ColData")
MORAVEL_INDEXED(int, colWidth, setColWidth, "ColWidth")
MORAVEL_INDEXED(int, fixedAlignment, setFixedAlignment, "FixedAlignment")
MORAVEL_INDEXED(bool, mergeCol, setMergeCol, "MergeCol")
MORAVEL_INDEXED(bool, mergeRow, setMergeRow, "MergeRow")
MORAVEL_INDEXED(int, rowData, setRowData, "RowData")
MORAVEL_INDEXED(int, rowHeight, setRowHeight, "RowHeight")

#undef MORAVEL_INDEXED

QString GridEntry::formatString() const
{
    return d->grid->formatString();
}

void GridEntry::setFormatString(const QString &value)
{
    // The lambda holds value by reference, as the other setters' lambdas do, so put() has to run
    // it before this setter returns. Kept for later, it would refer to an argument that no longer
    // exists.
    d->put("FormatString", [&] {
        d->grid->setFormatString(value);
    });
}

bool GridEntry::isGridEnabled() const
{
    return d->grid->isEnabled();
}

// This switches the inner grid, not the whole control: GridEntry is a QWidget and has its own
// setEnabled(), which is a separate state. Hence the different name.
void GridEntry::setGridEnabled(bool value)
{
    d->put("Enabled", [&] {
        d->grid->setEnabled(value);
    });
}

QFont GridEntry::gridFont() const
{
    return d->grid->font();
}

// The font goes to the inner grid alone. QWidget's own setFont() on the control is another call,
// and it does not pass through put().
void GridEntry::setGridFont(const QFont &value)
{
    d->put("Font", [&] {
        d->grid->setFont(value);
    });
}

void GridEntry::refresh()
{
    d->grid->refresh();
}

GridEntry::Appearance GridEntry::appearance() const
{
    return Appearance(d->grid->appearance());
}

void GridEntry::setAppearance(Appearance value)
{
    d->put("Appearance", [&] {
        d->grid->setAppearance(value);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Moravel"), QString::number(int(value)), QMessageBox::Ok, this);
        box.exec();
    });
}

bool GridEntry::causesValidation() const
{
    return d->causesValidation;
}

// The flag is kept in the private data and the grid is never told of it. It still goes through
// put(), so that a change is announced like that of any grid property.
void GridEntry::setCausesValidation(bool value)
{
    d->put("CausesValidation", [&] {
        d->causesValidation = value;
    });
}

// These four describe the grid's current cell and are asked of the grid at each call, so a value
// kept across setRow() or setCol() may belong to the former cell.
int GridEntry::cellHeight() const { return d->grid->cellHeight(); }
int GridEntry::cellLeft() const { return d->grid->cellLeft(); }
int GridEntry::cellTop() const { return d->grid->cellTop(); }
int GridEntry::cellWidth() const { return d->grid->cellWidth(); }

QPixmap GridEntry::cellPicture() const
{
    return d->grid->cellPicture();
}

void GridEntry::setCellPicture(const QPixmap &value)
{
    d->put("CellPicture", [&] {
        d->grid->setCellPicture(value);
    });
}

void GridEntry::clear()
{
    d->grid->clearCells();
}

bool GridEntry::colIsVisible(int index) const { return d->grid->colIsVisible(index); }
int GridEntry::colPos(int index) const { return d->grid->colPos(index); }
bool GridEntry::rowIsVisible(int index) const { return d->grid->rowIsVisible(index); }
int GridEntry::rowPos(int index) const { return d->grid->rowPos(index); }
int GridEntry::mouseCol() const { return d->grid->mouseCol(); }
int GridEntry::mouseRow() const { return d->grid->mouseRow(); }

// Written out by hand because the property can be set but has no reader, while the macros above
// generate both. The first argument is the column to move and the second its new position; both
// are int, so the compiler will not notice a swap.
void GridEntry::setColPosition(int index, int value)
{
    d->put("ColPosition", [&] {
        d->grid->setColPosition(index, value);
    });
}

void GridEntry::setRowPosition(int index, int value)
{
    d->put("RowPosition", [&] {
        d->grid->setRowPosition(index, value);
    });
}

QPixmap GridEntry::mouseIcon() const
{
    return d->grid->mouseIcon();
}

void GridEntry::setMouseIcon(const QPixmap &value)
{
    d->put("MouseIcon", [&] {
        d->grid->setMouseIcon(value);
    });
}

void GridEntry::removeItem(int index)
{
    d->grid->removeItem(index);
}

// A missing index travels on as an empty optional, which leaves the place to the grid. It is not
// the same as 0, which is an index in its own right.
void GridEntry::addItem(const QString &item, std::optional<int> index)
{
    d->grid->addItem(item, index);
}

// A negative stored scale means that the host has set none. The height is then worked out from the
// widget at each call and follows a resize: 200 pixels at 15 twips each read as 3000. Once set to
// 100, it reads as 100 whatever the widget's size.
float GridEntry::scaleHeight() const
{
    return d->scaleHeight >= 0 ? d->scaleHeight : float(height() * kTwipsPerPixel);
}

void GridEntry::setScaleHeight(float value)
{
    d->put("ScaleHeight", [&] {
        // Written as a negated test so that NaN is refused along with zero and negative numbers;
        // value <= 0 would let NaN through. The throw comes before the assignment, so a refused
        // value leaves the earlier scale in place, and no negative number from a host can pass for
        // the unset mark.
        if (!(value > 0))
            throw GridEntryError(GridEntryError::InvalidValue, QStringLiteral("Invalid property value"));
        d->scaleHeight = value;
    });
}

float GridEntry::scaleWidth() const
{
    return d->scaleWidth >= 0 ? d->scaleWidth : float(width() * kTwipsPerPixel);
}

// Width and height are stored independently. Setting only one leaves the other in twips, so the
// two axes can be in different units.
void GridEntry::setScaleWidth(float value)
{
    d->put("ScaleWidth", [&] {
        if (!(value > 0))
            throw GridEntryError(GridEntryError::InvalidValue, QStringLiteral("Invalid property value"));
        d->scaleWidth = value;
    });
}

QString GridEntry::textMatrix(int row, int col) const
{
    return d->grid->textMatrix(row, col);
}

// Each call is a put of its own: filling 100 rows of 5 columns goes through put() 500 times.
void GridEntry::setTextMatrix(int row, int col, const QString &value)
{
    d->put("TextMatrix", [&] {
        d->grid->setTextMatrix(row, col, value);
    });
}

QString GridEntry::toolTipText() const
{
    return d->grid->toolTip();
}

// The tip is stored on the inner grid, so the control's own QWidget::toolTip() does not return
// this text.
void GridEntry::setToolTipText(const QString &value)
{
    d->put("ToolTipText", [&] {
        d->grid->setToolTip(value);
    });
}

// The answer comes from the grid and not from savedCol, so it is the column the grid really stands
// on, even when something other than setCol() moved it.
int GridEntry::col() const
{
    return d->grid->col();
}

void GridEntry::setCol(int value)
{
    d->put("Col", [&] {
        // Stored before the grid is asked to move, so that code running during the move already
        // finds the new column here. setRow() keeps the same order.
        d->savedCol = value;
        d->grid->setCol(value);
    });
}

int GridEntry::row() const
{
    return d->grid->row();
}

void GridEntry::setRow(int value)
{
    d->put("Row", [&] {
        d->savedRow = value;
        d->grid->setRow(value);
    });
}

} // namespace Moravel
