/*
 * Runs ConvertDatabase on database files made at a chosen old version and checks what it leaves
 * behind: the version and values in the file, the log, the message boxes, the busy box and the
 * global state. A test makes a file with oldFile, alters it through the open configuration
 * gDbConfig, converts it, and then reads the results back. The cases cover a file already at its
 * target, a full chain of steps, a chain cut short by its target, versions that cannot get there,
 * and actions that fail midway.
 */
#include "convert/version_layout.h"
#include "convert_fixture.h"

namespace q40::test {
namespace {

class ConvertDatabaseTest : public ConvertFixture {
protected:
    void SetUp() override
    {
        ConvertFixture::SetUp();
        // The log header prints the date and time of the conversion, and the first test compares
        // the log as a whole, so the clock has to stand still. The optional lets the override
        // start here, after the base set-up, and last as long as the fixture.
        m_clock.emplace(QDateTime(QDate(2026, 12, 16), QTime(23, 5, 9)));
    }
    std::optional<ScopedClockOverride> m_clock;
};

TEST_F(ConvertDatabaseTest, TheLogOpensWithItsHeaderBlock)
{
    const QString file = oldFile(411);
    execute(QStringLiteral("UPDATE file_info SET country = 'Argentina', system_name = 'DVQ40'"));
    // Source and target are equal, so no step runs, yet the call succeeds and still writes the
    // header.
    ASSERT_TRUE(ConvertDatabase(411, 411)) << messages();
    const QString dashes(89, QLatin1Char('-'));
    const QString expected = dashes + "\r\n"
                             + "1, " + text(221).leftJustified(16) + "[DVQ40]\r\n"
                             + "2, " + text(8164).leftJustified(16) + "[Argentina]\r\n"
                             + "3, " + text(9204).leftJustified(16) + "[411]\r\n"
                             + "4, Conversion Date [2026-12-16    23:05:09]\r\n"
                             + dashes + "\r\n\r\n";
    EXPECT_EQ(logText(), expected) << "a file of the version in use gives the header alone";
    EXPECT_EQ(versionOf(file), 411);
}

// The first line of the busy box each time it changes while the box is up.
class BusyBoxLines : public WaitMessageView {
public:
    BusyBoxLines() { SetWaitMessageView(this); }
    ~BusyBoxLines() override { ClearWaitMessageView(this); }
    void waitMessageChanged(const WaitMessage& message) override
    {
        // Compares with the last recorded line alone: A, A, B, A is kept as A, B, A. Messages that
        // arrive while the box is hidden are skipped, so closing it adds nothing.
        if (message.shown && (lines.isEmpty() || lines.last() != message.firstLine))
            lines << message.firstLine;
    }
    QStringList lines;
};

TEST_F(ConvertDatabaseTest, AFileOfV264ReachesV411StepByStep)
{
    // Has to be registered before the conversion starts, or the opening line checked below would
    // be missed.
    BusyBoxLines busy;
    const QString file = oldFile(264);
    // One value for each of the 58 fields that 835 has at V2.64. The 9 sits in the last of them,
    // index 57, so finding it there afterwards shows that the added fields came behind the old
    // ones and shifted nothing.
    QVariantList settings(58);
    settings[0] = 7;
    settings[57] = 9;
    insertAt(QStringLiteral("835"), settings);
    // Set to the old version so that the 411 expected below can only come from the conversion.
    gDbVersion = 264;
    ASSERT_TRUE(ConvertDatabase(264, 411)) << messages();
    EXPECT_EQ(loggedSteps(), QStringList({"2.65", "2.67", "2.69", "4.10", "4.11"}));
    EXPECT_EQ(versionOf(file), 411);
    EXPECT_EQ(gDbVersion, 411);
    EXPECT_FALSE(CurrentWaitMessage().shown);
    // 835 was carried from 58 to 60 to 67 fields, its own record only.
    EXPECT_EQ(fieldOf(file, QStringLiteral("SELECT * FROM 835"), 57).toInt(), 9);
    EXPECT_EQ(fieldOf(file, QStringLiteral("SELECT COUNT(*) FROM 835"), 0).toInt(), 1);
    // The configuration in hand is the converted file.
    ASSERT_TRUE(gDbConfig);
    EXPECT_EQ(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM file_info"))->field(0).toInt(), 411);
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("\r\n\r\n[ Database conversion to V2.65 ]\r\n  01 : Add a new field [835]\r\n\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("[ Database conversion to V4.10 ]\r\n  >> Port Mapping Table\r\n")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("  03 : Add a new field [841]\r\n\r\n")));

    // The box says what runs from the moment it shows, and which step as each one starts.
    QStringList steps;
    // Counts the steps from 1 for the box text: the third expected line is built from "2.69", 3
    // and 5.
    int n = 0;
    for (const char* version : {"2.65", "2.67", "2.69", "4.10", "4.11"})
        steps << text(31810).arg(QLatin1String(version)).arg(++n).arg(5);
    ASSERT_FALSE(busy.lines.isEmpty());
    EXPECT_EQ(busy.lines.first().trimmed(), text(6030));
    EXPECT_EQ(busy.lines.mid(1), steps);
    // The end says so, and where the log is.
    const auto told = m_dialogs.prompts(PromptKind::MessageBox);
    ASSERT_EQ(told.size(), 1) << messages();
    EXPECT_EQ(told[0].prompt, text(31808).arg(QStringLiteral("4.11")) + "\r\n\r\n" + text(31809) + " " + convert::ConversionLog::defaultPath());
    EXPECT_EQ(told[0].icon, MsgIcon::Information);
}

TEST_F(ConvertDatabaseTest, AChainStopsBeforeALayoutNewerThanItsTarget)
{
    const QString file = oldFile(250);
    insert(QStringLiteral("724"), {QStringLiteral("port_no"), QStringLiteral("Device")}, {560, 201});
    gOnLine = true;
    gTransferMode = 1;
    ASSERT_TRUE(ConvertDatabase(250, 300)) << messages();
    // The 4.10 step lies beyond the target of 300 and is not run. The file is then stamped 300,
    // the target asked for, and not 269, the last step taken.
    EXPECT_EQ(loggedSteps(), QStringList({"2.61", "2.62", "2.64", "2.65", "2.67", "2.69"}));
    EXPECT_EQ(versionOf(file), 300);
    // Port 560 is one that the 4.10 step renumbers, to 368, so finding it under its old number
    // shows that the step did not touch it.
    EXPECT_EQ(fieldOf(file, QStringLiteral("SELECT * FROM 724 WHERE port_no = 560"), 1).toInt(), 201) << "ports untouched";
    EXPECT_EQ(gDbVersion, 411) << "during a transfer the version of the system stays";
}

TEST_F(ConvertDatabaseTest, FilesThatCannotReachTheirTarget)
{
    struct Case {
        int version;
        int holds;
        int message;
        const char* steps;
    };
    // V1.50 gets as far as 2.38 and keeps that version although the call returns false; the other
    // two run no step and keep the version they had.
    const Case cases[] = {
        {150, 238, 31802, "2.38"},
        {95, 95, 31800, ""},
        {238, 238, 31800, ""},
    };
    for (const Case& c : cases) {
        // No layout of V1.00 or lower is known: the oldest one known stands for it.
        const QString file = oldFile(std::max(c.version, convert::kOldestKnownLayout));
        // Stamps the version under test into the header, since for 95 the file was made at the
        // oldest known layout instead.
        execute(QStringLiteral("UPDATE file_info SET db_version = ?"), {c.version});
        m_dialogs.clear();
        EXPECT_FALSE(ConvertDatabase(c.version, 411)) << c.version;
        EXPECT_EQ(versionOf(file), c.holds) << c.version;
        EXPECT_EQ(loggedSteps().join(QLatin1Char(' ')), QString::fromLatin1(c.steps)) << c.version;
        ASSERT_EQ(m_dialogs.prompts(PromptKind::MessageBox).size(), 1) << c.version;
        EXPECT_TRUE(m_dialogs.prompts(PromptKind::MessageBox).first().prompt.startsWith(text(c.message))) << c.version;
    }
}

TEST_F(ConvertDatabaseTest, AFailedActionLeavesTheFileAsItWasAndSaysWhy)
{
    struct Case {
        const char* what;
        int version;
        std::function<void(ConvertDatabaseTest&)> breakIt;
        const char* logged;
    };
    // The damage sits in the file, in the template, and in the file again. The last case fails at
    // the sixth action of its step, so the work of the actions before it must be discarded too.
    const Case cases[] = {
        {"no 822", 300, [](ConvertDatabaseTest&) { gDbConfig->execute(QStringLiteral("DROP TABLE 822")); },
         "[ Database conversion to V4.10 ], 01 : Modify a table contents [ALL] (VIRTUAL CABINET)"},
        {"no 438 in the template", 250, [](ConvertDatabaseTest&) {
             db::Database::open(paths::templateDbPath())->execute(QStringLiteral("DROP TABLE 438"));
         },
         "01 : Create a new table [438: 16 Trunk Gain Control]: The template has no table 438"},
        {"no 724", 243, [](ConvertDatabaseTest&) { gDbConfig->execute(QStringLiteral("DROP TABLE 724")); }, "06 : Modify a table contents [724]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = oldFile(c.version, QStringLiteral("broken.QVM"));
        c.breakIt(*this);
        // Closes the damaged file before it is opened again; a plain assignment would open the
        // second handle while the first was still held. The bytes are taken after the damage, so
        // "as it was" means the broken file.
        gDbConfig.reset();
        gDbConfig = db::Database::open(file);
        const QByteArray before = bytesOf(file);
        m_dialogs.clear();
        EXPECT_FALSE(ConvertDatabase(c.version, 411));
        EXPECT_EQ(bytesOf(file), before) << "byte for byte";
        EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("convert")), QStringList())
            << "no scratch copy stays";
        EXPECT_TRUE(logText().contains(QString::fromLatin1(c.logged))) << logText().toStdString();
        EXPECT_TRUE(logText().contains(QStringLiteral("!! The file was left as it was")));
        ASSERT_EQ(m_dialogs.prompts(PromptKind::MessageBox).size(), 1);
        EXPECT_TRUE(m_dialogs.prompts(PromptKind::MessageBox).first().prompt.startsWith(text(31801)));
        EXPECT_EQ(m_dialogs.prompts(PromptKind::MessageBox).first().icon, MsgIcon::Critical);
        EXPECT_FALSE(CurrentWaitMessage().shown);
        // The second case drops 438 from the template itself, so a whole one is put back before
        // the next case converts.
        CopyProgramDb(QStringLiteral("init_Q40.mdb"), paths::templateDbPath());
    }
}

TEST_F(ConvertDatabaseTest, ASecondConversionWritesANewLog)
{
    oldFile(267);
    ASSERT_TRUE(ConvertDatabase(267, 269)) << messages();
    oldFile(410, QStringLiteral("second.QVM"));
    ASSERT_TRUE(ConvertDatabase(410, 411)) << messages();
    // The first conversion logged 2.69; its absence here shows that the log was replaced and not
    // appended to.
    EXPECT_EQ(loggedSteps(), QStringList({"4.11"}));
}

} // namespace
} // namespace q40::test
