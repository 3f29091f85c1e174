/*
 * Brings the program's globals, databases and dialogs into a known state around each test and
 * gives tests short ways to change them. SetUp resets the globals, opens database copies in a
 * temporary directory, loads the settings and scripts the dialogs before it shows the area and
 * installs the selectors; TearDown takes this apart with the windows first. The helpers that write
 * rows work on the open databases, so they need SetUp to have run. RegisterRecordingGroup replaces
 * a real fill and save with one that logs the slice it was asked for.
 */
#include "select_fixture.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "core/request_list.h"
#include "core/settings.h"
#include "sheet/card_config.h"
#include "sheet/layout_exceptions.h"
#include "sheet/port_rows.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_selectors.h"
#include "sheet/ui/sheet_area.h"
#include <QApplication>
#include <QFile>

namespace q40::test {

namespace {

// Runs first in SetUp and last in TearDown, so a test neither inherits globals from the one before
// nor leaves its own behind. A fixture that needs another value has to set it after SetUp.
void resetProgramState()
{
    gOpenSheetCount = 0;
    gSelectedMmc.clear();
    gSelectedPorts.clear();
    gOnLine = false;
    gPortBase = true;
    gOptOn5 = true;
    gOptOn33 = true;
    gOptOn39 = false;
    gWirelessMode = 0;
    gCountryId = 1;
    gDbVersion = 411;
    gLangIndex = 0;
    gActiveSheet = nullptr;
    gSheetChanged = false;
    gSheetSent = true;
    gMmcList.clear();
    ClearSheetGroups();
    sheetSelectorHooks() = SheetSelectorHooks{};
    SetLayoutExceptionProc({});
    // A proc may capture locals of a finished test by reference, as the number plan test's does,
    // so it must not stay set for the next one.
    SetNumberPlanByGroupNameProc({});
    ResetCardConfig();
}

} // namespace

void SelectFixture::settle()
{
    SettleEvents();
}

void SelectFixture::SetUp()
{
    resetProgramState();
    // A failed ASSERT leaves SetUp at once and GoogleTest skips the test body, but TearDown still
    // runs.
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(OpenProgramDbCopies(dir_, QStringLiteral("test.QVM")));
    ResetLanguageCache();
    SetDefaultSettings();
    LoadOptionSettings();

    scopedDialogs_ = std::make_unique<dialogs::ScopedDialogs>(dialogs_);
    area_ = ShowSheetArea(1000, 700);
    InstallSheetSelectors();
}

void SelectFixture::TearDown()
{
    // The windows go while the scripted dialogs and both databases are still in place, since
    // closing a sheet may need either.
    CloseSheetArea(area_);
    scopedDialogs_.reset();
    gDbConfig.reset();
    gDbSheetInfo.reset();
    ResetLanguageCache();
    resetProgramState();
}

void SelectFixture::setLayout(int mmc, int cols, const QString& version)
{
    // Deleting first leaves the MMC with one row, so a second call replaces the layout instead of
    // adding to it.
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM sheet_draw WHERE mmc_no = ?"), {mmc});
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM sheet_draw"));
    rs->addNew();
    rs->setField(QStringLiteral("mmc_no"), mmc);
    rs->setField(1, QStringLiteral("11"));
    rs->setField(2, 1);
    rs->setField(3, 1);
    rs->setField(4, cols);
    rs->setField(5, 1);
    rs->setField(6, QStringLiteral("0"));
    rs->setField(58, 300);
    rs->setField(QStringLiteral("Version"), version);
    rs->update();
}

void SelectFixture::setLineType(int key, const std::vector<int>& codes)
{
    SetReferenceLineType(key, QList<int>(codes.begin(), codes.end()));
}

void SelectFixture::addPort(int port, int device, std::optional<QString> tenant1, std::optional<QString> tenant2)
{
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
    rs->addNew();
    rs->setField(0, port);
    rs->setField(1, device);
    // An empty optional becomes an invalid QVariant and so Null, while an optional holding an
    // empty string is passed on as text.
    rs->setField(2, tenant1 ? QVariant(*tenant1) : QVariant());
    rs->setField(3, tenant2 ? QVariant(*tenant2) : QVariant());
    rs->update();
}

void SelectFixture::setCard(int cabinet, int slot, int card)
{
    // This only updates: a cabinet and slot that have no row in 806 do not get one.
    gDbConfig->execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = ? and slot_no = ?"),
                       {card, cabinet, slot});
}

void SelectFixture::setList(const std::vector<std::pair<int, int>>& mmcAndGroup)
{
    SetTestMmcList(mmcAndGroup);
}

void SelectFixture::openMmc(int mmc)
{
    // The ASSERT leaves this helper but not the test that called it, so callers still have to
    // check sheetOf for null.
    ASSERT_TRUE(OpenListedMmc(mmc)) << "MMC " << mmc << " is not in the list";
}

FrmChild* SelectFixture::sheetOf(int mmc) const
{
    return OpenSheetOf(mmc);
}

int SelectFixture::windowsNamed(const QString& formName) const
{
    int n = 0;
    if (SheetWindowHost* host = sheetWindowHost()) {
        for (OpenSheetWindow* w : host->openWindows())
            n += w->formName() == formName ? 1 : 0;
    }
    return n;
}

bool SelectFixture::shownText(int promptId, int titleId) const
{
    return dialogs_.shownMessage(LoadTitleString(promptId), LoadTitleString(titleId));
}

int SelectFixture::messagesWithText(int promptId) const
{
    int n = 0;
    // The count covers the whole test so far, so a test that wants only new messages compares it
    // with an earlier count.
    for (const auto& p : dialogs_.prompts(dialogs::PromptKind::MessageBox))
        n += p.prompt == LoadTitleString(promptId) ? 1 : 0;
    return n;
}

void RegisterRecordingGroup(SheetGroup group, RecordedCalls& calls, bool portRows)
{
    // Both handlers hold `calls` by reference, so it has to outlive every fill and save made
    // through this group.
    RegisterSheetGroup(group,
                       {[&calls, portRows](SheetSurface& sheet, int mmc, int tenant, int g) {
                            calls.filled.push_back({mmc, tenant, g});
                            GridModel& grid = sheet.grdForm();
                            if (portRows) {
                                CheckDeviceOfMmc(mmc, tenant);
                                return;
                            }
                            grid.setRows(grid.fixedRows() + 2);
                            // The text tells tenants apart: tenant 0 writes "0" and "1", tenant 1
                            // writes "10" and "11".
                            for (int i = 0; i < 2; ++i)
                                grid.setTextMatrix(grid.fixedRows() + i, 0, QString::number(tenant * 10 + i));
                        },
                        [&calls](SheetSurface&, int mmc, int tenant, int g) {
                            // The call is recorded even when failSave turns the result to false.
                            calls.saved.push_back({mmc, tenant, g});
                            return !calls.failSave;
                        }});
}

} // namespace q40::test
