// The tenant tables (MMC 725-735) and the card versions (727): what a sheet shows of its
// records and what an edit saves.
#include "common/sheet_harness.h"
#include "core/lang.h"

namespace q40::test {
namespace {

class TenantTables : public SheetHarness {};

// MMC 725 hides the rows a country has no use for; the hidden rows are saved all the same.
TEST_F(TenantTables, TenantOptionsHideRowsByCountry)
{
    useFile({.country = 1});
    ASSERT_NE(open(725), nullptr);
    for (int row = 1; row <= 25; ++row) {
        const bool hidden = row == 13 || row == 18 || row == 22 || row == 23;
        EXPECT_EQ(grid().rowHeight(row) == 0, hidden) << row;
    }
    EXPECT_EQ(cell(13, 1), QStringLiteral("Off"));   // the row's default
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("725"), 13, QStringLiteral("tenant_no = 0")), 0);
    EXPECT_EQ(stored(QStringLiteral("725"), 14, QStringLiteral("tenant_no = 0")), 30);
}

// A cleared option: 725 stores "not set" and shows the default again, 726 stores 0.
TEST_F(TenantTables, ClearedOptions)
{
    useFile();
    struct Case {
        int mmc;
        int row;
        int col;
        QVariant saved;
        QString shownAfter;
    };
    for (const Case& c : {Case{725, 3, 1, 255, QStringLiteral("Off")}, Case{726, 2, 2, 0, QStringLiteral("Standard")}}) {
        SCOPED_TRACE(c.mmc);
        ASSERT_NE(open(c.mmc), nullptr);
        put(c.row, c.col, QString());
        if (c.mmc == 725)
            put(20, 1, QStringLiteral("Cadence 3"));
        ASSERT_TRUE(save());
        EXPECT_EQ(stored(QString::number(c.mmc), c.row, QStringLiteral("tenant_no = 0")), c.saved);
        if (c.mmc == 725) {
            EXPECT_EQ(stored(QStringLiteral("725"), 20, QStringLiteral("tenant_no = 0")), 2);
        }
        reload();
        EXPECT_EQ(cell(c.row, c.col), c.shownAfter);
        closeSheet();
    }
}

// MMC 729 keeps 16-bit words shown unsigned; a value no word holds refuses the whole save.
TEST_F(TenantTables, RatesAreWords)
{
    useFile();
    ASSERT_NE(open(729), nullptr);
    ASSERT_TRUE(type(2, 1, QStringLiteral("50000")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("729"), 2, QStringLiteral("tenant_no = 0 AND rate = 0")), -15536);
    EXPECT_EQ(stored(QStringLiteral("729"), 3, QStringLiteral("tenant_no = 0 AND rate = 0")), -1);
    reload();
    EXPECT_EQ(cell(2, 1), QStringLiteral("50000"));

    put(3, 1, QStringLiteral("7"));
    put(4, 1, QStringLiteral("70000"));
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_FALSE(messages().isEmpty());
    EXPECT_EQ(stored(QStringLiteral("729"), 2, QStringLiteral("tenant_no = 0 AND rate = 1")), -1);
}

// MMC 730 is kept sorted by its text and without gaps.
TEST_F(TenantTables, TextListIsSortedWithoutGaps)
{
    useFile();
    ASSERT_NE(open(730), nullptr);
    put(1, 1, QStringLiteral("B"));
    put(3, 1, QStringLiteral("A"));
    put(3, 2, QStringLiteral("4"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("730"), QStringLiteral("tenant_no = 0")), 2);
    EXPECT_EQ(stored(QStringLiteral("730"), 2, QStringLiteral("entry_no = 0")), QStringLiteral("A"));
    EXPECT_EQ(stored(QStringLiteral("730"), 3, QStringLiteral("entry_no = 0")), 3);
    EXPECT_EQ(stored(QStringLiteral("730"), 2, QStringLiteral("entry_no = 1")), QStringLiteral("B"));
    EXPECT_EQ(stored(QStringLiteral("730"), 3, QStringLiteral("entry_no = 1")), 0);
    reload();
    EXPECT_EQ(rowTexts(1, 1, 2), (QStringList{QStringLiteral("A"), QStringLiteral("4")}));
    EXPECT_EQ(rowTexts(2, 1, 2), (QStringList{QStringLiteral("B"), QStringLiteral("1")}));
}

