// A save that cannot store one cell writes nothing: the table stays as it was, the sheet stays
// changed and the user is told.
#include "mmc600_fixture.h"

namespace q40::test {
namespace {

// Seeds a record, opens its sheet, puts at least one value that cannot be stored and expects the
// save to return false. The one test body runs prepare, open, spoil and save in that order for
// each case. It then compares a single stored field with its earlier value and checks the changed
// flag and the number of messages. Three cases also edit a field that could be stored, so that a
// save stopping halfway would be caught.
struct FailingSave {
    const char* name;
    int mmc;
    std::function<void(GroupSheets&)> prepare;   // before the sheet opens
    std::function<void(GroupSheets&)> spoil;     // cells that cannot be stored, put without the rules
    QString table;
    QString where;
    int field;
    QVariant before;                             // what the field holds before and after
};
void PrintTo(const FailingSave& c, std::ostream* os) { *os << c.name; }

class SaveFailure : public GroupSheets, public ::testing::WithParamInterface<FailingSave> {};

TEST_P(SaveFailure, LeavesTheTableAsItWas)
{
    const FailingSave& c = GetParam();
    useGroupFile();
    c.prepare(*this);
    ASSERT_NE(open(c.mmc), nullptr);
    c.spoil(*this);
    // Counted after the cells are spoiled, so that only messages raised by the save itself satisfy
    // the last check.
    const int told = int(messages().size());
    EXPECT_FALSE(save());
    EXPECT_EQ(stored(c.table, c.field, c.where), c.before);
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_GT(messages().size(), told);
}

const FailingSave kFailures[] = {
    {"EntryNumberBeyondAByte", 610,
     [](GroupSheets& t) { t.putRecord(QStringLiteral("610"), {{0, 0}, {1, 0}, {2, QStringLiteral("Kept")}, {3, 1}}); },
     [](GroupSheets& t) {
         // A valid edit to field 2, the field compared afterwards. A save that wrote cell by cell
         // until it met the bad one would leave "Changed" there instead of "Kept".
         t.put(1, 1, QStringLiteral("Changed"));
         // A byte ends at 255, so 300 does not fit.
         t.put(3, 2, QStringLiteral("300"));
     },
     QStringLiteral("610"), QStringLiteral("tenant_no = 0 AND entry_no = 0"), 2, QStringLiteral("Kept")},
    {"DestinationThatIsNoNumber", 601,
     [](GroupSheets& t) { t.putRecord(QStringLiteral("601"), {{0, 0}, {1, 0}, {55, QStringLiteral("Kept")}}); },
     [](GroupSheets& t) {
         t.put(2, t.colOfPort(t.groupPortA()), QStringLiteral("Changed"));
         // The letter keeps this from being read as a number, and no station is set up under that
         // name here.
         t.put(7, t.colOfPort(t.groupPortB()), QStringLiteral("12A"));
     },
     QStringLiteral("601"), QStringLiteral("tenant_no = 0 AND grp_no = 0"), 55, QStringLiteral("Kept")},
    {"DestinationDigitsThatReadBackAsAStation", 601,
     [](GroupSheets& t) {
         // The digits are packed as hex, 0x0010 = 16, which is the very port given to station 210.
         // Once stored, the two could not be told apart.
         t.addStation(0x0010, 1, QStringLiteral("210"));   // "0010" packs to port 16
         t.putRecord(QStringLiteral("601"), {{0, 0}, {1, 0}, {55, QStringLiteral("Kept")}});
     },
     [](GroupSheets& t) {
         t.put(2, t.colOfPort(t.groupPortA()), QStringLiteral("Changed"));
         t.put(7, t.colOfPort(t.groupPortB()), QStringLiteral("0010"));
     },
     QStringLiteral("601"), QStringLiteral("tenant_no = 0 AND grp_no = 0"), 55, QStringLiteral("Kept")},
    {"MemberGroupBeyondWhatTheTableNumbers", 615,
     [](GroupSheets& t) {
         std::map<int, QVariant> header{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, kStationA}};
         // -1 stands for an empty place, so field 4 holds the only member.
         for (int f = 5; f <= 35; ++f)
             header[f] = -1;
         t.putRecord(QStringLiteral("615"), header);
     },
     [](GroupSheets& t) {
         t.put(30, 1, QStringLiteral("202"));
         // Group 0 stands in column 1, so 258 columns end at column 257, which is group 256, one
         // more than a byte can number.
         t.grid().setCols(258);   // group 256 has no group_no
     },
     QStringLiteral("615"), QStringLiteral("group_no = 0"), 4, QVariant(kStationA)},
};
INSTANTIATE_TEST_SUITE_P(GroupSheets, SaveFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailingSave>& info) { return info.param.name; });

} // namespace
} // namespace q40::test
