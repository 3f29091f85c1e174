#pragma once
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sheet/ui/frm_child.h"
#include <QMdiArea>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

class QLabel;
class QTreeWidget;

namespace q40 {
class MainWindowPort;
}

namespace q40::test {

// The configuration a sheet test works on: a new file as File > New makes it, or a copy of a
// fixture file, brought to the database version and country given.
struct SheetFile {
    int version = 411;
    int country = 1;
    QString fixture;                          // a .QVM to copy; empty: a new file
    QString passcode = QStringLiteral("1234");
};

// The program around one sheet, as a user drives it: a configuration file opened through
// File > Open, the MMC list built from the reference database, the document area of the main
// window (offscreen) with the editing rules installed, and scripted dialogs. A test opens an
// MMC as the tree does, types into cells through the editing rules, saves, reloads, closes and
// reopens the file, and reads the tables back:
//
//     useFile();
//     addStation(272, 1, "201");
//     FrmChild* sheet = open(104);
//     type(rowOfPort(272), 2, "Reception");
//     ASSERT_TRUE(save());
//     reopenFile();
//     EXPECT_EQ(stored("104", 1, "port_no = ?", {272}), "Reception");
class SheetHarness : public ::testing::Test {
protected:
    SheetHarness();
    ~SheetHarness() override;
    void SetUp() override;
    void TearDown() override;

    // ---- the file
    // Makes the configuration file and opens it. Call once per test (SetUp does not).
    void useFile(const SheetFile& file = {});
    // Closes every sheet and the file, then opens the file again through File > Open.
    void reopenFile();
    // The answer to the conversion question an older file raises on opening (No unless set).
    void answerConversion(dialogs::MsgResult answer) { conversionAnswer_ = answer; }
    QString filePath() const { return path_; }
    // A station of the number plan (table 724): its device code and its numbers in the tenants.
    void addStation(int port, int device, const QString& tenant1, const QString& tenant2 = QString());
    // Numbers a port of the file's number plan in the tenants, keeping its device code.
    void numberStation(int port, const QString& tenant1, const QString& tenant2 = QString());

    // ---- the sheet
    // Opens the MMC as the tree does (the partial-setting window is not offered) and returns the
    // sheet window in front, or null when none opened.
    FrmChild* open(int mmc);
    FrmChild* sheet() const { return sheet_; }
    GridModel& grid() const { return sheet_->grdForm(); }
    // Chooses a tenant or a group in the selectors, as a click does (the sheet is filled again).
    void selectTenant(int index);
    void selectGroup(int index);
    // As the user types: a click into the cell, the text key by key, Enter. True when the
    // editing rules kept the text in the cell.
    bool type(int row, int col, const QString& text);
    // Writes a cell as code would (no rules run) and marks the sheet changed.
    void put(int row, int col, const QString& text);
    // The Save button; true when the sheet was written.
    bool save();
    // The Reload button; the new window in front.
    FrmChild* reload();
    // Closes the sheet window without asking.
    void closeSheet();

    QString cell(int row, int col) const { return grid().textMatrix(row, col); }
    QStringList rowTexts(int row, int firstCol, int lastCol) const;
    // The data row whose column `col` holds `text` (trimmed); -1 when none.
    int rowWith(int col, const QString& text) const;
    int rowOfPort(int port) const { return rowWith(0, QString::number(port)); }

    // ---- the tables
    // Field `field` of the first record of `table` that matches `where` (bound values);
    // an invalid QVariant for Null, the text "(no record)" when none matches.
    static QVariant stored(const QString& table, int field, const QString& where = QStringLiteral("1 = 1"),
                           const QVariantList& values = {});
    static int recordCount(const QString& table, const QString& where = QStringLiteral("1 = 1"),
                           const QVariantList& values = {});
    static void execute(const QString& sql, const QVariantList& values = {});
    // Adds a record: field position to value.
    static void putRecord(const QString& table, const std::map<int, QVariant>& fields);

    // ---- what the user was told
    // The message boxes shown, as "prompt|title".
    QStringList messages() const;

    dialogs::ScriptedDialogs dialogs_;
    QTemporaryDir dir_;

private:
    void openFileAt(const QString& path);
    void findFront();

    std::unique_ptr<dialogs::ScopedDialogs> scopedDialogs_;
    std::unique_ptr<QMdiArea> area_;
    std::unique_ptr<MainWindowPort> window_;
    QWidget treePane_;
    QTreeWidget* tree_ = nullptr;
    QLabel* treeLabel_ = nullptr;
    FrmChild* sheet_ = nullptr;
    QString path_;
    QString passcode_;
    dialogs::MsgResult conversionAnswer_ = dialogs::MsgResult::No;
};

} // namespace q40::test
