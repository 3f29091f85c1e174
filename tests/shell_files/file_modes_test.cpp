// New configuration files and the working copy are written under a scratch name and renamed:
// they get the mode of any new file (what the umask leaves), and a file they replace keeps its own.
#include "files_fixture.h"
#include "shell/config_file.h"
#include "shell/file_header.h"
#include "shell/new_file.h"
#include "platform/file_mode.h"
#include "platform/paths.h"

#include <QFile>
#include <sys/stat.h>

namespace q40::test {
namespace {

// Keeps the twelve permission bits, so a regular file's 0100640 becomes 0640. A failed stat gives
// 0xFFFF, which has bits outside 07777 and so cannot equal an expected mode.
unsigned modeOf(const QString& file)
{
    struct stat st{};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return 0xFFFF;
    return st.st_mode & 07777;
}

// The umask belongs to the whole process. Restoring it in the destructor covers the early return
// of a failed ASSERT too, so the mask does not reach later tests.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous_); }

private:
    mode_t previous_;
};

class FileModes : public FilesFixture {
protected:
    bool newFile(const QString& file)
    {
        header::FileHeader h;
        h.country = QStringLiteral("Germany");
        h.passcode = QStringLiteral("1234");
        const bool made = CreateConfigurationFile(file, h);
        gDbConfig.reset();
        return made;
    }
    bool newWorkingCopy()
    {
        const bool made = CreateWorkDatabase(paths::workDbPath());
        gDbConfig.reset();
        return made;
    }
};

TEST_F(FileModes, NewFilesGetWhatTheUmaskLeaves)
{
    for (const mode_t mask : {mode_t(0022), mode_t(0002), mode_t(0027)}) {
        const UmaskScope scope(mask);
        const QString file = path(QStringLiteral("new%1.QVM").arg(mask, 0, 8));
        ASSERT_TRUE(newFile(file));
        EXPECT_EQ(modeOf(file), 0666u & ~mask) << "umask " << std::oct << mask;
        // The previous round's working copy would hand its own mode on to the new one, so it goes
        // first. Expected are 0644, 0664 and 0640 for the three masks.
        QFile::remove(paths::workDbPath());
        ASSERT_TRUE(newWorkingCopy());
        EXPECT_EQ(modeOf(paths::workDbPath()), 0666u & ~mask) << "working copy, umask " << std::oct << mask;
    }
}

TEST_F(FileModes, AReplacedFileKeepsItsOwnMode)
{
    const UmaskScope scope(0022);
    const QString file = path(QStringLiteral("shared.QVM"));
    ASSERT_TRUE(newFile(file));
    // Under umask 0022 a new file would get 0644; 0660 differs from that, so the check below can
    // tell a kept mode from a fresh one.
    ASSERT_TRUE(files::setMode(file, 0660));
    ASSERT_TRUE(newFile(file));
    EXPECT_EQ(modeOf(file), 0660u);

    ASSERT_TRUE(newWorkingCopy());
    ASSERT_TRUE(files::setMode(paths::workDbPath(), 0640));
    ASSERT_TRUE(newWorkingCopy());
    EXPECT_EQ(modeOf(paths::workDbPath()), 0640u);
}

} // namespace
} // namespace q40::test
