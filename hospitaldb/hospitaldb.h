// The stand-in of the hospital's nine databases: each an SQLite file in one
// folder, attached under its own name, with the hospital's procedures.
//
// Schema scripts live in schema/<DB>/*.sql (run in file-name order), SQL
// procedures in procedures/<DB>/<name>.sql, C++ procedures in
// procedures/<DB>/<name>.cpp written with HOSPITAL_PROCEDURE below.
#pragma once

#include "platform/data/sqliteconnection.h"

#include <memory>

namespace hospitaldb {

// PATIENT_DATA, STATION, BUILD_FILE, BILLING, LABORATORY, RADIOLOGY,
// SCHEDULE, INVENTORY, PASSWORD.
const QStringList &databaseNames();

// Every procedure of the stand-in, built once per process.
std::shared_ptr<const ProcedureCatalogue> catalogue();

// True when the folder holds all nine database files.
bool exists(const QString &folder);

// Creates the nine files in the folder (which must not hold them yet) and
// runs the schema. Throws DatabaseError.
void create(const QString &folder);

struct OpenOptions
{
    bool readOnly = false;
    std::shared_ptr<ServerClock> clock; // a fresh system clock when empty
    QString serverName = QStringLiteral("(local)");
};

// Opens the databases of the folder; throws DatabaseError naming a missing or
// unreadable one.
std::unique_ptr<SqliteConnection> open(const QString &folder, const OpenOptions &options = {});

// The schema scripts, in the order create() runs them (for tools and tests).
QStringList schemaScripts();

void registerNativeProcedures(ProcedureCatalogue &catalogue);

} // namespace hospitaldb

// A C++ procedure: HOSPITAL_PROCEDURE(STATION, sp_Name, "@A, @B datetime")
// { ... return recordset; } in procedures/STATION/sp_Name.cpp. The body has
// `ctx` (statements on the caller's connection and transaction) and `args`
// (the arguments, converted to their declared types).
#define HOSPITAL_PROCEDURE(db, name, params)                                                                 \
    static Recordset name##_body([[maybe_unused]] ProcedureContext &ctx, [[maybe_unused]] const ValueList &args); \
    void register_##db##_##name(ProcedureCatalogue &catalogue)                                               \
    {                                                                                                        \
        catalogue.addNative(QStringLiteral(#db ".." #name), QStringLiteral(params), &name##_body);           \
    }                                                                                                        \
    static Recordset name##_body([[maybe_unused]] ProcedureContext &ctx, [[maybe_unused]] const ValueList &args)
