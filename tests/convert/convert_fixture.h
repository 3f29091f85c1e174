#pragma once
#include "common/program_db_copies.h"
#include "convert/conversion_context.h"
#include "convert/conversion_log.h"
#include "convert/convert_database.h"
#include "convert/old_version_file.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/wait_message.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include "common/test_paths.h"

namespace q40::test {

using dialogs::MsgIcon;
using dialogs::PromptKind;

// A program off-line with old configuration files made by the test from the template: the
// reference database and the template are copies in the test's own program folder, so a test
// may change their rows.
class ConvertFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("program/DB_Q40"))));
        ASSERT_TRUE(CopyProgramDb(QStringLiteral("SheetInfo_Q40.mdb"), m_dir.filePath(QStringLiteral("program/DB_Q40/SheetInfo_Q40.mdb"))));
        ASSERT_TRUE(CopyProgramDb(QStringLiteral("init_Q40.mdb"), m_dir.filePath(QStringLiteral("program/DB_Q40/init_Q40.mdb"))));
        qputenv("Q40_PROGRAM_DIR", m_dir.filePath(QStringLiteral("program")).toUtf8());
        gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath());
        ResetLanguageCache();
        gDbConfig.reset();
        gCountryId = 1;
        gSystemIndex = 1;
        gDbVersion = 411;
        gLangIndex = 0;
        gOnLine = false;
        gTransferMode = 0;
    }

    void TearDown() override
    {
        gDbConfig.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
        gFilePath.clear();
        gDbVersion = 411;
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString text(int id) const { return LoadTitleString(id); }

    // A file of `version` in that version's layout, opened as the configuration in hand
    // (gFilePath, gDbConfig), as the file check has it when it calls the conversion.
    QString oldFile(int version, const QString& name = {})
    {
        const QString file = path(name.isEmpty() ? QStringLiteral("v%1.QVM").arg(version) : name);
        gDbConfig.reset();
        convert::WriteOldVersionFile(paths::templateDbPath(), file, version);
        gFilePath = file;
        gDbConfig = db::Database::open(file);
        return file;
    }

    void insert(const QString& table, const QStringList& fields, const QVariantList& values)
    {
        InsertRow(*gDbConfig, table, fields, values);
    }
    // One record given by field position: values[i] into field i.
    void insertAt(const QString& table, const QVariantList& values)
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs->addNew();
        for (int i = 0; i < values.size(); ++i)
            rs->setField(i, values[i]);
        rs->update();
    }
    int rowCount(const QString& file, const QString& table)
    {
        return fieldOf(file, QStringLiteral("SELECT COUNT(*) FROM ") + table, 0).toInt();
    }
    void execute(const QString& sql, const QVariantList& params = {}) { gDbConfig->execute(sql, params); }

    // The context of the table operations, on the file itself.
    convert::ConversionContext context(const QString& file)
    {
        return {file, paths::templateDbPath(), &m_log};
    }

    static int versionOf(const QString& file)
    {
        auto db = db::Database::open(file, true);
        return db->openRecordset(QStringLiteral("SELECT * FROM file_info"))->field(0).toInt();
    }
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString logText()
    {
        return QString::fromLatin1(bytesOf(convert::ConversionLog::defaultPath()));
    }
    // The step titles of the log, in order: "2.65", "4.10" ...
    static QStringList loggedSteps()
    {
        QStringList steps;
        for (const QString& line : logText().split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("[ Database conversion to V")))
                steps << line.mid(26, 4);
        return steps;
    }
    QVariant fieldOf(const QString& file, const QString& sql, int field, const QVariantList& params = {})
    {
        auto db = db::Database::open(file, true);
        auto rs = db->openRecordset(sql, params);
        return rs->eof() ? QVariant(QStringLiteral("<no record>")) : rs->field(field);
    }

    // The messages shown, for a failure's report.
    std::string messages() const
    {
        QStringList texts;
        for (const auto& prompt : m_dialogs.prompts(PromptKind::MessageBox))
            texts << prompt.prompt;
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    QTemporaryDir m_dir;
    dialogs::ScriptedDialogs m_dialogs;
    dialogs::ScopedDialogs m_scoped{m_dialogs};
    convert::ConversionLog m_log;
};

} // namespace q40::test
