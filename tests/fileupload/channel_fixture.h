#pragma once
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/link_socket.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "platform/text/codec.h"
#include "q40sim/simulator.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "common/test_paths.h"

namespace q40::test {

// A simulated system whose program storage a test fills and scripts, the program's reference
// database for the texts, the link settings pointing at the simulator, and scripted dialogs.
class ProgramStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        // Waits of a tenth of their length: a loaded machine still answers a connect within
        // 300 ms; the tests of a time-out shorten it further themselves.
        savedScale_ = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");
        ASSERT_TRUE(dir_.isValid());
        qputenv("Q40_DATA_HOME", dir_.path().toUtf8());
        gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
        ResetLanguageCache();
        codec::setLanguage(0);
        QString error;
        ASSERT_TRUE(sim_.start({}, &error)) << error.toStdString();
        link::SetPortRedirect(5003, sim_.filePort());
        gIpAddr = QStringLiteral("127.0.0.1");
    }
    void TearDown() override
    {
        HideWaitMessage();
        sim_.stop();
        link::ClearPortRedirects();
        gDbSheetInfo.reset();
        ResetLanguageCache();
        qputenv("Q40_TIME_SCALE", savedScale_);
    }

    // Time-outs of a hundredth of their length, for the tests that wait for one.
    static void shortTimeOuts() { qputenv("Q40_TIME_SCALE", "0.01"); }

    static QString text(int id) { return LoadTitleString(id); }
    // A program file on disk: a 512-byte header (program name, version, date, bytes 64-65) and
    // then `length` bytes in all, counting up.
    QString programFile(const QString& name, qint64 length, const QByteArray& programName = "MAIN GUV",
                        const QByteArray& version = "V1.2", const QByteArray& date = "2026-01-05")
    {
        QByteArray bytes(length, '\0');
        for (qint64 i = 0; i < length; ++i)
            bytes[i] = char(i % 251);
        const auto place = [&](int at, const QByteArray& value) {
            for (int i = 0; i < value.size() && at + i < length; ++i)
                bytes[at + i] = value[i];
        };
        if (length >= 512) {
            bytes.replace(0, 512, QByteArray(512, '\0'));
            place(0, programName);
            place(16, version);
            place(32, date);
            place(64, "\x01\x02");
        }
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    void storeFiles(const QList<QPair<QString, int>>& files)
    {
        sim_.editProgramStorage([&](q40sim::ProgramStorage& s) {
            for (const auto& [name, size] : files)
                s.addFile({name, QByteArray(size, 'p'), QStringLiteral("2026/01/05 10:00")});
        });
    }
    void storage(const std::function<void(q40sim::ProgramStorage&)>& edit) { sim_.editProgramStorage(edit); }
    QStringList messages() const
    {
        QStringList shown;
        for (const dialogs::Prompt& p : dialogs_.prompts(dialogs::PromptKind::MessageBox))
            shown << p.prompt + QLatin1Char('|') + p.title;
        return shown;
    }
    bool told(int promptId, int titleId) const { return messages().contains(text(promptId) + "|" + text(titleId)); }

    QByteArray savedScale_;
    QTemporaryDir dir_;
    q40sim::Simulator sim_;
    dialogs::ScriptedDialogs dialogs_;
    dialogs::ScopedDialogs scoped_{dialogs_};
};

} // namespace q40::test
