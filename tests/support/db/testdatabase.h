// A fresh set of the nine stand-in databases for one test, in a temporary
// folder: the hospital's schema and procedures, empty or with the demo data,
// plus the rows the test adds. The templates are made once by the build and
// copied, so a fresh one costs a few file copies.
#pragma once

#include "hospitaldb/hospitaldb.h"

#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <utility>

class TestDatabase
{
public:
    enum class Contents { Empty, Demo };
    explicit TestDatabase(Contents contents = Contents::Empty);

    SqliteConnection &db() { return *m_connection; }
    ServerClock &clock() { return *m_clock; }
    std::shared_ptr<ServerClock> sharedClock() const { return m_clock; }
    QString folder() const { return m_dir.path(); }

    // Another connection on the same files (the report engine's, say).
    std::unique_ptr<SqliteConnection> openAnother(bool readOnly = false) const;

    // INSERT INTO table (columns...) VALUES (values...), values bound.
    void insert(const QString &table, std::initializer_list<std::pair<const char *, Value>> row);
    // The first column of the first row of a query, for checks.
    Value scalar(const QString &sql, const ValueList &values = {});

    // The moment the demo data set was built for.
    static QDateTime demoNow();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<ServerClock> m_clock = std::make_shared<ServerClock>();
    std::unique_ptr<SqliteConnection> m_connection;
};
