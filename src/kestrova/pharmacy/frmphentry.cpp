/*
 * Turns a typed code or name into a pharmacy request row and asks for the requesting doctor once
 * the nurse has signed in. Lookup_Code tries the skip mark, then the pick list, then a generic,
 * then a single medicine, and the first that applies decides the row. The rest of the entry and
 * the save belong to the base class, which receives the pharmacy's policy and messages from the
 * constructor.
 */
#include "frmphentry.h"

#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textbox.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

frmPHEntry::frmPHEntry(Workstation &ws, OrderHost &chart, QWidget *parent)
    : StoreRequestEntry(ws, chart, StoreDepartment::Pharmacy, EntryPolicies::frmPHEntry(),
                        QStringLiteral("Pharmacy Request Entry"), {60, 4335, 4620, 5880, 7080, 1095},
                        {QStringLiteral("Error While Saving Pharmacy Requests  "),
                         QStringLiteral("Sorry you don't have access right to Request Medicines!")},
                        parent)
{
    setObjectName(QStringLiteral("frmPHEntry"));
}

Commit frmPHEntry::Lookup_Code(KeyedEntryGrid &grid, int row)
{
    const QString typed = grid.editorText();
    // Tested before the number check, because "00" has the value 0 and would otherwise open the
    // list. The row's cells are not touched.
    if (values::trimBlanks(typed) == u"00") {
        grid.setEditorText(QString());
        return Commit::Accepted;
    }
    // A text that begins with a number is a code ("12A" too); any other is
    // the first letters of a name.
    QString code = typed;
    if (!(values::leadingNumber(typed) > 0)) {
        code = m_ws.DrugList().ShowList(*txtEntry, false);
        grid.setEditorText(code);
        if (code.isEmpty())
            return Commit::Refused;
    }

    prjBastel::DrugFile &drug = m_ws.DrugLookup().Drug;
    // Generic.Search runs only when the setting is on. A hit returns from this block, so a code
    // known both as a generic and as a medicine makes a generic row.
    if (m_ws.HospitalSettings.ListByGeneric && drug.Generic.Search(code)) {
        const QString description =
            drug.Generic.GenericName + u'(' + drug.Generic.ClassificationName + u')';
        if (isPendingOrRepeated(code)) {
            dropCode(row);
            return Commit::Refused;
        }
        grid.setCell(row, 1, code);
        grid.setCell(row, 2, description);
        grid.setCell(row, 5, QStringLiteral("0"));
        grid.setCell(row, 8, QStringLiteral("0"));
        // Cell 7 tells the two kinds of row apart: "1" for a generic, "0" for a medicine. Cells 4
        // and 6, which the medicine branch fills, are left alone here.
        grid.setCell(row, 7, QStringLiteral("1"));
        grid.setCell(row, 3, QStringLiteral("PRN"));
        return Commit::Accepted;
    }

    const std::optional<FoundItem> item = takeFound(row, drug.SearchDrug(code));
    if (!item)
        return Commit::Refused;
    const QString &drugCode = item->code;
    if (grid.Check_Code(drugCode)) {
        Dialogs::current().message(QStringLiteral("Can't Request the Same Medicine!"));
        grid.setEditorText(QString());
        return Commit::Refused;
    }
    if (isPendingOrRepeated(drugCode)) {
        dropCode(row);
        return Commit::Refused;
    }
    grid.setCell(row, 1, drugCode);
    grid.setCell(row, 2, item->name);
    grid.setCell(row, 5, item->price);
    grid.setCell(row, 8, item->price);
    grid.setCell(row, 7, QStringLiteral("0"));
    grid.setCell(row, 3, QStringLiteral("PRN"));
    grid.setCell(row, 4, QStringLiteral("1"));
    grid.setCell(row, 6, QStringLiteral("PRN/REPLACEMENT"));
    return Commit::Accepted;
}

// The hook waits until the doctor dialog closes and returns nothing, so a choice made there can
// reach the save only through the shared workstation.
void frmPHEntry::afterSignIn()
{
    frmRequestingDoctor doctor(m_ws, this);
    Dialogs::current().showModal(doctor);
}
