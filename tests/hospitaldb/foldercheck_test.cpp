// What a folder of hospital databases must stand up to: the modes its
// files are made with, and the super-journals a commit leaves behind, both
// when a full disk stopped it (litter the start-up removes) and when the
// workstation died at its commit point (a record the next start-up needs).
#include "hospitaldb/foldercheck.h"
#include "platform/data/databaseerror.h"
#include "platform/data/superjournals.h"
#include "support/db/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// A file system that stops as a failing disk would, in the middle of a
// commit: it wraps the default one and, once armed, lets no write into a
// journal through after the commit opened its super-journal; or it copies
// the folder as it stands when the commit removes its super-journal, the
// moment a workstation that died would have left.
namespace faultyDisk {

sqlite3_vfs *real = nullptr;
sqlite3_vfs shim;
bool failJournalWrites = false;
bool superJournalOpened = false;
QString snapshotInto; // empty: no copy

struct File
{
    sqlite3_file base;
    bool journal;
    sqlite3_file *inner() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *of(sqlite3_file *f) { return reinterpret_cast<File *>(f); }

int close(sqlite3_file *f) { return of(f)->inner()->pMethods->xClose(of(f)->inner()); }
int read(sqlite3_file *f, void *buffer, int n, sqlite3_int64 at)
{
    return of(f)->inner()->pMethods->xRead(of(f)->inner(), buffer, n, at);
}
int write(sqlite3_file *f, const void *buffer, int n, sqlite3_int64 at)
{
    if (failJournalWrites && superJournalOpened && of(f)->journal)
        return SQLITE_FULL;
    return of(f)->inner()->pMethods->xWrite(of(f)->inner(), buffer, n, at);
}
int truncate(sqlite3_file *f, sqlite3_int64 size) { return of(f)->inner()->pMethods->xTruncate(of(f)->inner(), size); }
int sync(sqlite3_file *f, int flags) { return of(f)->inner()->pMethods->xSync(of(f)->inner(), flags); }
int fileSize(sqlite3_file *f, sqlite3_int64 *size) { return of(f)->inner()->pMethods->xFileSize(of(f)->inner(), size); }
int lock(sqlite3_file *f, int level) { return of(f)->inner()->pMethods->xLock(of(f)->inner(), level); }
int unlock(sqlite3_file *f, int level) { return of(f)->inner()->pMethods->xUnlock(of(f)->inner(), level); }
int checkReserved(sqlite3_file *f, int *out) { return of(f)->inner()->pMethods->xCheckReservedLock(of(f)->inner(), out); }
int fileControl(sqlite3_file *f, int op, void *arg) { return of(f)->inner()->pMethods->xFileControl(of(f)->inner(), op, arg); }
int sectorSize(sqlite3_file *f) { return of(f)->inner()->pMethods->xSectorSize(of(f)->inner()); }
int characteristics(sqlite3_file *f) { return of(f)->inner()->pMethods->xDeviceCharacteristics(of(f)->inner()); }

const sqlite3_io_methods methods = {1,    &close,      &read,         &write,       &truncate,   &sync,
                                    &fileSize, &lock, &unlock, &checkReserved, &fileControl, &sectorSize,
                                    &characteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = of(f);
    file->journal = flags & SQLITE_OPEN_MAIN_JOURNAL;
    if (flags & SQLITE_OPEN_SUPER_JOURNAL)
        superJournalOpened = true;
    const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    file->base.pMethods = file->inner()->pMethods ? &methods : nullptr;
    return rc;
}

int remove(sqlite3_vfs *, const char *name, int syncDir)
{
    const QString path = QString::fromUtf8(name);
    if (!snapshotInto.isEmpty() && path.contains(QStringLiteral("-mj"))) {
        const QDir from = QFileInfo(path).dir();
        for (const QString &entry : from.entryList(QDir::Files))
            QFile::copy(from.filePath(entry), QDir(snapshotInto).filePath(entry));
        snapshotInto.clear();
    }
    return real->xDelete(real, name, syncDir);
}

// Installed as the default file system while it lives.
struct Installed
{
    Installed()
    {
        real = sqlite3_vfs_find(nullptr);
        shim = *real;
        shim.iVersion = 1;
        shim.zName = "kestrova-faulty-disk";
        shim.szOsFile = int(sizeof(File)) + real->szOsFile;
        shim.xOpen = &open;
        shim.xDelete = &remove;
        sqlite3_vfs_register(&shim, 1);
        failJournalWrites = superJournalOpened = false;
    }
    ~Installed()
    {
        sqlite3_vfs_unregister(&shim);
        sqlite3_vfs_register(real, 1);
        failJournalWrites = false;
        snapshotInto.clear();
    }
};

} // namespace faultyDisk

QStringList superJournalsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("kestrova-main.db-mj*")}, QDir::Files);
}

