// The stored procedures of the stand-in databases, by the names the hospital
// gives them. A procedure is either SQL text (one file, its parameters listed
// in argument order in a header line) or a C++ body for logic SQL cannot
// express; callers cannot tell the two apart.
//
//   -- params: @AdmNo, @RequestDate datetime, @Qty number, @Remarks = NULL
//   SELECT ... WHERE IDNum = @AdmNo;
//
// Parameter types (datetime, int, number, bit; text when none is given) say
// how a value is converted before it is bound, as the server converts an
// argument to the declared type of its parameter. Trailing parameters
// declared "= NULL" may be left out by a caller and are then Null, as a
// server procedure's parameters with a default.
#pragma once

#include "recordset.h"

#include <QDateTime>
#include <QHash>
#include <functional>
#include <memory>

struct ProcedureParameter
{
    enum class Type { Text, DateTime, Integer, Number, Bit };
    QString name; // with its "@"
    Type type = Type::Text;
    bool optional = false; // declared "= NULL": a call may leave it out
};

// What a C++ procedure body may do: run statements on the caller's
// connection, inside the caller's transaction, and read the server clock.
class ProcedureContext
{
public:
    virtual ~ProcedureContext() = default;
    // `?` parameters; not counted by the connection's fault plan.
    virtual Recordset query(const QString &sql, const ValueList &values = {}) = 0;
    virtual QDateTime serverNow() const = 0;
};

using NativeProcedureBody = std::function<Recordset(ProcedureContext &, const ValueList &args)>;

struct Procedure
{
    int id = 0;
    QString name; // as declared, "STATION..sp_Name"
    QList<ProcedureParameter> parameters;
    QString sql;                // SQL procedures
    NativeProcedureBody native; // C++ procedures
    bool isNative() const { return bool(native); }
    int parameterIndex(QStringView name) const;
    // How many arguments a call must give: up to the last parameter that is
    // not optional.
    int requiredArguments() const;
};

class ProcedureCatalogue
{
public:
    // Parses "-- params:" from the text; throws std::invalid_argument on a bad header.
    void addSql(const QString &fullName, const QString &fileText);
    void addNative(const QString &fullName, const QString &parameterList, NativeProcedureBody body);
    // Every <root>/<DB>/<name>.sql, named "<DB>..<name>".
    void addFolder(const QString &root);

    const Procedure *find(const QString &name) const;
    QStringList names() const;
    int size() const { return int(m_procedures.size()); }

    static QList<ProcedureParameter> parseParameterList(const QString &list);

private:
    void add(std::unique_ptr<Procedure> p);
    std::vector<std::unique_ptr<Procedure>> m_procedures;
    QHash<QString, const Procedure *> m_byKey;
};
