/*
 * Checks that a lock file lets one holder in at a time. Tests make two lock objects on the same
 * path within one process, so the refusal must work per object and not just per process. The last
 * test writes a lock file by hand to imitate one left by a program that has ended.
 */
#include "platform/instance_lock.h"
#include "platform/paths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using q40::InstanceLock;

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstReleases)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q40admin.lock"));
    InstanceLock first(path);
    InstanceLock second(path);
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(first.tryAcquire()) << "asking again keeps the lock";
    EXPECT_FALSE(second.tryAcquire());
    first.release();
    EXPECT_TRUE(second.tryAcquire());
}

TEST(InstanceLock, DefaultLockLivesInTheDataFolder)
{
    EXPECT_TRUE(InstanceLock::defaultPath().startsWith(q40::paths::dataHome() + u'/'));
    // Neither object is given a path, so the refusal below shows that both fall back to the same
    // file.
    InstanceLock first;
    InstanceLock second;
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_FALSE(second.tryAcquire());
}

TEST(InstanceLock, ALockLeftByADeadProcessIsTakenOver)
{
    // The id of a process that has ended.
    QProcess child;
    child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    ASSERT_TRUE(child.waitForStarted());
    // The id must be read while QProcess still holds it, since it returns 0 once the process has
    // finished. Waiting for the end then makes sure that the id belongs to no running child.
    const qint64 deadPid = child.processId();
    ASSERT_TRUE(child.waitForFinished());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q40admin.lock"));
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The first line holds the process id and the other two stay empty. The file is closed before
    // the lock is tried, so that the buffered text is on disk.
    stale.write(QByteArray::number(deadPid) + "\n\n\n");
    stale.close();

    InstanceLock lock(path);
    EXPECT_TRUE(lock.tryAcquire());
}

} // namespace
