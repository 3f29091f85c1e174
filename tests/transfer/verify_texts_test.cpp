#include "transfer/load_form.h"
#include "transfer/verify_log.h"
#include <gtest/gtest.h>

namespace q40::test {
namespace {

using namespace transfer;

TEST(TransferTimes, StepsAndPlainTransfersWriteTheirTimes)
{
    EXPECT_EQ(StepTimeText(125), QStringLiteral("02 : 05"));
    EXPECT_EQ(StepTimeText(0), QStringLiteral("00 : 00"));
    EXPECT_EQ(StepTimeText(100 * 60 + 7), QStringLiteral("00 : 07"));  // the minutes keep two digits
    EXPECT_EQ(TransferTimeText(65), QStringLiteral(" [ 1 : 05 ]"));
    EXPECT_EQ(TransferTimeText(125), QStringLiteral(" [ 2 : 05 ]"));
}

TEST(VerifyLogLines, NameTheItemAndItsMmcWithLeadingZeros)
{
    EXPECT_EQ(VerifyLog::itemLine(18, 105, VerifyOutcome::Same), QStringLiteral("[Msg ID : 018][MMC No : 0105] Verifying result is same."));
    EXPECT_EQ(VerifyLog::itemLine(144, 806, VerifyOutcome::NotSame),
              QStringLiteral("[Msg ID : 144][MMC No : 0806] Verifying result is not same."));
    EXPECT_EQ(VerifyLog::itemLine(7, 0, VerifyOutcome::NoMmc), QStringLiteral("[Msg ID : 007] Can't find the MMC No."));
    EXPECT_EQ(VerifyLog::itemLine(235, 857, VerifyOutcome::NoData), QStringLiteral("[Msg ID : 235][MMC No : 0857] Don't have Data."));
    EXPECT_EQ(VerifyLog::itemLine(1, 100, VerifyOutcome::NoSql), QStringLiteral("[Msg ID : 001][MMC No : 0100] Can't make the SQL."));
}

} // namespace
} // namespace q40::test
