/*
 * Checks how the global port selection filters values and how it is written into a request frame.
 * IsInRequestList treats an empty selection as no filter. PackRequestList puts the number of
 * payload bytes into byte 6 and two bytes per port from byte 8 on. It leaves the frame unchanged
 * when the selection is empty or too long, and throws when the frame is too short.
 */
#include "core/request_list.h"
#include "core/value_errors.h"
#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace q40;

namespace {

class RequestListTest : public ::testing::Test {
protected:
    // The selection is global, so a leftover one would filter values in the next test.
    void TearDown() override { gSelectedPorts.clear(); }

    // An 80-byte request frame with payload length 0 and a marker in every payload byte.
    static QByteArray requestFrame()
    {
        QByteArray frame(80, '\x55');
        frame[6] = 0;
        return frame;
    }
};

} // namespace

TEST_F(RequestListTest, EmptySelectionShowsEverything)
{
    struct Case {
        std::vector<std::int16_t> selection;
        int value;
        bool shown;
    };
    // A selection holding only 0 is not an empty one: it chooses the value 0.
    const Case cases[] = {
        {{}, 5, true},
        {{}, 0, true},
        {{3, 5, 9}, 5, true},
        {{3, 9}, 5, false},
        {{3, 9}, 9, true},
        {{0}, 0, true},
    };
    for (const Case& c : cases) {
        gSelectedPorts = c.selection;
        EXPECT_EQ(IsInRequestList(c.value), c.shown) << "value " << c.value << ", " << c.selection.size() << " chosen";
    }
}

TEST_F(RequestListTest, SelectionGoesIntoThePayloadHighByteFirst)
{
    gSelectedPorts = {300, 2};
    QByteArray frame = requestFrame();
    const QByteArray before = frame;
    PackRequestList(frame);
    // Two ports take four bytes. 300 is 0x012C, so it goes out as 01 2C, followed by 00 02.
    EXPECT_EQ(frame[6], 4);
    EXPECT_EQ(frame.mid(8, 4), QByteArray("\x01\x2C\x00\x02", 4));
    EXPECT_EQ(frame.mid(12), before.mid(12));
    EXPECT_EQ(frame.left(6), before.left(6));
}

TEST_F(RequestListTest, ThirtySixEntriesFillThePayloadAndMoreAreNotSent)
{
    // 36 ports of two bytes fill the 72 bytes from 8 to 79. The last one is 32767 - 35 = 32732, or
    // 0x7FDC.
    for (std::int16_t i = 0; i < 36; ++i)
        gSelectedPorts.push_back(static_cast<std::int16_t>(32767 - i));
    QByteArray frame = requestFrame();
    PackRequestList(frame);
    EXPECT_EQ(frame.size(), 80);
    EXPECT_EQ(static_cast<unsigned char>(frame[6]), 72);
    EXPECT_EQ(frame.mid(8, 2), QByteArray("\x7F\xFF", 2));
    EXPECT_EQ(frame.mid(78, 2), QByteArray("\x7F\xDC", 2));

    gSelectedPorts.push_back(1);  // 37: more than a payload holds
    QByteArray untouched = requestFrame();
    PackRequestList(untouched);
    EXPECT_EQ(untouched, requestFrame());
}

TEST_F(RequestListTest, EmptySelectionLeavesTheFrameAlone)
{
    QByteArray frame = requestFrame();
    // A length other than 0 shows that an empty selection does not reset this byte either.
    frame[6] = 12;
    const QByteArray before = frame;
    PackRequestList(frame);
    EXPECT_EQ(frame, before);
}

TEST_F(RequestListTest, AFrameTooShortIsRefusedUnchanged)
{
    gSelectedPorts = {1, 2, 3};
    // Three ports need 8 + 6 = 14 bytes. The unchanged frame shows that the size is checked before
    // anything is written.
    QByteArray frame(12, '\x55');
    EXPECT_THROW(PackRequestList(frame), IndexError);
    EXPECT_EQ(frame, QByteArray(12, '\x55'));
}
