/*
 * Runs the start-up on real files and checks what it leaves behind: settings, configuration
 * globals, the two databases, the splash and the main window. Main takes the instance lock and
 * loads settings; the start form then opens the reference database and opens or creates the site
 * list. Databases and configuration are globals, so a test that starts more than once resets both
 * databases and releases the lock in between. The second-instance tests hold the lock themselves
 * and expect Main to stop early.
 */
#include "startup_fixture.h"

#include "core/capacity.h"
#include "core/code_tables.h"
#include "core/request_list.h"
#include "core/version_text.h"
#include "platform/db/database.h"
#include "platform/timing.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace q40::test {
namespace {

using db::FieldType;

// What the splash shows when it appears, written down by its show event. The test cannot look
// later: with the short test timings its timer may fire while the window is still being shown
// (showing a splash lets pending events run), and the main window then takes over at once.
class SplashWatch : public QObject {
public:
    // Installed on the application, the filter sees the events of all its widgets, so it needs no
    // pointer to a splash that does not exist yet.
    SplashWatch() { qApp->installEventFilter(this); }
    ~SplashWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* start = qobject_cast<frmStart*>(watched);
        // Records the first show event and ignores later ones, which could come after the timer or
        // the labels have changed.
        if (start && event->type() == QEvent::Show && !shown) {
            shown = true;
            version = start->Label1(0)->text();
            product = start->Label1(1)->text();
            // Measured against the splash's own screen, so the place of that screen on a larger
            // desktop does not matter.
            centreOffset = start->geometry().center() - start->screen()->geometry().center();
            timerActive = start->tmrWait()->isActive();
            timerInterval = start->tmrWait()->interval();
            mainWindowThen = false;
            // The main window is recognised by its type, a visible QMainWindow among the top-level
            // widgets.
            for (QWidget* w : QApplication::topLevelWidgets())
                mainWindowThen = mainWindowThen || (qobject_cast<QMainWindow*>(w) && w->isVisible());
        }
        // Returning true would swallow the event and keep it from its receiver.
        return false;
    }

    bool shown = false;
    QString version;
    QString product;
    QPoint centreOffset;
    bool timerActive = false;
    int timerInterval = 0;
    bool mainWindowThen = false;
};

