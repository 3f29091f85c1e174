// The program's main window against the simulated telephone system, as a new user meets it: the
// site list, Link > On-Line with the passcode, a sheet fetched from the system, a change saved
// on-line and Link > Off-Line.
#include "sheet/mmc_sheet_procs.h"
#include "common/online/online_sheet_fixture.h"
#include "common/online/station_names.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/port_lookup.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "link/ui/frm_link.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "platform/ui/grid_view.h"
#include "q40sim/simulator.h"
#include "sheet/open_mmc_sheet.h"
#include "shell/ui/frm_pw.h"
#include "shell/ui/mdi_konfo.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/group_registry.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

using dialogs::MsgResult;
using dialogs::PromptKind;

constexpr int kStationNameItem = 5;   // the wire item of MMC 104
constexpr int kFirstPhonePort = 16;   // the first ports of the first card
constexpr int kNameColumn = 2;

class OnLineWindow : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override
    {
        // The system: a configuration of its own with eight named stations and three digital
        // phones with stations 201 to 203 on a card (the number plan carries no device: the
        // program takes it from the card ports, 8061); the second is the operator.
        SeedStationNames(system);
        system.execute(QStringLiteral("INSERT INTO 100 (port_no, station_type, ring_option) VALUES (?, 3, 0)"),
                       {kFirstPhonePort + 1});
        // A ring option of the second station, and tenant 1's station record: number 5
        // (stored one lower), the first station 201.
        system.execute(QStringLiteral("INSERT INTO 204 VALUES (?, 3)"), {kFirstPhonePort + 1});
        system.execute(QStringLiteral("INSERT INTO 224 (tenant_no, number, first_port) VALUES (0, 4, ?)"),
                       {kFirstPhonePort});
        // Station timers of the operator, and entry 1 of the call restrictions with its
        // first eight flags cleared.
        system.execute(QStringLiteral("INSERT INTO 301 VALUES (?, 4, 0, 9, 255, 1, 2)"), {kFirstPhonePort + 1});
        system.execute(QStringLiteral("INSERT INTO 314 (port_no, flags1) VALUES (0, 0)"));
    }
    // The plain station-name sheet; a test installs a group's own procedures where it needs them.
    void prepareProgram() override { UseStationNamesSheet(); }
    void TearDown() override
    {
        OnLineSheetTest::TearDown();
        ClearSheetGroups();
    }

    // The position in the simulator's log of the first session end from the program and of
    // the program's close; -1 when not there.
    std::pair<int, int> sessionEndAndClose() const
    {
        const auto log = sim_.log();
        int sessionEnd = -1;
        int closed = -1;
        for (int i = 0; i < log.size(); ++i) {
            const auto& e = log[i];
            if (e.kind == q40sim::LogEntry::Kind::FromProgram && link::ReadFrameHeader(e.frame).itemId == 254
                && e.frame.at(2) == 0 && sessionEnd < 0)
                sessionEnd = i;
            if (e.kind == q40sim::LogEntry::Kind::ClosedByProgram)
                closed = i;
        }
        return {sessionEnd, closed};
    }
};

} // namespace

TEST_F(OnLineWindow, FromTheSiteListToOnLineWorkAndOffLine)
{
    addSiteThroughTheSiteList();
    ASSERT_EQ(gIpAddr, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(gSiteName, QStringLiteral("Simulator"));

    // A wrong passcode is refused and the system's own lets the user in.
    goOnLine({QStringLiteral("1111"), QStringLiteral("4321")});
    EXPECT_EQ(countMessages(2226, 2024), 1);
    ASSERT_TRUE(gOnLine);
    EXPECT_EQ(statusPanel(1), StatusPanelTexts(kStateOnLine)[0]);
    EXPECT_TRUE(statusPanel(2).contains(QStringLiteral("Simulator[127.0.0.1]"))) << statusPanel(2).toStdString();
    EXPECT_FALSE(window_->mnuLink(0)->isEnabled()) << "On-Line is done";
    EXPECT_TRUE(window_->mnuLink(1)->isEnabled()) << "Off-Line is offered";

    // The sheet is filled from what the system holds, fetched when it opens.
    sim_.clearLog();
    FrmChild* sheet = openFromTree(QStringLiteral("104 "));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->txtMmc().number(), 104);
    EXPECT_GE(sim_.framesFromProgram().size(), 1);
    EXPECT_EQ(link::ReadFrameHeader(sim_.framesFromProgram().first()).itemId, kStationNameItem);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 8);
    EXPECT_EQ(grid.textMatrix(grid.fixedRows() + 2, kNameColumn), QStringLiteral("Desk 3"));

    // A name typed and saved with Ctrl+S is sent at once and is in the system afterwards.
    GridView* view = sheet->formView();
    view->setFocus();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(grid.fixedRows() + 2, kNameColumn).center());
    QTest::keyClicks(view, QStringLiteral("Reception"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(grid.fixedRows() + 2, kNameColumn), QStringLiteral("Reception"));
    ASSERT_TRUE(sheet->sheetChanged());
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_FALSE(sheet->sheetChanged());
    const auto system = sim_.configRows(QStringLiteral("104"));
    ASSERT_EQ(system.size(), 8u);
    EXPECT_EQ(system[2][1].toString(), QStringLiteral("Reception"));
    EXPECT_EQ(system[7][1].toString(), QStringLiteral("Desk 8"));

    // Link > Off-Line: the session ends before the connection closes, and the program is
    // off-line with its sheets closed.
    sim_.clearLog();
    window_->mnuLink(1)->trigger();
    EXPECT_FALSE(gOnLine);
    EXPECT_EQ(ActiveSheetWindow(), nullptr);
    EXPECT_EQ(statusPanel(1), StatusPanelTexts(kStateClosed)[0]);
    ASSERT_TRUE(eventually([this] { return sim_.openConnections() == 0; }));
    const auto [sessionEnd, closed] = sessionEndAndClose();
    EXPECT_GE(sessionEnd, 0);
    EXPECT_GT(closed, sessionEnd);
}