// MMC 728 with every row blank keeps one empty entry.
TEST_F(TenantTables, EmptyNumberListKeepsOneEntry)
{
    useFile();
    putRecord(QStringLiteral("728"), {{0, 3}, {1, QStringLiteral("300")}, {2, QStringLiteral("x")}});
    ASSERT_NE(open(728), nullptr);
    put(4, 1, QString());
    put(4, 2, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("728")), 1);
    EXPECT_EQ(stored(QStringLiteral("728"), 0), 0);
    EXPECT_EQ(stored(QStringLiteral("728"), 1), QString(""));
    EXPECT_EQ(stored(QStringLiteral("728"), 2), QString(""));
}

// MMC 727 shows what the system reported and saves nothing.
TEST_F(TenantTables, CardVersionsAreViewOnly)
{
    useFile();
    putRecord(QStringLiteral("727"), {{0, 9}, {1, 255}, {2, 85}, {3, 3}, {4, 21}, {5, 4}, {6, 5}});
    putRecord(QStringLiteral("727"), {{0, 255}, {1, 1}});
    ASSERT_NE(open(727), nullptr);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 1);
    EXPECT_EQ(rowTexts(1, 0, 6), (QStringList{"1", "1", "", "1985", "3", "21", "4.05"}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("727")), 2);
}

// MMC 732: entries without a key are dropped and the rest numbered from 0; destinations by kind.
TEST_F(TenantTables, DestinationTables)
{
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    addStation(435, 206, QStringLiteral("600"));   // station group 3
    ASSERT_NE(open(732), nullptr);
    selectGroup(2);
    put(1, 1, QStringLiteral("11"));
    put(1, 2, QStringLiteral("Pilot"));
    put(1, 3, QStringLiteral("P9"));
    put(3, 1, QStringLiteral("12"));
    put(3, 2, QStringLiteral("Group"));
    put(3, 3, QStringLiteral("600"));
    put(4, 1, QStringLiteral("13"));
    put(4, 2, QStringLiteral("Group"));
    put(4, 3, QStringLiteral("999"));   // no such group
    put(5, 2, QStringLiteral("Station"));
    put(5, 3, QStringLiteral("201"));   // no key: dropped
    ASSERT_TRUE(save());
    const QString table = QStringLiteral("tenant_no = 0 AND table_no = 2 AND entry_no = ?");
    EXPECT_EQ(recordCount(QStringLiteral("732")), 3);
    EXPECT_EQ(stored(QStringLiteral("732"), 5, table, {0}), 8);
    EXPECT_EQ(stored(QStringLiteral("732"), 5, table, {1}), 3);
    EXPECT_EQ(stored(QStringLiteral("732"), 5, table, {2}), -1);
    reload();
    selectGroup(2);
    EXPECT_EQ(rowTexts(1, 1, 3), (QStringList{"11", "Pilot", "P9"}));
    EXPECT_EQ(rowTexts(2, 1, 3), (QStringList{"12", "Group", "600"}));
    EXPECT_EQ(rowTexts(3, 1, 3), (QStringList{"13", "Group", ""}));
    EXPECT_EQ(rowTexts(4, 1, 3), (QStringList{"", "", ""}));
}

// The speed-dial kind keeps its value through an unchanged save.
TEST_F(TenantTables, SpeedDialKeepsItsValue)
{
    useFile();
    putRecord(QStringLiteral("732"), {{0, 0}, {1, 0}, {2, 0}, {3, QStringLiteral("5")}, {4, 13}, {5, 512}});
    ASSERT_NE(open(732), nullptr);
    EXPECT_EQ(cell(1, 3), QStringLiteral("SPD512"));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("732"), 5), 512);
}

