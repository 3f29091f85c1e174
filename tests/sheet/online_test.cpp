// Sheets while on-line, against the simulated telephone system: a sheet opens after its MMC was
// fetched, Save sends the MMC at once, and a save that failed sends nothing.
#include "core/globals.h"
#include "core/link_flags.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "platform/timing.h"
#include "q40sim/simulator.h"
#include "sheet/mmc_entries.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_messages.h"
#include "sheet_fixture.h"
#include <QElapsedTimer>
#include <QFile>

using namespace q40;
using namespace q40::test;

namespace {

// Each test starts connected to a simulator that runs on its own copy of a configuration. The
// group handlers registered here fill two rows and save them to table 100, and failSave_ makes the
// save refuse.
class OnLineSheetTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Kept so that TearDown can put the caller's value back; an empty value counts as not set.
        savedTimeScale_ = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");   // replies may take 3 s on a busy machine
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        ASSERT_TRUE(QFile::copy(programDbDir() + QStringLiteral("/init_Q40.mdb"), system));
        // QFile::copy takes over the permissions of the source, so a copy of a read-only database
        // has to be made writable.
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        q40sim::Simulator::Options options;
        options.configPath = system;
        options.referencePath = programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb");
        QString error;
        ASSERT_TRUE(sim_.start(options, &error)) << error.toStdString();
        // The simulator's ports are known only after it has started, and the redirects must be in
        // place before ConnectToSystem uses the link port.
        link::SetPortRedirect(link::kLinkPort, sim_.linkPort());
        link::SetPortRedirect(link::kReloginPort, sim_.reloginPort());
        gIpAddr = QStringLiteral("127.0.0.1");

        // Two station sheets; MMC 100 saves one record per row into table 100.
        setLayout(100, LayoutRow{});
        setLayout(101, LayoutRow{});
        setList({{100, 1}, {101, 1}});
        RegisterSheetGroup(SheetGroup::G100,
                           {[](SheetSurface& sheet, int, int, int) {
                                GridModel& g = sheet.grdForm();
                                g.setRows(g.fixedRows() + 2);
                                for (int i = 0; i < 2; ++i)
                                    g.setTextMatrix(g.fixedRows() + i, 0, QString::number(i));
                            },
                            [this](SheetSurface& sheet, int, int, int) {
                                // Fails before the table is touched, so a refused save leaves the
                                // records as they were.
                                if (failSave_)
                                    return false;
                                GridModel& g = sheet.grdForm();
                                // Emptying the table first makes the save repeatable: a second
                                // save again leaves one record per row instead of adding to the
                                // old ones.
                                gDbConfig->execute(QStringLiteral("DELETE * FROM 100"));
                                auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 100"));
                                for (int r = g.fixedRows(); r < g.rows(); ++r) {
                                    rs->addNew();
                                    rs->setField(0, g.textMatrix(r, 0));
                                    rs->setField(1, 1);
                                    rs->setField(2, 2);
                                    rs->update();
                                }
                                return true;
                            }});
        ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
        // Set only once the connection stands; a failed ASSERT above leaves SetUp before this.
        gOnLine = true;
    }
    void TearDown() override
    {
        HideWaitMessage();
        // The link goes down before the simulator it talks to is stopped, and the base fixture is
        // torn down last because the simulator's configuration lies in its directory.
        link::ShutdownLink();
        link::ClearPortRedirects();
        sim_.stop();
        if (savedTimeScale_.isEmpty())
            qunsetenv("Q40_TIME_SCALE");
        else
            qputenv("Q40_TIME_SCALE", savedTimeScale_);
        SheetFixture::TearDown();
    }
    // Frames of one item with one operation that the program sent.
    int framesOf(int itemId, int op) const
    {
        // The operation is byte 3 of a frame. QByteArray hands out char, which may be signed, so
        // without the cast an operation of 128 or more would compare as negative and never match.
        int n = 0;
        for (const QByteArray& f : sim_.framesFromProgram()) {
            const link::FrameHeader h = link::ReadFrameHeader(f);
            if (h.itemId == itemId && static_cast<std::uint8_t>(f.at(3)) == op)
                ++n;
        }
        return n;
    }

    q40sim::Simulator sim_;
    QByteArray savedTimeScale_;
    bool failSave_ = false;
};

TEST_F(OnLineSheetTest, TheSheetOpensOnceItsMmcIsFetched)
{
    openMmc(100);
    ASSERT_NE(sheetOf(100), nullptr);
    EXPECT_GT(framesOf(1, link::OpRequest), 0) << "item 1 was requested before the window opened";
    EXPECT_EQ(gOpenSheetCount, 1);
    EXPECT_TRUE(gSelectedMmc.isEmpty());
    EXPECT_FALSE(CurrentWaitMessage().shown);
}

TEST_F(OnLineSheetTest, SaveSendsTheMmcAtOnceAndAFailedSaveSendsNothing)
{
    openMmc(100);
    FrmChild* sheet = sheetOf(100);
    ASSERT_NE(sheet, nullptr);

    // The failing save comes first because the simulator's list of frames keeps growing: the count
    // is still 0 after it, so uploads found later can come only from the second save.
    failSave_ = true;
    sheet->setSheetChanged(true);
    sheet->ExcutetbrChildFunction(SheetButton::Save);
    EXPECT_TRUE(shownText(SheetText::SaveFailed, SheetText::SaveFailedTitle));
    EXPECT_EQ(framesOf(1, link::OpUploadSingle), 0);
    // The change mark survives the failure, so the second Save still has something to save.
    EXPECT_TRUE(sheet->sheetChanged());

    failSave_ = false;
    sheet->ExcutetbrChildFunction(SheetButton::Save);
    EXPECT_GT(framesOf(1, link::OpUploadSingle), 0);
    // Nothing is left to be sent later, since the upload went out as part of the save.
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_FALSE(sheet->sheetChanged());
}

TEST_F(OnLineSheetTest, OnLineNextOpensTheNeighbourWhateverItsGroup)
{
    // Index 1 is MMC 101, the neighbour that Next should reach from 100.
    gMmcList[1].mmc_group = 6;   // shown only on-line: not passed over now
    openMmc(100);
    ASSERT_NE(sheetOf(100), nullptr);
    sheetOf(100)->ExcutetbrChildFunction(SheetButton::Next);
    // Windows given up with deleteLater vanish only when this event is delivered. Without it, a
    // sheet 100 that had been closed could still be found below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(sheetOf(101), nullptr);
    // Fetching MMC 101 shows as requests for item 2, where MMC 100 used item 1.
    EXPECT_GT(framesOf(2, link::OpRequest), 0);
    EXPECT_NE(sheetOf(100), nullptr) << "the sheet that was in front stays open";
}

} // namespace
