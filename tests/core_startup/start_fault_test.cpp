/*
 * Breaks the files a start depends on and checks that it fails cleanly: one critical message, no
 * database left open and no half-made file. Main still succeeds in these cases; the fault comes to
 * light in ShowStartForm or StartFormLoad, which then return false. One test covers the opposite
 * case, where a leftover partial file must not stop the start.
 */
#include "startup_fixture.h"

#include "platform/db/database.h"

#include <functional>
#include "common/test_paths.h"

namespace q40::test {
namespace {

// The reference database beside the program, as a test lays it out.
struct BrokenReference {
    const char* what;
    std::function<void(const QString& path)> make;  // writes the file at `path`, or not
};

// The file is closed when the function returns, so the bytes are written out before the start
// looks at them. The folder must already exist.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(StartupTest, AReferenceDatabaseThatCannotBeOpenedShowsTheEnginesErrorAndEndsTheStart)
{
    const BrokenReference cases[] = {
        {"missing", [](const QString&) {}},
        {"not a database", [](const QString& path) { writeFile(path, "Standard Jet DB, or so it says\n"); }},
        {"truncated", [](const QString& path) {
             // Half of the real database keeps its true beginning, so this file starts like a
             // database and then ends too early.
             QFile::copy((q40::test::programDir() + QStringLiteral("/DB_Q40/SheetInfo_Q40.mdb")), path);
             QFile file(path);
             file.resize(file.size() / 2);
         }},
        {"a database without language texts", [](const QString& path) {
             // This one is a proper database, so opening it is not enough to notice the fault; the
             // language texts have to be read.
             db::Database::create(path)->createTable({QStringLiteral("other"), {{QStringLiteral("x"), db::FieldType::Long}}});
         }},
    };
    for (const BrokenReference& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir program;
        ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("DB_Q40")));
        const QString reference = program.filePath(QStringLiteral("DB_Q40/SheetInfo_Q40.mdb"));
        c.make(reference);
        // Has to be set before the start, which looks for the reference database under this
        // directory.
        qputenv("Q40_PROGRAM_DIR", program.path().toUtf8());
        dialogs.clear();

        ASSERT_TRUE(Main(instance));
        EXPECT_FALSE(ShowStartForm());

        ASSERT_EQ(dialogs.prompts().size(), 1);
        const dialogs::Prompt& shown = dialogs.prompts().first();
        EXPECT_TRUE(shown.prompt.contains(reference)) << shown.prompt.toStdString();
        // The translated titles come from the database that failed, so the fixed product label is
        // expected here.
        EXPECT_EQ(shown.title, kProductLabel);
        EXPECT_EQ(shown.icon, dialogs::MsgIcon::Critical);
        EXPECT_FALSE(gDbSheetInfo);
        EXPECT_FALSE(gDbLink);
        EXPECT_EQ(splash(), nullptr);
        // No site list may have been created by a start that ended on the reference database.
        EXPECT_TRUE(dataDbFiles().isEmpty()) << dataDbFiles().join(u' ').toStdString();
        // With no reference database open, looking up a text gives an empty string.
        EXPECT_EQ(LoadTitleString(kTextAlreadyRunning), QString());
        instance.release();
    }
}

TEST_F(StartupTest, ASiteListThatCannotBeCreatedLeavesNoFileBehind)
{
    // Something in the way of the file being built.
    ASSERT_TRUE(QDir().mkpath(paths::linkDbPath() + QStringLiteral(".partial/x")));
    ASSERT_TRUE(Main(instance));
    EXPECT_FALSE(StartFormLoad());
    ASSERT_EQ(dialogs.prompts().size(), 1);
    EXPECT_EQ(dialogs.prompts().first().icon, dialogs::MsgIcon::Critical);
    // The list is built under the .partial name. The non-empty directory there blocks it, and
    // nothing may appear under the final name.
    EXPECT_FALSE(QFile::exists(paths::linkDbPath()));
    EXPECT_FALSE(gDbSheetInfo);
    EXPECT_FALSE(gDbLink);
}

TEST_F(StartupTest, CreatingTheSiteListReplacesAPartialFileLeftByAnInterruptedStart)
{
    // writeFile does not create directories, and no start has made this one yet.
    QDir().mkpath(paths::dataDbDir());
    writeFile(paths::linkDbPath() + QStringLiteral(".partial"), "half a database");
    ASSERT_TRUE(startWithoutWindow());
    // The exact list shows that the partial file is gone as well as that the finished one is
    // there.
    EXPECT_EQ(dataDbFiles(), QStringList{QStringLiteral("LinkInfo_Q40.mdb")});
    EXPECT_TRUE(gDbLink->tableExists(QStringLiteral("comm_info")));
}

TEST_F(StartupTest, ASiteListThatIsNoDatabaseIsReportedAndLeftAsItIs)
{
    QDir().mkpath(paths::dataDbDir());
    const QByteArray content = "not a site list";
    writeFile(paths::linkDbPath(), content);
    ASSERT_TRUE(Main(instance));
    EXPECT_FALSE(StartFormLoad());
    ASSERT_EQ(dialogs.prompts().size(), 1);
    EXPECT_TRUE(dialogs.prompts().first().prompt.contains(paths::linkDbPath()));
    QFile file(paths::linkDbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes must be unchanged: a file that cannot be read as a site list is not replaced by an
    // empty one.
    EXPECT_EQ(file.readAll(), content);
    EXPECT_FALSE(gDbSheetInfo);
}

} // namespace
} // namespace q40::test
