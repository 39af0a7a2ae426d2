// Tab 1 "Nurses Activity Request": the three request-status lists
// mshflexProcessed(0) processed, (1) pending, (2) with results, with
// Refresh cmdView(0) and Exit cmdView(1), and the unit-report links
// lblReports(0) to (6) under the heading "Reports".
//
// The lists belong to the examination orders, which fill them through
// Get_RequestStatus; until they are built the lists keep their captions
// and one empty line, and a note says so.
#pragma once

#include "charttab.h"
#include "platform/forms/controlarray.h"

class QPushButton;

class RequestStatusTab : public ChartTab
{
    Q_OBJECT
public:
    explicit RequestStatusTab(frmFinal &chart);

    ControlArray<QPushButton> cmdView{QStringLiteral("cmdView")};

    // Lays the three lists out empty: the caption row and one blank line.
    void Get_RequestStatus();

    // The links' colours: &H00C00000& at rest, &H0000FFFF& under the pointer.
    static QColor linkColor();
    static QColor hoverColor();

private:
    void buildLists();
    void buildLinks();
};
