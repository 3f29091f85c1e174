/*
 * Checks which values a first run stores and how the loaders turn stored text into the option and
 * link globals. The tests fill the settings file through the fixture, call LoadOptionSettings or
 * LoadCommSettings and then compare the globals. Those globals outlive a test, so a result means
 * something only after a fresh load.
 */
#include "settings_fixture.h"

#include <QFile>
#include <functional>

namespace {

using namespace q40;

// The first-run check of the start-up: defaults only when APPRUN is empty.
void firstRunCheck()
{
    if (GetRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("APPRUN")).isEmpty())
        SetDefaultSettings();
}

// "SECTION/NAME=value" for every value of the file, in file order.
QStringList valuesInFileOrder(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty list, which a comparison with expected lines then reports
    // as a difference.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    QString section;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // The brackets are cut off: "[OPTION]" has 8 characters, so mid(1, 6) leaves "OPTION", and
        // the lines after it become "OPTION/...".
        if (line.startsWith(u'['))
            section = line.mid(1, line.size() - 2);
        else
            out.append(section + u'/' + line);
    }
    return out;
}

TEST_F(SettingsTest, FirstRunWritesExactlyTheDefaultsInOrder)
{
    firstRunCheck();
    // Comparing the whole list also catches an extra value or a changed order, which reading the
    // values one by one would miss.
    EXPECT_EQ(valuesInFileOrder(filePath()), (QStringList{
                                                 "FORMDEF/APPRUN=1",
                                                 "FORMDEF/MENUDISPLAY=0",
                                                 "FORMDEF/IMPORT_FILE_PATH=",
                                                 "COMMSETUP/BAUDRATE=19200",
                                                 "COMMSETUP/COMPORT=1",
                                                 "COMMSETUP/LINKKIND=2",
                                                 "COMMSETUP/IP_ADDR=",
                                                 "COMMSETUP/Site_Name=",
                                                 "OPTION/FIXEDBACK=-2147483633",
                                                 "OPTION/FIXEDFONT=-2147483630",
                                                 "OPTION/FIELDBACK=-2147483643",
                                                 "OPTION/FIELDFONT=-2147483640",
                                                 "OPTION/ALTERCOLOR=-2147483643",
                                                 "OPTION/ALTERNATE=0",
                                             }));
    // The telephone number is not among the first-run values, so the caller's default comes back.
    EXPECT_EQ(read(kSectionCommSetup, QStringLiteral("RMTTELNO"), QStringLiteral("none")), QStringLiteral("none"));

    LoadOptionSettings();
    LoadCommSettings();
    EXPECT_FALSE(gTreeMode);
    EXPECT_EQ(gColorFixedBack, -2147483633);
    EXPECT_EQ(gColorFixedFore, -2147483630);
    EXPECT_EQ(gColorFieldBack, -2147483643);
    EXPECT_EQ(gColorFieldFore, -2147483640);
    EXPECT_EQ(gColorAlternate, -2147483643);
    EXPECT_FALSE(gAlternateRows);
    EXPECT_EQ(gCommBaudRate, 19200);
    EXPECT_EQ(gCommPort, 1);
    EXPECT_EQ(gLinkKind, 2);
    EXPECT_EQ(gRemoteTelNo, QString());
    EXPECT_EQ(gIpAddr, QString());
    EXPECT_EQ(gSiteName, QString());
}

TEST_F(SettingsTest, DeletingApprunWritesAllDefaultsAgainOverExistingValues)
{
    firstRunCheck();
    ASSERT_TRUE(save(kSectionFormDef, QStringLiteral("MENUDISPLAY"), QStringLiteral("1")));
    ASSERT_TRUE(save(kSectionOption, QStringLiteral("FIXEDBACK"), QStringLiteral("255")));
    // The first run writes this value as IP_ADDR. Names are matched without regard to case, so
    // both spellings mean one value.
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("IP_Addr"), QStringLiteral("10.1.1.1")));
    ASSERT_TRUE(save(kSectionFormDef, QStringLiteral("USE_LANG"), QStringLiteral("7")));

    firstRunCheck();  // APPRUN present: nothing is written
    EXPECT_EQ(read(kSectionOption, QStringLiteral("FIXEDBACK")), QStringLiteral("255"));

    remove(kSectionFormDef, QStringLiteral("APPRUN"));
    firstRunCheck();
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("APPRUN")), QStringLiteral("1"));
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("MENUDISPLAY")), QStringLiteral("0"));
    EXPECT_EQ(read(kSectionOption, QStringLiteral("FIXEDBACK")), QStringLiteral("-2147483633"));
    EXPECT_EQ(read(kSectionCommSetup, QStringLiteral("IP_ADDR"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("USE_LANG")), QStringLiteral("7")) << "not a first-run value";
}

