// One program changes a configuration file at a time: the file it has open is locked beside it,
// and a second program (another process, or the lock code of another data folder) is told who has
// it open and may only read it.
#include "files_fixture.h"
#include "core/config_file_lock.h"
#include "platform/db/write_failure.h"
#include "platform/file_lock.h"
#include "shell/file_header.h"
#include "shell/new_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

namespace q40::test {
namespace {

class FileLocks : public FilesFixture {
protected:
    void TearDown() override
    {
        ReleaseConfigFile();
        if (m_other.state() != QProcess::NotRunning) {
            m_other.kill();
            m_other.waitForFinished();
        }
        FilesFixture::TearDown();
    }

    QString makeFile(const QString& name)
    {
        header::FileHeader h;
        h.country = QStringLiteral("Argentina");
        h.passcode = QStringLiteral("1234");
        const QString file = path(name);
        EXPECT_TRUE(CreateConfigurationFile(file, h));
        gDbConfig.reset();
        return file;
    }
    QByteArray bytesOf(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }
    // File > Open with the answer to the question about a file in use (when it is asked) and the
    // passcode (when the dialog shows).
    void open(const QString& file, MsgResult readOnly = MsgResult::No)
    {
        m_dialogs.queueOpenFile(file);
        m_dialogs.queueMessage(readOnly);
        queuePasscodes({QStringLiteral("1234")});
        FileNewOrOpen(1);
    }
    bool configIs(const QString& file) const
    {
        return gDbConfig && QFileInfo(gDbConfig->path()).absoluteFilePath() == QFileInfo(file).absoluteFilePath();
    }

    // A lock file as another program leaves it: its process, program name and computer.
    static void writeLock(const QString& file, qint64 pid, const QString& program, const QString& host,
                          const QByteArray& hostId)
    {
        QFile lock(FileLock::LockPathOf(file));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' + hostId + '\n');
    }
    // Another program of this computer that runs while the test looks.
    qint64 startOtherProgram()
    {
        m_other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        EXPECT_TRUE(m_other.waitForStarted());
        return m_other.processId();
    }
    static qint64 endedProcess()
    {
        QProcess child;
        child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
        EXPECT_TRUE(child.waitForStarted());
        const qint64 pid = child.processId();
        child.waitForFinished();
        return pid;
    }

    QProcess m_other;
};

TEST_F(FileLocks, AnOpenFileIsLockedForEveryOtherProgramUntilItIsClosed)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    open(file);
    ASSERT_EQ(programState(), 2);
    EXPECT_FALSE(ConfigFileReadOnly());

    // The lock code of a second program, whatever its data folder.
    FileLock secondProgram(file);
    EXPECT_EQ(secondProgram.tryLock(), FileLock::Result::HeldElsewhere);
    const auto owner = secondProgram.owner();
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->pid, QCoreApplication::applicationPid());
    EXPECT_EQ(owner->host, QSysInfo::machineHostName());
    EXPECT_FALSE(owner->program.isEmpty());
    EXPECT_FALSE(owner->user.isEmpty());
    EXPECT_TRUE(owner->since.isValid());
    EXPECT_FALSE(owner->otherComputer);

    closeFile();
    EXPECT_FALSE(QFileInfo::exists(FileLock::LockPathOf(file)));
    EXPECT_EQ(secondProgram.tryLock(), FileLock::Result::Held);
}

