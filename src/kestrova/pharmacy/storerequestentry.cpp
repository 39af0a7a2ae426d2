/*
 * Runs the item entry and the save that the request windows have in common. The constructor hooks
 * the derived window's Lookup_Code into the keyed grid, and that lookup can use takeFound,
 * isPendingOrRepeated and dropCode to accept or refuse a code. The rows live only in the grid
 * until Save, which goes through sign-in, afterSignIn and writeRequests in that order. A failure
 * in the sign-in or the writing is turned into a message and leaves the window open.
 */
#include "storerequestentry.h"

#include "kestrova/common/failuretext.h"
#include "kestrova/orders/orderhost.h"
#include "kestrova/orders/requestsignin.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QLabel>
#include <QPushButton>

namespace {

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

StoreRequestEntry::StoreRequestEntry(Workstation &ws, OrderHost &chart, StoreDepartment department, EntryPolicy policy,
                                     const QString &caption, const Layout &layout, const SaveTexts &texts,
                                     QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart), m_department(department), m_texts(texts)
{
    // A fixed dialog without a control box, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(caption);
    setFixedSize(forms::twipsToPixels(8235), forms::twipsToPixels(5280));
    // The grid's captions and cells, in the face its column widths were drawn for.
    setFont(arial(8.25));

    // The hooks have to be set before the policy is moved into the grid below. This one ends in a
    // pure virtual method, so it must not fire while this constructor is still running. Index 1 is
    // the code column, the same column that dropCode clears and writeRequests reads.
    policy.hooks.codeLookups[1] = [this](KeyedEntryGrid &grid, int row) { return Lookup_Code(grid, row); };
    policy.hooks.allUppers = [this](int code) { return m_ws.KeyPressHelper().AllUppers(code); };
    entry = new KeyedEntryGrid(std::move(policy), this);
    // Grid, editor and prompt come from entry; the window keeps these pointers to place them and
    // to give others access.
    mshflexEntry = entry->grid();
    txtEntry = entry->editor();
    lblMessage = entry->prompt();
    forms::placeTwips(mshflexEntry, 0, 0, 8235, 4560);
    forms::placeTwips(lblMessage, layout.promptLeft, 4680, layout.promptWidth, 495);
    lblMessage->setFont(arial(9, true));

    const struct
    {
        int index;
        const char *caption;
        int left;
    } buttons[] = {{kDelete, "&Delete", layout.deleteLeft}, {kSave, "&Save", layout.saveLeft},
                   {kCancel, "&Cancel", layout.cancelLeft}};
    for (const auto &b : buttons) {
        auto *button = cmdMedOption.add(b.index, new QPushButton(QString::fromLatin1(b.caption), this));
        button->setFont(arial(9));
        forms::placeTwips(button, b.left, 4740, layout.buttonWidth, 435);
    }
    cmdMedOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdMedOption_Click(index); });

    // The load: one empty row, the editor on its code cell.
    entry->setUp();
}

StoreRequestEntry::~StoreRequestEntry() = default;

void StoreRequestEntry::cmdMedOption_Click(int index)
{
    beforeClick();
    switch (index) {
    case kSave:
        Save();
        break;
    case kCancel:
        unloadForm();
        break;
    case kDelete:
        entry->Delete_Click();
        break;
    }
}

// Reads the result the drug lookup keeps from its last search, so it must be called before another
// search replaces it, with found being the outcome of that same search.
std::optional<StoreRequestEntry::FoundItem> StoreRequestEntry::takeFound(int row, bool found)
{
    const prjBastel::DrugFile &item = m_ws.DrugLookup().Drug;
    if (!found) {
        // No row keeps a code the catalogue does not know.
        Dialogs::current().message(QStringLiteral("Code Not Exists!"));
        dropCode(row);
        return std::nullopt;
    }
    // A Status other than zero marks the item as inactive.
    if (item.Status) {
        Dialogs::current().message(QStringLiteral("Record is inactive...please reenter..."), QStringLiteral("Message"),
                                   Dialogs::Icon::Exclamation);
        dropCode(row);
        return std::nullopt;
    }
    // The values are copied out, so the caller's item does not change with the next search. The
    // editor then shows the catalogue's own code in place of what was typed.
    FoundItem taken{item.DrugCode, item.DrugName, values::decimalText(item.Invent.SellingPriceIn)};
    entry->setEditorText(taken.code);
    return taken;
}

bool StoreRequestEntry::isPendingOrRepeated(const QString &code)
{
    const QString department = m_department == StoreDepartment::Pharmacy ? QStringLiteral("PH") : QStringLiteral("CS");
    const QString admission = admissionNumber();
    // The second check is skipped when the first one is true, so a pending item is not also
    // reported as processed today.
    return m_ws.Check_ExamPending(admission, code, department) || m_ws.Check_ExamPostedToday(admission, code, department);
}

// Clears only the code; the other cells of the row are left as they are.
void StoreRequestEntry::dropCode(int row)
{
    entry->setEditorText(QString());
    entry->setCell(row, 1, QString());
}

QString StoreRequestEntry::admissionNumber() const
{
    return m_chart.admissionNumber();
}

// ---- Save ------------------------------------------------------------------

void StoreRequestEntry::Save()
{
    // There are three outcomes: a failure shows its text and keeps the window, a sign-in that
    // returns false closes the window with nothing saved, and true goes on to the save.
    bool signedIn = false;
    QString failure = failureOf([&] { signedIn = signInToRequest(m_ws, m_texts.noRight); });
    if (!failure.isEmpty()) {
        Dialogs::current().message(m_texts.failure + failure);
        return;
    }
    if (!signedIn) {
        unloadForm();
        return;
    }
    // Runs before the transaction opens, so anything an override writes here is not undone when
    // the lines are rolled back.
    afterSignIn();
    failure = failureOf([this] { writeRequests(); });
    if (!failure.isEmpty()) {
        // Rolled back: nothing of this save was written, and every row stays.
        Dialogs::current().message(m_texts.failure + failure);
        return;
    }
    unloadForm();
}

void StoreRequestEntry::writeRequests()
{
    Connection &db = m_ws.connection();
    // Leaving this method by an exception skips the commit, and the transaction is then rolled
    // back.
    Transaction tx(db);
    // Asked for once ahead of the loop, so the rows do not each fetch the time.
    m_ws.Get_ServerDate();
    const LogBookRequest request = logBookRequestOf(m_ws, m_chart.chartPatient());
    // Incomplete rows are passed over without a message. If no row is complete, no line is written
    // and the commit still follows.
    for (int row : entry->completeRows()) {
        StoreEntryCells cells;
        cells.code = entry->cell(row, 1);
        cells.description = entry->cell(row, 2);
        cells.dosage = entry->cell(row, 3);
        cells.quantity = entry->cell(row, 4);
        cells.amount = entry->cell(row, 5);
        cells.remarks = entry->cell(row, 6);
        // Column 7 is read for the pharmacy only; for central supply the generic field keeps its
        // default.
        if (m_department == StoreDepartment::Pharmacy)
            cells.generic = entry->cell(row, 7);
        // Uses the connection the transaction was opened on, which is what ties all the lines to
        // one commit.
        Append_NurseLogBook(db, NurseLogBookLine::forStoreEntry(request, m_department, cells));
    }
    tx.commit();
}
