// The raw side of a benchmark: a bare sqlite3 handle on the same files as a
// data-layer connection, opened the same way (the same kind of main
// database, the nine files attached under their names) and with the same
// settings, read from the layer's own connection, so the two sides differ
// only by what the layer does on top of SQLite.
#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;
class SqliteConnection;

class BareConnection
{
public:
    // The folder's databases as `like` has them open.
    explicit BareConnection(SqliteConnection &like);
    ~BareConnection();
    BareConnection(const BareConnection &) = delete;
    BareConnection &operator=(const BareConnection &) = delete;

    sqlite3 *handle() const { return m_db; }
    // Prepared once and kept by the caller; stops the program on an error.
    sqlite3_stmt *prepare(const QByteArray &sql) const;
    void exec(const QByteArray &sql) const;

    // The settings both sides run with, one line ("synchronous=2 journal=delete ...").
    QString settings() const { return m_settings; }

private:
    sqlite3 *m_db = nullptr;
    QString m_settings;
};
