// The keyed entry grid's working. Two rules shape it: typed text lives only in
// the editor until a commit stores it (leaving a cell, a reload and a refused
// commit drop or keep it, never store it), and the editor always sits on the
// current cell, however the grid has been scrolled.
#include "keyedentrygrid.h"

#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QLabel>
#include <QWidget>
#include <climits>
#include <exception>
#include <vector>

namespace {

// Offsets of the editor within its cell, as the windows were drawn (twips).
constexpr int kEditorInset = 25;
constexpr int kEditorNarrowing = 20;
// Columns from this one on have no editor settings and never take the editor.
constexpr int kFirstSettinglessColumn = 8;

// Returns nothing for a key the grid does not handle, and editorKeyDown then leaves that key
// untouched for the editor as ordinary typing.
std::optional<EditorKey> editorKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditorKey::Enter;
    case Qt::Key_End:
        return EditorKey::End;
    case Qt::Key_Home:
        return EditorKey::Home;
    case Qt::Key_Left:
        return EditorKey::Left;
    case Qt::Key_Up:
        return EditorKey::Up;
    case Qt::Key_Right:
        return EditorKey::Right;
    case Qt::Key_Down:
        return EditorKey::Down;
    default:
        return std::nullopt;
    }
}

// Code 8 is backspace, which must pass or typing could not be corrected. The slash passes so that
// "1/2" can be typed, while a minus sign or a letter is cancelled.
bool passesNumericFilter(int code)
{
    return code == 0 || code == 8 || code == '.' || code == '/' || (code >= '0' && code <= '9');
}

// Shifts only the plain letters a to z ('b' is 98 - 97 + 65 = 66, 'B'); accented letters and
// digits come back unchanged.
int capitalOf(int code)
{
    return (code >= 'a' && code <= 'z') ? code - 'a' + 'A' : code;
}

QString trimmed(const QString &text)
{
    return values::trimBlanks(text);
}

// The same blanks trimmed, without a copy: the duplicate test runs over
// every row on each code entered.
QStringView trimmedView(QStringView text)
{
    // Only the space character is stripped, at both ends. The view returned points into the
    // caller's text, so it must not outlive that text.
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// The amount of quantity x price as the cells show it, so comparisons see
// the same number the nurse sees (3 x 0.1 is 0.3, not 0.30000000000000004).
double pricedAmount(double quantity, double price)
{
    return values::leadingNumber(values::decimalText(quantity * price));
}

} // namespace

// The container is the Qt parent of this object, so it must outlive its use and must not be null.
// The body reads m_policy because the policy argument has already been moved from.
KeyedEntryGrid::KeyedEntryGrid(EntryPolicy policy, QWidget *container, QWidget *promptParent)
    : QObject(container), m_policy(std::move(policy))
{
    Q_ASSERT(container);
    m_grid = new FlexGrid(QStringLiteral("mshflexEntry"), container);

    m_editor = new TextBox(QStringLiteral("txtEntry"), container);
    m_editor->setFrame(false);
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, QColor(192, 255, 255));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    m_editor->setPalette(palette);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    m_editor->setFont(font);
    // The editor stays hidden until setUp has built the grid and PutTextBox lays it on cell (1,
    // 1).
    m_editor->hide();

    m_prompt = new QLabel(promptParent ? promptParent : container);
    m_prompt->setObjectName(QStringLiteral("lblMessage"));
    m_prompt->setWordWrap(true);

    connect(m_grid, &FlexGrid::enterCell, this, &KeyedEntryGrid::EnterCell);
    connect(m_grid, &FlexGrid::leaveCell, this, &KeyedEntryGrid::LeaveCell);
    connect(m_grid, &FlexGrid::scrolled, this, &KeyedEntryGrid::Scroll);
    connect(m_editor, &TextBox::keyDown, this, &KeyedEntryGrid::editorKeyDown);
    connect(m_editor, &TextBox::keyPress, this, &KeyedEntryGrid::editorKeyPress);
    connect(m_editor, &TextBox::gotFocus, this, &KeyedEntryGrid::editorGotFocus);
    connect(m_editor, &TextBox::textChanged, this, &KeyedEntryGrid::editorChange);

    // The window is looked up once, here, so the container must already sit in its form: a widget
    // without a parent is its own window.
    if (m_policy.f3DeletesRow) {
        m_preview = new KeyPreview(container->window());
        connect(m_preview, &KeyPreview::keyDown, this, &KeyedEntryGrid::formKeyDown);
    }
}

