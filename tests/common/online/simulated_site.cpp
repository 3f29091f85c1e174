/*
 * Sets up a simulated telephone system on a seeded copy of the template and points the program's
 * link ports at it, so that tests run the program's own link code. The work is split into
 * startSite, stopSite and resetProgram because a derived fixture makes and destroys its main
 * window between these steps. Passcodes are answered through the scripted dialogs, so
 * queuePasscodes has to be called before the action that opens the passcode dialog.
 */
#include "common/online/simulated_site.h"
#include "common/program_db_copies.h"
#include "common/program_globals.h"
#include "common/test_paths.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/settings.h"
#include "core/startup.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "platform/paths.h"
#include "shell/ui/frm_pw.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace q40::test {

void SimulatedSiteTest::startSite(const char* timeScale)
{
    qputenv("Q40_PROGRAM_DIR", programDir().toUtf8());
    // An unset variable and an empty one both read back as empty here, so resetProgram unsets it
    // in either case.
    savedTimeScale_ = qgetenv("Q40_TIME_SCALE");
    qputenv("Q40_TIME_SCALE", timeScale);
    ASSERT_TRUE(dir_.isValid());
    gDbSheetInfo = db::Database::open(programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb"), true);
    ResetLanguageCache();
    ResetProgramGlobals();
    QDir().mkpath(QFileInfo(paths::linkDbPath()).path());
    // A link database left by an earlier test is removed, so no site chosen there carries over.
    QFile::remove(paths::linkDbPath());
    CreateLinkDatabase(paths::linkDbPath());
    gDbLink = db::Database::open(paths::linkDbPath());

    const QString system = systemPath();
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("init_Q40.mdb"), system));
    {
        // The inner block lets go of this handle before the simulator is given the same file.
        auto db = db::Database::open(system);
        seedSystem(*db);
    }
    q40sim::Simulator::Options options;
    options.configPath = system;
    options.referencePath = programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb");
    q40sim::Identity id;
    id.passcode = QString::fromLatin1(kPasscode);
    options.identity = id;
    QString error;
    ASSERT_TRUE(sim_.start(options, &error)) << error.toStdString();
    // The redirects come after the start because the simulator's port numbers are read from the
    // running object.
    link::SetPortRedirect(link::kLinkPort, sim_.linkPort());
    link::SetPortRedirect(link::kReloginPort, sim_.reloginPort());
}

void SimulatedSiteTest::stopSite()
{
    // The link is shut down while the simulator still runs; the redirects go next, so nothing
    // later is sent to its ports.
    link::ShutdownLink();
    link::ClearPortRedirects();
    sim_.stop();
}

void SimulatedSiteTest::resetProgram()
{
    gDbConfig.reset();
    gDbLink.reset();
    gDbSheetInfo.reset();
    ResetLanguageCache();
    ResetProgramGlobals();
    if (savedTimeScale_.isEmpty())
        qunsetenv("Q40_TIME_SCALE");
    else
        qputenv("Q40_TIME_SCALE", savedTimeScale_);
}

void SimulatedSiteTest::queuePasscodes(const QStringList& entries)
{
    dialogs_.queueModal([entries](QObject* form) {
        auto* dialog = qobject_cast<frmPW*>(form);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return 0;
        // The entries go into one and the same dialog, so a wrong passcode followed by the right
        // one plays a refused try and then a success. The result returned is the one after the
        // last click.
        for (const QString& entry : entries) {
            dialog->txtPassword()->setText(entry);
            dialog->cmdOk()->click();
        }
        return dialog->result();
    });
}

bool SimulatedSiteTest::chooseInTree(QTreeWidget* tree, const QString& title)
{
    // The title may be just the beginning of an entry's text, at any depth of the tree; the first
    // match is taken.
    const auto found = tree->findItems(title, Qt::MatchStartsWith | Qt::MatchRecursive);
    EXPECT_FALSE(found.isEmpty()) << title.toStdString();
    if (found.isEmpty())
        return false;
    tree->setCurrentItem(found.first());
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    return true;
}

bool SimulatedSiteTest::eventually(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

} // namespace q40::test
