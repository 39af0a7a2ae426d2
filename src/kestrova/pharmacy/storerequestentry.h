// What the pharmacy and central-supply request entry windows share: a fixed
// modal dialog with the keyed entry grid over its top, the prompt line and
// the Delete, Save and Cancel buttons under it, the checks of an item
// already pending or processed today, and the save. Each window adds its
// own code lookup and its differences of layout and save.
//
// The save: the sign-in (again for as long as the nurse wants to save), then
// the window's own step (the requesting doctor, for the pharmacy), then one
// transaction that reads the server's time once and writes one log-book
// line per complete row; the window closes when it has committed. A failure
// inside the transaction rolls the whole save back and keeps the window
// with all its rows, so Save can be pressed again.
//
//     frmPHEntry entry(ws, chart, chartWindow);   // chart: the OrderHost of the open patient
//     Dialogs::current().showModal(entry);        // returns when the window has closed
#pragma once

#include "kestrova/orders/keyedentrygrid.h"
#include "kestrova/orders/nurselogbook.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <optional>

class FlexGrid;
class OrderHost;
class QLabel;
class QPushButton;
class TextBox;
class Workstation;

class StoreRequestEntry : public Form
{
    Q_OBJECT

public:
    ~StoreRequestEntry() override;

    static constexpr int kSave = 0;
    static constexpr int kCancel = 1;
    static constexpr int kDelete = 2;

    KeyedEntryGrid *entry;
    FlexGrid *mshflexEntry;
    TextBox *txtEntry;
    QLabel *lblMessage;
    ControlArray<QPushButton> cmdMedOption{QStringLiteral("cmdMedOption")}; // (0) Save, (1) Cancel, (2) Delete

    void cmdMedOption_Click(int index);

protected:
    // Where the prompt line and the buttons stand (twips); the grid always
    // covers the top of the window.
    struct Layout
    {
        int promptLeft, promptWidth;
        int deleteLeft, saveLeft, cancelLeft, buttonWidth;
    };
    struct SaveTexts
    {
        QString failure; // before the description of what failed
        QString noRight; // a signature without the right to request
    };

    StoreRequestEntry(Workstation &ws, OrderHost &chart, StoreDepartment department, EntryPolicy policy,
                      const QString &caption, const Layout &layout, const SaveTexts &texts, QWidget *parent);

    // Enter in the code column.
    virtual Commit Lookup_Code(KeyedEntryGrid &grid, int row) = 0;
    // Every button click starts here.
    virtual void beforeClick() {}
    // Between the sign-in and the transaction.
    virtual void afterSignIn() {}

    // The item of the drug lookup's last search, with its price as the row
    // shows it, put into the editor; an unknown or inactive one is refused
    // (nullopt), and nothing of it stays in the editor or the code cell.
    struct FoundItem
    {
        QString code, name, price;
    };
    std::optional<FoundItem> takeFound(int row, bool found);
    // The item is pending for the admission, or was processed today and is
    // not to be repeated: each check has said so.
    bool isPendingOrRepeated(const QString &code);
    // A refused code leaves neither the editor nor the row's code cell.
    void dropCode(int row);
    QString admissionNumber() const;

    Workstation &m_ws;
    OrderHost &m_chart;

private:
    void Save();
    void writeRequests();

    StoreDepartment m_department;
    SaveTexts m_texts;
};
