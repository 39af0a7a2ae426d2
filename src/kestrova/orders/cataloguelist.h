// A sorted check-box list of catalogue lines: the chart's laboratory,
// x-ray, ultrasound and other-departments lists and the department pickers'
// lists. Each line's fields stay beside its text, so a pick reads the code,
// department and section of a line as they were built, and an order line
// that kept only the text finds the whole line again.
//
// A line is never edited in place: giving a line back (a refused tick, an
// order line removed) takes it out and adds its text again, which puts it
// back unticked at its sorted place. Nothing here raises the list's Click.
//
//     lstListXray->addLine(CatalogueLine::departmentLine("XR ", description, code));
//     const CatalogueLine &picked = lstListXray->line(row);
//     lstListXray->giveBack(row, picked.text);
#pragma once

#include "catalogueline.h"

#include "platform/forms/checklist.h"

#include <QHash>
#include <vector>

class CatalogueList : public CheckList
{
    Q_OBJECT
public:
    CatalogueList(const QString &name, QWidget *parent);

    // Adds the line unticked at its sorted place; returns the place.
    int addLine(const CatalogueLine &line);
    // Empties the list and forgets every line it held.
    void clearLines();

    // The fields of the line at a place (an empty line outside the list).
    CatalogueLine line(int row) const;
    // The place of the line with this text, -1 when the list holds none.
    int find(const QString &text) const;
    // The place of a line as an order line recorded it: `row` when the text
    // still stands there, else wherever the text stands now (-1 for none).
    int locate(int row, const QString &text) const;

    // Takes the line at `row` out and adds `text` again, unticked, in its
    // sorted place (its fields are those the list knew for the text).
    // Returns the new place.
    int giveBack(int row, const QString &text);

private:
    std::vector<CatalogueLine> m_lines;
    QHash<QString, int> m_byText; // text -> index into m_lines
};