TEST_F(FileLocks, WhoHasTheFileOpenIsToldAndAStaleLockIsTakenOver)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    const QByteArray thisComputer = QSysInfo::machineUniqueId();
    struct Case {
        const char* name;
        std::function<void()> lock;
        QStringList told;   // empty: the lock was stale and is now this program's
    };
    qint64 running = 0;
    const Case cases[] = {
        {"a program that runs on this computer",
         [&] {
             running = startOtherProgram();
             writeLock(file, running, QStringLiteral("sleep"), QSysInfo::machineHostName(), thisComputer);
         },
         {QStringLiteral("sleep (%1)"), QSysInfo::machineHostName(), text(LockText::AskReadOnly)}},
        {"a program on another computer, which may or may not run",
         [&] { writeLock(file, 4242, QStringLiteral("q40admin"), QStringLiteral("front-desk-pc"), "another-computer"); },
         {QStringLiteral("q40admin (4242)"), QStringLiteral("front-desk-pc"),
          text(LockText::DeleteIfGone).arg(FileLock::LockPathOf(file))}},
        {"a program of this computer that ended without letting go",
         [&] { writeLock(file, endedProcess(), QStringLiteral("q40admin"), QSysInfo::machineHostName(), thisComputer); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.clear();
        c.lock();
        open(file, MsgResult::No);
        if (c.told.isEmpty()) {
            EXPECT_EQ(programState(), 2) << "opened without a question";
            EXPECT_TRUE(m_dialogs.prompts(PromptKind::MessageBox).isEmpty());
            EXPECT_EQ(FileLock(file).owner()->pid, QCoreApplication::applicationPid());
            closeFile();
            continue;
        }
        const dialogs::Prompt asked = lastMessage();
        EXPECT_EQ(asked.title, text(LockText::Title));
        EXPECT_TRUE(asked.prompt.contains(file));
        EXPECT_TRUE(asked.prompt.contains(text(LockText::User) + QStringLiteral(" ") + QFileInfo(FileLock::LockPathOf(file)).owner()));
        EXPECT_TRUE(asked.prompt.contains(text(LockText::Since) + QStringLiteral(" ") + QFileInfo(FileLock::LockPathOf(file)).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        for (const QString& line : c.told)
            EXPECT_TRUE(asked.prompt.contains(line.contains(QStringLiteral("%1")) ? line.arg(running) : line))
                << asked.prompt.toStdString();
        // Answered No: nothing is opened and the other program's lock stays.
        EXPECT_FALSE(modalShown(QStringLiteral("frmPW")));
        EXPECT_FALSE(configIs(file));
        EXPECT_EQ(programState(), 1);
        EXPECT_TRUE(QFileInfo::exists(FileLock::LockPathOf(file)));
        QFile::remove(FileLock::LockPathOf(file));
    }
}

TEST_F(FileLocks, AFileOpenElsewhereOpensReadOnlyAndIsNeverWritten)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    writeLock(file, startOtherProgram(), QStringLiteral("sleep"), QSysInfo::machineHostName(), QSysInfo::machineUniqueId());
    const QByteArray lockBefore = bytesOf(FileLock::LockPathOf(file));
    const QByteArray fileBefore = bytesOf(file);

    open(file, MsgResult::Yes);

    EXPECT_TRUE(modalShown(QStringLiteral("frmPW")));
    ASSERT_EQ(programState(), 2);
    ASSERT_TRUE(configIs(file));
    EXPECT_TRUE(ConfigFileReadOnly());
    EXPECT_TRUE(m_window.statusPanel(2).contains(text(LockText::ReadOnlyMark)));
    try {
        gDbConfig->execute(QStringLiteral("UPDATE file_info SET country = 'x'"));
        ADD_FAILURE() << "a file opened read-only was written";
    } catch (const db::WriteFailureError& e) {
        EXPECT_EQ(e.cause(), db::WriteFailure::ReadOnly);
    }

    closeFile();
    EXPECT_FALSE(ConfigFileReadOnly());
    EXPECT_EQ(bytesOf(file), fileBefore);
    EXPECT_EQ(bytesOf(FileLock::LockPathOf(file)), lockBefore) << "the other program's lock is not touched";
}

TEST_F(FileLocks, AFileOpenElsewhereIsNeitherReplacedNorTransferred)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    writeLock(file, startOtherProgram(), QStringLiteral("sleep"), QSysInfo::machineHostName(), QSysInfo::machineUniqueId());
    const QByteArray fileBefore = bytesOf(file);

    // File > New over it.
    m_dialogs.queueSaveFile(file);
    m_dialogs.queueMessage(MsgResult::Yes);  // replace it
    queueNewFile(QString(), QStringLiteral("1234"), QStringLiteral("1234"));
    FileNewOrOpen(0);
    EXPECT_FALSE(modalShown(QStringLiteral("frmNewPW")));
    EXPECT_TRUE(lastMessage().prompt.endsWith(text(LockText::NotForChange)));
    EXPECT_EQ(bytesOf(file), fileBefore);

    // An upload chooses it: a transfer is told, and is not offered to read it.
    gOnLine = true;
    gTransferMode = 1;
    m_dialogs.clear();
    m_dialogs.queueOpenFile(file);
    FileNewOrOpen(1);
    gOnLine = false;
    ASSERT_EQ(m_dialogs.prompts(PromptKind::MessageBox).size(), 1);
    EXPECT_TRUE(lastMessage().prompt.endsWith(text(LockText::NotForChange)));
    EXPECT_EQ(gTransferMode, 0);
    EXPECT_FALSE(modalShown(QStringLiteral("frmPW")));
    EXPECT_FALSE(configIs(file));
}

TEST_F(FileLocks, AFileThatIsNotOpenedIsNotLeftLocked)
{
    // Refused by the check, or its passcode dialog cancelled: another program may use it at once.
    const QString refused = makeFile(QStringLiteral("refused.QVM"));
    db::Database::open(refused)->execute(QStringLiteral("UPDATE file_info SET System_id = 144"));
    open(refused);
    EXPECT_EQ(lastMessage().title, text(2225));
    EXPECT_FALSE(QFileInfo::exists(FileLock::LockPathOf(refused)));

    const QString cancelled = makeFile(QStringLiteral("cancelled.QVM"));
    m_dialogs.clear();
    m_dialogs.queueOpenFile(cancelled);
    m_dialogs.queueModal([this](QObject* form) {
        m_dialogs.queueMessage(MsgResult::Yes);
        qobject_cast<frmPW*>(form)->cmdCancel()->click();
        return 0;
    });
    FileNewOrOpen(1);
    EXPECT_EQ(programState(), 1);
    EXPECT_FALSE(QFileInfo::exists(FileLock::LockPathOf(cancelled)));
}

} // namespace
} // namespace q40::test
