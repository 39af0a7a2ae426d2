// Two workstations on one folder of databases: one waits for the other's
// write as long as a command may take, whatever it read first, and a wait
// that outlasts the command time-out is told as the lock time-out it is,
// holding nothing afterwards.
#include "fixture.h"
#include "platform/data/databaseerror.h"

#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct Sharing : ::testing::Test
{
    // Declared before the connections, so both close before the folder is removed.
    DataFixture fx;
    std::unique_ptr<SqliteConnection> first, second;

    void SetUp() override
    {
        fx.catalogue->addSql(QStringLiteral("STATION..sp_AddNote"), QStringLiteral("-- params: @Note\n"
                                                                                  "INSERT INTO STATION.tbLog (Note) VALUES (@Note);"));
        first = fx.open();
        first->executeScript(QStringLiteral("CREATE TABLE STATION.tbLog (ID INTEGER PRIMARY KEY, Note TEXT);"
                                            "CREATE TABLE PATIENT_DATA.tbCharge (ID INTEGER PRIMARY KEY, Amount REAL);"));
        second = fx.open();
    }
    QStringList notes()
    {
        // ID grows with each insert, so the notes come back in the order they were written.
        const Recordset rs = first->execute(QStringLiteral("SELECT Note FROM STATION.tbLog ORDER BY ID"));
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.value(r, 0).toString();
        return out;
    }
};

TEST_F(Sharing, ASaveWaitsForAnotherWorkstationsWriteLongerThanFiveSecondsAndBothLand)
{
    // Far above the 5.5 seconds the lock is held, so the commit ends the wait and not the
    // time-out.
    second->setCommandTimeout(120);
    // Begun and written to before the thread starts, which makes first the holder and second the
    // one that waits.
    Transaction holding(*first);
    first->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('first')"));

    // The other save reads the table it then writes: the case in which an
    // unguarded reader could not wait for the holder.
    qint64 seenBefore = -1;
    // Set in the other thread and read after join(), so no further locking is needed.
    QString failure;
    // A DatabaseError is caught inside the thread, because an exception leaving a std::thread
    // function ends the whole program.
    std::thread other([&] {
        try {
            Transaction t(*second);
            seenBefore = second->execute(QStringLiteral("SELECT COUNT(*) FROM STATION.tbLog")).field(0).toInteger();
            second->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('second')"));
            second->execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbCharge (Amount) VALUES (2)"));
            t.commit();
        } catch (const DatabaseError &e) {
            failure = e.description();
        }
    });
    QThread::msleep(5500);
    // The holder writes to the second database only now, after the other save has been waiting,
    // and must still succeed: the two may not end up blocking each other.
    first->execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbCharge (Amount) VALUES (1)"));
    holding.commit();
    other.join();

    EXPECT_EQ(failure, QString());
    EXPECT_EQ(seenBefore, 1) << "the other save began once the first had committed";
    EXPECT_EQ(notes(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(first->execute(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA.tbCharge")).field(0).toInteger(), 2);
}

TEST_F(Sharing, AWaitPastTheCommandTimeOutIsALockTimeOutAndTheSameWorkSucceedsLater)
{
    // The same wait is reached by four routes. The third writes to PATIENT_DATA while the holder
    // has written only to STATION, so an open Transaction must keep other writers out of both
    // databases.
    const struct
    {
        const char *what;
        std::function<void(Connection &)> write;
    } cases[] = {
        {"a transaction",
         [](Connection &c) {
             Transaction t(c);
             c.execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('later')"));
             t.commit();
         }},
        {"a statement on its own",
         [](Connection &c) { c.execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('later')")); }},
        {"a statement on another database",
         [](Connection &c) { c.execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbCharge (Amount) VALUES (3)")); }},
        {"a procedure", [](Connection &c) { c.call(QStringLiteral("STATION..sp_AddNote"), {Value("later")}); }},
    };
    second->setCommandTimeout(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the notes of the previous round, so that each round's list begins with 'held' and
        // 'after'.
        first->execute(QStringLiteral("DELETE FROM STATION.tbLog"));
        {
            Transaction holding(*first);
            first->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('held')"));
            try {
                // This runs on the same thread as the holder, whose commit cannot come until the
                // call returns; only the time-out can end the wait.
                c.write(*second);
                ADD_FAILURE() << "no wait";
            } catch (const DatabaseError &e) {
                EXPECT_TRUE(e.isLockTimeout());
                EXPECT_EQ(e.description(), QStringLiteral("Lock request time out period exceeded."));
            }
            // The first case opens its own Transaction on second, and the failure must not leave
            // it open.
            EXPECT_FALSE(second->inTransaction());
            holding.commit();
        }
        // The waiting connection kept no lock: the holder writes on, and the
        // same work goes through once the holder is done.
        first->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('after')"));
        c.write(*second);
        // Just the first two notes are compared, since the PATIENT_DATA case adds no third one to
        // tbLog.
        EXPECT_EQ(notes().mid(0, 2), (QStringList{QStringLiteral("held"), QStringLiteral("after")}));
    }
}

TEST_F(Sharing, ReadersDoNotWaitForAWriteInProgress)
{
    // A reader that had to wait would fail after one second with a lock time-out.
    second->setCommandTimeout(1);
    Transaction holding(*first);
    first->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('uncommitted')"));
    // The count is 0 because the reader sees the last committed state, without the holder's new
    // row.
    EXPECT_EQ(second->execute(QStringLiteral("SELECT COUNT(*) FROM STATION.tbLog")).field(0).toInteger(), 0);
    holding.rollback();
}

} // namespace
