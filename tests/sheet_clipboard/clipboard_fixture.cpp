/*
 * Runs the clipboard and grid commands on a window without widgets, with a clipboard in memory and
 * small recording rules in place of the real edit hooks. An edit passes through enterCell,
 * beforeEdit, keyPressEdit and afterEdit; the text that the first puts in gOldCellText is what the
 * last restores on a refusal, so a cell must be entered before it is edited.
 */
#include "clipboard_fixture.h"
#include "common/sheet_test_support.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/text/codec.h"
#include "rules/edit_state.h"
#include "sheet/grid_commands.h"
#include "sheet/sheet_commands.h"
#include "common/test_paths.h"

namespace q40::test {

void ClipboardTest::SetUp()
{
    scoped = std::make_unique<dialogs::ScopedDialogs>(dialogs);
    scopedBoard = std::make_unique<ScopedClipboard>(board);
    gDbSheetInfo = db::Database::open((q40::test::programDir() + QStringLiteral("/DB_Q40/SheetInfo_Q40.mdb")), true);
    ResetLanguageCache();
    gLangIndex = 0;
    codec::setLanguage(0);
    gEditAccepted = true;
    // Kept before the fakes overwrite them; TearDown puts them back, since the fakes hold a
    // pointer to this fixture.
    savedHooks = sheetEditHooks();
    SheetEditHooks& hooks = sheetEditHooks();
    hooks.enterCell = [this](SheetSurface&, GridModel& grid) {
        gOldCellText = grid.textMatrix(grid.row(), grid.col());
        const bool locked = rules.readOnly.contains({grid.row(), grid.col()});
        grid.setEditable(int(locked ? EditMode::None : EditMode::KeyboardMouse));
    };
    hooks.beforeEdit = [this](SheetSurface&, GridModel& grid, int, int col, bool&) {
        ++rules.beforeEdits;
        const auto it = rules.lists.find(col);
        // An empty list is set too, or a free-text column would keep the list of the cell edited
        // before it.
        grid.setComboList(it == rules.lists.end() ? QString() : it->second);
    };
    hooks.keyPressEdit = [this](SheetSurface&, GridModel& grid, int row, int col, int& key) {
        rules.keys << QStringLiteral("%1,%2:%3@%4").arg(row).arg(col).arg(key).arg(grid.editText());
        // Key 0 discards the keystroke. It was recorded above, so refused keys appear in
        // rules.keys as well.
        if (rules.digitsOnly.contains(col) && (key < '0' || key > '9'))
            key = 0;
    };
    hooks.afterEdit = [this](SheetSurface& sheet, GridModel& grid, int row, int col) {
        gEditAccepted = true;
        rules.afterEdits << QStringLiteral("%1,%2=%3").arg(row).arg(col).arg(grid.textMatrix(row, col));
        // A refusal restores the old text, clears gEditAccepted for the command to see, and
        // returns before the sheet is marked changed. The refused text is already in afterEdits.
        if (rules.refusedTexts.contains(grid.textMatrix(row, col))) {
            dialogs::dialogs().messageBox(QStringLiteral("refused"), QStringLiteral("rule"), dialogs::MsgIcon::Critical,
                                          dialogs::MsgButtons::OK);
            grid.setTextMatrix(row, col, gOldCellText);
            gEditAccepted = false;
            return;
        }
        sheet.setSheetChanged(true);
    };
    window.connectGridEvents();
    window.txtMmc().setText(QStringLiteral("100"));
    window.focused = &window.grdForm();
    InstallGridCommands();
}

void ClipboardTest::TearDown()
{
    SetGridCommandProc({});
    sheetEditHooks() = savedHooks;
    scopedBoard.reset();
    scoped.reset();
    codec::setLanguage(0);
    gLangIndex = 0;
    gEditAccepted = true;
    gDbSheetInfo.reset();
    ResetLanguageCache();
}

void ClipboardTest::makeGrid(int rows, int cols)
{
    GridModel& grid = window.grdForm();
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // Fixed cells get texts too, so the title of column 2 reads 0.2.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
}

QStringList ClipboardTest::messages() const
{
    return ShownMessages(dialogs);
}

QString ClipboardTest::lang(int id) const
{
    return LoadTitleString(id);
}

} // namespace q40::test
