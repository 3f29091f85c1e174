#pragma once
#include "core_values/qt_printers.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "rules/mmc_rules.h"
#include "sheet/sheet_edit_hooks.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace q40::test {

// A sheet window without widgets: the models of a sheet plus the window's commands, which it
// records.
class TestSheet : public ModelSheet, public SheetWindowCommands {
public:
    TestSheet() : ModelSheet(SheetKind::Window) {}
    void ExcutetbrChildFunction(int index) override { commands.push_back(index); }
    int currentSlot() const override { return slot; }
    void setCurrentSlot(int s) override { slot = s; }

    std::vector<int> commands;
    int slot = 0;
};

// The editing rules over a copy of the program's reference database and a configuration made
// from the template (tables 601 and 824 added while it lacks them), with the rules installed,
// scripted dialogs and a sheet window whose grdForm has one fixed row and two fixed columns
// (port, station number).
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the MMC's rows of a rule table by one row: the rule string, keying 0 (per
    // column) or 1 (per row), parameters by position.
    void setRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params = {},
                 int keying = 0);
    // Adds a row after the MMC's others, with an applicability of its own.
    void addRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params,
                 int keying, const QString& country, const QString& version);
    void clearRules(const QString& table, int mmc);
    // A LineType row (replacing the key's rows).
    void setLineType(int key, const QList<int>& devices);
    void addStation(int port, int device, const QString& tenant1, const QString& tenant2 = QString());
    void addGroup(int tenant, int group, int type);
    void addItemText(int mmc, int textId, const QString& text);
    // Replace one rule of the MMC's description and keep the others (null removes the rule).
    // RegisterMmcGroups() brings the program's rules back.
    static void setAfterEditRule(int mmc, MmcAfterEditRule rule);
    static void setEditabilityRule(int mmc, MmcEditabilityRule rule);
    static void setValueListRule(int mmc, MmcValueListRule rule);

    // Lays out the sheet: rows and columns (fixed ones included), the MMC, the tenant.
    void layout(int mmc, int rows, int cols, int fixedRows = 1, int fixedCols = 2);
    // As the user does it through the grid's events: enters the cell, opens the editor, gives
    // it the text and ends the edit.
    void edit(int row, int col, const QString& text);
    QString cell(int row, int col) { return sheet.grdForm().textMatrix(row, col); }

    // The messages shown, as "prompt|title".
    QStringList messages() const;

    QTemporaryDir dir;
    dialogs::ScriptedDialogs dialogs;
    std::unique_ptr<dialogs::ScopedDialogs> scoped;
    TestSheet sheet;
};

} // namespace q40::test
