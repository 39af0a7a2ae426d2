// GridEntry: the inner grid, the editor laid over its current cell, and the
// two hidden tables holding per-column and per-row settings as text.
//
// Every handler of a constituent control raises the host's event first and
// then works on what the host left. Focus handed to the grid while a handler
// runs is acted on when the outermost handler returns (Private::Scope), so a
// key that hides the editor has finished setting its pending move before the
// grid applies it.
#include "moravel/gridentry.h"

#include "cellnumbers.h"
#include "entryeditor.h"
#include "flexgrid.h"
#include "designtime.h"
#include "gridentryprivate.h"

#include "gridcore/colors.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <cmath>

namespace Moravel {

extern std::atomic<int> g_liveControls;

GridEntryError::GridEntryError(Kind kind, const QString &message)
    : std::runtime_error(message.toStdString()), m_kind(kind)
{
}

namespace {

// Settings table columns.
constexpr int kDisabledColumn = 0;
constexpr int kControlColumn = 1;
constexpr int kFormatColumn = 2;
constexpr int kMaxLengthColumn = 3;

QFont arial9(bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(bold);
    return font;
}

QFont sansSerif825Bold()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

int px(int twips)
{
    return FlexGrid::toPixels(twips);
}

} // namespace


// Counts nested handlers; the outermost one runs a focus arrival that
// happened inside it once everything else is done.
GridEntry::Private::Scope::Scope(Private *d)
    : m_d(d)
{
    ++m_d->depth;
}

GridEntry::Private::Scope::~Scope()
{
    m_d->leaveHandler();
}

void GridEntry::Private::leaveHandler()
{
    if (--depth == 0 && arrivalPending) {
        arrivalPending = false;
        try {
            applyPendingMoves();
        } catch (const GridEntryError &) {
            // Called from a destructor, which cannot pass the error on; the
            // grid keeps the state it reached.
        }
    }
}

GridEntry::Private::Private(GridEntry *owner)
    : q(owner)
{
}

// ============================================================================
// Construction and sizing

GridEntry::GridEntry(QWidget *parent)
    : QWidget(parent), d(new Private(this))
{
    ++g_liveControls;
    d->grid = new FlexGrid(this);
    d->grid->setObjectName(QStringLiteral("flexOCX"));
    d->grid->setFont(arial9());

    d->button = new QPushButton(QStringLiteral("..."), this);
    d->button->setObjectName(QStringLiteral("cmdEntry"));
    d->button->setFont(arial9(true));
    d->button->setFocusPolicy(Qt::NoFocus);
    d->button->resize(px(315), px(315));
    d->button->hide();

    d->upDown = new UpDownControl(this);
    d->upDown->setObjectName(QStringLiteral("UpDown"));
    d->upDown->resize(px(240), px(315));
    d->upDown->hide();

    d->values = new FlexGrid(this);
    d->values->setObjectName(QStringLiteral("flexValues"));
    d->values->setFixedRows(0);
    d->values->setFixedCols(0);
    d->values->setCols(4);
    d->values->setFocusPolicy(Qt::NoFocus);
    d->values->hide();

    d->editor = new EntryEditor(d, this);
    d->editor->setObjectName(QStringLiteral("txtEntry"));
    d->editor->setFont(sansSerif825Bold());
    d->editor->setFrame(false);
    d->editor->setAutoFillBackground(true);
    QPalette editorPalette = d->editor->palette();
    editorPalette.setColor(QPalette::Base, toQColor(ToolTip, editorPalette));
    editorPalette.setColor(QPalette::Text, toQColor(ToolTipTxt, editorPalette));
    d->editor->setPalette(editorPalette);
    d->editor->resize(px(1200), px(315));
    d->editor->hide();

    d->rowFlags = new FlexGrid(this);
    d->rowFlags->setObjectName(QStringLiteral("flexRow"));
    d->rowFlags->setFixedRows(0);
    d->rowFlags->setFixedCols(0);
    d->rowFlags->setCols(1);
    d->rowFlags->setFocusPolicy(Qt::NoFocus);
    d->rowFlags->hide();

    d->datePicker = new QDateEdit(this);
    d->datePicker->setObjectName(QStringLiteral("dpEntry"));
    d->datePicker->resize(px(1335), px(315));
    d->datePicker->hide();

    // The editor, button and spinner float over the grid.
    d->button->raise();
    d->upDown->raise();
    d->editor->raise();
    setTabOrder(d->grid, d->editor);
    setFocusProxy(d->grid);

    // The tables follow the grid's counts, whatever changed them.
    d->followColumnCount(d->grid->cols());
    d->rowFlags->setRows(d->grid->rows());
    connect(d->grid, &FlexGrid::colsChanged, this, [this] { d->followColumnCount(d->grid->cols()); });
    connect(d->grid, &FlexGrid::rowsChanged, this, [this] { d->rowFlags->setRows(d->grid->rows()); });

    connect(d->grid, &FlexGrid::batchBegun, this, [this] { ++d->depth; });
    connect(d->grid, &FlexGrid::batchEnded, this, [this] { d->leaveHandler(); });
    connect(d->grid, &FlexGrid::clicked, this, [this] {
        Private::Scope scope(d);
        emit click();
        d->awayFromView = false;
        d->placementGuard();
    });
    connect(d->grid, &FlexGrid::enterCell, this, [this] {
        Private::Scope scope(d);
        emit enterCell();
        if (!d->followingScroll)
            d->awayFromView = false;
        d->placementGuard();
    });
    connect(d->grid, &FlexGrid::leaveCell, this, [this] {
        Private::Scope scope(d);
        emit leaveCell();
        d->vanish(false);
    });
    connect(d->grid, &FlexGrid::scrolled, this, [this] { d->onScroll(); });
    connect(d->grid, &FlexGrid::focusArrived, this, [this](Qt::FocusReason reason) { d->gridFocusArrived(reason); });
    connect(d->grid, &FlexGrid::doubleClicked, this, &GridEntry::dblClick);
    connect(d->grid, &FlexGrid::rowColChanged, this, &GridEntry::rowColChange);
    connect(d->grid, &FlexGrid::selectionChanged, this, &GridEntry::selChange);
    connect(d->grid, &FlexGrid::keyDown, this, &GridEntry::keyDown);
    connect(d->grid, &FlexGrid::keyPress, this, &GridEntry::keyPress);
    connect(d->grid, &FlexGrid::keyUp, this, &GridEntry::keyUp);
    auto forwardMouse = [this](void (GridEntry::*signal)(int &, int &, float &, float &)) {
        return [this, signal](int &button, int &shift, float &x, float &y) {
            float sx = d->toScaleX(x + float(d->gridLeftTwips()));
            float sy = d->toScaleY(y + float(d->gridTopTwips()));
            (this->*signal)(button, shift, sx, sy);
        };
    };
    connect(d->grid, &FlexGrid::mouseDown, this, forwardMouse(&GridEntry::mouseDown));
    connect(d->grid, &FlexGrid::mouseMove, this, forwardMouse(&GridEntry::mouseMove));
    connect(d->grid, &FlexGrid::mouseUp, this, forwardMouse(&GridEntry::mouseUp));

    connect(d->editor, &QLineEdit::textChanged, this, [this] { d->onEditorChange(); });
    connect(d->button, &QPushButton::clicked, this, [this] {
        Private::Scope scope(d);
        emit cmdButtonClick();
    });
    connect(d->upDown, &UpDownControl::upClicked, this, [this] { d->step(+1); });
    connect(d->upDown, &UpDownControl::downClicked, this, [this] { d->step(-1); });

    // A press that a refused validation kept from moving the cell.
    d->grid->viewport()->installEventFilter(this);

    resize(px(5655), px(3915));
    d->grid->setGeometry(0, 0, width(), height());
}

void setDesignTime(GridEntry *grid, bool designTime)
{
    grid->d->designTime = designTime;
}

GridEntry::~GridEntry()
{
    --g_liveControls;
    delete d;
}

QSize GridEntry::sizeHint() const
{
    return QSize(px(5655), px(3915));
}

void GridEntry::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->grid->setGeometry(0, 0, width(), height());
}

