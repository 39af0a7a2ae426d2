/*
 * Runs SQL through a SqliteConnection that holds two named databases, checking stored values,
 * transactions, injected faults, the functions and syntax it accepts, and how it opens files.
 * ConnectionTest gives its tests an open connection with one table in STATION and one in
 * PATIENT_DATA, so a single transaction can touch both. Values go in as parameters and come back
 * through a Recordset, while failures arrive as DatabaseError, whose description is compared where
 * the wording matters. Connections opened from one DataFixture share its files and clock, so a
 * second one can check what the first committed. The ConnectionOpen tests build their own options
 * instead of using that setup.
 */
#include "fixture.h"
#include "platform/data/databaseerror.h"
#include "platform/values/datetimes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new ConnectionTest for each TEST_F, so the connection and its planned faults
// start afresh and tests do not depend on their order.
struct ConnectionTest : ::testing::Test
{
    // Must stay declared before db: members are destroyed in reverse order, so the connection
    // closes before the fixture it came from goes away.
    DataFixture fx;
    std::unique_ptr<SqliteConnection> db;

    void SetUp() override
    {
        db = fx.open();
        db->executeScript(QStringLiteral("CREATE TABLE STATION.tbLog (ID INTEGER PRIMARY KEY, Note TEXT);"
                                         "CREATE TABLE PATIENT_DATA.tbCharge (ID INTEGER PRIMARY KEY, Amount REAL);"));
    }
    // Counts through the same connection, so inside an open transaction it would include
    // uncommitted rows. The table name is joined into the SQL because an identifier cannot be a
    // bound parameter; pass it literal names.
    qint64 count(const char *table)
    {
        return db->execute(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromUtf8(table)).field(0).toInteger();
    }
};

} // namespace

TEST_F(ConnectionTest, HostileInputIsStoredAndReadBackVerbatim)
{
    // Quotes, comment marks, semicolons and LIKE wildcards would change the statement if they were
    // pasted into it; as bound values they are plain text. The empty string must stay last,
    // because the null check below looks at the last row.
    const QString inputs[] = {
        QStringLiteral("O'Brien"), QStringLiteral("--"), QStringLiteral("a; b"), QStringLiteral("100%"),
        QStringLiteral("'; DROP TABLE tbLog; --"), QStringLiteral("\"quoted\""), QStringLiteral("DELA CRUZ, Ma. Ñiña"),
        QStringLiteral("_%_"), QStringLiteral(""),
    };
    // The double-dot form STATION..tbLog must reach the same table as STATION.tbLog, which the
    // count at the end of this test uses.
    for (const QString &s : inputs)
        db->execute(QStringLiteral("INSERT INTO STATION..tbLog (Note) VALUES (?)"), {Value(s)});
    const Recordset rs = db->execute(QStringLiteral("SELECT Note FROM STATION..tbLog ORDER BY ID"));
    // An ASSERT rather than an EXPECT, since the loop uses the row number to index inputs and
    // extra rows would run past the array.
    ASSERT_EQ(rs.recordCount(), int(std::size(inputs)));
    for (int i = 0; i < rs.recordCount(); ++i)
        EXPECT_EQ(rs.value(i, 0).toString(), inputs[i]);
    // Comparing text cannot show this: a null value also reads as empty text, so a stored "" that
    // came back as null would pass the loop above.
    EXPECT_FALSE(rs.value(int(std::size(inputs)) - 1, 0).isNull());
    EXPECT_EQ(db->execute(QStringLiteral("SELECT COUNT(*) FROM STATION.tbLog WHERE Note = ?"), {Value("O'Brien")}).field(0).toInteger(), 1);
}

TEST_F(ConnectionTest, NullStaysDistinctFromEmptyText)
{
    // One INSERT adds both rows, and the INTEGER PRIMARY KEY numbers them in order, so row 0 holds
    // the null and row 1 the empty text.
    db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES (?), (?)"), {Value(), Value("")});
    const Recordset rs = db->execute(QStringLiteral("SELECT Note FROM STATION.tbLog ORDER BY ID"));
    EXPECT_TRUE(rs.value(0, 0).isNull());
    EXPECT_FALSE(rs.value(1, 0).isNull());
    // Both give the same string, so code that must tell null from empty has to ask isNull().
    EXPECT_EQ(rs.value(0, 0).toString(), rs.value(1, 0).toString());
}

