// The tenant and group selectors of the sheet window: the save question, the slice labels and
// the MMCs that use the group selector in their own way.
#include "core/globals.h"
#include "rules/edit_state.h"
#include "select_fixture.h"
#include "sheet/card_config.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_messages.h"
#include "core/code_tables.h"

using namespace q40;
using namespace q40::test;
using dialogs::MsgResult;

namespace {

// Opens sheets whose fills and saves are recorded in calls_, so a test can check which slice was
// asked for and in what order. Groups not registered in SetUp, such as G600 and G820, are
// registered by the tests that need them, with fills of their own.
class SelectorTest : public SelectFixture {
protected:
    void SetUp() override
    {
        SelectFixture::SetUp();
        // This has to follow the base SetUp, which sets gPortBase to true.
        gPortBase = false;
        std::vector<std::pair<int, int>> list;
        for (int mmc : {100, 108, 409, 433, 512, 606, 709, 724, 806, 835})
            list.push_back({mmc, 1});
        setList(list);
        // The column page test looks at column 67 of 108, so that layout needs 68 columns, counted
        // from 0.
        for (const auto& [mmc, group] : list)
            setLayout(mmc, mmc == 108 ? 68 : mmc == 409 ? 63
                                                        : 3);
        for (SheetGroup g : {SheetGroup::G100, SheetGroup::G400, SheetGroup::G500, SheetGroup::G700,
                             SheetGroup::G720, SheetGroup::G800})
            RegisterRecordingGroup(g, calls_);
    }
    // Returns null when the sheet did not open, so each test asserts on the result before using
    // it. Without `groups` the selector keeps the entries it got from the layout; with them, the
    // first one becomes the current text.
    FrmChild* open(int mmc, std::initializer_list<const char*> groups = {})
    {
        openMmc(mmc);
        FrmChild* sheet = sheetOf(mmc);
        if (!sheet)
            return nullptr;
        if (groups.size() > 0)
            sheet->cboGroup().clear();   // the test's entries in place of the layout's
        for (const char* item : groups)
            sheet->cboGroup().addItem(QLatin1String(item));
        if (groups.size() > 0)
            sheet->cboGroup().setText(sheet->cboGroup().list(0));
        return sheet;
    }
    // Counts from the start of the test, so the expected number grows with each question.
    int questionsAsked() const { return messagesWithText(SheetText::SaveQuestion); }

