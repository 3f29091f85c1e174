/*
 * Puts a working program around each test: globals at known values, database copies open, dialogs
 * answered by script and a document area to hold the sheets. A test first writes layouts, texts
 * and the MMC list, then opens sheets through openMmc and looks at the windows and the recorded
 * prompts. Much of this state is global, so it is reset both before and after a test.
 */
#include "sheet_fixture.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "shell/command_line.h"
#include "sheet/layout_exceptions.h"
#include "sheet/mmc_entries.h"
#include "sheet/sheet_edit_hooks.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_selectors.h"
#include "sheet/ui/sheet_area.h"
#include <QApplication>
#include <QFile>
#include <QTest>

namespace q40::test {

namespace {

void resetProgramState()
{
    gOpenSheetCount = 0;
    gSelectedMmc.clear();
    gOnLine = false;
    gPortBase = false;
    gOptOn5 = true;
    gOptOn33 = true;
    gOptOn39 = false;
    gWirelessMode = 0;
    gCountryId = 1;
    gDbVersion = 411;
    gLangIndex = 0;
    gWheelDisabled = false;
    // Drops the pointer without closing a window, which is why TearDown closes the area before it
    // comes here.
    gActiveSheet = nullptr;
    gSheetChanged = false;
    gSheetSent = true;
    gDisconnectAfter830 = false;
    gDisconnectAfter845 = false;
    gMmcList.clear();
    ClearSheetGroups();
    // Fresh values drop the hooks a test has set; these may hold references to its local variables
    // and must not outlive it.
    sheetEditHooks() = SheetEditHooks{};
    sheetSelectorHooks() = SheetSelectorHooks{};
    SetLayoutExceptionProc({});
    SetGridCommandProc({});
}

} // namespace

void SheetFixture::SetUp()
{
    resetProgramState();
    // A fatal failure in SetUp skips the test body, but TearDown still runs.
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(OpenProgramDbCopies(dir_, QStringLiteral("test.QVM")));
    ResetLanguageCache();
    // The display colours of a first run, as the start-up loads them.
    SetDefaultSettings();
    LoadOptionSettings();

    // In place before the area is made, so that a prompt raised from then on reaches dialogs_.
    scopedDialogs_ = std::make_unique<dialogs::ScopedDialogs>(dialogs_);
    area_ = ShowSheetArea(1000, 700);
}

// Takes things down in reverse: the sheets close while the dialogs and databases they may use are
// still there, and the globals are reset last, after closing has had its effect on them.
void SheetFixture::TearDown()
{
    CloseSheetArea(area_);
    scopedDialogs_.reset();
    gDbConfig.reset();
    gDbSheetInfo.reset();
    ResetLanguageCache();
    resetProgramState();
}

// Leaves exactly one layout row for the MMC, whereas addLayout alone can give it several.
void SheetFixture::setLayout(int mmc, const LayoutRow& row)
{
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM sheet_draw WHERE mmc_no = ?"), {mmc});
    addLayout(mmc, row);
}

void SheetFixture::addLayout(int mmc, const LayoutRow& row)
{
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM sheet_draw"));
    rs->addNew();
    rs->setField(QStringLiteral("mmc_no"), mmc);
    rs->setField(1, row.selectors);
    rs->setField(2, row.fixedCols);
    rs->setField(3, row.fixedRows);
    rs->setField(4, row.cols);
    rs->setField(5, row.rows);
    rs->setField(6, row.merge);
    if (row.sortCol)
        rs->setField(7, *row.sortCol);
    // Fields go by position: the width of column c is field 8 + c and the height of fixed row r is
    // field 58 + r. Column 49 is thus the last that fits, in field 57; column 50 would land on the
    // height of row 0.
    for (const auto& [col, width] : row.widths)
        rs->setField(8 + col, width);
    for (size_t r = 0; r < row.heights.size(); ++r)
        rs->setField(58 + int(r), row.heights[r]);
    rs->setField(QStringLiteral("Version"), row.version);
    rs->update();
}

// The old texts go even when the map is empty, which leaves the MMC without any.
void SheetFixture::setTexts(int mmc, const std::map<int, QString>& texts)
{
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM mmc_text WHERE mmc_no = ?"), {mmc});
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text"));
    for (const auto& [id, text] : texts) {
        rs->addNew();
        rs->setField(QStringLiteral("mmc_no"), mmc);
        rs->setField(QStringLiteral("text_id"), id);
        rs->setField(QStringLiteral("english"), text);
        rs->update();
    }
}

void SheetFixture::loadTreeList()
{
    gMmcList.clear();
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY english"));
    for (; !rs->eof(); rs->moveNext()) {
        // Bit 0 of the flag marks a row to take: 1 and 3 pass, 2 does not.
        if (!IsRowApplicable(*rs) || (rs->field(QStringLiteral("flag")).toInt() & 1) == 0)
            continue;
        MmcListEntry e;
        // Taken before the entry is added, so it is the entry's own position; rows passed over
        // leave no gap.
        e.index = uint8_t(gMmcList.size());
        e.msg_id = int16_t(rs->field(QStringLiteral("msg_id")).toInt());
        e.mmc_no = int16_t(rs->field(QStringLiteral("mmc_no")).toInt());
        e.mmc_group = uint8_t(rs->field(QStringLiteral("mmc_group")).toInt());
        e.text = rs->field(QStringLiteral("english")).toString();
        gMmcList.push_back(e);
    }
}

void SheetFixture::setList(const std::vector<std::pair<int, int>>& mmcAndGroup)
{
    SetTestMmcList(mmcAndGroup);
}

void SheetFixture::openMmc(int mmc)
{
    // The assertion ends this helper but not the calling test, which therefore has to check the
    // sheet it gets for null.
    ASSERT_TRUE(OpenListedMmc(mmc)) << "MMC " << mmc << " is not in the list";
}

FrmChild* SheetFixture::activeSheet() const
{
    // Null both when no window is active and when the active one is not a sheet window.
    return dynamic_cast<FrmChild*>(ActiveSheetWindow());
}

std::vector<FrmChild*> SheetFixture::openSheets() const
{
    return OpenSheetWindows();
}

FrmChild* SheetFixture::sheetOf(int mmc) const
{
    return OpenSheetOf(mmc);
}

int SheetFixture::messagesContaining(const QString& text) const
{
    int count = 0;
    // Looks at message boxes alone, not at input or file prompts, and counts a box once however
    // often the text occurs in it.
    for (const auto& p : dialogs_.prompts(dialogs::PromptKind::MessageBox)) {
        if (p.prompt.contains(text))
            ++count;
    }
    return count;
}

bool SheetFixture::shownText(int promptId, int titleId) const
{
    return dialogs_.shownMessage(LoadTitleString(promptId), LoadTitleString(titleId));
}

// The lambdas keep a reference to calls, so it must live until ClearSheetGroups() or another
// registration removes them. The save returns true, so a recorded save counts as done.
void RegisterRecordingGroups(GroupCalls& calls)
{
    for (SheetGroup group : {SheetGroup::G100, SheetGroup::G200, SheetGroup::G300, SheetGroup::G400,
                             SheetGroup::G500, SheetGroup::G600, SheetGroup::G700, SheetGroup::G720,
                             SheetGroup::G740, SheetGroup::G760, SheetGroup::G800, SheetGroup::G820,
                             SheetGroup::G840, SheetGroup::G860, SheetGroup::G900}) {
        RegisterSheetGroup(group, {[&calls, group](SheetSurface&, int mmc, int, int) {
                                       calls.filled.emplace_back(group, mmc);
                                   },
                                   [&calls, group](SheetSurface&, int mmc, int, int) {
                                       calls.saved.emplace_back(group, mmc);
                                       return true;
                                   }});
    }
}

} // namespace q40::test
