// Every sheet of the group opens in a new file and, saved without an edit, writes back what it
// showed: opening and saving a sheet never changes a configuration.
#include "mmc600_fixture.h"

namespace q40::test {
namespace {

// Runs one round trip for each sheet in the table: put a known record, open the sheet, save it
// unedited and compare the record field by field. The fields map serves both as the input and as
// the expected result, and the where clause must select that same record by its key. Sheets with
// many member places get their empty ones from withEmptyMembers, so that these are compared too.
struct StoredRecord {
    int mmc;
    std::map<int, QVariant> fields;    // the record, and what must stand in it after the save
    QString where;                     // finds it again
};
void PrintTo(const StoredRecord& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class UnchangedSave : public GroupSheets, public ::testing::WithParamInterface<StoredRecord> {};

// Member fields first..last set to -1 unless the record names them.
std::map<int, QVariant> withEmptyMembers(std::map<int, QVariant> fields, int first, int last)
{
    // emplace does not replace a key that is already there, so a field named in the record keeps
    // its value even inside the range. For 603 the range 4 to 100 adds 97 empty members after the
    // two stations in fields 2 and 3.
    for (int f = first; f <= last; ++f)
        fields.emplace(f, -1);
    return fields;
}

TEST_P(UnchangedSave, WritesBackEveryStoredValue)
{
    const StoredRecord& c = GetParam();
    useGroupFile();
    const QString table = QString::number(c.mmc);
    // Leaves the record put below as the only one, so that nothing from the prepared file can be
    // shown or saved in its place.
    execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
    // The 607 record belongs to station group 0 of tenant 0, so that group must exist in 601
    // first. Field 2 is its type, and 2 is the type that sheet 601 shows as UCD.
    if (c.mmc == 607)
        putRecord(QStringLiteral("601"), {{0, 0}, {1, 0}, {2, 2}});
    putRecord(table, c.fields);

    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_TRUE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
    // Nothing was typed, so the flag is set by hand to have the save treat the sheet as edited.
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    // Only the fields named in the record are compared, and a mismatch does not stop the loop, so
    // one run lists all the fields that changed.
    for (const auto& [field, value] : c.fields)
        EXPECT_EQ(stored(table, field, c.where), value) << "field " << field;
}

// For the sheets keyed by port, field 0 holds kStationA and the clause says port_no = 10. The two
// must stay in step, or the comparison would look up another record.
const StoredRecord kRecords[] = {
    {600, {{0, kStationA}, {1, kStationC}, {2, -1}, {3, -1}, {4, -1}, {5, 2000}, {6, 0}}, "tenant_no = 0"},
    {601,
     withEmptyMembers({{0, 0}, {1, 0}, {2, 2}, {3, 1}, {4, 20}, {5, 40}, {6, 0x468F}, {7, kStationA}, {8, kStationB}, {55, QStringLiteral("Sales")}, {56, 7}, {57, 1}, {58, 0}, {59, 1}, {61, 9999}},
                      9, 54),
     "tenant_no = 0 AND grp_no = 0"},
    {603, withEmptyMembers({{0, 0}, {1, 0}, {2, kStationA}, {3, kStationD}, {101, 2}}, 4, 100), "tenant_no = 0 AND group_no = 0"},
    {604, withEmptyMembers({{0, 0}, {1, 3}, {2, kStationB}, {3, kStationC}}, 4, 100), "tenant_no = 0 AND zone_no = 3"},
    {605, withEmptyMembers({{0, 0}, {1, 6}, {2, kStationA}}, 3, 9), "tenant_no = 0 AND zone_no = 6"},
    {606, {{0, kStationA}, {1, 3}}, "port_no = 10"},
    {607,
     {{0, 0}, {1, 0}, {4, 10}, {5, 11}, {6, 3}, {7, 6}, {8, 30}, {9, 60}, {10, 5}, {11, 1}, {12, 0}, {13, kStationB}, {14, 1}, {15, 5}, {16, 30}, {17, 0}, {18, 255}, {19, 255}, {20, 1}, {21, 0}, {22, 1}, {23, 0}},
     "tenant_no = 0 AND grp_no = 0"},
    {608, {{0, kStationA}, {1, -2}}, "port_no = 10"},
    {609, {{0, kStationA}, {1, 20}}, "port_no = 10"},
    {610, {{0, 0}, {1, 0}, {2, QStringLiteral("Lobby")}, {3, 3}}, "tenant_no = 0 AND entry_no = 0"},
    {611, {{0, kStationA}, {1, 1}}, "port_no = 10"},
    {612, {{0, kStationA}, {1, 1}}, "port_no = 10"},
    {614, {{0, kStationA}, {1, 7}}, "port_no = 10"},
    {615, withEmptyMembers({{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, kStationA}, {5, kStationB}}, 6, 35), "group_no = 0 AND seq_no = 0"},
    {616, {{0, kStationA}, {1, kStationB}}, "port_no = 10"},
};
INSTANTIATE_TEST_SUITE_P(GroupSheets, UnchangedSave, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<StoredRecord>& info) {
                             // The sheet number alone makes the test name, so a second record for
                             // the same sheet would need a different naming rule.
                             return "Mmc" + std::to_string(info.param.mmc);
                         });

} // namespace
} // namespace q40::test
