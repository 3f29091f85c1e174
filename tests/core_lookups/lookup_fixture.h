#pragma once
#include "core/capacity.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "core/port_lookup.h"
#include "platform/db/database.h"
#include "platform/paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "common/test_paths.h"

namespace q40::test {

// Writable copies of the built reference database and of the template, opened as gDbSheetInfo
// and gDbConfig, so that a test can shape the rows it needs. The globals of the configuration
// in hand start at a V4.11 file of country 1.
class LookupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        ASSERT_TRUE(m_dir.isValid());
        const QString reference = m_dir.filePath(QStringLiteral("SheetInfo_Q40.mdb"));
        const QString config = m_dir.filePath(QStringLiteral("config.QVM"));
        ASSERT_TRUE(QFile::copy(paths::sheetInfoDbPath(), reference));
        ASSERT_TRUE(QFile::copy(paths::templateDbPath(), config));
        gDbSheetInfo = db::Database::open(reference);
        gDbConfig = db::Database::open(config);
        ResetLanguageCache();
        InitCodeTables();
        gCountryId = 1;
        gSystemIndex = 1;
        gDbVersion = 411;
        gLangIndex = 0;
        gUserMode = 0;
        gOnLine = false;
        InitSystemCapacity();
        gPortTenant.clear();
        gMmcList.clear();
    }

    void TearDown() override
    {
        gDbConfig.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
        gUserMode = 0;
        gOnLine = false;
        gLangIndex = 0;
    }

    db::Database& config() { return *gDbConfig; }
    db::Database& reference() { return *gDbSheetInfo; }

    void addPlanRow(int port, int device, const QVariant& tenant1, const QVariant& tenant2)
    {
        config().execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (?, ?, ?, ?)"),
                         {port, device, tenant1, tenant2});
    }

    QTemporaryDir m_dir;
};

// An applicability string of 64 country flags with only `country` set.
inline QString onlyCountry(int country)
{
    QString flags(64, QLatin1Char('0'));
    flags[country] = QLatin1Char('1');
    return flags;
}

} // namespace q40::test
