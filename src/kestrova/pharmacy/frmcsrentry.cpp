/*
 * Turns what the nurse types for central supply into a filled request row on the shared
 * store-request form. The constructor gives the base class the department, entry policy and
 * messages, and the base works through two overrides: Lookup_Code resolves and checks one code,
 * and beforeClick empties the requesting doctor held in the workstation. Lookup_Code writes its
 * cells only after the item is found and both repeat checks have passed.
 */
#include "frmcsrentry.h"

#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textbox.h"
#include "platform/values/numbers.h"

const QString frmCSREntry::kLocation = QStringLiteral("21");

frmCSREntry::frmCSREntry(Workstation &ws, OrderHost &chart, QWidget *parent)
    : StoreRequestEntry(ws, chart, StoreDepartment::CentralSupply, EntryPolicies::frmCSREntry(),
                        QStringLiteral("Central Supply Request Entry"), {120, 4755, 4980, 6120, 7200, 975},
                        {QStringLiteral("Error While Saving Supply Requests  "),
                         QStringLiteral("Sorry you don't have access right to Request Central Supplies!")},
                        parent)
{
    setObjectName(QStringLiteral("frmCSREntry"));
}

// Supplies are requested without a requesting doctor.
void frmCSREntry::beforeClick()
{
    m_ws.RequestingDoctorCode.clear();
    m_ws.RequestingDoctorName.clear();
}

Commit frmCSREntry::Lookup_Code(KeyedEntryGrid &grid, int row)
{
    QString code = grid.editorText();
    // Anything without a leading number above zero opens the list. "00" is no skip mark here: its
    // value is 0, so it opens the list as a name does.
    if (!(values::leadingNumber(code) > 0)) {
        code = m_ws.SupplyList().ShowList(*txtEntry, false, kLocation);
        grid.setEditorText(code);
        if (code.isEmpty())
            return Commit::Refused;
    }
    const std::optional<FoundItem> item = takeFound(row, m_ws.DrugLookup().Drug.SearchDrug(code, kLocation));
    if (!item)
        return Commit::Refused;
    const QString &itemCode = item->code;
    // Compared by the found item's own code, not the typed text, so two ways of typing one item
    // still count as the same supply.
    if (grid.Check_Code(itemCode)) {
        Dialogs::current().message(QStringLiteral("Can't Request the Same Supply!"));
        dropCode(row);
        return Commit::Refused;
    }
    if (isPendingOrRepeated(itemCode)) {
        dropCode(row);
        return Commit::Refused;
    }
    grid.setCell(row, 1, itemCode);
    grid.setCell(row, 2, item->name);
    grid.setCell(row, 5, item->price);
    // Cells 5 and 7 both start at the item's price; no quantity is set here.
    grid.setCell(row, 7, item->price);
    return Commit::Accepted;
}
