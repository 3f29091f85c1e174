#pragma once
#include "common/program_db_copies.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sheet/group_registry.h"
#include "sheet/ui/frm_child.h"
#include <QMdiArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace q40::test {

// A program as the selectors, the port rows and the partial-setting window see it: a copy of
// the generated reference database (which a test may change), a configuration made from the
// template, an MMC list, a document area for the windows and scripted dialogs.
class SelectFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sheet_draw row of an MMC: one fixed row and column, `cols` columns, both selectors.
    void setLayout(int mmc, int cols = 3, const QString& version = QStringLiteral("0000099999"));
    // Replaces the LineType rows of a key by one row of these device codes.
    void setLineType(int key, const std::vector<int>& codes);
    // A row of table 724 (empty optional: Null).
    void addPort(int port, int device, std::optional<QString> tenant1, std::optional<QString> tenant2 = std::nullopt);
    // The card in a slot of table 806.
    void setCard(int cabinet, int slot, int card);
    // One entry per (mmc, tree group), msg_id = position + 1.
    void setList(const std::vector<std::pair<int, int>>& mmcAndGroup);

    void openMmc(int mmc);
    FrmChild* sheetOf(int mmc) const;
    int windowsNamed(const QString& formName) const;
    bool shownText(int promptId, int titleId) const;
    int messagesWithText(int promptId) const;
    static void settle();

    dialogs::ScriptedDialogs dialogs_;
    std::unique_ptr<dialogs::ScopedDialogs> scopedDialogs_;
    QTemporaryDir dir_;
    std::unique_ptr<QMdiArea> area_;
};

// A fill and save for a dispatch group that record each call's slice.
struct Slice {
    int mmc;
    int tenant;
    int group;
    bool operator==(const Slice&) const = default;
};
struct RecordedCalls {
    std::vector<Slice> filled;
    std::vector<Slice> saved;
    bool failSave = false;
};
// The fill lays the port rows out (CheckDeviceOfMmc) when `portRows` is set, else writes two rows.
void RegisterRecordingGroup(SheetGroup group, RecordedCalls& calls, bool portRows = false);

} // namespace q40::test
