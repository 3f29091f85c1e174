#pragma once
#include "core_values/qt_printers.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sheet/sheet_window.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace q40::test {

// A sheet window without widgets: nothing to raise or unload.
class WidgetlessSheetWindow : public SheetWindow {
public:
    void bringToFront() override {}
    void unload() override {}
};

// A new configuration file made from the template, with a few stations in its number plan,
// the program's reference database, the sheet groups and editing rules installed, and one
// sheet window (without widgets) that the tests open MMCs in, edit through the grid's events,
// save and reload.
class StationSheetsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Station ports of the number plan: 10 and 11 keysets (201, 202; tenant 2: 301, -),
    // 12 a keyset (203), 20 a single-line phone (204), 500 a station group (500).
    static constexpr int kPortA = 10;
    static constexpr int kPortB = 11;

    void addStation(int port, int device, const QString& tenant1, const QString& tenant2 = QString());

    // Lays out and fills the MMC's sheet for the tenant and group, as opening it does.
    void open(int mmc, int tenant = 0, int group = 0);
    // Fills the sheet again from the file.
    void reload() { open(mmc_, tenant_, group_); }
    // Enters the cell, opens its editor, types the text and ends the edit.
    void edit(int row, int col, const QString& text);
    // Writes a cell as code would (no rules run), for texts the editor would not let through.
    void put(int row, int col, const QString& text);
    // Saves the sheet; true when it was written.
    bool save();

    GridModel& grid() { return window.grdForm(); }
    QString cell(int row, int col) { return grid().textMatrix(row, col); }
    // The data row of a port; -1 when the sheet has none.
    int rowOfPort(int port);
    QStringList rowTexts(int row, int firstCol, int lastCol);

    // A field of the first record of a table that matches `where` (bound values); an invalid
    // QVariant for Null, and the text "(no record)" when none matches.
    QVariant stored(const QString& table, int field, const QString& where, const QVariantList& values);
    int recordCount(const QString& table, const QString& where, const QVariantList& values);
    void execute(const QString& sql, const QVariantList& values = {});

    QTemporaryDir dir;
    dialogs::ScriptedDialogs dialogs;
    std::unique_ptr<dialogs::ScopedDialogs> scoped;
    WidgetlessSheetWindow window;

private:
    int mmc_ = 0;
    int tenant_ = 0;
    int group_ = 0;
};

} // namespace q40::test
