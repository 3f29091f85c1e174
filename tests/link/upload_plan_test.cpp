// How an item is cut into upload frames.
#include "link/frame.h"
#include "link/item_send.h"
#include <gtest/gtest.h>

namespace q40::link {
namespace {

// The two lists run in parallel, one entry for each expected frame. The test takes the frame count
// from lengths and indexes subs with it, so both need the same size.
struct PlanCase {
    const char* what;
    int records;
    int recordLength;
    std::vector<int> subs;
    std::vector<int> lengths;
};

void PrintTo(const PlanCase& c, std::ostream* os)
{
    *os << c.what;
}

class PlanUploadFramesTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanUploadFramesTest, CutsAsTheRecordLengthSays)
{
    const PlanCase& c = GetParam();
    // Short records travel whole, as many as fit in 72 bytes: three of 20 make 60, and records of
    // 40 go singly. A longer record is cut every 72 bytes and sub counts down to 0 at its end, so
    // 250 gives 72, 72, 72, 34 with subs 3, 2, 1, 0.
    const auto plan = PlanUploadFrames(qsizetype(c.records) * c.recordLength, c.recordLength);
    ASSERT_EQ(plan.size(), c.lengths.size()) << c.what;
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].sub, c.subs[i]) << c.what << " frame " << i;
        EXPECT_EQ(plan[i].length, c.lengths[i]) << c.what << " frame " << i;
        EXPECT_EQ(plan[i].sequence, int(i) + 1) << c.what << " frame " << i;
        // Only the final frame of the whole item is the last kind; a sub of 0 ends a record, not
        // the item.
        EXPECT_EQ(plan[i].kind, i + 1 == plan.size() ? FrameKindLast : FrameKindMore) << c.what << " frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanUploadFramesTest,
    ::testing::Values(PlanCase{"one record of 20", 1, 20, {255}, {20}},
                      PlanCase{"ten records of 20", 10, 20, {255, 255, 255, 255}, {60, 60, 60, 20}},
                      PlanCase{"two records of 72", 2, 72, {255, 255}, {72, 72}},
                      PlanCase{"two records of 144", 2, 144, {2, 0, 2, 0}, {72, 72, 72, 72}},
                      PlanCase{"three records of 100", 3, 100, {1, 0, 1, 0, 1, 0}, {72, 28, 72, 28, 72, 28}},
                      PlanCase{"one record of 216", 1, 216, {3, 2, 0}, {72, 72, 72}},
                      PlanCase{"one record of 250", 1, 250, {3, 2, 1, 0}, {72, 72, 72, 34}},
                      PlanCase{"two records of 40", 2, 40, {255, 255}, {40, 40}}));

TEST(PlanUploadFrames, NothingToSendGivesNoFrame)
{
    EXPECT_TRUE(PlanUploadFrames(0, 10).empty());
}

} // namespace
} // namespace q40::link