TEST_F(ConnectionTest, AFailureInsideATransactionLeavesNothingInEitherDatabase)
{
    // Planned after SetUp has created the tables. The failure is expected on the PATIENT_DATA
    // insert, when STATION already holds an uncommitted row.
    db->faults().failAt(2, QStringLiteral("disk full"));
    try {
        // Nothing here calls rollback. The exception leaves the block before commit(), and the
        // destructor of t has to undo the first insert while the stack unwinds, before the catch
        // body runs.
        Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES (?)"), {Value("one")});
        db->execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbCharge (Amount) VALUES (?)"), {Value(12.5)});
        db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES (?)"), {Value("three")});
        t.commit();
        // Reached when none of the writes threw; without it the test could pass without exercising
        // the failure.
        ADD_FAILURE() << "the second write should have failed";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("disk full"));
    }
    EXPECT_EQ(count("STATION.tbLog"), 0);
    EXPECT_EQ(count("PATIENT_DATA.tbCharge"), 0);
    // The connection must be out of the transaction too, or later statements would silently join
    // one that has already failed.
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(ConnectionTest, ACommitSpansBothDatabasesAndARollbackUndoesBoth)
{
    {
        // The inner block ends the life of t before the next Transaction starts. Its destructor
        // runs after commit() and must leave the committed rows alone.
        Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('a')"));
        db->execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbCharge (Amount) VALUES (1)"));
        t.commit();
    }
    {
        Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('b')"));
        db->execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbCharge (Amount) VALUES (2)"));
        t.rollback();
    }
    // One row was committed and one rolled back in each database, so a count of 2 means the
    // rollback missed that file and 0 means the commit did.
    EXPECT_EQ(count("STATION.tbLog"), 1);
    EXPECT_EQ(count("PATIENT_DATA.tbCharge"), 1);
    // A rollback journal, never WAL: multi-file commits stay atomic.
    EXPECT_EQ(db->execute(QStringLiteral("PRAGMA STATION.journal_mode")).field(0).toString(), QStringLiteral("delete"));
    // Each file synced at every commit: a committed save survives a power cut.
    for (const char *name : {"STATION", "PATIENT_DATA"})
        EXPECT_EQ(db->execute(QStringLiteral("PRAGMA %1.synchronous").arg(QLatin1String(name))).field(0).toInteger(), 2)
            << name;
    // Another connection sees only committed rows.
    auto other = fx.open();
    EXPECT_EQ(other->execute(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA.tbCharge")).field(0).toInteger(), 1);
}

TEST_F(ConnectionTest, InnerRollbackAbandonsTheWholeTransaction)
{
    db->beginTransaction();
    db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('a')"));
    // A second begin inside an open transaction nests instead of failing. The rollback that
    // follows belongs to this inner level but condemns the outer one as well.
    db->beginTransaction();
    db->rollback();
    // The outer commit has to throw: returning normally would tell its caller that row 'a' was
    // saved when the inner rollback had already given it up.
    EXPECT_THROW(db->commit(), DatabaseError);
    EXPECT_EQ(count("STATION.tbLog"), 0);
}

TEST_F(ConnectionTest, FaultPlanCountsStatementsAndCallsAndRecordsThem)
{
    // The statement is added to the catalogue before conn is opened. Its params line names @Note,
    // and the values given to call() fill the named parameters by position, so "x" becomes @Note.
    fx.catalogue->addSql(QStringLiteral("STATION..sp_Add"), QStringLiteral("-- params: @Note\nINSERT INTO STATION.tbLog (Note) VALUES (@Note)"));
    auto conn = fx.open();
    conn->faults().setRecording(true);
    // The name is given in another case than the calls below use, so matching must ignore case.
    // The final 2 selects the second call: "x" passes, "y" is refused and "z" passes again.
    conn->faults().failOnCall(QStringLiteral("station..SP_ADD"), QStringLiteral("refused"), 2);
    conn->call(QStringLiteral("STATION..sp_Add"), {Value("x")});
    EXPECT_THROW(conn->call(QStringLiteral("STATION..sp_Add"), {Value("y")}), DatabaseError);
    conn->call(QStringLiteral("STATION..sp_Add"), {Value("z")});
    // The refused call counts as well, so three calls give 3 although two rows were written.
    EXPECT_EQ(conn->faults().count(), 3);
    const auto calls = conn->faults().callsOf(QStringLiteral("STATION..sp_Add"));
    ASSERT_EQ(calls.size(), 3);
    // calls[1] is the second call and [0] its first argument: a refused call is still recorded
    // with the values it was given.
    EXPECT_EQ(calls[1][0].toString(), QStringLiteral("y"));
    EXPECT_EQ(conn->execute(QStringLiteral("SELECT group_concat(Note) FROM STATION.tbLog")).field(0).toString(), QStringLiteral("x,z"));
}

TEST_F(ConnectionTest, AnInterleavedActionRunsOnceJustBeforeItsStatement)
{
    db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('first')"));
    QStringList seen;
    // The action waits for a statement containing this text. It uses the same connection itself,
    // so its own SELECT and INSERT must not set it off again.
    db->faults().interleave(QStringLiteral("UPDATE STATION"), [&] {
        seen << db->execute(QStringLiteral("SELECT group_concat(Note) FROM STATION.tbLog")).field(0).toString();
        db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('between')"));
    });
    db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('second')"));
    EXPECT_TRUE(seen.isEmpty()) << "another statement does not run it";
    // The action runs before this UPDATE, so the row 'between' already exists when the UPDATE
    // starts and gets its '.' like the others.
    db->execute(QStringLiteral("UPDATE STATION.tbLog SET Note = Note || '.'"));
    db->execute(QStringLiteral("UPDATE STATION.tbLog SET Note = Note || '!'"));
    // A single entry shows that the second UPDATE did not run the action again. It reads
    // "first,second" without dots because the action came before the first UPDATE.
    EXPECT_EQ(seen, QStringList{QStringLiteral("first,second")});
    EXPECT_EQ(db->execute(QStringLiteral("SELECT group_concat(Note) FROM STATION.tbLog")).field(0).toString(),
              QStringLiteral("first.!,second.!,between.!"));
}

TEST_F(ConnectionTest, ValueCountMustMatchTheStatement)
{
    // Too few values must be an error: SQLite itself treats an unbound parameter as NULL and would
    // run the statement with a wrong value.
    EXPECT_THROW(db->execute(QStringLiteral("SELECT ?, ?"), {Value(1)}), DatabaseError);
    EXPECT_THROW(db->execute(QStringLiteral("SELECT ?"), {Value(1), Value(2)}), DatabaseError);
    // With several statements in one text, the values are dealt out in order: 1 goes to A and 2 to
    // B. The count has to match the whole text, and the result comes from the last statement.
    EXPECT_EQ(db->execute(QStringLiteral("SELECT ? AS A; SELECT ? AS B"), {Value(1), Value(2)}).field(u"B").toInteger(), 2);
}

TEST_F(ConnectionTest, ServerFunctionsReadTheServerClock)
{
    // A fixed clock makes GETDATE() repeatable, so the expected date, text and day count can be
    // written out exactly.
    fx.clock->setFixed(values::makeDateTime(2026, 12, 31, 17, 0, 1));
    const Recordset rs = db->execute(QStringLiteral(
        "select GETDATE() AS Tdate, DATETEXT(GETDATE(), 101) AS D, ISNULL(NULL, 'x') AS N, "
        "DATEDIFF('day', '2026-12-30 23:59:00.000', GETDATE()) AS Days, LEN('ab  ') AS L, "
        "DATEVALUE('01/02/2026') AS V, LEFT('ABCD', 2) AS LF, RIGHT('ABCD', 2) AS RT"));
    EXPECT_EQ(rs.field(u"Tdate").toDateTime(), values::makeDateTime(2026, 12, 31, 17, 0, 1));
    EXPECT_EQ(rs.field(u"D").toString(), QStringLiteral("12/31/2026"));
    EXPECT_EQ(rs.field(u"N").toString(), QStringLiteral("x"));
    // Only about 17 hours lie between the two times, yet the answer is 1: DATEDIFF counts the
    // midnights crossed, not full periods of 24 hours.
    EXPECT_EQ(rs.field(u"Days").toInteger(), 1);
    // LEN ignores trailing blanks, so 'ab  ' counts 2 where SQLite's own length() would give 4.
    EXPECT_EQ(rs.field(u"L").toInteger(), 2);
    // The text is read month first: 01/02/2026 is 2 January, not 1 February.
    EXPECT_EQ(rs.field(u"V").toDateTime(), values::makeDateTime(2026, 1, 2));
    EXPECT_EQ(rs.field(u"LF").toString(), QStringLiteral("AB"));
    EXPECT_EQ(rs.field(u"RT").toString(), QStringLiteral("CD"));
    // Text that is not a date raises an error instead of quietly giving NULL.
    EXPECT_THROW(db->execute(QStringLiteral("SELECT DATEVALUE('tomorrow')")), DatabaseError);
}

TEST_F(ConnectionTest, DateValuesAreStoredSortableAndComeBackAsDates)
{
    const QDateTime late = values::makeDateTime(2026, 12, 31, 23, 0);
    const QDateTime early = values::makeDateTime(2026, 2, 1, 8, 0);
    db->executeScript(QStringLiteral("CREATE TABLE STATION.tbStamp (At DATETIME)"));
    // The later date goes in first, so ORDER BY has to sort the stored values; insertion order
    // would give the wrong result.
    db->execute(QStringLiteral("INSERT INTO STATION.tbStamp VALUES (?), (?)"), {Value(late), Value(early)});
    const Recordset rs = db->execute(QStringLiteral("SELECT At, typeof(At) FROM STATION.tbStamp ORDER BY At"));
    EXPECT_EQ(rs.value(0, 0).toDateTime(), early);
    EXPECT_EQ(rs.value(1, 0).toDateTime(), late);
    EXPECT_EQ(rs.value(0, 0).toString(), QStringLiteral("02/01/2026 08:00:00 AM"));
    // The column holds text, so the sort compares characters. That matches time order only while
    // the stored form puts larger units first and pads them to a fixed width.
    EXPECT_EQ(rs.value(0, 1).toString(), QStringLiteral("text"));
}

// A statement is prepared once and run many times: each run has the values
// and the columns of that run, whatever the last one bound or returned.
TEST_F(ConnectionTest, ARepeatedStatementTakesEachRunsValuesAndFollowsTheTableAsItChanges)
{
    const QString insert = QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES (?)");
    // The order matters: a short value follows one of 300 characters, and a null follows a text,
    // so a leftover length or binding from the previous run would show up in the next row.
    const Value notes[] = {Value(QString(300, u'x')), Value("short"), Value(), Value("DELA CRUZ, Ma. Ñiña"), Value("")};
    for (const Value &note : notes)
        db->execute(insert, {note});
    const QString select = QStringLiteral("SELECT * FROM STATION.tbLog ORDER BY ID");
    Recordset rs = db->execute(select);
    ASSERT_EQ(rs.recordCount(), int(std::size(notes)));
    for (int i = 0; i < rs.recordCount(); ++i)
        EXPECT_EQ(rs.value(i, 1), notes[i]) << i;
    EXPECT_EQ(rs.fieldNames(), (QStringList{"ID", "Note"}));

    const QString byNote = QStringLiteral("SELECT COUNT(*) FROM STATION.tbLog WHERE Note = ?");
    EXPECT_EQ(db->execute(byNote, {Value("short")}).field(0).toInteger(), 1);
    // A row with a null Note exists, but in SQL nothing equals NULL, so the right count is 0. A
    // count of 1 would mean that "short" was still bound.
    EXPECT_EQ(db->execute(byNote, {Value()}).field(0).toInteger(), 0) << "no text of the last run stays bound";

    // Adds one column and renames another while the SELECT * text stays the same, so column names
    // and count remembered from the earlier run would now be wrong.
    db->executeScript(QStringLiteral("ALTER TABLE STATION.tbLog ADD COLUMN Stamp DATETIME;"
                                     "UPDATE STATION.tbLog SET Stamp = '2026-12-31 08:00:00.000';"
                                     "ALTER TABLE STATION.tbLog RENAME COLUMN Note TO Remark;"));
    rs = db->execute(select);
    EXPECT_EQ(rs.fieldNames(), (QStringList{"ID", "Remark", "Stamp"}));
    EXPECT_EQ(rs.value(1, u"Remark").toString(), QStringLiteral("short"));
    // The script wrote Stamp as a plain text literal, yet it reads back as a DateTime, as it does
    // when a date is bound.
    EXPECT_EQ(rs.value(1, u"Stamp").kind(), Value::Kind::DateTime);
}

TEST_F(ConnectionTest, ConnectionStringNeverCarriesAPassword)
{
    // Both spellings are searched for without regard to case, so the keyword must be absent even
    // if no value follows it.
    EXPECT_FALSE(db->connectionString().contains(QStringLiteral("Password"), Qt::CaseInsensitive));
    EXPECT_FALSE(db->connectionString().contains(QStringLiteral("PWD"), Qt::CaseInsensitive));
}

TEST(ConnectionOpen, AMissingOrUnreadableDatabaseIsNamed)
{
    DataFixture fx;
    // The temporary connection closes at the end of this statement, leaving a STATION file behind,
    // so BILLING is the one that cannot be opened below.
    fx.open()->executeScript(QStringLiteral("CREATE TABLE STATION.t (a)"));
    SqliteOptions o = fx.options({QStringLiteral("STATION"), QStringLiteral("BILLING")});
    // With createMissing on, the absent file would be created and the constructor would not throw.
    o.createMissing = false;
    try {
        SqliteConnection c(o);
        ADD_FAILURE();
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Cannot open the database BILLING: the file "))) << e.description().toStdString();
    }
    // Puts a file of junk where the connection will look for BILLING. It must be closed before the
    // next attempt so that the bytes are written out; the reason then changes from a missing file
    // to SQLite's message for a bad one.
    QFile junk(SqliteConnection::fileOf(fx.dir.path(), QStringLiteral("BILLING")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    try {
        SqliteConnection c(o);
        ADD_FAILURE();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Cannot open the database BILLING: file is not a database"));
    }
}

TEST(ConnectionOpen, AReadOnlyConnectionRefusesWrites)
{
    DataFixture fx;
    fx.open()->executeScript(QStringLiteral("CREATE TABLE STATION.t (a); INSERT INTO STATION.t VALUES (1);"));
    SqliteOptions o = fx.options();
    // The table and its row had to be written first through an ordinary connection, since this one
    // can neither create nor fill them.
    o.readOnly = true;
    o.createMissing = false;
    SqliteConnection ro(o);
    EXPECT_EQ(ro.execute(QStringLiteral("SELECT a FROM STATION..t")).field(0).toInteger(), 1);
    EXPECT_THROW(ro.execute(QStringLiteral("INSERT INTO STATION.t VALUES (2)")), DatabaseError);
}

TEST_F(ConnectionTest, AReadOnlySiblingReadsTheSameDatabasesOnTheSameClockAndRefusesWrites)
{
    db->execute(QStringLiteral("INSERT INTO PATIENT_DATA.tbCharge (Amount) VALUES (?)"), {Value(12.5)});
    fx.clock->setFixed(values::makeDateTime(2026, 3, 4, 9, 30));
    // Opened after the clock was fixed and after the charge was committed, so it can check both.
    // The amount 12.5 is exact in binary, which makes the plain comparison of doubles reliable.
    const std::unique_ptr<Connection> sibling = db->openReadOnlySibling();
    EXPECT_TRUE(sibling->isReadOnly());
    EXPECT_FALSE(db->isReadOnly());
    EXPECT_EQ(sibling->serverName(), db->serverName());
    EXPECT_EQ(sibling->databaseName(), db->databaseName());
    EXPECT_EQ(sibling->execute(QStringLiteral("SELECT Amount FROM PATIENT_DATA..tbCharge")).field(0).toDouble(), 12.5);
    EXPECT_EQ(sibling->execute(QStringLiteral("SELECT GETDATE()")).field(0).toDateTime(),
              values::makeDateTime(2026, 3, 4, 9, 30));
    // What this connection commits afterwards, the sibling reads.
    db->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('later')"));
    EXPECT_EQ(sibling->execute(QStringLiteral("SELECT COUNT(*) FROM STATION.tbLog")).field(0).toInteger(), 1);
    EXPECT_THROW(sibling->execute(QStringLiteral("INSERT INTO STATION.tbLog (Note) VALUES ('x')")), DatabaseError);
    // The refused insert left nothing: the single row is the one db wrote itself.
    EXPECT_EQ(count("STATION.tbLog"), 1);
}

TEST_F(ConnectionTest, ALongStatementStopsAtTheCommandTimeout)
{
    db->setCommandTimeout(1);
    try {
        // The recursion has no end condition, and max() gives no row until it finishes, so the
        // timeout has to interrupt SQLite while it is working. Without that the test would hang.
        db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT max(i) FROM n"));
        ADD_FAILURE();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Query timeout expired"));
    }
}
