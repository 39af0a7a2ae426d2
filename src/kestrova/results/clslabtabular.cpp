/*
 * Lays out one admission's laboratory results as a grid with an exam to a row and a day to a
 * column. One procedure gives the number of days and the first day, a second gives the results,
 * and each result finds its column through a map keyed by the day's heading text. Records are
 * merged into one row only when they follow each other, so the result depends on their arriving
 * grouped by section and exam. The workstation holds one shared object, and m_admissionNumber must
 * be set before Load_Results reads it.
 */
#include "clslabtabular.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QHash>
#include <algorithm>
#include <QRegularExpression>
#include <optional>

namespace {

using values::trimBlanks;

const QString kExamHeading = QStringLiteral("             EXAMINATION");
const QString kNormalValuesHeading = QStringLiteral("NORMAL VALUES");
// A start date of 01/01/00 is the databases' way of saying there is none.
const QString kNoStartDate = QStringLiteral("01/01/00");

// Serves both as the column heading and as the key of the day map, so headings and result dates
// have to go through this same format.
QString dayText(const QDate &day) { return day.toString(QStringLiteral("MM/dd/yy")); }

// The day column a result goes into, by the day's heading; -1 for none.
int dayColumnOf(const QHash<QString, int> &days, const Value &resultDate)
{
    // The time of day is dropped, so two results of one day share a column. A null or invalid
    // date, or a day outside the headed span, gives -1.
    if (resultDate.isNull())
        return -1;
    const QDateTime when = resultDate.toDateTime();
    return when.isValid() ? days.value(dayText(when.date()), -1) : -1;
}

} // namespace

clsLabTabular::clsLabTabular(Workstation &ws) : m_ws(ws) {}

// Creates the object on the first call and keeps it in the workstation, so later callers get the
// same one along with the admission number it holds.
clsLabTabular &clsLabTabular::shared(Workstation &ws)
{
    if (!ws.LabTabular)
        ws.LabTabular = std::make_shared<clsLabTabular>(ws);
    return *ws.LabTabular;
}