    RecordedCalls calls_;
};

// Yes must save before the labels move on, because the save takes its slice from the tenant still
// shown. The sequence is save {100, 0, 0}, then fill {100, 1, 0}.
TEST_F(SelectorTest, ChangingTheTenantWithEditsAsksAndYesSavesTheOldSliceFirst)
{
    FrmChild* sheet = open(100);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(calls_.filled.back(), (Slice{100, 0, 0}));

    sheet->setSheetChanged(true);
    // The answer is queued before the selection because the question comes up inside userSelect.
    dialogs_.queueMessage(MsgResult::Yes);
    sheet->cboTenant().userSelect(1);
    EXPECT_EQ(questionsAsked(), 1);
    ASSERT_EQ(calls_.saved.size(), 1u);
    EXPECT_EQ(calls_.saved.back(), (Slice{100, 0, 0})) << "saved under the tenant still shown";
    EXPECT_EQ(calls_.filled.back(), (Slice{100, 1, 0}));
    EXPECT_EQ(sheet->lblIndex1().caption(), QStringLiteral("1"));
    // Row 1 is the first below the fixed row; the recording fill writes tenant * 10 + 0 there,
    // which is "10" for tenant 1.
    EXPECT_EQ(sheet->grdForm().textMatrix(1, 0), QStringLiteral("10")) << "the new tenant's rows";
    EXPECT_FALSE(sheet->sheetChanged());

    // No drops the edits and still shows the new slice.
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(MsgResult::No);
    sheet->cboTenant().userSelect(0);
    EXPECT_EQ(calls_.saved.size(), 1u);
    EXPECT_EQ(calls_.filled.back(), (Slice{100, 0, 0}));
    EXPECT_FALSE(sheet->sheetChanged());

    // Nothing changed: nothing is asked.
    sheet->cboTenant().userSelect(1);
    // Still the two questions from the Yes and No steps, as the last change had no edits to ask
    // about.
    EXPECT_EQ(questionsAsked(), 2);
}

// The user's choice is taken back when the save fails: selector and label return to index 0, and
// the edits stay marked as changed so that they can be saved later.
TEST_F(SelectorTest, AFailedSaveKeepsTheSliceShownAndItsEdits)
{
    FrmChild* sheet = open(100, {"1", "2"});
    ASSERT_NE(sheet, nullptr);
    const size_t fills = calls_.filled.size();
    calls_.failSave = true;
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(MsgResult::Yes);
    sheet->cboGroup().userSelect(1);
    EXPECT_TRUE(shownText(SheetText::SaveFailed, SheetText::SaveFailedTitle));
    EXPECT_EQ(calls_.filled.size(), fills) << "the sheet is not filled over its edits";
    EXPECT_EQ(sheet->cboGroup().listIndex(), 0);
    EXPECT_EQ(sheet->lblIndex2().caption(), QStringLiteral("0"));
    EXPECT_TRUE(sheet->sheetChanged());
    EXPECT_FALSE(sheet->sendOwed());
}

// Card and device edits live in the globals gCardMap and gPortDevice, not in the grid, so filling
// the sheet again would not undo them by itself. The No answer has to restore both.
TEST_F(SelectorTest, TheCardSheetDropsCardAndDeviceEditsOnNo)
{
    FrmChild* sheet = open(806, {"1", "2"});
    ASSERT_NE(sheet, nullptr);
    // The card configuration is set up before the values are noted, so that they are the ones No
    // should bring back.
    Init_CardConfig();
    const std::uint8_t card = gCardMap.at(0, 0);
    const std::uint8_t device = gPortDevice[2];
    gCardMap.at(0, 0) = 18;
    gPortDevice[2] = 1;
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(MsgResult::No);
    sheet->cboGroup().userSelect(1);
    EXPECT_EQ(gCardMap.at(0, 0), card);
    EXPECT_EQ(gPortDevice[2], device);
    EXPECT_EQ(calls_.filled.back(), (Slice{806, 0, 1}));
}

// One selection and the column widths expected after it; `group` is the zero-based index of the
// selector entry, and width 0 means the column is hidden.
struct PageCase {
    int mmc;
    int group;
    std::vector<std::pair<int, int>> widths;   // column, width
};

// A page change only alters column widths. The columns checked sit on both sides of the page
// edges: page 1 of 108 shows 9 to 15, so 8 and 16 must be hidden. Column 0 keeps its width on
// every page.
TEST_F(SelectorTest, ColumnPagesShowTheirColumnsOnly)
{
    const PageCase cases[] = {
        {108, 1, {{2, 0}, {8, 0}, {9, 800}, {15, 800}, {16, 0}, {67, 0}}},
        {108, 5, {{2, 0}, {9, 0}, {28, 0}}},
        {108, 4, {{27, 0}, {28, 1000}, {67, 1000}}},
        {409, 1, {{8, 0}, {9, 1500}, {11, 2500}, {14, 1500}, {15, 0}}},
        {409, 3, {{20, 0}, {21, 1000}, {26, 1000}, {27, 0}}},
    };
    for (const PageCase& c : cases) {
        // Six entries are needed because one case selects index 5.
        FrmChild* sheet = open(c.mmc, {"a", "b", "c", "d", "e", "f"});
        ASSERT_NE(sheet, nullptr);
        const int col0 = sheet->grdForm().colWidth(0);
        const size_t fills = calls_.filled.size();
        sheet->cboGroup().userSelect(c.group);
        for (const auto& [col, width] : c.widths)
            EXPECT_EQ(sheet->grdForm().colWidth(col), width) << c.mmc << " page " << c.group << " column " << col;
        EXPECT_EQ(sheet->grdForm().colWidth(0), col0);
        EXPECT_EQ(calls_.filled.size(), fills) << "the page is not filled again";
        EXPECT_EQ(sheet->lblIndex2().number(), c.group);
    }
}

TEST_F(SelectorTest, RowPagesOf835FollowTheDatabaseVersion)
{
    // 69 rows give indexes 0 to 68, so the last row checked below exists.
    RegisterSheetGroup(SheetGroup::G820, {[](SheetSurface& s, int, int, int) { s.grdForm().setRows(69); },
                                          [](SheetSurface&, int, int, int) { return true; }});
    // Lowered from the fixture's 411 before the sheet opens, so that row 37 is expected to stay
    // hidden on page 0.
    gDbVersion = 266;
    FrmChild* sheet = open(835, {"a", "b"});
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup().userSelect(1);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.rowHeight(59), 350);
    EXPECT_EQ(grid.rowHeight(60), 350);
    EXPECT_EQ(grid.rowHeight(61), 0);
    EXPECT_EQ(grid.rowHeight(68), 0);
    EXPECT_EQ(grid.rowHeight(7), 0);
    sheet->cboGroup().userSelect(0);
    EXPECT_EQ(grid.rowHeight(7), 350);
    EXPECT_EQ(grid.rowHeight(37), 0) << "row 37 from version 2.67 on";
}

