/*
 * Runs the check-box grid from which the items of an upload or download are chosen. The choice
 * itself lives in the shared list gLoadItems, where 255 means chosen and 0 not; the grid shows one
 * hundred-group of it and is rebuilt when the group or select-all changes. The hidden index column
 * ties a row to its list entry, which is how edited boxes find their way back. A button press
 * writes the boxes back first and then asks the window to close.
 */
#include "transfer/select_item_form.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/db_error.h"
#include "transfer/transfer_lists.h"
#include "transfer/transfer_state.h"

namespace q40::transfer {

namespace {

constexpr int kTextCaption = 430;
constexpr int kTextKinds = 431;
constexpr int kTextAll = 432;         // 433 upload, 434 download follow it
constexpr int kTextCancel = 435;
constexpr int kTextSelectColumn = 437;
constexpr int kTextVerify = 438;
constexpr int kTextTitleColumn = 8338;
constexpr int kTitleRowHeight = 350;
constexpr int kAlignCentre = 4;
constexpr int kAlignLeft = 1;

QString text(int number) { return LoadTitleString(number); }

bool uploading() { return gTransferMode == 1; }

} // namespace

SelectItemForm::SelectItemForm(QObject* parent) : QObject(parent)
{
    kinds_.events().click = [this] { cboKinds_Click(); };
    grid_.events().click = [this] { grdMMC_Click(); };
    grid_.events().dblClick = [this] { grdMMC_DblClick(); };
    // A toggled box reaches the list at once, so no later step depends on the grid losing focus.
    grid_.events().afterEdit = [this](int, int) { grdMMC_LostFocus(); };
}

void SelectItemForm::Form_Load()
{
    caption_ = text(kTextCaption);
    // Mode 1 gives 433, the upload caption, and mode 2 gives 434 for the download, so
    // gTransferMode must be set before the form loads.
    goCaption_ = text(kTextAll + gTransferMode);
    cancelCaption_ = text(kTextCancel);
    kindsLabel_ = text(kTextKinds);
    allCaption_ = text(kTextAll);
    uploadCaption_ = text(kTextVerify);

    kinds_.clear();
    // The loop includes the last group: user mode 1 gets seven entries, other modes nine.
    const int lastGroup = gUserMode == 1 ? 700 : 900;
    for (int group = 100; group <= lastGroup; group += 100)
        kinds_.addItem(QString::number(group));

    verifyEnabled_ = uploading();
    verify_ = false;
    // The global flag is cleared along with the box, so verification chosen for an earlier
    // transfer does not carry over.
    gVerifyAfterUpload = false;

    grid_.setRows(1);
    grid_.setCols(4);
    grid_.setFixedRows(1);
    grid_.setFixedCols(2);
    grid_.setColWidth(kIndexCol, 0);
    grid_.setColWidth(kMmcCol, 800);
    grid_.setColWidth(kTitleCol, 3700);
    grid_.setColWidth(kCheckCol, 800);
    grid_.setColAlignment(kMmcCol, kAlignCentre);
    grid_.setColAlignment(kTitleCol, kAlignLeft);
    grid_.setRowHeight(0, kTitleRowHeight);
    grid_.setTextMatrix(0, kMmcCol, QStringLiteral("KMMC"));
    grid_.setTextMatrix(0, kTitleCol, QStringLiteral("MMC ") + text(kTextTitleColumn));
    grid_.setTextMatrix(0, kCheckCol, text(kTextSelectColumn));
    for (int c : {kTitleCol, kCheckCol}) {
        grid_.select(0, c);
        grid_.setCellAlignment(kAlignCentre);
    }

    try {
        LoadMmcList(uploading() ? kMmcListUpload : kMmcListDownload, gLoadItems);
    } catch (const db::DbError&) {
        // the items read so far are offered
    }
    all_ = true;
    // The group is chosen once gLoadItems is filled, because the click handler builds its rows
    // from that list.
    kinds_.setListIndex(0);
    emit changed();
}

// An MMC without a transfer description, or whose description has no hiding rule, stays visible.
bool SelectItemForm::hidesRow(int mmc) const
{
    const MmcTransfer* transfer = TransferOfMmc(mmc);
    return transfer && transfer->hiddenFromSelection
           && transfer->hiddenFromSelection(uploading() ? Direction::Upload : Direction::Download, CurrentTransferConditions());
}

void SelectItemForm::DispItemListIntoGrid()
{
    grid_.clear(ClearWhere::Scrollable);
    // Makes room for the whole list, as the number of matching rows is known only after the loop;
    // the last setRows cuts the surplus.
    grid_.setRows(int(gLoadItems.size()) + 1);
    if (grid_.rows() > 1) {
        // All boxes start checked and the loop clears those with chosen 0, so any other value
        // shows as checked.
        grid_.setCellChecked(1, kCheckCol, grid_.rows() - 1, kCheckCol, CheckState::Checked);
        for (int r = 1; r < grid_.rows(); ++r) {
            grid_.select(r, kCheckCol);
            grid_.setCellAlignment(kAlignCentre);
        }
    }
    const int group = kinds_.text().toInt();
    int next = 1;
    for (size_t i = 0; i < gLoadItems.size(); ++i) {
        const MmcListEntry& entry = gLoadItems[i];
        const int mmc = MmcTitleKey(entry.text).toInt();
        // Group 300 takes MMC 300 to 399. A key that is not a number reads as 0, below the first
        // offered group.
        if (mmc < group || mmc >= group + 100 || hidesRow(mmc))
            continue;
        grid_.setTextMatrix(next, kIndexCol, QString::number(i));
        grid_.setTextMatrix(next, kMmcCol, QString::number(mmc));
        QString title = entry.text;
        if (const MmcTransfer* transfer = TransferOfMmc(mmc); transfer && transfer->titleSuffix)
            title += QString::fromUtf8(transfer->titleSuffix);
        grid_.setTextMatrix(next, kTitleCol, title);
        if (entry.chosen == 0)
            grid_.setCellChecked(next, kCheckCol, next, kCheckCol, CheckState::Unchecked);
        ++next;
    }
    grid_.setRows(next);
    emit changed();
}

void SelectItemForm::chkAll_Click(bool checked)
{
    all_ = checked;
    // Reaches the entries of all groups, not just the one on screen. Hidden items get 0 even when
    // everything is selected, since the user could not untick them.
    for (MmcListEntry& entry : gLoadItems)
        entry.chosen = checked && !hidesRow(entry.mmc_no) ? 255 : 0;
    DispItemListIntoGrid();
}

void SelectItemForm::chkUpload_Click(bool checked)
{
    verify_ = checked;
    gVerifyAfterUpload = checked;
    emit changed();
}

void SelectItemForm::grdMMC_Click()
{
    // The edit mode follows the current column, which keeps number and title from being edited
    // like the check boxes.
    grid_.setEditable(grid_.col() == kCheckCol ? 2 : 0);
}

void SelectItemForm::grdMMC_DblClick()
{
    grid_.editCell();
}

void SelectItemForm::grdMMC_LostFocus()
{
    for (int r = 1; r < grid_.rows(); ++r) {
        bool isIndex = false;
        const int index = grid_.textMatrix(r, kIndexCol).toInt(&isIndex);
        // A blank index cell reads as 0 and would overwrite the first entry, hence the separate
        // success flag.
        if (!isIndex || index < 0 || index >= int(gLoadItems.size()))
            continue;
        const CheckState state = grid_.cellCheckedAt(r, kCheckCol);
        if (state == CheckState::Checked)
            gLoadItems[size_t(index)].chosen = 255;
        else if (state == CheckState::Unchecked)
            gLoadItems[size_t(index)].chosen = 0;
    }
}

void SelectItemForm::cmdButton_Click(int index)
{
    // The boxes and the button index are stored before the signal, so that its receivers find both
    // up to date.
    grdMMC_LostFocus();
    pressed_ = index;
    emit closeRequested();
}

} // namespace q40::transfer
