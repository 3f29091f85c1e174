// Why a file could not be written or made is told by the error the system gave, never guessed:
// a write-protected folder, a full disk, or the system's own words for anything else.
#include "files_fixture.h"
#include "core/write_cause_text.h"
#include "platform/file_lock.h"
#include "platform/write_cause.h"
#include "shell/file_header.h"
#include "shell/new_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/fsuid.h>
#include <unistd.h>

namespace q40::test {
namespace {

constexpr uid_t kNobody = 65534;

// Takes the right to write in `folder` away for the length of a scope: the folder loses its write
// permission, and a test run by root, whom permissions do not stop, checks files as the user
// nobody meanwhile (the file-system user id is this thread's alone).
class WithoutWriteRights {
public:
    explicit WithoutWriteRights(const QString& folder) : folder_(folder)
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                           | QFile::ReadOther | QFile::ExeOther);
        if (::geteuid() == 0)
            previous_ = int(::setfsuid(kNobody));
    }
    ~WithoutWriteRights()
    {
        if (previous_ >= 0)
            ::setfsuid(uid_t(previous_));
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    WithoutWriteRights(const WithoutWriteRights&) = delete;
    WithoutWriteRights& operator=(const WithoutWriteRights&) = delete;

private:
    QString folder_;
    int previous_ = -1;
};

class WriteCauses : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        // The user nobody must reach the files of the test's folder.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("protected")));
        folder_ = path(QStringLiteral("protected"));
    }
    QString makeFile(const QString& file)
    {
        header::FileHeader h;
        h.country = QStringLiteral("Argentina");
        h.passcode = QStringLiteral("1234");
        EXPECT_TRUE(CreateConfigurationFile(file, h));
        gDbConfig.reset();
        return file;
    }

    QString folder_;
};

TEST_F(WriteCauses, EachErrorOfTheSystemNamesItsCause)
{
    const struct {
        int error;
        QString told;
    } cases[] = {
        {EACCES, text(32443)},
        {EPERM, text(32443)},
        {EROFS, text(32443)},
        {ENOSPC, text(32444)},
        {EDQUOT, text(32444)},
        {EFBIG, text(32444)},
        {EIO, text(32445).arg(QString::fromLocal8Bit(std::strerror(EIO)))},
        {0, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteCauseTextOfError(c.error), c.told) << c.error;
}

// A folder the user may not write: the lock file cannot be made there, and the message says that
// the folder is write-protected; the file opened read-only then refuses a write for that reason,
// not for another program that has it open.
TEST_F(WriteCauses, AFileInAWriteProtectedFolderSaysSoWhenOpenedAndWhenWritten)
{
    const QString file = makeFile(QDir(folder_).filePath(QStringLiteral("site.QVM")));
    {
        const WithoutWriteRights protectedFolder(folder_);
        EXPECT_EQ(files::FolderWriteError(folder_), EACCES);
        m_dialogs.queueOpenFile(file);
        m_dialogs.queueMessage(MsgResult::Yes);   // open it read-only
        queuePasscodes({QStringLiteral("1234")});
        FileNewOrOpen(1);
    }
    const auto boxes = m_dialogs.prompts(PromptKind::MessageBox);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.first().prompt, text(LockText::CannotLock).arg(file, FileLock::LockPathOf(file)) + "\r\n" + text(32443)
                                        + "\r\n\r\n" + text(LockText::AskReadOnly));
    EXPECT_EQ(boxes.first().title, text(32446)) << "no other program has it in use";
    ASSERT_TRUE(ConfigFileReadOnly());
    EXPECT_EQ(OpenedReadOnlyText(ConfigFileReadOnlyCause()), text(32440));
    EXPECT_FALSE(QFileInfo::exists(FileLock::LockPathOf(file)));
}

// File > New in such a folder: nothing is made, and the message says why.
TEST_F(WriteCauses, ANewFileInAWriteProtectedFolderSaysWhyItWasNotMade)
{
    const QString file = QDir(folder_).filePath(QStringLiteral("new.QVM"));
    header::FileHeader h;
    h.country = QStringLiteral("Argentina");
    h.passcode = QStringLiteral("1234");
    QString why;
    {
        const WithoutWriteRights protectedFolder(folder_);
        EXPECT_FALSE(CreateConfigurationFile(file, h, &why));
    }
    EXPECT_EQ(why, text(32443));
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing is left behind";
}

} // namespace
} // namespace q40::test
