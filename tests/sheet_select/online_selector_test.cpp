// A selector's save on-line: it writes the configuration only, and the send it leaves owed
// makes Close ask again.
#include "core/lang.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "q40sim/simulator.h"
#include "select_fixture.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_messages.h"
#include <QFile>

using namespace q40;
using namespace q40::test;
using dialogs::MsgResult;

namespace {

// Runs sheet windows against a simulated system over a real link on the local machine. The set-up
// starts the simulator, points the link's ports at it, registers handlers that record their calls,
// and connects. A test then picks an entry in a selector or presses Close, and compares the
// recorded saves and fills with the frames the simulator received. This tells a save to the
// configuration apart from a send to the system. The link, the port redirects and the environment
// variable outlive a test, so the tear-down puts them back.
class OnLineSelectorTest : public SelectFixture {
protected:
    void SetUp() override
    {
        SelectFixture::SetUp();
        // The variable belongs to the whole process, so its old value is kept here before the next
        // line replaces it, and TearDown restores it.
        savedTimeScale_ = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        // The simulator works on its own copy, so what it writes reaches neither the template nor
        // the configuration the program has open.
        ASSERT_TRUE(QFile::copy(programDbDir() + QStringLiteral("/init_Q40.mdb"), system));
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        q40sim::Simulator::Options options;
        options.configPath = system;
        options.referencePath = programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb");
        QString error;
        ASSERT_TRUE(sim_.start(options, &error)) << error.toStdString();
        // The simulator's port numbers are asked for once it runs, and the redirects must stand
        // before ConnectToSystem, which would otherwise go to the link's usual ports.
        link::SetPortRedirect(link::kLinkPort, sim_.linkPort());
        link::SetPortRedirect(link::kReloginPort, sim_.reloginPort());
        gIpAddr = QStringLiteral("127.0.0.1");

        gPortBase = false;
        setLayout(100);
        setLayout(709);
        setList({{100, 1}, {709, 1}});
        RegisterRecordingGroup(SheetGroup::G700, calls709_);
        // The save writes a record into table 100, so that there is an item to send.
        RegisterSheetGroup(SheetGroup::G100,
                           {[](SheetSurface& sheet, int, int, int) { sheet.grdForm().setRows(3); },
                            [this](SheetSurface&, int mmc, int tenant, int group) {
                                calls_.saved.push_back({mmc, tenant, group});
                                // The table is emptied first, so that it holds one record after
                                // the second save as well as after the first.
                                gDbConfig->execute(QStringLiteral("DELETE * FROM 100"));
                                auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 100"));
                                rs->addNew();
                                rs->setField(0, 1);
                                rs->setField(1, 1);
                                rs->setField(2, 2);
                                rs->update();
                                return true;
                            }});
        ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
        // Set only once the connection stands, because the tests rely on the sheets treating the
        // system as reachable.
        gOnLine = true;
    }
    void TearDown() override
    {
        HideWaitMessage();
        // The link is closed while the simulator still runs, so the program's end goes first and
        // does not see its peer vanish.
        link::ShutdownLink();
        link::ClearPortRedirects();
        sim_.stop();
        // qgetenv returns an empty array for a variable that is not set, so an empty value is
        // restored by removing the variable.
        if (savedTimeScale_.isEmpty())
            qunsetenv("Q40_TIME_SCALE");
        else
            qputenv("Q40_TIME_SCALE", savedTimeScale_);
        SelectFixture::TearDown();
    }
    int uploads() const
    {
        int n = 0;
        // Byte 3 of a frame holds the operation, so a frame needs at least four bytes. The cast
        // matters because char may be signed: a code of 128 or more would otherwise compare as
        // negative and never match.
        for (const QByteArray& f : sim_.framesFromProgram())
            n += static_cast<std::uint8_t>(f.at(3)) == link::OpUploadSingle ? 1 : 0;
        return n;
    }

    q40sim::Simulator sim_;
    QByteArray savedTimeScale_;
    // Saves of MMC 100 are recorded here and the calls of MMC 709 in calls709_, so that neither
    // test counts the other sheet's calls.
    RecordedCalls calls_;
    RecordedCalls calls709_;
};

TEST_F(OnLineSelectorTest, TheSelectorsSaveSendsNothingAndCloseAsksAgain)
{
    openMmc(100);
    FrmChild* sheet = sheetOf(100);
    ASSERT_NE(sheet, nullptr);

    sheet->setSheetChanged(true);
    // The answer is queued before the selection, because userSelect raises the question within the
    // call.
    dialogs_.queueMessage(MsgResult::Yes);
    sheet->cboTenant().userSelect(1);
    ASSERT_EQ(calls_.saved.size(), 1u);
    EXPECT_EQ(uploads(), 0) << "the selector's save writes the configuration only";
    // This pair is the state under test: nothing is left to save, yet a send is still due. A Close
    // that looked only at sheetChanged would shut the window without sending.
    EXPECT_TRUE(sheet->sendOwed());
    EXPECT_FALSE(sheet->sheetChanged());

    // Close asks although nothing is changed any more, saying that the send is owed; Yes saves
    // and sends now.
    dialogs_.queueMessage(MsgResult::Yes);
    sheet->ExcutetbrChildFunction(SheetButton::Close);
    settle();
    // Still 1, from the selector. The question Close asks has a different text, so it does not add
    // to this count.
    EXPECT_EQ(messagesWithText(SheetText::SaveQuestion), 1);
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(SheetText::UnsentQuestion).arg(100) + QStringLiteral("\n\n")
                                          + LoadTitleString(SheetText::UnsentYesNo),
                                      LoadTitleString(SheetText::NotSentTitle)));
    // One save came from the selector and one from Close. Only the second is followed by frames to
    // the system.
    EXPECT_EQ(calls_.saved.size(), 2u);
    EXPECT_GT(uploads(), 0);
    EXPECT_EQ(sheetOf(100), nullptr);
}

TEST_F(OnLineSelectorTest, ASubItemTheSystemDoesNotSendLeavesTheWindowOnItsSubItem)
{
    openMmc(709);
    FrmChild* sheet = sheetOf(709);
    ASSERT_NE(sheet, nullptr);
    for (const char* item : {"a", "b", "c"})
        sheet->cboGroup().addItem(QLatin1String(item));
    sheet->cboGroup().setText(QStringLiteral("a"));
    // Counted after the list is prepared, so that the later comparison measures the selection
    // alone.
    const size_t fills = calls709_.filled.size();

    sim_.script(113, q40sim::Reaction::Refuse);
    sheet->cboGroup().userSelect(1);
    EXPECT_TRUE(shownText(2309, 2308));
    EXPECT_EQ(sheet->txtMmc().text(), QStringLiteral("709"));
    // A refused sub-item must change nothing: the MMC number, the index label, the selector and
    // the rows all still belong to sub-item 0. A selector left on "b" would show one sub-item's
    // name over another's rows.
    EXPECT_EQ(sheet->lblIndex2().caption(), QStringLiteral("0"));
    EXPECT_EQ(sheet->cboGroup().listIndex(), 0) << "the selector shows the sub-item the rows belong to";
    EXPECT_EQ(calls709_.filled.size(), fills);

    sheet->cboGroup().userSelect(2);
    // The sub-item's index is put after the MMC number, so index 2 of 709 gives 7092. The fill
    // gets that number together with tenant 0 and group 2.
    EXPECT_EQ(sheet->txtMmc().text(), QStringLiteral("7092"));
    EXPECT_EQ(calls709_.filled.back(), (Slice{7092, 0, 2}));
}

} // namespace
