// The chart's "Nurses Activity Request" tab: what has become of the
// patient's requests, in three read-only lists the request service fills,
// mshflexProcessed(0) processed, (1) pending, (2) with results. A
// double-click on the pending list cancels the request of its current row.
//
// The one idea to hold on to: the pending list shows the service's record
// set as it comes (its own fields, in its order), and its last column is the
// request's identifier, which the status check and the revoke are given.
// The other two lists are laid out by their eleven named fields.
//
// A cancellation asks, in this order: the right "2" of the logged-in user,
// the request's status (another station's, revoked or processed items are
// refused with the reason), the nurse's confirmation, a fresh transaction
// sign-in by someone who also holds right "2", and inside the revoke's own
// transaction the status once more, so an item processed meanwhile stays.
// The lists are reloaded afterwards, except after a failure, which is shown
// as "Error While Canceling Request" and leaves the database untouched.
//
//     auto *lists = new RequestStatusPage(ws, chart, tabPage);   // at (0, 0) of the page
//     lists->Get_RequestStatus();    // raises on failure; reload() reports it
#pragma once

#include "platform/forms/controlarray.h"

#include <QWidget>

class FlexGrid;
class OrderHost;
class Recordset;
class Workstation;

class RequestStatusPage : public QWidget
{
    Q_OBJECT

public:
    enum List { kProcessed = 0, kPending = 1, kResults = 2 };

    RequestStatusPage(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);

    ControlArray<FlexGrid> mshflexProcessed{QStringLiteral("mshflexProcessed")};

    // Lays the three lists out afresh and fills them from the request
    // service (kinds "1", "2", "3") for the admission in the chart's header.
    // A list without records is disabled. A failing service or database
    // call raises, for the caller's own message.
    void Get_RequestStatus();
    // Get_RequestStatus with its failure shown ("Error While Loading
    // Requests"): the Refresh button and the chart's own reloads.
    void reload();

    // True when the request cannot be cancelled, after telling the nurse
    // why: requested by another station, revoked, or processed already.
    bool Check_RequestStatus(const QString &requestId);

    // The double-click on one of the three lists.
    void mshflexProcessed_DblClick(int index);

    // How many requests the service counts as pending for the admission;
    // -1 when it could not tell, after showing the failure.
    int pendingRequestCount();

private:
    void layoutList(int index);
    void fillList(FlexGrid &grid, Recordset &records);
    void showEmpty(FlexGrid &grid, bool named);
    void cancelCurrentRequest();
    bool signIn();
    Recordset requests(const char *kind) const;

    Workstation &m_ws;
    OrderHost &m_chart;
};
