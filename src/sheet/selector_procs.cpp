/*
 * Handles the tenant and group selectors of a sheet window. A click first settles unsaved edits,
 * then copies the selectors' indexes into lblIndex1 and lblIndex2, and then fills the sheet from
 * those labels. Until that copy the labels still name the slice on screen while the selector
 * already shows the new choice, so saving and going back both rely on the labels. An MMC's
 * description can replace these steps for its group selector. gRestoringSelector keeps a selector
 * that is set back by code from starting the whole sequence again.
 */
#include "sheet/selector_procs.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/save_origin.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_selectors.h"
#include "sheet/sheet_window.h"
#include <QDebug>
#include <exception>

namespace q40 {

using dialogs::MsgIcon;

namespace {

constexpr int kTextNoSuchItem = 2012;        // typed text is not in the list (title 2013)
constexpr int kTextNoSuchItemTitle = 2013;
constexpr int kKeyEnter = 13;

// A selector set back by code fires its click; that click must not act again.
bool gRestoringSelector = false;

// The procedure sits in a function-local static, so it exists from the first use, whichever source
// file is initialised first.
GroupNameFillProc& numberPlanByGroupName()
{
    static GroupNameFillProc proc;
    return proc;
}

// NotAsked, Yes and No let the new choice go ahead; Kept and SaveFailed hold the sheet at the
// slice shown.
enum class Answer { NotAsked,
                    Yes,
                    No,
                    Kept,
                    SaveFailed };

// The save question: Yes saves the slice still shown, to the database only, so that on-line
// the send stays owed until a Save or Close sends it. In a file opened read-only the question
// offers no save: the edits are dropped (No) or kept with the slice shown (Kept).
Answer offerSave(SheetWindow& w)
{
    if (!w.sheetChanged())
        return Answer::NotAsked;
    const dialogs::MsgResult asked = AskWhatTheSheetOwes(w, dialogs::MsgButtons::YesNo);
    if (asked == dialogs::MsgResult::Cancel)
        return Answer::Kept;
    // Any answer other than Cancel and Yes counts as No and drops the changed mark.
    if (asked != dialogs::MsgResult::Yes) {
        w.setSheetChanged(false);
        return Answer::No;
    }
    // The send is marked as owed before the save runs; the earlier state is kept so that a failed
    // save can put it back.
    const bool owedBefore = w.sendOwed();
    w.setSendOwed(true);
    // The slice to save comes from the labels, because the selector has already moved on to the
    // new choice.
    const ShownSlice shown = ShownSliceOf(w);
    gSaveByCommand = false;
    const SaveOutcome outcome = Update_DataToDbOfMmc(w, shown.mmc, shown.tenant, shown.group);
    gSaveByCommand = true;
    if (outcome != SaveOutcome::Saved) {
        w.setSendOwed(owedBefore);   // nothing was written, so nothing more is owed
        return Answer::SaveFailed;
    }
    w.setSheetChanged(false);
    return Answer::Yes;
}

// Without a chosen entry, or with a blank one, the slice index is 0, so the labels hold a number
// in either case. An entry with text at index 3 gives "3".
QString indexText(const ComboModel& selector)
{
    if (selector.listIndex() < 0 || vb::Trim(selector.text()).isEmpty())
        return QStringLiteral("0");
    return QString::number(selector.listIndex());
}

// The save question before a new slice; false when the slice shown stays (its save failed, or
// the user kept the edits that a file opened read-only cannot take).
// `asked` tells whether the user answered it.
bool settlePendingEdits(SheetWindow& w, ComboModel& selector, int shownIndex, bool* asked = nullptr)
{
    const Answer answer = offerSave(w);
    if (asked)
        *asked = answer == Answer::Yes || answer == Answer::No;
    if (answer == Answer::SaveFailed || answer == Answer::Kept) {
        SetSelectorBack(selector, shownIndex);
        return false;
    }
    // The MMC is told of dropped edits only after a No. The labels have not been updated yet, so
    // they still name the slice whose edits were dropped.
    if (answer == Answer::No) {
        if (const MmcProcs* procs = FindMmc(ShownSliceOf(w).mmc); procs && procs->editsDropped)
            procs->editsDropped();
    }
    return true;
}

void groupClick(SheetWindow& w)
{
    const ShownSlice shown = ShownSliceOf(w);
    const MmcProcs* procs = FindMmc(shown.mmc);
    // A procedure of the MMC's own comes before its groupChoice; an MMC without a description is
    // treated as Slice.
    if (procs && procs->onGroupChoice) {
        procs->onGroupChoice(w);
        return;
    }
    switch (procs ? procs->groupChoice : GroupChoice::Slice) {
    case GroupChoice::Value:
        // Here lblIndex2 takes the number that the entry's text begins with, not its index: "12"
        // gives 12 wherever it stands in the list, and text without a leading number gives 0. The
        // choice is itself an edit of the sheet, so no save question comes first.
        w.lblIndex2().setCaption(QString::number(qint64(vb::Val(w.cboGroup().text()))));
        w.setSheetChanged(true);
        return;
    case GroupChoice::Setting:
        w.setSheetChanged(true);
        return;
    case GroupChoice::Slice:
    case GroupChoice::SubItem:
        if (!settlePendingEdits(w, w.cboGroup(), shown.group))
            return;
        UpdateSliceLabels(w);
        FillShownSlice(w);
        return;
    }
}

} // namespace

ShownSlice ShownSliceOf(SheetWindow& window)
{
    return {int16_t(window.txtMmc().number()), int16_t(window.lblIndex1().number()),
            int16_t(window.lblIndex2().number())};
}

void SetSelectorBack(ComboModel& selector, int index)
{
    const bool was = gRestoringSelector;
    gRestoringSelector = true;
    try {
        // An index past the end clears the choice: with 5 entries, 4 is set as it is and 5 becomes
        // -1. The earlier flag value is put back on both ways out, so nested calls work and later
        // clicks are not ignored after an exception.
        selector.setListIndex(index < selector.listCount() ? index : -1);
    } catch (...) {
        gRestoringSelector = was;
        throw;
    }
    gRestoringSelector = was;
}

void UpdateSliceLabels(SheetWindow& window)
{
    window.lblIndex1().setCaption(indexText(window.cboTenant()));
    window.lblIndex2().setCaption(indexText(window.cboGroup()));
}

void FillShownSlice(SheetWindow& window)
{
    // Set_SheetOfMmc receives the slice but not the window, so the active sheet has to be set
    // before the call.
    gActiveSheet = &window;
    const ShownSlice slice = ShownSliceOf(window);
    Set_SheetOfMmc(slice.mmc, slice.tenant, slice.group);
}

void ShowChosenPage(SheetWindow& window, const std::function<void(GridModel& grid, int page)>& showPage)
{
    if (!settlePendingEdits(window, window.cboGroup(), ShownSliceOf(window).group))
        return;
    // The labels must be updated before the page is read from lblIndex2, otherwise the old page
    // would be shown again.
    UpdateSliceLabels(window);
    showPage(window.grdForm(), int16_t(window.lblIndex2().number()));
}

void ShowNumberPlanGroup(SheetWindow& window)
{
    bool asked = false;
    if (!settlePendingEdits(window, window.cboGroup(), ShownSliceOf(window).group, &asked))
        return;
    // Reset after a Yes or a No alike, to a list with one empty text rather than an empty list. A
    // sheet without changes is not asked about and keeps its duplicate list.
    if (asked)
        gDuplicateList = QStringList{QString()};
    UpdateSliceLabels(window);
    // The group is looked up in cboSort by the index just recorded, so both selectors must hold
    // the groups in the same order.
    const QString key = window.cboSort().list(int16_t(window.lblIndex2().number()));
    gActiveSheet = &window;
    if (numberPlanByGroupName())
        numberPlanByGroupName()(vb::Trim(key));
    else
        FillShownSlice(window);
}

void SheetTenantClick(SheetWindow& window)
{
    if (gRestoringSelector)
        return;
    // Exceptions end here with a warning and do not reach the control that raised the click.
    try {
        if (!settlePendingEdits(window, window.cboTenant(), ShownSliceOf(window).tenant))
            return;
        UpdateSliceLabels(window);
        FillShownSlice(window);
    } catch (const std::exception& e) {
        qWarning("The tenant choice ended early: %s", e.what());
    }
}

void SheetGroupClick(SheetWindow& window)
{
    if (gRestoringSelector)
        return;
    try {
        groupClick(window);
    } catch (const std::exception& e) {
        qWarning("The group choice ended early: %s", e.what());
    }
}

void SheetGroupKeyDown(SheetWindow& window, int& keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode != kKeyEnter)
        return;
    const MmcProcs* procs = FindMmc(int(window.txtMmc().number()));
    if (!procs || !procs->findsTypedEntry)
        return;
    ComboModel& group = window.cboGroup();
    const QString typed = vb::Trim(group.text());
    if (typed.isEmpty())
        return;
    // Only the typed text is trimmed, and the comparison is case-sensitive. The first match is
    // chosen through setListIndex, whose click then treats it like a choice from the list; without
    // a match the selector keeps the typed text.
    for (int i = 0; i < group.listCount(); ++i) {
        if (group.list(i) == typed) {
            group.setListIndex(i);
            return;
        }
    }
    ShowTextMessage(kTextNoSuchItem, kTextNoSuchItemTitle, MsgIcon::Information);
}

void InstallSheetSelectors()
{
    SheetSelectorHooks& hooks = sheetSelectorHooks();
    hooks.tenantClick = SheetTenantClick;
    hooks.groupClick = SheetGroupClick;
    hooks.groupKeyDown = SheetGroupKeyDown;
}

void SetNumberPlanByGroupNameProc(GroupNameFillProc proc)
{
    // An empty procedure removes the view again, and ShowNumberPlanGroup goes back to filling the
    // sheet.
    numberPlanByGroupName() = std::move(proc);
}

} // namespace q40
