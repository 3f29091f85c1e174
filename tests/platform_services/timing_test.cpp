/*
 * Checks the time scale taken from the Q40_TIME_SCALE variable and the wait that keeps events
 * running until a condition holds or the time is up. Tests of the wait pass their delays through
 * scaledMs, so a small scale shortens them too.
 */
#include "platform/timing.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace q40::timing;

// Sets the scale for one test and puts the previous one back.
class ScaleGuard {
public:
    // Both members are read before the body changes the variable. The flag is needed because
    // qgetenv gives an empty array both for an unset and for an empty variable.
    explicit ScaleGuard(const char* value) : m_old(qgetenv("Q40_TIME_SCALE")), m_hadOld(qEnvironmentVariableIsSet("Q40_TIME_SCALE"))
    {
        if (value)
            qputenv("Q40_TIME_SCALE", value);
        else
            qunsetenv("Q40_TIME_SCALE");
    }
    ~ScaleGuard()
    {
        if (m_hadOld)
            qputenv("Q40_TIME_SCALE", m_old);
        else
            qunsetenv("Q40_TIME_SCALE");
    }

private:
    QByteArray m_old;
    bool m_hadOld;
};

TEST(ScaledMs, MultipliesByTheFactor)
{
    struct Case {
        const char* scale;
        int ms;
        int expected;
    };
    // At a scale of 0.01, 1000 ms become 10. Text that is no number and a negative factor both
    // count as 1, but 0 is valid and removes the wait.
    const Case cases[] = {
        {nullptr, 1000, 1000},
        {"1", 30000, 30000},
        {"0.01", 1000, 10},
        {"0.01", 30000, 300},
        {"0.01", 500, 5},
        {"2", 500, 1000},
        {"abc", 1000, 1000},
        {"-1", 1000, 1000},
        {"0", 1000, 0},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the old scale is back before the next row.
        ScaleGuard guard(c.scale);
        EXPECT_EQ(scaledMs(c.ms), c.expected) << (c.scale ? c.scale : "(unset)") << " x " << c.ms;
    }
}

TEST(WaitUntil, ReturnsWhenAnEventSetsTheFlag)
{
    bool replied = false;
    QTimer::singleShot(scaledMs(100), [&] { replied = true; });
    // The time-out is far longer than the reply takes, whatever the scale.
    EXPECT_TRUE(waitUntil([&] { return replied; }, 60000));
    EXPECT_TRUE(replied);
}

TEST(WaitUntil, GivesUpAfterTheTimeOut)
{
    bool replied = false;
    EXPECT_FALSE(waitUntil([&] { return replied; }, scaledMs(1000)));
}

TEST(WaitUntil, AFlagAlreadySetNeedsNoWait)
{
    // With a time-out of 0 this holds only if the condition is tested before the clock.
    EXPECT_TRUE(waitUntil([] { return true; }, 0));
}

TEST(WaitUntil, EventsKeepRunningWhileWaiting)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(1);
    // The ticks come from a timer, so the count can reach 3 only if the wait runs the event loop.
    EXPECT_TRUE(waitUntil([&] { return ticks >= 3; }, 60000));
}

} // namespace
