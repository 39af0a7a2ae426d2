// The Neurology tab (8) of the result strip: the neurology examinations of
// the admission (STATION..Nurse_GetNeuro), and the buttons (0) Refresh,
// (1) View and (2) Exit. A row click enables View; View shows the current
// row's report: an EEG ("EEGReport.Rpt") for the section "A", otherwise the
// EMG and nerve conduction study ("EMG-NCVReport.Rpt") with its two data
// subreports, both files lying beside the program. View stays enabled;
// only a load that finds nothing disables it again. The chart hides the tab
// for good; it behaves as told here once shown.
#pragma once

#include "departmentresulttab.h"

#include "platform/forms/controlarray.h"

#include <QPushButton>

class FlexGrid;
class QLabel;

class NeurologyResultTab : public DepartmentResultTab
{
    Q_OBJECT
public:
    NeurologyResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent = nullptr);

    enum Button { kRefresh = 0, kView = 1, kExit = 2 };
    enum Column { kSection = 6, kFileNumber = 7 };

    QLabel *imgRequest = nullptr; // the picture strip, element 17 of the chart's image array
    FlexGrid *mshflexNeuro = nullptr;
    ControlArray<QPushButton> cmdNeuro{QStringLiteral("cmdNeuro")};
    QPushButton *viewButton() const { return cmdNeuro[kView]; }

    // Get_NeuroResults.
    void load() override;
    void reset() override;

    void mshflexNeuro_Click();
    void cmdNeuro_Click(int index);

private:
    void build();
    void view();
};