// The rows hold 50 each in column 2, 150 in all. Choosing 60 would make 210 and is refused, while
// 50 makes 200 and is accepted.
TEST_F(SelectorTest, Mmc606AcceptsOnlyWhatTheCapacityLeaves)
{
    RegisterSheetGroup(SheetGroup::G600, {[](SheetSurface& s, int, int, int) {
                                              GridModel& g = s.grdForm();
                                              g.setRows(4);
                                              for (int r = 1; r < 4; ++r)
                                                  g.setTextMatrix(r, 2, QStringLiteral("50"));
                                          },
                                          [](SheetSurface&, int, int, int) { return true; }});
    FrmChild* sheet = open(606);
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup().clear();
    // The entries run from 0 to 100, so each index equals its value and userSelect(60) picks "60".
    for (int n = 0; n <= 100; ++n)
        sheet->cboGroup().addItem(QString::number(n));
    sheet->cboGroup().setText(QStringLiteral("0"));
    const QString cell = sheet->grdForm().textMatrix(0, 0);
    const int shownBefore = int(dialogs_.prompts().size());

    sheet->cboGroup().userSelect(60);
    EXPECT_GT(int(dialogs_.prompts().size()), shownBefore) << "the range message";
    EXPECT_EQ(sheet->cboGroup().listIndex(), 0);
    EXPECT_EQ(sheet->lblIndex2().caption(), QStringLiteral("0"));
    EXPECT_EQ(sheet->grdForm().textMatrix(0, 0), cell) << "no cell takes another's old text";

    // Cleared so that the check at the end shows the accepted choice itself marking the sheet as
    // changed.
    sheet->setSheetChanged(false);
    sheet->cboGroup().userSelect(50);
    EXPECT_EQ(sheet->lblIndex2().caption(), QStringLiteral("50"));
    EXPECT_TRUE(sheet->sheetChanged());
}

// With 190 in use, 30 would make 220 and is refused, but the previous 20 would make 210 and does
// not fit either. The handler has to settle on the previous entry without checking it into another
// refusal.
TEST_F(SelectorTest, Mmc606StopsWhenThePreviousValueNoLongerFitsEither)
{
    RegisterSheetGroup(SheetGroup::G600, {[](SheetSurface& s, int, int, int) {
                                              GridModel& g = s.grdForm();
                                              g.setRows(2);
                                              g.setTextMatrix(1, 2, QStringLiteral("190"));
                                          },
                                          [](SheetSurface&, int, int, int) { return true; }});
    FrmChild* sheet = open(606, {"0", "20", "30"});
    ASSERT_NE(sheet, nullptr);
    sheet->lblIndex2().setCaption(QStringLiteral("1"));   // 20 was accepted before the ports grew
    sheet->cboGroup().userSelect(2);
    EXPECT_EQ(sheet->cboGroup().listIndex(), 1);
    EXPECT_EQ(sheet->lblIndex2().caption(), QStringLiteral("1"));
}

