/*
 * Drives SelectItemForm without its window and checks which items it offers and which it marks for
 * transfer. gTransferMode must be set before Form_Load, 1 for an upload and 2 for a download. The
 * grid shows one group of items at a time, while gLoadItems holds the choice for all groups, with
 * 255 for chosen and 0 for not chosen. The tests therefore check both the visible rows and the
 * list behind them.
 */
#include "shell/config_file.h"
#include "transfer/select_item_form.h"
#include "transfer/transfer_state.h"
#include "transfer_fixture.h"

namespace q40::test {
namespace {

using namespace transfer;
using Form = SelectItemForm;

class SelectItems : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        gUserMode = 0;
        gWirelessModeDiffers = false;
    }
    // The mode variables are global and would otherwise carry over into later tests.
    void TearDown() override
    {
        gTransferMode = 0;
        gWirelessModeDiffers = false;
        TransferFixture::TearDown();
    }
    // Groups are named by their first number: 300 gives list index 2, and 800 gives 7.
    void chooseGroup(int group) { form.cboKinds().setListIndex(group / 100 - 1); }
    // Searches only the group on display, so call chooseGroup first for items outside the first
    // one. Row 0 is the heading; -1 means that the item is not shown.
    int rowOfMmc(int mmc)
    {
        for (int r = 1; r < form.grdMMC().rows(); ++r)
            if (form.grdMMC().textMatrix(r, Form::kMmcCol).toInt() == mmc)
                return r;
        return -1;
    }
    // Finds an item whether or not its group is on display. The pointer refers into gLoadItems and
    // is null for an unknown number.
    const MmcListEntry* entryOf(int mmc)
    {
        for (const MmcListEntry& e : gLoadItems)
            if (e.mmc_no == mmc)
                return &e;
        return nullptr;
    }
    Form form;
};

// The first of the nine groups is on display after loading, hence only numbers from 100 to 199.
TEST_F(SelectItems, AnUploadOffersTheGroupsWithEveryItemTicked)
{
    gTransferMode = 1;
    form.Form_Load();
    EXPECT_EQ(form.caption(), LoadTitleString(430));
    EXPECT_EQ(form.buttonCaption(0), LoadTitleString(433));
    EXPECT_TRUE(form.chkUploadEnabled());
    EXPECT_FALSE(form.chkUpload());
    EXPECT_EQ(form.cboKinds().listCount(), 9);
    GridModel& grid = form.grdMMC();
    ASSERT_GT(grid.rows(), 2);
    for (int r = 1; r < grid.rows(); ++r) {
        const int mmc = grid.textMatrix(r, Form::kMmcCol).toInt();
        EXPECT_TRUE(mmc >= 100 && mmc < 200) << mmc;
        EXPECT_EQ(grid.cellCheckedAt(r, Form::kCheckCol), CheckState::Checked);
        EXPECT_TRUE(grid.textMatrix(r, Form::kTitleCol).startsWith(QString::number(mmc)));
    }
}

TEST_F(SelectItems, ADownloadCannotBeVerified)
{
    gTransferMode = 2;
    form.Form_Load();
    EXPECT_EQ(form.buttonCaption(0), LoadTitleString(434));
    EXPECT_FALSE(form.chkUploadEnabled());
}

// The boxes are cleared while the first group is on display; group 300 and the whole list must
// follow.
TEST_F(SelectItems, ClearingAllLeavesEveryBoxOfAnotherGroupEmpty)
{
    gTransferMode = 1;
    form.Form_Load();
    form.chkAll_Click(false);
    chooseGroup(300);
    ASSERT_GT(form.grdMMC().rows(), 1);
    for (int r = 1; r < form.grdMMC().rows(); ++r)
        EXPECT_EQ(form.grdMMC().cellCheckedAt(r, Form::kCheckCol), CheckState::Unchecked);
    for (const MmcListEntry& e : gLoadItems)
        EXPECT_EQ(e.chosen, 0);
}

// All boxes are cleared first, so that the 255 can come only from the click. The second click, on
// the title column, must not toggle the choice back to 0.
TEST_F(SelectItems, ATickInTheGridChoosesItsItem)
{
    gTransferMode = 1;
    form.Form_Load();
    form.chkAll_Click(false);
    const int row = rowOfMmc(105);
    ASSERT_GT(row, 0);
    GridModel& grid = form.grdMMC();
    grid.select(row, Form::kCheckCol);
    grid.fireClick();  // the check column becomes editable
    grid.userClickCell();
    EXPECT_EQ(grid.cellCheckedAt(row, Form::kCheckCol), CheckState::Checked);
    EXPECT_EQ(entryOf(105)->chosen, 255);
    grid.select(row, Form::kTitleCol);
    grid.fireClick();
    grid.userClickCell();  // no other column changes anything
    EXPECT_EQ(entryOf(105)->chosen, 255);
}

// Item 845 stays in gLoadItems but gets no row. Ticking all must pass it over, or an item the user
// cannot see would be sent; its neighbour 846 shows that the rest of the group is still chosen.
TEST_F(SelectItems, AFileWhoseModeDiffersHidesTheWirelessItemFromAnUpload)
{
    gTransferMode = 1;
    gWirelessModeDiffers = true;
    form.Form_Load();
    chooseGroup(800);
    EXPECT_EQ(rowOfMmc(845), -1);
    EXPECT_GT(rowOfMmc(846), 0);
    form.chkAll_Click(true);
    ASSERT_NE(entryOf(845), nullptr);
    EXPECT_EQ(entryOf(845)->chosen, 0);
    EXPECT_EQ(entryOf(846)->chosen, 255);
}

// The flag that hides item 845 from an upload is set here too, but in mode 2 the row must remain,
// its title ending with the range it covers.
TEST_F(SelectItems, TheWirelessRowNamesTheItemsItCarries)
{
    gTransferMode = 2;
    gWirelessModeDiffers = true;  // a download is not concerned
    form.Form_Load();
    chooseGroup(800);
    const int row = rowOfMmc(845);
    ASSERT_GT(row, 0);
    EXPECT_TRUE(form.grdMMC().textMatrix(row, Form::kTitleCol).endsWith(QStringLiteral("   (845 - 849)")));
}

// The verify choice takes effect at the click on the box, before any button is pressed. The form
// only signals that it wants to close; the caller reads pressedButton() afterwards.
TEST_F(SelectItems, TheButtonsCloseTheWindowAndTellWhichWasPressed)
{
    gTransferMode = 1;
    form.Form_Load();
    bool closed = false;
    QObject::connect(&form, &Form::closeRequested, [&] { closed = true; });
    form.chkUpload_Click(true);
    EXPECT_TRUE(gVerifyAfterUpload);
    form.cmdButton_Click(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(form.pressedButton(), 1);
}

} // namespace
} // namespace q40::test
