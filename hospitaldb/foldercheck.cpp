// Each file is opened on its own, before the nine are attached together, so
// that the message can name the one at fault. `PRAGMA quick_check` reads
// every page once (it skips the cross-checks of indexes against tables that
// make the full integrity check slow) and so finds a truncated or damaged
// file before a screen does.
#include "foldercheck.h"

#include "hospitaldb.h"
#include "platform/data/databaseerror.h"
#include "platform/data/superjournals.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hospitaldb {

namespace {

[[noreturn]] void refuse(const QString &database, const QString &path, const QString &fault)
{
    throw DatabaseError(QStringLiteral("Cannot open the database %1: the file %2 %3").arg(database, path, fault));
}

bool canAccess(const QString &path, int mode) { return ::access(QFile::encodeName(path).constData(), mode) == 0; }

// One file opened alone, closed when the check is done with it.
class LoneFile
{
public:
    explicit LoneFile(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_extended_result_codes(m_db, 1);
        // Another workstation's commit in progress is waited for.
        sqlite3_busy_timeout(m_db, 30000);
    }
    ~LoneFile() { sqlite3_close_v2(m_db); }
    LoneFile(const LoneFile &) = delete;
    LoneFile &operator=(const LoneFile &) = delete;

    // The first column of every row; on failure the fault as the message
    // tells it, in `fault`.
    QStringList column(const char *sql, QString &fault) const
    {
        QStringList out;
        sqlite3_stmt *stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        }
        if (rc != SQLITE_DONE)
            fault = describe(sqlite3_extended_errcode(m_db));
        sqlite3_finalize(stmt);
        return out;
    }
    bool isReadOnly() const { return sqlite3_db_readonly(m_db, "main") == 1; }

private:
    QString describe(int code) const
    {
        switch (code & 0xff) {
        case SQLITE_NOTADB:
            return QStringLiteral("is not a database.");
        case SQLITE_CORRUPT:
            return QStringLiteral("is damaged: %1.").arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
        case SQLITE_BUSY:
            return QStringLiteral("is held by another workstation: Lock request time out period exceeded.");
        default:
            return QStringLiteral("cannot be read: %1.").arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
        }
    }

    sqlite3 *m_db = nullptr;
};

void checkFile(const QString &database, const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        refuse(database, path, QStringLiteral("is not a file."));
    if (!canAccess(path, R_OK))
        refuse(database, path, QStringLiteral("cannot be read."));
    if (!canAccess(path, W_OK))
        refuse(database, path, QStringLiteral("cannot be written."));
    const QStringList expected = expectedTables(database);
    if (info.size() == 0 && !expected.isEmpty())
        refuse(database, path, QStringLiteral("is empty."));

    LoneFile file(path);
    QString fault;
    const QStringList present = file.column("SELECT name FROM sqlite_schema WHERE type = 'table'", fault);
    if (!fault.isEmpty())
        refuse(database, path, fault);
    QStringList missing;
    for (const QString &table : expected)
        if (!present.contains(table, Qt::CaseInsensitive))
            missing << table;
    if (!expected.isEmpty() && missing.size() == expected.size())
        refuse(database, path, QStringLiteral("is not the hospital's %1 database: none of its tables is there.").arg(database));
    if (!missing.isEmpty())
        refuse(database, path, QStringLiteral("lacks the table%1 %2.")
                                   .arg(missing.size() > 1 ? QStringLiteral("s") : QString(), missing.join(QStringLiteral(", "))));
    const QStringList check = file.column("PRAGMA quick_check", fault);
    if (!fault.isEmpty())
        refuse(database, path, fault);
    if (check.value(0) != u"ok")
        refuse(database, path, QStringLiteral("is damaged: %1").arg(check.value(0)));
    if (file.isReadOnly())
        refuse(database, path, QStringLiteral("cannot be written."));
}

} // namespace

QStringList expectedTables(const QString &database)
{
    static const QHash<QString, QStringList> tables = [] {
        QHash<QString, QStringList> byDatabase;
        const QRegularExpression create(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\.(\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
        for (const QString &path : schemaScripts()) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString sql = QString::fromUtf8(f.readAll());
            for (auto it = create.globalMatch(sql); it.hasNext();) {
                const auto m = it.next();
                byDatabase[m.captured(1).toUpper()] << m.captured(2);
            }
        }
        return byDatabase;
    }();
    return tables.value(database.toUpper());
}

void checkFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        throw DatabaseError(QStringLiteral("Cannot open the hospital's databases: the folder %1 does not exist.").arg(folder));
    QStringList missing;
    for (const QString &database : databaseNames())
        if (!QFileInfo::exists(SqliteConnection::fileOf(folder, database)))
            missing << database;
    if (missing.size() == databaseNames().size())
        throw DatabaseError(QStringLiteral("Cannot open the hospital's databases: the folder %1 does not hold them.").arg(folder));
    if (!missing.isEmpty())
        refuse(missing[0], SqliteConnection::fileOf(folder, missing[0]), QStringLiteral("does not exist."));
    // Every save writes its journals beside the files.
    if (!canAccess(folder, W_OK))
        throw DatabaseError(
            QStringLiteral("Cannot open the hospital's databases: the folder %1 cannot be written, so nothing could be saved.")
                .arg(folder));
    for (const QString &database : databaseNames())
        checkFile(database, SqliteConnection::fileOf(folder, database));

    // With the write gate held no commit is writing a super-journal, so one
    // that no journal points to is left over.
    auto connection = open(folder);
    Transaction gate(*connection);
    superjournals::removeStale(SqliteConnection::mainFileOf(folder));
    gate.rollback();
}

void keepNewFilesPrivate()
{
    const mode_t current = ::umask(0);
    ::umask(current | S_IRWXO);
}

} // namespace hospitaldb
