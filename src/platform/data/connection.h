// The database connection every screen works through. One interface, with
// the embedded SQLite backend beside it; a backend for the hospital's server
// can be added without touching a caller.
//
// Callers pass values only as bound parameters: `?` in a statement, the
// arguments of a procedure in the order the procedure declares them. A
// procedure is named as the hospital names it, "STATION..sp_Name".
//
// Every statement and procedure call made through execute() and call()
// counts once for the fault plan, the seam tests use to make the Nth one fail.
#pragma once

#include "recordset.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct CallRecord
{
    bool isProcedure = false;
    QString text; // the statement, or the procedure's name as called
    ValueList values;
};

// Test seam: which statement or procedure call fails, and with what text.
class FaultPlan
{
public:
    // The nth statement or call from now on (1 = the next one) fails.
    void failAt(int nth, const QString &description = QStringLiteral("Injected failure"));
    // The occurrence-th call of this procedure from now on fails.
    void failOnCall(const QString &procedure, const QString &description = QStringLiteral("Injected failure"),
                    int occurrence = 1);
    // Runs the action once, just before the next statement that begins with
    // the text: what another workstation does between two statements of
    // this one. The action may use the connection itself.
    void interleave(const QString &statementStart, std::function<void()> action);
    void clear();
    // Statements and calls made since the connection opened or the counter was reset.
    int count() const { return m_count; }
    void resetCount() { m_count = 0; }

    // Recording of every statement and call with its values.
    void setRecording(bool on) { m_recording = on; }
    const QList<CallRecord> &recorded() const { return m_recorded; }
    void clearRecorded() { m_recorded.clear(); }
    // The values of each recorded call of one procedure, in call order.
    QList<ValueList> callsOf(const QString &procedure) const;

    // Called by Connection before each statement; throws when planned.
    void check(bool isProcedure, const QString &text, const ValueList &values);

private:
    int m_count = 0;
    std::optional<int> m_failAt;
    QString m_failDescription;
    QString m_failProcedure;
    int m_failOccurrence = 0;
    QString m_interleaveStart;
    std::function<void()> m_interleave;
    bool m_recording = false;
    QList<CallRecord> m_recorded;
};

class Connection
{
public:
    virtual ~Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // A statement with `?` parameters; the rows of its result (empty when it
    // returns none).
    Recordset execute(const QString &sql, const ValueList &values = {});
    // A procedure by its full name with its arguments in order; the last
    // result set it produced.
    Recordset call(const QString &procedure, const ValueList &args = {});

    // Transactions nest: only the outermost begin and commit reach the
    // database; a rollback at any depth abandons the whole transaction.
    void beginTransaction();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }
    bool inTransaction() const { return m_depth > 0; }

    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    int commandTimeout() const { return m_commandTimeout; }

    // Describes where the connection points; never holds a password.
    virtual QString connectionString() const = 0;
    virtual QString serverName() const = 0;
    virtual QString databaseName() const = 0;
    virtual bool isReadOnly() const = 0;

    // Another connection to the same server and databases, read-only, on the
    // same server clock: what the reports read through while the screens go
    // on writing on this one. Throws DatabaseError when it cannot be opened.
    virtual std::unique_ptr<Connection> openReadOnlySibling() const = 0;

    FaultPlan &faults() { return m_faults; }

protected:
    Connection() = default;

    virtual Recordset runStatement(const QString &sql, const ValueList &values) = 0;
    virtual Recordset runProcedure(const QString &procedure, const ValueList &args) = 0;
    virtual void beginWork() = 0;
    virtual void commitWork() = 0;
    virtual void rollbackWork() = 0;

private:
    FaultPlan m_faults;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    int m_commandTimeout = 30;
};

// Rolls back unless committed: every multi-row save holds one.
class Transaction
{
public:
    explicit Transaction(Connection &connection) : m_connection(connection) { m_connection.beginTransaction(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_connection.rollback();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit()
    {
        m_done = true;
        m_connection.commit();
    }
    void rollback()
    {
        m_done = true;
        m_connection.rollback();
    }

private:
    Connection &m_connection;
    bool m_done = false;
};
