#include "bareconnection.h"

#include "hospitaldb/hospitaldb.h"
#include "platform/data/sqlfunctions.h"
#include "platform/data/sqliteconnection.h"

#include <QUrl>
#include <QtGlobal>
#include <sqlite3.h>

namespace {

QString layerPragma(SqliteConnection &like, const QString &pragma)
{
    const Recordset rs = like.execute(QStringLiteral("PRAGMA ") + pragma);
    return rs.isEmpty() ? QString() : rs.value(0, 0).toString();
}

} // namespace

BareConnection::BareConnection(SqliteConnection &like)
{
    const SqliteOptions &o = like.options();
    const QString main = o.readOnly ? QStringLiteral(":memory:") : o.folder + QStringLiteral("/kestrova-main.db");
    // NOMUTEX leaves out the connection's own lock, so two threads must not use this handle at
    // once.
    if (sqlite3_open_v2(main.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK)
        qFatal("bare connection: %s", sqlite3_errmsg(m_db));
    const QString busy = layerPragma(like, QStringLiteral("busy_timeout"));
    sqlite3_busy_timeout(m_db, busy.toInt());
    exec("PRAGMA journal_mode=" + layerPragma(like, QStringLiteral("main.journal_mode")).toUtf8());
    for (const QString &name : o.databases) {
        const QByteArray n = name.toUtf8();
        // Encoding keeps a ? or # in the folder name from ending the path; a space becomes %20,
        // while slashes stay.
        QByteArray uri = "file:" + QUrl::toPercentEncoding(SqliteConnection::fileOf(o.folder, name), "/");
        if (o.readOnly)
            uri += "?mode=ro";
        sqlite3_stmt *attach = prepare("ATTACH DATABASE ?1 AS ?2");
        sqlite3_bind_text(attach, 1, uri.constData(), int(uri.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(attach, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(attach) != SQLITE_DONE)
            qFatal("bare connection: %s", sqlite3_errmsg(m_db));
        sqlite3_finalize(attach);
        for (const char *setting : {"journal_mode", "synchronous", "cache_size", "mmap_size"}) {
            const QString value = layerPragma(like, name + u'.' + QString::fromLatin1(setting));
            if (!value.isEmpty() && !(o.readOnly && QByteArray(setting) == "journal_mode"))
                exec("PRAGMA \"" + n + "\"." + setting + "=" + value.toUtf8());
        }
    }
    const QString temp = layerPragma(like, QStringLiteral("temp_store"));
    exec("PRAGMA temp_store=" + temp.toUtf8());
    // The in-memory main database would still take writes without this.
    if (o.readOnly)
        exec("PRAGMA query_only=1");
    // SQLite keeps functions per connection, so the layer's registrations do not reach this
    // handle.
    sqlfunctions::registerAll(m_db, o.clock);
    const QString first = o.databases.value(0);
    m_settings = QStringLiteral("journal=%1 synchronous=%2 cache=%3 mmap=%4 temp_store=%5 busy=%6")
                     .arg(layerPragma(like, first + QStringLiteral(".journal_mode")),
                          layerPragma(like, first + QStringLiteral(".synchronous")),
                          layerPragma(like, first + QStringLiteral(".cache_size")),
                          layerPragma(like, first + QStringLiteral(".mmap_size")), temp, busy);
}

// With close_v2, statements not yet finalized keep the connection alive until the last one goes.
BareConnection::~BareConnection() { sqlite3_close_v2(m_db); }

sqlite3_stmt *BareConnection::prepare(const QByteArray &sql) const
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        qFatal("bare statement: %s", sqlite3_errmsg(m_db));
    return stmt;
}

void BareConnection::exec(const QByteArray &sql) const
{
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK)
        qFatal("bare statement %s: %s", sql.constData(), err ? err : "?");
}
