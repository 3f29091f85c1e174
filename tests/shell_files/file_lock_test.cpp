// One program changes a configuration file at a time: the file it has open is locked beside it,
// and a second program (another process, or the lock code of another data folder) is told who has
// it open and may only read it.
#include "files_fixture.h"
#include "core/config_file_lock.h"
#include "platform/db/write_failure.h"
#include "platform/file_lock.h"
#include "shell/file_header.h"
#include "shell/new_file.h"
#include "sheet/card_config.h"
#include "common/test_paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace q40::test {
namespace {

using namespace std::chrono_literals;

// Lets whoever waits to read one of `pipes` go on after a few seconds, and says that it had to:
// a test that would block on a named pipe fails instead of hanging.
class PipeWatch {
public:
    explicit PipeWatch(const QStringList& pipes)
    {
        for (const QString& pipe : pipes)
            m_pipes.push_back(QFile::encodeName(pipe));
        m_thread = std::thread([this] { run(); });
    }
    ~PipeWatch()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool hadToUnblock() const { return m_unblocked; }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, 5s, [this] { return m_done; }))
            return;
        while (!m_done) {
            for (const QByteArray& pipe : m_pipes) {
                const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_unblocked = true;
                    ::close(fd);
                }
            }
            m_wake.wait_for(lock, 100ms, [this] { return m_done; });
        }
    }

    std::vector<QByteArray> m_pipes;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_unblocked{false};
    std::thread m_thread;
};

