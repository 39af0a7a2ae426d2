/*
 * Gives a test its own databases by copying a template set into the object's temporary folder,
 * fixing the clock and then opening the main connection. The template folder is found once for
 * each contents kind and remembered in a static. Further connections use the same files and the
 * same clock object.
 */
#include "testdatabase.h"

#include "testtemplates.h"

#include "platform/values/datetimes.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

// The template set of a contents kind: the one the build made, or, for a
// test program started where it is missing, one made once for the life of
// the program.
const QString &templateFolder(TestDatabase::Contents contents)
{
    static QString folders[2];
    // The enum value is the index, Empty 0 and Demo 1, so a further kind needs larger arrays here
    // and below.
    QString &folder = folders[int(contents)];
    if (!folder.isEmpty())
        return folder;
    const bool demo = contents == TestDatabase::Contents::Demo;
#ifdef KESTROVA_TEST_TEMPLATES
    const QString built = QStringLiteral(KESTROVA_TEST_TEMPLATES) + (demo ? QStringLiteral("/demo") : QStringLiteral("/empty"));
    if (hospitaldb::exists(built))
        return folder = built;
#endif
    // Static because a QTemporaryDir deletes its folder when destroyed; a local one would leave
    // the remembered path pointing at nothing.
    static QTemporaryDir own[2];
    testtemplates::build(demo ? testtemplates::Kind::Demo : testtemplates::Kind::Empty, own[int(contents)].path());
    return folder = own[int(contents)].path();
}

} // namespace

QDateTime TestDatabase::demoNow() { return testtemplates::demoNow(); }

TestDatabase::TestDatabase(Contents contents)
{
    const QString from = templateFolder(contents);
    for (const QString &db : hospitaldb::databaseNames()) {
        // If a copy fails, the throw destroys the members already built, and m_dir takes the
        // partial set with it.
        if (!QFile::copy(SqliteConnection::fileOf(from, db), SqliteConnection::fileOf(m_dir.path(), db)))
            throw std::runtime_error("cannot copy the template database " + db.toStdString());
    }
    m_clock->setFixed(contents == Contents::Demo ? demoNow() : values::makeDateTime(2026, 12, 31, 10, 0, 0));
    m_connection = hospitaldb::open(m_dir.path(), {false, m_clock, QStringLiteral("(test)")});
}

std::unique_ptr<SqliteConnection> TestDatabase::openAnother(bool readOnly) const
{
    return hospitaldb::open(m_dir.path(), {readOnly, m_clock, QStringLiteral("(test)")});
}

void TestDatabase::insert(const QString &table, std::initializer_list<std::pair<const char *, Value>> row)
{
    // Filled in one pass, so the nth mark belongs to the nth value: columns a and b give "(a, b)
    // VALUES (?, ?)". Table and column names enter the SQL as written.
    QStringList columns, marks;
    ValueList values;
    for (const auto &[column, value] : row) {
        columns << QString::fromUtf8(column);
        marks << QStringLiteral("?");
        values << value;
    }
    m_connection->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u", "), marks.join(u", ")),
                          values);
}

Value TestDatabase::scalar(const QString &sql, const ValueList &values)
{
    const Recordset rs = m_connection->execute(sql, values);
    // A query without rows gives a null Value, which looks the same as a first column holding
    // NULL.
    return rs.isEof() ? Value() : rs.field(0);
}
