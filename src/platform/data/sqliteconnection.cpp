// The SQLite backend. The hot path (find the cached statement, bind, step,
// copy the cells into the record set) talks to sqlite3 directly and does
// nothing per call that can be done once per statement or procedure: the
// column names, the procedure found by the name it is called by, the prefix
// of its error messages and the room its rows took last time are kept.
#include "sqliteconnection.h"

#include "databaseerror.h"
#include "sqldialect.h"
#include "sqlfunctions.h"
#include "platform/values/datetimes.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>
#include <QHash>
#include <QVarLengthArray>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace {

// What a failure of SQLite reads as. A lock still held by another
// workstation when the wait ran out reads as the hospital's server says it.
DatabaseError failure(const QString &context, int code, const QString &message)
{
    if ((code & 0xff) == SQLITE_BUSY)
        return DatabaseError::lockTimeout(context, code);
    return DatabaseError(context + message, code);
}

// One prepared statement of a script, with where each of its parameters
// takes its value from.
struct Statement
{
    sqlite3_stmt *stmt = nullptr;
    qsizetype tail = 0;      // offset of the text after this statement
    QList<int> argumentOf;   // per bind index - 1: argument index
    QList<int> kindOf;       // per column: 0 plain, 1 date-time, 2 flag
    QStringList names;       // of the columns, as the record set gives them
    QList<QByteArray> rawNames; // as SQLite spelled them when they were read
    int lastRows = 0;         // what the last run returned, reserved the next time
    bool readOnly = true;
};

// A statement text or a procedure body, prepared statement by statement.
struct Script
{
    QByteArray text; // UTF-8, rewritten to SQLite's spelling
    std::vector<Statement> statements;
    bool complete = false; // every statement prepared
    bool singleReadOnly() const { return complete && statements.size() == 1 && statements[0].readOnly; }
    ~Script()
    {
        for (auto &s : statements)
            sqlite3_finalize(s.stmt);
    }
};

