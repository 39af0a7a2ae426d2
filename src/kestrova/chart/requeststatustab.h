// Tab 1 "Nurses Activity Request": the three request-status lists
// mshflexProcessed(0) processed, (1) pending, (2) with results, with
// Refresh cmdView(0) and Exit cmdView(1), and the unit-report links
// lblReports(0) to (6) under the heading "Reports".
//
// The lists, their loading and the cancellation belong to the examination
// orders (RequestStatusPage), which the page holds at its corner, under its
// headings, links and buttons.
#pragma once

#include "charttab.h"
#include "platform/forms/controlarray.h"

class QPushButton;
class RequestStatusPage;

class RequestStatusTab : public ChartTab
{
    Q_OBJECT
public:
    explicit RequestStatusTab(frmFinal &chart);

    ControlArray<QPushButton> cmdView{QStringLiteral("cmdView")};
    RequestStatusPage *statusLists = nullptr;

    // Reloads the three lists for the chart's patient; a failure is shown.
    void Get_RequestStatus();
    // The patient's pending requests as the request service counts them; -1
    // when it could not tell (the failure shown).
    int pendingRequestCount();

    // The links' colours: &H00C00000& at rest, &H0000FFFF& under the pointer.
    static QColor linkColor();
    static QColor hoverColor();

private:
    void buildLists();
    void buildLinks();
};
