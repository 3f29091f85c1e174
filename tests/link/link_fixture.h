#pragma once
#include "core/globals.h"
#include "core/lang.h"
#include "core/request_list.h"
#include "core/settings.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/timing.h"
#include "q40sim/simulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include "common/test_paths.h"

namespace q40::test {

inline QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

// A fresh copy of the template, writable.
inline QString copyTemplate(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    QFile::copy(programDbPath("init_Q40.mdb"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The reference database of the build, the working copy as the configuration database, and a
// simulator on free loopback ports serving a configuration of its own. The program's link ports
// 5000 and 5200 are redirected to the simulator's.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No test waits the full 30 s. Replies get a tenth of it (3 s), so that a busy machine
        // does not fail a test by a time-out it does not look for; the tests of the time-outs
        // call fastTimeOuts().
        savedTimeScale = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");
        gDbSheetInfo = db::Database::open(programDbPath("SheetInfo_Q40.mdb"), true);
        ResetLanguageCache();
        gDbVersion = 411;
        gCountryId = 1;
        gUserMode = 0;
        gTransferMode = 0;
        gOnLine = false;
        gSelectedPorts.clear();
        workPath = copyTemplate(dir, QStringLiteral("workdb_Q40.mdb"));
        gDbConfig = db::Database::open(workPath);
        systemPath = copyTemplate(dir, QStringLiteral("system.QVM"));
        prepareSystem();

        q40sim::Simulator::Options options;
        options.configPath = systemPath;
        options.referencePath = programDbPath("SheetInfo_Q40.mdb");
        q40sim::Identity id;
        id.passcode = QStringLiteral("4321");
        options.identity = id;
        QString error;
        ASSERT_TRUE(sim.start(options, &error)) << error.toStdString();
        link::SetPortRedirect(link::kLinkPort, sim.linkPort());
        link::SetPortRedirect(link::kReloginPort, sim.reloginPort());
        gIpAddr = QStringLiteral("127.0.0.1");
    }

    void TearDown() override
    {
        if (savedTimeScale.isEmpty())
            qunsetenv("Q40_TIME_SCALE");
        else
            qputenv("Q40_TIME_SCALE", savedTimeScale);
        link::ShutdownLink();
        link::ClearPortRedirects();
        gOnLine = false;
        gSelectedPorts.clear();
        sim.stop();
        gDbConfig.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
    }

    // Time-outs at a hundredth: 300 ms for a reply.
    static void fastTimeOuts() { qputenv("Q40_TIME_SCALE", "0.01"); }

    // Rows the simulated system holds before it starts (the system's own configuration).
    virtual void prepareSystem() {}

    // Runs the event loop until `done` or a few seconds have passed. `done` may read what the
    // simulator's thread writes, so it is polled rather than woken by an event of this thread.
    static bool eventually(const std::function<bool()>& done, int ms = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms)
                return false;
            timing::pause(2);
        }
        return true;
    }

    // Connected and the session started, on-line as the Link menu leaves it.
    void goOnLine()
    {
        ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
        gOnLine = true;
    }

    QList<QByteArray> sentFrames(int itemId, int op = link::OpRequest) const
    {
        QList<QByteArray> out;
        for (const QByteArray& f : sim.framesFromProgram())
            if (link::ReadFrameHeader(f).itemId == itemId && static_cast<std::uint8_t>(f.at(3)) == op)
                out.append(f);
        return out;
    }

    int countFromProgram(const std::function<bool(const link::FrameHeader&)>& match) const
    {
        int n = 0;
        for (const QByteArray& f : sim.framesFromProgram())
            n += match(link::ReadFrameHeader(f)) ? 1 : 0;
        return n;
    }

    // Rows of the working copy; read from its file when going off-line has closed it.
    std::vector<QVariantList> configRows(const QString& table) const
    {
        std::vector<QVariantList> rows;
        std::unique_ptr<db::Database> file;
        db::Database* config = gDbConfig.get();
        if (!config) {
            file = db::Database::open(workPath, true);
            config = file.get();
        }
        auto rs = config->openRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (; !rs->eof(); rs->moveNext()) {
            QVariantList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row.append(rs->field(i));
            rows.push_back(row);
        }
        return rows;
    }

    QByteArray savedTimeScale;
    QTemporaryDir dir;
    QString workPath;
    QString systemPath;
    q40sim::Simulator sim;
    dialogs::ScriptedDialogs scripted;
    dialogs::ScopedDialogs scope{scripted};
};

// The text that LoadTitleString gives, for comparing prompts.
inline QString text(int number)
{
    return LoadTitleString(number);
}

} // namespace q40::test
