/*
 * Turns a password into a salted, iterated SHA-256 digest in hex, and verifies one by repeating
 * the computation with the stored salt.
 */
#include "passwords.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace hospitaldb {

namespace {
// Not stored with the hash, so changing it makes every existing password fail.
constexpr int kRounds = 20000;
}

StoredPassword hashPassword(const QString &password, const QString &salt)
{
    QByteArray digest = QByteArray::fromHex(salt.toLatin1()) + password.toUtf8();
    for (int i = 0; i < kRounds; ++i)
        digest = QCryptographicHash::hash(digest + password.toUtf8(), QCryptographicHash::Sha256);
    return {salt, QString::fromLatin1(digest.toHex())};
}

StoredPassword hashPassword(const QString &password)
{
    QByteArray salt(16, '\0');
    for (char &c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    return hashPassword(password, QString::fromLatin1(salt.toHex()));
}

bool verifyPassword(const QString &password, const StoredPassword &stored)
{
    // An account without a salt or hash matches no password, not even an empty one.
    if (stored.salt.isEmpty() || stored.hash.isEmpty())
        return false;
    const QString computed = hashPassword(password, stored.salt).hash;
    // Compare all of it, so the time taken says nothing of where they differ.
    if (computed.size() != stored.hash.size())
        return false;
    // Equal characters XOR to 0, so one difference anywhere leaves diff nonzero.
    int diff = 0;
    for (qsizetype i = 0; i < computed.size(); ++i)
        diff |= computed[i].unicode() ^ stored.hash[i].unicode();
    return diff == 0;
}

} // namespace hospitaldb
