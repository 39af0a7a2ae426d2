// A journal names its super-journal in a record at its end: the name, its
// length and checksum as 32-bit big-endian numbers, then the 8 bytes of the
// journal magic. The super-journal holds the names of the journals of its
// commit, each ended by a NUL.
#include "superjournals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace superjournals {

namespace {

constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// The super-journal a journal points to; empty when it points to none.
QString pointerOf(const QString &journal)
{
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16)
        return {};
    const qint64 size = f.size();
    f.seek(size - 16);
    const QByteArray tail = f.read(16);
    if (tail.size() != 16 || memcmp(tail.constData() + 8, kJournalMagic, 8) != 0)
        return {};
    const quint32 length = qFromBigEndian<quint32>(tail.constData());
    quint32 checksum = qFromBigEndian<quint32>(tail.constData() + 4);
    if (length == 0 || qint64(length) > size - 16)
        return {};
    f.seek(size - 16 - length);
    const QByteArray name = f.read(length);
    for (char c : name)
        checksum -= quint32(static_cast<signed char>(c));
    if (checksum != 0)
        return {};
    return QString::fromUtf8(name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0')));
}

// Whether some journal of the super-journal still points to it. A journal
// is looked for where the super-journal names it and beside it, for a
// folder that another workstation reaches under another path.
bool isNeeded(const QString &superJournal)
{
    QFile f(superJournal);
    if (!f.open(QIODevice::ReadOnly))
        return true; // what cannot be read is not ours to judge
    const QByteArray content = f.readAll();
    const QString superName = QFileInfo(superJournal).fileName();
    const QDir folder = QFileInfo(superJournal).dir();
    for (const QByteArray &entry : content.split('\0')) {
        if (entry.isEmpty())
            continue;
        const QString listed = QString::fromUtf8(entry);
        for (const QString &journal : {listed, folder.filePath(QFileInfo(listed).fileName())}) {
            const QString pointer = pointerOf(journal);
            if (!pointer.isEmpty() && QFileInfo(pointer).fileName() == superName)
                return true;
        }
    }
    return false;
}

} // namespace

QStringList stale(const QString &mainFile)
{
    const QFileInfo main(mainFile);
    QStringList out;
    const QStringList found =
        main.dir().entryList({main.fileName() + QStringLiteral("-mj*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : found) {
        const QString path = main.dir().filePath(name);
        if (!isNeeded(path))
            out << path;
    }
    return out;
}

QStringList removeStale(const QString &mainFile)
{
    QStringList removed;
    for (const QString &path : stale(mainFile))
        if (QFile::remove(path))
            removed << path;
    return removed;
}

} // namespace superjournals
