#include "exception_fixture.h"
#include "core/globals.h"
#include "core/request_list.h"
#include "sheet/layout_exception_procs.h"
#include "sheet/layout_exceptions.h"

namespace q40::test {

namespace {

QStringList numbers(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list;
}

} // namespace

// The group count of MMC 606 follows the file's option limit.
TEST_F(ExceptionTest, Mmc606ListsGroupsUpToTheOptionLimit)
{
    struct Case {
        int limit;
        int last;
    };
    for (const Case& c : {Case{50, 95}, Case{500, 50}}) {
        gOptLimit25 = c.limit;
        DrawLayoutException(sheet, 606, 0);
        EXPECT_EQ(groupEntries(), numbers(0, c.last)) << "limit " << c.limit;
        EXPECT_EQ(sheet.cboGroup().text(), QStringLiteral("0"));
    }
}

// The pages of MMC 845 follow the wireless mode and, for the repeaters, the database version.
TEST_F(ExceptionTest, Mmc845ListsPagesByModeAndVersion)
{
    struct Case {
        int mode;
        int version;
        int count;
        int lastText;
        int lastNumber;
    };
    const Case cases[] = {
        {2, 411, 2, 8738, 0},
        {0, 259, 42, 8740, 40},
        {0, 260, 45, 8748, 3},
        {1, 411, 17, 8748, 3},
        {1, 259, 14, 8739, 12},
    };
    for (const Case& c : cases) {
        gWirelessMode = uint8_t(c.mode);
        gDbVersion = c.version;
        DrawLayoutException(sheet, 845, 0);
        const QStringList entries = groupEntries();
        ASSERT_EQ(entries.size(), c.count) << "mode " << c.mode << " version " << c.version;
        EXPECT_EQ(entries.at(0), lang(8735));
        EXPECT_EQ(entries.at(1), lang(8738));
        const QString last = c.lastNumber ? lang(c.lastText) + QLatin1Char(' ') + QString::number(c.lastNumber)
                                          : lang(c.lastText);
        EXPECT_EQ(entries.last(), last) << "mode " << c.mode << " version " << c.version;
    }
}

// Numbered and text pages of the MMCs whose lists are fixed.
TEST_F(ExceptionTest, FixedListsOfPagesAndNumbers)
{
    struct Case {
        int mmc;
        QStringList entries;
    };
    const QString all = lang(8612);
    const Case cases[] = {
        {108, {lang(8700), lang(8701), lang(8702), lang(8703), lang(8704)}},
        {433, numbers(301, 500) << all},
        {512, numbers(1, 6)},
        {709, {lang(8716), lang(8717), lang(8718)}},
        {7092, {lang(8716), lang(8717), lang(8718)}},
        {732, numbers(1, 12)},
        {802, {"100", "200", "300", "400", "500", "600", "700"}},
        {823, numbers(1, 30) << all},
        {833, numbers(0, 62)},
        {835, {lang(8732), lang(8732) + QStringLiteral("6")}},
        {848, {lang(8741)}},
        {889, {lang(8728), lang(8729)}},
        {997, {lang(8745), lang(8746)}},
    };
    sheet.grdForm().setCols(68);   // the header row of MMC 108
    for (const Case& c : cases) {
        DrawLayoutException(sheet, c.mmc, 0);
        EXPECT_EQ(groupEntries(), c.entries) << "MMC " << c.mmc;
        EXPECT_EQ(sheet.cboGroup().text(), c.entries.first()) << "MMC " << c.mmc;
    }
}

TEST_F(ExceptionTest, Mmc426ListsTwoPagesOnlyForCountryOne)
{
    gCountryId = 1;
    DrawLayoutException(sheet, 426, 0);
    EXPECT_EQ(groupEntries(), numbers(1, 2));
    gCountryId = 2;
    DrawLayoutException(sheet, 426, 0);
    EXPECT_EQ(groupEntries(), numbers(1, 8));
}

// MMC 847 has no rule: what the selectors held before is gone and no text is shown.
TEST_F(ExceptionTest, Mmc847EmptiesBothLists)
{
    sheet.cboGroup().addItem(QStringLiteral("old"));
    sheet.cboGroup().setText(QStringLiteral("old"));
    sheet.cboSort().addItem(QStringLiteral("old"));
    DrawLayoutException(sheet, 847, 0);
    EXPECT_EQ(sheet.cboGroup().listCount(), 0);
    EXPECT_EQ(sheet.cboSort().listCount(), 0);
    EXPECT_EQ(sheet.cboGroup().text(), QString());
}

// The partial selection keeps only the chosen pages of MMC 304 and 314 (number n for item n - 1,
// the "all" entry for item 300) and of MMC 712.
TEST_F(ExceptionTest, PartialSelectionFiltersTheNumberedPages)
{
    for (const int mmc : {304, 314}) {
        gSelectedPorts.clear();
        DrawLayoutException(sheet, mmc, 0);
        EXPECT_EQ(groupEntries().size(), 301);
        EXPECT_EQ(groupEntries().last(), lang(8612));

        gSelectedPorts = {0, 300};
        DrawLayoutException(sheet, mmc, 0);
        EXPECT_EQ(groupEntries(), (QStringList{"1", lang(8612)})) << "MMC " << mmc;
    }
    gSelectedPorts = {4, 29};
    DrawLayoutException(sheet, 712, 0);
    EXPECT_EQ(groupEntries(), (QStringList{"5", "30"}));
}

// Selectors that were never filtered stay whole under a partial selection.
TEST_F(ExceptionTest, OtherListsIgnoreThePartialSelection)
{
    gSelectedPorts = {1};
    DrawLayoutException(sheet, 732, 0);
    EXPECT_EQ(groupEntries(), numbers(1, 12));
    DrawLayoutException(sheet, 512, 0);
    EXPECT_EQ(groupEntries(), numbers(1, 6));
}

TEST_F(ExceptionTest, ValueListPagesKeepEmptyTextsExceptForMmc829)
{
    clearReference(QStringLiteral("item_select"), 853);
    for (const int id : {0, 1, 2, 3, 4, 5, 6, 8})   // 7 is missing
        addItemSelect(853, id, QStringLiteral("List %1").arg(id));
    DrawLayoutException(sheet, 853, 0);
    EXPECT_EQ(groupEntries(),
              (QStringList{"List 0", "List 1", "List 2", "List 4", "List 5", "List 6", "", "List 8"}));

    clearReference(QStringLiteral("item_select"), 829);
    addItemSelect(829, 119, QStringLiteral("Gateway A"));
    addItemSelect(829, 120, QStringLiteral("  "));
    addItemSelect(829, 130, QStringLiteral("Gateway L"));
    DrawLayoutException(sheet, 829, 0);
    EXPECT_EQ(groupEntries(), (QStringList{"Gateway A", "Gateway L"}));
}

// The group names of the number plan, with their English names at the same index of the sorter;
// name 5 is not offered from V2.69 up to V4.09.
TEST_F(ExceptionTest, Mmc724GroupNamesByVersion)
{
    clearReference(QStringLiteral("item_select"), 724);
    addItemSelect(724, 0, QStringLiteral("Zeta"));
    addItemSelect(724, 5, QStringLiteral("Alpha"));
    addItemSelect(724, 9, QStringLiteral("Mid"));
    struct Case {
        int version;
        QStringList entries;
    };
    for (const Case& c : {Case{300, {"Zeta", "Mid"}}, Case{268, {"Zeta", "Alpha", "Mid"}},
                          Case{410, {"Zeta", "Alpha", "Mid"}}}) {
        gDbVersion = c.version;
        DrawLayoutException(sheet, 724, 0);
        EXPECT_EQ(groupEntries(), c.entries) << "version " << c.version;
        // Not sorted: entry i of the sorter names group entry i.
        EXPECT_EQ(sortEntries(), c.entries) << "version " << c.version;
    }
}

// An error (here: MMC 105 without a LineType row) ends the procedure quietly; the selector's
// text is not set.
TEST_F(ExceptionTest, AnErrorLeavesTheListAsFarAsItGot)
{
    clearReference(QStringLiteral("LineType"), 105);
    sheet.cboGroup().setText(QStringLiteral("stale"));
    DrawLayoutException(sheet, 105, 0);
    EXPECT_EQ(sheet.cboGroup().listCount(), 0);
    EXPECT_EQ(dialogs.prompts().size(), 0);
}

// The layout reaches the procedure through its hook once it is installed.
TEST_F(ExceptionTest, InstalledProcedureRunsOnTheCurrentSheet)
{
    InstallLayoutExceptions();
    gOptLimit25 = 50;
    Draw_SheetOfMmc_Exception(606, 0, 0);
    EXPECT_EQ(sheet.cboGroup().listCount(), 96);
    SetLayoutExceptionProc({});
}

} // namespace q40::test