QColor GridEntry::toQColor(quint32 value, const QPalette &palette)
{
    return gridcore::colorFromValue(value, palette);
}

// ============================================================================
// Settings tables

QString GridEntry::Private::setting(const FlexGrid *table, int index, int column) const
{
    if (index < 0 || index >= table->rows())
        return QString();
    return table->textMatrix(index, column);
}

void GridEntry::Private::putSetting(FlexGrid *table, int index, int column, const QString &text)
{
    if (index < 0 || index >= table->rows())
        return;
    table->setTextMatrix(index, column, text);
}

int GridEntry::Private::numericSetting(int col, int column) const
{
    const QString text = setting(values, col, column);
    if (text.trimmed().isEmpty())
        return 0;
    return int(std::nearbyint(numbers::leadingNumber(text)));
}

// One row a grid column plus a spare one beyond the last, so a column can be
// set up before it is added. Shrinking drops the rows cut off; the spare
// row keeps what it held.
void GridEntry::Private::followColumnCount(int count)
{
    values->setRows(count + 1);
}

void GridEntry::colDisable(int col, bool disable)
{
    d->putSetting(d->values, col, kDisabledColumn, disable ? QStringLiteral("X") : QString());
}

void GridEntry::colControl(int col, WhatControl control)
{
    d->putSetting(d->values, col, kControlColumn, control != 0 ? QString::number(int(control)) : QString());
}

