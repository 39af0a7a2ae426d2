// kestrova-db: builds the stand-in hospital databases.
//   kestrova-db create <folder>                 the nine empty databases
//   kestrova-db demo <folder> [--date YYYY-MM-DD]  the same, filled with the demo data set
#include "hospitaldb/demo/demobuilder.h"
#include "hospitaldb/foldercheck.h"
#include "hospitaldb/hospitaldb.h"
#include "platform/data/databaseerror.h"
#include "platform/values/datetimes.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Runs ahead of create() and fillDemo(), the calls that make and fill the databases.
    hospitaldb::keepNewFilesPrivate();
    QCoreApplication app(argc, argv);
    QTextStream err(stderr), out(stdout);
    const QStringList args = app.arguments().mid(1);
    // The size test comes first, so args[0] is read only when it exists. Wrong usage ends with 2,
    // a failed build with 1.
    if (args.size() < 2 || (args[0] != u"create" && args[0] != u"demo")) {
        err << "usage: kestrova-db create <folder>\n"
               "       kestrova-db demo <folder> [--date YYYY-MM-DD]\n";
        return 2;
    }
    const QString folder = args[1];
    QDateTime now = values::naive(QDateTime::currentDateTime());
    const qsizetype dateArg = args.indexOf(QStringLiteral("--date"));
    if (dateArg >= 0) {
        // value() gives an empty text when --date is the last word, so that case fails as an
        // invalid date instead of reading past the list. The check stands before create(), so a
        // bad date leaves the folder untouched.
        const QDate d = QDate::fromString(args.value(dateArg + 1), Qt::ISODate);
        if (!d.isValid()) {
            err << "kestrova-db: --date wants YYYY-MM-DD\n";
            return 2;
        }
        // Fixed at 08:00 of the given day, so the moment handed to fillDemo() no longer depends on
        // the clock.
        now = QDateTime(d, QTime(8, 0), Qt::UTC);
    }
    try {
        hospitaldb::create(folder);
        // The demo starts from the same create() as the empty set and then fills it through one
        // connection.
        if (args[0] == u"demo") {
            auto connection = hospitaldb::open(folder);
            hospitaldb::fillDemo(*connection, now);
        }
        out << "kestrova-db: " << (args[0] == u"demo" ? "demo databases" : "databases") << " ready in " << folder << "\n";
        return 0;
    } catch (const DatabaseError &e) {
        err << "kestrova-db: " << e.description() << "\n";
        return 1;
    } catch (const std::exception &e) {
        err << "kestrova-db: " << e.what() << "\n";
        return 1;
    }
}
