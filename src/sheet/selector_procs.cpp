#include "sheet/selector_procs.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "platform/vb/runtime.h"
#include "rules/edit_state.h"
#include "rules/validators.h"
#include "shell/targets.h"
#include "sheet/card_config.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/save_origin.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_selectors.h"
#include "sheet/sheet_window.h"
#include <QDebug>
#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>

namespace q40 {

using dialogs::MsgIcon;

namespace {

constexpr int kTextNoSuchItem = 2012;        // typed text is not in the list (title 2013)
constexpr int kTextNoSuchItemTitle = 2013;
constexpr int kTextLoadFailed = 2309;        // the system did not send the sub-item (title 2308)
constexpr int kTextLoadFailedTitle = 2308;
constexpr int kKeyEnter = 13;
constexpr int kMmc606Capacity = 200;

// A selector set back by code fires its click; that click must not act again.
bool gRestoringSelector = false;
// MMC 606 goes back to its previous value once; a value refused again stays refused.
bool gRestoring606 = false;

GroupNameFillProc& numberPlanByGroupName()
{
    static GroupNameFillProc proc;
    return proc;
}

struct Slice {
    int mmc;
    int tenant;
    int group;
};

Slice shownSlice(SheetWindow& w)
{
    return {int16_t(w.txtMmc().number()), int16_t(w.lblIndex1().number()), int16_t(w.lblIndex2().number())};
}

bool oneOf(int value, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void setBack(ComboModel& selector, int index)
{
    const bool was = gRestoringSelector;
    gRestoringSelector = true;
    try {
        selector.setListIndex(index < selector.listCount() ? index : -1);
    } catch (...) {
        gRestoringSelector = was;
        throw;
    }
    gRestoringSelector = was;
}

enum class Answer { NotAsked, Yes, No, SaveFailed };

// The save question: Yes saves the slice still shown, to the database only, so that on-line
// the send stays owed until a Save or Close sends it.
Answer offerSave(SheetWindow& w)
{
    if (!w.sheetChanged())
        return Answer::NotAsked;
    if (!AskToSaveSheet()) {
        w.setSheetChanged(false);
        return Answer::No;
    }
    const bool owedBefore = w.sendOwed();
    w.setSendOwed(true);
    const Slice shown = shownSlice(w);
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

QString indexText(const ComboModel& selector)
{
    if (selector.listIndex() < 0 || vb::Trim(selector.text()).isEmpty())
        return QStringLiteral("0");
    return QString::number(selector.listIndex());
}

void updateIndexLabels(SheetWindow& w)
{
    w.lblIndex1().setCaption(indexText(w.cboTenant()));
    w.lblIndex2().setCaption(indexText(w.cboGroup()));
}

void fillNewSlice(SheetWindow& w)
{
    gActiveSheet = &w;
    const Slice slice = shownSlice(w);
    Set_SheetOfMmc(slice.mmc, slice.tenant, slice.group);
}

// Column pages: every column from 2 on is hidden, then the page's columns get their widths.
struct ColumnSpan {
    int first;
    int last;
    int width;
};

void showColumnPage(GridModel& grid, std::initializer_list<ColumnSpan> page)
{
    for (int c = 2; c < grid.cols(); ++c)
        grid.setColWidth(c, 0);
    for (const ColumnSpan& span : page) {
        for (int c = span.first; c <= span.last && c < grid.cols(); ++c)
            grid.setColWidth(c, span.width);
    }
}

void showPageOf108(GridModel& grid, int group)
{
    switch (group) {
    case 0: showColumnPage(grid, {{2, 4, 1000}, {5, 6, 1600}, {7, 7, 2500}, {8, 8, 1600}}); break;
    case 1: showColumnPage(grid, {{9, 15, 800}}); break;
    case 2: showColumnPage(grid, {{16, 16, 2000}, {17, 17, 1600}, {18, 19, 1000}, {20, 20, 1300}, {21, 21, 1600}, {22, 22, 1300}}); break;
    case 3: showColumnPage(grid, {{23, 27, 1000}}); break;
    case 4: showColumnPage(grid, {{28, 67, 1000}}); break;
    default: showColumnPage(grid, {}); break;
    }
}

void showPageOf409(GridModel& grid, int group)
{
    switch (group) {
    case 0: showColumnPage(grid, {{2, 2, 1600}, {3, 5, 1000}, {6, 6, 1300}, {7, 8, 1600}}); break;
    case 1: showColumnPage(grid, {{9, 14, 1500}, {11, 11, 2500}}); break;
    case 2:
    case 3:
    case 4: showColumnPage(grid, {{6 * group + 3, 6 * group + 8, 1000}}); break;
    case 5: showColumnPage(grid, {{33, 62, 1000}}); break;
    default: showColumnPage(grid, {}); break;
    }
}

// MMC 606: the chosen count must fit what the ports of column 2 leave of the capacity.
void checkCapacityOf606(SheetWindow& w)
{
    GridModel& grid = w.grdForm();
    gEditAccepted = true;
    double used = 0;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        const QString text = vb::Trim(grid.textMatrix(r, 2));
        if (!text.isEmpty())
            used += vb::Val(text);
    }
    const QString chosen = QString::number(qint64(vb::Val(w.cboGroup().text())));
    // The range check puts the cell's old text back on a refusal; no cell is being edited
    // here, so the current cell keeps the text it has.
    const int row = grid.row();
    const int col = grid.col();
    const bool cellValid = row >= 0 && row < grid.rows() && col >= 0 && col < grid.cols();
    const QString cellText = cellValid ? grid.textMatrix(row, col) : QString();
    CheckNumberRange(&w, row, col, 0, kMmc606Capacity - int(used), chosen);
    if (cellValid)
        grid.setTextMatrix(row, col, cellText);
    if (!gEditAccepted) {
        if (gRestoring606)
            return;
        gRestoring606 = true;
        try {
            w.cboGroup().setListIndex(int16_t(w.lblIndex2().number()));
        } catch (...) {
            gRestoring606 = false;
            throw;
        }
        gRestoring606 = false;
        return;
    }
    w.lblIndex2().setCaption(chosen);
    w.setSheetChanged(true);
}

struct SubItem {
    int mmc;
    int itemId;
};
constexpr std::array<SubItem, 3> kSubItemsOf709 = {{{709, 112}, {7091, 113}, {7092, 114}}};

// MMC 709: the group selector switches the window between the sub-items 709, 7091 and 7092.
// Edits are saved (and sent, on-line) through the Save command first.
void switchSubItemOf709(SheetWindow& w)
{
    const Slice shown = shownSlice(w);
    if (w.sheetChanged()) {
        if (AskToSaveSheet() && w.tbrChild().buttonEnabled(SheetButton::Save)
            && SaveSheet(w) == SaveOutcome::Failed) {
            setBack(w.cboGroup(), shown.group);
            return;
        }
        w.setSheetChanged(false);
    }
    const int index = w.cboGroup().listIndex();
    if (index < 0 || index >= int(kSubItemsOf709.size()))
        return;
    const SubItem sub = kSubItemsOf709[std::size_t(index)];
    if (gOnLine) {
        SendRequestAndWait(sub.itemId, 255, QString());
        if (!gReplyOk) {
            ShowTextMessage(kTextLoadFailed, kTextLoadFailedTitle, MsgIcon::Critical);
            // The rows shown stay those of the sub-item shown, so a later Save writes them
            // where they belong.
            setBack(w.cboGroup(), shown.group);
            return;
        }
    }
    w.lblIndex2().setCaption(QString::number(index));
    w.txtMmc().setText(QString::number(sub.mmc));
    fillNewSlice(w);
}

void showGroupOf724(SheetWindow& w)
{
    const Answer answer = offerSave(w);
    if (answer == Answer::SaveFailed) {
        setBack(w.cboGroup(), shownSlice(w).group);
        return;
    }
    if (answer != Answer::NotAsked)
        gDuplicateList = QStringList{QString()};
    updateIndexLabels(w);
    const QString key = w.cboSort().list(int16_t(w.lblIndex2().number()));
    gActiveSheet = &w;
    if (numberPlanByGroupName())
        numberPlanByGroupName()(vb::Trim(key));
    else
        fillNewSlice(w);
}

// The save question before a new slice; false when the failed save keeps the slice shown.
bool settlePendingEdits(SheetWindow& w, ComboModel& selector, int shownIndex)
{
    const Answer answer = offerSave(w);
    if (answer == Answer::SaveFailed) {
        setBack(selector, shownIndex);
        return false;
    }
    if (answer == Answer::No && shownSlice(w).mmc == 806)
        RestoreSavedCardConfig();   // the card and device edits are dropped with the others
    return true;
}

void groupClick(SheetWindow& w)
{
    const Slice shown = shownSlice(w);
    GridModel& grid = w.grdForm();
    switch (shown.mmc) {
    case 108:
    case 409:
    case 835:
        if (!settlePendingEdits(w, w.cboGroup(), shown.group))
            return;
        updateIndexLabels(w);
        if (shown.mmc == 108)
            showPageOf108(grid, int16_t(w.lblIndex2().number()));
        else if (shown.mmc == 409)
            showPageOf409(grid, int16_t(w.lblIndex2().number()));
        else
            ShowPageOf835(grid, int16_t(w.lblIndex2().number()));
        return;
    case 606:
        checkCapacityOf606(w);
        return;
    case 512:
        w.lblIndex2().setCaption(QString::number(qint64(vb::Val(w.cboGroup().text()))));
        w.setSheetChanged(true);
        return;
    case 709:
    case 7091:
    case 7092:
        switchSubItemOf709(w);
        return;
    case 724:
        showGroupOf724(w);
        return;
    case 816:
    case 847:
        w.setSheetChanged(true);
        return;
    default:
        if (!settlePendingEdits(w, w.cboGroup(), shown.group))
            return;
        updateIndexLabels(w);
        fillNewSlice(w);
        return;
    }
}

} // namespace

void SheetTenantClick(SheetWindow& window)
{
    if (gRestoringSelector)
        return;
    try {
        if (!settlePendingEdits(window, window.cboTenant(), shownSlice(window).tenant))
            return;
        updateIndexLabels(window);
        fillNewSlice(window);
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
    if (keyCode != kKeyEnter || !oneOf(int(window.txtMmc().number()), {105, 304, 314, 433, 722}))
        return;
    ComboModel& group = window.cboGroup();
    const QString typed = vb::Trim(group.text());
    if (typed.isEmpty())
        return;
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
    numberPlanByGroupName() = std::move(proc);
}

// Row pages of MMC 835; some rows exist from a database version on.
namespace {

constexpr int kShownRowHeight835 = 350;

bool rowShownOn835(int row, int group)
{
    auto in = [row](int first, int last) { return row >= first && row <= last; };
    if (group == 0)
        return in(1, 7) || in(10, 12) || oneOf(row, {15, 17, 18, 20, 25, 32}) || (row == 37 && gDbVersion >= 267);
    return in(38, 44) || in(47, 49) || row == 52 || in(54, 58) || (in(59, 60) && gDbVersion >= 265)
        || (in(61, 67) && gDbVersion >= 267) || (row == 68 && gDbVersion >= 411);
}

} // namespace

void ShowPageOf835(GridModel& grid, int group)
{
    if (group != 0 && group != 1)
        return;
    // A zero height must hide the row.
    grid.setRowHeightMin(0);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        grid.setRowHeight(r, rowShownOn835(r, group) ? kShownRowHeight835 : 0);
}

} // namespace q40