bool GridEntry::isEnableEdit(int col) const
{
    return d->setting(d->values, col, kDisabledColumn).trimmed().isEmpty();
}

int GridEntry::getControl(int col) const
{
    return d->numericSetting(col, kControlColumn);
}

void GridEntry::colFormat(int col, WhatFormat format)
{
    d->putSetting(d->values, col, kFormatColumn, format != 0 ? QString::number(int(format)) : QString());
}

int GridEntry::getFormat(int col) const
{
    return d->numericSetting(col, kFormatColumn);
}

void GridEntry::colMaxLength(int col, int maxLength)
{
    d->putSetting(d->values, col, kMaxLengthColumn, maxLength != 0 ? QString::number(maxLength) : QString());
}

int GridEntry::getColMaxLength(int col) const
{
    return d->numericSetting(col, kMaxLengthColumn);
}

void GridEntry::rowDisable(int row, bool disable)
{
    d->putSetting(d->rowFlags, row, 0, disable ? QStringLiteral("X") : QString());
}

bool GridEntry::isEnableRow(int row) const
{
    return d->setting(d->rowFlags, row, 0).trimmed().isEmpty();
}

// ============================================================================
// Placement and navigation

void GridEntry::Private::placementGuard()
{
    if (busy)
        return;
    busy = true;
    putTextBox();
}

void GridEntry::Private::putTextBox()
{
    Scope scope(this);
    if (!hasCells()) {
        busy = false;
        return;
    }
    const int c = grid->col();
    const int r = grid->row();
    if (q->isEnableEdit(c) && q->isEnableRow(r)) {
        if (followingScroll || awayFromView) {
            // The view moved under the editor: it follows only a cell the
            // user can still see, and waits hidden for one out of view.
            if (!cellInView(r, c)) {
                leaveView();
                colPosTwips = grid->colPos(c);
                rowPosTwips = grid->rowPos(r);
                busy = false;
                return;
            }
        } else {
            // Placing the editor brings its cell into view.
            ownScroll = true;
            grid->showCell(r, c);
            ownScroll = false;
        }
        awayFromView = false;
        editor->setLimit(q->getColMaxLength(c));
        editor->setText(grid->textMatrix(r, c));

        int type = q->getControl(c);
        int w = 0;
        if (type == Button_Control)
            w = button->width() * kTwipsPerPixel;
        else if (type == UpDown_Control)
            w = upDown->width() * kTwipsPerPixel;
        else
            type = No_Control;

        const int gridLeft = gridLeftTwips();
        const int gridTop = gridTopTwips();
        const int colPos = grid->colPos(c);
        const int rowPos = grid->rowPos(r);
        const int colWidth = grid->colWidth(c);
        const int cellHeight = grid->cellHeight();
        const int room = gridLeft + grid->width() * kTwipsPerPixel - colPos;
        if (room < colWidth && room <= w)
            type = No_Control;

        // An editor over a fixed cell goes to the next cell instead.
        const int fixedCols = grid->fixedCols();
        const int fixedRows = grid->fixedRows();
        int x = colPos;
        if (fixedCols > 0 && c == fixedCols - 1)
            x = c + 1 <= grid->cols() - 1 ? grid->colPos(c + 1) : 0;
        int y = rowPos;
        if (fixedRows > 0 && r == fixedRows - 1)
            y = r + 1 <= grid->rows() - 1 ? grid->rowPos(r + 1) : 0;

        const int editorWidth = std::max(0, colWidth - w);
        const int left = px(gridLeft + x);
        const int top = px(gridTop + y);
        editor->setGeometry(left, top, std::max(0, px(gridLeft + x + editorWidth) - left),
                            std::max(0, px(gridTop + y + cellHeight) - top));
        editor->show();

        QWidget *side = type == Button_Control ? static_cast<QWidget *>(button)
                        : type == UpDown_Control ? static_cast<QWidget *>(upDown)
                                                 : nullptr;
        if (side) {
            const int sideLeft = px(gridLeft + colPos + editorWidth);
            const int sideTop = px(gridTop + rowPos);
            side->setGeometry(sideLeft, sideTop, side->width(), std::max(0, px(gridTop + rowPos + cellHeight + 25) - sideTop));
            side->show();
        }
        editor->setFocus(Qt::OtherFocusReason);
        editor->setSelection(0, int(editor->text().size()));
        datePicker->hide();
        viewTop = grid->topRow();
        viewLeft = grid->leftCol();
    }
    colPosTwips = grid->colPos(grid->col());
    rowPosTwips = grid->rowPos(grid->row());
    busy = false;
}

