// The wire layouts over the databases the build generates: every table of the template that the
// link carries has a record layout that agrees with the table, and is reached from the tree.
#include "link/frame.h"
#include "link/record_layout.h"
#include "layout_fixture.h"

#include <map>
#include <set>

namespace q40::test {
namespace {

class WireCoverage : public LayoutFixture {};

// The tables of a configuration file that describe the file rather than an item of the system.
const std::set<QString> kNotCarried = {QStringLiteral("file_info")};

TEST_F(WireCoverage, EveryCarriedTableOfTheTemplateHasALayoutOfItsOwnShape)
{
    std::map<QString, int> itemOfTable;
    auto rows = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM db_info"));
    for (; !rows->eof(); rows->moveNext())
        itemOfTable.emplace(rows->field(1).toString(), rows->field(0).toInt());

    for (const QString& table : gDbConfig->tableNames()) {
        if (kNotCarried.count(table))
            continue;
        SCOPED_TRACE(table.toStdString());
        const auto found = itemOfTable.find(table);
        ASSERT_NE(found, itemOfTable.end()) << "no db_info row names the table";
        const auto layout = link::FindWireRecordLayout(found->second);
        ASSERT_TRUE(layout);
        EXPECT_EQ(QString::number(layout->table), table);
        const auto def = gDbConfig->tableDef(table);
        EXPECT_EQ(layout->fieldCount, int(def.fields.size()));
        EXPECT_EQ(layout->recordLength, std::accumulate(layout->widths.begin(), layout->widths.end(), 0));
        EXPECT_LE(layout->recordLength, 255);
    }
}

TEST_F(WireCoverage, EveryLaidOutItemIsAnMmcOfTheTreeOrTheIdentityRecord)
{
    std::map<int, int> mmcOfItem;
    auto tree = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
    for (; !tree->eof(); tree->moveNext())
        mmcOfItem.emplace(tree->field(QStringLiteral("msg_id")).toInt(), tree->field(QStringLiteral("mmc_no")).toInt());

    auto rows = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM db_info"));
    for (; !rows->eof(); rows->moveNext()) {
        const int item = rows->field(0).toInt();
        const int table = rows->field(1).toInt();
        SCOPED_TRACE(item);
        if (item == link::SystemItemId) {
            EXPECT_EQ(table, 20000);
            continue;
        }
        const auto mmc = mmcOfItem.find(item);
        ASSERT_NE(mmc, mmcOfItem.end()) << "the tree names no MMC of this item";
        EXPECT_EQ(mmc->second, table) << "the item's MMC keeps its records in a table of another number";
        EXPECT_TRUE(gDbConfig->tableExists(QString::number(table)));
    }
}

} // namespace
} // namespace q40::test
