// The command-line switches: what each stores and starts; pieces that match no switch (or not
// in its exact letter case) are ignored.
#include "shell_fixture.h"

using namespace q40;

namespace {

struct Stored {
    const char* section;
    const char* name;
    const char* value;   // nullptr: must not have been written
};

struct Case {
    const char* commandLine;
    StartAction start;
    int userMode;
    bool userModeCaption;
    bool wheelDisabled;
    std::vector<Stored> stored;
};

const Case kCases[] = {
    {"", StartAction::None, 0, false, false, {{"FORMDEF", "USER_MODE", nullptr}, {"COMMSETUP", "LINKKIND", nullptr}}},
    {"mode:1 off", StartAction::None, 0, false, false, {{"FORMDEF", "USER_MODE", nullptr}}},  // no slash: no switch
    {"/mode:1", StartAction::None, 1, true, false, {{"FORMDEF", "USER_MODE", "1"}}},
    {"/mode:2", StartAction::None, 2, false, false, {{"FORMDEF", "USER_MODE", "2"}}},
    {"/mode: 1.5", StartAction::None, 2, false, false, {{"FORMDEF", "USER_MODE", " 1.5"}}},  // half to even, stored as typed
    {"/mode:abc", StartAction::None, 0, false, false, {{"FORMDEF", "USER_MODE", nullptr}}},
    {"/mode:300", StartAction::None, 0, false, false, {{"FORMDEF", "USER_MODE", nullptr}}},  // beyond a byte: ignored
    {"/MODE:1", StartAction::None, 0, false, false, {{"FORMDEF", "USER_MODE", nullptr}}},
    {"/On:quick", StartAction::None, 0, false, false, {}},
    {"/  on:quick  ", StartAction::OnLine, 0, false, false, {{"COMMSETUP", "LINKKIND", nullptr}}},
    {"/on:2,10.0.0.5", StartAction::OnLine, 0, false, false, {{"COMMSETUP", "LINKKIND", "2"}, {"COMMSETUP", "IP_ADDR", "10.0.0.5"}}},
    {"/on:0,2,19200", StartAction::None, 0, false, false, {{"COMMSETUP", "LINKKIND", "0"}, {"COMMSETUP", "COMPORT", "2"}, {"COMMSETUP", "BAUDRATE", "19200"}}},
    {"/on:1,0123 456789", StartAction::None, 0, false, false, {{"COMMSETUP", "LINKKIND", "1"}, {"COMMSETUP", "RMTTELNO", "0123 456789"}}},
    {"/on:x,1.2.3.4", StartAction::None, 0, false, false, {{"COMMSETUP", "LINKKIND", nullptr}, {"COMMSETUP", "IP_ADDR", nullptr}}},
    {"/on:", StartAction::None, 0, false, false, {{"COMMSETUP", "LINKKIND", nullptr}}},
    {"/on:0,abc", StartAction::None, 0, false, false, {{"COMMSETUP", "LINKKIND", "0"}, {"COMMSETUP", "COMPORT", nullptr}}},
    {"/on:2,10.0.0.5/off", StartAction::OpenFile, 0, false, false, {{"COMMSETUP", "IP_ADDR", "10.0.0.5"}}},
    {"/off/on:2,10.0.0.6", StartAction::OnLine, 0, false, false, {{"COMMSETUP", "IP_ADDR", "10.0.0.6"}}},
    {"/offline", StartAction::OpenFile, 0, false, false, {}},
    {"/Off", StartAction::None, 0, false, false, {}},
    {"/DisableWheel", StartAction::None, 0, false, true, {}},
    {"/DisableWheelX", StartAction::None, 0, false, true, {}},
    {"/disablewheel", StartAction::None, 0, false, false, {}},
    {"/mode:1/DisableWheel/off", StartAction::OpenFile, 1, true, true, {{"FORMDEF", "USER_MODE", "1"}}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.commandLine << '"'; }

class CommandLineTest : public ShellTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CommandLineTest, StoresAndStartsWhatItSays)
{
    const Case& c = GetParam();
    gUserMode = 7;   // whatever an earlier run left: the command line starts from 0
    QString caption = QStringLiteral("Caption");
    const StartAction start = ApplyCommandLine(QString::fromUtf8(c.commandLine), caption);
    EXPECT_EQ(int(start), int(c.start));
    EXPECT_EQ(gUserMode, c.userMode);
    EXPECT_EQ(caption, c.userModeCaption ? QStringLiteral("Caption - ") + text(9335) : QStringLiteral("Caption"));
    EXPECT_EQ(gWheelDisabled, c.wheelDisabled);
    for (const Stored& s : c.stored) {
        const QString value = setting(s.section, s.name);
        if (s.value) {
            EXPECT_EQ(value, QString::fromUtf8(s.value)) << s.name;
        } else {
            EXPECT_TRUE(value.isEmpty()) << s.name << " was written: " << value.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

class CommandLineGlobalsTest : public ShellTest {};

TEST_F(CommandLineGlobalsTest, LinkSwitchesSetTheLinkGlobals)
{
    QString caption;
    ApplyCommandLine(QStringLiteral("/on:0,3,9600"), caption);
    EXPECT_EQ(gLinkKind, 0);
    EXPECT_EQ(gCommPort, 3);
    EXPECT_EQ(gCommBaudRate, 9600);
    ApplyCommandLine(QStringLiteral("/on:1,5551234"), caption);
    EXPECT_EQ(gLinkKind, 1);
    EXPECT_EQ(gRemoteTelNo, QStringLiteral("5551234"));
    ApplyCommandLine(QStringLiteral("/on:2,192.168.1.9"), caption);
    EXPECT_EQ(gLinkKind, 2);
    EXPECT_EQ(gIpAddr, QStringLiteral("192.168.1.9"));
}

TEST_F(CommandLineGlobalsTest, QuickGoesOnLineOnlyForTheLan)
{
    QString caption;
    gLinkKind = 0;
    EXPECT_EQ(ApplyCommandLine(QStringLiteral("/on:quick"), caption), StartAction::None);
    // An earlier switch of the same line sets the kind the quick switch sees.
    EXPECT_EQ(ApplyCommandLine(QStringLiteral("/on:2,10.1.1.1/on:quick"), caption), StartAction::OnLine);
}

TEST_F(CommandLineGlobalsTest, TheLoadRunsTheStartAction)
{
    // Going on-line at start without an address gives the Link menu's message and nothing else.
    load(QStringLiteral("/on:quick"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], text(2150) + QLatin1Char('|') + text(2228));
}

TEST_F(CommandLineGlobalsTest, TheOffSwitchOpensAFileAtStart)
{
    mdiKonfo& w = load(QStringLiteral("/off"));
    // The File Open command hands over to the file code, which asks for the file, and the
    // window is usable afterwards.
    EXPECT_FALSE(dialogs.prompts().isEmpty());
    EXPECT_TRUE(w.isEnabled());
}

} // namespace
