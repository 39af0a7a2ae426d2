// Tab 0 "&Send Requests": the frame "Common Diagnostic Exams" with the
// examination orders' area (its catalogue lists, the order grid
// mshflexOrders, Save, Delete and Exit) and the chart's action panel, the
// nine buttons cmdNextPatient(0) to (8) along its right side.
#pragma once

#include "charttab.h"

class QGroupBox;
class SendRequestsPage;

class SendRequestsTab : public ChartTab
{
    Q_OBJECT
public:
    explicit SendRequestsTab(frmFinal &chart);

    QGroupBox *fraCommonExams = nullptr;
    SendRequestsPage *orders = nullptr; // the order area, at the frame's corner

private:
    void buildActionPanel();
};
