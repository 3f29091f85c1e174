/*
 * Gives each test a fresh pair of databases, a known program state and one active sheet window,
 * then drives that window as the program would. SetUp must open the databases before it adds
 * stations, because these are written by SQL through the shared gDbConfig. open() remembers the
 * MMC, tenant and group, and save() and reload() work on that same sheet, so a test has to open
 * one first. Text goes in through the grid's editor or straight into its cells, while stored() and
 * recordCount() bypass the sheet and read the file.
 */
#include "sheets_fixture.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/text/codec.h"
#include "rules/edit_hooks.h"
#include "rules/edit_state.h"
#include "sheet/group_registry.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include <QFile>

namespace q40::test {

void StationSheetsTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(OpenProgramDbCopies(dir, QStringLiteral("new.QVM")));
    ResetLanguageCache();
    gCountryId = 1;
    // Above 260, so tests that leave the version alone can store OVERRIDE WITH TONE in MMC 119.
    gDbVersion = 411;
    gLangIndex = 0;
    gOnLine = false;
    codec::setLanguage(0);
    InitSystemCapacity();
    InstallSheetEditRules();
    scoped = std::make_unique<dialogs::ScopedDialogs>(dialogs);
    gOldCellText.clear();
    gEditAccepted = true;
    window.connectGridEvents();
    gActiveSheet = &window;

    addStation(10, 1, QStringLiteral("201"), QStringLiteral("301"));
    addStation(11, 1, QStringLiteral("202"));
    addStation(12, 25, QStringLiteral("203"));
    addStation(20, 0, QStringLiteral("204"));
    addStation(500, 206, QStringLiteral("500"));
}

void StationSheetsTest::TearDown()
{
    // The global points to a member of this fixture and would dangle once the test object is gone.
    gActiveSheet = nullptr;
    scoped.reset();
    gDbConfig.reset();
    gDbSheetInfo.reset();
    ResetLanguageCache();
}

void StationSheetsTest::addStation(int port, int device, const QString& tenant1, const QString& tenant2)
{
    // A null tenant2, the default, is stored as Null, which leaves the station without a row in
    // that tenant.
    execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (?, ?, ?, ?)"),
            {port, device, tenant1, tenant2.isNull() ? QVariant() : QVariant(tenant2)});
}

void StationSheetsTest::open(int mmc, int tenant, int group)
{
    mmc_ = mmc;
    tenant_ = tenant;
    group_ = group;
    window.txtMmc().setText(QString::number(mmc));
    window.lblIndex1().setCaption(QString::number(tenant));
    window.lblIndex2().setCaption(QString::number(group));
    gActiveSheet = &window;
    Draw_SheetOfMmc(mmc, tenant, group);
    // Whatever the filling did to the flag is dropped, so a raised flag later means an edit.
    window.setSheetChanged(false);
}

void StationSheetsTest::edit(int row, int col, const QString& text)
{
    grid().select(row, col);
    grid().editCell();
    // A failed assertion leaves only this helper; the calling test runs on, so it should check the
    // outcome itself.
    ASSERT_TRUE(grid().isEditing()) << "cell " << row << "," << col << " did not open its editor";
    grid().setEditText(text);
    grid().commitEdit();
}

void StationSheetsTest::put(int row, int col, const QString& text)
{
    grid().setTextMatrix(row, col, text);
    // Raised by hand, since this path does not go through the editor.
    window.setSheetChanged(true);
}

bool StationSheetsTest::save()
{
    return Update_DataToDbOfMmc(window, mmc_, tenant_, group_) == SaveOutcome::Saved;
}

int StationSheetsTest::rowOfPort(int port)
{
    for (int row = grid().fixedRows(); row < grid().rows(); ++row)
        if (grid().textMatrix(row, 0).trimmed() == QString::number(port))
            return row;
    return -1;
}

QStringList StationSheetsTest::rowTexts(int row, int firstCol, int lastCol)
{
    QStringList texts;
    for (int col = firstCol; col <= lastCol; ++col)
        texts << cell(row, col);
    return texts;
}

QVariant StationSheetsTest::stored(const QString& table, int field, const QString& where, const QVariantList& values)
{
    // Only values can be bound to the question marks; the table name and the condition become part
    // of the SQL text.
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), values);
    if (rs->eof())
        return QStringLiteral("(no record)");
    return rs->field(field);
}

int StationSheetsTest::recordCount(const QString& table, const QString& where, const QVariantList& values)
{
    return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), values)->recordCount();
}

void StationSheetsTest::execute(const QString& sql, const QVariantList& values)
{
    gDbConfig->execute(sql, values);
}

} // namespace q40::test
