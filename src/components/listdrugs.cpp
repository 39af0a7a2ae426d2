/*
 * Builds the pick list of items that the three ShowList overloads open and returns the code of the
 * row picked. All three end in show(), which chooses one of two queries by whether a location was
 * passed, wraps it in a search function and hands that to a modal DrugListing. The connection
 * string lives in the factory's class state rather than in the instance, so InitConnection on one
 * instance serves the others of the same factory. It must have succeeded before a list is shown.
 */
#include "listdrugs.h"

#include "componentconnection.h"
#include "componentfactory.h"
#include "druglisting.h"

#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QApplication>
#include <QLineEdit>

namespace prjTovimar {

namespace {
const QString kSharedConnection = QStringLiteral("prjTovimar.clsListDrugs/ConnectionString");

QString priceText(const Value &price)
{
    return values::formatNumber(price.toDouble(), 2, true);
}
} // namespace

clsListDrugs::clsListDrugs(ComponentFactory &factory, const QString &serverName)
    : DrugPickList(factory, QString::fromLatin1(kProgId), serverName)
{
}

// The string is stored only after it proved it can open, so a failed call leaves an earlier string
// in force for the instances sharing it.
bool clsListDrugs::InitConnection(const QString &connectionString)
{
    trace("InitConnection");
    if (plannedFalse("InitConnection") || !components::canOpen(connectionString))
        return false;
    factory().setClassState(kSharedConnection, connectionString);
    return true;
}

void clsListDrugs::setDrugsORCSR(bool drugs)
{
    trace("DrugsORCSR");
    m_drugs = drugs;
}

// Asks the shared class state and not this instance, so an instance whose own InitConnection was
// never called still counts as initialised once another has stored a string.
bool clsListDrugs::isInitialised() const { return !factory().classState(kSharedConnection).toString().isEmpty(); }

QString clsListDrugs::sharedConnectionString(const char *member) const
{
    requireInitialised(member, "InitConnection");
    return factory().classState(kSharedConnection).toString();
}

// The null location selects the master list, filtered by DrugsORCSR.
QString clsListDrugs::ShowList(QLineEdit &editor, bool withInactive)
{
    return show(editor.text(), withInactive, nullptr, editor.window());
}

// The address is passed even for an empty location, so this overload uses the stock query whatever
// DrugsORCSR says.
QString clsListDrugs::ShowList(QLineEdit &editor, bool withInactive, const QString &location)
{
    return show(editor.text(), withInactive, &location, editor.window());
}

// There is no editor to take a window from here, so the active window becomes the owner.
QString clsListDrugs::ShowList(const QString &letters, bool withInactive, const QString &location)
{
    return show(letters, withInactive, &location, QApplication::activeWindow());
}

QString clsListDrugs::show(const QString &letters, bool withInactive, const QString *location, QWidget *owner)
{
    trace("ShowList");
    Connection &db = listConnection(sharedConnectionString("ShowList"));
    // Shared tail of both queries. The parentheses keep the OR from escaping the conditions placed
    // before it, and ORDER BY ends the text, so nothing may be appended. Its three placeholders
    // take the pattern twice and then withInactive: true lets each status through, false only 'A'.
    const QString where = QStringLiteral(
        " (m.ItemName LIKE ? ESCAPE '\\' OR m.ItemID LIKE ? ESCAPE '\\') AND (? OR m.Status = 'A')"
        " ORDER BY m.ItemName, m.ItemID");
    DrugListing::Search search;
    QString title;
    QStringList headings;
    QList<int> widths;
    if (location) {
        const QString at = values::trimBlanks(*location);
        title = QStringLiteral("List of Items");
        headings = {QStringLiteral("Code"), QStringLiteral("Item Description"), QStringLiteral("Unit"),
                    QStringLiteral("On Hand"), QStringLiteral("Price")};
        widths = {900, 4200, 700, 900, 1000};
        // Runs for the text typed in the listing. It captures db by reference, so the connection
        // must outlive the dialog; the rest is copied.
        search = [&db, at, withInactive, where](const QString &typed) {
            const QString pattern = druglists::beginsWith(typed);
            const Recordset rs = db.execute(
                QStringLiteral("SELECT m.ItemID, m.ItemName, m.Unit, s.OnHand, m.SellingPriceIn"
                               "  FROM INVENTORY..tbInvStock s JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID"
                               " WHERE s.LocationID = ? AND")
                    + where,
                {Value(at), Value(pattern), Value(pattern), Value(withInactive)});
            QList<ListedItem> rows;
            // The item's code appears twice: first as the code of the row, then as its first cell.
            // The cells must follow the order of the headings and widths above.
            for (int r = 0; r < rs.recordCount(); ++r)
                rows.append({rs.value(r, 0).toString(),
                             {rs.value(r, 0).toString(), rs.value(r, 1).toString(), rs.value(r, 2).toString(),
                              values::decimalText(rs.value(r, 3).toDouble()), priceText(rs.value(r, 4))}});
            return rows;
        };
    } else {
        const bool drugs = m_drugs;
        title = drugs ? QStringLiteral("List of Medicines") : QStringLiteral("List of Supplies");
        headings = {QStringLiteral("Code"), QStringLiteral("Item Description"),
                    drugs ? QStringLiteral("Generic Name") : QStringLiteral("Unit"), QStringLiteral("Price")};
        widths = {900, 4200, drugs ? 2800 : 700, 1000};
        // The third column depends on the kind: generic name for medicines, unit for supplies. The
        // same flag sets heading, width, selected column and item type, so they must change
        // together. The LEFT JOIN keeps items that have no generic.
        search = [&db, drugs, withInactive, where](const QString &typed) {
            const QString pattern = druglists::beginsWith(typed);
            const Recordset rs = db.execute(
                QStringLiteral("SELECT m.ItemID, m.ItemName, %1, m.SellingPriceIn"
                               "  FROM INVENTORY..tbInvMaster m"
                               "  LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID"
                               " WHERE m.ItemType = ? AND")
                        .arg(drugs ? QStringLiteral("g.GenericName") : QStringLiteral("m.Unit"))
                    + where,
                {Value(drugs ? "M" : "S"), Value(pattern), Value(pattern), Value(withInactive)});
            QList<ListedItem> rows;
            for (int r = 0; r < rs.recordCount(); ++r)
                rows.append({rs.value(r, 0).toString(),
                             {rs.value(r, 0).toString(), rs.value(r, 1).toString(), rs.value(r, 2).toString(),
                              priceText(rs.value(r, 3))}});
            return rows;
        };
    }
    DrugListing listing(title, headings, widths, search, values::trimBlanks(letters), owner);
    Dialogs::current().showModal(listing);
    return listing.picked();
}

} // namespace prjTovimar
