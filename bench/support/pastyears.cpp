/*
 * Multiplies patient records with generated SQL, one INSERT ... SELECT for each table that has a
 * HospNum or IDNum column. addPastYears() walks the databases and their tables, columnsOf() reads
 * each table's layout, and copiedValue() turns each column into the expression that fills it in
 * the copy. Those expressions refer to y.prefix, y.shift and ?1, so they work only inside the
 * statement that addPastYears() builds around them.
 */
#include "pastyears.h"

#include "platform/data/sqliteconnection.h"
#include "platform/values/datetimes.h"

#include <QSet>

namespace {

// The numbers that tie a patient's records together, across the files.
const QSet<QString> kLinkingNumbers = {
    QStringLiteral("hospnum"),   QStringLiteral("idnum"),        QStringLiteral("requestnum"),
    QStringLiteral("chargeslip"), QStringLiteral("controlnum"),  QStringLiteral("referencenum"),
    QStringLiteral("ornumber"),  QStringLiteral("xraynum"),
};
// What stays empty while a record is open.
const QSet<QString> kClosingDates = {QStringLiteral("dischdate"), QStringLiteral("billingdate"),
                                     QStringLiteral("printeddate"), QStringLiteral("cleardate")};

struct Column
{
    QString name;
    QString type;
    // The column's place in the primary key, counted from 1; 0 when it is not part of it.
    int key = 0;
};

QList<Column> columnsOf(SqliteConnection &db, const QString &database, const QString &table)
{
    const Recordset rs = db.execute(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?) ORDER BY cid"),
                                    {Value(table), Value(database)});
    QList<Column> out;
    for (int r = 0; r < rs.recordCount(); ++r)
        out.append({rs.value(r, 0).toString(), rs.value(r, 1).toString().toUpper(), int(rs.value(r, 2).toInteger())});
    return out;
}

// The copy's value of a column, or nothing when the column takes a new
// integer key.
QString copiedValue(const Column &c, bool ownIntegerKey)
{
    const QString lower = c.name.toLower();
    const QString quoted = u'"' + c.name + u'"';
    // Leaving the column out of the insert makes SQLite assign a fresh key; copying it would
    // collide with the source row.
    if (ownIntegerKey && c.key == 1)
        return {};
    // In the copy for year 3, number 12345 becomes Y3-12345. Null and empty numbers stay as they
    // are, so unlinked rows do not become linked.
    if (kLinkingNumbers.contains(lower))
        return QStringLiteral("CASE WHEN COALESCE(%1, '') = '' THEN %1 ELSE y.prefix || %1 END").arg(quoted);
    if (c.type == QLatin1String("DATETIME")) {
        // An open record has Null here, and strftime of Null is Null; today's date stands in first
        // and is then shifted like the rest.
        const QString from = kClosingDates.contains(lower) ? QStringLiteral("COALESCE(%1, ?1)").arg(quoted) : quoted;
        return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', %1, y.shift)").arg(from);
    }
    return quoted;
}

} // namespace

qint64 addPastYears(SqliteConnection &db, int years, const QDateTime &today)
{
    // The recursive query yields its first year before testing the limit, so 0 would still add one
    // copy.
    if (years <= 0)
        return 0;
    const int previousTimeout = db.commandTimeout();
    db.setCommandTimeout(0);
    qint64 added = 0;
    Transaction t(db);
    for (const QString &database : db.options().databases) {
        // The name pattern leaves out SQLite's own tables, such as sqlite_sequence.
        const Recordset tables = db.execute(
            QStringLiteral("SELECT name FROM \"%1\".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name")
                .arg(database));
        for (int r = 0; r < tables.recordCount(); ++r) {
            const QString table = tables.value(r, 0).toString();
            const QList<Column> columns = columnsOf(db, database, table);
            bool patients = false;
            int keys = 0;
            for (const Column &c : columns) {
                patients = patients || c.name.compare(u"HospNum", Qt::CaseInsensitive) == 0
                           || c.name.compare(u"IDNum", Qt::CaseInsensitive) == 0;
                keys += c.key > 0;
            }
            if (!patients)
                continue;
            bool ownIntegerKey = false;
            // This needs the full count of key columns, hence a second pass. Only a lone INTEGER
            // key is numbered by SQLite; a composite key is copied column by column.
            for (const Column &c : columns)
                ownIntegerKey = ownIntegerKey || (keys == 1 && c.key == 1 && c.type == QLatin1String("INTEGER"));
            QStringList names, values;
            for (const Column &c : columns) {
                const QString v = copiedValue(c, ownIntegerKey);
                if (v.isEmpty())
                    continue;
                names << u'"' + c.name + u'"';
                values << v;
            }
            const QString target = QStringLiteral("\"%1\".\"%2\"").arg(database, table);
            // y has one row per year: k = 2 gives prefix 'Y2-' and shift '-2 years'. Joined to the
            // table, 100 rows and 3 years add 300. SQLite sets the selected rows aside before
            // inserting, since source and target are the same table, so copies are not copied
            // again.
            db.execute(QStringLiteral("WITH RECURSIVE y(k, prefix, shift) AS ("
                                      " SELECT 1, 'Y1-', '-1 years'"
                                      " UNION ALL SELECT k + 1, 'Y' || (k + 1) || '-', '-' || (k + 1) || ' years'"
                                      "   FROM y WHERE k < ?2)"
                                      " INSERT INTO %1 (%2) SELECT %3 FROM y CROSS JOIN %1")
                           .arg(target, names.join(u", "), values.join(u", ")),
                       {Value(values::formatDateTime(today, values::DateForm::Storage)), Value(years)});
            // changes() reports the latest insert on this connection, so it must be read before
            // the next table's insert.
            added += db.execute(QStringLiteral("SELECT changes()")).value(0, 0).toInteger();
        }
    }
    t.commit();
    db.setCommandTimeout(previousTimeout);
    return added;
}
