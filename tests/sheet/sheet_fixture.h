#pragma once
#include "common/program_db_copies.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sheet/group_registry.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/ui/frm_child.h"
#include <QApplication>
#include <QMdiArea>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace q40::test {

// One sheet_draw row as a test writes it; fields left out stay Null.
struct LayoutRow {
    QString selectors = QStringLiteral("00");
    int fixedCols = 1;
    int fixedRows = 1;
    int cols = 3;
    int rows = 1;
    QString merge = QStringLiteral("0");
    std::optional<int> sortCol;
    std::map<int, int> widths;                 // column -> twips
    std::vector<int> heights = {300};          // fixed rows 0, 1, ...
    QString version = QStringLiteral("0000099999");
};

// A program as the sheet window sees it: the reference database (a copy of the generated one,
// which a test may change), a configuration made from the template, the MMC list of the tree,
// a main window with its document area, and scripted dialogs.
class SheetFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the layout and the texts of an MMC in the reference copy.
    void setLayout(int mmc, const LayoutRow& row);
    void addLayout(int mmc, const LayoutRow& row);   // after the rows already there
    void setTexts(int mmc, const std::map<int, QString>& texts);
    // Builds gMmcList from TREE_TEXT as the tree does (tree rows, in title order).
    void loadTreeList();
    // Replaces the MMC list: one entry per (mmc, group), msg_id = position + 1.
    void setList(const std::vector<std::pair<int, int>>& mmcAndGroup);

    // Chooses the list entry of an MMC and opens it as the tree does.
    void openMmc(int mmc);
    FrmChild* activeSheet() const;
    std::vector<FrmChild*> openSheets() const;
    FrmChild* sheetOf(int mmc) const;
    // Message boxes shown so far whose prompt contains the text.
    int messagesContaining(const QString& text) const;
    bool shownText(int promptId, int titleId) const;

    dialogs::ScriptedDialogs dialogs_;
    std::unique_ptr<dialogs::ScopedDialogs> scopedDialogs_;
    QTemporaryDir dir_;
    std::unique_ptr<QMdiArea> area_;
};

// Records the calls of a registered group.
struct GroupCalls {
    std::vector<std::pair<SheetGroup, int>> filled;   // (group, MMC)
    std::vector<std::pair<SheetGroup, int>> saved;
};

// Registers a fill and save for each dispatch group that records the MMC it was called with.
void RegisterRecordingGroups(GroupCalls& calls);

} // namespace q40::test
