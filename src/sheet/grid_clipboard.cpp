// Cut, Copy and Paste of the sheet window.
#include "rules/mmc_rules.h"
#include "core/lang.h"
#include "core/wait_message.h"
#include "data/field_positions.h"
#include "platform/clipboard.h"
#include "platform/text/codec.h"
#include "rules/edit_state.h"
#include "mmcapi/mmc_registry.h"
#include "rules/key_press.h"
#include "sheet/clipboard_text.h"
#include "sheet/grid_commands.h"
#include "sheet/sheet_messages.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace q40 {

namespace {

constexpr int kTextBusySecondLine = 343;
constexpr int kTextBusyCopying = 344;
constexpr int kTextBusyPasting = 345;
constexpr int kTextPasteRefused = 2036;
constexpr int kTextPasteRefusedTitle = 2024;

// Repainting off for the length of a command, on again however it ends.
class RedrawPause {
public:
    explicit RedrawPause(GridModel& grid) : grid_(grid) { grid_.setRedraw(false); }
    ~RedrawPause() { grid_.setRedraw(true); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    GridModel& grid_;
};

bool cursorInScrollableCells(const GridModel& grid)
{
    return grid.col() >= grid.fixedCols() && grid.col() < grid.cols() && grid.row() >= grid.fixedRows()
           && grid.row() < grid.rows();
}

bool isEditable(const GridModel& grid)
{
    return grid.editable() != int(EditMode::None);
}

int mmcOf(SheetWindow& window)
{
    return int(vb::Val(window.txtMmc().text()));
}

void copyRange(GridModel& grid, const CellRange& range)
{
    clipboard().clear();
    clipboard().setText(RangeToClipboardText(grid, range));
}

// One paste: walks the rows of the range, taking the lines of the clipboard text in turn, and
// within a row the shown columns, taking the cells of the line in turn; both start over when
// the text runs out, so a short text fills a larger range.
class PasteRun {
public:
    PasteRun(SheetWindow& window, GridModel& grid, QStringList lines)
        : window_(window), grid_(grid), calls_(window, grid), lines_(std::move(lines)), mmc_(mmcOf(window))
    {
    }

    void run(CellRange range)
    {
        if (range.isSingleCell())
            range = grownRange(range);
        window_.setSheetChanged(true);
        SetWaitProgressMax(range.bottom - range.top + 1);
        int i = 0;
        for (int r = range.top; r <= range.bottom; ++r) {
            if (grid_.rowShown(r)) {
                if (lines_.at(i).isEmpty())
                    return;   // an empty line ends the paste
                if (!pasteRow(r, range.left, range.right, ClipboardCells(lines_.at(i))))
                    return;
                i = nextIndex(i, lines_);
            }
            SetWaitProgress(r - range.top + 1);
        }
        grid_.select(range.top, range.left, range.bottom, range.right);
        if (const MmcProcs* procs = FindMmc(mmc_); procs && procs->afterPaste)
            procs->afterPaste(grid_);
    }

private:
    // A single selected cell grows to the size of the text, within the grid.
    CellRange grownRange(CellRange range) const
    {
        const int lineCount = int(lines_.size()) - (lines_.last().isEmpty() ? 1 : 0);
        const int cellCount = int(ClipboardCells(lines_.first()).size());
        range.bottom = std::min(range.top + lineCount - 1, grid_.rows() - 1);
        range.right = std::min(range.left + cellCount - 1, grid_.cols() - 1);
        return range;
    }

    // The next index of a list that starts over at its end; an empty last entry (left by a
    // closing separator) is never used.
    static int nextIndex(int index, const QStringList& list)
    {
        const int count = int(list.size());
        index = (index + 1) % count;
        if (index == count - 1 && list.at(index).isEmpty())
            index = (index + 1) % count;
        return index;
    }

