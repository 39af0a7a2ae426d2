// The Rehab. Medicine tab (5) of the result strip: the rehabilitation
// department's released results of the admission (STATION..Nurse_GetPT),
// and for the clicked one its result, initial evaluation and endorsement,
// each in a read-only text box filling a frame of fraPT. The tab has no
// buttons; the chart hides it for good and it behaves as told here once
// shown.
#pragma once

#include "departmentresulttab.h"

#include "platform/forms/controlarray.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class TextArea;

class RehabResultTab : public DepartmentResultTab
{
    Q_OBJECT
public:
    RehabResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent = nullptr);

    // The boxes: 0 the result, 1 the initial evaluation, 2 the endorsement.
    enum Box { kResult = 0, kInitialEvaluation = 1, kEndorsement = 2 };

    QLabel *lblPT = nullptr;
    FlexGrid *mshflexPT = nullptr;
    ControlArray<QGroupBox> fraPT{QStringLiteral("fraPT")};
    ControlArray<TextArea> txtPT{QStringLiteral("txtPT")};

    // Get_PTResults.
    void load() override;
    void reset() override;

    void mshflexPT_Click();

private:
    void build();
    void clearBoxes();
};
