// The department exam pickers: six small windows, one a department without
// a list of its own on the chart (rehabilitation, CT-scan, pulmonary,
// audiometry, nuclear medicine, heart station), each holding the
// department's whole catalogue as a sorted check-box list, a hidden
// department box and an Exit button. They live in the workstation's forms
// registry: the chart's catalogue load creates them hidden and fills their
// lists, the other-departments list shows one modally, and Exit only hides
// it, so its ticks stay with their order lines.
//
// A tick orders the exam into the chart's order grid: the pending and
// processed-today checks, the remarks dialog, the price (not for
// audiometry, whose line has no amount and no STAT flag), then one order
// line that names the list and the line's text. Unticking takes that line
// out again. A line whose text stands in the order grid already gets no
// second line, before any check runs, so its tick and its order line never
// disagree. A refusal or a failing check takes the tick back. The request
// right and the guard ran when the other-departments list opened the picker.
//
//     CatalogueList *ct = departmentPickerList(ws, page, "lstListCT");   // creates frmCTfile, hidden
//     DepartmentPicker *picker = departmentPicker(ws, page, "CT");
//     unloadDepartmentPickers(ws, DepartmentPickers::AllButHeartStation);
#pragma once

#include "platform/forms/form.h"

#include <QPointer>
#include <QString>

class CatalogueList;
class SendRequestsPage;
struct CatalogueLine;
class QPushButton;
class TextBox;
class Workstation;

class DepartmentPicker : public Form
{
    Q_OBJECT

public:
    CatalogueList *list() const { return m_list; }
    QPushButton *exitButton() const { return m_exit; }
    TextBox *departmentBox() const { return m_departmentBox; }
    // The department code its lines carry and its checks use ("CT").
    const QString &departmentCode() const { return m_departmentCode; }

    // The chart's order area the picker orders into (its order grid and its
    // other-departments list); nullptr once that has gone.
    SendRequestsPage *orders() const { return m_orders; }
    void setOrders(SendRequestsPage *orders) { m_orders = orders; }

    // The Click of the list: the pick or the removal of the current line,
    // by the tick it has now.
    void lstList_Click();
    // Sets LineInOrderList: some order line's STRING is ListLine, exactly.
    void Is_ListLineOrdered();
    // Takes out the first order line whose STRING is ListLine.
    void Remove_ListOrderLine();

    // The Exit button: unticks the other-departments line that opened the
    // picker (the department box's text) and hides the window, keeping its
    // list and ticks.
    void exitPicker();

    QString ListLine;
    bool LineInOrderList = false;

protected:
    // One design built six times; the pickers differ in names, places and
    // department, and audiometry in its pricing.
    struct Design
    {
        const char *name, *caption, *list, *exit, *departmentBox, *departmentCode;
        int window[4], listPlace[4], exitPlace[4], boxPlace[4]; // twips: left, top, width, height
        bool priced = true;                                      // amount and STAT flag on its lines
    };
    DepartmentPicker(Workstation &ws, const Design &design);

    // Closing the window by the system's keys does what Exit does.
    void closeEvent(QCloseEvent *event) override;

    Workstation &m_ws;

private:
    void pick(const CatalogueLine &line);
    void takeTickBack();

    CatalogueList *m_list;
    QPushButton *m_exit;
    TextBox *m_departmentBox;
    QString m_departmentCode;
    bool m_priced;
    QPointer<SendRequestsPage> m_orders;
};

class frmPTFile final : public DepartmentPicker
{
    Q_OBJECT
public:
    explicit frmPTFile(Workstation &ws);
    CatalogueList *lstListPT;
    QPushButton *cmdPTExit;
    TextBox *txtPtDept;
};

class frmCTfile final : public DepartmentPicker
{
    Q_OBJECT
public:
    explicit frmCTfile(Workstation &ws);
    CatalogueList *lstListCT;
    QPushButton *cmdCtexit;
    TextBox *txtCtdept;
};

class frmRTfile final : public DepartmentPicker
{
    Q_OBJECT
public:
    explicit frmRTfile(Workstation &ws);
    CatalogueList *lstListRTS;
    QPushButton *cmdRTExit;
    TextBox *txtRTdept;
};

class frmAudio final : public DepartmentPicker
{
    Q_OBJECT
public:
    explicit frmAudio(Workstation &ws);
    CatalogueList *lstListAudio;
    QPushButton *cmdAUexit;
    TextBox *txtAUDept;
};

class frmNuclear final : public DepartmentPicker
{
    Q_OBJECT
public:
    explicit frmNuclear(Workstation &ws);
    CatalogueList *lstListNuclear;
    QPushButton *cmdNUexit;
    TextBox *txtNUDept;
};

class frmHeart final : public DepartmentPicker
{
    Q_OBJECT
public:
    explicit frmHeart(Workstation &ws);
    CatalogueList *lstListHS;
    QPushButton *cmdHSexit;
    TextBox *txtHSDept;
};

// The list of a picker by the list's name ("lstListCT"), the picker created
// hidden when it is not loaded and told the order area it serves; nullptr
// for any other name.
CatalogueList *departmentPickerList(Workstation &ws, SendRequestsPage &orders, const QString &listName);
// The picker of a department code ("PT", "CT", "PA", "AU", "NU", "HS"), made
// and told as above; nullptr for any other code.
DepartmentPicker *departmentPicker(Workstation &ws, SendRequestsPage &orders, const QString &departmentCode);
// True for the six codes above.
bool isDepartmentPickerCode(const QString &departmentCode);

enum class DepartmentPickers { All, AllButHeartStation };
// Unloads the pickers with their ticks (the save keeps the heart-station
// picker loaded, the chart's close unloads all six).
void unloadDepartmentPickers(Workstation &ws, DepartmentPickers which);
