// A system that, after a good session start, answers an item one byte at a time, each byte well
// inside the reply time-out. Every arrival restarts the reply timer, so only the item's own limit
// ends the wait; meanwhile the busy box must show the stall, since single bytes never move its bar.
#include "waits_fixture.h"
#include "common/received_line.h"
#include <QLabel>
#include <QProgressBar>

namespace q40::test {
namespace {

using q40sim::Reaction;

constexpr int kStationNameItem = 5;   // the wire item of MMC 104
constexpr int kFirstBaseItem = 144;

struct DripCase {
    const char* name;
    int item;
    bool duringOnLine;   // going on-line (the base items), or opening MMC 104 on-line
    int failureText;
};

void PrintTo(const DripCase& c, std::ostream* os) { *os << c.name; }

class DrippingPeer : public WaitsWindow, public ::testing::WithParamInterface<DripCase> {};

TEST_P(DrippingPeer, TheBusyBoxShowsTheStallAndTheFetchFailsAtItsLimit)
{
    const DripCase& c = GetParam();
    // The item's limit is 6 s and the reply time-out 600 ms, far above the pauses of a loaded
    // machine between two bytes.
    qputenv("Q40_TIME_SCALE", "0.02");
    const int limit = timing::scaledMs(link::kItemLimitMs);
    const int interval = timing::scaledMs(link::kReplyTimeoutMs) / 12;
    const QString failure = LoadTitleString(c.failureText);
    if (!c.duringOnLine) {
        goOnLine();
        ASSERT_TRUE(gOnLine);
    }
    sim_.setTrickleInterval(interval);
    sim_.setItemPayload(c.item, QByteArray(3 * limit / interval + link::kFrameSize, 'a'));   // 3 limits of bytes
    sim_.script(c.item, Reaction::Trickle);

    QStringList lines;
    int barValue = 0;
    bool cancelPressed = false;
    QElapsedTimer clock;
    whenWaitingFor(c.item, [&] { clock.start(); });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        frmDispMsg* box = window()->busyBox();
        if (!box || !box->isVisible() || !clock.isValid())
            return;
        const QString line = box->lblProgress()->text();
        if (!line.isEmpty() && (lines.isEmpty() || lines.last() != line))
            lines.append(line);
        barValue = std::max(barValue, box->prgLoad()->value());
        cancelPressed = cancelPressed || CurrentWaitMessage().cancelPressed;
    });
    watch.start(5);
    if (c.duringOnLine)
        goOnLine();
    else
        openFromTree(QStringLiteral("104 "));
    ASSERT_TRUE(eventually([&] { return messagePrompts().join(QString()).contains(failure); }, 4 * limit))
        << messagePrompts().join(QStringLiteral(" | ")).toStdString();
    const qint64 took = clock.elapsed();
    watch.stop();

    EXPECT_LT(took, limit + limit / 2) << "the item has its limit in all";
    EXPECT_EQ(barValue, 0) << "single bytes do not move the bar";
    EXPECT_FALSE(cancelPressed) << "the limit ended the wait, not the user";
    EXPECT_TRUE(FollowsADrippingReply(lines, 10, 1));
    EXPECT_FALSE(CurrentWaitMessage().shown);
    EXPECT_TRUE(window()->isEnabled());
    EXPECT_EQ(gOnLine, !c.duringOnLine) << "a failed sheet keeps the program on-line; failed base items do not";
}

INSTANTIATE_TEST_SUITE_P(Waits, DrippingPeer,
                         ::testing::Values(DripCase{"BaseItems", kFirstBaseItem, true, 2227},
                                           DripCase{"MmcFetch", kStationNameItem, false, 2309}),
                         [](const ::testing::TestParamInfo<DripCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace q40::test
