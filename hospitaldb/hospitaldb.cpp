/*
 * Creates and opens the hospital's databases, one SQLite file for each name in databaseNames(),
 * with one procedure catalogue shared by the connections. create() refuses a folder that already
 * holds one of these files, makes them with private permissions, then runs the embedded schema
 * scripts in a single transaction. open() only fills in the options of a connection. Scripts and
 * SQL procedures are compiled-in resources, so initResources() has to run before either is listed.
 */
#include "hospitaldb.h"

#include "platform/data/databaseerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// Kept outside the namespace because Q_INIT_RESOURCE declares an external function, which inside
// hospitaldb would get the wrong name and not link.
static void initResources() { Q_INIT_RESOURCE(hospitaldb); }

namespace hospitaldb {

const QStringList &databaseNames()
{
    // The order matters: schemaScripts() follows it, so a script may rely on tables of the
    // databases named before its own.
    static const QStringList names = {
        QStringLiteral("PATIENT_DATA"), QStringLiteral("STATION"),   QStringLiteral("BUILD_FILE"),
        QStringLiteral("BILLING"),      QStringLiteral("LABORATORY"), QStringLiteral("RADIOLOGY"),
        QStringLiteral("SCHEDULE"),     QStringLiteral("INVENTORY"),  QStringLiteral("PASSWORD"),
    };
    return names;
}

std::shared_ptr<const ProcedureCatalogue> catalogue()
{
    // Built on the first call, which C++ makes thread-safe; later calls share the same const
    // object.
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
        // QDirIterator promises no order. The sort compares text, so 10_a.sql would run before
        // 2_b.sql; numbered names need leading zeros.
        files.sort();
        out << files;
    }
    return out;
}

bool exists(const QString &folder)
{
    // Tests presence only: an empty or damaged file counts as there.
    for (const QString &db : databaseNames())
        if (!QFileInfo::exists(SqliteConnection::fileOf(folder, db)))
            return false;
    return true;
}

namespace {

// The records of the hospital: readable and writable by their owner and
// group, never by every account of the machine.
constexpr QFileDevice::Permissions kPrivateFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
constexpr QFileDevice::Permissions kPrivateFolder =
    kPrivateFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup;

} // namespace

void create(const QString &folder)
{
    // Asked before mkpath() makes the folder, so that a folder somebody already had keeps its
    // permissions.
    const bool made = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder))
        throw DatabaseError(QStringLiteral("Cannot create the folder %1.").arg(folder));
    if (made)
        QFile::setPermissions(folder, kPrivateFolder);
    // All names are checked before the first file is made, so a refusal here adds no database
    // file.
    for (const QString &db : databaseNames())
        if (QFileInfo::exists(SqliteConnection::fileOf(folder, db)))
            throw DatabaseError(QStringLiteral("The database %1 already exists in %2.").arg(db, folder));
    // The files exist before SQLite opens them, so they never stand open to
    // all; the journals SQLite makes take the mode of their file.
    for (const QString &db : databaseNames()) {
        QFile file(SqliteConnection::fileOf(folder, db));
        // NewOnly fails on a file that appeared since the check above, rather than truncating it.
        // SQLite takes the zero-length file as an empty database.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !file.setPermissions(kPrivateFile))
            throw DatabaseError(QStringLiteral("Cannot create the database %1 in %2.").arg(db, folder));
    }
    if (QFile main(SqliteConnection::mainFileOf(folder)); main.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        main.setPermissions(kPrivateFile);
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
            // Cuts the resource prefix: :/hospitaldb/schema/STATION/a.sql is reported as
            // schema/STATION/a.sql.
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
