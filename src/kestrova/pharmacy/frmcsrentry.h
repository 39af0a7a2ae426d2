// Central-supply request entry: the nurse requests supplies for the patient
// open in the chart, one row each, by code or by the first letters of a
// name picked from the list of what central supply (inventory location
// "21") stocks. Unknown and inactive codes, an item already in another row,
// one still pending for the admission and one processed today that is not
// to be repeated are refused; a found item is priced, and the quantity
// prices the row. The save signs the nurse in and writes the rows to the
// nurse log book as routine requests of department "CS", without a
// requesting doctor.
#pragma once

#include "storerequestentry.h"

class frmCSREntry : public StoreRequestEntry
{
    Q_OBJECT

public:
    // Central supply's inventory location.
    static const QString kLocation; // "21"

    frmCSREntry(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);

protected:
    Commit Lookup_Code(KeyedEntryGrid &grid, int row) override;
    void beforeClick() override;
};
