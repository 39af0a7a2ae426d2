/*
 * Exercises Recordset in memory: field() reads the row the cursor stands on, starting at the
 * first, while value() reads a row by its index.
 */
#include "platform/data/databaseerror.h"
#include "platform/data/recordset.h"

#include <gtest/gtest.h>

TEST(Recordset, FindsFieldsByNameIgnoringCaseAndWalksItsRows)
{
    Recordset rs({QStringLiteral("HospNum"), QStringLiteral("Name")});
    rs.appendRow({Value("001"), Value()});
    rs.appendRow({Value("002"), Value("DELA CRUZ")});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_FALSE(rs.isEof());
    EXPECT_EQ(rs.field(u"hospnum").toString(), QStringLiteral("001"));
    EXPECT_TRUE(rs[u"NAME"].isNull());
    rs.moveNext();
    EXPECT_EQ(rs.field(1).toString(), QStringLiteral("DELA CRUZ"));
    rs.moveNext();
    EXPECT_TRUE(rs.isEof());
    EXPECT_THROW(rs.field(0), DatabaseError);
    // Back on a row, so the next throw comes from the unknown name and not from standing at the
    // end.
    rs.moveFirst();
    EXPECT_THROW(rs.field(u"Missing"), DatabaseError);
    EXPECT_EQ(rs.value(1, u"Name").toString(), QStringLiteral("DELA CRUZ"));
}

TEST(Recordset, EmptyResultIsAtEofWithItsFields)
{
    // Without rows the cursor is at the end from the start, yet the field list remains.
    Recordset rs({QStringLiteral("A")});
    EXPECT_TRUE(rs.isEof());
    EXPECT_TRUE(rs.isEmpty());
    EXPECT_EQ(rs.fieldCount(), 1);
    EXPECT_TRUE(Recordset().isEof());
}
