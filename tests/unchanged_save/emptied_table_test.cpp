// An empty table moves nothing held elsewhere: for every MMC of the tree with a table of its own
// (named by its number), that table emptied in the file, the file opened and the MMC saved
// without an edit: no row of any other table changes or goes. A sheet whose own records are
// missing shows what it has in their place; saving that must not write it over values that
// other tables hold (each port's tenant is held by its station numbers, the country by the
// file).
#include "unchanged_save/check_split.h"
#include "unchanged_save/listed_changes.h"
#include "unchanged_save/save_passes.h"
#include "unchanged_save/tree_mmcs.h"
#include "platform/db/database.h"
#include <algorithm>

namespace q40::test {
namespace {

// What saving a sheet over its emptied table changes in other tables on purpose, as the system
// expects.
const ChangeList kEmptiedTableChanges = {
    {423, "724", {"Device"}, "a port without a record shows code 0, and the save writes the device code of the code shown (9) for every port it writes"},
    {423, "8061", {"device_id"}, "as for table 724: the device code of the code shown goes into both tables"},
    {427, "724", {"Device"}, "a pair without a record shows code 1, and the save gives both ports the device code of the code shown (24)"},
    {427, "8061", {"device_id"}, "as for table 724: the device code of the code shown goes into both tables"},
    {723, "722", {}, "the save copies the key set onto the keys of every station that takes it, replacing theirs: the set the sheet shows over its emptied table too"},
};

class EmptiedTable : public SavePasses, public ::testing::WithParamInterface<BlockOnFile> {};

// The MMCs of a block in turn, each on the file made anew with the MMC's table emptied.
TEST_P(EmptiedTable, MovesNothingHeldElsewhere)
{
    const ConfigurationFile& file = CheckedFiles().at(GetParam().file);
    static const std::vector<int> withATable = TreeMmcsWithATable();
    TableComparison comparison(kEmptiedTableChanges, LostRows);
    for (const int mmc : GetParam().block.mmcs) {
        if (std::find(withATable.begin(), withATable.end(), mmc) == withATable.end())
            continue;
        const QString table = QString::number(mmc);
        SCOPED_TRACE("MMC " + table.toStdString());
        // A file without the table is not opened, nor a new file whose table is empty: the
        // unchanged-save check's first save of a new file already holds every row of it.
        const bool opened = useConfiguration(file, [&](db::Database& config) {
            if (!config.tableExists(table))
                return false;
            if (file.kind == FileKind::New && config.openRecordset(QStringLiteral("SELECT * FROM %1").arg(table))->eof())
                return false;
            config.execute(QStringLiteral("DELETE FROM %1").arg(table));
            return true;
        });
        if (HasFatalFailure())
            return;
        if (!opened)
            continue;
        const FileState emptied = CaptureFile(filePath());
        if (saveEverySlice(mmc) == PassOutcome::Saved)
            comparison.expectKept(mmc,
                                  file.name + std::string(": with table ") + table.toStdString()
                                      + " emptied, the save without an edit changed rows of",
                                  emptied, CaptureFile(filePath()), {table});
    }
}

INSTANTIATE_TEST_SUITE_P(Tree, EmptiedTable, ::testing::ValuesIn(EveryBlockOnEveryFile()), BlockOnFileTestName);

} // namespace
} // namespace q40::test
