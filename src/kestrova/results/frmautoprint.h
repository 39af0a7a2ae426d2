// The unit's verified results that wait for printing, one tab a department
// (Laboratory, Xray, CT-Scan, Ultrasound), opened modally by the main
// window's results button. A row prints one at a time (Print Tagged, on the
// row clicked) or a whole list at once (Print All); each printed result is
// marked printed (STATION..sp_Comm_UpdateMasterFile) so that it leaves the
// lists, and the lists reload. A result that could not be printed stays
// listed and the nurse is told which one. When no list has a row the window
// says so and closes; at opening it then never shows.
//
//     frmAutoPrint &list = ws.forms().get<frmAutoPrint>(ws);   // loads the lists
//     if (!list.isUnloading())
//         Dialogs::current().showModal(list);
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QPushButton>
#include <array>

class FlexGrid;
class QLabel;
class QProgressBar;
class TabStrip;
class Workstation;

class frmAutoPrint : public Form
{
    Q_OBJECT
public:
    explicit frmAutoPrint(Workstation &ws, QWidget *parent = nullptr);

    enum Tab { Laboratory, Xray, CTScan, Ultrasound };

    TabStrip *tabViewResults = nullptr;
    FlexGrid *grdResults = nullptr;
    ControlArray<FlexGrid> mshflexRadiology{QStringLiteral("mshflexRadiology")}; // (0) x-ray, (1) CT-scan, (2) ultrasound
    QLabel *lblStatus = nullptr, *lblXray = nullptr, *lblCT = nullptr, *lblUltra = nullptr;
    QProgressBar *pbarPrint = nullptr, *pbarXray = nullptr, *pbarCT = nullptr, *pbarUltra = nullptr;
    QPushButton *cmdAll = nullptr, *cmdXrayPrintAll = nullptr, *cmdPrintAllCT = nullptr, *cmdPrintAllUltra = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPrintTag = nullptr, *cmdPrintCT = nullptr, *cmdPrintUltra = nullptr;
    QPushButton *cmdClose = nullptr, *cmdXrayExit = nullptr, *cmdCTExit = nullptr, *cmdUltraExit = nullptr;

    bool HasLabResults = false, HasXrayResults = false, HasCTResults = false, HasUltraResults = false;

    // The controls of one tab, by its number.
    FlexGrid &gridOf(int tab) const;
    QPushButton &printTaggedOf(int tab) const;
    QPushButton &printAllOf(int tab) const;
    QLabel &statusOf(int tab) const;
    QProgressBar &progressOf(int tab) const;

    void Load_AllLists();
    void Get_LabList() { loadList(Laboratory); }
    void Get_XrayList() { loadList(Xray); }
    void Get_CTList() { loadList(CTScan); }
    void Get_UltraList() { loadList(Ultrasound); }
    void Set_GridWidths();
    void Arrange_Tabs();

    void printTagged(int tab);
    void printAll(int tab);

    // "mm/dd/yyyy hh:mm:ss AM/PM" of the first 19 characters when they read
    // as a date and time, else those characters as they are.
    static QString listedDate(const QString &text);

protected:
    void load() override;

private:
    void loadList(int tab);
    bool &hasResults(int tab);
    void enableTab(int tab, bool on);
    // Prints the row and marks it printed; false (nothing marked) when it
    // could not be printed.
    bool printRow(int tab, int row);
    bool Print_LabResult(int row);
    bool printRadiologyResult(int tab, int row);
    void Mark_ResultPrinted(const QString &requestNumber, const QString &mark);
    QString rowName(int tab, int row) const;
    void tellNotPrinted(const QStringList &rows);

    Workstation &m_ws;
    // A row the nurse clicked in each tab's current list; -1 after a reload.
    std::array<int, 4> m_tagged{-1, -1, -1, -1};
};