    bool pasteRow(int r, int left, int right, const QStringList& cells)
    {
        int j = 0;
        for (int c = left; c <= right; ++c) {
            if (!grid_.colShown(c))
                continue;
            if (!pasteCell(r, c, cells.at(j)))
                return false;
            grid_.showCell(r, c);
            j = nextIndex(j, cells);
            QCoreApplication::processEvents();
        }
        return true;
    }

    bool refuse()
    {
        ShowTextMessage(kTextPasteRefused, kTextPasteRefusedTitle, dialogs::MsgIcon::Critical);
        return false;
    }

    bool pasteCell(int r, int c, const QString& text)
    {
        grid_.select(r, c);
        calls_.beforeEdit(r, c);
        if (!isEditable(grid_))
            return refuse();
        const QString list = grid_.comboList();
        if (!list.isEmpty()) {
            const QStringList items = list.split(QLatin1Char('|'));
            if (!items.contains(text))
                return refuse();
            // A text taken from the list passes the after-edit rule a choice from the list passes.
            grid_.setTextMatrix(r, c, text);
            calls_.afterEdit(r, c);
            return gEditAccepted;
        }
        if (!keysAccepted(r, c, text))
            return refuse();
        grid_.setTextMatrix(r, c, text);
        calls_.afterEdit(r, c);
        // A refusing rule has shown its message and put the old text back.
        return gEditAccepted;
    }

    // The text passes the cell's typing rule: as a whole on the sheets that check whole texts,
    // otherwise byte by byte in the current code page, each byte a key typed after the ones
    // before it.
    bool keysAccepted(int r, int c, const QString& text)
    {
        if (EditRulesOfMmc(mmc_).pasteChecksWholeText)
            return CheckTextByKeyPressEdit(mmc_, r, c, text);
        const QByteArray bytes = codec::toAnsi(text);
        grid_.editCell();
        bool accepted = true;
        for (int k = 0; k < bytes.size() && accepted; ++k) {
            // The editor holds what was typed before this key, as it does while the user types.
            grid_.setEditText(codec::fromAnsi(bytes.left(k)));
            accepted = calls_.keyPress(r, c, std::uint8_t(bytes.at(k))) != 0;
        }
        grid_.cancelEdit();
        return accepted;
    }

    SheetWindow& window_;
    GridModel& grid_;
    GridEditCalls calls_;
    QStringList lines_;
    int mmc_;
};

} // namespace

void CopyCells(SheetWindow&, GridModel& grid)
{
    RedrawPause pause(grid);
    BusyBoxScope busy(kTextBusyCopying, kTextBusySecondLine);
    if (!cursorInScrollableCells(grid))
        return;
    copyRange(grid, grid.getSelection());
}

void CutCells(SheetWindow& window, GridModel& grid)
{
    RedrawPause pause(grid);
    BusyBoxScope busy(kTextBusyCopying, kTextBusySecondLine);
    if (!cursorInScrollableCells(grid))
        return;
    const CellRange range = grid.getSelection();
    copyRange(grid, range);
    window.setSheetChanged(true);
    GridEditCalls calls(window, grid);
    for (int r = range.top; r <= range.bottom; ++r) {
        if (!grid.rowShown(r))
            continue;
        for (int c = range.left; c <= range.right; ++c) {
            if (!grid.colShown(c))
                continue;
            grid.select(r, c);
            if (!isEditable(grid))
                continue;
            calls.beforeEdit(r, c);
            // A cell with a value list keeps its value; only free text is emptied.
            if (grid.comboList().isEmpty())
                grid.setTextMatrix(r, c, QString());
            calls.afterEdit(r, c);
        }
    }
}

void PasteCells(SheetWindow& window, GridModel& grid)
{
    RedrawPause pause(grid);
    BusyBoxScope busy(kTextBusyPasting, kTextBusySecondLine);
    if (!cursorInScrollableCells(grid))
        return;
    const CellRange range = grid.getSelection();
    QStringList lines = ClipboardLines(clipboard().text());
    if (lines.isEmpty())
        return;
    PasteRun(window, grid, std::move(lines)).run(range);
}

} // namespace q40
