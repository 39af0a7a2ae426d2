// The embedded backend: each database is an SQLite file attached under its
// own name to one connection, so one transaction spans them all. Commits stay
// atomic across the files because the main database is a file and the
// journal is a rollback journal (a super-journal ties the files together);
// WAL would make commits atomic per file only.
//
// Statements are prepared once per connection and kept; a procedure's
// statements are prepared on its first run, in order, since an earlier one
// may create what a later one uses.
#pragma once

#include "connection.h"
#include "procedurecatalogue.h"
#include "serverclock.h"

#include <memory>

struct sqlite3;

struct SqliteOptions
{
    QString folder;        // holds <NAME>.db for every database
    QStringList databases; // attached under these names
    bool readOnly = false;
    bool createMissing = false; // the database tool creates the files
    std::shared_ptr<const ProcedureCatalogue> catalogue;
    std::shared_ptr<ServerClock> clock;
    QString serverName = QStringLiteral("(local)");
    QString defaultDatabase;
};

class SqliteConnection final : public Connection
{
public:
    // Throws DatabaseError naming the database whose file is missing or unreadable.
    explicit SqliteConnection(SqliteOptions options);
    ~SqliteConnection() override;

    QString connectionString() const override;
    QString serverName() const override { return m_options.serverName; }
    QString databaseName() const override { return m_options.defaultDatabase; }
    bool isReadOnly() const override { return m_options.readOnly; }
    std::unique_ptr<Connection> openReadOnlySibling() const override;

    ServerClock &clock() { return *m_options.clock; }
    const SqliteOptions &options() const { return m_options; }
    static QString fileOf(const QString &folder, const QString &database);
    // The main file of a writable connection: it holds no data, only the
    // write gate that writers of all connections on the folder pass.
    static QString mainFileOf(const QString &folder);

    // Runs SQL text as it stands (schema scripts), outside the fault plan.
    void executeScript(const QString &sql);

protected:
    Recordset runStatement(const QString &sql, const ValueList &values) override;
    Recordset runProcedure(const QString &procedure, const ValueList &args) override;
    void beginWork() override;
    void commitWork() override;
    void rollbackWork() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    SqliteOptions m_options;
};
