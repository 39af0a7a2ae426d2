// The keyed entry grid: the keyboard-driven row entry that eight entry
// windows share. The nurse types into a borderless box floating over the
// current cell of `mshflexEntry`; Enter commits the text by the role of the
// column and moves on, the arrows, Home and End move, a complete last row
// opens a new row, and F3, the delete button and Ignore take rows away.
//
// The one idea to hold: the engine knows nothing of the window it serves.
// Everything the windows differ in is in the EntryPolicy; what only the
// window can do (look a code up, name its departments) arrives through the
// policy's hooks. Messages go through Dialogs::current(). The engine writes nothing to the database: a window's save
// reads completeRows().
//
//     auto *entry = new KeyedEntryGrid(EntryPolicies::frmCharge(), fraCharges, fraMessage);
//     forms::placeTwips(entry->grid(), 120, 240, 11295, 3600);
//     entry->setUp();
//     connect(cmdDelete, &QPushButton::clicked, entry, &KeyedEntryGrid::Delete_Click);
#pragma once

#include "entrypolicy.h"

#include <QObject>
#include <QPointer>
#include <array>

class FlexGrid;
class KeyPreview;
class QLabel;
class QWidget;
class TextBox;
struct KeyDown;
struct KeyPress;

class KeyedEntryGrid : public QObject
{
    Q_OBJECT
public:
    // Creates `mshflexEntry` and `txtEntry` in the container (the grid and the
    // editor share its origin) and `lblMessage` in promptParent (the container
    // when none is given). Where the policy lets F3 delete rows, the engine
    // previews the keys of the container's window; a window that previews
    // keys of its own connects to keyPreview() rather than making another.
    KeyedEntryGrid(EntryPolicy policy, QWidget *container, QWidget *promptParent = nullptr);
    ~KeyedEntryGrid() override;

    const EntryPolicy &policy() const { return m_policy; }
    FlexGrid *grid() const { return m_grid; }
    TextBox *editor() const { return m_editor; }
    QLabel *prompt() const { return m_prompt; }
    KeyPreview *keyPreview() const { return m_preview; }

    // The window's load: one empty data row, the cursor in column 1 of row 1
    // with the editor over it. Run again, it starts the grid afresh.
    void setUp();

    // ---- Members the windows call
    void PutTextBox(int column, int row);
    bool ExcemptCol(int column) const;
    bool CompleteRow(int row) const;
    void AddRow(int row);
    void DeleteRow(int row);
    bool Check_Code(const QString &code) const;
    bool QualifiedRow(int row) const;
    bool CheckDepartment(const QString &code) const;

    // The delete button's and the Ignore button's Click.
    void Delete_Click();
    void Ignore_Click();

    // ---- Cells, editor and cursor, for the windows' lookups and saves
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    // Empties the cells of a row from column 1 to the last; the number stays.
    void blankRow(int row);
    // Takes a row out for the window's own rules (a laboratory profile
    // replacing its members' rows): the only data row is blanked instead;
    // the others are renumbered and the cursor stays on the row it was on,
    // with the editor and its text as they were.
    void removeRow(int row);
    QString editorText() const;
    void setEditorText(const QString &text);
    int currentRow() const;
    int currentColumn() const;
    int lastRow() const;
    int dataRows() const { return lastRow(); }
    int rowCounter() const { return m_rowCounter; }
    QList<int> completeRows() const;
    QList<int> exemptColumns() const;
    // True for a row whose department is the doctor-fee code (assessment windows).
    bool isDoctorFeeRow(int row) const;

private:
    // Events of the grid, the editor and the window.
    void EnterCell();
    void LeaveCell();
    void Scroll();
    void editorKeyDown(KeyDown &key);
    void editorKeyPress(KeyPress &key);
    void editorGotFocus();
    void editorChange();
    void formKeyDown(KeyDown &key);

    void handleKey(EditorKey key);
    Commit Commit_Column();
    Commit commitDepartment(int row, const QString &typed);
    Commit commitPriced(int row, int column, const QString &typed, int otherFactor, const QString &refusal);
    Commit commitAmount(int row, const QString &typed);
    void Advance_Cell();
    void Refresh_Editor();
    void Move_PrevColumn();
    void Move_NextColumn();
    void Move_PrevRow();
    void Move_NextRow();
    void Renumber_Rows();

    bool isEditable(int column) const;
    const EntryColumn *columnAt(int column) const;
    void setExempt(const QList<int> &columns);
    void setPrompt(int column, bool emptyFirst);
    void placeEditor();
    void applyMaxLength();
    QString rowNumber(int n) const;
    void say(const QString &text);

    EntryPolicy m_policy;
    FlexGrid *m_grid = nullptr;
    TextBox *m_editor = nullptr;
    QLabel *m_prompt = nullptr;
    KeyPreview *m_preview = nullptr;

    std::array<int, 6> m_exemptCols{}; // a slot holding 0 keeps column 0 exempt
    int m_rowCounter = 1;
    int m_editorHeight = 0;            // pixels
    bool m_settingUp = false;
};
