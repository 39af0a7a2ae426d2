#include "druglookup.h"

#include "componentconnection.h"

#include "platform/data/connection.h"
#include "platform/values/texts.h"

namespace prjBastel {

namespace {

// One statement per search: the item, its price, its generic and, for a
// search at a location, what the location has on hand.
const QString kItemColumns = QStringLiteral(
    "SELECT m.ItemID, m.ItemName, m.Status, m.SellingPriceIn, m.SellingPriceOut, m.UnitCost, m.Unit,"
    "       g.GenericID, g.GenericName, c.ClassificationID, c.ClassificationName");
const QString kItemJoins = QStringLiteral(
    "  FROM INVENTORY..tbInvMaster m"
    "  LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID"
    "  LEFT JOIN INVENTORY..tbInvClassification c ON c.ClassificationID = g.ClassificationID");

} // namespace

// ---- Drug.Generic

bool GenericFile::Search(const QString &code)
{
    Connection &db = m_owner.connection("Drug.Generic.Search");
    clear();
    const Recordset rs = db.execute(
        QStringLiteral("SELECT g.GenericID, g.GenericName, c.ClassificationID, c.ClassificationName"
                       "  FROM INVENTORY..tbInvGeneric g"
                       "  LEFT JOIN INVENTORY..tbInvClassification c ON c.ClassificationID = g.ClassificationID"
                       " WHERE g.GenericID = ?"),
        {Value(values::trimBlanks(code))});
    if (rs.isEof())
        return false;
    GenericID = rs.value(0, 0).toString();
    GenericName = rs.value(0, 1).toString();
    ClassificationID = rs.value(0, 2).toString();
    ClassificationName = rs.value(0, 3).toString();
    return true;
}

void GenericFile::clear()
{
    GenericID.clear();
    GenericName.clear();
    ClassificationID.clear();
    ClassificationName.clear();
}

// ---- Drug

bool DrugFile::SearchDrug(const QString &code)
{
    return search(code, nullptr);
}

bool DrugFile::SearchDrug(const QString &code, const QString &location)
{
    return search(code, &location);
}

bool DrugFile::search(const QString &code, const QString *location)
{
    Connection &db = m_owner.connection("Drug.SearchDrug");
    clear();
    const QString wanted = values::trimBlanks(code);
    const Recordset rs =
        location ? db.execute(kItemColumns + QStringLiteral(", s.LocationID, s.OnHand") + kItemJoins
                                  + QStringLiteral("  JOIN INVENTORY..tbInvStock s ON s.ItemID = m.ItemID"
                                                   " WHERE m.ItemID = ? AND s.LocationID = ?"),
                              {Value(wanted), Value(values::trimBlanks(*location))})
                 : db.execute(kItemColumns + kItemJoins + QStringLiteral(" WHERE m.ItemID = ? AND m.ItemType = 'M'"),
                              {Value(wanted)});
    if (rs.isEof())
        return false;
    DrugCode = rs.value(0, 0).toString();
    DrugName = rs.value(0, 1).toString();
    Status = values::trimBlanks(rs.value(0, 2).toString()).compare(u"A", Qt::CaseInsensitive) != 0;
    Invent.SellingPriceIn = rs.value(0, 3).toDouble();
    Invent.SellingPriceOut = rs.value(0, 4).toDouble();
    Invent.UnitCost = rs.value(0, 5).toDouble();
    Invent.Unit = rs.value(0, 6).toString();
    Generic.GenericID = rs.value(0, 7).toString();
    Generic.GenericName = rs.value(0, 8).toString();
    Generic.ClassificationID = rs.value(0, 9).toString();
    Generic.ClassificationName = rs.value(0, 10).toString();
    if (location) {
        Invent.LocationID = rs.value(0, 11).toString();
        Invent.OnHand = rs.value(0, 12).toDouble();
    }
    return true;
}

void DrugFile::clear()
{
    Status = false;
    DrugCode.clear();
    DrugName.clear();
    Invent = {};
    Generic.clear();
}

// ---- the component

clsDrug::clsDrug(ComponentFactory &factory, const QString &serverName)
    : Component(factory, QString::fromLatin1(kProgId), serverName)
{
}

clsDrug::~clsDrug() = default;

bool clsDrug::InitConnect(const QString &connectionString)
{
    m_connection.reset();
    return acceptConnectionString("InitConnect", connectionString);
}

Connection &clsDrug::connection(const char *member)
{
    if (!m_connection)
        m_connection = components::openConnection(connectionString(member, "InitConnect"));
    return *m_connection;
}

} // namespace prjBastel