bool isBlankTail(const char *p)
{
    // Whitespace and comments only.
    while (*p) {
        if (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t' || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char *e = strstr(p + 2, "*/");
            if (!e)
                return true;
            p = e + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

struct SqliteConnection::Impl : ProcedureContext
{
    sqlite3 *db = nullptr;
    SqliteConnection *owner = nullptr;
    QHash<QString, std::shared_ptr<Script>> statementCache;
    std::vector<std::shared_ptr<Script>> procedureScripts; // by procedure id
    std::vector<QString> procedureContexts;                // by procedure id
    QHash<QString, const Procedure *> procedureByCall;     // the names callers use
    QElapsedTimer clock;
    qint64 deadlineMs = -1;
    int busyTimeout = -1;            // seconds, as last given to SQLite
    sqlite3_stmt *gate = nullptr;    // takes the write lock of the main file

    ~Impl() override
    {
        statementCache.clear();
        procedureScripts.clear();
        sqlite3_finalize(gate);
        if (db)
            sqlite3_close_v2(db);
    }

    [[noreturn]] void fail(const QString &context, int rc = 0)
    {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        if (rc == 0)
            rc = sqlite3_extended_errcode(db);
        if (rc == SQLITE_INTERRUPT && deadlineMs >= 0)
            throw DatabaseError(context + QStringLiteral("Query timeout expired"), rc);
        throw failure(context, rc, msg);
    }

    void exec(const char *sql)
    {
        char *err = nullptr;
        if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err); rc != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : "unknown error");
            sqlite3_free(err);
            throw failure(QString(), sqlite3_extended_errcode(db) ? sqlite3_extended_errcode(db) : rc, msg);
        }
    }

    // Every write of a writable connection starts by taking the write lock of
    // the main file, which holds no data. Two workstations writing then wait
    // for each other at this gate, holding nothing yet. Without it, one that
    // read a database and then wrote it while the other held that file's
    // write lock would fail at once: SQLite does not wait where waiting could
    // deadlock.
    void takeGate()
    {
        if (!gate)
            return;
        const int rc = sqlite3_step(gate);
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        const int code = sqlite3_extended_errcode(db);
        sqlite3_reset(gate);
        if (rc != SQLITE_DONE)
            throw failure(QString(), code, msg);
    }

    // A write outside a transaction of the caller's takes the gate too, in a
    // transaction of its own.
    bool needsOwnGate(bool readOnlyWork) const { return gate && !readOnlyWork && sqlite3_get_autocommit(db); }

    // Prepares the next statement of the script; false when none is left.
    bool prepareNext(Script &script, const QString &context, const Procedure *proc)
    {
        const qsizetype from = script.statements.empty() ? 0 : script.statements.back().tail;
        const char *start = script.text.constData() + from;
        if (isBlankTail(start)) {
            script.complete = true;
            return false;
        }
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        const int rc = sqlite3_prepare_v3(db, start, int(script.text.size() - from), SQLITE_PREPARE_PERSISTENT,
                                          &stmt, &tail);
        if (rc != SQLITE_OK)
            fail(context, rc);
        if (!stmt) { // only a comment remained
            script.complete = true;
            return false;
        }
        Statement s;
        s.stmt = stmt;
        s.tail = tail - script.text.constData();
        s.readOnly = sqlite3_stmt_readonly(stmt);
        const int params = sqlite3_bind_parameter_count(stmt);
        for (int i = 1; i <= params; ++i) {
            const char *name = sqlite3_bind_parameter_name(stmt, i);
            if (proc) {
                const QString n = QString::fromUtf8(name ? name : "?");
                const int arg = proc->parameterIndex(n);
                if (arg < 0) {
                    sqlite3_finalize(stmt);
                    throw DatabaseError(context + QStringLiteral("uses %1, which is not one of its parameters.").arg(n));
                }
                s.argumentOf.append(arg);
            } else {
                s.argumentOf.append(-1); // positional, numbered across the script
            }
        }
        readColumns(s);
        script.statements.push_back(std::move(s));
        return true;
    }

    void bindValue(sqlite3_stmt *stmt, int index, const Value &v, QByteArray &keep)
    {
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case Value::Kind::Null:
            rc = sqlite3_bind_null(stmt, index);
            break;
        case Value::Kind::Bool:
            rc = sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
            break;
        case Value::Kind::Integer:
            rc = sqlite3_bind_int64(stmt, index, v.toInteger());
            break;
        case Value::Kind::Real:
            rc = sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case Value::Kind::DateTime:
            keep = values::formatDateTime(v.toDateTime(), values::DateForm::Storage).toUtf8();
            rc = sqlite3_bind_text(stmt, index, keep.constData(), int(keep.size()), SQLITE_TRANSIENT);
            break;
        case Value::Kind::Text: {
            // Most keys and filters are plain ASCII: written out without a
            // heap buffer; SQLite takes its own copy either way.
            const QString s = v.toString();
            QVarLengthArray<char, 256> ascii;
            ascii.resize(s.size());
            const QChar *from = s.constData();
            qsizetype i = 0;
            for (; i < s.size() && from[i].unicode() < 0x80; ++i)
                ascii[i] = char(from[i].unicode());
            if (i == s.size()) {
                rc = sqlite3_bind_text(stmt, index, ascii.constData(), int(i), SQLITE_TRANSIENT);
            } else {
                keep = s.toUtf8();
                rc = sqlite3_bind_text(stmt, index, keep.constData(), int(keep.size()), SQLITE_TRANSIENT);
            }
            break;
        }
        }
        if (rc != SQLITE_OK)
            fail(QString(), rc);
    }

    // Reads the column through its value: one call to find the cell
    // instead of one for each of type, text and length. The value is
    // unprotected, which is safe because one thread uses a connection.
    static Value cell(sqlite3_stmt *stmt, int c, int kind)
    {
        sqlite3_value *v = sqlite3_column_value(stmt, c);
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return Value();
        case SQLITE_INTEGER:
            if (kind == 2)
                return Value(sqlite3_value_int64(v) != 0);
            return Value(qint64(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return Value(sqlite3_value_double(v));
        default: {
            const char *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
            const int n = sqlite3_value_bytes(v);
            if (n == 23) {
                if (auto dt = values::parseStorage(QByteArrayView(p, n)))
                    return Value(*dt);
            }
            if (kind == 1) {
                const QString s = QString::fromUtf8(p, n);
                if (auto dt = values::parseAnyDateTime(s))
                    return Value(*dt);
                return Value(s);
            }
            return Value(QString::fromUtf8(p, n));
        }
        }
    }

    // Runs one prepared statement to its end; fills `out` when it has columns.
    void run(Statement &s, const QString &context, Recordset *out)
    {
        sqlite3_stmt *stmt = s.stmt;
        // The columns are read after the first step: a schema change makes
        // that step prepare the statement again, columns and all.
        int rc = sqlite3_step(stmt);
        const int cols = sqlite3_column_count(stmt);
        if (out && cols > 0) {
            *out = Recordset(columnNames(s));
            out->reserveRows(std::min(s.lastRows, 8192)); // a large list grows by doubling anyway
        }
        for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
            if (!out || cols == 0)
                continue;
            for (int c = 0; c < cols; ++c)
                out->appendCell(cell(stmt, c, s.kindOf[c]));
        }
        if (out && cols > 0)
            s.lastRows = out->recordCount();
        if (rc != SQLITE_DONE) {
            const int code = sqlite3_extended_errcode(db);
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            if (code == SQLITE_INTERRUPT && deadlineMs >= 0)
                throw DatabaseError(context + QStringLiteral("Query timeout expired"), code);
            throw failure(context, code, msg);
        }
        // Every parameter is bound again before the next run, so the
        // bindings stay: their buffers are reused.
        sqlite3_reset(stmt);
    }

    // The names and kinds of a statement's columns.
    static void readColumns(Statement &s)
    {
        const int cols = sqlite3_column_count(s.stmt);
        s.kindOf.clear();
        s.names.clear();
        s.rawNames.clear();
        for (int c = 0; c < cols; ++c) {
            const char *decl = sqlite3_column_decltype(s.stmt, c);
            int kind = 0;
            if (decl) {
                const QByteArray t = QByteArray(decl).toUpper();
                if (t.contains("DATE") || t.contains("TIME"))
                    kind = 1;
                else if (t == "BIT" || t == "BOOLEAN")
                    kind = 2;
            }
            s.kindOf.append(kind);
            s.rawNames << QByteArray(sqlite3_column_name(s.stmt, c));
            s.names << QString::fromUtf8(s.rawNames.back());
        }
    }

    // Read once per statement. A schema change prepares the statement again
    // behind our back, so the names are checked, not trusted.
    static const QStringList &columnNames(Statement &s)
    {
        const int cols = sqlite3_column_count(s.stmt);
        bool same = s.rawNames.size() == cols;
        for (int c = 0; c < cols && same; ++c)
            same = std::strcmp(sqlite3_column_name(s.stmt, c), s.rawNames[c].constData()) == 0;
        if (!same)
            readColumns(s);
        return s.names;
    }

    // Converts an argument to the declared type of its parameter.
    static Value convert(const Value &v, const ProcedureParameter &p, const QString &context)
    {
        using T = ProcedureParameter::Type;
        if (v.isNull() || p.type == T::Text)
            return v;
        const bool isText = v.kind() == Value::Kind::Text;
        switch (p.type) {
        case T::DateTime: {
            if (v.kind() == Value::Kind::DateTime)
                return v;
            if (v.isBlank())
                return Value();
            const QDateTime dt = v.toDateTime();
            if (!dt.isValid())
                throw DatabaseError(context + QStringLiteral("%1 cannot take '%2' as a date-time.")
                                                  .arg(p.name, v.toString()));
            return Value(dt);
        }
        case T::Integer:
        case T::Number: {
            if (!isText)
                return p.type == T::Integer && v.kind() == Value::Kind::Real ? Value(v.toInteger())
                                                                               : Value(v.toDouble());
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return Value(qint64(0));
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (!ok)
                throw DatabaseError(context + QStringLiteral("%1 cannot take '%2' as a number.").arg(p.name, t));
            return p.type == T::Integer ? Value(qint64(d)) : Value(d);
        }
        case T::Bit:
            return Value(v.toBool());
        case T::Text:
            break;
        }
        return v;
    }

    void startClock()
    {
        const int timeout = owner->commandTimeout();
        deadlineMs = timeout > 0 ? clock.elapsed() + qint64(timeout) * 1000 : -1;
        followCommandTimeout();
    }

    // Another workstation's write is waited for as long as a command may
    // take (no time-out: without end).
    void followCommandTimeout()
    {
        const int timeout = owner->commandTimeout();
        if (timeout == busyTimeout)
            return;
        busyTimeout = timeout;
        sqlite3_busy_timeout(db, timeout > 0 && timeout < std::numeric_limits<int>::max() / 1000
                                     ? timeout * 1000
                                     : std::numeric_limits<int>::max());
    }

    static int progress(void *self)
    {
        auto *d = static_cast<Impl *>(self);
        return d->deadlineMs >= 0 && d->clock.elapsed() > d->deadlineMs ? 1 : 0;
    }

    std::shared_ptr<Script> scriptFor(const QString &sql)
    {
        auto it = statementCache.find(sql);
        if (it != statementCache.end())
            return it.value();
        if (statementCache.size() >= 512)
            statementCache.clear();
        auto script = std::make_shared<Script>();
        script->text = sqldialect::rewrite(sql).toUtf8();
        statementCache.insert(sql, script);
        return script;
    }

    void runGated(Statement &s, const QString &context, Recordset &rs)
    {
        exec("BEGIN");
        try {
            takeGate();
            run(s, context, &rs);
            exec("COMMIT");
        } catch (...) {
            sqlite3_reset(s.stmt);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // Runs an ad-hoc script: `?` parameters numbered across its statements.
    Recordset runPositional(const QString &sql, const ValueList &values, const QString &context)
    {
        auto script = scriptFor(sql);
        Recordset result;
        int next = 0;
        QByteArray keep;
        for (size_t i = 0;; ++i) {
            if (i == script->statements.size() && !prepareNext(*script, context, nullptr))
                break;
            Statement &s = script->statements[i];
            for (int b = 0; b < s.argumentOf.size(); ++b) {
                if (next >= values.size()) {
                    sqlite3_clear_bindings(s.stmt);
                    throw DatabaseError(context + QStringLiteral("The statement needs more values than the %1 given.")
                                                      .arg(values.size()));
                }
                bindValue(s.stmt, b + 1, values[next++], keep);
            }
            Recordset rs;
            if (needsOwnGate(s.readOnly))
                runGated(s, context, rs);
            else
                run(s, context, &rs);
            if (rs.fieldCount() > 0)
                result = std::move(rs);
        }
        if (next != values.size())
            throw DatabaseError(context + QStringLiteral("The statement takes %1 values but was given %2.")
                                              .arg(next)
                                              .arg(values.size()));
        return result;
    }

    Recordset query(const QString &sql, const ValueList &values) override
    {
        return runPositional(sql, values, QString());
    }

    QDateTime serverNow() const override { return owner->m_options.clock->now(); }

    Recordset runSqlProcedure(const Procedure &proc, const ValueList &args, const QString &context)
    {
        auto &slot = procedureScripts[size_t(proc.id)];
        if (!slot) {
            slot = std::make_shared<Script>();
            slot->text = sqldialect::rewrite(proc.sql).toUtf8();
        }
        Script &script = *slot;
        QVarLengthArray<Value, 16> converted;
        converted.reserve(args.size());
        for (int i = 0; i < args.size(); ++i)
            converted.append(convert(args[i], proc.parameters[i], context));

        const bool guard = !script.singleReadOnly();
        const bool ownGate = guard && needsOwnGate(false);
        if (guard)
            exec("SAVEPOINT kestrova_procedure");
        try {
            if (ownGate)
                takeGate();
            Recordset result;
            QByteArray keep;
            for (size_t i = 0;; ++i) {
                if (i == script.statements.size() && !prepareNext(script, context, &proc))
                    break;
                Statement &s = script.statements[i];
                for (int b = 0; b < s.argumentOf.size(); ++b)
                    bindValue(s.stmt, b + 1, converted[s.argumentOf[b]], keep);
                Recordset rs;
                run(s, context, &rs);
                if (rs.fieldCount() > 0)
                    result = std::move(rs);
            }
            if (guard)
                exec("RELEASE kestrova_procedure");
            return result;
        } catch (...) {
            if (guard) {
                sqlite3_exec(db, "ROLLBACK TO kestrova_procedure", nullptr, nullptr, nullptr);
                sqlite3_exec(db, "RELEASE kestrova_procedure", nullptr, nullptr, nullptr);
            }
            throw;
        }
    }

    Recordset runNativeProcedure(const Procedure &proc, const ValueList &args, const QString &context)
    {
        ValueList converted;
        converted.reserve(args.size());
        for (int i = 0; i < args.size(); ++i)
            converted.append(convert(args[i], proc.parameters[i], context));
        const bool ownGate = needsOwnGate(false);
        exec("SAVEPOINT kestrova_procedure");
        try {
            if (ownGate)
                takeGate();
            Recordset result = proc.native(*this, converted);
            exec("RELEASE kestrova_procedure");
            return result;
        } catch (const DatabaseError &e) {
            sqlite3_exec(db, "ROLLBACK TO kestrova_procedure", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "RELEASE kestrova_procedure", nullptr, nullptr, nullptr);
            if (e.description().startsWith(context))
                throw;
            throw DatabaseError(context + e.description(), e.nativeCode());
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK TO kestrova_procedure", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "RELEASE kestrova_procedure", nullptr, nullptr, nullptr);
            throw;
        }
    }
};

QString SqliteConnection::fileOf(const QString &folder, const QString &database)
{
    return folder + u'/' + database + QStringLiteral(".db");
}

QString SqliteConnection::mainFileOf(const QString &folder) { return folder + QStringLiteral("/kestrova-main.db"); }

SqliteConnection::SqliteConnection(SqliteOptions options) : d(std::make_unique<Impl>()), m_options(std::move(options))
{
    d->owner = this;
    d->clock.start();
    if (!m_options.clock)
        m_options.clock = std::make_shared<ServerClock>();
    if (!m_options.catalogue)
        m_options.catalogue = std::make_shared<ProcedureCatalogue>();
    d->procedureScripts.resize(size_t(m_options.catalogue->size()));
    d->procedureContexts.resize(size_t(m_options.catalogue->size()));

    // The main database must be a file for commits across the attached files
    // to be atomic; a read-only connection never writes, so memory will do.
    const QString mainFile = m_options.readOnly ? QStringLiteral(":memory:") : mainFileOf(m_options.folder);
    if (!m_options.readOnly && !QFileInfo(m_options.folder).isDir())
        throw DatabaseError(QStringLiteral("Cannot open the hospital databases: the folder %1 does not exist.")
                                .arg(m_options.folder));
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(mainFile.toUtf8().constData(), &d->db, flags, nullptr) != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Cannot open the hospital databases in %1: %2")
                                .arg(m_options.folder, QString::fromUtf8(sqlite3_errmsg(d->db))));
    sqlite3_extended_result_codes(d->db, 1);
    d->followCommandTimeout();
    d->exec("PRAGMA journal_mode=DELETE");
    if (!m_options.readOnly) {
        // The main file holds only the gate: no commit needs it on the disk,
        // so it is kept out of the files a commit syncs and counts.
        d->exec("PRAGMA main.synchronous=OFF");
        d->exec("CREATE TABLE IF NOT EXISTS main.kestrova_gate (unused INTEGER)");
        if (sqlite3_prepare_v3(d->db, "DELETE FROM main.kestrova_gate WHERE 0", -1, SQLITE_PREPARE_PERSISTENT, &d->gate,
                               nullptr)
            != SQLITE_OK)
            d->fail(QStringLiteral("Cannot open the hospital databases in %1: ").arg(m_options.folder));
    }

    for (const QString &name : std::as_const(m_options.databases)) {
        const QString path = fileOf(m_options.folder, name);
        const QFileInfo info(path);
        if (!info.exists() && !m_options.createMissing)
            throw DatabaseError(QStringLiteral("Cannot open the database %1: the file %2 does not exist.").arg(name, path));
        if (info.exists() && !info.isReadable())
            throw DatabaseError(QStringLiteral("Cannot open the database %1: the file %2 cannot be read.").arg(name, path));
        QString uri = QStringLiteral("file:") + QString::fromUtf8(QUrl::toPercentEncoding(path, "/"));
        if (m_options.readOnly)
            uri += QStringLiteral("?mode=ro");
        sqlite3_stmt *attach = nullptr;
        sqlite3_prepare_v2(d->db, "ATTACH DATABASE ?1 AS ?2", -1, &attach, nullptr);
        const QByteArray u = uri.toUtf8(), n = name.toUtf8();
        sqlite3_bind_text(attach, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(attach, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(attach);
        sqlite3_finalize(attach);
        if (rc != SQLITE_DONE)
            throw DatabaseError(QStringLiteral("Cannot open the database %1: %2").arg(name, QString::fromUtf8(sqlite3_errmsg(d->db))));
        // Reading the schema proves the file is a database.
        char *err = nullptr;
        const QByteArray probe = "SELECT count(*) FROM \"" + n + "\".sqlite_master";
        if (sqlite3_exec(d->db, probe.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : "unknown error");
            sqlite3_free(err);
            throw DatabaseError(QStringLiteral("Cannot open the database %1: %2").arg(name, msg));
        }
        if (!m_options.readOnly) {
            // A committed save survives a power cut: each file is synced
            // before the journal that could undo it goes.
            d->exec(("PRAGMA \"" + n + "\".journal_mode=DELETE").constData());
            d->exec(("PRAGMA \"" + n + "\".synchronous=FULL").constData());
        }
    }
    if (m_options.readOnly)
        d->exec("PRAGMA query_only=1");
    sqlfunctions::registerAll(d->db, m_options.clock);
    sqlite3_progress_handler(d->db, 10000, &Impl::progress, d.get());
}

SqliteConnection::~SqliteConnection() = default;

QString SqliteConnection::connectionString() const
{
    return QStringLiteral("Provider=Kestrova.SQLite;Data Source=%1;Initial Catalog=%2%3")
        .arg(m_options.folder, m_options.defaultDatabase, m_options.readOnly ? QStringLiteral(";Mode=Read") : QString());
}

std::unique_ptr<Connection> SqliteConnection::openReadOnlySibling() const
{
    SqliteOptions options = m_options;
    options.readOnly = true;
    options.createMissing = false;
    return std::make_unique<SqliteConnection>(std::move(options));
}

void SqliteConnection::executeScript(const QString &sql)
{
    char *err = nullptr;
    if (sqlite3_exec(d->db, sqldialect::rewrite(sql).toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        throw DatabaseError(msg);
    }
}

Recordset SqliteConnection::runStatement(const QString &sql, const ValueList &values)
{
    d->startClock();
    return d->runPositional(sql, values, QString());
}

Recordset SqliteConnection::runProcedure(const QString &procedure, const ValueList &args)
{
    const Procedure *proc = d->procedureByCall.value(procedure);
    if (!proc) {
        proc = m_options.catalogue->find(procedure);
        // A procedure named without its database is the default database's, as on the server.
        if (!proc && !procedure.contains(u'.') && !m_options.defaultDatabase.isEmpty())
            proc = m_options.catalogue->find(m_options.defaultDatabase + QStringLiteral("..") + procedure.trimmed());
        if (!proc)
            throw DatabaseError(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure));
        d->procedureByCall.insert(procedure, proc);
    }
    QString &context = d->procedureContexts[size_t(proc->id)];
    if (context.isEmpty())
        context = QStringLiteral("Procedure %1: ").arg(proc->name);
    if (args.size() < proc->requiredArguments())
        throw DatabaseError(QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                                .arg(proc->name, proc->parameters[args.size()].name));
    if (args.size() > proc->parameters.size())
        throw DatabaseError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(proc->name));
    d->startClock();
    if (args.size() < proc->parameters.size()) {
        ValueList given = args;
        while (given.size() < proc->parameters.size())
            given.append(Value());
        return proc->isNative() ? d->runNativeProcedure(*proc, given, context) : d->runSqlProcedure(*proc, given, context);
    }
    return proc->isNative() ? d->runNativeProcedure(*proc, args, context) : d->runSqlProcedure(*proc, args, context);
}

void SqliteConnection::beginWork()
{
    d->startClock();
    d->exec("BEGIN");
    try {
        d->takeGate();
    } catch (...) {
        sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteConnection::commitWork()
{
    char *err = nullptr;
    d->startClock();
    if (const int rc = sqlite3_exec(d->db, "COMMIT", nullptr, nullptr, &err); rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "unknown error");
        const int code = sqlite3_extended_errcode(d->db);
        sqlite3_free(err);
        sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw failure(QString(), code ? code : rc, msg);
    }
}

void SqliteConnection::rollbackWork()
{
    // After some errors SQLite has already rolled back; that is not a failure.
    if (sqlite3_get_autocommit(d->db))
        return;
    d->exec("ROLLBACK");
}