KeyedEntryGrid::~KeyedEntryGrid() = default;

// ---- Set-up ----------------------------------------------------------------

void KeyedEntryGrid::setUp()
{
    // While this flag is up, EnterCell and LeaveCell return at once, so rebuilding the grid cannot
    // place the editor on a half-built grid or open rows.
    m_settingUp = true;
    QList<int> exempt;
    for (int c = 0; c < m_policy.columnCount(); ++c)
        if (m_policy.columns[c].exempt)
            exempt.append(c);
    setExempt(exempt);
    m_editor->setTextQuietly(QString());
    // Counts the data rows for their numbers. AddRow raises it before writing, so the second row
    // gets 2.
    m_rowCounter = 1;

    const int n = m_policy.columnCount();
    m_grid->setRedraw(false);
    m_grid->clear();
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    // One heading row and one open entry row, so lastRow() is 1 from the start.
    m_grid->setRows(2);
    m_grid->setFormatString(m_policy.formatString);
    // Set after the format string, so the column count ends as the policy's, however many columns
    // the format string laid out.
    m_grid->setCols(n);
    if (!m_policy.rowNumbers.firstRowBlank)
        m_grid->setTextMatrix(1, 0, rowNumber(1));

    // Rules may read other columns' widths; each is worked out once, on demand.
    const int gridWidth = forms::widthTwips(m_grid);
    // Column 3's width before any rule has changed it, kept apart because widthOf(3) hands the
    // rules the worked-out width.
    const int captionWidth3 = n > 3 ? m_grid->colWidth(3) : 0;
    std::vector<int> widths(size_t(n), INT_MIN);
    // Works a column's width out on first request and remembers it, INT_MIN marking one not asked
    // for yet. A rule may ask for other columns through this same function, in any order; a column
    // outside the grid counts as 0.
    std::function<int(int)> widthOf = [&](int c) {
        if (c < 0 || c >= n)
            return 0;
        if (widths[size_t(c)] != INT_MIN)
            return widths[size_t(c)];
        const WidthRule &rule = m_policy.columns[c].width;
        // The provisional width also ends a circle: if column 2's rule reads column 4 and column
        // 4's reads column 2, the inner request gets column 2's present width instead of recursing
        // without end.
        widths[size_t(c)] = m_grid->colWidth(c); // guards a rule that reads itself
        if (rule)
            widths[size_t(c)] = rule(ColumnWidths(gridWidth, captionWidth3, widthOf));
        return widths[size_t(c)];
    };
    for (int c = 0; c < n; ++c)
        widthOf(c);
    // Applied only when all the widths are known, so that no rule reads a width another rule has
    // already changed in the grid. Columns without a rule keep the width they have.
    for (int c = 0; c < n; ++c)
        if (m_policy.columns[c].width)
            m_grid->setColWidth(c, widths[size_t(c)]);
    m_grid->setRedraw(true);

    // Moved while the flag is still up, so EnterCell does nothing for this move, and the limit,
    // the editor and the focus are set by hand below.
    m_grid->setCurrentCell(1, 1);
    m_settingUp = false;

    // PutTextBox returns before its own prompt step when column 1 takes no editor, so the first
    // prompt is set here.
    if (m_policy.promptRule == PromptRule::OnTextChange)
        setPrompt(1, false);
    // Measured once and reused for later placements, unless the policy asks for a measurement each
    // time.
    m_editorHeight = m_grid->cellRect(1, 1).height();
    applyMaxLength();
    PutTextBox(1, 1);
    m_editor->setFocus();
}

// ---- Members ---------------------------------------------------------------

