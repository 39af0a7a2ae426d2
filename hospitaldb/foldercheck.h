// The check of a folder of hospital databases before anybody signs in: a
// workstation that starts on a damaged, foreign or unwritable file would
// show an empty patient list or fail at the first save, far from the cause.
#pragma once

#include <QString>
#include <QStringList>

namespace hospitaldb {

// Checks that the folder holds the nine databases, each one a whole SQLite
// file with the tables of its database, and that the folder and every file
// can be written. Throws DatabaseError with one message that names the file
// and what is wrong with it. Then removes the super-journals beside the
// files that no commit needs any more.
void checkFolder(const QString &folder);

// The tables the schema scripts create in one database.
QStringList expectedTables(const QString &database);

// New files and folders of this process are readable and writable by their
// owner and group only (the databases, their journals, the demo folder).
void keepNewFilesPrivate();

} // namespace hospitaldb