// One save across two databases.
void saveAcrossTwoFiles(Connection &db, const char *name)
{
    Transaction t(db);
    db.execute(QStringLiteral("INSERT INTO STATION.tbNurseNotes (IDNum, Transdate, Notes) VALUES ('260400', GETDATE(), ?)"),
               {Value(name)});
    db.execute(QStringLiteral("INSERT INTO BILLING.tbBillCharge (HospNum, IDNum, ChargeDate, RevenueID, ItemID) "
                                  "VALUES ('H1', '260400', GETDATE(), 'LB', ?)"),
               {Value(name)});
    t.commit();
}

qint64 countOf(TestDatabase &d, const char *table)
{
    return d.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)).toInteger();
}

mode_t unixMode(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

TEST(DatabaseFolder, TheDemoToolMakesTheFolderAndItsFilesForOwnerAndGroupOnly)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("demo"));
    QProcess tool;
    tool.start(QStringLiteral(KESTROVA_DB_TOOL), {QStringLiteral("demo"), folder, QStringLiteral("--date"), QStringLiteral("2026-12-31")});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    EXPECT_EQ(unixMode(folder), 0770u);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 10) << files.join(u' ').toStdString();
    for (const QString &file : files)
        EXPECT_EQ(unixMode(QDir(folder).filePath(file)), 0660u) << file.toStdString();

    // A journal takes the mode of its database while a save is under way.
    auto db = hospitaldb::open(folder);
    Transaction t(*db);
    db->execute(QStringLiteral("DELETE FROM STATION.tbNurseNotes"));
    EXPECT_EQ(unixMode(SqliteConnection::fileOf(folder, QStringLiteral("STATION")) + QStringLiteral("-journal")), 0660u);
}

TEST(DatabaseFolder, ASuperJournalLeftByACommitThatFailedOnAFullDiskIsRemovedAtStartUp)
{
    hospitaldb::keepNewFilesPrivate(); // as the workstation runs
    TestDatabase d;
    saveAcrossTwoFiles(d.db(), "before");
    {
        faultyDisk::Installed disk;
        auto db = hospitaldb::open(d.folder());
        faultyDisk::failJournalWrites = true;
        EXPECT_THROW(saveAcrossTwoFiles(*db, "lost"), DatabaseError);
    }
    const QStringList left = superJournalsIn(d.folder());
    ASSERT_EQ(left.size(), 1) << "the failed commit left its super-journal";
    EXPECT_EQ(unixMode(QDir(d.folder()).filePath(left[0])) & 0007u, 0u) << "not readable by every account";
    EXPECT_EQ(countOf(d, "STATION.tbNurseNotes"), 1) << "the failed save wrote nothing";
    EXPECT_EQ(countOf(d, "BILLING.tbBillCharge"), 1);

    hospitaldb::checkFolder(d.folder());
    EXPECT_EQ(superJournalsIn(d.folder()), QStringList());
    EXPECT_EQ(countOf(d, "STATION.tbNurseNotes"), 1);
    saveAcrossTwoFiles(d.db(), "after");
    EXPECT_EQ(countOf(d, "BILLING.tbBillCharge"), 2);
}

TEST(DatabaseFolder, ASuperJournalThatAJournalStillPointsToIsKept)
{
    // The folder as a workstation that died at the commit point left it:
    // the journals of both files point to the super-journal.
    QTemporaryDir crash;
    TestDatabase d;
    {
        faultyDisk::Installed disk;
        faultyDisk::snapshotInto = crash.path();
        auto db = hospitaldb::open(d.folder());
        saveAcrossTwoFiles(*db, "in flight");
    }
    const QString main = SqliteConnection::mainFileOf(crash.path());
    ASSERT_EQ(superJournalsIn(crash.path()).size(), 1);
    for (const char *journal : {"STATION.db-journal", "BILLING.db-journal"})
        ASSERT_TRUE(QFileInfo::exists(QDir(crash.path()).filePath(QString::fromLatin1(journal)))) << journal;

    EXPECT_EQ(superjournals::stale(main), QStringList());
    EXPECT_EQ(superjournals::removeStale(main), QStringList());
    EXPECT_EQ(superJournalsIn(crash.path()).size(), 1);

    // One journal gone, the other still points to it: still needed.
    QFile::remove(QDir(crash.path()).filePath(QStringLiteral("BILLING.db-journal")));
    EXPECT_EQ(superjournals::stale(main), QStringList());
    // Once no journal points to it, it is litter; nothing else is touched.
    QFile::remove(QDir(crash.path()).filePath(QStringLiteral("STATION.db-journal")));
    const QString leftOver = QDir(crash.path()).filePath(superJournalsIn(crash.path()).value(0));
    EXPECT_EQ(superjournals::removeStale(main), QStringList{leftOver});
    EXPECT_EQ(superJournalsIn(crash.path()), QStringList());
    EXPECT_TRUE(QFileInfo::exists(SqliteConnection::fileOf(crash.path(), QStringLiteral("STATION"))));
}

} // namespace