// Index 2 holds "3", and the label must show "3", where most sheets here show the index.
TEST_F(SelectorTest, Mmc512KeepsTheChosenValueNotItsIndex)
{
    FrmChild* sheet = open(512, {"1", "2", "3"});
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup().userSelect(2);
    EXPECT_EQ(sheet->lblIndex2().caption(), QStringLiteral("3"));
    EXPECT_TRUE(sheet->sheetChanged());
}

// The sub-item number is the MMC followed by the index: 709 and 1 give 7091. The second choice
// must start from 709 again and give 7092, although the sheet shows 7091 by then. gOnLine is false
// from the fixture's reset.
TEST_F(SelectorTest, Mmc709SwitchesToItsSubItemOffLineWithoutARequest)
{
    FrmChild* sheet = open(709, {"a", "b", "c"});
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup().userSelect(1);
    EXPECT_EQ(sheet->txtMmc().text(), QStringLiteral("7091"));
    EXPECT_EQ(sheet->lblIndex2().caption(), QStringLiteral("1"));
    EXPECT_EQ(calls_.filled.back(), (Slice{7091, 0, 1}));
    sheet->cboGroup().userSelect(2);
    EXPECT_EQ(calls_.filled.back(), (Slice{7092, 0, 2}));
}

// The key comes from the cboSort entry at the same index as the chosen group, with its trailing
// blank removed: index 1 gives "CABINET-2", not the displayed "Cabinet 2". The proc shows the
// group, so no fill is recorded.
TEST_F(SelectorTest, TheNumberPlanShowsTheGroupByItsBaseName)
{
    QString shown;
    SetNumberPlanByGroupNameProc([&shown](const QString& key) { shown = key; });
    FrmChild* sheet = open(724, {"Cabinet 1", "Cabinet 2"});
    ASSERT_NE(sheet, nullptr);
    sheet->cboSort().addItem(QStringLiteral("CABINET-1 "));
    sheet->cboSort().addItem(QStringLiteral("CABINET-2 "));
    gDuplicateList = QStringList{QStringLiteral("201"), QStringLiteral("202")};
    const size_t fills = calls_.filled.size();
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(MsgResult::No);
    sheet->cboGroup().userSelect(1);
    EXPECT_EQ(shown, QStringLiteral("CABINET-2"));
    // The list is reset to a single empty string, which is not the same as an empty list.
    EXPECT_EQ(gDuplicateList, QStringList{QString()});
    EXPECT_EQ(calls_.filled.size(), fills);
}

// Typing alone selects nothing; key code 13, Enter, looks the text up. Unknown text brings message
// 2012, while "302" selects index 1 and fills that slice.
TEST_F(SelectorTest, EnterInTheGroupSelectorChoosesTheTypedItem)
{
    FrmChild* sheet = open(433, {"301", "302"});
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup().userEditText(QStringLiteral("999"));
    sheet->cboGroup().fireKeyDown(13, 0);
    EXPECT_TRUE(shownText(2012, 2013));
    sheet->cboGroup().userEditText(QStringLiteral("302"));
    sheet->cboGroup().fireKeyDown(13, 0);
    EXPECT_EQ(sheet->cboGroup().listIndex(), 1);
    EXPECT_EQ(calls_.filled.back(), (Slice{433, 0, 1}));

    // Other MMCs take no notice of the key.
    FrmChild* other = open(100, {"1", "2"});
    ASSERT_NE(other, nullptr);
    other->cboGroup().userEditText(QStringLiteral("999"));
    // The 433 part has already shown this message, so the check is that the count does not grow.
    const int before = messagesWithText(2012);
    other->cboGroup().fireKeyDown(13, 0);
    EXPECT_EQ(messagesWithText(2012), before);
}

} // namespace