void KeyedEntryGrid::PutTextBox(int column, int row)
{
    // The two placing rules differ for a column that takes no editor: OnPlacingEditable leaves the
    // old prompt standing, OnPlacingAny shows that column's prompt. Only the first clears the
    // label beforehand.
    switch (m_policy.promptRule) {
    case PromptRule::OnPlacingEditable:
        if (isEditable(column))
            setPrompt(column, true);
        break;
    case PromptRule::OnPlacingAny:
        setPrompt(column, false);
        break;
    case PromptRule::OnTextChange:
        break;
    }
    if (!isEditable(column))
        return;

    // The cell is scrolled into sight first, because its rectangle, measured next, depends on the
    // scroll position.
    m_grid->showCell(row, column);
    if (m_policy.editorHeight == EditorHeight::MeasuredAtEveryPlacement || m_editorHeight <= 0)
        m_editorHeight = m_grid->cellRect(row, column).height();
    // placeEditor works on the current cell, not on the arguments, so callers must make (row,
    // column) current before calling this method.
    placeEditor();
    if (!m_editor->isVisible())
        m_editor->show();
    // The stored text replaces whatever the editor held, so typing that was not committed is lost
    // here. Equal text is not set again.
    const QString text = cell(row, column);
    if (m_editor->text() != text)
        setEditorText(text);
    // Loading the editor is a change of its text even when the cell held what
    // it already showed, so the prompt always names the column being edited.
    if (m_policy.promptRule == PromptRule::OnTextChange)
        setPrompt(column, false);
}

// Without department exemptions the answer comes from the slots of m_exemptCols, where 0 marks an
// unused slot. With them, those slots are not read and the answer can change with the current row.
bool KeyedEntryGrid::ExcemptCol(int column) const
{
    // The exempt columns follow the department of the row being entered, so
    // a doctor's fee is typed only on its own row.
    if (const auto &exemptions = m_policy.departmentExemptions) {
        const QList<int> &exempt = isDoctorFeeRow(currentRow()) ? exemptions->doctorFee : exemptions->ordinary;
        return column == 0 || exempt.contains(column);
    }
    for (int slot : m_exemptCols)
        if (slot == column)
            return true;
    return false;
}

// A row is complete when its required cells are not empty. The text is not trimmed, so a cell
// holding one blank counts as filled; a policy without required columns makes each row complete.
bool KeyedEntryGrid::CompleteRow(int row) const
{
    for (int c = 0; c < m_policy.columnCount(); ++c)
        if (m_policy.columns[c].required && cell(row, c).isEmpty())
            return false;
    return true;
}

// Opens a new last row once the given row is complete, but not while an open row already waits at
// the bottom. With rows 1 to 3 and row 3 unfinished, completing row 1 again adds nothing. This
// also lets Advance_Cell and LeaveCell both call it for the same move without opening two rows.
void KeyedEntryGrid::AddRow(int row)
{
    const int last = lastRow();
    if (last >= 2 && !CompleteRow(last))
        return;
    if (!CompleteRow(row))
        return;
    ++m_rowCounter;
    m_grid->setRows(m_grid->rows() + 1);
    m_grid->setTextMatrix(lastRow(), 0, rowNumber(m_rowCounter));
}

// Row 1 is emptied in place, even with rows below it, so the grid keeps at least one data row;
// other rows are removed. The cursor then goes to column 1 of the last row, with the focus in the
// editor. A row outside the data rows is ignored.
void KeyedEntryGrid::DeleteRow(int row)
{
    if (row < 1 || row > lastRow())
        return;
    if (row == 1) {
        // Every cell, hidden ones too: what a lookup left there must not
        // follow into the next entry of the row.
        blankRow(1);
    } else {
        m_grid->removeItem(row);
        --m_rowCounter;
        Renumber_Rows();
    }
    const int last = lastRow();
    m_grid->setCurrentCell(last, 1);
    setEditorText(cell(last, 1));
    PutTextBox(1, last);
    m_editor->setFocus();
}

// The last of the duplicate columns is the code column and is compared with the code passed in,
// which need not be stored yet; the others are compared with the current row's cells. With columns
// 1 and 2 as keys, the same code under another department is no duplicate. A blank code matches
// the blank code cell of an open row, so test for blank before calling.
bool KeyedEntryGrid::Check_Code(const QString &code) const
{
    const QList<int> &keys = m_policy.duplicateColumns;
    if (keys.isEmpty())
        return false;
    const int codeColumn = keys.last();
    const FlexGridModel &cells = *m_grid->model();
    const QStringView wanted = trimmedView(code);
    const int current = currentRow();
    // Every data row but the current one, the last (open) row included.
    for (int i = 1, last = lastRow(); i <= last; ++i) {
        if (i == current || trimmedView(cells.text(i, codeColumn)) != wanted)
            continue;
        bool same = true;
        for (qsizetype k = 0; k + 1 < keys.size() && same; ++k)
            same = trimmedView(cells.text(i, keys[k])) == trimmedView(cells.text(current, keys[k]));
        if (same)
            return true;
    }
    return false;
}

