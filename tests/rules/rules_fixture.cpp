/*
 * Gives every rule test its own world: SetUp copies the reference database and the configuration
 * template into a temporary folder, sets the global state to known values, installs the rules and
 * scripted dialogs and binds the hooks to the sheet. The helpers then write rule, station and
 * group rows into those copies or swap a single rule in the MMC registry. layout() prepares the
 * grid, and edit() goes through the grid's own events so that the bound hooks run. TearDown gives
 * back what SetUp opened.
 */
#include "rules_fixture.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmcapi/mmc_registry.h"
#include "platform/text/codec.h"
#include "rules/edit_hooks.h"
#include "rules/edit_state.h"
#include <QFile>

namespace q40::test {

void RulesTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    const QString reference = dir.filePath(QStringLiteral("SheetInfo_Q40.mdb"));
    // Tests delete and insert rows freely, so they work on a copy and never on the program's own
    // database.
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("SheetInfo_Q40.mdb"), reference));
    gDbSheetInfo = db::Database::open(reference);
    // The configuration is a copy of the template, as a new file is, so the rules meet the
    // tables and the lookups the program gives them. The tables of the groups that the
    // template does not hold yet are added as their sheets lay them out.
    const QString config = dir.filePath(QStringLiteral("config.QVM"));
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("init_Q40.mdb"), config));
    gDbConfig = db::Database::open(config);
    const std::pair<const char*, const char*> groupTables[] = {
        {"601", "CREATE TABLE 601 (tenant_no BYTE, grp_no BYTE, type BYTE)"},
        {"824", "CREATE TABLE 824 (entry_no BYTE, f1 BYTE, f2 BYTE, wait_len BYTE, stn_disp BYTE)"},
    };
    for (const auto& [table, ddl] : groupTables) {
        // Only a missing table is created; one that the template already has keeps its columns and
        // rows.
        if (!gDbConfig->tableExists(QString::fromLatin1(table)))
            gDbConfig->execute(QString::fromLatin1(ddl));
    }
    ResetLanguageCache();
    // These globals outlive a test, and several tests change them, so each starts again from
    // country 1 and version 411.
    gCountryId = 1;
    gDbVersion = 411;
    gLangIndex = 0;
    codec::setLanguage(0);
    InitSystemCapacity();
    InstallSheetEditRules();
    // From here until the reset in TearDown, dialogs are answered by the test's script and
    // recorded instead of waiting for a user.
    scoped = std::make_unique<dialogs::ScopedDialogs>(dialogs);
    gOldCellText.clear();
    gEditAccepted = true;
    gPickedText.clear();
    BindSheetEditHooks(sheet, sheet.grdForm());
}

void RulesTest::TearDown()
{
    scoped.reset();
    gDbConfig.reset();
    gDbSheetInfo.reset();
    // Texts cached from the database just closed must not reach the next test.
    ResetLanguageCache();
}

void RulesTest::clearRules(const QString& table, int mmc)
{
    // A table name cannot be a bound value, so it is put into the statement text, while the MMC is
    // bound.
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM %1 WHERE mmc_no = ?").arg(table), {mmc});
}

void RulesTest::addRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params,
                        int keying, const QString& country, const QString& version)
{
    QStringList fields{QStringLiteral("mmc_no"), QStringLiteral("keying"), QStringLiteral("rules"),
                       QStringLiteral("country"), QStringLiteral("Version")};
    QVariantList values{mmc, keying, rules, country, version};
    // Each parameter adds a column named after its position, so {2, x} fills param2 with x. Names
    // and values are appended together because they are matched by order.
    for (const auto& [position, value] : params) {
        fields << QStringLiteral("param%1").arg(position);
        values << value;
    }
    InsertRow(*gDbSheetInfo, table, fields, values);
}

void RulesTest::setRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params,
                        int keying)
{
    // Removing the shipped rows first leaves the new one as the only rule, and its 64 country
    // flags, all 1, make it apply whatever country a test sets.
    clearRules(table, mmc);
    addRule(table, mmc, rules, params, keying, QString(64, QLatin1Char('1')), QStringLiteral("0000099999"));
}

void RulesTest::setLineType(int key, const QList<int>& devices)
{
    SetReferenceLineType(key, devices);
}

void RulesTest::addStation(int port, int device, const QString& tenant1, const QString& tenant2)
{
    AddNumberPlanStation(*gDbConfig, port, device, tenant1, tenant2);
}

void RulesTest::addGroup(int tenant, int group, int type)
{
    gDbConfig->execute(QStringLiteral("INSERT INTO 601 (tenant_no, grp_no, type) VALUES (?, ?, ?)"), {tenant, group, type});
}

void RulesTest::addItemText(int mmc, int textId, const QString& text)
{
    // Only the english text is filled in, which fits the language index 0 that SetUp selects.
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO item_select (mmc_no, text_id, english) VALUES (?, ?, ?)"),
                          {mmc, textId, text});
}

namespace {

// The MMC's description registered again with one rule changed.
template <typename Rule>
void replaceRule(int mmc, Rule MmcEditRules::* member, Rule rule)
{
    // The description is copied, one member is exchanged and the whole is registered again, so the
    // MMC's other rules survive. An MMC without a description starts from an empty one. The
    // registry is shared by all tests, so the change lasts until the groups are registered again.
    const MmcProcs* described = FindMmc(mmc);
    MmcProcs procs = described ? *described : MmcProcs{};
    procs.rules.*member = std::move(rule);
    RegisterMmc(mmc, std::move(procs));
}

} // namespace

void RulesTest::setAfterEditRule(int mmc, MmcAfterEditRule rule)
{
    replaceRule(mmc, &MmcEditRules::afterEdit, std::move(rule));
}

void RulesTest::setEditabilityRule(int mmc, MmcEditabilityRule rule)
{
    replaceRule(mmc, &MmcEditRules::editability, std::move(rule));
}

void RulesTest::setValueListRule(int mmc, MmcValueListRule rule)
{
    replaceRule(mmc, &MmcEditRules::valueList, std::move(rule));
}

void RulesTest::layout(int mmc, int rows, int cols, int fixedRows, int fixedCols)
{
    GridModel& grid = sheet.grdForm();
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    // The rules learn the MMC from this field, so a test that changes MMC calls layout() again.
    sheet.txtMmc().setText(QString::number(mmc));
    sheet.lblIndex1().setCaption(QStringLiteral("0"));
    sheet.lblIndex2().setCaption(QStringLiteral("0"));
    // Comes last so that preparing the sheet does not count as a change by the user.
    sheet.setSheetChanged(false);
}

void RulesTest::edit(int row, int col, const QString& text)
{
    GridModel& grid = sheet.grdForm();
    grid.select(row, col);
    grid.editCell();
    // Entering the cell decides whether it is editable, and a refused cell opens no editor. The
    // assertion then leaves edit() before any text is set, but the calling test goes on.
    ASSERT_TRUE(grid.isEditing()) << "cell " << row << "," << col << " did not open its editor";
    grid.setEditText(text);
    // Ending the edit is what hands the text to the after-edit rules.
    grid.commitEdit();
}

QStringList RulesTest::messages() const
{
    return ShownMessages(dialogs);
}

} // namespace q40::test
