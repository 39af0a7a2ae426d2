/*
 * Resolves a path one part at a time against what is on disk, taking the exact spelling first and
 * otherwise an entry that differs only in case.
 */
#include "filelookup.h"

#include <QDir>
#include <QFileInfo>

namespace reports {

namespace {

// The entry of dir matching name ignoring case; empty when none.
QString matchEntry(const QString &dir, const QString &name)
{
    if (QFileInfo::exists(dir + u'/' + name))
        return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                    QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

} // namespace

QString findFileIgnoringCase(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    if (p.isEmpty())
        return QString();
    // The usual case, an exact spelling, needs no folder listing.
    if (QFileInfo(p).isFile())
        return p;
    const bool absolute = p.startsWith(u'/');
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    // For "Reports\Daily.RPT" the walk goes from "." to "./reports" to "./reports/daily.rpt"; the
    // leading "./" is cut off at the end.
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part == u"." || part == u"..") {
            current += u'/' + part;
            continue;
        }
        // One match is followed per level, with no return to try a sibling folder.
        const QString entry = matchEntry(current, part);
        if (entry.isEmpty())
            return QString();
        current = (current == u"/" ? current : current + u'/') + entry;
    }
    if (!absolute && current.startsWith(u"./"))
        current = current.mid(2);
    // A folder matching the last part does not count as a file.
    return QFileInfo(current).isFile() ? current : QString();
}

QString findInFolder(const QString &folder, const QString &name)
{
    QString n = name;
    n.replace(u'\\', u'/');
    // "Old\Daily.rpt" is looked up as "Daily.rpt"; a name ending in a separator leaves nothing and
    // finds no file.
    n = n.section(u'/', -1);
    if (n.isEmpty())
        return QString();
    return findFileIgnoringCase(folder + u'/' + n);
}

} // namespace reports
