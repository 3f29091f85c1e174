// The copies that conversions ended by force leave beside a file go when the file is next opened.
#include "convert/scratch_copy.h"
#include "convert_fixture.h"
#include "shell/config_file.h"

#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

namespace q40::test {
namespace {

class LeftScratchCopies : public ConvertFixture {
protected:
    // A file beside the configuration, last changed at `changed` (now when invalid).
    void put(const QString& name, const QByteArray& content = {}, const QDateTime& changed = {})
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(content);
        file.flush();
        if (changed.isValid()) {
            ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
        }
    }
    // A lock as a program on `host` left it (an empty host: this computer, by its name and id).
    static QByteArray lockOf(qint64 pid, const QString& host = {})
    {
        const bool here = host.isEmpty();
        return QByteArray::number(pid) + "\nq40admin\n" + (here ? QSysInfo::machineHostName() : host).toUtf8() + "\n"
               + (here ? QSysInfo::machineUniqueId() : QByteArray("another-computer")) + "\n";
    }
    static qint64 endedProcessId()
    {
        QProcess child;
        child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
        child.waitForStarted();
        const qint64 pid = child.processId();
        child.waitForFinished();
        return pid;
    }
    QStringList hiddenFiles() const
    {
        QStringList names = QDir(path(QString())).entryList(QDir::Files | QDir::Hidden);
        return names.filter(QRegularExpression(QStringLiteral("^\\.")));
    }
};

TEST_F(LeftScratchCopies, OpeningTheFileRemovesThoseOfConversionsThatEnded)
{
    oldFile(kProgramVersion, QStringLiteral("site.QVM"));
    gDbConfig.reset();
    const QDateTime twoDaysAgo = QDateTime::currentDateTime().addDays(-2);
    const QString copy = QStringLiteral(".site.QVM.convert.");

    // Removed: a conversion whose program on this computer has ended (the copy, its journal and
    // its lock); copies untouched for longer than any conversion takes, without a lock (made
    // before copies had one) or locked from another computer.
    put(copy + "Ab12Cd");
    put(copy + "Ab12Cd-journal");
    put(copy + "Ab12Cd.lock", lockOf(endedProcessId()));
    put(copy + "Old123", {}, twoDaysAgo);
    put(copy + "Far123", {}, twoDaysAgo);
    put(copy + "Far123.lock", lockOf(4242, QStringLiteral("elsewhere")), twoDaysAgo);

    // Kept: a conversion running now (its lock is held); copies a conversion may still be making
    // (no lock yet, or locked from another computer); what is not a copy of this file's.
    put(copy + "Run123");
    QLockFile running(path(copy + "Run123.lock"));
    ASSERT_TRUE(running.tryLock(0));
    put(copy + "New123");
    put(copy + "Far456", {}, twoDaysAgo);
    put(copy + "Far456.lock", lockOf(4242, QStringLiteral("elsewhere")));
    put(QStringLiteral(".other.QVM.convert.Ab12Cd"), {}, twoDaysAgo);
    put(copy + "Ab12Cd.bak", {}, twoDaysAgo);
    put(copy + "Ab12Cd7", {}, twoDaysAgo);
    put(QStringLiteral("site.QVM.convert.Ab12Cd"), {}, twoDaysAgo);

    EXPECT_EQ(SystemValidCheck(), kCheckPassed) << messages();
    QStringList kept = hiddenFiles();
    kept.sort();
    EXPECT_EQ(kept.join(QLatin1Char(' ')).toStdString(),
              ".other.QVM.convert.Ab12Cd .site.QVM.convert.Ab12Cd.bak .site.QVM.convert.Ab12Cd7 "
              ".site.QVM.convert.Far456 .site.QVM.convert.Far456.lock .site.QVM.convert.New123 "
              ".site.QVM.convert.Run123 .site.QVM.convert.Run123.lock");
}

// The copy a conversion works on is locked while it lives, so another program opening the file
// keeps it; it leaves neither behind.
TEST_F(LeftScratchCopies, ACopyIsLockedWhileItLives)
{
    const QString file = oldFile(410, QStringLiteral("site.QVM"));
    gDbConfig.reset();
    {
        convert::ScratchCopy copy(file);
        ASSERT_TRUE(copy.make());
        EXPECT_EQ(bytesOf(copy.path()), bytesOf(file));
        QLockFile other(copy.path() + QStringLiteral(".lock"));
        other.setStaleLockTime(0);
        EXPECT_FALSE(other.tryLock(0));
        RemoveAbandonedConversionCopies(file);
        EXPECT_TRUE(QFile::exists(copy.path()));
    }
    EXPECT_EQ(hiddenFiles(), QStringList());
}

// A file reached through a symbolic link is converted beside the file the link leads to, and the
// converted copy replaces that file: the link stays a link, and the file's lock still covers it.
TEST_F(LeftScratchCopies, ACopyThroughALinkReplacesTheFileItLeadsTo)
{
    const QString file = oldFile(410, QStringLiteral("site.QVM"));
    gDbConfig.reset();
    const QString alias = path(QStringLiteral("alias.QVM"));
    ASSERT_TRUE(QFile::link(file, alias));
    {
        convert::ScratchCopy copy(alias);
        ASSERT_TRUE(copy.make());
        EXPECT_TRUE(QFileInfo(copy.path()).fileName().startsWith(QStringLiteral(".site.QVM.convert.")));
        ASSERT_TRUE(copy.replaceOriginal());
    }
    EXPECT_TRUE(QFileInfo(alias).isSymLink());
    EXPECT_EQ(hiddenFiles(), QStringList());
}

} // namespace
} // namespace q40::test