// The station type sheet with its own group procedures: the system's values on opening, and a
// change saved on-line is in the system afterwards.
TEST_F(OnLineWindow, Mmc100ShowsTheSystemsValuesAndSendsASavedChange)
{
    ClearSheetGroups();
    RegisterSheetGroup(SheetGroup::G100, MmcSheetProcs());
    addSiteThroughTheSiteList();
    goOnLine({QStringLiteral("4321")});
    ASSERT_TRUE(gOnLine);

    FrmChild* sheet = openFromTree(QStringLiteral("100 "));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->txtMmc().number(), 100);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3);
    const int first = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(first + 1, 1), QStringLiteral("202"));
    EXPECT_EQ(grid.textMatrix(first + 1, 2), QStringLiteral("OPERATOR")) << "the system's record";
    EXPECT_EQ(grid.textMatrix(first, 2), QStringLiteral("NORMAL")) << "a port without a record shows its default";

    grid.setTextMatrix(first + 2, 2, QStringLiteral("OPERATOR"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    const auto system = sim_.configRows(QStringLiteral("100"));
    bool sent = false;
    for (const auto& row : system)
        sent = sent || (row[0].toInt() == kFirstPhonePort + 2 && row[1].toInt() == 3);
    EXPECT_TRUE(sent) << "port 3 is an operator in the system now";
}

// A per-port and a per-tenant sheet of the 200 group: the system's values on opening, and a
// change saved on-line is in the system afterwards.
TEST_F(OnLineWindow, Mmc204And224ShowTheSystemsValuesAndSendASavedChange)
{
    ClearSheetGroups();
    RegisterSheetGroup(SheetGroup::G200, MmcSheetProcs());
    addSiteThroughTheSiteList();
    goOnLine({QStringLiteral("4321")});
    ASSERT_TRUE(gOnLine);
    const auto systemHas = [this](const char* table, int key, int field, int value) {
        for (const auto& row : sim_.configRows(QString::fromLatin1(table)))
            if (row[0].toInt() == key && row[field].toInt() == value)
                return true;
        return false;
    };

    FrmChild* sheet = openFromTree(QStringLiteral("204 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3);
    const int first = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(first + 1, 2), QStringLiteral("DISTINCT 3")) << "the system's record";
    EXPECT_EQ(grid.textMatrix(first, 2), QStringLiteral("NORMAL RING"));
    grid.setTextMatrix(first + 2, 2, QStringLiteral("DISTINCT 1"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_TRUE(systemHas("204", kFirstPhonePort + 2, 1, 1)) << "the third station rings distinctly now";
    EXPECT_TRUE(systemHas("204", kFirstPhonePort + 1, 1, 3));

    sheet = openFromTree(QStringLiteral("224 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& record = sheet->grdForm();
    EXPECT_EQ(record.textMatrix(1, 1), QStringLiteral("5"));
    EXPECT_EQ(record.textMatrix(2, 1), QStringLiteral("201"));
    record.setTextMatrix(1, 1, QStringLiteral("8"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(systemHas("224", 0, 4, 7)) << "the number, stored one lower";
    EXPECT_TRUE(systemHas("224", 0, 2, kFirstPhonePort));
}

// Two station sheets of the 300 group on-line: the timers of MMC 301 and the flags of MMC 314
// come from the system, and a saved change is in the system afterwards.
TEST_F(OnLineWindow, Mmc301And314ShowTheSystemsValuesAndSendASavedChange)
{
    ClearSheetGroups();
    RegisterSheetGroup(SheetGroup::G300, MmcSheetProcs());
    addSiteThroughTheSiteList();
    goOnLine({QStringLiteral("4321")});
    ASSERT_TRUE(gOnLine);

    FrmChild* sheet = openFromTree(QStringLiteral("301 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3);
    const int operatorRow = grid.fixedRows() + 1;
    QStringList shown;
    for (int col = 2; col <= 7; ++col)
        shown << grid.textMatrix(operatorRow, col);
    EXPECT_EQ(shown, (QStringList{"5", "1", "10", "1", "2", "3"})) << "the system's record, shown from 1";
    grid.setTextMatrix(operatorRow, 3, QStringLiteral("7"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    bool sent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("301")))
        sent = sent || (row[0].toInt() == kFirstPhonePort + 1 && row[2].toInt() == 6);
    EXPECT_TRUE(sent);
    CloseAllSheets();

    sheet = openFromTree(QStringLiteral("314 "));
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup().setListIndex(0);
    QApplication::processEvents();
    GridModel& flags = sheet->grdForm();
    EXPECT_EQ(flags.textMatrix(8, 1), QStringLiteral("Barred"));
    EXPECT_EQ(flags.textMatrix(9, 1), QStringLiteral("Open"));
    flags.setTextMatrix(9, 1, QStringLiteral("Barred"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    const auto system = sim_.configRows(QStringLiteral("314"));
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0][0].toInt(), 0);
    EXPECT_EQ(system[0][1].toInt(), 0);
    EXPECT_EQ(system[0][2].toInt(), 254) << "row 9 is bit 0 of the second byte";
}

// Trunk sheets on-line: MMC 401 and 411 show the system's values, and a change saved on-line is
// in the system afterwards.
TEST_F(OnLineWindow, TrunkSheetsShowTheSystemsValuesAndSendASavedChange)
{
    constexpr int kLoopTrunk = 6;
    constexpr int kDigitalTrunk = 72;
    {
        auto system = db::Database::open(dir_.filePath(QStringLiteral("system.QVM")));
        for (const auto& [port, device, number] : std::vector<std::tuple<int, int, QString>>{
                 {48, kLoopTrunk, QStringLiteral("701")}, {49, kLoopTrunk, QStringLiteral("702")}, {72, kDigitalTrunk, QStringLiteral("711")}}) {
            system->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 0, ?, ?)"), {port, device, port / 24, port % 24});
            system->execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, ?, NULL)"), {port, number});
        }
        system->execute(QStringLiteral("INSERT INTO 401 VALUES (48, 1)"));
        system->execute(QStringLiteral("INSERT INTO 411 VALUES (72, 3, 1)"));
    }
    ClearSheetGroups();
    RegisterSheetGroup(SheetGroup::G400, MmcSheetProcs());
    addSiteThroughTheSiteList();
    goOnLine({QStringLiteral("4321")});
    ASSERT_TRUE(gOnLine);

    FrmChild* sheet = openFromTree(QStringLiteral("411 "));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->txtMmc().number(), 411);
    ASSERT_EQ(sheet->grdForm().rows(), sheet->grdForm().fixedRows() + 1);
    EXPECT_EQ(sheet->grdForm().textMatrix(1, 2), QStringLiteral("E1 PRI")) << "the system's line kind";
    EXPECT_EQ(sheet->grdForm().textMatrix(1, 3), QStringLiteral("ESF")) << "its sub-kind, in country 1";

    sheet = openFromTree(QStringLiteral("401 "));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->txtMmc().number(), 401);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3) << "701, 702 and the E1 trunk 711";
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("INCOMING")) << "the system's record of 701";
    EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("BOTH WAY")) << "702 has none";
    grid.setTextMatrix(2, 2, QStringLiteral("OUTGOING"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    bool sent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("401")))
        sent = sent || (row[0].toInt() == 49 && row[1].toInt() == 2);
    EXPECT_TRUE(sent) << "trunk 702 is outgoing in the system now";
}

TEST_F(OnLineWindow, AForcedLogOutWhileIdleClosesTheSheetsAndLeavesTheProgramClosed)
{
    gIpAddr = QStringLiteral("127.0.0.1");
    gSiteName = QStringLiteral("Simulator");
    goOnLine({QStringLiteral("4321")});
    ASSERT_TRUE(gOnLine);
    ASSERT_NE(openFromTree(QStringLiteral("104 ")), nullptr);

    sim_.clearLog();
    sim_.sendForcedLogout(0);
    ASSERT_TRUE(eventually([] { return !gOnLine; }));
    EXPECT_EQ(countMessages(2279, 2280), 1);
    EXPECT_EQ(ActiveSheetWindow(), nullptr);
    EXPECT_EQ(gDbConfig, nullptr) << "state 3 closes the working copy";
    EXPECT_EQ(statusPanel(1), StatusPanelTexts(kStateClosed)[0]);
    EXPECT_TRUE(window_->mnuLink(0)->isEnabled()) << "On-Line is offered again";
    ASSERT_TRUE(eventually([this] { return sim_.openConnections() == 0; }));
    const auto [sessionEnd, closed] = sessionEndAndClose();
    EXPECT_GE(sessionEnd, 0);
    EXPECT_GT(closed, sessionEnd);
}

} // namespace q40::test
