/*
 * Picks provider, folder and mode out of a connection string and admits only the expected provider
 * with a folder named. canOpen then asks whether the databases exist, while openConnection goes
 * straight on to opening them.
 */
#include "componentconnection.h"

#include "hospitaldb/hospitaldb.h"
#include "platform/data/databaseerror.h"

namespace components {

namespace {

struct Parts
{
    QString provider, folder;
    bool readOnly = false;
};

Parts parse(const QString &connectionString)
{
    // Only the first "=" splits an item, so a value may contain more of them. " Data Source = /a=b
    // " gives the folder "/a=b"; unknown keys are ignored and a repeated key keeps its last value.
    Parts p;
    for (const QString &item : connectionString.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(u'=');
        // An item without "=" is skipped and does not spoil the rest.
        if (eq < 0)
            continue;
        const QString key = item.left(eq).trimmed().toLower();
        const QString value = item.mid(eq + 1).trimmed();
        if (key == u"provider")
            p.provider = value;
        else if (key == u"data source")
            p.folder = value;
        else if (key == u"mode")
            p.readOnly = value.compare(u"Read", Qt::CaseInsensitive) == 0;
    }
    return p;
}

bool isOurs(const Parts &p)
{
    return p.provider.compare(u"Kestrova.SQLite", Qt::CaseInsensitive) == 0 && !p.folder.isEmpty();
}

} // namespace

bool canOpen(const QString &connectionString)
{
    const Parts p = parse(connectionString);
    return isOurs(p) && hospitaldb::exists(p.folder);
}

std::unique_ptr<Connection> openConnection(const QString &connectionString)
{
    const Parts p = parse(connectionString);
    if (!isOurs(p))
        throw DatabaseError(QStringLiteral("The connection names no database this workstation can open."));
    return hospitaldb::open(p.folder, {p.readOnly, {}, QStringLiteral("(local)")});
}

} // namespace components
