/*
 * Gives each sheet exception test a fresh setting: a private copy of the reference database, a new
 * configuration database, known values in the program's globals and an active sheet with a small
 * grid. The add and clear helpers shape the rows that the code under test will read, and the list
 * helpers read back what the selectors hold after a layout. Because that code works through shared
 * globals, SetUp assigns them before the test body, and TearDown releases the databases, the
 * dialogs and the sheet pointer afterwards.
 */
#include "exception_fixture.h"
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/request_list.h"
#include "mmc/720/key_pages.h"
#include "sheet/sheet_globals.h"
#include <QFile>

namespace q40::test {

void ExceptionTest::SetUp()
{
    // A failed ASSERT leaves SetUp at once. googletest then skips the test body but still runs
    // TearDown, which must therefore cope with handles that were never opened.
    ASSERT_TRUE(dir.isValid());
    const QString reference = dir.filePath(QStringLiteral("SheetInfo_Q40.mdb"));
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("SheetInfo_Q40.mdb"), reference));
    gDbSheetInfo = db::Database::open(reference);
    gDbConfig = db::Database::create(dir.filePath(QStringLiteral("config.mdb")));
    for (const char* ddl : {
             "CREATE TABLE 724 (port_no SHORT, Device BYTE, tenant1_no TEXT(10), tenant2_no TEXT(10))",
             "CREATE TABLE 611 (port_no SHORT, status BYTE)",
             "CREATE TABLE 612 (port_no SHORT, status BYTE)"})
        gDbConfig->execute(QString::fromLatin1(ddl));
    ResetLanguageCache();
    gCountryId = 1;
    gDbVersion = 411;
    gLangIndex = 0;
    gWirelessMode = 0;
    gOptOn5 = false;
    gOptLimit25 = 500;
    InitSystemCapacity();
    gSelectedPorts.clear();
    gKeyStationList.clear();
    gKeySetList.clear();
    scoped = std::make_unique<dialogs::ScopedDialogs>(dialogs);
    gActiveSheet = &sheet;
    sheet.grdForm().setRows(2);
    sheet.grdForm().setCols(3);
    sheet.grdForm().setFixedRows(1);
    sheet.grdForm().setFixedCols(1);
}

void ExceptionTest::TearDown()
{
    // The sheet is a member of the fixture and is destroyed with it, so the global pointer must
    // not outlive the test.
    gActiveSheet = nullptr;
    gSelectedPorts.clear();
    scoped.reset();
    // The database handles go first; the temporary directory removes their files only later, when
    // the fixture itself is destroyed.
    gDbConfig.reset();
    gDbSheetInfo.reset();
    ResetLanguageCache();
    gDbVersion = 411;
}

void ExceptionTest::addStation(int port, int device, const QVariant& tenant1, const QVariant& tenant2)
{
    AddNumberPlanStation(*gDbConfig, port, device, tenant1, tenant2);
}

void ExceptionTest::addLineType(int key, const QList<int>& devices)
{
    AddReferenceLineType(key, devices);
}

void ExceptionTest::addDevice(int deviceId, int keys, const QString& country)
{
    // Without a country the column is left out of the insert, so it keeps the table's default
    // instead of holding an empty text.
    if (country.isEmpty())
        gDbSheetInfo->execute(QStringLiteral("INSERT INTO device_define (device_id, name, kind, port) VALUES (?, ?, 0, ?)"),
                              {deviceId, QStringLiteral("DEV%1").arg(deviceId), keys});
    else
        gDbSheetInfo->execute(
            QStringLiteral("INSERT INTO device_define (device_id, name, kind, port, country) VALUES (?, ?, 0, ?, ?)"),
            {deviceId, QStringLiteral("DEV%1").arg(deviceId), keys, country});
}

void ExceptionTest::addItemInfo(int mmc, int id, const QString& text, const QVariant& defaultText, const QString& version)
{
    gDbSheetInfo->execute(
        QStringLiteral("INSERT INTO item_info (mmc_no, Id, english, Default, Version) VALUES (?, ?, ?, ?, ?)"),
        {mmc, id, text, defaultText, version});
}

void ExceptionTest::addItemSelect(int mmc, int textId, const QString& english, const QString& version)
{
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO item_select (mmc_no, text_id, english, Version) VALUES (?, ?, ?, ?)"),
                          {mmc, textId, english, version});
}

void ExceptionTest::addSheetText(int mmc, int textId, const QString& english)
{
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO mmc_text (mmc_no, text_id, english) VALUES (?, ?, ?)"),
                          {mmc, textId, english});
}

void ExceptionTest::clearReference(const QString& table, int mmc)
{
    // A placeholder can stand for a value but not for a table name, so the name goes into the SQL
    // text and only the MMC number is bound.
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM %1 WHERE mmc_no = ?").arg(table), {mmc});
}

QStringList ExceptionTest::groupEntries()
{
    QStringList entries;
    for (int i = 0; i < sheet.cboGroup().listCount(); ++i)
        entries << sheet.cboGroup().list(i);
    return entries;
}

QStringList ExceptionTest::sortEntries()
{
    QStringList entries;
    for (int i = 0; i < sheet.cboSort().listCount(); ++i)
        entries << sheet.cboSort().list(i);
    return entries;
}

QString ExceptionTest::lang(int id)
{
    return LoadTitleString(id);
}

} // namespace q40::test
