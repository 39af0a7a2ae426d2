// How one entry window runs the keyed entry grid: its columns and every
// setting in which the eight entry windows differ, plus the hooks through
// which the window does its own part (code lookups, the department labels,
// its clean-up when a row is deleted). The engine reads nothing else, so a
// window is one policy value and the engine has no notion of which window
// it serves.
//
//     EntryPolicy policy = EntryPolicies::frmCharge();
//     policy.hooks.codeLookups[2] = [this](KeyedEntryGrid &g, int row) { return Lookup_ChargeItem(g, row); };
//     policy.hooks.departmentLabels = [this] { return departmentTexts(); };
#pragma once

#include "entrycolumn.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class KeyedEntryGrid;

enum class Commit { Accepted, Refused };

// The editor keys the engine handles; every other key is the editor's own.
enum class EditorKey { Enter, End, Home, Left, Up, Right, Down };

enum class PromptRule {
    OnPlacingEditable, // placing the editor on an editable column empties the line, then shows its prompt
    OnPlacingAny,      // placing shows the column's prompt, exempt columns too
    OnTextChange,      // every change of the editor's text shows the current column's prompt
};

enum class EditorHeight { MeasuredAtSetUp, MeasuredAtEveryPlacement };

enum class AmountEntry {
    StoresNothing,        // Enter in an editable amount column stores nothing
    NotBelowPricedAmount, // a typed amount may raise quantity x unit price, never lower it
};

// The assessment windows: the exempt columns follow the department of the
// current row, a doctor-fee row opening the price columns.
struct DepartmentExemptions
{
    QString doctorFeeCode;      // column 1, trimmed
    QList<int> ordinary;        // exempt on a row of any other department, or of none yet
    QList<int> doctorFee;       // exempt on a row of the doctor-fee department
    int doctorFeeLastEditCol = 0; // the column after which a doctor-fee row wraps
};

struct RowNumbering
{
    bool firstRowBlank = false; // row 1 shows no number until the rows are renumbered
    bool leadingBlank = false;  // numbers written at set-up and on append read " 1", " 2", ...
    bool renumberedByEveryDelete = false; // the delete button renumbers also when it blanks the only row
    bool renumberedOnNo = false;          // ... and also when its question is answered No
};

// The cells a committed quantity, unit price or amount reads and writes.
struct PricingColumns
{
    int quantity = 4;
    int unitPrice = 5;
    int amount = 6;
};

using CodeLookup = std::function<Commit(KeyedEntryGrid &grid, int row)>;

struct EntryHooks
{
    // Enter in a Code_Column: the lookup may write any cell of the row, change
    // the editor's text, show messages and dialogs. Accepted moves the cursor
    // on; Refused leaves cells, editor and cursor as the lookup left them.
    QHash<int, CodeLookup> codeLookups;
    // The department labels, each a code, " - " and a name (or nothing).
    std::function<QStringList()> departmentLabels;
    // A row the nurse deletes (the delete button's Yes, or F3), before it goes.
    std::function<void(int row)> deletingRow;
    // After each commit the engine accepted, before the cursor moves on.
    std::function<void(int row, int column)> committed;
    // The character code a typed key becomes outside numeric columns; by
    // default letters become capitals.
    std::function<int(int code)> allUppers;
};

struct EntryPolicy
{
    QString formatString;
    QList<EntryColumn> columns;

    int addRowLimitOnLeave = 0;    // leaving a complete row from a column below it appends the open row
    int addRowLimitOnEnter = 0;    // as above, after an accepted Enter
    int lastEditCol = 0;           // after its commit the cursor wraps to column 1 of the next row
    int lastDataCol = 0;           // no cursor move goes past it
    QList<EditorKey> refreshKeys;  // after these keys the editor is reloaded from its cell
    bool reloadSelectsAll = false;
    PromptRule promptRule = PromptRule::OnPlacingEditable;
    EditorHeight editorHeight = EditorHeight::MeasuredAtSetUp;
    bool f3DeletesRow = false;     // the window previews keys, so F3 reaches it
    RowNumbering rowNumbers;

    // Check_Code: the last column holds the code; the others must match the
    // current row's cells for a row to count as a duplicate.
    QList<int> duplicateColumns{1};
    // The column that becomes exempt for good after the first code other than
    // "00" is entered in column 1.
    std::optional<int> exemptAfterFirstCode;
    std::optional<DepartmentExemptions> departmentExemptions;

    PricingColumns pricing;
    // A committed quantity is stored as typed ("1/2" stays so, priced by its
    // leading number) rather than as that number.
    bool quantityKeptAsTyped = false;
    QString quantityRefusal;
    QString unitPriceRefusal;
    AmountEntry amountEntry = AmountEntry::StoresNothing;
    // Shown before the description of a failure while a key is handled.
    QString keyErrorText;

    EntryHooks hooks;

    int columnCount() const { return int(columns.size()); }
};

// The eight entry windows, by their code names. Each gives the window's
// columns and settings; the window adds its hooks.
namespace EntryPolicies {
EntryPolicy frmRequest();
EntryPolicy frmCSREntry();
EntryPolicy frmPHEntry();
EntryPolicy frmTranscription();
EntryPolicy frmCharge();
EntryPolicy frmRecievable();
EntryPolicy frmCashAssessment();
EntryPolicy frmAssessmentEntry();
} // namespace EntryPolicies
