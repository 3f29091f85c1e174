// MMC 224, the tenant's station record, at the database versions that move its fields: the
// number in field 1 before V2.46 and in field 4 after; the third station from V2.64. (A file
// cannot say V2.55: its header reads 255 as "not set".)
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "mmc200_fixture.h"

namespace q40::test {
namespace {

// Fills, edits and saves MMC 224 at three database versions, then does the same for a tenant
// without a record. A case names the field that holds the number, the value an emptied number
// stores and whether a fourth data row exists. The version must be in the file before the sheet
// opens, since it decides the grid's shape. One sheet stays open through the successive saves, so
// a later check builds on what earlier saves left.
struct VersionCase {
    int version;
    int numberField;
    QVariant numberNotSet;   // what an emptied number stores
    bool thirdStation;
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << "V" << c.version; }

class StationRecord : public Mmc200Fixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(StationRecord, FollowsTheDatabaseVersion)
{
    const VersionCase c = GetParam();
    SheetFile file;
    file.version = c.version;
    useStations(file);
    emptyTable(224);
    // Field 5 is filled even where no row shows it, so that the last check can tell whether a save
    // carries it through.
    putRecord(QStringLiteral("224"), {{0, 0}, {c.numberField, 9}, {2, kPortB}, {3, -1}, {5, kPortC}});
    ASSERT_NE(open(224), nullptr);

    ASSERT_EQ(gDbVersion, c.version);
    ASSERT_EQ(grid().rows(), c.thirdStation ? 5 : 4);
    EXPECT_EQ(cell(1, 1), "10") << "stored one lower";
    EXPECT_EQ(cell(2, 1), "202");
    EXPECT_EQ(cell(3, 1), "NONE") << "the default text";
    if (c.thirdStation) {
        EXPECT_EQ(cell(4, 1), "203");
    }
    EXPECT_EQ(grid().cellAlignmentAt(2, 0), int(Alignment::LeftCenter));

    // Row 3 takes "none", "all" or a station.
    const struct {
        QString cell;
        QVariant stored;
    } secondStations[] = {
        {LoadTitleString(10001), kAllStationsPort},
        {LoadTitleString(10000), -1},
        {QString(), -1},
        {QStringLiteral("201"), kPortA},
    };
    // The number is checked after every save: 9 is shown as 10 and must go back as 9, while a save
    // without the subtraction would store 10.
    for (const auto& second : secondStations) {
        SCOPED_TRACE(second.cell.toStdString());
        put(3, 1, second.cell);
        ASSERT_TRUE(save());
        EXPECT_EQ(storedOfTenant(224, 3, 0), second.stored);
        EXPECT_EQ(storedOfTenant(224, c.numberField, 0), QVariant(9)) << "saved back one lower";
    }
    // An emptied number is not 0 lowered by one: it stores 255 at V240 and -1 at the other two
    // versions.
    put(1, 1, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfTenant(224, c.numberField, 0), c.numberNotSet);
    EXPECT_EQ(storedOfTenant(224, 5, 0), QVariant(kPortC)) << "the third station as stored";
}

INSTANTIATE_TEST_SUITE_P(Mmc224, StationRecord,
                         ::testing::Values(VersionCase{240, 1, QVariant(255), false},
                                           VersionCase{250, 4, QVariant(-1), false},
                                           VersionCase{411, 4, QVariant(-1), true}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             return "V" + std::to_string(info.param.version);
                         });

TEST_F(Mmc200Fixture, StationRecordOfANewTenantShowsTheDefaultAndSavesNone)
{
    useStations();
    emptyTable(224);
    ASSERT_NE(open(224), nullptr);
    EXPECT_EQ((QStringList{cell(1, 1), cell(2, 1), cell(3, 1), cell(4, 1)}), (QStringList{"", "", "NONE", ""}));
    // One typed cell is enough to write the whole record; the untouched number and second station
    // are stored as -1.
    ASSERT_TRUE(type(4, 1, "203"));
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfTenant(224, 3, 0), QVariant(-1));
    EXPECT_EQ(storedOfTenant(224, 4, 0), QVariant(-1));
    EXPECT_EQ(storedOfTenant(224, 5, 0), QVariant(kPortC));
}

} // namespace
} // namespace q40::test
