/*
 * Takes the text typed on a charge line to the workstation's supply pick list or drug component,
 * and copies the drug found into a plain StockItem.
 */
#include "stocklookup.h"

#include "kestrova/common/workstation.h"

#include <QLineEdit>

namespace charges {

QString Pick_Supply(Workstation &ws, QLineEdit &editor, const QString &location)
{
    return ws.SupplyList().ShowList(editor, false, location);
}

bool Search_Stock(Workstation &ws, QLineEdit &editor, const QString &location, StockItem &item)
{
    prjBastel::DrugFile &drug = ws.DrugLookup().Drug;
    // A failed search returns before the copy, leaving the caller's item as it was.
    if (!drug.SearchDrug(editor.text(), location))
        return false;
    item.inactive = drug.Status;
    item.code = drug.DrugCode;
    item.name = drug.DrugName;
    item.sellingPriceIn = drug.Invent.SellingPriceIn;
    item.sellingPriceOut = drug.Invent.SellingPriceOut;
    return true;
}

} // namespace charges
