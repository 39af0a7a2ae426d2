/*
 * Runs stored procedures through a SqliteConnection on temporary databases and checks what reaches
 * the table, what comes back and which error text a bad call gives. The fixture registers SQL
 * bodies and one C++ procedure in a catalogue, then opens a connection on it and creates the table
 * they use. The tests call the procedures by name, sometimes from a second connection or inside a
 * transaction. The parser of parameter headers is also tested directly, without a connection.
 */
#include "fixture.h"
#include "platform/data/databaseerror.h"
#include "platform/values/datetimes.h"

#include <gtest/gtest.h>

namespace {

struct ProcedureTest : ::testing::Test
{
    // Declared before db and so destroyed after it: the connection closes before the temporary
    // folder is removed.
    DataFixture fx;
    std::unique_ptr<SqliteConnection> db;

    void SetUp() override
    {
        // The params line gives the order and types by which arguments bind. Of the two
        // statements, the SELECT supplies the caller's result, so Total already counts the row
        // just inserted.
        fx.catalogue->addSql(QStringLiteral("STATION..sp_SaveNote"), QStringLiteral(R"(-- params: @IDNum, @Note, @Stamp datetime, @Qty number
INSERT INTO STATION.tbNotes (IDNum, Note, Stamp, Qty) VALUES (@IDNum, @Note, @Stamp, @Qty);
SELECT COUNT(*) AS Total FROM STATION.tbNotes WHERE IDNum = @IDNum;
)"));
        fx.catalogue->addSql(QStringLiteral("STATION..sp_GetNotes"), QStringLiteral(R"(-- params: @IDNum
SELECT Note, Stamp, DATETEXT(Stamp, 109, 27) AS Stamp109 FROM STATION..tbNotes WHERE IDNum = @IDNum ORDER BY Stamp)"));
        fx.catalogue->addSql(QStringLiteral("STATION..sp_NoteWithDefaults"), QStringLiteral(R"(-- params: @IDNum, @Note = NULL, @Qty number = NULL
INSERT INTO STATION.tbNotes (IDNum, Note, Qty) VALUES (@IDNum, IFNULL(@Note, 'none'), @Qty);
)"));
        // The insert succeeds before RAISERROR ends the body, so a failed call has a row to undo.
        fx.catalogue->addSql(QStringLiteral("STATION..sp_Broken"), QStringLiteral(R"(-- params: @IDNum
INSERT INTO STATION.tbNotes (IDNum, Note) VALUES (@IDNum, 'first');
SELECT RAISERROR('The room was already taken.');
)"));
        fx.catalogue->addNative(QStringLiteral("STATION..sp_Next"), QStringLiteral("@IDNum"),
                                [](ProcedureContext &ctx, const ValueList &args) {
                                    // The query goes through the context, which lets it see rows
                                    // the caller has inserted but not yet committed.
                                    Recordset rs = ctx.query(QStringLiteral("SELECT COUNT(*) + 1 AS NextNo FROM STATION.tbNotes WHERE IDNum = ?"), {args[0]});
                                    // NextNo is the count plus one: one stored note gives 2 and
                                    // passes, two give 3 and throw.
                                    if (rs.field(0).toInteger() > 2)
                                        throw DatabaseError(QStringLiteral("No more numbers."));
                                    return rs;
                                });
        db = fx.open();
        db->executeScript(QStringLiteral("CREATE TABLE STATION.tbNotes (IDNum TEXT, Note TEXT, Stamp DATETIME, Qty REAL)"));
    }
};

} // namespace

TEST_F(ProcedureTest, ArgumentsBindByNameInTheirDeclaredOrderAndTypes)
{
    // The arguments are all passed as text; the declared types decide that the third becomes a
    // date-time and the fourth a number.
    const Recordset rs = db->call(QStringLiteral("STATION..sp_SaveNote"),
                                  {Value("123B"), Value("note"), Value("12/31/2026 11:59:59 PM"), Value("2.5")});
    EXPECT_EQ(rs.field(u"Total").toInteger(), 1);
    const Recordset back = db->call(QStringLiteral("Station..sp_GetNotes"), {Value("123B")});
    ASSERT_EQ(back.recordCount(), 1);
    // 11:59:59 PM must come back as hour 23.
    EXPECT_EQ(back.field(u"Stamp").toDateTime(), values::makeDateTime(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(back.field(u"Stamp").kind(), Value::Kind::DateTime);
    EXPECT_EQ(back.field(u"Stamp109").toString(), QStringLiteral("Dec 31 2026 11:59:59:000PM"));
    // Field 1 is Qty: the text 2.5 must have reached storage as a real number.
    const Recordset raw = db->execute(QStringLiteral("SELECT Stamp, Qty FROM STATION..tbNotes"));
    EXPECT_EQ(raw.field(1).kind(), Value::Kind::Real);
    EXPECT_EQ(raw.field(1).toDouble(), 2.5);
}

TEST_F(ProcedureTest, BadCallsFailWithTheProcedureNamed)
{
    // The calls fail at different stages: finding the name, counting arguments, converting a
    // value, running the body. With one argument for sp_SaveNote, the first parameter left without
    // a value, @Note, is the one named. A null @Stamp converts without complaint, which lets the
    // 'abc' case get as far as @Qty.
    struct Case { QString name; ValueList args; const char *expected; } cases[] = {
        {QStringLiteral("STATION..sp_Missing"), {}, "Could not find stored procedure 'STATION..sp_Missing'."},
        {QStringLiteral("STATION..sp_SaveNote"), {Value("1")},
         "Procedure or function 'STATION..sp_SaveNote' expects parameter '@Note', which was not supplied."},
        {QStringLiteral("STATION..sp_GetNotes"), {Value("1"), Value("2")},
         "Procedure or function STATION..sp_GetNotes has too many arguments specified."},
        {QStringLiteral("STATION..sp_SaveNote"), {Value("1"), Value("n"), Value("yesterday"), Value(1)},
         "Procedure STATION..sp_SaveNote: @Stamp cannot take 'yesterday' as a date-time."},
        {QStringLiteral("STATION..sp_SaveNote"), {Value("1"), Value("n"), Value(), Value("abc")},
         "Procedure STATION..sp_SaveNote: @Qty cannot take 'abc' as a number."},
        {QStringLiteral("STATION..sp_Broken"), {Value("1")}, "Procedure STATION..sp_Broken: The room was already taken."},
        {QStringLiteral("STATION..sp_NoteWithDefaults"), {},
         "Procedure or function 'STATION..sp_NoteWithDefaults' expects parameter '@IDNum', which was not supplied."},
        {QStringLiteral("STATION..sp_NoteWithDefaults"), {Value("1"), Value("n"), Value(2), Value(3)},
         "Procedure or function STATION..sp_NoteWithDefaults has too many arguments specified."},
    };
    for (const auto &c : cases) {
        try {
            db->call(c.name, c.args);
            // Reached when the call returns normally, so a missing error fails the test instead of
            // passing unnoticed.
            ADD_FAILURE() << "no failure for " << c.expected;
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.expected));
        }
    }
    // The failing procedure left nothing of its first statement behind.
    EXPECT_EQ(db->execute(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNotes")).field(0).toInteger(), 0);
}

// Parameters declared "= NULL" may be left out, from the last one back.
TEST_F(ProcedureTest, TrailingParametersWithADefaultMayBeLeftOut)
{
    // A left-out @Note arrives as NULL and the body's IFNULL stores 'none', while a left-out @Qty
    // is stored as NULL itself and shown here as <null>.
    const struct
    {
        ValueList args;
        const char *stored;
    } cases[] = {
        {{Value("1")}, "1|none|<null>"},
        {{Value("2"), Value("seen")}, "2|seen|<null>"},
        {{Value("3"), Value("seen"), Value("4")}, "3|seen|4"},
    };
    for (const auto &c : cases)
        db->call(QStringLiteral("STATION..sp_NoteWithDefaults"), c.args);
    const Recordset rows = db->execute(QStringLiteral("SELECT IDNum, Note, Qty FROM STATION.tbNotes ORDER BY IDNum"));
    ASSERT_EQ(rows.recordCount(), 3);
    // The row index also picks the expected text. That works because ORDER BY IDNum returns 1, 2,
    // 3 in the order of the cases, so a new case must keep that order and raise the row count here
    // and in the assertion above.
    for (int r = 0; r < 3; ++r) {
        QStringList row;
        for (int f = 0; f < 3; ++f)
            row << (rows.value(r, f).isNull() ? QStringLiteral("<null>") : rows.value(r, f).toString());
        EXPECT_EQ(row.join(u'|'), QString::fromUtf8(cases[r].stored));
    }
}

// A procedure named without its database is looked for in the connection's
// default database only.
TEST_F(ProcedureTest, ANameWithoutItsDatabaseIsTheDefaultDatabasesProcedure)
{
    SqliteOptions o = fx.options();
    o.defaultDatabase = QStringLiteral("STATION");
    // Another connection on the same folder and catalogue, so it can read the note that db saves
    // next.
    SqliteConnection station(o);
    db->call(QStringLiteral("STATION..sp_SaveNote"), {Value("7"), Value("note"), Value(), Value(1)});
    EXPECT_EQ(station.call(QStringLiteral("sp_GetNotes"), {Value("7")}).recordCount(), 1);
    EXPECT_EQ(station.call(QStringLiteral("SP_GETNOTES"), {Value("7")}).recordCount(), 1);

    o.defaultDatabase = QStringLiteral("PATIENT_DATA");
    SqliteConnection patients(o);
    // Neither connection has STATION as its default: db was opened without naming one, and
    // patients has PATIENT_DATA. The error repeats the bare name just as the caller gave it.
    for (Connection *c : {static_cast<Connection *>(db.get()), static_cast<Connection *>(&patients)}) {
        try {
            c->call(QStringLiteral("sp_GetNotes"), {Value("7")});
            ADD_FAILURE() << "found outside its database";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.description(), QStringLiteral("Could not find stored procedure 'sp_GetNotes'."));
        }
    }
}

TEST_F(ProcedureTest, NativeProceduresRunInsideTheCallersTransaction)
{
    EXPECT_EQ(db->call(QStringLiteral("STATION..sp_Next"), {Value("9")}).field(u"NextNo").toInteger(), 1);
    {
        // Without a commit, the destructor rolls back: sp_Next answers 2 inside the block and 1
        // again after it.
        Transaction t(*db);
        db->call(QStringLiteral("STATION..sp_SaveNote"), {Value("9"), Value("a"), Value(), Value(1)});
        EXPECT_EQ(db->call(QStringLiteral("STATION..sp_Next"), {Value("9")}).field(0).toInteger(), 2);
    } // rolled back
    EXPECT_EQ(db->call(QStringLiteral("STATION..sp_Next"), {Value("9")}).field(0).toInteger(), 1);
    // These two notes bring NextNo to 3, past the limit in sp_Next.
    db->call(QStringLiteral("STATION..sp_SaveNote"), {Value("9"), Value("a"), Value(), Value(1)});
    db->call(QStringLiteral("STATION..sp_SaveNote"), {Value("9"), Value("b"), Value(), Value(1)});
    try {
        db->call(QStringLiteral("STATION..sp_Next"), {Value("9")});
        ADD_FAILURE();
    } catch (const DatabaseError &e) {
        // The native procedure throws the bare message; the call puts the procedure's name in
        // front, as it does for an error raised in SQL.
        EXPECT_EQ(e.description(), QStringLiteral("Procedure STATION..sp_Next: No more numbers."));
    }
}

TEST(ProcedureCatalogue, ReadsParameterHeaders)
{
    // Blanks around the commas are uneven on purpose of the check: they must not end up in a name
    // or type. The type money counts as a number.
    const auto params = ProcedureCatalogue::parseParameterList(QStringLiteral(" @A, @B datetime ,@C bit, @D money"));
    ASSERT_EQ(params.size(), 4);
    EXPECT_EQ(params[1].name, QStringLiteral("@B"));
    EXPECT_EQ(params[1].type, ProcedureParameter::Type::DateTime);
    EXPECT_EQ(params[2].type, ProcedureParameter::Type::Bit);
    EXPECT_EQ(params[3].type, ProcedureParameter::Type::Number);
    EXPECT_TRUE(ProcedureCatalogue::parseParameterList(QStringLiteral("(none)")).isEmpty());
    // A name needs its @, and an unknown type is refused instead of being taken as text.
    EXPECT_THROW(ProcedureCatalogue::parseParameterList(QStringLiteral("A")), std::invalid_argument);
    EXPECT_THROW(ProcedureCatalogue::parseParameterList(QStringLiteral("@A blob")), std::invalid_argument);
    const auto defaults = ProcedureCatalogue::parseParameterList(QStringLiteral("@A, @B datetime = NULL, @C = null"));
    ASSERT_EQ(defaults.size(), 3);
    EXPECT_FALSE(defaults[0].optional);
    EXPECT_TRUE(defaults[1].optional);
    EXPECT_EQ(defaults[1].type, ProcedureParameter::Type::DateTime);
    EXPECT_TRUE(defaults[2].optional);
    // NULL, in either letter case, is the one default these checks accept; a missing value, 5, or
    // words after NULL are refused.
    for (const char *bad : {"@A =", "@A = 5", "@A text = NULL extra"})
        EXPECT_THROW(ProcedureCatalogue::parseParameterList(QString::fromLatin1(bad)), std::invalid_argument) << bad;
    ProcedureCatalogue c;
    // A body without a params line is refused, while an empty list is enough. The last addition
    // fails because x..Y and X..y are the same name once case is ignored.
    EXPECT_THROW(c.addSql(QStringLiteral("X..y"), QStringLiteral("SELECT 1")), std::invalid_argument);
    c.addSql(QStringLiteral("X..y"), QStringLiteral("-- params:\nSELECT 1"));
    EXPECT_THROW(c.addSql(QStringLiteral("x..Y"), QStringLiteral("-- params:\nSELECT 1")), std::invalid_argument);
}

TEST_F(ProcedureTest, UnknownParameterInABodyIsReported)
{
    // The header declares @IDNum but the body uses @IdNumber. Adding it succeeds; the mismatch is
    // reported when the procedure is called.
    fx.catalogue->addSql(QStringLiteral("STATION..sp_Typo"), QStringLiteral("-- params: @IDNum\nSELECT * FROM STATION.tbNotes WHERE IDNum = @IdNumber"));
    auto fresh = fx.open();
    try {
        fresh->call(QStringLiteral("STATION..sp_Typo"), {Value("1")});
        ADD_FAILURE();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Procedure STATION..sp_Typo: uses @IdNumber, which is not one of its parameters."));
    }
}
