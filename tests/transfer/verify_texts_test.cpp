/*
 * Checks the time texts of the transfer window and the lines and failure handling of the verify
 * log. The text tests compare fixed strings. The write test first records a complete log in
 * memory, then writes the same log to a device with limited room and compares the two, so both
 * runs must make the same calls under the same clock.
 */
#include "transfer/load_form.h"
#include "platform/clock.h"
#include "transfer/verify_log.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

using namespace transfer;

TEST(TransferTimes, StepsAndPlainTransfersWriteTheirTimes)
{
    // 125 seconds are 2 minutes and 5 seconds, and both parts are padded to two digits.
    EXPECT_EQ(StepTimeText(125), QStringLiteral("02 : 05"));
    EXPECT_EQ(StepTimeText(0), QStringLiteral("00 : 00"));
    EXPECT_EQ(StepTimeText(100 * 60 + 7), QStringLiteral("00 : 07"));  // the minutes keep two digits
    // Unlike the step time, the minutes are not padded here.
    EXPECT_EQ(TransferTimeText(65), QStringLiteral(" [ 1 : 05 ]"));
    EXPECT_EQ(TransferTimeText(125), QStringLiteral(" [ 2 : 05 ]"));
}

TEST(VerifyLogLines, NameTheItemAndItsMmcWithLeadingZeros)
{
    // The item number is padded to three digits and the MMC number to four.
    EXPECT_EQ(VerifyLog::itemLine(18, 105, VerifyOutcome::Same), QStringLiteral("[Msg ID : 018][MMC No : 0105] Verifying result is same."));
    EXPECT_EQ(VerifyLog::itemLine(144, 806, VerifyOutcome::NotSame),
              QStringLiteral("[Msg ID : 144][MMC No : 0806] Verifying result is not same."));
    // Without an MMC number the second bracket is left out altogether.
    EXPECT_EQ(VerifyLog::itemLine(7, 0, VerifyOutcome::NoMmc), QStringLiteral("[Msg ID : 007] Can't find the MMC No."));
    EXPECT_EQ(VerifyLog::itemLine(235, 857, VerifyOutcome::NoData), QStringLiteral("[Msg ID : 235][MMC No : 0857] Don't have Data."));
    EXPECT_EQ(VerifyLog::itemLine(1, 100, VerifyOutcome::NoSql), QStringLiteral("[Msg ID : 001][MMC No : 0100] Can't make the SQL."));
}

// A disk that fills up: takes `room` bytes, then refuses every write.
class FullAfter : public QIODevice {
public:
    // The bytes live with the caller, because the log owns the device while the test still needs
    // to read what was written.
    FullAfter(QByteArray& written, qint64 room) : written_(written), room_(room) {}
    int refusals = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // A write that does not fit is refused whole, so the bytes kept end at a write boundary;
        // one that fills the room exactly is accepted.
        if (written_.size() + size > room_) {
            ++refusals;
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written_.append(data, size);
        return size;
    }

private:
    QByteArray& written_;
    qint64 room_;
};

// The names and the twenty items must match those in the test below, which expects every shortened
// log to be a beginning of this one.
QByteArray WholeLog()
{
    QByteArray whole;
    VerifyLog log(std::make_unique<QBuffer>(&whole));
    log.begin(QStringLiteral("up.QVM"), QStringLiteral("work.mdb"));
    for (int item = 1; item <= 20; ++item)
        log.item(item, 100 + item, VerifyOutcome::Same);
    log.end();
    return whole;
}

// Wherever the room runs out (in the head, among the items, in the closing lines), the log
// knows it is incomplete, keeps the cause of the first failed write, and tries no line after it.
TEST(VerifyLogWrites, AWriteThatFailsLeavesTheLogIncompleteWithItsCause)
{
    // Holds the date still, so that any time the log writes is the same in the full log and in the
    // shortened ones.
    const ScopedClockOverride clock(QDate(2026, 3, 4));
    const QByteArray whole = WholeLog();
    // The number of bytes before the first item line.
    const qint64 headLength = whole.indexOf("[Msg ID");
    // An item line here has 55 characters, so 100 bytes past the head run out inside the second
    // one.
    for (const qint64 room : {qint64(0), headLength - 3, headLength + 100, qint64(whole.size()) - 4,
                              qint64(whole.size())}) {
        QByteArray written;
        auto device = std::make_unique<FullAfter>(written, room);
        // Taken before the device moves into the log, and valid only while that log lives, which
        // is to the end of this round.
        FullAfter& disk = *device;
        VerifyLog log(std::move(device));
        const bool begun = log.begin(QStringLiteral("up.QVM"), QStringLiteral("work.mdb"));
        EXPECT_EQ(begun, room >= headLength) << room;
        for (int item = 1; item <= 20; ++item)
            log.item(item, 100 + item, VerifyOutcome::Same);
        log.end();
        const bool fits = room >= whole.size();
        EXPECT_EQ(log.complete(), fits) << room;
        EXPECT_EQ(log.failure(), fits ? QString() : QStringLiteral("No space left on device")) << room;
        // One refusal at most shows that nothing more was tried after the first failure.
        EXPECT_EQ(disk.refusals, fits ? 0 : 1) << room;
        EXPECT_TRUE(whole.startsWith(written)) << room;
        EXPECT_FALSE(disk.isOpen());
    }
}

} // namespace
} // namespace q40::test
