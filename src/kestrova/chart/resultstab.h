// Tab 2 "&View  Results": the result strip tabSSTab2 with its nine tabs
// (x-ray, ultrasound, CT-scan, laboratory, heart station, and the hidden
// rehabilitation medicine, nuclear, pulmonary and neurology). The three
// radiology tabs carry their button arrays cmdResultX, cmdResultU and
// cmdCTExit: (0) Refresh, (1) Exit, (2) Print.
//
// The result lists belong to the results part of the system; until it is
// built every tab holds a note and only Exit works.
#pragma once

#include "charttab.h"

class ResultsTab : public ChartTab
{
    Q_OBJECT
public:
    explicit ResultsTab(frmFinal &chart);

    void Get_XrayResults();
};
