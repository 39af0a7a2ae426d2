// The chart's "Vita&L Signs" tab: one set of vital signs at a time for the
// admission in the chart's header, and the readings recorded so far (read
// through the request service). Every visit of the tab runs
// Get_VitalSigns, which empties the boxes and reloads the list.
//
// The boxes take digits, "." and "/" only; a decimal comma types as the
// point it means. Save refuses a box that holds no number (the "/" of a
// blood pressure stands between its two boxes). Enter checks the value against
// its usual range and asks "Is this Entry Correct ?" outside it: a warning,
// since after Yes the value stands as typed. Enter accepted in the pulse
// box enables Save; the chart sets Save's state at its load (enabled for an
// in-patient).
#pragma once

#include "platform/forms/controlarray.h"

#include <QWidget>

class ChartHost;
class FlexGrid;
class QPushButton;
class TextBox;
class Workstation;
struct KeyPress;

class VitalSignsPage : public QWidget
{
    Q_OBJECT
public:
    VitalSignsPage(Workstation &ws, ChartHost &chart, QWidget *parent = nullptr);

    // Empties the boxes, puts the focus in the systolic box and reloads the
    // history list.
    void Get_VitalSigns();

    ControlArray<TextBox> txtBloodPressure{QStringLiteral("txtBloodPressure")}; // 0 systolic, 1 diastolic
    TextBox *txtTemperature;
    TextBox *txtRespiratoryrate;
    TextBox *txtPulserate;
    QPushButton *cmdSaveVitalSign;
    ControlArray<QPushButton> cmdVitalExit{QStringLiteral("cmdVitalExit")}; // 0 Exit, 1 Refresh
    FlexGrid *mshflexProcessed3; // the history grid, "mshflexProcessed(3)"

private:
    // The boxes in their tab order.
    enum Box { Systolic, Diastolic, Temperature, Respiration, Pulse, BoxCount };

    TextBox *box(Box which) const;
    void entryKeyPress(Box which, KeyPress &key);
    void enterPressed(Box which);
    void cmdSaveVitalSign_Click();
    void cmdVitalExit_Click(int index);
    void emptyBoxes();
    void loadHistory();

    Workstation &m_ws;
    ChartHost &m_chart;
};
