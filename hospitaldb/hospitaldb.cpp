#include "hospitaldb.h"

#include "platform/data/databaseerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

static void initResources() { Q_INIT_RESOURCE(hospitaldb); }

namespace hospitaldb {

const QStringList &databaseNames()
{
    static const QStringList names = {
        QStringLiteral("PATIENT_DATA"), QStringLiteral("STATION"),   QStringLiteral("BUILD_FILE"),
        QStringLiteral("BILLING"),      QStringLiteral("LABORATORY"), QStringLiteral("RADIOLOGY"),
        QStringLiteral("SCHEDULE"),     QStringLiteral("INVENTORY"),  QStringLiteral("PASSWORD"),
    };
    return names;
}

std::shared_ptr<const ProcedureCatalogue> catalogue()
{
    static const std::shared_ptr<const ProcedureCatalogue> built = [] {
        initResources();
        auto c = std::make_shared<ProcedureCatalogue>();
        c->addFolder(QStringLiteral(":/hospitaldb/procedures"));
        registerNativeProcedures(*c);
        return std::shared_ptr<const ProcedureCatalogue>(c);
    }();
    return built;
}

QStringList schemaScripts()
{
    initResources();
    QStringList out;
    for (const QString &db : databaseNames()) {
        QDirIterator it(QStringLiteral(":/hospitaldb/schema/") + db, {QStringLiteral("*.sql")}, QDir::Files);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        out << files;
    }
    return out;
}

bool exists(const QString &folder)
{
    for (const QString &db : databaseNames())
        if (!QFileInfo::exists(SqliteConnection::fileOf(folder, db)))
            return false;
    return true;
}

void create(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw DatabaseError(QStringLiteral("Cannot create the folder %1.").arg(folder));
    for (const QString &db : databaseNames())
        if (QFileInfo::exists(SqliteConnection::fileOf(folder, db)))
            throw DatabaseError(QStringLiteral("The database %1 already exists in %2.").arg(db, folder));
    SqliteOptions o;
    o.folder = folder;
    o.databases = databaseNames();
    o.createMissing = true;
    o.catalogue = catalogue();
    SqliteConnection connection(o);
    Transaction t(connection);
    for (const QString &path : schemaScripts()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw DatabaseError(QStringLiteral("Cannot read the schema script %1.").arg(path));
        try {
            connection.executeScript(QString::fromUtf8(f.readAll()));
        } catch (const DatabaseError &e) {
            throw DatabaseError(QStringLiteral("Schema script %1: %2").arg(path.mid(QStringLiteral(":/hospitaldb/").size()),
                                                                           e.description()));
        }
    }
    t.commit();
}

std::unique_ptr<SqliteConnection> open(const QString &folder, const OpenOptions &options)
{
    SqliteOptions o;
    o.folder = folder;
    o.databases = databaseNames();
    o.readOnly = options.readOnly;
    o.catalogue = catalogue();
    o.clock = options.clock ? options.clock : std::make_shared<ServerClock>();
    o.serverName = options.serverName;
    o.defaultDatabase = QStringLiteral("STATION");
    return std::make_unique<SqliteConnection>(o);
}

} // namespace hospitaldb
