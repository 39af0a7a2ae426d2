/*
 * Finds the program's icons among the compiled-in resources and its data folder on disk.
 */
#include "desktopart.h"

#include <QDir>
#include <QFileInfo>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this function outside desktopart.
static void initArt() { Q_INIT_RESOURCE(shellart); }

namespace desktopart {

QIcon programIcon()
{
    initArt();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/kestrova/icons/kestrova-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon toolbarIcon(const QString &face)
{
    initArt();
    return QIcon(QStringLiteral(":/kestrova/icons/toolbar-%1.png").arg(face));
}

// The first place with a Reports folder wins; with neither, the program's own folder is returned,
// whether or not it holds anything.
QString programFolder(const QString &programDir)
{
    const QDir here(programDir);
    if (QFileInfo(here.filePath(QStringLiteral("Reports"))).isDir())
        return here.absolutePath();
    const QString installed = here.filePath(QStringLiteral("../share/kestrova"));
    if (QFileInfo(QDir(installed).filePath(QStringLiteral("Reports"))).isDir())
        return QDir(installed).canonicalPath();
    return here.absolutePath();
}

} // namespace desktopart