// Column 0 is left out because it holds the row number, which would make an untouched row look
// used. Hidden columns count as well.
bool KeyedEntryGrid::QualifiedRow(int row) const
{
    for (int c = 1; c < m_grid->cols(); ++c)
        if (!trimmed(cell(row, c)).isEmpty())
            return true;
    return false;
}

// Compares the part of each label before the first " - ": "LB - Laboratory" matches "LB" but not
// "lb". A label without that mark is compared whole. With no labels hook, no code is accepted.
bool KeyedEntryGrid::CheckDepartment(const QString &code) const
{
    const QString wanted = trimmed(code);
    if (wanted.isEmpty() || !m_policy.hooks.departmentLabels)
        return false;
    for (const QString &label : m_policy.hooks.departmentLabels()) {
        const qsizetype dash = label.indexOf(QStringLiteral(" - "));
        const QString part = trimmed(dash >= 0 ? label.left(dash) : label);
        if (part == wanted)
            return true;
    }
    return false;
}

void KeyedEntryGrid::Delete_Click()
{
    const int row = currentRow();
    if (!QualifiedRow(row)) {
        Dialogs::current().message(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                          QStringLiteral("MESSAGE"), Dialogs::Icon::Information, Dialogs::Buttons::Ok);
        return;
    }
    if (Dialogs::current().message(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"),
                          Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes) {
        if (m_policy.rowNumbers.renumberedOnNo)
            Renumber_Rows();
        return;
    }
    // The hook runs while the row still stands, so it can read the cells of the entry about to go.
    if (m_policy.hooks.deletingRow)
        m_policy.hooks.deletingRow(row);
    if (dataRows() == 1) {
        m_editor->setText(QString());
        blankRow(1);
        if (m_policy.rowNumbers.renumberedByEveryDelete)
            Renumber_Rows();
    } else {
        m_grid->removeItem(row);
        // Another entry may now stand under the cursor, so the editor is loaded with that cell's
        // text.
        setEditorText(cell(currentRow(), currentColumn()));
        Renumber_Rows();
        --m_rowCounter;
    }
    // The focus stays on the button; the editor only follows its cell, which
    // may have moved up when the last row went.
    if (isEditable(currentColumn()) && m_editor->isVisible())
        placeEditor();
}

// Empties the window back to one blank row without asking, then puts the cursor and the focus on
// the first cell.
void KeyedEntryGrid::Ignore_Click()
{
    while (lastRow() > 1)
        m_grid->removeItem(lastRow());
    blankRow(1);
    m_rowCounter = 1;
    m_grid->setCurrentCell(1, 1);
    setEditorText(cell(1, 1));
    PutTextBox(1, 1);
    m_editor->setFocus();
}

// ---- Cells -----------------------------------------------------------------

QString KeyedEntryGrid::cell(int row, int column) const
{
    return m_grid->textMatrix(row, column);
}

void KeyedEntryGrid::setCell(int row, int column, const QString &text)
{
    m_grid->setTextMatrix(row, column, text);
}

// Starts at column 1, so the row keeps its number.
void KeyedEntryGrid::blankRow(int row)
{
    for (int c = 1; c < m_grid->cols(); ++c)
        setCell(row, c, QString());
}

// Takes out a row without moving the focus or reloading the editor, unlike DeleteRow. The only row
// is blanked instead.
void KeyedEntryGrid::removeRow(int row)
{
    if (row < 1 || row > lastRow())
        return;
    if (dataRows() == 1) {
        blankRow(1);
        return;
    }
    const int current = currentRow();
    const int column = currentColumn();
    // The cursor follows its own row without the cell events, which would
    // drop the editor's text and open rows.
    m_settingUp = true;
    m_grid->removeItem(row);
    --m_rowCounter;
    Renumber_Rows();
    // Removing row 2 while row 4 is current moves the cursor to row 3, which is the same entry.
    // Removing the current row leaves the cursor at its index, or on the new last row if that
    // index is gone.
    m_grid->setCurrentCell(std::min(row < current ? current - 1 : current, lastRow()), column);
    m_settingUp = false;
    if (m_editor->isVisible() && isEditable(column))
        placeEditor();
}

QString KeyedEntryGrid::editorText() const
{
    return m_editor->text();
}

void KeyedEntryGrid::setEditorText(const QString &text)
{
    // A stored text longer than the column's limit is shown whole, never cut.
    const int limit = m_editor->maxLength();
    // The limit is raised before the text is set: with a limit of 10, a stored text of 14
    // characters lifts it to 14. applyMaxLength lowers it again once the text is shorter.
    if (limit > 0 && text.size() > limit)
        m_editor->setMaxLength(int(text.size()));
    m_editor->setText(text);
}

int KeyedEntryGrid::currentRow() const
{
    return m_grid->row();
}

int KeyedEntryGrid::currentColumn() const
{
    return m_grid->col();
}

// Row 0 is the heading, so data rows run from 1 to this number.
int KeyedEntryGrid::lastRow() const
{
    return m_grid->rows() - 1;
}

QList<int> KeyedEntryGrid::completeRows() const
{
    QList<int> rows;
    for (int r = 1; r <= lastRow(); ++r)
        if (CompleteRow(r))
            rows.append(r);
    return rows;
}

// Gives the exemptions as they stand for the current row, column 0 included where ExcemptCol
// counts it.
QList<int> KeyedEntryGrid::exemptColumns() const
{
    QList<int> columns;
    for (int c = 0; c < m_grid->cols(); ++c)
        if (ExcemptCol(c))
            columns.append(c);
    return columns;
}

// False when the policy has no department exemptions, so a caller that gets true may read them
// without a further test, as Advance_Cell does. Column 1 holds the department code.
bool KeyedEntryGrid::isDoctorFeeRow(int row) const
{
    return m_policy.departmentExemptions
        && trimmed(cell(row, 1)) == m_policy.departmentExemptions->doctorFeeCode;
}

// ---- Events ----------------------------------------------------------------

void KeyedEntryGrid::EnterCell()
{
    if (m_settingUp)
        return;
    Refresh_Editor();
}

void KeyedEntryGrid::LeaveCell()
{
    if (m_settingUp)
        return;
    // This relies on the grid reporting the leave while its row and column still name the old
    // cell.
    const int row = currentRow();
    const int column = currentColumn();
    // The grid holds the focus while the editor is away, so no other control
    // of the window sees it come and go.
    if (m_editor->hasFocus())
        m_grid->setFocus();
    m_editor->hide();
    // Typing that was not committed is dropped here; only Commit_Column stores it.
    m_editor->setText(QString());
    // With a limit of 5, leaving column 4 of a complete row can open the next row, while leaving
    // column 5 cannot.
    if (column < m_policy.addRowLimitOnLeave && CompleteRow(row))
        AddRow(row);
}

void KeyedEntryGrid::Scroll()
{
    // An editor tucked under the grid still counts as visible to Qt, so scrolling its cell back
    // brings it up again.
    if (m_editor->isVisible() && isEditable(currentColumn()))
        placeEditor();
}

void KeyedEntryGrid::editorKeyDown(KeyDown &key)
{
    const std::optional<EditorKey> handled = editorKeyOf(key.key);
    if (!handled)
        return;
    // The moving keys end here; Left and Right then act on the editor's text
    // as caret keys.
    if (*handled != EditorKey::Left && *handled != EditorKey::Right)
        key.consume();
    // A commit can run a lookup that throws, and an exception must not travel out through Qt's
    // event handling. When one is thrown on Enter, Advance_Cell is not reached, so the cursor
    // stays and the typing remains in the editor.
    try {
        handleKey(*handled);
    } catch (const DatabaseError &e) {
        say(m_policy.keyErrorText + e.description());
    } catch (const std::exception &e) {
        say(m_policy.keyErrorText + QString::fromUtf8(e.what()));
    }
}

void KeyedEntryGrid::editorKeyPress(KeyPress &key)
{
    const EntryColumn *column = columnAt(currentColumn());
    // Numeric columns are only filtered; the other columns have their letters turned to capitals
    // as they are typed.
    if (column && column->numeric && currentColumn() < kFirstSettinglessColumn) {
        if (!passesNumericFilter(key.code))
            key.cancel();
        return;
    }
    key.code = m_policy.hooks.allUppers ? m_policy.hooks.allUppers(key.code) : capitalOf(key.code);
}

void KeyedEntryGrid::editorGotFocus()
{
    applyMaxLength();
}

void KeyedEntryGrid::editorChange()
{
    if (m_policy.promptRule == PromptRule::OnTextChange)
        setPrompt(currentColumn(), false);
}

// F3 deletes the current row at once, without the question Delete_Click asks. The hook gets the
// same range test that DeleteRow makes and runs first, while the row's cells can still be read.
void KeyedEntryGrid::formKeyDown(KeyDown &key)
{
    if (key.key != Qt::Key_F3)
        return;
    key.consume();
    const int row = currentRow();
    if (m_policy.hooks.deletingRow && row >= 1 && row <= lastRow())
        m_policy.hooks.deletingRow(row);
    DeleteRow(row);
}

// ---- Keys and commits ------------------------------------------------------

void KeyedEntryGrid::handleKey(EditorKey key)
{
    switch (key) {
    case EditorKey::Home:
        Move_PrevColumn();
        break;
    case EditorKey::End:
        Move_NextColumn();
        break;
    case EditorKey::Up:
        Move_PrevRow();
        break;
    case EditorKey::Down:
        Move_NextRow();
        break;
    case EditorKey::Left:
    case EditorKey::Right:
        break;
    case EditorKey::Enter:
        // Enter returns without the refresh below: Advance_Cell makes its own, and after a refusal
        // a refresh would overwrite the typing the user has to correct.
        if (Commit_Column() == Commit::Accepted)
            Advance_Cell();
        return;
    }
    // A key that finds nowhere to go, such as Up on row 1, moves no cell. For the keys listed in
    // the policy, the refresh then still reloads the stored text.
    if (m_policy.refreshKeys.contains(key))
        Refresh_Editor();
}

// Stores the editor's text in the current cell according to the column's role and says whether
// Enter may move on. A refusal leaves the cell and the typing as they were, except that a code
// column leaves both storing and refusing to its lookup.
Commit KeyedEntryGrid::Commit_Column()
{
    const int row = currentRow();
    const int column = currentColumn();
    const QString typed = editorText();
    const EntryColumn *entry = columnAt(column);
    if (!entry)
        return Commit::Accepted;

    Commit result = Commit::Accepted;
    switch (entry->role) {
    case ColumnRole::Code_Column: {
        // The added exemption applies to the whole grid, not just this row, and lasts until setUp
        // runs again. The ExcemptCol test keeps the column from being added twice.
        if (m_policy.exemptAfterFirstCode && column == 1 && trimmed(typed) != QStringLiteral("00")
            && !ExcemptCol(*m_policy.exemptAfterFirstCode)) {
            QList<int> exempt = exemptColumns();
            exempt.append(*m_policy.exemptAfterFirstCode);
            setExempt(exempt);
        }
        const CodeLookup lookup = m_policy.hooks.codeLookups.value(column);
        // The typed code is not stored here: writing the row is the lookup's task. A code column
        // without a lookup is accepted with nothing stored.
        if (lookup)
            result = lookup(*this, row);
        break;
    }
    case ColumnRole::Department_Column:
        result = commitDepartment(row, typed);
        break;
    case ColumnRole::Quantity_Column:
        // The column passed is the other factor of the amount: the unit price for a quantity, the
        // quantity for a unit price.
        result = commitPriced(row, column, typed, m_policy.pricing.unitPrice, m_policy.quantityRefusal);
        break;
    case ColumnRole::UnitPrice_Column:
        result = commitPriced(row, column, typed, m_policy.pricing.quantity, m_policy.unitPriceRefusal);
        break;
    case ColumnRole::Amount_Column:
        result = commitAmount(row, typed);
        break;
    case ColumnRole::Text_Column:
        setCell(row, column, typed);
        break;
    // Nothing is stored for these roles, but they are accepted so that Enter can move on.
    case ColumnRole::RowNumber_Column:
    case ColumnRole::Filled_Column:
    case ColumnRole::Hidden_Column:
        break;
    }
    // Runs only after acceptance, when the cells this commit wrote, the amount included, already
    // hold their new values.
    if (result == Commit::Accepted && m_policy.hooks.committed)
        m_policy.hooks.committed(row, column);
    return result;
}

Commit KeyedEntryGrid::commitDepartment(int row, const QString &typed)
{
    if (!CheckDepartment(trimmed(typed))) {
        say(QStringLiteral("Department Code Not Exist!!!"));
        return Commit::Refused;
    }
    // The text is checked trimmed but stored as typed, so code reading column 1 has to trim it, as
    // isDoctorFeeRow and Check_Code do.
    setCell(row, 1, typed);
    return Commit::Accepted;
}

// A quantity or a unit price: a number above zero, stored as the number the
// row is priced with, so what is saved and what is charged agree ("1/2" is
// priced as 1 and stored as 1).
Commit KeyedEntryGrid::commitPriced(int row, int column, const QString &typed, int otherFactor,
                                    const QString &refusal)
{
    const double value = values::leadingNumber(typed);
    // Written as a negation so that a value that is not a number is refused along with zero.
    if (!(value > 0)) {
        say(refusal);
        return Commit::Refused;
    }
    const double factor = values::leadingNumber(cell(row, otherFactor));
    // With quantityKeptAsTyped the cell keeps "1/2", while the amount is still worked out from 1.
    const bool asTyped = m_policy.quantityKeptAsTyped && column == m_policy.pricing.quantity;
    setCell(row, column, asTyped ? typed : values::decimalText(value));
    setCell(row, m_policy.pricing.amount, values::decimalText(value * factor));
    return Commit::Accepted;
}

// The amount may be raised above quantity times price but not put below it: for 2 at 150, 299 is
// refused and 350 is stored.
Commit KeyedEntryGrid::commitAmount(int row, const QString &typed)
{
    if (m_policy.amountEntry == AmountEntry::StoresNothing)
        return Commit::Accepted;
    const double amount = values::leadingNumber(typed);
    const double priced = pricedAmount(values::leadingNumber(cell(row, m_policy.pricing.quantity)),
                                       values::leadingNumber(cell(row, m_policy.pricing.unitPrice)));
    if (priced > amount) {
        say(QStringLiteral("INVALID Amount!"));
        return Commit::Refused;
    }
    setCell(row, m_policy.pricing.amount, values::decimalText(amount));
    return Commit::Accepted;
}

void KeyedEntryGrid::Advance_Cell()
{
    const int row = currentRow();
    const int column = currentColumn();
    // The row is opened before the cursor moves, so the test below finds it: finishing row 2 as
    // the last row makes row 3, and the cursor goes to (3, 1). If row 2 is incomplete, the cursor
    // returns to its own column 1.
    if (column < m_policy.addRowLimitOnEnter && CompleteRow(row))
        AddRow(row);
    const int lastEdit = isDoctorFeeRow(row) ? m_policy.departmentExemptions->doctorFeeLastEditCol
                                             : m_policy.lastEditCol;
    if (column == lastEdit)
        m_grid->setCurrentCell(row < lastRow() ? row + 1 : row, 1);
    else
        Move_NextColumn();
    // Needed even when the cursor could not move, since no cell event may have reloaded the
    // editor.
    Refresh_Editor();
}

void KeyedEntryGrid::Refresh_Editor()
{
    // The limit of the new column is set before its text is loaded, because setEditorText raises
    // it when the stored text is longer.
    applyMaxLength();
    PutTextBox(currentColumn(), currentRow());
    // In a column that takes no editor it remains hidden after LeaveCell, and the focus is left
    // where it is.
    if (!m_editor->isVisible())
        return;
    m_editor->setFocus();
    if (m_policy.reloadSelectsAll)
        m_editor->selectAllText();
}

void KeyedEntryGrid::Move_PrevColumn()
{
    // Stops at the nearest editable column to the left and does not wrap to the row above; with
    // none, the cursor stays.
    for (int c = currentColumn() - 1; c >= 1; --c) {
        if (isEditable(c)) {
            m_grid->setCol(c);
            return;
        }
    }
}

void KeyedEntryGrid::Move_NextColumn()
{
    for (int c = currentColumn() + 1; c <= m_policy.lastDataCol; ++c) {
        if (isEditable(c)) {
            m_grid->setCol(c);
            return;
        }
    }
}

void KeyedEntryGrid::Move_PrevRow()
{
    if (currentRow() > 1)
        m_grid->setRow(currentRow() - 1);
}

void KeyedEntryGrid::Move_NextRow()
{
    // On the last row nothing moves and no cell is left, so Down cannot open a new row there.
    if (currentRow() < lastRow())
        m_grid->setRow(currentRow() + 1);
}

// Writes plain numbers, without the leading blank rowNumber() may add, and also fills in a first
// row number that the policy left blank at set-up.
void KeyedEntryGrid::Renumber_Rows()
{
    for (int r = 1; r <= lastRow(); ++r)
        m_grid->setTextMatrix(r, 0, QString::number(r));
}

// ---- Helpers ---------------------------------------------------------------

bool KeyedEntryGrid::isEditable(int column) const
{
    if (column < 1 || column > m_policy.lastDataCol || column >= kFirstSettinglessColumn || ExcemptCol(column))
        return false;
    const EntryColumn *entry = columnAt(column);
    return entry && !entry->hidden;
}

const EntryColumn *KeyedEntryGrid::columnAt(int column) const
{
    // The pointer returned leads into the policy's own list, so it holds only as long as that list
    // is not changed.
    if (column < 0 || column >= m_policy.columnCount())
        return nullptr;
    return &m_policy.columns[column];
}

void KeyedEntryGrid::setExempt(const QList<int> &columns)
{
    Q_ASSERT(columns.size() <= qsizetype(m_exemptCols.size()));
    // 0 fills the unused slots, which is why ExcemptCol can compare them without a count.
    m_exemptCols.fill(0);
    for (qsizetype i = 0; i < columns.size() && i < qsizetype(m_exemptCols.size()); ++i)
        m_exemptCols[size_t(i)] = columns[i];
}

void KeyedEntryGrid::setPrompt(int column, bool emptyFirst)
{
    if (emptyFirst)
        m_prompt->clear();
    const EntryColumn *entry = columnAt(column);
    // A column without a prompt leaves the previous text standing, unless emptyFirst has cleared
    // it.
    if (entry && !entry->prompt.isEmpty())
        m_prompt->setText(entry->prompt);
}

// Lays the editor over the current cell as the grid is scrolled now. A cell
// scrolled out of sight keeps its editor (and the typing in it) tucked
// under the grid until it comes back.
void KeyedEntryGrid::placeEditor()
{
    const int row = currentRow();
    const int column = currentColumn();
    const QRect cellRect = m_grid->cellRect(row, column);
    const QPoint origin = m_grid->pos();
    const int inset = forms::twipsToPixels(kEditorInset);
    // The cell's rectangle is relative to the grid, while the editor is the grid's sibling in the
    // container, so the grid's position is added: a grid at x 10 and a cell at x 50 give 60 plus
    // the inset.
    QRect rect(origin.x() + cellRect.x() + inset, origin.y() + cellRect.y() + inset,
               cellRect.width() - forms::twipsToPixels(kEditorNarrowing), m_editorHeight);
    // The height may come from another row and the inset pushes the editor down, so its bottom is
    // cut at the cell's own.
    rect.setBottom(std::min(rect.bottom(), origin.y() + cellRect.bottom()));
    m_editor->setGeometry(rect);

    const QRect viewport = m_grid->viewport()->geometry();
    // Both corners must be inside, so a cell that is only partly visible also has its editor put
    // under the grid. Hiding the editor instead would make Scroll skip it and lose the focus.
    const bool inSight = m_grid->rowIsVisible(row) && m_grid->colIsVisible(column)
        && viewport.contains(cellRect.topLeft()) && viewport.contains(cellRect.bottomRight());
    if (inSight)
        m_editor->raise();
    else
        m_editor->stackUnder(m_grid);
}

void KeyedEntryGrid::applyMaxLength()
{
    const int column = currentColumn();
    const EntryColumn *entry = columnAt(column);
    const int limit = (entry && column < kFirstSettinglessColumn) ? entry->maxLength : 0;
    const int shown = int(m_editor->text().size());
    // A limit of 5 with 8 characters showing becomes 8, so the text is not cut; 0 stands for no
    // limit.
    const int wanted = limit > 0 ? std::max(limit, shown) : 0;
    // Setting the limit resets the editor's selection, so only a change sets it.
    if (m_editor->maxLength() != wanted)
        m_editor->setMaxLength(wanted);
}

QString KeyedEntryGrid::rowNumber(int n) const
{
    const QString number = QString::number(n);
    return m_policy.rowNumbers.leadingBlank ? QLatin1Char(' ') + number : number;
}

void KeyedEntryGrid::say(const QString &text)
{
    Dialogs::current().message(text, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok);
}
