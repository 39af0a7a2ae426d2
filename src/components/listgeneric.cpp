/*
 * Shows medicines grouped under their generic and returns the code of the generic or of the item
 * picked. ShowList gives a modal DrugListing a search function that runs one joined query and
 * turns its flat rows into heading rows followed by item rows. The grouping relies on the query's
 * sort order.
 */
#include "listgeneric.h"

#include "druglisting.h"

#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QLineEdit>

namespace prjSelbrin {

clsListGeneric::clsListGeneric(ComponentFactory &factory, const QString &serverName)
    : DrugPickList(factory, QString::fromLatin1(kProgId), serverName)
{
}

bool clsListGeneric::InitConnection(const QString &connectionString)
{
    return acceptConnectionString("InitConnection", connectionString);
}

QString clsListGeneric::ShowList(QLineEdit &editor, bool withInactive)
{
    trace("ShowList");
    Connection &db = listConnection(connectionString("ShowList", "InitConnection"));
    // The values are bound in the order the placeholders stand in the text, so withInactive comes
    // first, for the join, and again last, for the subquery. The status test sits in the join
    // condition so that a generic without a listable item keeps its row. A match on one item
    // brings in the generic with all its listable items, not just the matching one.
    auto search = [&db, withInactive](const QString &typed) {
        const QString pattern = druglists::beginsWith(typed);
        const Recordset rs = db.execute(
            QStringLiteral(
                "SELECT g.GenericID, g.GenericName, c.ClassificationName, m.ItemID, m.ItemName, m.SellingPriceIn"
                "  FROM INVENTORY..tbInvGeneric g"
                "  LEFT JOIN INVENTORY..tbInvClassification c ON c.ClassificationID = g.ClassificationID"
                "  LEFT JOIN INVENTORY..tbInvMaster m ON m.GenericID = g.GenericID AND (? OR m.Status = 'A')"
                " WHERE g.GenericName LIKE ? ESCAPE '\\' OR g.GenericID LIKE ? ESCAPE '\\'"
                "    OR g.GenericID IN (SELECT i.GenericID FROM INVENTORY..tbInvMaster i"
                "                        WHERE (i.ItemName LIKE ? ESCAPE '\\' OR i.ItemID LIKE ? ESCAPE '\\')"
                "                          AND (? OR i.Status = 'A'))"
                " ORDER BY g.GenericName, g.GenericID, m.ItemName, m.ItemID"),
            {Value(withInactive), Value(pattern), Value(pattern), Value(pattern), Value(pattern), Value(withInactive)});
        QList<ListedItem> rows;
        QString generic;
        for (int r = 0; r < rs.recordCount(); ++r) {
            const QString code = rs.value(r, 0).toString();
            // A change of code starts a new group. Rows G1/A, G1/B, G2/null become G1, A, B, G2.
            // Sorting by GenericID after the name keeps two generics of the same name from
            // interleaving.
            if (code != generic) {
                generic = code;
                rows.append({code, {code, rs.value(r, 1).toString(), rs.value(r, 2).toString(), QString()}});
            }
            // The left join found no item for this generic, so its heading stands alone.
            if (rs.value(r, 3).isNull())
                continue;
            const QString item = rs.value(r, 3).toString();
            // The leading blanks indent the item under its generic, and the classification stays
            // empty because the heading row carries it.
            rows.append({item,
                         {item, QStringLiteral("    ") + rs.value(r, 4).toString(), QString(),
                          values::formatNumber(rs.value(r, 5).toDouble(), 2, true)}});
        }
        return rows;
    };
    DrugListing listing(QStringLiteral("List of Medicines by Generic Name"),
                        {QStringLiteral("Code"), QStringLiteral("Generic Name / Item"), QStringLiteral("Classification"),
                         QStringLiteral("Price")},
                        {900, 4200, 2800, 1000}, search, values::trimBlanks(editor.text()), editor.window());
    Dialogs::current().showModal(listing);
    return listing.picked();
}

} // namespace prjSelbrin
