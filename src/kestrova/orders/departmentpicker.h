// The department exam pickers: six small windows, one a department without
// a list of its own on the chart (rehabilitation, CT-scan, pulmonary,
// audiometry, nuclear medicine, heart station), each holding the
// department's whole catalogue as a sorted check-box list, a hidden
// department box and an Exit button. They live in the workstation's forms
// registry: the chart's catalogue load creates them hidden and fills their
// lists, the other-departments list shows one modally, and Exit only hides
// it, so its ticks stay with their order lines.
//
//     CatalogueList *ct = departmentPickerList(ws, page, "lstListCT");   // creates frmCTfile, hidden
//     unloadDepartmentPickers(ws, DepartmentPickers::AllButHeartStation);
#pragma once

#include "platform/forms/form.h"

#include <QPointer>
#include <QString>

class CatalogueList;
class SendRequestsPage;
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

    // The Exit button: hides the window, keeping its list and ticks.
    void exitPicker();

protected:
    // One design built six times; the pickers differ in names, places and
    // department.
    struct Design
    {
        const char *name, *caption, *list, *exit, *departmentBox, *departmentCode;
        int window[4], listPlace[4], exitPlace[4], boxPlace[4]; // twips: left, top, width, height
    };
    DepartmentPicker(Workstation &ws, const Design &design);

    Workstation &m_ws;

private:
    CatalogueList *m_list;
    QPushButton *m_exit;
    TextBox *m_departmentBox;
    QString m_departmentCode;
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

enum class DepartmentPickers { All, AllButHeartStation };
// Unloads the pickers with their ticks (the save keeps the heart-station
// picker loaded, the chart's close unloads all six).
void unloadDepartmentPickers(Workstation &ws, DepartmentPickers which);
