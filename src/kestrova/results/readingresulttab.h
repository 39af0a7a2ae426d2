// The Nuclear (6) and Pulmonary (7) tabs of the result strip: one class, a
// design a tab. A tab lists its department's released results of the
// admission from its result procedure, shows the clicked result's details in
// five boxes and its reading in the interpretation box, and carries the
// buttons (0) Refresh and (1) Exit. The chart hides both tabs for good; they
// behave as told here once shown.
//
// The pulmonary interpretation box takes typing, but nothing reads it back:
// the next row click or load replaces what was typed.
#pragma once

#include "departmentresulttab.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"

#include <QPushButton>

class FlexGrid;
class QGroupBox;
class TextArea;

struct ReadingTabDesign
{
    const char *procedure;      // STATION..Nurse_GetNuclear
    const char *grid;           // mshflexNuclear
    const char *info;           // lblNuclearInfo
    // The caption of each detail and its element of the info array:
    // transaction number, transaction date, result date, examination, doctor.
    const char *captions[5];
    int captionElements[5];
    const char *frame;          // fraInterpretation
    const char *interpretation; // txtNucInterp
    bool readOnly;              // the interpretation box
    int interpretationHeading;  // lblHead element of "Interpretation"
    int listHeading;            // lblHead element of "List of Examinations"
    const char *buttons;        // cmdNuclear
    const char *exitCaption;    // "&Exit"
};

class ReadingResultTab : public DepartmentResultTab
{
    Q_OBJECT
public:
    static const ReadingTabDesign kNuclear, kPulmonary;

    // The headings go into the strip's lblHead array.
    ReadingResultTab(Workstation &ws, ResultsHost &chart, const ReadingTabDesign &design, ControlArray<Label> &lblHead,
                     QWidget *parent = nullptr);

    enum Button { kRefresh = 0, kExit = 1 };
    // The info array's elements of the detail boxes.
    enum Box { kTransNoBox = 5, kTransDateBox = 6, kResultDateBox = 7, kExamNameBox = 8, kDoctorBox = 9 };

    const ReadingTabDesign &design() const { return m_design; }
    ControlArray<Label> info;
    FlexGrid *list = nullptr;
    QGroupBox *frame = nullptr;
    TextArea *interpretation = nullptr;
    ControlArray<QPushButton> buttons;

    // Get_NuclearResults or Get_PulmoResults.
    void load() override;
    void reset() override;

    void list_Click();
    void buttons_Click(int index);

private:
    void build(ControlArray<Label> &lblHead);
    void clearDetails();

    const ReadingTabDesign &m_design;
};