// The cell shows whole in the grid's view, as far as it fits: a fixed row or
// column always does, a scrolled one from the first one shown to the last
// whose far edge is inside the view.
bool GridEntry::Private::cellInView(int row, int col) const
{
    const QRect cell = grid->viewportCellRect(row, col);
    const QRect view = grid->viewport()->rect();
    const bool rowIn = row < grid->fixedRows()
                       || (row >= grid->topRow() && (row == grid->topRow() || cell.bottom() <= view.bottom()));
    const bool colIn = col < grid->fixedCols()
                       || (col >= grid->leftCol() && (col == grid->leftCol() || cell.right() <= view.right()));
    return rowIn && colIn;
}

// The editor's cell went out of view: the editor, its button and spinner
// hide, keys go to the grid, and text not committed is dropped (in
// Update_Verify mode; Update_Immediately has written it already).
void GridEntry::Private::leaveView()
{
    if (editor->hasFocus()) {
        handingFocus = true;
        grid->setFocus(Qt::OtherFocusReason);
        handingFocus = false;
    }
    editor->hide();
    button->hide();
    upDown->hide();
    if (updateGrid == Update_Verify && editor->text() != grid->text())
        editor->setText(grid->text());
    awayFromView = true;
}

void GridEntry::putTextBox()
{
    d->awayFromView = false;
    d->putTextBox();
}

bool GridEntry::Private::handFocusToGrid()
{
    if (causesValidation) {
        bool cancel = false;
        emit q->txtValidate(cancel);
        if (cancel) {
            up = down = left = right = false;
            return false;
        }
    }
    handingFocus = true;
    grid->setFocus(Qt::OtherFocusReason);
    handingFocus = false;
    return true;
}

void GridEntry::Private::vanish(bool visible)
{
    Scope scope(this);
    if (!visible && editor->hasFocus() && editor->isVisible() && !handFocusToGrid())
        return;
    editor->setVisible(visible);
    button->setVisible(visible);
    upDown->setVisible(visible);
}

void GridEntry::vanishCtrls(bool visible)
{
    d->vanish(visible);
}

void GridEntry::controlsAppear(bool visible)
{
    Private::Scope scope(d);
    if (!visible && d->editor->hasFocus() && d->editor->isVisible() && !d->handFocusToGrid())
        return;
    d->editor->setVisible(visible);
    d->button->setVisible(visible);
}