// MMC 733: a plan without a record shows the defaults; a save writes every plan.
TEST_F(TenantTables, PlansAreWrittenWhole)
{
    useFile();
    ASSERT_NE(open(733), nullptr);
    EXPECT_EQ(rowTexts(2, 9, 12), (QStringList{"1", "NONE", "", "1"}));
    EXPECT_EQ(rowTexts(2, 21, 22), (QStringList{"0", "Normal"}));
    put(2, 1, QStringLiteral("3"));
    put(2, 2, QString());
    put(2, 10, QStringLiteral("Pilot"));
    put(2, 11, QStringLiteral("P1"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("733"), QStringLiteral("tenant_no = 0")), grid().rows() - 2);
    const QString plan0 = QStringLiteral("tenant_no = 0 AND plan_no = 0");
    EXPECT_EQ(stored(QStringLiteral("733"), 2, plan0), 2);
    EXPECT_EQ(stored(QStringLiteral("733"), 3, plan0), 255);
    EXPECT_EQ(stored(QStringLiteral("733"), 11, plan0), 6);
    EXPECT_EQ(stored(QStringLiteral("733"), 12, plan0), 0);
    EXPECT_EQ(stored(QStringLiteral("733"), 22, plan0), 0);
    EXPECT_EQ(stored(QStringLiteral("733"), 23, plan0), 0);
    reload();
    EXPECT_EQ(rowTexts(2, 1, 2), (QStringList{"3", ""}));
    EXPECT_EQ(rowTexts(2, 10, 11), (QStringList{"Pilot", "P1"}));
}

// MMC 731 keeps the marked slots only.
TEST_F(TenantTables, SlotListKeepsTheMarkedSlots)
{
    useFile();
    putRecord(QStringLiteral("731"), {{0, 0}, {1, 2}});
    putRecord(QStringLiteral("731"), {{0, 1}, {1, 3}});
    putRecord(QStringLiteral("731"), {{0, 1}, {1, 7}});
    ASSERT_NE(open(731), nullptr);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 2);
    EXPECT_EQ(rowTexts(1, 0, 3), (QStringList{"1", "3", "AA", "Keep"}));
    put(2, 3, QStringLiteral("Reset"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("731")), 1);
    EXPECT_EQ(stored(QStringLiteral("731"), 0), 1);
    EXPECT_EQ(stored(QStringLiteral("731"), 1), 3);
    EXPECT_EQ(stored(QStringLiteral("731"), 2), 1);
}

// MMC 734: a table without a record shows its own number first; values are stored from 0.
TEST_F(TenantTables, SmallNumberTables)
{
    useFile();
    ASSERT_NE(open(734), nullptr);
    EXPECT_EQ(rowTexts(3, 0, 2), (QStringList{"2", "2", ""}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    const QString table1 = QStringLiteral("tenant_no = 0 AND table_no = 1");
    EXPECT_EQ(stored(QStringLiteral("734"), 2, table1), 1);
    EXPECT_EQ(stored(QStringLiteral("734"), 3, table1), 255);
}

// MMC 735: one value per station group of type 3 of the tenant; other records stay as they are.
TEST_F(TenantTables, GroupValuesListTheTenantsTypeThreeGroups)
{
    useFile();
    addStation(434, 206, QStringLiteral("602"));   // station group 2
    putRecord(QStringLiteral("601"), {{0, 0}, {1, 2}, {2, 3}});
    putRecord(QStringLiteral("601"), {{0, 0}, {1, 5}, {2, 1}});   // another type: not listed
    putRecord(QStringLiteral("735"), {{0, 437}, {1, 0}, {2, 9}});
    ASSERT_NE(open(735), nullptr);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 1);
    EXPECT_EQ(rowTexts(1, 0, 2), (QStringList{"434", "602", ""}));
    ASSERT_TRUE(type(1, 2, QStringLiteral("3")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("735"), 2, QStringLiteral("port_no = 434 AND tenant_no = 0")), 2);
    EXPECT_EQ(stored(QStringLiteral("735"), 2, QStringLiteral("port_no = 437")), 9);
    reopenFile();
    ASSERT_NE(open(735), nullptr);
    EXPECT_EQ(cell(1, 2), QStringLiteral("3"));
}

} // namespace
} // namespace q40::test