TEST_F(StartupTest, ACleanStartWritesTheDefaultsCreatesTheSiteListAndHandsOverToTheMainWindow)
{
    // Values a previous configuration left behind, which the start-up must reset.
    gDbVersion = 409;
    gCountryId = 7;
    gOptOn33 = false;
    gOptOn5 = true;
    gRingPlan[0] = 3;
    InitSystemCapacity();
    gSelectedPorts = {5, 6};

    // Has to exist before ShowStartForm, because the splash appears during that call.
    SplashWatch splashShown;
    ASSERT_TRUE(Main(instance));
    ASSERT_TRUE(ShowStartForm());

    // The first-run defaults, and the two values the splash normalises.
    const struct {
        QLatin1StringView section;
        const char* name;
        const char* value;
    } expected[] = {
        {kSectionFormDef, "APPRUN", "1"},
        {kSectionFormDef, "MENUDISPLAY", "0"},
        {kSectionCommSetup, "BAUDRATE", "19200"},
        {kSectionCommSetup, "COMPORT", "1"},
        {kSectionCommSetup, "LINKKIND", "2"},
        {kSectionOption, "FIXEDBACK", "-2147483633"},
        {kSectionOption, "FIXEDFONT", "-2147483630"},
        {kSectionOption, "FIELDBACK", "-2147483643"},
        {kSectionOption, "FIELDFONT", "-2147483640"},
        {kSectionOption, "ALTERCOLOR", "-2147483643"},
        {kSectionOption, "ALTERNATE", "0"},
        {kSectionFormDef, "USE_LANG", "0"},
        {kSectionFormDef, "USE_PORTBASE", "1"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(setting(QLatin1String(e.name), e.section), QLatin1String(e.value)) << e.name;
    // These values are stored empty, and an empty text cannot be told from a missing one by
    // reading it. has_value can tell them apart.
    for (const char* written : {"IMPORT_FILE_PATH"})
        EXPECT_TRUE(settings::readValue(kSettingsApp, kSectionFormDef, QLatin1String(written)).has_value()) << written;
    for (const char* written : {"IP_ADDR", "Site_Name"})
        EXPECT_TRUE(settings::readValue(kSettingsApp, kSectionCommSetup, QLatin1String(written)).has_value()) << written;

    // The start values of the configuration globals and the tables of version 4.11.
    EXPECT_EQ(gDbVersion, 411);
    EXPECT_EQ(gSystemVersion, 411);
    EXPECT_EQ(gSystemIndex, 1);
    EXPECT_EQ(gCountryId, 1);
    EXPECT_EQ(gRingPlan[0], 0);
    EXPECT_EQ(gRingPlan[1], 0);
    EXPECT_FALSE(gOptOn5);
    EXPECT_TRUE(gOptOn33);
    EXPECT_EQ(gPortMax, 237);
    EXPECT_EQ(gFeaturePortBase, 502);
    EXPECT_TRUE(gSelectedPorts.empty());
    EXPECT_EQ(gCodePairs[18].first, QStringLiteral("MJE02"));
    EXPECT_EQ(gLangIndex, 0);
    EXPECT_TRUE(gPortBase);

    // The reference database is open and read-only.
    ASSERT_TRUE(gDbSheetInfo);
    EXPECT_EQ(LoadTitleString(kTextAlreadyRunning), QStringLiteral("The program is already running."));
    // A write must throw, which shows that the database was opened read-only and not merely left
    // unchanged.
    EXPECT_THROW(gDbSheetInfo->execute(QStringLiteral("DELETE FROM lang_table")), db::DbError);

    // The link database: comm_info with its four fields in order, and no rows.
    ASSERT_TRUE(gDbLink);
    EXPECT_EQ(gDbLink->path(), paths::linkDbPath());
    EXPECT_EQ(gDbLink->tableNames(), QStringList{QStringLiteral("comm_info")});
    const db::TableDef commInfo = gDbLink->tableDef(QStringLiteral("comm_info"));
    // Stops the test on a wrong count, because the loop below indexes four fields and would run
    // past the end of a shorter list.
    ASSERT_EQ(commInfo.fields.size(), 4u);
    const struct {
        const char* name;
        FieldType type;
        int size;
    } fields[] = {{"address", FieldType::Text, 255}, {"port", FieldType::Text, 21}, {"kind", FieldType::Byte, 0}, {"upgrade", FieldType::YesNo, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(commInfo.fields[i].name, QLatin1String(fields[i].name)) << i;
        EXPECT_EQ(commInfo.fields[i].type, fields[i].type) << i;
        // Sizes are compared for text fields alone; the 0 given for the byte and yes/no fields is
        // not checked.
        if (fields[i].type == FieldType::Text) {
            EXPECT_EQ(commInfo.fields[i].size, fields[i].size) << i;
        }
    }
    EXPECT_EQ(gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info"))->recordCount(), 0);
    // The list was built under a temporary name, so this also shows that no partial file stayed
    // behind.
    EXPECT_EQ(dataDbFiles(), QStringList{QStringLiteral("LinkInfo_Q40.mdb")});

    // The splash appeared centred, with its labels and its timer running; the main window follows
    // when tmrWait fires. The wait ends when the main window is there (the bound only stops a hang).
    ASSERT_TRUE(splashShown.shown);
    EXPECT_EQ(splashShown.version, QStringLiteral("V4.11 2007.08.10"));
    EXPECT_EQ(splashShown.product, QStringLiteral("Dalvora Q40"));
    // One pixel is allowed because QRect::center rounds to whole pixels. On a screen 1920 wide the
    // centre is 959; a splash 401 wide placed at 760 has its centre at 960, which is an offset of
    // 1.
    EXPECT_LE(std::abs(splashShown.centreOffset.x()), 1);
    EXPECT_LE(std::abs(splashShown.centreOffset.y()), 1);
    EXPECT_TRUE(splashShown.timerActive);
    // The splash time is scaled for tests, so the interval is compared with the scaled value and
    // not with kSplashMs itself.
    EXPECT_EQ(splashShown.timerInterval, timing::scaledMs(kSplashMs));
    EXPECT_FALSE(splashShown.mainWindowThen) << "the main window waits for the splash's timer";

    ASSERT_TRUE(timing::waitUntil([this] { return mainWindow() != nullptr; }, 120000));
    EXPECT_EQ(splash(), nullptr) << "the splash made way for the main window";
    EXPECT_TRUE(dialogs.prompts().isEmpty()) << "a clean start asks nothing";
}

TEST_F(StartupTest, TheSecondStartKeepsTheSettingsAndTheSiteList)
{
    ASSERT_TRUE(startWithoutWindow());
    // The row marks this particular file: a list created anew by the second start would have no
    // rows.
    gDbLink->execute(QStringLiteral("INSERT INTO comm_info (address, port, kind, upgrade) VALUES (?, ?, ?, ?)"),
                     {QStringLiteral("Head office"), QStringLiteral("10.0.0.5"), 1, 0});
    store(QStringLiteral("MENUDISPLAY"), QStringLiteral("1"));
    // Closes the file and gives up the lock, so the second start reads the row from disk through a
    // connection of its own.
    gDbLink.reset();
    gDbSheetInfo.reset();
    instance.release();

    ASSERT_TRUE(startWithoutWindow());
    EXPECT_EQ(setting(QStringLiteral("MENUDISPLAY")), QStringLiteral("1")) << "defaults only on the first run";
    EXPECT_TRUE(gTreeMode);
    auto sites = gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info"));
    ASSERT_EQ(sites->recordCount(), 1);
    EXPECT_EQ(sites->field(QStringLiteral("address")).toString(), QStringLiteral("Head office"));
}

TEST_F(StartupTest, ADeletedSiteListIsCreatedAgainAndAnExistingOneIsOpenedAsItIs)
{
    ASSERT_TRUE(startWithoutWindow());
    gDbLink.reset();
    gDbSheetInfo.reset();
    instance.release();

    // Whatever the existing file holds is left as it is.
    {
        // The connection lives in this block so that it is closed before the next start opens the
        // file.
        auto link = db::Database::open(paths::linkDbPath());
        link->execute(QStringLiteral("DROP TABLE comm_info"));
        link->createTable({QStringLiteral("other"), {{QStringLiteral("x"), FieldType::Long}}});
    }
    ASSERT_TRUE(startWithoutWindow());
    // The start neither adds comm_info to an existing file nor removes the foreign table.
    EXPECT_EQ(gDbLink->tableNames(), QStringList{QStringLiteral("other")});
    gDbLink.reset();
    gDbSheetInfo.reset();
    instance.release();

    // The file is deleted after the databases have been reset, since an open file cannot be
    // removed on every platform.
    ASSERT_TRUE(QFile::remove(paths::linkDbPath()));
    ASSERT_TRUE(startWithoutWindow());
    EXPECT_EQ(gDbLink->tableNames(), QStringList{QStringLiteral("comm_info")});
    EXPECT_EQ(gDbLink->tableDef(QStringLiteral("comm_info")).fields.size(), 4u);
}

TEST_F(StartupTest, IpAddressAndSiteNameComeFromTheSettings)
{
    ASSERT_TRUE(startWithoutWindow());
    // Saved after a first start on purpose. Without APPRUN the next start would count as a first
    // run and write empty defaults over both values.
    ASSERT_TRUE(SaveRegistryValue(kSettingsApp, kSectionCommSetup, QStringLiteral("IP_Addr"), QStringLiteral("10.1.2.3")));
    ASSERT_TRUE(SaveRegistryValue(kSettingsApp, kSectionCommSetup, QStringLiteral("Site_Name"), QStringLiteral("Branch")));
    gDbLink.reset();
    gDbSheetInfo.reset();
    instance.release();
    // Emptied so that the texts checked below can come from nowhere but the settings file.
    gIpAddr.clear();
    gSiteName.clear();

    // Main alone is enough here: both texts are loaded before the start form comes into play.
    ASSERT_TRUE(Main(instance));
    EXPECT_EQ(gIpAddr, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(gSiteName, QStringLiteral("Branch"));
}

// USE_LANG and USE_PORTBASE as stored, what the start makes of them, and how they are rewritten.
struct StartSettingCase {
    const char* useLang;      // nullptr: not stored
    const char* usePortBase;  // nullptr: not stored
    int language;
    bool portBase;
    const char* langRewritten;
    const char* portBaseRewritten;
    const char* alreadyRunningText;  // text 115 as the program then shows it
};

TEST_F(StartupTest, LanguageAndPartialSettingAreReadAndWrittenBackNormalised)
{
    // The language is taken from the leading number, so "2x" gives 2 and "7.4" gives 7. The port
    // setting is off for exactly "0" and on for everything else tried here, including "00", "no"
    // and a missing value. Both are written back in their plain form, for example "00" as "1".
    const StartSettingCase cases[] = {
        {nullptr, nullptr, 0, true, "0", "1", "The program is already running."},
        {"7", "0", 7, false, "7", "0", "Il programma è già in esecuzione."},
        {"abc", "no", 0, true, "0", "1", "The program is already running."},
        {"2", "1", 2, true, "2", "1", "Das Programm läuft bereits."},
        {"13", "00", 13, true, "13", "1", "Программа уже запущена."},
        {"1", "yes", 1, true, "1", "1", "프로그램이 이미 실행 중입니다."},
        {"2x", "0", 2, false, "2", "0", "Das Programm läuft bereits."},
        {"7.4", "1", 7, true, "7", "1", "Il programma è già in esecuzione."},
        // Not one of the fourteen languages, or not a byte: English.
        {"14", "1", 0, true, "0", "1", "The program is already running."},
        {"300", "1", 0, true, "0", "1", "The program is already running."},
        {"-1", "1", 0, true, "0", "1", "The program is already running."},
    };
    for (const StartSettingCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("USE_LANG %1, USE_PORTBASE %2")
                         .arg(QLatin1String(c.useLang ? c.useLang : "(none)"), QLatin1String(c.usePortBase ? c.usePortBase : "(none)"))
                         .toStdString());
        // A null text stores nothing, which leaves the value missing because the pass starts
        // without a settings file.
        if (c.useLang)
            store(QStringLiteral("USE_LANG"), QLatin1String(c.useLang));
        if (c.usePortBase)
            store(QStringLiteral("USE_PORTBASE"), QLatin1String(c.usePortBase));

        ASSERT_TRUE(startWithoutWindow());
        EXPECT_EQ(gLangIndex, c.language);
        EXPECT_EQ(gPortBase, c.portBase);
        EXPECT_EQ(setting(QStringLiteral("USE_LANG")), QLatin1String(c.langRewritten));
        EXPECT_EQ(setting(QStringLiteral("USE_PORTBASE")), QLatin1String(c.portBaseRewritten));
        EXPECT_EQ(LoadTitleString(kTextAlreadyRunning), QString::fromUtf8(c.alreadyRunningText));
        // The code page follows the language: a Korean syllable is two bytes in CP949 only.
        EXPECT_EQ(codec::ansiLength(QStringLiteral("가")), c.language == 1 ? 2 : 1);

        gDbLink.reset();
        gDbSheetInfo.reset();
        instance.release();
        // Otherwise the next pass would find APPRUN and the rewritten values of this one, and
        // would no longer be a first run.
        QFile::remove(settings::settingsFilePath(kSettingsApp));
    }
}

// A stored language together with the message text and title that the refused start must show for
// it.
struct SecondInstanceCase {
    const char* useLang;  // nullptr: no settings file
    const char* prompt;
    const char* title;
};

TEST_F(StartupTest, ASecondInstanceSaysSoAndEndsWithoutOpeningADatabase)
{
    const SecondInstanceCase cases[] = {
        {nullptr, "The program is already running.", "Dalvora Administrator"},
        {"2", "Das Programm läuft bereits.", "Dalvora Administrator"},
        {"7", "Il programma è già in esecuzione.", "Dalvora Amministratore"},
        {"13", "Программа уже запущена.", "Администратор Dalvora"},
        {"abc", "The program is already running.", "Dalvora Administrator"},
    };
    // Plays the running program. The lock has to refuse a second holder even inside the same
    // process, or Main would go on.
    InstanceLock first;
    ASSERT_TRUE(first.tryAcquire());
    for (const SecondInstanceCase& c : cases) {
        SCOPED_TRACE(c.useLang ? c.useLang : "(no settings)");
        if (c.useLang)
            store(QStringLiteral("USE_LANG"), QLatin1String(c.useLang));
        // The prompts add up over the passes, and the check below expects exactly one.
        dialogs.clear();

        EXPECT_FALSE(Main(instance));

        ASSERT_EQ(dialogs.prompts().size(), 1);
        const dialogs::Prompt& shown = dialogs.prompts().first();
        EXPECT_EQ(shown.kind, dialogs::PromptKind::MessageBox);
        EXPECT_EQ(shown.prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
        EXPECT_EQ(shown.icon, dialogs::MsgIcon::Information);
        EXPECT_EQ(shown.buttons, dialogs::MsgButtons::OK);
        EXPECT_FALSE(instance.isHeld());
        // The message is translated, so the texts have been looked up, yet the global database
        // must not stay open afterwards.
        EXPECT_FALSE(gDbSheetInfo);
        EXPECT_FALSE(gDbLink);
        EXPECT_TRUE(dataDbFiles().isEmpty());
        // The file may exist only where the test itself stored a language; Main must not create
        // it. An empty APPRUN shows in addition that no defaults were added to that file.
        EXPECT_EQ(settingsFileExists(), c.useLang != nullptr) << "nothing of the start-up ran";
        EXPECT_EQ(setting(QStringLiteral("APPRUN")), QString());
        QFile::remove(settings::settingsFilePath(kSettingsApp));
    }
}

TEST_F(StartupTest, ASecondInstanceWithoutAReferenceDatabaseStillSaysSo)
{
    QTemporaryDir program;
    // The directory is empty, so no text can be looked up. The message then has to come in English
    // with the product label as its title.
    qputenv("Q40_PROGRAM_DIR", program.path().toUtf8());
    InstanceLock first;
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_FALSE(Main(instance));
    ASSERT_EQ(dialogs.prompts().size(), 1);
    EXPECT_EQ(dialogs.prompts().first().prompt, QStringLiteral("The program is already running."));
    EXPECT_EQ(dialogs.prompts().first().title, kProductLabel);
}

TEST_F(StartupTest, VersionLineAndVersionTexts)
{
    EXPECT_EQ(ProgramVersionLine(), QStringLiteral("V4.11 2007.08.10"));
    // The last two digits stand after the point and keep their leading zero: 1001 splits into 10
    // and 01 and gives "10.01", while 5 splits into 0 and 05 and gives "0.05".
    const std::pair<int, const char*> cases[] = {{411, "4.11"}, {100, "1.00"}, {245, "2.45"}, {1001, "10.01"}, {5, "0.05"}};
    for (const auto& [version, text] : cases)
        EXPECT_EQ(VersionText(version), QLatin1String(text)) << version;
}

} // namespace
} // namespace q40::test
