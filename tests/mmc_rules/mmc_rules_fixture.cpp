/*
 * Builds a fresh world for each rule test: a temporary copy of the reference database, a small
 * configuration database, reset globals and a sheet whose edits run the installed rules. A test
 * adds stations and rule rows, calls layout() and fills cells with put(), then lets edit() drive
 * the real editor and reads the outcome from the cells, gEditAccepted and messages(). The
 * databases and the pick list hook are global, so TearDown must release what SetUp installed.
 */
#include "mmc_rules_fixture.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/text/codec.h"
#include "rules/edit_hooks.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "sheet/sheet_edit_hooks.h"
#include <QFile>

namespace q40::test {

void MmcRulesTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    const QString reference = dir.filePath(QStringLiteral("SheetInfo_Q40.mdb"));
    // Tests rewrite rule rows, so they work on a copy and leave the program's database as it was.
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("SheetInfo_Q40.mdb"), reference));
    gDbSheetInfo = db::Database::open(reference);
    gDbConfig = db::Database::create(dir.filePath(QStringLiteral("config.mdb")));
    // The inserts below name no columns, so the column order here must match the order of their
    // values.
    for (const char* ddl : {
             "CREATE TABLE 724 (port_no SHORT, Device BYTE, tenant1_no TEXT(10), tenant2_no TEXT(10))",
             "CREATE TABLE 715 (tenant_no BYTE, msg_no BYTE, msg_text TEXT(24))",
             "CREATE TABLE 221 (port_no SHORT, type BYTE)",
             "CREATE TABLE 217 (port_no SHORT, pair_port SHORT)",
             "CREATE TABLE 601 (tenant_no BYTE, grp_no BYTE, type BYTE)",
             "CREATE TABLE 824 (entry_no BYTE, f1 BYTE, f2 BYTE, wait_len BYTE, stn_disp BYTE)",
             "CREATE TABLE 806 (cabinet_no BYTE, slot_no BYTE, card_id BYTE)"})
        gDbConfig->execute(QString::fromLatin1(ddl));
    // Texts cached by an earlier test must not outlive the database they were read from.
    ResetLanguageCache();
    gCountryId = 1;
    gDbVersion = 411;
    gLangIndex = 0;
    codec::setLanguage(0);
    InitSystemCapacity();
    InstallSheetEditRules();
    scoped = std::make_unique<dialogs::ScopedDialogs>(dialogs);
    // The hook captures this fixture, so it has to be removed before the fixture goes. It answers
    // at once with pick, where an empty text means no choice.
    SetPickListWindow([this](const QStringList& items) {
        offered = items;
        ++pickListShown;
        gPickedText = pick;
    });
    // These globals outlive a test, so each one starts from an accepted, empty state.
    gOldCellText.clear();
    gEditAccepted = true;
    gPickedText.clear();
    BindSheetEditHooks(sheet, sheet.grdForm());
}

void MmcRulesTest::TearDown()
{
    // The hook and the dialogs go first, then the databases; the cache is emptied last so that no
    // text of the closed copy remains.
    SetPickListWindow(nullptr);
    scoped.reset();
    gDbConfig.reset();
    gDbSheetInfo.reset();
    ResetLanguageCache();
}

void MmcRulesTest::setRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params)
{
    SetReferenceRule(table, mmc, rules, params);
}

void MmcRulesTest::setLineType(int key, const QList<int>& devices)
{
    SetReferenceLineType(key, devices);
}

void MmcRulesTest::addStation(int port, int device, const QString& tenant1, const QString& tenant2)
{
    AddNumberPlanStation(*gDbConfig, port, device, tenant1, tenant2);
}

// A null text stores a message row without a text, which differs from having no row at all.
void MmcRulesTest::addMessage(int tenant, int msgNo, const QVariant& text)
{
    gDbConfig->execute(QStringLiteral("INSERT INTO 715 VALUES (?, ?, ?)"), {tenant, msgNo, text});
}

void MmcRulesTest::addStationType(int port, int type)
{
    gDbConfig->execute(QStringLiteral("INSERT INTO 221 VALUES (?, ?)"), {port, type});
}

void MmcRulesTest::layout(int mmc, int rows, int cols, int fixedRows, int fixedCols)
{
    GridModel& grid = sheet.grdForm();
    // Shrinking to the fixed rows first drops the old data rows, so a second layout in the same
    // test starts with empty ones.
    grid.setRows(fixedRows);
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    sheet.txtMmc().setText(QString::number(mmc));
    sheet.lblIndex1().setCaption(QStringLiteral("0"));
    sheet.lblIndex2().setCaption(QStringLiteral("0"));
    // Comes last, so that only edits made after the layout count as changes.
    sheet.setSheetChanged(false);
}

// A failed assertion here ends only this helper; the calling test goes on.
void MmcRulesTest::edit(int row, int col, const QString& text)
{
    GridModel& grid = sheet.grdForm();
    // The editor opens on the current cell, so the selection must come first.
    grid.select(row, col);
    grid.editCell();
    ASSERT_TRUE(grid.isEditing()) << "cell " << row << "," << col << " did not open its editor";
    grid.setEditText(text);
    grid.commitEdit();
}

QString MmcRulesTest::cell(int row, int col) const
{
    return const_cast<ModelSheet&>(sheet).grdForm().textMatrix(row, col);
}

// Writes straight into the grid: no editor opens, no rule runs and the sheet is not marked as
// changed.
void MmcRulesTest::put(int row, int col, const QString& text)
{
    sheet.grdForm().setTextMatrix(row, col, text);
}

QStringList MmcRulesTest::messages() const
{
    return ShownMessages(dialogs);
}

} // namespace q40::test
