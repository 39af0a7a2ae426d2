// The lock a running workstation holds so that a second start can tell it
// is not alone. The operating system drops the lock when the program ends,
// however it ends, so a crash leaves nothing that blocks the next start.
#pragma once

#include <QString>

class SingleInstance
{
public:
    // The lock file in the user's runtime folder.
    static QString defaultLockFile();

    explicit SingleInstance(QString lockFile);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this program now holds the lock; false when another running
    // program holds it.
    bool acquire();
    bool isHeld() const { return m_fd >= 0; }
    void release();

private:
    QString m_lockFile;
    int m_fd = -1;
};
