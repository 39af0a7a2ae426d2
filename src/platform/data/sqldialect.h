// The hospital's SQL spelling and SQLite's: "DB..table" and "DB.dbo.table"
// name a table of another database on the server, "DB.table" in SQLite, where
// each database is attached under its name. The server's functions whose
// names are keywords in SQLite are renamed: ISNULL(a, b) is IFNULL(a, b),
// LEFT and RIGHT are LEFTSTR and RIGHTSTR. Quoted literals and comments are left as they are.
#pragma once

#include <QString>

namespace sqldialect {

QString rewrite(const QString &sql);

// The catalogue key of a procedure name, the same for every spelling of it:
// "STATION..sp_Name", "Station.dbo.sp_name" and "STATION.sp_Name" all give
// "station..sp_name".
QString procedureKey(const QString &name);

} // namespace sqldialect
