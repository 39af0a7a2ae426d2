// Tab 0 "&Send Requests": the frame "Common Diagnostic Exams" with the
// examination orders' area (catalogue lists, order grid mshflexOrders,
// Save, Delete and Exit cmdExit) and the chart's action panel, the nine
// buttons cmdNextPatient(0) to (8) along its right side.
//
// The order area belongs to the examination orders: until they are built
// it holds the order grid with its caption row and one empty line, Exit,
// and a note in place of the lists.
#pragma once

#include "charttab.h"

class FlexGrid;
class QGroupBox;
class QPushButton;

class SendRequestsTab : public ChartTab
{
    Q_OBJECT
public:
    explicit SendRequestsTab(frmFinal &chart);

    QGroupBox *fraCommonExams = nullptr;
    FlexGrid *mshflexOrders = nullptr;
    QPushButton *cmdExit = nullptr;

    // Empties the order grid to its caption row and one empty line and
    // refills the catalogue lists.
    void Load_ExamCatalogues();

private:
    void buildActionPanel();
};
