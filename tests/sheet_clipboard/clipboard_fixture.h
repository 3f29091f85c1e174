#pragma once
#include "core_values/qt_printers.h"
#include "platform/clipboard.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sheet/sheet_edit_hooks.h"
#include "sheet/sheet_window.h"
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace q40::test {

// A sheet window without widgets whose focused grid a test chooses.
class TestWindow : public SheetWindow {
public:
    GridModel* focusedGrid() override { return focused; }
    void bringToFront() override {}
    void unload() override {}
    GridModel* focused = nullptr;
};

// A small rule set standing in for the editing rules, so that the commands' own walk over the
// cells is what is tested: read-only cells, value lists by column, digit-only columns, and texts
// that the after-edit rule refuses. Every event is recorded.
struct FakeRules {
    QSet<std::pair<int, int>> readOnly;
    std::map<int, QString> lists;        // column -> ComboList
    QSet<int> digitsOnly;                // columns whose key rule takes digits only
    QSet<QString> refusedTexts;          // after-edit refuses these (old text back)
    QStringList keys;                    // "row,col:key@editText"
    QStringList afterEdits;              // "row,col=text"
    int beforeEdits = 0;
};

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // grdForm: `rows` x `cols` with one fixed row and one fixed column; cell (r, c) holds "r.c".
    void makeGrid(int rows, int cols);
    QString cell(int row, int col) { return window.grdForm().textMatrix(row, col); }
    void selectRange(int r1, int c1, int r2, int c2) { window.grdForm().select(r1, c1, r2, c2); }
    // Messages shown, as "prompt|title".
    QStringList messages() const;
    QString lang(int id) const;

    dialogs::ScriptedDialogs dialogs;
    std::unique_ptr<dialogs::ScopedDialogs> scoped;
    MemoryClipboard board;
    std::unique_ptr<ScopedClipboard> scopedBoard;
    SheetEditHooks savedHooks;
    FakeRules rules;
    TestWindow window;
};

} // namespace q40::test
