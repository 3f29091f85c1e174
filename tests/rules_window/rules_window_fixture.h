#pragma once
#include "platform/dialogs/scripted_dialogs.h"
#include "sheet/group_registry.h"
#include "sheet/ui/frm_child.h"
#include <QMdiArea>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace q40 {
class GridView;
}

namespace q40::test {

// One row of a rule table as it stands in the reference database: the rule string, keying 0
// (per column), parameters by position.
struct RuleRow {
    QString rules;
    std::map<int, QString> params;
};

// The program around its sheet windows: a copy of the reference database (which a test may
// extend by the rows of an MMC of its own), a configuration made from the template, the
// document area of the main window, the editing rules installed as the main window installs
// them, and scripted dialogs. Sheets are opened as the tree opens them.
class RulesWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The layout of an MMC in the reference copy: its sheet_draw row (no selectors, one fixed
    // row, two fixed columns) with its column titles, in place of any it had.
    void setLayout(int mmc, int cols, const QStringList& titles);
    // Replaces the MMC's rows of a rule table (AfterEdit, BeforeEdit, KeyPressEdit).
    void setRule(const QString& table, int mmc, const RuleRow& row);
    void setLineType(int key, const QList<int>& devices);
    // A station of the configuration's number plan (table 724).
    void addStation(int port, int device, const QString& number);

    // Registers the fill of the MMC's group: one data row per port of `ports`, the port in
    // column 0, its station number in column 1, and `cells` in the columns from 2 on.
    void registerFill(const QList<int>& ports, const QStringList& cells);
    // Puts the MMC in the list and opens it as the tree does; the window in front, or null.
    FrmChild* openMmc(int mmc);

    // As the user does it on `view_`: a click into the cell, the text typed key by key, Enter.
    void typeInto(int row, int col, const QString& text);
    // The text of a cell of the grid that `view_` shows.
    QString cell(int row, int col) const;
    // The message boxes shown, as "prompt|title".
    QStringList messages() const;

    dialogs::ScriptedDialogs dialogs_;
    std::unique_ptr<dialogs::ScopedDialogs> scopedDialogs_;
    QTemporaryDir dir_;
    std::unique_ptr<QMdiArea> area_;
    // The sheet window in front, and the grid view the user clicks and types into (the window's
    // form grid, or a view a test made of its own).
    FrmChild* sheet_ = nullptr;
    GridView* view_ = nullptr;
};

} // namespace q40::test