TEST_F(SettingsTest, TreeModeIsOnOnlyForMenudisplayOne)
{
    struct Case {
        const char* stored;  // nullptr: missing
        bool byFunction;
    };
    // "2" and "11" rule out a test for non-zero and a test of the first character: the text has to
    // be exactly "1".
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"11", false}, {"", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // Without this the missing case would still find the value saved by the case before it.
        removeFile();
        if (c.stored) {
            ASSERT_TRUE(save(kSectionFormDef, QStringLiteral("MENUDISPLAY"), QString::fromUtf8(c.stored)));
        }
        // Starts from the opposite of the expected result, so a loader that leaves the global
        // untouched fails.
        gTreeMode = !c.byFunction;
        LoadOptionSettings();
        EXPECT_EQ(gTreeMode, c.byFunction);
    }
}

TEST_F(SettingsTest, ADeletedColourReadsAsBlack)
{
    firstRunCheck();
    remove(kSectionOption, QStringLiteral("FIXEDBACK"));
    // An empty value is tried beside a removed one; both must give colour 0.
    ASSERT_TRUE(save(kSectionOption, QStringLiteral("FIELDFONT"), QString()));
    LoadOptionSettings();
    EXPECT_EQ(gColorFixedBack, 0);
    EXPECT_EQ(gColorFieldFore, 0);
    EXPECT_EQ(gColorFixedFore, -2147483630) << "the others keep their values";
}

TEST_F(SettingsTest, AlternateRowsAreOnForANonZeroNumber)
{
    struct Case {
        const char* stored;
        bool on;
    };
    // The leading number decides: "2x" counts as 2 and "abc" as 0. "0.4" is on, so the fraction
    // must not be cut off before the comparison with zero.
    const Case cases[] = {{"-1", true}, {"0", false}, {"", false}, {"abc", false}, {"2x", true}, {"0.4", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(save(kSectionOption, QStringLiteral("ALTERNATE"), QString::fromUtf8(c.stored)));
        LoadOptionSettings();
        EXPECT_EQ(gAlternateRows, c.on);
    }
}

TEST_F(SettingsTest, LinkSettingsTakeTheLeadingNumberOrTheirFallBack)
{
    struct Case {
        // Used just for the failure trace; the setting's own name is in the table's value field.
        const char* name;
        const char* stored;  // nullptr: missing
        qint64 expected;
    };
    // The loaders return qint64 so that one table type can hold globals of different widths. Each
    // call reads the settings again before it returns the global.
    const auto loadBaud = [] { LoadCommSettings(); return qint64(gCommBaudRate); };
    const auto loadPort = [] { LoadCommSettings(); return qint64(gCommPort); };
    const auto loadKind = [] { LoadCommSettings(); return qint64(gLinkKind); };
    const struct {
        const char* value;
        std::function<qint64()> load;
        // A table has to fill all five places. A shorter list would leave entries with null texts
        // and an expected 0, and the loop would run them as cases.
        Case cases[5];
    } tables[] = {
        {"BAUDRATE", loadBaud, {{"missing", nullptr, 19200}, {"text", "9600", 9600}, {"2x", "38400baud", 38400}, {"abc", "abc", 0}, {"too big", "3000000000", 19200}}},
        {"COMPORT", loadPort, {{"missing", nullptr, 1}, {"text", "3", 3}, {"half", "2.5", 2}, {"abc", "abc", 0}, {"too big", "70000", 1}}},
        {"LINKKIND", loadKind, {{"missing", nullptr, 2}, {"serial", "0", 0}, {"2x", "1x", 1}, {"negative", "-1", 2}, {"too big", "300", 2}}},
    };
    for (const auto& table : tables) {
        for (const Case& c : table.cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(table.value), QString::fromUtf8(c.name)).toStdString());
            // Starts from no file at all, so a null stored text really means a missing value.
            removeFile();
            if (c.stored) {
                ASSERT_TRUE(save(kSectionCommSetup, QString::fromUtf8(table.value), QString::fromUtf8(c.stored)));
            }
            EXPECT_EQ(table.load(), c.expected);
        }
    }
}

TEST_F(SettingsTest, LinkTextsAreReadAsTheyStand)
{
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("RMTTELNO"), QStringLiteral("0311234567")));
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("IP_Addr"), QStringLiteral("192.168.1.20")));
    // Saved in lower case although the first run writes Site_Name; the loader must find it all the
    // same.
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("site_name"), QStringLiteral("O'Brien branch")));
    LoadCommSettings();
    EXPECT_EQ(gRemoteTelNo, QStringLiteral("0311234567"));
    EXPECT_EQ(gIpAddr, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(gSiteName, QStringLiteral("O'Brien branch"));
}

} // namespace
