// An on-line Save that the system does not take: the user is told which MMC was saved but not
// sent and why, the send stays owed (Close and Exit ask, and a later Save sends it), and the
// system keeps what it had meanwhile.
#include "common/online/online_sheet_fixture.h"
#include "common/online/station_names.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/ui/grid_view.h"
#include "q40sim/simulator.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include "shell/ui/mdi_konfo.h"

#include <QTest>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

using dialogs::MsgResult;
using q40sim::UploadAnswer;

constexpr int kStationNameItem = 5;   // the wire item of MMC 104
constexpr int kNameColumn = 2;
constexpr int kSendFailed = 30260;    // "MMC %1 was saved, but it was not sent ...: %2"
constexpr int kStillOwed = 30266;
constexpr int kNotSentTitle = 2355;
constexpr int kSaveQuestion = 2010;
constexpr int kUnsentQuestion = 30267;   // the changes are saved, not sent (%1 the MMC)
constexpr int kUnsentYesNo = 30268;
constexpr int kUnsentCancel = 30269;

struct UntakenSend {
    const char* name;
    UploadAnswer answer;
    int reason;         // the text that says why
    bool linkStays;     // the system is still there: the send stays owed
};

void PrintTo(const UntakenSend& c, std::ostream* os) { *os << c.name; }

// On-line from the start, with the plain station-name sheet of MMC 104.
class OnLineSave : public OnLineSheetTest {
protected:
    OnLineSave() : OnLineSheetTest(Start{false, true}) {}
    void seedSystem(db::Database& system) override { SeedStationNames(system); }
    void prepareProgram() override { UseStationNamesSheet(); }

    // The name of port 1 as the system and as the working copy hold it.
    QString systemName() const { return systemRows(QStringLiteral("104"), 0, 1).at(0).value(1).toString(); }
    static QString fileName()
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT name FROM 104 WHERE port_no = 1"));
        return rs->eof() ? QString() : rs->field(0).toString();
    }

    // The message boxes under the title of a send that did not get through.
    QStringList notSentMessages() const
    {
        QStringList prompts;
        for (const auto& p : dialogs_.prompts(dialogs::PromptKind::MessageBox))
            if (p.title == LoadTitleString(kNotSentTitle))
                prompts << p.prompt;
        return prompts;
    }
};

class UntakenOnLineSave : public OnLineSave, public ::testing::WithParamInterface<UntakenSend> {};

TEST_P(UntakenOnLineSave, SaysWhichMmcWasNotSentAndWhyAndKeepsTheSendOwed)
{
    const UntakenSend& c = GetParam();
    // The answer to an upload frame has 600 ms; a trickled answer would take 800 ms.
    qputenv("Q40_TIME_SCALE", "0.02");
    sim_.setTrickleInterval(10);
    FrmChild* sheet = openFromTree(QStringLiteral("104 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    GridView* view = sheet->formView();
    grid.setTextMatrix(grid.fixedRows(), kNameColumn, QStringLiteral("Reception"));
    sheet->setSheetChanged(true);

    sim_.scriptUploadFrame(kStationNameItem, 1, c.answer);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);

    QString expected = LoadTitleString(kSendFailed).arg(104).arg(LoadTitleString(c.reason));
    if (c.linkStays)
        expected += QStringLiteral("\n\n") + LoadTitleString(kStillOwed);
    EXPECT_EQ(notSentMessages(), QStringList{expected});
    if (c.answer == UploadAnswer::Trickle)
        QTest::qWait(1000);   // the late answer is over before the user tries again
    EXPECT_EQ(systemName(), QStringLiteral("Desk 1")) << "the system keeps what it had";
    if (!c.linkStays) {
        EXPECT_FALSE(gOnLine);
        EXPECT_EQ(ActiveSheetWindow(), nullptr) << "the lost link closed the sheets";
        return;
    }
    ASSERT_TRUE(gOnLine);
    ASSERT_EQ(ActiveSheetWindow(), sheet);
    EXPECT_EQ(fileName(), QStringLiteral("Reception")) << "the working copy holds the save";
    EXPECT_FALSE(sheet->sheetChanged());
    EXPECT_TRUE(sheet->sendOwed());

    // Exit asks what is owed, the send and not a save; Cancel keeps the program and the debt.
    const QString owed = LoadTitleString(kUnsentQuestion).arg(104) + QStringLiteral("\n\n") + LoadTitleString(kUnsentYesNo);
    dialogs_.queueMessage(MsgResult::Yes);      // the exit question
    dialogs_.queueMessage(MsgResult::Cancel);   // the question about the send
    window_->close();
    ASSERT_TRUE(window_->isVisible());
    ASSERT_EQ(ActiveSheetWindow(), sheet);
    EXPECT_TRUE(sheet->sendOwed());
    EXPECT_EQ(countMessages(kSaveQuestion, 2011), 0);
    EXPECT_EQ(notSentMessages().mid(1), QStringList{owed + QLatin1Char(' ') + LoadTitleString(kUnsentCancel)});

    // Close asks too; Yes sends again, and this time the system takes it.
    dialogs_.queueMessage(MsgResult::Yes);
    RunSheetCommand(*sheet, SheetButton::Close);
    EXPECT_EQ(countMessages(kSaveQuestion, 2011), 0);
    EXPECT_EQ(notSentMessages().mid(2), QStringList{owed});
    EXPECT_EQ(systemName(), QStringLiteral("Reception"));
    EXPECT_EQ(ActiveSheetWindow(), nullptr);
    EXPECT_EQ(notSentMessages().size(), 3) << "the second send got through";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UntakenOnLineSave,
    ::testing::Values(UntakenSend{"Refused", UploadAnswer::Refuse, 30261, true},
                      UntakenSend{"Garbage", UploadAnswer::Garbage, 30262, true},
                      UntakenSend{"Silence", UploadAnswer::Silence, 30262, true},
                      UntakenSend{"Trickle", UploadAnswer::Trickle, 30262, true},
                      UntakenSend{"LinkLost", UploadAnswer::Close, 30263, false}),
    [](const ::testing::TestParamInfo<UntakenSend>& info) { return std::string(info.param.name); });

// A failure inside a close question keeps the window: Close with Yes, the send refused, and the
// sheet is still there, owing the send.
TEST_F(OnLineSave, ARefusedSaveAskedForByCloseKeepsTheWindow)
{
    FrmChild* sheet = openFromTree(QStringLiteral("104 "));
    ASSERT_NE(sheet, nullptr);
    sheet->grdForm().setTextMatrix(sheet->grdForm().fixedRows(), kNameColumn, QStringLiteral("Reception"));
    sheet->setSheetChanged(true);
    sim_.scriptUploadFrame(kStationNameItem, 1, UploadAnswer::Refuse);
    dialogs_.queueMessage(MsgResult::Yes);
    RunSheetCommand(*sheet, SheetButton::Close);
    ASSERT_EQ(ActiveSheetWindow(), sheet);
    EXPECT_TRUE(sheet->sendOwed());
    EXPECT_EQ(notSentMessages().size(), 1);

    // No drops the debt, as the user chose.
    dialogs_.queueMessage(MsgResult::No);
    RunSheetCommand(*sheet, SheetButton::Close);
    EXPECT_EQ(ActiveSheetWindow(), nullptr);
    EXPECT_EQ(systemName(), QStringLiteral("Desk 1"));
}

} // namespace
} // namespace q40::test
