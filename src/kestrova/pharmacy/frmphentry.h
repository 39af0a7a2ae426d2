// Pharmacy request entry: the nurse requests medicines for the patient open
// in the chart, one row each, by code or by the first letters of a name
// picked from the medicine list. A code is looked up in this order: "00"
// skips the row; a text that does not begin with a number opens the list;
// under the hospital's generic setting a generic's code makes a generic row
// (no price, the pharmacy chooses the product); otherwise the medicine's own
// code makes a brand row, priced, with quantity 1 and "PRN/REPLACEMENT";
// inactive and unknown codes, a medicine already in another row, one still
// pending for the admission and one processed today that is not to be
// repeated are refused. The save signs the nurse in, asks for the
// requesting doctor and writes the rows to the nurse log book as STAT
// requests of department "PH".
#pragma once

#include "storerequestentry.h"

class frmPHEntry : public StoreRequestEntry
{
    Q_OBJECT

public:
    frmPHEntry(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);

protected:
    Commit Lookup_Code(KeyedEntryGrid &grid, int row) override;
    void afterSignIn() override;
};
