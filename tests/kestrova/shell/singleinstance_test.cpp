// The single-instance lock: held by one program at a time, and a file left
// behind by a program that crashed does not count.
#include "kestrova/shell/singleinstance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("run/kestrova.lock"));
    SingleInstance first(file), second(file);
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    first.release();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstance, ALockFileLeftByACrashedProgramDoesNotBlockTheNextStart)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kestrova.lock"));
    // A program that took the lock and died without letting it go.
    const pid_t child = fork();
    if (child == 0) {
        SingleInstance crashed(file);
        _exit(crashed.acquire() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(file));
    SingleInstance next(file);
    EXPECT_TRUE(next.acquire());
}

} // namespace
