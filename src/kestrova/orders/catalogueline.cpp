/*
 * Builds catalogue lines from raw row values. Each builder first turns Nulls into blanks, then
 * fills the padded text and the trimmed fields from the same values. The lists look a line up by
 * its exact text, so a change to the padding changes that key too.
 */
#include "catalogueline.h"

#include "platform/values/texts.h"

namespace {

constexpr int kDescriptionWidth = 50;
// Keeping 45 of the 50 columns leaves at least five blanks after a name; the list's delegate hides
// everything from the first run of two blanks on.
constexpr int kDescriptionKept = 45;
constexpr int kCodeWidth = 4;
constexpr int kSectionWidth = 3;

// A Null becomes one blank, as every catalogue reader takes it.
QString blankForNull(const Value &v)
{
    return v.isNull() ? QStringLiteral(" ") : v.toString();
}

QString nameOf(const QString &description)
{
    // first(1) below needs at least one character.
    if (description.isEmpty())
        return {};
    const QString kept = description.first(1).toUpper() + description.mid(1, kDescriptionKept - 1).toLower();
    return values::trimBlanks(kept);
}

} // namespace

QString CatalogueLine::descriptionField(const QString &description)
{
    return values::padRight(nameOf(description), kDescriptionWidth);
}

QString CatalogueLine::codeField(const QString &code)
{
    // "CBC" becomes " CBC"; a code of five characters is not cut and lengthens the line.
    return code.size() >= kCodeWidth ? code : QString(kCodeWidth - code.size(), u' ') + code;
}

CatalogueLine CatalogueLine::laboratoryLine(const Value &description, const Value &code, const Value &section)
{
    const QString name = blankForNull(description);
    const QString stored = blankForNull(section);
    const QString trimmedSection = values::trimBlanks(stored);
    // A short section is trimmed, then padded, so " HE" gives "HE "; one with three or more
    // characters goes in as stored, outer blanks included.
    const QString sectionField =
        trimmedSection.size() >= kSectionWidth ? stored : values::padRight(trimmedSection, kSectionWidth);
    const QString codeText = blankForNull(code);

    CatalogueLine line;
    line.text = descriptionField(name) + QStringLiteral("LB") + sectionField + codeField(codeText);
    line.department = QStringLiteral("LB");
    line.code = values::trimBlanks(codeText);
    line.description = nameOf(name);
    line.section = trimmedSection;
    return line;
}

CatalogueLine CatalogueLine::departmentLine(const QString &tag, const Value &description, const Value &code)
{
    const QString name = blankForNull(description);
    const QString codeText = blankForNull(code);

    CatalogueLine line;
    line.text = descriptionField(name) + tag + codeField(codeText);
    line.department = values::trimBlanks(tag);
    line.code = values::trimBlanks(codeText);
    line.description = nameOf(name);
    return line;
}

CatalogueLine CatalogueLine::otherDepartmentLine(const Value &itemName, const Value &revenueId)
{
    CatalogueLine line;
    line.description = values::trimBlanks(blankForNull(itemName));
    line.department = values::trimBlanks(blankForNull(revenueId));
    // The name keeps its stored case and full length here, so the department has no fixed column.
    line.text = line.description + QString(30, u' ') + line.department;
    return line;
}
