/*
 * Checks the text rewriting that turns SQL Server spellings into ones SQLite accepts, and the key
 * under which differently spelled procedure names meet. Each case compares whole strings, so
 * blanks and letter case around a change count too. No database is opened.
 */
#include "platform/data/sqldialect.h"

#include <gtest/gtest.h>

TEST(SqlDialect, RewritesOtherDatabaseNamesOutsideLiterals)
{
    // Both .. and .dbo. shrink to a single dot, while literals, comments and quoted or bracketed
    // names pass untouched. The fourth case shows rewriting resuming after the comment's newline.
    struct Case { const char *in, *out; } cases[] = {
        {"Select * from PATIENT_DATA..tbhospitalinfo", "Select * from PATIENT_DATA.tbhospitalinfo"},
        {"SELECT a FROM STATION.dbo.tbX x JOIN BILLING..tbY y", "SELECT a FROM STATION.tbX x JOIN BILLING.tbY y"},
        {"SELECT 'Wait..then' FROM A..B", "SELECT 'Wait..then' FROM A.B"},
        {"SELECT 'it''s A..B' -- A..B\nFROM C..D", "SELECT 'it''s A..B' -- A..B\nFROM C.D"},
        {"SELECT 1.5, x.y FROM t", "SELECT 1.5, x.y FROM t"},
        {"SELECT \"A..B\" FROM [C..D]", "SELECT \"A..B\" FROM [C..D]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sqldialect::rewrite(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(SqlDialect, ProcedureNamesMatchInEverySpelling)
{
    const QString key = sqldialect::procedureKey(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"));
    EXPECT_EQ(sqldialect::procedureKey(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint")), key);
    EXPECT_EQ(sqldialect::procedureKey(QStringLiteral("station.dbo.SP_NURSE_GET_RESULTSAUTOPRINT")), key);
    EXPECT_EQ(sqldialect::procedureKey(QStringLiteral(" STATION.sp_Nurse_Get_ResultsAutoPrint ")), key);
}

TEST(SqlDialect, TheServersIsNullBecomesIfNull)
{
    // A following parenthesis, even after a blank, marks the function; the postfix operator x
    // ISNULL stays.
    EXPECT_EQ(sqldialect::rewrite(QStringLiteral("SELECT ISNULL(a, '') , isnull (b,0), x ISNULL, 'ISNULL(' FROM t")),
              QStringLiteral("SELECT IFNULL(a, '') , IFNULL (b,0), x ISNULL, 'ISNULL(' FROM t"));
    EXPECT_EQ(sqldialect::rewrite(QStringLiteral("SELECT MyISNULL(a)")), QStringLiteral("SELECT MyISNULL(a)"));
}

TEST(SqlDialect, LeftAndRightFunctionsSurviveBesideLeftJoins)
{
    // The parenthesis tells the function from the join keyword, so LEFT JOIN keeps its word.
    EXPECT_EQ(sqldialect::rewrite(QStringLiteral("SELECT LEFT(a, 2), Right (b,1) FROM t LEFT JOIN u ON 1")),
              QStringLiteral("SELECT LEFTSTR(a, 2), RIGHTSTR (b,1) FROM t LEFT JOIN u ON 1"));
}
