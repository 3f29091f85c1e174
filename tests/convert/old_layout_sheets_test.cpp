// An older file opened at its own version (the conversion declined): a sheet whose table has
// fewer fields in that version's layout hides the settings it has no field for, and saves the
// others (the save failed on the first field the table lacked).
#include "common/sheet_harness.h"
#include "convert_fixture.h"
#include "core/mmc_list.h"
#include "convert/old_version_file.h"
#include "core/globals.h"
#include "core/version_text.h"
#include "platform/paths.h"
#include <QDir>

namespace q40::test {
namespace {

struct OldLayoutSheet {
    int mmc;
    int version;
    int keyCol;      // the column that names a row (860 sorts its rows), -1: rows by number
    int hiddenRow;   // a setting whose field the table of that version lacks
    int shownRow;    // one it has
};
void PrintTo(const OldLayoutSheet& c, std::ostream* os) { *os << "MMC " << c.mmc << " at V" << VersionText(c.version).toStdString(); }

const OldLayoutSheet kSheets[] = {
    {805, 409, -1, 77, 2},    // fields 76 to 79 came with V4.10
    {830, 409, -1, 4, 1},     // 12 fields before V4.10: the first three addresses
    {717, 261, -1, 4, 1},     // three texts before V2.62
    {860, 409, 2, 43, 3},     // 42 options before V4.10
};

class OldLayoutSheets : public SheetHarness, public ::testing::WithParamInterface<OldLayoutSheet> {
protected:
    int rowOf(const OldLayoutSheet& c, int key) const { return c.keyCol < 0 ? key : rowWith(c.keyCol, QString::number(key)); }
    bool shown(int row) const { return !grid().rowHidden(row) && grid().rowHeight(row) > 0; }
};

TEST_P(OldLayoutSheets, HideWhatTheTableHasNoFieldForAndSaveTheRest)
{
    const OldLayoutSheet c = GetParam();
    const QString file = QDir(dir_.path()).filePath(QStringLiteral("old.QVM"));
    convert::WriteOldVersionFile(paths::templateDbPath(), file, c.version);
    useFile({.version = c.version, .fixture = file});
    ASSERT_EQ(gDbVersion, c.version);
    ASSERT_NE(open(c.mmc), nullptr);
    ASSERT_GE(rowOf(c, c.hiddenRow), 0);
    EXPECT_FALSE(shown(rowOf(c, c.hiddenRow)));
    EXPECT_TRUE(shown(rowOf(c, c.shownRow)));
    EXPECT_TRUE(save()) << messages().join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sheets, OldLayoutSheets, ::testing::ValuesIn(kSheets));

// The tree offers the sheet of a table that a conversion step creates only from the version the
// step brings: an older file has no table for it (the sheet stopped at "No table").
class TreeOfOlderVersions : public ConvertFixture {};

TEST_F(TreeOfOlderVersions, OffersASheetFromTheVersionThatBroughtItsTable)
{
    const struct {
        int mmc;
        int firstVersion;
    } kCreated[] = {{863, 238}, {324, 245}, {325, 245}, {423, 245}, {828, 245}, {763, 246}, {438, 260}, {764, 262}, {326, 264}};
    for (const auto& created : kCreated) {
        for (const int version : {created.firstVersion - 1, created.firstVersion}) {
            gDbVersion = version;
            MmcList list;
            LoadMmcList(kMmcListTree, list);
            const bool offered = std::any_of(list.begin(), list.end(), [&](const MmcListEntry& e) { return e.mmc_no == created.mmc; });
            EXPECT_EQ(offered, version >= created.firstVersion) << "MMC " << created.mmc << " at V" << VersionText(version).toStdString();
        }
    }
}

} // namespace
} // namespace q40::test
