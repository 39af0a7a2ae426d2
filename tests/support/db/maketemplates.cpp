// make-test-templates <folder>: the tests' template databases, <folder>/empty
// and <folder>/demo, made anew. The build runs it whenever the schema, the
// procedures or the demo data change.
#include "testtemplates.h"

#include "platform/data/databaseerror.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make-test-templates <folder>\n");
        return 2;
    }
    try {
        for (const auto &[kind, name] : {std::pair{testtemplates::Kind::Empty, "empty"}, std::pair{testtemplates::Kind::Demo, "demo"}}) {
            QDir dir(args[1] + u'/' + QLatin1StringView(name));
            if (dir.exists() && !dir.removeRecursively()) {
                std::fprintf(stderr, "make-test-templates: cannot clear %s\n", qPrintable(dir.path()));
                return 1;
            }
            testtemplates::build(kind, dir.path());
        }
        return 0;
    } catch (const DatabaseError &e) {
        std::fprintf(stderr, "make-test-templates: %s\n", qPrintable(e.description()));
        return 1;
    }
}
