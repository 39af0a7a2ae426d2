// The lines of the examination lists: what the nurse reads in a list, laid
// out in fixed character columns, together with the fields the line was
// built from. The text is what the list shows and what an order line keeps
// to find its list line again; the fields are what a pick reads, so nothing
// ever cuts a line back into its parts by character position.
//
//     CatalogueLine l = CatalogueLine::laboratoryLine(Value("COMPLETE BLOOD COUNT"), Value("CBC"), Value("HEM"));
//     l.text        // "Complete blood count" + 30 blanks + "LBHEM CBC"
//     l.code        // "CBC"
//
// A laboratory line: description field (50 characters), "LB", the section
// (3), the code (4). Any other catalogue line: description field, the
// department tag ("XR "), the code (4). A line of the other-departments
// list: the department's name, 30 blanks, its revenue code.
#pragma once

#include "platform/values/value.h"

#include <QString>

struct CatalogueLine
{
    QString text;        // the whole line as the list shows it
    QString department;  // "LB", "XR", ... trimmed
    QString code;        // the exam code, trimmed; empty on an other-departments line
    QString description; // the exam's name as the line shows it (at most 45 characters), trimmed
    QString section;     // laboratory section, trimmed; empty elsewhere

    // A Null field of the catalogue row counts as one blank.
    static CatalogueLine laboratoryLine(const Value &description, const Value &code, const Value &section);
    // tag: the department code with its trailing blank ("XR ").
    static CatalogueLine departmentLine(const QString &tag, const Value &description, const Value &code);
    static CatalogueLine otherDepartmentLine(const Value &itemName, const Value &revenueId);

    // The description field: first character in capitals, the next 44 in
    // small letters, trimmed, padded with blanks to 50.
    static QString descriptionField(const QString &description);
    // The code as stored, with a blank before it for each character it falls
    // short of four.
    static QString codeField(const QString &code);
};
