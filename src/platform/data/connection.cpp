/*
 * Passes each statement and procedure call through the fault plan before the backend runs it, and
 * counts nested transactions so that the backend sees only the outermost one. A planned failure is
 * thrown before the backend is asked to run that statement.
 */
#include "connection.h"

#include "databaseerror.h"
#include "sqldialect.h"

void FaultPlan::failAt(int nth, const QString &description)
{
    // Held as an absolute count: after 5 statements, failAt(1) stores 6, which check() meets on
    // the next one. Reset the counter before planning, not after.
    m_failAt = m_count + nth;
    m_failDescription = description;
}

void FaultPlan::failOnCall(const QString &procedure, const QString &description, int occurrence)
{
    m_failProcedure = sqldialect::procedureKey(procedure);
    m_failOccurrence = occurrence;
    m_failDescription = description;
}

void FaultPlan::interleave(const QString &statementStart, std::function<void()> action)
{
    m_interleaveStart = statementStart;
    m_interleave = std::move(action);
}

void FaultPlan::clear()
{
    m_failAt.reset();
    m_failProcedure.clear();
    m_failOccurrence = 0;
    m_interleave = nullptr;
}

QList<ValueList> FaultPlan::callsOf(const QString &procedure) const
{
    const QString key = sqldialect::procedureKey(procedure);
    QList<ValueList> out;
    for (const CallRecord &r : m_recorded)
        if (r.isProcedure && sqldialect::procedureKey(r.text) == key)
            out.append(r.values);
    return out;
}

void FaultPlan::check(bool isProcedure, const QString &text, const ValueList &values)
{
    if (m_interleave && text.startsWith(m_interleaveStart)) {
        // Taken first, so that the action's own statements run plainly.
        const std::function<void()> action = std::move(m_interleave);
        m_interleave = nullptr;
        // Statements of the action are counted and recorded ahead of the one that set it off: at a
        // count of 4, two of them become 5 and 6 and the waiting one 7.
        action();
    }
    ++m_count;
    if (m_recording)
        m_recorded.append({isProcedure, text, values});
    // Recording came first, so a call made to fail still shows in recorded().
    if (m_failAt && *m_failAt == m_count) {
        m_failAt.reset();
        throw DatabaseError(m_failDescription);
    }
    if (isProcedure && !m_failProcedure.isEmpty() && sqldialect::procedureKey(text) == m_failProcedure) {
        if (--m_failOccurrence == 0) {
            m_failProcedure.clear();
            throw DatabaseError(m_failDescription);
        }
    }
}

Recordset Connection::execute(const QString &sql, const ValueList &values)
{
    m_faults.check(false, sql, values);
    return runStatement(sql, values);
}

Recordset Connection::call(const QString &procedure, const ValueList &args)
{
    m_faults.check(true, procedure, args);
    return runProcedure(procedure, args);
}

void Connection::beginTransaction()
{
    if (m_depth == 0) {
        // The depth rises only after this returns, so a begin that throws leaves it at 0.
        beginWork();
        m_rollbackOnly = false;
    }
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 0)
        throw DatabaseError(QStringLiteral("The commit has no corresponding begin of a transaction."));
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        rollbackWork();
        throw DatabaseError(QStringLiteral("The transaction was rolled back by an inner failure."));
    }
    commitWork();
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0) {
        // The backend is not told until the outermost level ends. With two levels open, the outer
        // commit() finds this flag, rolls back and throws.
        m_rollbackOnly = true;
        return;
    }
    rollbackWork();
}