QString clsLabTabular::resultText(const Value &result)
{
    QString text;
    if (result.kind() == Value::Kind::Integer || result.kind() == Value::Kind::Real) {
        text = values::decimalText(result.toDouble());
    } else {
        text = trimBlanks(result.toString());
        // Plain decimal digits read the same as a number stored as one;
        // words ("NEGATIVE", "+1") stay as the laboratory wrote them.
        static const QRegularExpression plainDecimal(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
        if (!plainDecimal.match(text).hasMatch())
            return text;
        text = values::decimalText(text.toDouble());
    }
    // Drops the zero before the point: 0.75 is shown as .75 and -0.75 as -.75, while 10.5 and 0
    // stay as they are.
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

void clsLabTabular::Load_Results(FlexGrid &grid)
{
    Connection &db = m_ws.CurrentUser().SQLConnection();
    const ValueList admission = {Value(trimBlanks(m_admissionNumber))};

    const Recordset span = db.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), admission);
    int maxcol = 0;
    QDate start;
    if (!span.isEof()) {
        // Clamped as a 64-bit number before it is narrowed to int. A negative count becomes 0, and
        // the three extra columns still fit within 32767.
        maxcol = int(std::clamp<qint64>(span.field(u"maxcol").toInteger(), 0, 32767 - 3));
        const QDateTime first = span.field(u"StartDate").toDateTime();
        // The year has two digits here, so 1900 and 2000 both count as no start date.
        if (first.isValid() && dayText(first.date()) != kNoStartDate)
            start = first.date();
    }
    // Both calls are made before the grid is touched, so if one throws, the old contents remain.
    const Recordset rows = db.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), admission);
    // Exam, normal values and the hidden exam code are the three extra columns. With maxcol 5
    // there are 8 columns: days in 2 to 6 and the code in 7.
    const int cols = maxcol + 3;
    const int codeCol = cols - 1;

    grid.clear();
    grid.setCols(cols);
    grid.setRows(rows.isEof() ? 3 : 2);
    grid.setFixedCols(2);
    grid.setColWidth(0, kExamWidth);
    grid.setColWidth(1, kNormalValuesWidth);
    grid.setColWidth(codeCol, 0);

    if (!rows.isEof()) {
        QHash<QString, int> days;
        for (int c = 2; c <= cols - 2; ++c) {
            grid.setColWidth(c, kDayWidth);
            // Without a start date the map stays empty: exams are still listed, but no result
            // finds a column.
            if (start.isValid()) {
                const QString heading = dayText(start.addDays(c - 2));
                grid.setTextMatrix(0, c, heading);
                days.insert(heading, c);
            }
        }
        grid.setTextMatrix(0, 0, kExamHeading);
        grid.setTextMatrix(0, 1, kNormalValuesHeading);

        const int sectionField = rows.fieldIndex(u"Section");
        const int examField = rows.fieldIndex(u"Exam");
        const int normalField = rows.fieldIndex(u"NormalValue");
        const int codeField = rows.fieldIndex(u"LabExamID");
        const int dateField = rows.fieldIndex(u"Resultdate");
        const int resultField = rows.fieldIndex(u"result");
        auto text = [&](int row, int field) { return field < 0 ? QString() : rows.value(row, field).toString(); };

        QString section = text(0, sectionField);
        bool headingShown = false;
        // The row for the next section heading. After each new exam it is the blank row at the
        // bottom. Example: heading in row 1, exams in rows 2 and 3, blank row 4. A section change
        // adds row 5, the heading goes into row 4 and the next exam into row 5.
        int nextHeading = 1;
        // None at the start and after a section change.
        std::optional<QString> previousExam;
        grid.setBackColor(forms::bgrColor(kBackColor));
        for (int r = 0; r < rows.recordCount(); ++r) {
            if (trimBlanks(text(r, sectionField)) != trimBlanks(section)) {
                section = text(r, sectionField);
                grid.addItem(QString()); // room for the new section's heading
                headingShown = false;
                // An exam of the new section is a new row, whatever its name.
                previousExam.reset();
            }
            if (!headingShown) {
                grid.setTextMatrix(nextHeading, 0, trimBlanks(section));
                ++nextHeading;
                headingShown = true;
            }
            // True only for the very first record: the heading has taken row 1 and the exam needs
            // a row below it.
            if (grid.rows() == 2)
                grid.addItem(QString());
            const QString exam = text(r, examField);
            const int day = dateField < 0 ? -1 : dayColumnOf(days, rows.value(r, dateField));
            const QString result = resultField < 0 ? QString() : resultText(rows.value(r, resultField));
            if (previousExam && exam == *previousExam) {
                // The last row is the blank one kept ready, so the exam written before is the
                // second from the bottom.
                const int row = grid.rows() - 2;
                grid.setTextMatrix(row, 0, u' ' + exam);
                grid.setTextMatrix(row, 1, trimBlanks(text(r, normalField)));
                if (day >= 0) {
                    const QString cell = grid.textMatrix(row, day);
                    // A second result on the same day is appended, giving for example "5.2, 6.1".
                    grid.setTextMatrix(row, day, cell.isEmpty() ? result : trimBlanks(cell) + QStringLiteral(", ") + result);
                }
            } else {
                previousExam = exam;
                const int row = grid.rows() - 1;
                grid.setTextMatrix(row, 0, u' ' + exam);
                grid.setTextMatrix(row, 1, text(r, normalField));
                grid.setTextMatrix(row, codeCol, text(r, codeField));
                if (day >= 0)
                    grid.setTextMatrix(row, day, result);
                grid.addItem(QString());
                ++nextHeading;
            }
        }
        // Removes the blank row left ready after the last exam.
        if (grid.rows() > 2)
            grid.removeItem(grid.rows() - 1);
    }

    // Days without any result leave the view.
    for (int c = 2; c < cols; ++c) {
        bool any = false;
        // Starts at row 1 because the date heading in row 0 would make every day look used. The
        // loop also passes over the code column, whose width is already 0.
        for (int r = 1; r < grid.rows() && !any; ++r)
            any = !grid.textMatrix(r, c).isEmpty();
        if (!any)
            grid.setColWidth(c, 0);
    }
}
