// The directory's stored form of a sign-in password: a random salt and an
// iterated SHA-256 of salt and password. Only the login checks it; nothing
// else ever sees a password.
#pragma once

#include <QString>

namespace hospitaldb {

struct StoredPassword
{
    QString salt; // hex
    QString hash; // hex
};

StoredPassword hashPassword(const QString &password);
// The same, with a given salt (the demo data is repeatable).
StoredPassword hashPassword(const QString &password, const QString &salt);
bool verifyPassword(const QString &password, const StoredPassword &stored);

} // namespace hospitaldb
