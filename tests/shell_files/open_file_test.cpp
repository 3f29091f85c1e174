/*
 * Exercises opening, checking, converting and refusing configuration files, along with the working
 * copy that takes over after a refusal and the options read from a file. Tests build a file with
 * the program's own creation code, alter single fields through a separate database handle, then
 * either call SystemValidCheck directly or go through the open dialog. The check takes its input
 * from globals such as gFilePath, gOnLine and gTransferMode and leaves its results in others, so
 * these have to be set before each call. Answers to dialogs are queued ahead of the call that
 * raises them.
 */
#include "files_fixture.h"
#include "core/system_options.h"
#include "common/damaged_file.h"
#include "convert/old_version_file.h"
#include "shell/file_header.h"
#include "shell/new_file.h"

#include <QFile>
#include <QFileInfo>
#include "common/test_paths.h"

namespace q40::test {
namespace {

// Opening files that exist: each test makes a good file and then changes what it needs.
class OpenFile : public FilesFixture {
protected:
    // Returns the path of a finished file that is no longer the open configuration: gDbConfig is
    // reset so that a test can alter the file and open it afresh. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value.
    QString makeFile(const QString& name, const QString& passcode = QStringLiteral("1234"))
    {
        header::FileHeader h;
        h.country = QStringLiteral("Argentina");
        h.passcode = passcode;
        const QString file = path(name);
        EXPECT_TRUE(CreateConfigurationFile(file, h));
        gDbConfig.reset();
        return file;
    }
    // The column name is spliced into the statement because a name cannot be bound, while the
    // value is bound, so a null QVariant stores NULL. There is no WHERE: every row of file_info is
    // changed.
    void setHeader(const QString& file, const QString& field, const QVariant& value)
    {
        auto db = db::Database::open(file);
        db->execute(QStringLiteral("UPDATE file_info SET %1 = ?").arg(field), {value});
    }
    // The file dialog takes its answer from the queue, so the name is queued before the command
    // runs. Passcodes and message answers must be queued by the caller beforehand.
    void open(const QString& file)
    {
        m_dialogs.queueOpenFile(file);
        FileNewOrOpen(1);
    }
    // Absolute paths are compared so that two spellings of the same location still match. False
    // when no configuration is open.
    bool onWorkingCopy() const
    {
        return gDbConfig && QFileInfo(gDbConfig->path()).absoluteFilePath() == QFileInfo(paths::workDbPath()).absoluteFilePath();
    }
};

TEST_F(OpenFile, ModelCodesOfTheHeader)
{
    const QString file = makeFile(QStringLiteral("model.QVM"));
    struct Case {
        QVariant systemId;
        int result;
    };
    // Both ends of the accepted range and their neighbours: 128 and 143 give 0, 127 and 144 give 1
    // for a wrong model. 255 is treated like NULL and gives -1, an unreadable header.
    const Case cases[] = {{128, 0}, {143, 0}, {144, 1}, {127, 1}, {255, -1}, {QVariant(), -1}};
    for (const Case& c : cases) {
        setHeader(file, QStringLiteral("System_id"), c.systemId);
        gFilePath = file;
        EXPECT_EQ(SystemValidCheck(), c.result) << c.systemId.toString().toStdString();
    }
}

TEST_F(OpenFile, AWrongModelIsRefusedAndTheWorkingCopyTakesOver)
{
    const QString file = makeFile(QStringLiteral("other.QVM"));
    // 144 is the first code above the accepted range, so the check gives 1 and the file is refused
    // before a passcode is asked for.
    setHeader(file, QStringLiteral("System_id"), 144);
    gTransferMode = 0;
    open(file);
    EXPECT_EQ(lastMessage().prompt, text(2223));
    EXPECT_EQ(lastMessage().title, text(2225));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    EXPECT_FALSE(modalShown(QStringLiteral("frmPW")));
    EXPECT_TRUE(onWorkingCopy());
    EXPECT_EQ(programState(), 1);
}

TEST_F(OpenFile, AFileWhoseTablesAreThereButWhosePagesAreDamagedIsRefused)
{
    const QString file = makeFile(QStringLiteral("damaged.QVM"));
    ASSERT_TRUE(DamageTableRows(file, QStringLiteral("104")));
    gFilePath = file;
    // The damage is reported as -1, the same result as for a missing header field, and not as a
    // wrong model.
    EXPECT_EQ(SystemValidCheck(), -1);
    gTransferMode = 0;
    open(file);
    EXPECT_EQ(lastMessage().title, text(2158)) << "the message of a file that is no configuration file";
    EXPECT_FALSE(modalShown(QStringLiteral("frmPW")));
    EXPECT_TRUE(onWorkingCopy());
}

TEST_F(OpenFile, MissingHeaderFieldsMakeTheFileUnreadable)
{
    const QString file = makeFile(QStringLiteral("fields.QVM"));
    for (const char* field : {"db_version", "country_id", "passcode"}) {
        const QString name = QString::fromLatin1(field);
        setHeader(file, name, QVariant());
        gFilePath = file;
        EXPECT_EQ(SystemValidCheck(), -1) << field;
        // The field gets a usable value back (411, 1 or the passcode), so that the next round
        // fails because of its own field alone.
        setHeader(file, name, name == QLatin1String("passcode") ? QVariant(QStringLiteral("1234")) : QVariant(name == QLatin1String("db_version") ? 411 : 1));
    }
    // A passcode of blanks counts as none at all.
    setHeader(file, QStringLiteral("passcode"), QStringLiteral("   "));
    gFilePath = file;
    EXPECT_EQ(SystemValidCheck(), -1);
    setHeader(file, QStringLiteral("passcode"), QStringLiteral("1234"));
    // The passcode is good again here, so the -1 comes from the version: 255 stands for no value,
    // as it does for the model code.
    setHeader(file, QStringLiteral("db_version"), 255);
    EXPECT_EQ(SystemValidCheck(), -1);
}

TEST_F(OpenFile, TheCheckLoadsTheFilesValues)
{
    const QString file = makeFile(QStringLiteral("values.QVM"), QStringLiteral("9876"));
    setHeader(file, QStringLiteral("country_id"), 22);
    setHeader(file, QStringLiteral("mode"), 255);
    // Major and minor are joined as major * 100 + minor, so 4 and 5 become the 405 expected below.
    db::Database::open(file)->execute(QStringLiteral("INSERT INTO 727 (index, ver_major, ver_minor) VALUES (0, 4, 5)"));
    gFilePath = file;
    // A leftover value, put there to show that the check resets the ring plan: it must read 0
    // afterwards.
    gRingPlan[0] = 3;
    ASSERT_EQ(SystemValidCheck(), 0);
    EXPECT_EQ(gCountryId, 22);
    EXPECT_EQ(gPasscode, QStringLiteral("9876"));
    EXPECT_EQ(gWirelessMode, 1);  // 255 reads as 1
    EXPECT_EQ(gSystemVersion, 405);
    EXPECT_EQ(gDbVersion, 411);
    EXPECT_EQ(gRingPlan[0], 0);
}

TEST_F(OpenFile, UserModeTakesTheTenantZeroPasscode)
{
    const QString file = makeFile(QStringLiteral("user.QVM"));
    // In this mode the header's passcode is not enough: the file has "1234" there, yet the check
    // fails until table 201 has a row for tenant 0. The stored ' 55 ' is then taken without its
    // blanks.
    gUserMode = 2;
    gFilePath = file;
    EXPECT_EQ(SystemValidCheck(), -1);  // no record of tenant 0
    db::Database::open(file)->execute(QStringLiteral("INSERT INTO 201 (tenant_no, passcode) VALUES (0, ' 55 ')"));
    EXPECT_EQ(SystemValidCheck(), 0);
    EXPECT_EQ(gPasscode, QStringLiteral("55"));
}

TEST_F(OpenFile, AnOlderVersionAsksToConvertAndDeclinedOpensAtItsOwn)
{
    const QString file = makeFile(QStringLiteral("old.QVM"));
    // One below the program's 411, which is enough to raise the question. The answers are used in
    // the order asked: No to the conversion, then the passcode.
    setHeader(file, QStringLiteral("db_version"), 410);
    m_dialogs.queueMessage(MsgResult::No);
    queuePasscodes({QStringLiteral("1234")});
    open(file);
    // The question is the first message box of the opening, so it is looked up by position and not
    // as the last message.
    const auto question = m_dialogs.prompts(PromptKind::MessageBox).first();
    EXPECT_EQ(question.prompt, text(2123) + "\r\n" + text(2122) + "\r\n\r\n[File:4.10, QVM:4.11]");
    EXPECT_EQ(question.buttons, dialogs::MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(gDbVersion, 410);
    EXPECT_EQ(programState(), 2);
}

TEST_F(OpenFile, AConversionThatDoesNotHappenIsNeverTakenForOne)
{
    // A file in the layout of V2.38 (one of another layout is refused before the conversion).
    const QString file = path(QStringLiteral("old.QVM"));
    // The created file is just the source; the one opened is a second file written from it in the
    // old layout.
    convert::WriteOldVersionFile(makeFile(QStringLiteral("made.QVM")), file, 238);
    m_dialogs.queueMessage(MsgResult::Yes);  // convert
    queuePasscodes({QStringLiteral("1234")});
    open(file);
    // A V2.38 file cannot be converted: the user is told and the file is used at its own version.
    EXPECT_EQ(gDbVersion, 238);
    auto db = db::Database::open(file, true);
    // Read from the file itself, because gDbVersion alone would not show that the stored version
    // was left as it was.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT * FROM file_info"))->field(0).toInt(), 238);
}

TEST_F(OpenFile, VersionsTheProgramCannotUse)
{
    const QString file = makeFile(QStringLiteral("v.QVM"));
    setHeader(file, QStringLiteral("db_version"), 101);
    // The message names the file's database version as the file's, beside the program's, not
    // the system version the file was made for.
    db::Database::open(file)->execute(QStringLiteral("INSERT INTO 727 (index, ver_major, ver_minor) VALUES (0, 4, 2)"));
    m_dialogs.queueMessage(MsgResult::No);  // no conversion
    open(file);
    // 101 is shown as 1.01 and the program's 411 as 4.11. The system version inserted above would
    // have shown as 4.02.
    EXPECT_EQ(lastMessage().prompt, text(9330) + "\r\n\r\n[File:1.01, System:4.11]");
    EXPECT_TRUE(onWorkingCopy());

    // One above the program's version. Here the user has the choice: No refuses the file with
    // message 9330, Yes goes on to the passcode and opens it with gDbVersion at 412.
    setHeader(file, QStringLiteral("db_version"), 412);
    // Drops the prompts recorded so far, so that first() below finds the question of this opening.
    m_dialogs.clear();
    m_dialogs.queueMessage(MsgResult::No);  // to the above-4.11 question
    open(file);
    EXPECT_EQ(m_dialogs.prompts(PromptKind::MessageBox).first().prompt, text(2229) + "\r\n" + text(2230) + "\r\n" + text(2231));
    EXPECT_EQ(lastMessage().prompt, text(9330) + "\r\n\r\n[File:4.12, System:4.11]");

    m_dialogs.clear();
    m_dialogs.queueMessage(MsgResult::Yes);
    queuePasscodes({QStringLiteral("1234")});
    open(file);
    EXPECT_EQ(gDbVersion, 412);
    EXPECT_EQ(programState(), 2);
    // The loop below rewrites the header of this same file, so it must not stay open as the
    // configuration.
    closeFile();

    // No version was ever numbered 0 or below: such a file is refused without a question.
    for (const auto& [version, shown] : {std::pair{0, "0.00"}, std::pair{-1, "-1"}, std::pair{-250, "-250"}}) {
        setHeader(file, QStringLiteral("db_version"), version);
        m_dialogs.clear();
        open(file);
        // A single box means the refusal came with no question before it. Zero is formatted as
        // 0.00, but negative numbers are shown as stored: -250 stays "-250" and does not become
        // -2.50.
        ASSERT_EQ(m_dialogs.prompts(PromptKind::MessageBox).size(), 1) << version;
        EXPECT_EQ(lastMessage().prompt, text(9330) + "\r\n\r\n[File:" + shown + ", System:4.11]");
        EXPECT_TRUE(onWorkingCopy()) << version;
    }
}

// The extension is added when the last part of the path has no dot. A trailing dot counts as one,
// so "/u/site." stays as it is, which lets a user name a file without the extension.
TEST_F(OpenFile, ExtensionRule)
{
    struct Case {
        const char* chosen;
        const char* expected;
    };
    const Case cases[] = {
        {"/u/site", "/u/site.QVM"},
        {"/u/site.cfg", "/u/site.cfg"},
        {"/u/site.", "/u/site."},
        // a "." in a folder name is no extension of the file
        {"/u/my.files/site", "/u/my.files/site.QVM"},
        {"/u/my.files/site.QVM", "/u/my.files/site.QVM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyExtensionRule(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.expected));
}

TEST_F(OpenFile, ANameWithoutDotGetsTheExtension)
{
    const QString file = makeFile(QStringLiteral("plain.QVM"));
    // The name is chosen without its extension while plain.QVM is on disk; gFilePath must end up
    // with the completed name, not the typed one.
    m_dialogs.queueOpenFile(path(QStringLiteral("plain")));
    queuePasscodes({QStringLiteral("1234")});
    FileNewOrOpen(1);
    EXPECT_EQ(gFilePath, file);
    EXPECT_EQ(programState(), 2);
}

TEST_F(OpenFile, AMissingFileOffersToCreateIt)
{
    const QString wanted = path(QStringLiteral("wanted.QVM"));
    m_dialogs.queueOpenFile(wanted);
    m_dialogs.queueMessage(MsgResult::No);
    FileNewOrOpen(1);
    EXPECT_EQ(lastMessage().prompt, text(2130) + "\r\n" + text(2131));
    EXPECT_EQ(lastMessage().title, text(2132));
    EXPECT_FALSE(modalShown(QStringLiteral("frmNewPW")));

    // The same name again, this time accepted. The queue follows the program's order: file dialog,
    // Yes to creating, then the new-file dialog with its passcode entries.
    m_dialogs.queueOpenFile(wanted);
    m_dialogs.queueMessage(MsgResult::Yes);
    queueNewFile(QString(), QStringLiteral("4321"), QStringLiteral("4321"));
    FileNewOrOpen(1);
    EXPECT_TRUE(QFileInfo::exists(wanted));
    EXPECT_EQ(programState(), 2);
}

TEST_F(OpenFile, CancellingTheDialogDropsATransferDirection)
{
    // Set to a direction beforehand, so that the 0 after the cancelled dialog can only come from
    // the command.
    gTransferMode = 2;
    FileNewOrOpen(1);  // nothing queued: cancelled
    EXPECT_EQ(gTransferMode, 0);
    const auto request = m_dialogs.prompts(PromptKind::OpenFile).first().file;
    EXPECT_EQ(request.title, text(2140));
    // The filter string holds two pairs of description and pattern, *.* and *.QVM. Counted from 1,
    // index 2 preselects the configuration files.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.filter, text(2141) + " (*.*)|*.*|" + text(2143) + "(*.QVM)|*.QVM|");
    EXPECT_EQ(request.initialDir, paths::userFilesDir());
    EXPECT_TRUE(request.mustExist);
}

// Files that are no configuration database at all.
struct BrokenFile {
    const char* name;
    // Writes the broken file at target. goodFile may be read but must stay intact, because the
    // test opens it afterwards.
    std::function<void(const QString& goodFile, const QString& target)> make;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in
// failure messages in place of the raw bytes of the object.
void PrintTo(const BrokenFile& file, std::ostream* os) { *os << file.name; }

// Adds the parameter to the OpenFile fixture, so that TEST_P can use its helpers as well as
// GetParam().
class NotAConfiguration : public OpenFile, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(NotAConfiguration, GetsAClearMessageAndTheProgramStaysUsable)
{
    const QString good = makeFile(QStringLiteral("good.QVM"));
    const QString broken = path(QStringLiteral("broken.QVM"));
    // An ASSERT that fails inside make leaves only that function; the checks below still run.
    GetParam().make(good, broken);
    open(broken);
    EXPECT_EQ(lastMessage().prompt, text(9334));
    EXPECT_EQ(lastMessage().title, text(2158));
    EXPECT_FALSE(modalShown(QStringLiteral("frmPW")));
    EXPECT_TRUE(onWorkingCopy());
    EXPECT_EQ(programState(), 1);

    // And the next file opens as ever.
    queuePasscodes({QStringLiteral("1234")});
    open(good);
    EXPECT_EQ(programState(), 2);
    EXPECT_EQ(gFilePath, good);
}

// OpenFile is here the prefix of the instantiation, not the fixture. The last argument turns each
// case's name into the test's suffix, such as .../TextFile, so the names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    OpenFile, NotAConfiguration,
    ::testing::Values(
        BrokenFile{"TextFile",
                   [](const QString&, const QString& target) {
                       QFile f(target);
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                       f.write("Just some notes, saved with the wrong extension.\n");
                   }},
        BrokenFile{"EmptyFile",
                   [](const QString&, const QString& target) {
                       // Opening for writing creates the file with a length of zero; nothing more
                       // is needed.
                       QFile f(target);
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                   }},
        BrokenFile{"TruncatedDatabase",
                   [](const QString& good, const QString& target) {
                       QFile source(good);
                       ASSERT_TRUE(source.open(QIODevice::ReadOnly));
                       const QByteArray bytes = source.readAll();
                       QFile f(target);
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                       // Keeps the first third, by integer division: of 300,000 bytes, 100,000
                       // remain. The start is genuine database content, so a look at the first
                       // bytes alone would not expose the file.
                       f.write(bytes.left(bytes.size() / 3));
                   }},
        BrokenFile{"DatabaseOfAnotherKind",
                   [](const QString&, const QString& target) {
                       // A well-formed database that opens without trouble but lacks the
                       // configuration tables, so it has to be told apart by its contents.
                       db::Database::create(target)->execute(QStringLiteral("CREATE TABLE notes (line TEXT(50))"));
                   }}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

TEST_F(OpenFile, WithoutAWorkingCopyTheUserIsTold)
{
    const QString broken = path(QStringLiteral("notes.QVM"));
    {
        // The block closes the file, and so writes out its buffer, before the program opens it.
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("notes");
    }
    // Both ways to a working copy are cut off: the existing one is removed here, and the program
    // directory is pointed at an empty folder below.
    QFile::remove(paths::workDbPath());
    QTemporaryDir noProgram;  // no template to make a working copy from
    // The texts are fetched while the program directory is still the real one.
    const QString refused = text(9334), noCopy = text(2207);
    qputenv("Q40_PROGRAM_DIR", noProgram.path().toUtf8());
    open(broken);
    // Put back before the checks, which fetch further texts, and before the temporary folder is
    // deleted at the end of the test.
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    EXPECT_EQ(countMessages(refused, text(2158)), 1);
    // Two messages in order: first the refusal of the file, then, as the last one, that no working
    // copy could be made. No configuration is left open.
    EXPECT_EQ(lastMessage().prompt, noCopy);
    EXPECT_FALSE(gDbConfig);
    EXPECT_EQ(programState(), 1);
}

TEST_F(OpenFile, TheWorkingCopyIsAFreshCopyOfTheTemplate)
{
    const QString work = paths::workDbPath();
    ASSERT_TRUE(CreateWorkDatabase(work));
    // CreateWorkDatabase leaves the new copy open in gDbConfig. This row marks the first copy;
    // finding it after the second call would mean the old file had been kept.
    gDbConfig->execute(QStringLiteral("INSERT INTO 724 (port_no, Device) VALUES (1, 0)"));
    // Made again while it is the open configuration: replaced whole, open again.
    ASSERT_TRUE(CreateWorkDatabase(work));
    EXPECT_EQ(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"))->recordCount(), 0);
    EXPECT_EQ(QFileInfo(work).size(), QFileInfo(paths::templateDbPath()).size());

    QTemporaryDir noProgram;
    const QString noCopy = text(2207);
    qputenv("Q40_PROGRAM_DIR", noProgram.path().toUtf8());
    EXPECT_FALSE(CreateWorkDatabase(path(QStringLiteral("copy.mdb"))));
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    EXPECT_EQ(lastMessage().prompt, noCopy);
    // A failed attempt must leave no partial copy.mdb behind.
    EXPECT_TRUE(filesInFolder().isEmpty());
}

// Opens a file straight into gDbConfig, without the dialogs, so that GetSystemOptions can be run
// against chosen rows of table 860 and a chosen gDbVersion.
class SystemOptions : public OpenFile {
protected:
    void SetUp() override
    {
        OpenFile::SetUp();
        gDbConfig = db::Database::open(makeFile(QStringLiteral("options.QVM")));
    }
    void options(std::initializer_list<std::pair<int, QVariant>> fields)
    {
        // The row is made anew on each call, so options set by an earlier call do not carry over.
        // The UPDATE statements after it need that row to exist; with none they would change
        // nothing.
        gDbConfig->execute(QStringLiteral("DELETE * FROM 860"));
        gDbConfig->execute(QStringLiteral("INSERT INTO 860 (option0) VALUES (0)"));
        for (const auto& [field, value] : fields)
            gDbConfig->execute(QStringLiteral("UPDATE 860 SET option%1 = ?").arg(field), {value});
    }
};

TEST_F(SystemOptions, WithoutARecord)
{
    struct Case {
        int version;
        bool on33;
        bool on34;
    };
    // Without a row the defaults depend on the version: option 33 is on for 411 and 250 but off
    // for 230, option 34 is off for 411 but on for 250 and 230.
    for (const Case& c : {Case{411, true, false}, Case{250, true, true}, Case{230, false, true}}) {
        gDbVersion = c.version;
        // Set to the opposite of the expected defaults, so that values merely left alone would
        // fail the checks.
        gOptOn5 = gOptOn39 = true;
        gOptLimit25 = 50;
        GetSystemOptions();
        EXPECT_FALSE(gOptOn5);
        EXPECT_EQ(gOptOn33, c.on33) << c.version;
        EXPECT_EQ(gOptOn34, c.on34) << c.version;
        EXPECT_FALSE(gOptOn39);
        EXPECT_EQ(gOptLimit25, 500);
    }
}

TEST_F(SystemOptions, FromTheRecord)
{
    gDbVersion = 411;
    // Options do not share one meaning of their numbers: 1 turns option 5 on but leaves 39 off,
    // and 255 in option 25 gives the default limit of 500. Option 33 is not written here and comes
    // out on.
    options({{5, 1}, {25, 255}, {34, 0}, {39, 1}});
    GetSystemOptions();
    EXPECT_TRUE(gOptOn5);
    EXPECT_TRUE(gOptOn33);
    EXPECT_FALSE(gOptOn34);
    EXPECT_FALSE(gOptOn39);  // 1 does not set it
    EXPECT_EQ(gOptLimit25, 500);

    // The counterpart: 255 leaves option 5 off, 3 in option 25 gives a limit of 50, and 2 turns on
    // both 34 and 39.
    options({{5, 255}, {25, 3}, {34, 2}, {39, 2}});
    GetSystemOptions();
    EXPECT_FALSE(gOptOn5);
    EXPECT_TRUE(gOptOn34);
    EXPECT_TRUE(gOptOn39);
    EXPECT_EQ(gOptLimit25, 50);

    // For this old version a stored 0 does not switch option 34 off; the result equals the one
    // without a record.
    gDbVersion = 230;
    options({{33, 0}, {34, 0}});
    GetSystemOptions();
    EXPECT_FALSE(gOptOn33);
    EXPECT_TRUE(gOptOn34);
}

// Checks made for a transfer and for a log-in, on-line.
class OnLineCheck : public OpenFile {
protected:
    // The globals outlive the test, so the on-line state and the transfer direction are cleared
    // for the tests that follow.
    void TearDown() override
    {
        gOnLine = false;
        gTransferMode = 0;
        OpenFile::TearDown();
    }
};

TEST_F(OnLineCheck, ATransferFileIsComparedWithTheSystem)
{
    const QString file = makeFile(QStringLiteral("send.QVM"));  // country 1, V4.11, mode 1
    gOnLine = true;
    gTransferMode = 1;
    gFilePath = file;
    // The globals now play the system's part. Its country 2 differs from the file's 1, which gives
    // result 2.
    gCountryId = 2;
    gDbVersion = 411;
    EXPECT_EQ(SystemValidCheck(), 2);

    // With the countries equal the versions decide: the file's 411 is above the system's 410, so
    // the result is 4. gSystemVersion gets a third number, 409, so that an overwrite would be
    // noticed.
    gCountryId = 1;
    gDbVersion = 410;
    gSystemVersion = 409;
    EXPECT_EQ(SystemValidCheck(), 4);  // newer than the system
    EXPECT_EQ(gSystemVersion, 409);    // the system's own version is kept
    EXPECT_EQ(LastCheckedFileVersion(), 411);
    // The message takes the file's version from the last check, since gDbVersion still holds the
    // system's: hence File:4.11 beside System:4.10.
    ShowCheckFailure(4);
    EXPECT_EQ(lastMessage().prompt, text(9330) + "\r\n\r\n[File:4.11, System:4.10]");

    // Country and version now match and only the wireless mode differs, 1 in the file against 0.
    // That does not refuse the transfer: the result is 0, with a message and a flag to tell of the
    // difference.
    gDbVersion = 411;
    gWirelessMode = 0;
    EXPECT_EQ(SystemValidCheck(), 0);
    EXPECT_TRUE(gWirelessModeDiffers);
    EXPECT_EQ(lastMessage().prompt, text(2397));
    EXPECT_EQ(gWirelessMode, 0);  // the system's mode stays
}

TEST_F(OnLineCheck, AnOlderTransferFileWhoseConversionIsDeclinedIsRefused)
{
    // A file in the layout of its version: one of another is not converted (CONVERSION.md).
    const QString file = path(QStringLiteral("older.QVM"));
    convert::WriteOldVersionFile(makeFile(QStringLiteral("made.QVM")), file, 405);
    gOnLine = true;
    gTransferMode = 1;
    gFilePath = file;
    gDbVersion = 411;
    // Declined, the 4.05 file cannot go to a 4.11 system, so the check ends with 4, the version
    // failure. In a transfer the question names the other side HXU, where an off-line opening says
    // QVM.
    m_dialogs.queueMessage(MsgResult::No);
    EXPECT_EQ(SystemValidCheck(), 4);
    EXPECT_TRUE(m_dialogs.prompts(PromptKind::MessageBox).first().prompt.endsWith(QStringLiteral("[File:4.05, HXU:4.11]")));
    // Accepted, the file is converted to the system's version and goes on.
    m_dialogs.queueMessage(MsgResult::Yes);
    EXPECT_EQ(SystemValidCheck(), 0);
    // The conversion is done in place: the same path now holds version 411.
    auto converted = db::Database::open(file, true);
    EXPECT_EQ(converted->openRecordset(QStringLiteral("SELECT * FROM file_info"))->field(0).toInt(), 411);
}

TEST_F(OnLineCheck, LogInReadsTheIdentityRecord)
{
    // On-line and without a transfer, the check reads the row of table 20000 in the open working
    // copy and not the file named by gFilePath.
    gOnLine = true;
    gTransferMode = 0;
    ASSERT_TRUE(CreateWorkDatabase(paths::workDbPath()));
    gDbConfig->execute(QStringLiteral("UPDATE 20000 SET System_id = 130, sw_major = 4, sw_minor = 5, country = 9, "
                                      "passcode = '7777', db_major = 2, db_minor = 40, mode = 255, CurRngPlan1 = 2, CurRngPlan2 = 3"));
    EXPECT_EQ(SystemValidCheck(), 0);
    EXPECT_EQ(gCountryId, 9);
    EXPECT_EQ(gSystemVersion, 405);
    EXPECT_EQ(gDbVersion, 241);  // 2.40 reads the rows of 2.41
    EXPECT_EQ(gPasscode, QStringLiteral("7777"));
    EXPECT_EQ(gWirelessMode, 1);
    EXPECT_EQ(gRingPlan[0], 2);
    EXPECT_EQ(gRingPlan[1], 3);

    // One missing field makes the whole record unreadable, as with a file's header.
    gDbConfig->execute(QStringLiteral("UPDATE 20000 SET CurRngPlan2 = NULL"));
    EXPECT_EQ(SystemValidCheck(), -1);
    // The ring plan is repaired in the same statement, 0 being a valid value, so the 1 that
    // follows comes from model code 16, which lies below 128.
    gDbConfig->execute(QStringLiteral("UPDATE 20000 SET CurRngPlan2 = 0, System_id = 16"));
    EXPECT_EQ(SystemValidCheck(), 1);
    gDbConfig->execute(QStringLiteral("DELETE * FROM 20000"));
    EXPECT_EQ(SystemValidCheck(), -1);
}

} // namespace
} // namespace q40::test
