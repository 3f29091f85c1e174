#pragma once
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/lang.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "link/link_state.h"
#include "link/online.h"
#include "link/record_layout.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "platform/timing.h"
#include "q40sim/simulator.h"
#include "shell/config_file.h"
#include "transfer/transfer_state.h"
#include "transfer/transfer_windows.h"
#include "common/program_db_copies.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40::test {

// A system on the simulator (a configuration with cards, ports and a virtual cabinet), the
// working copy where the program keeps it, and the program on-line with the base items fetched.
class TransferOnLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedTimeScale = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");
        gDbSheetInfo = db::Database::open(programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb"), true);
        ResetLanguageCache();
        InitCodeTables();
        gDbVersion = 411;
        gCountryId = 1;
        gUserMode = 0;
        gTransferMode = 0;
        gOnLine = false;
        gWirelessMode = 1;
        gWirelessModeDiffers = false;
        gUploadDone = false;
        gVerifyAfterUpload = false;
        workPath = paths::workDbPath();
        QFile::remove(workPath);
        ASSERT_TRUE(CopyProgramDb(QStringLiteral("init_Q40.mdb"), workPath));
        gDbConfig = db::Database::open(workPath);
        systemPath = dir.filePath(QStringLiteral("system.QVM"));
        ASSERT_TRUE(CopyProgramDb(QStringLiteral("init_Q40.mdb"), systemPath));
        QString error;
        ASSERT_TRUE(q40sim::FillDefaultHardware(systemPath, &error)) << error.toStdString();
        fillSystemBaseItems();
        prepareSystem();

        q40sim::Simulator::Options options;
        options.configPath = systemPath;
        options.referencePath = programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb");
        q40sim::Identity id;
        id.passcode = QStringLiteral("4321");
        id.dbMajor = gDbVersion / 100;
        id.dbMinor = gDbVersion % 100;
        options.identity = id;
        ASSERT_TRUE(sim.start(options, &error)) << error.toStdString();
        link::SetPortRedirect(link::kLinkPort, sim.linkPort());
        link::SetPortRedirect(link::kReloginPort, sim.reloginPort());
        gIpAddr = QStringLiteral("127.0.0.1");
    }

    void TearDown() override
    {
        transfer::CloseLoadForm();
        link::ShutdownLink();
        link::ClearPortRedirects();
        gOnLine = false;
        gTransferMode = 0;
        gVerifyAfterUpload = false;
        sim.stop();
        gDbConfig.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
        if (savedTimeScale.isEmpty())
            qunsetenv("Q40_TIME_SCALE");
        else
            qputenv("Q40_TIME_SCALE", savedTimeScale);
    }

    virtual void prepareSystem() {}

    // Gives the system's base items records, so an upload sends each of them (an empty table
    // sends nothing): a number plan of the first ports (a few frames), tenants of a few ports,
    // the system parameters and the country.
    void fillSystemBaseItems()
    {
        auto db = db::Database::open(systemPath);
        db->execute(QStringLiteral("UPDATE 806 SET slot_option = 255 WHERE slot_option IS NULL"));
        auto ports = db->openRecordset(QStringLiteral("SELECT port_no FROM 8061 WHERE port_no < 24 ORDER BY port_no"));
        for (; !ports->eof(); ports->moveNext()) {
            const int port = ports->field(0).toInt();
            db->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (?, 255, ?, '')"),
                        {port, QString::number(2000 + port)});
        }
        for (int port = 0; port < 4; ++port)
            db->execute(QStringLiteral("INSERT INTO 803 (cabinet_no, slot_no, port_no, tenant_no) VALUES (0, 0, ?, 0)"), {port});
        db->execute(QStringLiteral("INSERT INTO 805 (param0) VALUES (1)"));
        db->execute(QStringLiteral("INSERT INTO 812 (country_id) VALUES (1)"));
    }

    void goOnLine()
    {
        ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
        gOnLine = true;
        ASSERT_TRUE(FetchBaseItemsFromSystem().replyOk);
        sim.clearLog();
        scripted.clear();
    }

    // A configuration file made from the working copy as the system filled it, opened as the
    // configuration database (as the file check leaves it before a transfer).
    QString fileFromWorkingCopy(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        gDbConfig.reset();
        EXPECT_TRUE(QFile::copy(workPath, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        gDbConfig = db::Database::open(path);
        gFilePath = path;
        return path;
    }

    // The items the program asked for or sent, in order, with the op of their first frame.
    std::vector<int> itemsFromProgram(int op) const
    {
        std::vector<int> items;
        for (const QByteArray& f : sim.framesFromProgram()) {
            const link::FrameHeader h = link::ReadFrameHeader(f);
            if (h.itemId == link::SystemItemId || std::uint8_t(f.at(3)) != op)
                continue;
            if (op == link::OpRequest && std::uint8_t(f.at(7)) != 0xEF)
                continue;  // acknowledgements
            if (op != link::OpRequest && h.sequence != 1)
                continue;
            items.push_back(h.itemId);
        }
        return items;
    }

    // The records of a table, one text a record ("a|b|c"), so a difference reads plainly.
    std::vector<std::string> rowsOf(const QString& path, const QString& table) const
    {
        std::vector<std::string> rows;
        auto db = db::Database::open(path, true);
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << (rs->field(i).isNull() ? QStringLiteral("null") : rs->field(i).toString());
            rows.push_back(row.join(QLatin1Char('|')).toStdString());
        }
        return rows;
    }

    // The simulator's records of a table, as rowsOf writes them.
    std::vector<std::string> systemRows(const QString& table) const
    {
        std::vector<std::string> rows;
        for (const QVariantList& record : sim.configRows(table)) {
            QStringList row;
            for (const QVariant& v : record)
                row << (v.isNull() ? QStringLiteral("null") : v.toString());
            rows.push_back(row.join(QLatin1Char('|')).toStdString());
        }
        return rows;
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto& p : scripted.prompts(dialogs::PromptKind::MessageBox))
            out << p.prompt;
        return out;
    }

    QByteArray savedTimeScale;
    QTemporaryDir dir;
    QString workPath;
    QString systemPath;
    q40sim::Simulator sim;
    dialogs::ScriptedDialogs scripted;
    dialogs::ScopedDialogs scope{scripted};
};

} // namespace q40::test
