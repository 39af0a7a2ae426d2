// One column of a keyed entry grid: what Enter does in it (its role), how
// wide it is, how the editor treats it and whether a row needs it filled.
// The width is a rule rather than a number because the entry windows size
// their columns from the grid's width and from each other.
#pragma once

#include <QString>
#include <functional>

enum class ColumnRole {
    RowNumber_Column,  // column 0, never edited
    Department_Column, // tested against the department labels, then stored
    Code_Column,       // the window's lookup fills the row
    Filled_Column,     // written by a lookup
    Quantity_Column,   // a number above zero, prices the row
    UnitPrice_Column,  // a number above zero where editable, prices the row
    Amount_Column,     // quantity times unit price; may be raised where editable
    Text_Column,       // stored as typed
    Hidden_Column,     // carries lookup results to the save, never edited
};

// What a width rule may read: the grid's width at set-up, the width the
// format string gave column 3, and the width of any other column (rules may
// refer to each other as long as they do not go round in a circle). All in
// twips.
class ColumnWidths
{
public:
    ColumnWidths(int gridWidth, int captionWidth3, std::function<int(int)> column)
        : m_gridWidth(gridWidth), m_captionWidth3(captionWidth3), m_column(std::move(column))
    {
    }
    int gridWidth() const { return m_gridWidth; }
    int captionWidth3() const { return m_captionWidth3; }
    int column(int c) const { return m_column(c); }

private:
    int m_gridWidth;
    int m_captionWidth3;
    std::function<int(int)> m_column;
};

using WidthRule = std::function<int(const ColumnWidths &)>;

struct EntryColumn
{
    ColumnRole role = ColumnRole::Hidden_Column;
    WidthRule width;
    int maxLength = 0;     // 0: no limit
    bool numeric = false;  // only digits, ".", "/" and Backspace reach the editor
    bool exempt = false;   // the editor skips it from set-up on
    bool required = false; // must be non-empty for the row to be complete
    bool hidden = false;
    QString prompt;        // empty: the prompt line stays as it is
};
