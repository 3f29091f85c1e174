/*
 * Checks that the program's clock follows the system clock, and that nested overrides freeze it
 * and restore the previous setting when their scope ends.
 */
#include "platform/clock.h"
#include <gtest/gtest.h>

namespace q40 {
namespace {

TEST(Clock, ReadsThePcClockUnlessATestSetsIt)
{
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime read = CurrentDateTime();
    // The clock moves between calls, so the reading is bracketed by two system readings instead of
    // compared for equality.
    EXPECT_GE(read, before);
    EXPECT_LE(read, QDateTime::currentDateTime());

    const QDateTime newYear(QDate(2030, 1, 1), QTime(0, 0, 5));
    {
        ScopedClockOverride outer(newYear);
        EXPECT_EQ(CurrentDateTime(), newYear);
        {
            ScopedClockOverride inner(QDate(1999, 12, 31));
            EXPECT_EQ(CurrentDate(), QDate(1999, 12, 31));
        }
        // The outer setting holds again, and the clock it sets stands still.
        EXPECT_EQ(CurrentDate(), newYear.date());
        EXPECT_EQ(CurrentTime(), newYear.time());
    }
    EXPECT_GE(CurrentDateTime(), before);
    EXPECT_LE(CurrentDateTime(), QDateTime::currentDateTime());
}

} // namespace
} // namespace q40
