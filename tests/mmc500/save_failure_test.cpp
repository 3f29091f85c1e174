// A save that cannot store one cell writes nothing: the table stays as it was, the sheet stays
// changed, and the user is told.
#include "mmc500_fixture.h"

namespace q40::test {
namespace {

struct FailureCase {
    const char* name;
    int mmc;
    std::vector<Record> records;
    std::vector<CellEdit> edits;        // put as code would: the rules refuse most of these
    StoredValue unchanged;              // a value of the old record or list
    int recordsBefore;
};

const FailureCase kFailures[] = {
    {"505: a year typed as 24", 505, {{"505", {{0, 25}, {1, 7}, {2, 6}, {3, 0}, {4, 9}, {5, 0}}}}, {{At(3), 1, "7"}, {At(1), 1, "24"}}, {"505", 2, "1 = 1", {}, 6}, 1},
    {"515: a year before 2000 in the second entry", 515, {{"515", {{0, 0}, {1, 9}, {2, 2}, {3, 1}, {4, 11}, {5, 30}}}, {"515", {{0, 1}, {1, 10}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}}}, {{At(1), 1, "2011"}, {At(2), 1, "1999"}}, {"515", 1, "entry = 0", {}, 9}, 2},
    {"502: 300 in a byte field", 502, {}, {{At(1), 3, "300"}}, {"502", 0, "1 = 1", {}, QStringLiteral("(no record)")}, 0},
    {"508: a call limit above 65535", 508, {{"508", {{0, 0}, {1, 7}, {2, 8}}}}, {{At(2), 1, "9"}, {At(1), 1, "70000"}}, {"508", 1, "tenant_no = 0", {}, 7}, 1},
    {"512: a day of 256 in the third entry", 512, {{"512", {{0, 0}, {1, 0}, {2, 1}, {3, 1}}}}, {{At(1), 1, "2"}, {At(1), 2, "2"}, {At(3), 1, "3"}, {At(3), 2, "256"}}, {"512", 2, "tenant_no = 0 AND entry_no = 0", {}, 1}, 1},
    {"501: 300 in the third timer", 501, {{"501", {{0, 0}, {1, 0}, {2, 4}}}}, {{At(1), 3, "6"}, {At(3), 3, "300"}}, {"501", 2, "tenant_no = 0 AND timer_no = 0", {}, 4}, 1},
};

TEST_F(Mmc500Sheets, ASaveThatFailsWritesNothingAndSaysSo)
{
    addStation(16, 1, "201");
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        putRecords(c.records);
        ASSERT_NE(open(c.mmc), nullptr);
        const int shownBefore = int(messages().size());
        applyEdits(c.edits);
        EXPECT_FALSE(save());
        EXPECT_EQ(messages().size(), shownBefore + 1) << "the user is told";
        EXPECT_TRUE(sheet()->sheetChanged());
        expectStored({c.unchanged});
        EXPECT_EQ(recordCount(QString::number(c.mmc)), c.recordsBefore);
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
