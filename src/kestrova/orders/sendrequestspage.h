// The chart's "&Send Requests" tab: the common laboratory, x-ray and
// ultrasound examinations in three sorted check-box lists, the list of the
// other departments, and the order grid mshflexOrders that collects what
// the nurse picks until it is saved and sent. The six department pickers'
// lists are filled here too, and the hidden profile grid keeps the members
// of the laboratory profiles ordered.
//
// Ticking a line orders the exam: the right to request, the chart's request
// guard, the pending and processed-today checks, the in-list test, the
// laboratory profile rules, the remarks dialog and the price, then one
// order line linked to its list line. Taking the tick away removes that
// order line; removing an order line (double-click or Delete) unticks its
// list line. A list line and its order line are never out of step, except
// after the closed-account refusal, which leaves the tick as the click left
// it. Nothing here writes to the database.
//
//     auto *page = new SendRequestsPage(ws, chart, fraCommonExams); // chart: the OrderHost; at (0, 0) in the frame
//     page->Load_ExamCatalogues();                               // at the chart's creation and load
//     if (page->hasUnsentLines()) ...                            // the chart's close
#pragma once

#include "orderhost.h"
#include "ordergrid.h"

#include <QWidget>
#include <vector>

class CatalogueList;
class FlexGrid;
class QPushButton;
class Workstation;
struct CatalogueLine;

class SendRequestsPage : public QWidget
{
    Q_OBJECT

public:
    SendRequestsPage(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);
    ~SendRequestsPage() override;

    // The chart that holds the area: its admission number and request guard,
    // for the pickers and the request entry that order into this grid.
    OrderHost &chart() const { return m_chart; }

    CatalogueList *lstListLaboratory;
    CatalogueList *lstListXray;
    CatalogueList *lstListUltra;
    CatalogueList *lstListOthers;
    FlexGrid *mshflexOrders;
    FlexGrid *mshflexProfileList; // never shown
    QPushButton *cmdLabMore;
    QPushButton *cmdXrayMore;
    QPushButton *cmdUltraMore;
    QPushButton *cmdSave;
    QPushButton *cmdDelete;
    QPushButton *cmdExit;

    // Empties both grids and refills the ten lists from the catalogues, every
    // line unticked; the remarks' specimen, transplant and dialysis codes go
    // back to "0". A catalogue that cannot be read is reported once the
    // others are in.
    void Load_ExamCatalogues();

    // The chart's read of its order: lines not sent yet, and all of them.
    bool hasUnsentLines() const { return ordergrid::holdsLines(*mshflexOrders); }
    QList<OrderLine> orderLines() const { return ordergrid::lines(*mshflexOrders); }
    // Places one line by the append rule (blank row 1 first, else a new last row).
    int Add_OrderLine(const OrderLine &line) { return ordergrid::append(*mshflexOrders, line); }
    // The order line of a list line just picked: its fields, quantity 1,
    // ExamAmount and the remarks answers, tied to the list line at index.
    OrderLine pickedOrderLine(const CatalogueLine &line, const QString &listName, int index) const;

    // The Click of the other-departments list: after the right and the
    // request guard, a ticked line opens its department's picker (PT, CT,
    // PA, AU, NU, HS) or request entry (MI, WC); see otherdepartments.cpp.
    void lstListOthers_Click(int row, bool ticked);
    // Request entry for MI and WC, modal, with its caption and department;
    // until request entry is built it says that it is not available yet.
    void Show_RequestEntry(const QString &caption, const QString &departmentCode);

    // The removal of the grid's current line (double-click, cmdDelete): its
    // list line unticked, its profile rows dropped, the row gone (the only
    // row blanked).
    void removeCurrentOrderLine();

    // Sets ExamInOrderList: some order line's CODE is CurrentExamCode
    // (trimmed, exact, whatever the department).
    void Is_InOrderList();
    // Takes out the first order line whose CODE is CurrentExamCode.
    void Remove_OrderLine();

    // Unticks the list line the order line of `row` came from (the list
    // named in its LIST), without raising the list's Click; a line from
    // request entry touches no list.
    void giveBackListLine(int row);
    // The list an order line names in LIST ("lstListCT" included, the picker
    // loaded hidden when it is not); nullptr for any other text.
    CatalogueList *orderList(const QString &listName);

    // The profile rules on the chart's grids, for request entry as well:
    // warns and answers whether an order line is a member in `profileGrid`,
    // and takes such lines out, unticking their list lines.
    bool checkOrderInProfile(const FlexGrid &profileGrid) const;
    void removeProfileMembers(const FlexGrid &profileGrid);

    // The Click of cmdLabMore ("LB"), cmdXrayMore ("XR") and cmdUltraMore
    // ("US"): the right to request and the chart's request guard for the
    // department, then request entry for it, modally.
    void searchExams(const QString &department);

    QString CurrentExamCode;
    bool ExamInOrderList = false;
    QString PickedListLine;

    // Save (cmdSave), and the chart's close when the nurse sends what is
    // left: the room check, the sign-in of a user with the right to request,
    // the requesting doctor, then every order line sent in one transaction
    // (log book, laboratory staging, direct charging) and the laboratory
    // request form. Afterwards the chart's status lists are reloaded and
    // the catalogues too, which empties the order grid; a save that failed
    // keeps the lines and their ticks for another try. (submitrequests.cpp)
    void Submit_Requests();
    // Sets PatientRoomChanged, and says where the patient lies now.
    void Check_PatientRoom(const ChartPatient &chart);
    bool PatientRoomChanged = false;
    // True when the user has laboratory lines staged.
    bool Has_StatRequests(const QString &userId);
    // The save's one transaction, once ValidatedUserID and the requesting
    // doctor are set: every order line to the log book, the laboratory lines
    // staged, the departments the settings name charged, the numbers taken.
    // False when it failed: rolled back, and said so. hadLaboratory tells
    // whether a laboratory request form is due.
    bool sendOrder(const ChartPatient &chart, bool *hadLaboratory = nullptr);

private:
    // What tells the three chart lists apart.
    struct ChartList
    {
        CatalogueList *list;
        QString listName;
        QString department; // "LB", "US", "XR"
        QString rightRefusal;
        bool laboratory;
    };

    void buildControls();
    void loadCatalogue(const char *procedure, CatalogueList *list, const QString &tag, bool laboratory, bool commonOnly);

    void listClicked(const ChartList &kind, int row, bool ticked);
    void refuseClick(CatalogueList &list, const QString &listName, bool ticked);
    void untick(const ChartList &kind, const CatalogueLine &line);
    void pick(const ChartList &kind, const CatalogueLine &line);
    bool passesProfileRules(bool &profileRowsAdded);
    void Restore_ListLine(CatalogueList &list);
    int linkedOrderRow(const QString &listName, const QString &text) const;

    bool signInToSave();
    bool Save_Requests(const ChartPatient &chart); // false: failed and rolled back
    void printLabRequestForm(const ChartPatient &chart);

    Workstation &m_ws;
    OrderHost &m_chart;
    std::vector<ChartList> m_chartLists;
};
