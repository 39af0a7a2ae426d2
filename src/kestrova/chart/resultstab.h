// Tab 2 "&View  Results": the result strip tabSSTab2 of the results part of
// the system, hosted at the page's corner. The page is what the strip reads
// of the chart (its header boxes, its close, its report service), and it
// hands the chart the controls the chart's load and other screens reach:
// the strip and the button arrays cmdResultX, cmdResultU and cmdCTExit.
#pragma once

#include "charttab.h"
#include "kestrova/results/resultshost.h"

class ResultsStrip;

class ResultsTab : public ChartTab, public ResultsHost
{
    Q_OBJECT
public:
    explicit ResultsTab(frmFinal &chart);

    ResultsStrip *strip = nullptr;

    void Get_XrayResults();
    // The lists, boxes and Print buttons as a chart opened for a patient shows them.
    void reset();

    // ---- what the strip reads of the chart (ResultsHost)
    QString admissionNumber() const override;
    ResultsPatient resultsPatient() const override;
    void Close_Chart() override;
    ReportService &reportService() override;
};
