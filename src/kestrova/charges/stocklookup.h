// The stock lookup of a charge line, through the drug component and the
// supply pick list, for the charge screens.
#pragma once

#include <QString>

class QLineEdit;
class Workstation;

namespace charges {

struct StockItem
{
    bool inactive = false;
    QString code;
    QString name;
    double sellingPriceIn = 0;
    double sellingPriceOut = 0;
};

// The supply pick list of the location, started from the editor's text:
// the code picked, empty for none.
QString Pick_Supply(Workstation &ws, QLineEdit &editor, const QString &location);
// The item of the editor's code at the location: False when there is none.
bool Search_Stock(Workstation &ws, QLineEdit &editor, const QString &location, StockItem &item);

} // namespace charges