void GridEntry::Private::gridFocusArrived(Qt::FocusReason reason)
{
    // A popup closing gives the focus back; that is no arrival.
    if (reason == Qt::PopupFocusReason)
        return;
    // Tabbing into the control brings a cell scrolled out of view back.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        awayFromView = false;
    if (validationRefused) {
        QTimer::singleShot(0, editor, [this] { editor->setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (depth > 0) {
        arrivalPending = true;
        return;
    }
    applyPendingMoves();
}

void GridEntry::Private::applyPendingMoves()
{
    Scope scope(this);
    bool moved = false;
    if (up) {
        if (grid->row() > grid->fixedRows()) {
            grid->setRow(grid->row() - 1);
            moved = true;
        }
        up = false;
    }
    if (down) {
        if (grid->row() < grid->rows() - 1) {
            grid->setRow(grid->row() + 1);
            moved = true;
        }
        down = false;
    }
    if (right) {
        if (grid->col() < grid->cols() - 1) {
            for (int k = grid->col() + 1; k <= grid->cols() - 1; ++k) {
                if (q->isEnableEdit(k)) {
                    grid->setCol(k);
                    moved = true;
                    break;
                }
            }
        }
        right = false;
    }
    if (left) {
        if (grid->col() > grid->fixedCols()) {
            for (int k = grid->col() - 1; k >= grid->fixedCols(); --k) {
                if (q->isEnableEdit(k)) {
                    grid->setCol(k);
                    moved = true;
                    break;
                }
            }
        }
        left = false;
    }
    if (moved && hasCells()) {
        // The cell a key moved to scrolls into view; that scroll follows
        // the move rather than moving the cell again.
        ownScroll = true;
        grid->showCell(grid->row(), grid->col());
        ownScroll = false;
    }
    placementGuard();
}

void GridEntry::Private::onScroll()
{
    Scope scope(this);
    emit q->scrolled();
    // A placement or move of the control's own scrolled its cell into view;
    // the editor goes there with it.
    if (ownScroll)
        return;
    // The editor waits, hidden, for its cell to come back into view.
    if (awayFromView && hasCells()) {
        placementGuard();
        return;
    }
    vanish(false);
    if (editor->isVisible()) {
        // The host's validation keeps the editor on its cell: the view goes
        // back under it, so the text typed never lands in a cell out of sight.
        ownScroll = true;
        grid->setTopLeft(viewTop, viewLeft);
        ownScroll = false;
        return;
    }
    if (!hasCells()) {
        placementGuard();
        return;
    }
    // Each scroll moves the current cell at most one column and one row
    // toward where the editor stood, as long as that cell shows; a scroll
    // that takes it out of view leaves the cell where it is, with the
    // editor hidden until the cell is back in view.
    const int col = grid->col();
    const int row = grid->row();
    const int col1 = colPosTwips < grid->colPos(col) && col > grid->fixedCols() ? col - 1 : col;
    const int col2 = colPosTwips > grid->colPos(col1) && col1 < grid->cols() - 1 ? col1 + 1 : col1;
    const int row1 = rowPosTwips < grid->rowPos(row) && row > grid->fixedRows() ? row - 1 : row;
    const int row2 = rowPosTwips > grid->rowPos(row1) && row1 < grid->rows() - 1 ? row1 + 1 : row1;
    if (!cellInView(row2, col2)) {
        leaveView();
        return;
    }
    struct Following
    {
        bool &flag;
        explicit Following(bool &f) : flag(f) { flag = true; }
        ~Following() { flag = false; }
    } following(followingScroll);
    for (int c : {col1, col2})
        if (c != grid->col())
            grid->setCol(c);
    for (int r : {row1, row2})
        if (r != grid->row())
            grid->setRow(r);
    placementGuard();
}

bool GridEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->grid->viewport() && d->validationRefused) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            d->validationRefused = false;
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ============================================================================
// Editor input

void GridEntry::Private::editorKeyDown(int &keyCode, int &shift)
{
    Scope scope(this);
    emit q->txtKeyDown(keyCode, shift);
    if (!hasCells())
        return;
    const int selStart = editor->selectionStartOrCaret();
    const int length = int(editor->text().size());
    auto leave = [&] {
        keyCode = 0;
        vanish(false);
    };
    switch (keyCode) {
    case 37: // Left
        if (selStart != 0)
            break;
        if (grid->col() > grid->fixedCols()) {
            left = true;
            leave();
        } else {
            keyCode = 0;
        }
        break;
    case 39: // Right
        if (selStart != length)
            break;
        if (grid->col() < grid->cols() - 1) {
            right = true;
            leave();
        } else {
            keyCode = 0;
        }
        break;
    case 38: // Up
        up = true;
        leave();
        break;
    case 40: // Down
        down = true;
        leave();
        break;
    case 33: // Page Up
    case 34: // Page Down
        leave();
        break;
    default:
        break;
    }
}

void GridEntry::Private::editorKeyPress(int &keyAscii)
{
    Scope scope(this);
    emit q->txtKeyPress(keyAscii);
    if (keyAscii == 0 || !hasCells())
        return;
    const QString text = editor->text();
    const int selStart = editor->selectionStartOrCaret();
    const int selLength = int(editor->selectedText().size());
    const int point = int(text.indexOf(u'.')) + 1;
    if (point > selStart && point <= selStart + selLength)
        decimal = false;

    if (keyAscii == 13) {
        commit();
        right = true;
        vanish(false);
        keyAscii = 0;
        return;
    }

    const int col = grid->col();
    const auto isDigit = [](int key) { return key >= '0' && key <= '9'; };
    switch (q->getFormat(col)) {
    case Alpha_Numeric_AllCaps_Format:
        keyAscii = QChar(char16_t(keyAscii)).toUpper().unicode();
        break;
    case Integer_Format:
        // Also at the maximum length: a key typed over a selection must
        // not bring a letter in.
        if (keyAscii != 8 && !isDigit(keyAscii))
            keyAscii = 0;
        break;
    case Currency_Format:
        if (keyAscii != 8 && keyAscii != '.' && !isDigit(keyAscii)) {
            keyAscii = 0;
            break;
        }
        if (keyAscii == '.') {
            if (decimal) {
                keyAscii = 0;
                break;
            }
            decimal = true;
        }
        if (keyAscii == 8 && text.endsWith(u'.'))
            decimal = false;
        if (keyAscii == 8 || !decimal)
            break;
        {
            const int after = q->posAfterDecimal(text);
            const int n = int(text.trimmed().size());
            if (!(selStart < n - after || after < 2))
                keyAscii = 0;
        }
        break;
    default:
        break;
    }
}

bool GridEntry::Private::editorUpperCases() const
{
    return hasCells() && q->getFormat(grid->col()) == Alpha_Numeric_AllCaps_Format;
}

void GridEntry::Private::editorDoubleClicked()
{
    Scope scope(this);
    if (updateGrid != Update_Verify)
        return;
    commit();
    right = true;
    vanish(false);
}

void GridEntry::Private::editorFocusLost(Qt::FocusReason reason)
{
    if (handingFocus || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!editor->isVisible())
        return;
    QWidget *target = QApplication::focusWidget();
    if (target == grid && !causesValidation)
        return;
    Scope scope(this);
    bool cancel = false;
    emit q->txtValidate(cancel);
    if (!cancel)
        return;
    validationRefused = target == grid;
    QTimer::singleShot(0, editor, [this] { editor->setFocus(Qt::OtherFocusReason); });
}

void GridEntry::Private::commit()
{
    if (!hasCells())
        return;
    QString text = editor->text();
    if (q->getFormat(grid->col()) == Currency_Format)
        text = numbers::currencyText(text);
    grid->setTextMatrix(grid->row(), grid->col(), text);
}

void GridEntry::Private::onEditorChange()
{
    Scope scope(this);
    emit q->txtChange();
    decimal = q->pressedDecimal(editor->text());
    if (updateGrid == Update_Immediately)
        commit();
}

void GridEntry::Private::step(int delta)
{
    Scope scope(this);
    if (delta > 0)
        emit q->upClick();
    else
        emit q->downClick();
    editor->setText(numbers::plainText(numbers::leadingNumber(editor->text()) + delta));
}

bool GridEntry::pressedDecimal(const QString &text) const
{
    return text.trimmed().contains(u'.');
}

int GridEntry::posAfterDecimal(const QString &text) const
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    return point < 0 ? -1 : int(trimmed.size() - point - 1);
}

GridEntry::enumUpdate GridEntry::updateGrid() const
{
    return d->updateGrid;
}

void GridEntry::setUpdateGrid(enumUpdate value)
{
    d->updateGrid = value;
    d->notify("UpdateGrid");
}

quint32 GridEntry::colorEnum(enumColors color) const
{
    return quint32(color);
}

QString GridEntry::text() const
{
    return d->editor->text();
}

void GridEntry::setText(const QString &value)
{
    d->editor->setText(value);
    d->notify("Text");
}

double GridEntry::columnTotal(int col, int totalRow, std::optional<int> totalColumn)
{
    const QString format = d->setting(d->values, col, kFormatColumn).trimmed();
    const bool currency = format == u"2";
    if (!currency && format != u"3")
        return 0;
    double sum = 0;
    for (int r = d->grid->fixedRows(); r < d->grid->rows(); ++r) {
        if (totalRow != 0 && r == totalRow)
            continue;
        sum += numbers::leadingNumber(d->grid->textMatrix(r, col));
    }
    if (totalRow != 0) {
        const int target = totalColumn.value_or(d->grid->col());
        d->grid->setTextMatrix(totalRow, target, currency ? numbers::twoDecimals(sum) : numbers::plainText(sum));
    }
    return sum;
}

float GridEntry::Private::toScaleX(float twips) const
{
    if (scaleWidth < 0 || q->width() == 0)
        return twips;
    return twips * scaleWidth / float(q->width() * kTwipsPerPixel);
}

float GridEntry::Private::toScaleY(float twips) const
{
    if (scaleHeight < 0 || q->height() == 0)
        return twips;
    return twips * scaleHeight / float(q->height() * kTwipsPerPixel);
}

} // namespace Moravel