class FileLocks : public FilesFixture {
protected:
    void TearDown() override
    {
        ReleaseConfigFile();
        if (m_holder.state() != QProcess::NotRunning)
            peerLetsGo();
        for (QProcess* process : {&m_other, &m_holder}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
        FilesFixture::TearDown();
    }

    // A second program of this computer with the program's lock code (q40lockpeer): what it gets
    // when it tries to lock `file` (held, in-use, unreadable, cannot-lock), letting go at once.
    static std::string peerTries(const QString& file)
    {
        QProcess peer;
        peer.start(QDir(programDir()).filePath(QStringLiteral("q40lockpeer")), {file});
        if (!peer.waitForFinished(10000)) {
            peer.kill();
            peer.waitForFinished();
            return "blocked";
        }
        return peer.readAllStandardOutput().trimmed().toStdString();
    }
    // The second program takes the lock of `file` and holds it until it is told to let go.
    void peerHolds(const QString& file)
    {
        m_holder.start(QDir(programDir()).filePath(QStringLiteral("q40lockpeer")), {QStringLiteral("--hold"), file});
        ASSERT_TRUE(m_holder.waitForReadyRead(10000));
        ASSERT_EQ(QString::fromLocal8Bit(m_holder.readLine()).trimmed(), QStringLiteral("held"));
    }
    void peerLetsGo()
    {
        m_holder.closeWriteChannel();
        EXPECT_TRUE(m_holder.waitForFinished(10000));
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

    static void writeFile(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        f.write(content);
    }
    // The name and bytes of every file in the folder.
    std::map<QString, QByteArray> folderState() const
    {
        std::map<QString, QByteArray> state;
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            state[name] = bytesOf(path(name));
        return state;
    }
    // A lock file as another program leaves it: its process, program name and computer.
    static void writeLock(const QString& file, qint64 pid, const QString& program, const QString& host,
                          const QByteArray& hostId, const QByteArray& bootId = {})
    {
        QFile lock(FileLock::LockPathOf(file));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' + hostId + '\n'
                   + (bootId.isEmpty() ? QByteArray() : bootId + '\n'));
    }
    // Another program of this computer that runs while the test looks.
    qint64 startOtherProgram()
    {
        if (m_other.state() != QProcess::NotRunning) {
            m_other.kill();
            m_other.waitForFinished();
        }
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
    QProcess m_holder;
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
        {"a copy of this computer's disk that runs under another name (its machine id is this computer's)",
         [&] { writeLock(file, endedProcess(), QStringLiteral("q40admin"), QStringLiteral("cloned-pc"), thisComputer); },
         {QStringLiteral("cloned-pc"), text(LockText::DeleteIfGone).arg(FileLock::LockPathOf(file))}},
        {"another computer of this computer's name",
         [&] { writeLock(file, endedProcess(), QStringLiteral("q40admin"), QSysInfo::machineHostName(), "another-computer"); },
         {text(LockText::DeleteIfGone).arg(FileLock::LockPathOf(file))}},
        {"a program of this computer whose process id another program has now",
         [&] { writeLock(file, startOtherProgram(), QStringLiteral("q40admin"), QSysInfo::machineHostName(), thisComputer); },
         {}},
        {"a program of this computer before it was started again",
         [&] {
             writeLock(file, startOtherProgram(), QStringLiteral("sleep"), QSysInfo::machineHostName(), thisComputer,
                       "an-earlier-boot");
         },
         {}},
        {"a program of this computer that ended without letting go",
         [&] { writeLock(file, endedProcess(), QStringLiteral("q40admin"), QSysInfo::machineHostName(), thisComputer); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.clear();
        c.lock();
        if (!c.told.isEmpty()) {
            EXPECT_EQ(peerTries(file), "in-use") << "a second program takes it over";
        }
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

// Turning to another file that cannot be had (held by a second program and answered No, a lock
// that cannot be read, a new-file dialog cancelled) leaves the file that is open locked: a second
// program still cannot have it.
TEST_F(FileLocks, ARefusedTurnToAnotherFileKeepsTheOpenFileLocked)
{
    const QString openFile = makeFile(QStringLiteral("open.QVM"));
    const QString held = makeFile(QStringLiteral("held.QVM"));
    const QString unreadable = makeFile(QStringLiteral("unreadable.QVM"));
    const QString fresh = path(QStringLiteral("new.QVM"));
    writeFile(FileLock::LockPathOf(unreadable), "not a lock");
    peerHolds(held);
    open(openFile);
    ASSERT_EQ(programState(), 2);
    ASSERT_EQ(peerTries(openFile), "in-use");

    const auto answerNo = [this](const QString& file) {
        m_dialogs.queueOpenFile(file);
        m_dialogs.queueMessage(MsgResult::No);
        FileNewOrOpen(1);
    };
    const auto replace = [this](const QString& file, int mode) {
        m_dialogs.queueSaveFile(file);
        m_dialogs.queueMessage(MsgResult::Yes);  // replace it
        queueNewFile(QString(), QStringLiteral("1234"), QStringLiteral("1234"));
        FileNewOrOpen(mode);
    };
    struct Turn {
        const char* name;
        std::function<void()> run;
    };
    const Turn turns[] = {
        {"File > Open of a file another program has open, answered No", [&] { answerNo(held); }},
        {"File > Open of a file whose lock cannot be read, answered No", [&] { answerNo(unreadable); }},
        {"File > New over a file another program has open", [&] { replace(held, 0); }},
        {"File > Save As over a file another program has open", [&] { replace(held, 3); }},
        {"File > New of a new name, its dialog cancelled",
         [&] {
             m_dialogs.queueSaveFile(fresh);
             m_dialogs.queueModal([this](QObject* form) {
                 m_dialogs.queueMessage(MsgResult::Yes);
                 qobject_cast<frmNewPW*>(form)->cmdCancel()->click();
                 return 0;
             });
             FileNewOrOpen(0);
         }},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        m_dialogs.clear();
        turn.run();
        EXPECT_TRUE(configIs(openFile));
        EXPECT_EQ(programState(), 2);
        EXPECT_FALSE(ConfigFileReadOnly());
        EXPECT_EQ(peerTries(openFile), "in-use") << "a second program could change the open file";
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_FALSE(QFileInfo::exists(FileLock::LockPathOf(fresh)));
    EXPECT_EQ(peerTries(unreadable), "unreadable");

    closeFile();
    EXPECT_EQ(peerTries(openFile), "held");
}

// A symbolic link to the file, or to its folder, is one more path to the same file: every path
// meets the one lock beside the file itself, and a new file made over a link replaces the file it
// leads to, so that the lock still covers it.
TEST_F(FileLocks, EveryPathToOneFileMeetsOneLock)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    const QString alias = path(QStringLiteral("alias.QVM"));
    const QString linkedFolder = path(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(file, alias));
    ASSERT_TRUE(QFile::link(m_dir.path(), linkedFolder));
    const QStringList everyPath{file, alias, linkedFolder + QStringLiteral("/site.QVM"),
                                linkedFolder + QStringLiteral("/alias.QVM")};

    open(alias);
    ASSERT_EQ(programState(), 2);
    for (const QString& other : everyPath)
        EXPECT_EQ(peerTries(other), "in-use") << other.toStdString();
    closeFile();

    m_dialogs.clear();
    m_dialogs.queueSaveFile(linkedFolder + QStringLiteral("/alias.QVM"));
    m_dialogs.queueMessage(MsgResult::Yes);  // replace it
    queueNewFile(QString(), QStringLiteral("4321"), QStringLiteral("4321"));
    FileNewOrOpen(0);
    ASSERT_EQ(programState(), 2) << lastMessage().prompt.toStdString();
    EXPECT_TRUE(QFileInfo(alias).isSymLink()) << "the link was replaced by a file of its own";
    EXPECT_EQ(db::Database::open(file, true)->openRecordset(QStringLiteral("SELECT * FROM file_info"))->field(5).toString(),
              QStringLiteral("4321"));
    for (const QString& other : everyPath)
        EXPECT_EQ(peerTries(other), "in-use") << other.toStdString();
    closeFile();

    peerHolds(linkedFolder + QStringLiteral("/site.QVM"));
    m_dialogs.clear();
    open(alias, MsgResult::No);
    EXPECT_EQ(lastMessage().title, text(LockText::Title));
    EXPECT_TRUE(lastMessage().prompt.contains(text(LockText::AskReadOnly)));
    EXPECT_NE(programState(), 2);
}

// A named pipe where a lock should be (the file's, or that of a copy a conversion left) would
// block whoever opens it to read: it is refused unopened, and File > Open goes on at once.
TEST_F(FileLocks, ANamedPipeWhereALockShouldBeNeverBlocks)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    const QString lock = FileLock::LockPathOf(file);
    const QString copy = path(QStringLiteral(".site.QVM.convert.Ab12Cd"));
    writeFile(copy, "a conversion's copy");
    ASSERT_EQ(::mkfifo(QFile::encodeName(copy + QStringLiteral(".lock")).constData(), 0600), 0);
    PipeWatch watch({lock, copy + QStringLiteral(".lock")});

    open(file);
    EXPECT_EQ(programState(), 2) << "the file opens beside a copy whose lock is a pipe";
    EXPECT_TRUE(QFileInfo::exists(copy)) << "a copy whose lock cannot be read may be a conversion's";
    closeFile();

    ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    EXPECT_EQ(peerTries(file), "unreadable");
    m_dialogs.clear();
    open(file, MsgResult::No);
    EXPECT_TRUE(lastMessage().prompt.contains(text(LockText::DeleteWhenUnused).arg(lock)));
    EXPECT_NE(programState(), 2);
    EXPECT_FALSE(watch.hadToUnblock()) << "something waited on a pipe";
}

// A lock file that cannot be read cannot tell whether its program runs: the file is not opened for
// changes, and the message names the lock file and says how to remove it.
TEST_F(FileLocks, ALockThatCannotBeReadIsRefusedNamingIt)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    const QString lock = FileLock::LockPathOf(file);
    const QString host = QSysInfo::machineHostName();
    const QByteArray id = QSysInfo::machineUniqueId();
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"empty", [&] { writeFile(lock, {}); }},
        {"garbage", [&] { writeFile(lock, "\x01\x02 no lines of a lock"); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(lock)); }},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(path(QStringLiteral("gone")), lock)); }},
        {"process id 0", [&] { writeLock(file, 0, QStringLiteral("q40admin"), host, id); }},
        {"a negative process id", [&] { writeLock(file, -3, QStringLiteral("q40admin"), host, id); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        EXPECT_EQ(peerTries(file), "unreadable");

        m_dialogs.clear();
        open(file, MsgResult::No);
        const dialogs::Prompt asked = lastMessage();
        EXPECT_EQ(asked.title, text(LockText::Title));
        EXPECT_TRUE(asked.prompt.contains(text(LockText::Unreadable).arg(file, lock))) << asked.prompt.toStdString();
        EXPECT_TRUE(asked.prompt.contains(text(LockText::DeleteWhenUnused).arg(lock)));
        EXPECT_TRUE(asked.prompt.endsWith(text(LockText::AskReadOnly)));
        EXPECT_EQ(programState(), 1);

        m_dialogs.clear();
        m_dialogs.queueSaveFile(file);
        m_dialogs.queueMessage(MsgResult::Yes);  // replace it
        FileNewOrOpen(0);
        EXPECT_FALSE(modalShown(QStringLiteral("frmNewPW")));
        EXPECT_TRUE(lastMessage().prompt.contains(text(LockText::DeleteWhenUnused).arg(lock)));

        const QFileInfo left(lock);
        EXPECT_TRUE(left.exists() || left.isSymLink()) << "the lock was removed";
        if (left.isDir() && !left.isSymLink())
            QDir().rmdir(lock);
        else
            QFile::remove(lock);
    }
    // Removed as the message says, the file opens.
    open(file);
    EXPECT_EQ(programState(), 2);
}

