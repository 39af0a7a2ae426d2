// Entry for medicines administered: the medicines the pharmacy posted to
// the chart's admission, each with what the unit gave of it so far; a
// click selects one and shows its earlier administrations; Save records one
// administration of the selected medicine (when, by whom, how much) and
// reads the list again, the same medicine staying selected.
//
// Save waits for a selection, and the quantity rule reads the selected
// medicine's own figures, never the row the keyboard moved to: what is
// saved is always what the value boxes show.
//
//     frmAdministeredMeds meds(ws, chart, chartWindow);   // chart: the OrderHost of the open patient
//     Dialogs::current().showModal(meds);                 // returns on Exit
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <functional>

class FlexGrid;
class OrderHost;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
class Workstation;

class frmAdministeredMeds : public Form
{
    Q_OBJECT

public:
    frmAdministeredMeds(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);

    static constexpr int kSave = 0;
    static constexpr int kExit = 1;

    QGroupBox *fraPostedMeds;
    FlexGrid *mshflexMeds;
    QGroupBox *fraPosting;
    ControlArray<QLabel> lblMed{QStringLiteral("lblMed")}; // (0)-(3) captions, (4)-(7) the selection's values
    QGroupBox *fraDetails;
    FlexGrid *mshflexDetails;
    QGroupBox *fraEntry;
    ControlArray<QLabel> lblInfo{QStringLiteral("lblInfo")}; // (2) the administering employee
    QDateTimeEdit *dtpADM;
    QPushButton *cmdUserSearch;
    TextBox *txtQuantity;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")}; // (0) Save, (1) Exit

    // The selection the last click on the list set.
    QString MedIDNum, MedDrugCode, MedRequestNum;

    void mshflexMeds_Click();
    void cmdUserSearch_Click();
    void cmdOption_Click(int index);

protected:
    void load() override;

private:
    void Load_PostedMedicines();
    void Load_AdministrationDetails(int row);
    void selectRow(int row);
    void setUpDetails();
    void showServerNow();
    void Save();
    // The list row of the selected posting; 0 when it is not listed.
    int selectedRow() const;
    // Reports a failed database call under the action's "Error While ...".
    bool succeeded(const QString &action, const std::function<void()> &work);

    Workstation &m_ws;
    OrderHost &m_chart;
    // The selected posting's figures as the list last read them.
    double m_posted = 0, m_administered = 0;
    bool m_selected = false;
};
