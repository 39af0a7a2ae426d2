// Super-journals: the file SQLite writes beside the main database while a
// commit spans several attached files, which the journal of each file
// points to. A commit removes it last; one that failed half-way (a full
// disk) may leave it behind. While a journal still points to it, it decides
// whether that journal is rolled back, so it must stay; otherwise it is
// litter.
#pragma once

#include <QString>
#include <QStringList>

namespace superjournals {

// The super-journals beside mainFile that no journal points to any more.
// Only meaningful while the caller holds the write lock of mainFile (a
// transaction of a writable connection), so that no commit is writing one.
QStringList stale(const QString &mainFile);

// Removes them; the ones removed.
QStringList removeStale(const QString &mainFile);

} // namespace superjournals