// Opened read-only, the file and its folder stay as they were: what a conversion left beside it is
// cleaned only by a program that opens it for changes, and the card ports it lacks are not added;
// the user is told that the sheets leave them out.
TEST_F(FileLocks, ReadOnlyOpeningChangesNothingInTheFolder)
{
    const QString file = makeFile(QStringLiteral("site.QVM"));
    {
        auto config = db::Database::open(file);
        auto ports = config->openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
        QVariantList firstThree;
        for (; !ports->eof() && firstThree.size() < 3; ports->moveNext())
            firstThree << ports->field(0);
        ports->close();
        ASSERT_EQ(firstThree.size(), 3);
        config->execute(QStringLiteral("DELETE FROM 8061 WHERE port_no IN (?, ?, ?)"), firstThree);
    }
    const QString copy = path(QStringLiteral(".site.QVM.convert.Ab12Cd"));
    writeFile(copy, "a copy of a conversion that ended");
    writeLock(copy, endedProcess(), QStringLiteral("q40admin"), QSysInfo::machineHostName(), QSysInfo::machineUniqueId());
    peerHolds(file);
    const auto before = folderState();

    open(file, MsgResult::Yes);
    ASSERT_EQ(programState(), 2);
    EXPECT_TRUE(ConfigFileReadOnly());
    EXPECT_TRUE(m_dialogs.shownMessage(text(LockText::CardPortsMissing).arg(file).arg(3), text(LockText::Title)));
    EXPECT_EQ(folderState(), before);
    closeFile();
    EXPECT_EQ(folderState(), before);

    peerLetsGo();
    m_dialogs.clear();
    open(file);
    ASSERT_EQ(programState(), 2);
    EXPECT_FALSE(ConfigFileReadOnly());
    EXPECT_FALSE(QFileInfo::exists(copy)) << "a program that may change the file cleans beside it";
    EXPECT_EQ(CountMissingCardPorts(*gDbConfig), 0);
    EXPECT_FALSE(m_dialogs.shownMessage(text(LockText::CardPortsMissing).arg(file).arg(3), text(LockText::Title)));
}

} // namespace
} // namespace q40::test
