/*
 * Runs the nursing pages' work under the common failure reporter, with other standard exceptions
 * recast as component errors, and reads the chart's name box, where a leading blank means no
 * patient, before an exit or a save.
 */
#include "nursingrecord.h"

#include "charthost.h"
#include "components/componenterror.h"
#include "kestrova/common/failuretext.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QLabel>

namespace nursingrecord {

bool runReported(const QString &errorText, const std::function<void()> &work)
{
    // A fault outside the data and the components is told the same way.
    return ::runReported(errorText, [&] {
        // The two known kinds are rethrown unchanged and must stay ahead of the general handler,
        // since the first matching one wins. Something thrown that is no std::exception passes
        // through unconverted.
        try {
            work();
        } catch (const DatabaseError &) {
            throw;
        } catch (const ComponentError &) {
            throw;
        } catch (const std::exception &e) {
            throw ComponentError(QString::fromLocal8Bit(e.what()));
        }
    });
}

void useChartFont(QWidget &page)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    page.setFont(font);
}

QLabel *caption(const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    forms::placeTwips(label, left, top, width, height);
    return label;
}

void closeChartWhenShown(ChartHost &chart)
{
    if (!chart.patientName().startsWith(u' '))
        chart.Close_Chart();
}

bool patientShown(ChartHost &chart) { return patientShown(chart.patientName(), chart.admissionNumber()); }

bool patientShown(const QString &patientName, const QString &admissionNumber)
{
    // The number is trimmed before the test, so one made of blanks counts as missing.
    if (!patientName.startsWith(u' ') && !values::trimBlanks(admissionNumber).isEmpty())
        return true;
    Dialogs::current().message(QStringLiteral("No patient is shown in the chart: nothing was saved."));
    return false;
}

} // namespace nursingrecord
