#include "sheet/sheet_dispatch.h"
#include "core/card_lookup.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/wait_message.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/db_error.h"
#include "platform/db/write_failure.h"
#include "sheet/group_registry.h"
#include "sheet/save_refusal.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window.h"
#include "sheet/sheet_window_host.h"
#include <QDebug>
#include <exception>
#include <optional>
#include <vector>

namespace q40 {

using dialogs::MsgIcon;

namespace {

// Why a save wrote nothing, in the user's words, above text 2352.
constexpr int kTextCauseReadOnly = 32420;
constexpr int kTextCauseDiskFull = 32421;
constexpr int kTextCauseInUse = 32422;
constexpr int kTextCauseDiskError = 32423;

int causeText(db::WriteFailure cause)
{
    switch (cause) {
    case db::WriteFailure::ReadOnly: return kTextCauseReadOnly;
    case db::WriteFailure::DiskFull: return kTextCauseDiskFull;
    case db::WriteFailure::Busy: return kTextCauseInUse;
    case db::WriteFailure::IoError: return kTextCauseDiskError;
    }
    return kTextCauseDiskError;
}

// The message of a save that wrote nothing (text 2352: nothing was written, the sheet keeps its
// changes), with a refused cell or the cause named above it.
void showSaveFailed(const QString& reason)
{
    const QString failed = LoadTitleString(SheetText::SaveFailed);
    ShowMessage(reason.isEmpty() ? failed : reason + QStringLiteral("\n\n") + failed, SheetText::SaveFailedTitle,
                MsgIcon::Critical);
}

// Opens an MMC's value lists into a pair of the dispatchers' record sets and closes them
// again on every way out, so that no group procedure sees the lists of another MMC.
class ValueLists {
public:
    ValueLists(std::unique_ptr<db::Recordset>& select, std::unique_ptr<db::Recordset>& defaults, int mmc)
        : select_(select), defaults_(defaults)
    {
        if (!gDbSheetInfo)
            return;
        select_ = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {mmc});
        defaults_ = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_default WHERE mmc_no = ?"), {mmc});
    }
    ~ValueLists()
    {
        select_.reset();
        defaults_.reset();
    }
    ValueLists(const ValueLists&) = delete;
    ValueLists& operator=(const ValueLists&) = delete;

private:
    std::unique_ptr<db::Recordset>& select_;
    std::unique_ptr<db::Recordset>& defaults_;
};

void placeGrids(SheetSurface& sheet, int mmc, int group)
{
    const MmcProcs* mmcProcs = FindMmc(mmc);
    if (mmcProcs && mmcProcs->placeGrids)
        mmcProcs->placeGrids(sheet, group);
    else
        sheet.grdForm().setVisible(true);
}

bool isEmptySheet(SheetSurface& sheet, int mmc)
{
    const MmcProcs* mmcProcs = FindMmc(mmc);
    if (mmcProcs && mmcProcs->isEmpty)
        return mmcProcs->isEmpty(sheet);
    return !HasScrollableRows(sheet);
}

// Save and Print follow whether the sheet has anything in it, unless the MMC's fill sets them
// itself or the MMC says when Save is offered; a view-only sheet never offers it.
void noticeEmptySheet(SheetSurface& sheet, int mmc)
{
    const MmcProcs* mmcProcs = FindMmc(mmc);
    if (mmcProcs && mmcProcs->fillSetsButtons)
        return;
    const bool empty = isEmptySheet(sheet, mmc);
    if (sheet.isFileSheet()) {
        sheet.setNoData(empty);
        return;
    }
    ToolbarModel& toolbar = sheet.tbrChild();
    const std::optional<bool> save = IsViewOnlySheet(mmc)               ? std::nullopt
                                     : mmcProcs && mmcProcs->offersSave ? mmcProcs->offersSave(sheet, empty)
                                                                        : std::optional<bool>(!empty);
    if (save)
        toolbar.setButtonEnabled(SheetButton::Save, *save);
    toolbar.setButtonEnabled(SheetButton::Print, !empty);
    if (empty) {
        // The sheet is laid out and filled: the busy box over it goes before the message, which
        // would otherwise stand on top of a box that still says the sheet is being opened.
        HideWaitMessage();
        ShowTextMessage(SheetText::EmptySheet, SheetText::EmptySheetTitle, MsgIcon::Information);
    }
}

void sortBySortColumn(GridModel& form)
{
    if (gSortColumn >= 255 || form.rows() <= form.fixedRows())
        return;
    form.setColSort(gSortColumn, int(SortOrder::GenericAscending));
    form.select(form.fixedRows(), gSortColumn, form.rows() - 1, gSortColumn);
    form.setSort(int(SortOrder::UseColSort));
}

// The layout stays as it was drawn: there is nothing to save or print in it.
void reportGroupMissing(SheetSurface& sheet, int mmc)
{
    if (sheet.isFileSheet()) {
        sheet.setNoData(true);
        return;
    }
    sheet.tbrChild().setButtonEnabled(SheetButton::Save, false);
    sheet.tbrChild().setButtonEnabled(SheetButton::Print, false);
    ShowMessage(LoadTitleString(SheetText::NotFilled).arg(mmc), SheetText::NotFilledTitle, MsgIcon::Information);
}

// The fill met a damaged file. Its procedures trap their errors and would leave the sheet
// looking empty; the user is told once, and nothing of it can be saved or printed.
void reportDamagedRead(SheetSurface& sheet)
{
    sheet.setReadFailed(true);
    sheet.setNoData(true);
    sheet.tbrChild().setButtonEnabled(SheetButton::Save, false);
    sheet.tbrChild().setButtonEnabled(SheetButton::Print, false);
    const QString file = gDbConfig ? gDbConfig->path() : QString();
    ShowMessage(LoadTitleString(SheetText::DamagedFile).arg(file, db::LastDamage()), SheetText::DamagedFileTitle,
                MsgIcon::Critical);
}

// Runs the group's fill; false when it stopped part way. A group that does not fill the MMC
// yet (MmcNotInBuild) reaches the caller.
bool fillGroup(const SheetGroupProcs& procs, SheetSurface& sheet, int mmc, int tenant, int group)
{
    sheet.setFillFailed(false);
    try {
        procs.fill(sheet, mmc, tenant, group);
        return true;
    } catch (const MmcNotInBuild&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Fill of MMC %d stopped: %s", mmc, e.what());
        sheet.setFillFailed(true);
        return false;
    }
}

// A sheet that shows only part of its records must not be saved: its other cells hold layout
// defaults that a save would write over the records that could not be read.
void reportFillFailed(SheetSurface& sheet, int mmc)
{
    if (sheet.isFileSheet())
        return;   // the file sheet's writer reads fillFailed()
    ToolbarModel& toolbar = sheet.tbrChild();
    toolbar.setButtonEnabled(SheetButton::Save, false);
    toolbar.setButtonEnabled(SheetButton::Print, !isEmptySheet(sheet, mmc));
    ShowMessage(LoadTitleString(SheetText::FillFailed).arg(mmc), SheetText::FillFailedTitle, MsgIcon::Critical);
}

// The actions of the save under way; null outside a save.
std::vector<std::function<void()>>* gCommitActions = nullptr;

// The grid's drawing off while it lives, then as it was.
class RedrawPause {
public:
    explicit RedrawPause(GridModel& grid) : grid_(grid), was_(grid.redraw()) { grid_.setRedraw(false); }
    ~RedrawPause() { grid_.setRedraw(was_); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    GridModel& grid_;
    bool was_;
};

} // namespace

void RunWhenSaveCommits(std::function<void()> action)
{
    if (gCommitActions)
        gCommitActions->push_back(std::move(action));
    else
        action();
}

bool HasScrollableRows(SheetSurface& sheet)
{
    const GridModel& form = sheet.grdForm();
    return form.rows() != form.fixedRows();
}

bool HasScrollableCols(SheetSurface& sheet)
{
    const GridModel& form = sheet.grdForm();
    return form.cols() != form.fixedCols();
}

void Set_SheetOfMmc(int mmc, int tenant, int group)
{
    SheetSurface* sheet = gActiveSheet;
    if (!sheet)
        return;
    const CardLookupScope cards;   // the port and card tables read once for the sheet
    // The reference tables and the configuration are read under one lock each for the whole
    // sheet, not one lock per cell.
    const db::ReadSnapshot reference(gDbSheetInfo.get());
    const db::ReadSnapshot configuration(gDbConfig.get());
    const quint64 damageBefore = db::DamageCount();
    const auto damaged = [damageBefore] { return db::DamageCount() != damageBefore; };
    sheet->setReadFailed(false);
    sheet->setPortsLeftOutNote({});   // the port rows of this fill, if it lays any out, say anew
    try {
        ValueLists lists(gRsItemSelect, gRsItemDefault, mmc);
        const SheetGroupProcs* procs = FindSheetGroup(SheetGroupOfMmc(mmc));
        bool filled = false;
        bool missing = !procs || !procs->fill;
        if (!missing) {
            try {
                // Drawn once at the end: after each row change of the fill, the grid's view
                // would size its scroll bars anew over every row.
                const RedrawPause drawnOnce(sheet->grdForm());
                filled = fillGroup(*procs, *sheet, mmc, tenant, group);
            } catch (const MmcNotInBuild&) {
                missing = true;
            }
        }
        if (missing) {
            placeGrids(*sheet, mmc, group);
            reportGroupMissing(*sheet, mmc);
        } else if (filled) {
            placeGrids(*sheet, mmc, group);
            if (!damaged()) {
                noticeEmptySheet(*sheet, mmc);
                sortBySortColumn(sheet->grdForm());
            }
        } else {
            placeGrids(*sheet, mmc, group);
            if (!damaged())   // a damaged file is said once, below
                reportFillFailed(*sheet, mmc);
        }
        sheet->grdForm().select(0, 0);
    } catch (const std::exception& e) {
        // The fill is abandoned where it failed; the sheet shows what it got so far.
        qWarning("Fill of MMC %d ended early: %s", mmc, e.what());
    }
    if (damaged())
        reportDamagedRead(*sheet);
}

SaveOutcome Update_DataToDbOfMmc(int mmc, int tenant, int group)
{
    SheetWindow* window = ActiveSheetWindow();
    if (!window)
        return SaveOutcome::NoSheet;
    return Update_DataToDbOfMmc(*window, mmc, tenant, group);
}

SaveOutcome Update_DataToDbOfMmc(SheetWindow& sheetWindow, int mmc, int tenant, int group)
{
    SheetWindow* window = &sheetWindow;
    if (ConfigFileReadOnly()) {
        showSaveFailed(OpenedReadOnlyText(ConfigFileReadOnlyCause()));
        return SaveOutcome::Failed;
    }
    bool saved = false;
    QString reason;  // a refused cell, or why the file could not be written
    std::vector<std::function<void()>> commitActions;
    {
        gCommitActions = &commitActions;
        BusyBoxScope busy(SheetText::BusySaving, SheetText::BusyLine2);
        try {
            // The value lists are searched once per cell: under one read lock, not one each.
            const db::ReadSnapshot reference(gDbSheetInfo.get());
            ValueLists lists(gRsSaveItemSelect, gRsSaveItemDefault, mmc);
            const SheetGroupProcs* procs = FindSheetGroup(SheetGroupOfMmc(mmc));
            if (procs && procs->save && gDbConfig) {
                db::Transaction transaction(*gDbConfig);
                saved = procs->save(*window, mmc, tenant, group);
                if (saved)
                    transaction.commit();
            }
        } catch (const SaveRefusal& e) {
            reason = e.text();
            saved = false;
        } catch (const db::WriteFailureError& e) {
            qWarning("Save of MMC %d failed: %s", mmc, e.what());
            reason = LoadTitleString(causeText(e.cause()));
            saved = false;
        } catch (const std::exception& e) {
            qWarning("Save of MMC %d failed: %s", mmc, e.what());
            saved = false;
        }
        gCommitActions = nullptr;
    }
    if (saved) {
        for (const auto& action : commitActions)
            action();
    }
    if (!saved) {
        // Named above the general text.
        showSaveFailed(reason);
        return SaveOutcome::Failed;
    }
    window->setSheetChanged(false);
    return SaveOutcome::Saved;
}

void SortGridByColumn(GridModel& grid, int firstRow, int lastRow, int keyCol)
{
    grid.setRedraw(false);
    grid.setColSort(keyCol, int(SortOrder::TextAscending));
    grid.select(firstRow, keyCol, lastRow, keyCol);
    grid.setSort(int(SortOrder::UseColSort));
    const auto hasKey = [&](int row) { return !grid.textMatrix(row, keyCol).trimmed().isEmpty(); };
    if (!hasKey(firstRow)) {
        // Blank keys sort first: lift the keyed rows above them, keeping their order.
        int destination = firstRow;
        for (int row = firstRow; row <= lastRow; ++row) {
            if (!hasKey(row))
                continue;
            if (row != destination) {
                for (int col = 0; col < grid.cols(); ++col) {
                    const QString moving = grid.textMatrix(row, col);
                    grid.setTextMatrix(row, col, grid.textMatrix(destination, col));
                    grid.setTextMatrix(destination, col, moving);
                }
            }
            ++destination;
        }
    }
    const int numberCol = grid.fixedCols() - 1;
    if (numberCol >= 0) {
        for (int row = firstRow; row <= lastRow; ++row)
            grid.setTextMatrix(row, numberCol, QString::number(row - firstRow + 1));
    }
    grid.select(0, 0);
    grid.setRedraw(true);
}

void SortGridByColumn(int firstRow, int lastRow, int keyCol)
{
    if (SheetWindow* window = ActiveSheetWindow())
        SortGridByColumn(window->grdForm(), firstRow, lastRow, keyCol);
}

} // namespace q40
