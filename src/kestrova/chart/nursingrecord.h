// What the nursing-record pages share: running a save or a load so that a
// failure of the database or of a component is reported and the program
// goes on, the exit rule of the pages that close the chart only when a
// patient is shown, and the rule that a save needs a patient.
#pragma once

#include <QString>
#include <functional>

class ChartHost;
class QLabel;
class QWidget;

namespace nursingrecord {

// Runs work; when it throws, shows errorText followed directly by the
// failure's description (OK button, no icon, the program's title) and
// answers false. A transaction the work holds is rolled back by its guard.
bool runReported(const QString &errorText, const std::function<void()> &work);

// The chart's own font (Arial 8.25), which a page shows in also when it
// stands alone.
void useChartFont(QWidget &page);

// A plain label placed in twips, as the pages' captions are.
QLabel *caption(const QString &text, QWidget *parent, int left, int top, int width, int height = 255);

// Exit of the notes and profile pages: closes the chart unless its name box
// begins with a blank (no patient shown).
void closeChartWhenShown(ChartHost &chart);

// Whether the chart's header shows a patient; a save asks first, and
// without one says that nothing was saved, writing nothing (a record under
// an empty admission number belongs to nobody).
bool patientShown(ChartHost &chart);
// The same from the header's name box (txtPatient) and number box (txtId).
bool patientShown(const QString &patientName, const QString &admissionNumber);

} // namespace nursingrecord
