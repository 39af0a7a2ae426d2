#include "testdatabase.h"

#include "hospitaldb/demo/demobuilder.h"
#include "platform/values/datetimes.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

// One template folder per contents kind, made on first use and kept for the
// life of the test program.
const QString &templateFolder(TestDatabase::Contents contents)
{
    static QTemporaryDir empty, demo;
    static bool emptyMade = false, demoMade = false;
    QTemporaryDir &dir = contents == TestDatabase::Contents::Demo ? demo : empty;
    bool &made = contents == TestDatabase::Contents::Demo ? demoMade : emptyMade;
    if (!made) {
        hospitaldb::create(dir.path());
        if (contents == TestDatabase::Contents::Demo) {
            auto c = hospitaldb::open(dir.path());
            hospitaldb::fillDemo(*c, TestDatabase::demoNow());
        }
        made = true;
    }
    static QString paths[2];
    paths[int(contents)] = dir.path();
    return paths[int(contents)];
}

} // namespace

QDateTime TestDatabase::demoNow() { return values::makeDateTime(2026, 12, 31, 8, 0, 0); }

TestDatabase::TestDatabase(Contents contents)
{
    const QString from = templateFolder(contents);
    for (const QString &db : hospitaldb::databaseNames()) {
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
    return rs.isEof() ? Value() : rs.field(0);
}
