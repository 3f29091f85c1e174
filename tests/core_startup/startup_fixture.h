/*
 * Surrounds every start-up test with a blank machine state and offers ways to run the start and
 * look at the outcome. SetUp clears files and globals that an earlier run may have left, and
 * TearDown undoes what the test itself opened, with windows first and files last. In between, a
 * test can store settings, call Main and the splash's load, and then look for visible windows,
 * settings and database files. All of this works on process-wide state, so tests built on it
 * cannot share a process in parallel.
 */
#pragma once
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/ui/frm_start.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "platform/settings/settings_file.h"
#include "platform/text/codec.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "common/test_paths.h"

namespace q40::test {

// Each test starts as on a machine where the program never ran: no settings file, no link
// database, the generated reference database beside the test programs, questions answered by a
// script. Windows, databases and the lock are gone again afterwards.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        removeDataFiles();
        gDbSheetInfo.reset();
        gDbLink.reset();
        ResetLanguageCache();
    }

    void TearDown() override
    {
        // Windows go before the databases, so no form is still alive when the global database
        // objects are reset.
        closeWindows();
        gDbSheetInfo.reset();
        gDbLink.reset();
        ResetLanguageCache();
        gLangIndex = 0;
        gPortBase = true;
        codec::setLanguage(0);
        instance.release();
        removeDataFiles();
        // The variable outlives the test, so a test that pointed it elsewhere would otherwise
        // mislead the next one.
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    }

    // Main and the splash's load, without the window.
    bool startWithoutWindow() { return Main(instance) && StartFormLoad(); }

    static QString setting(const QString& name, const QString& section = kSectionFormDef)
    {
        return GetRegistryValue(kSettingsApp, section, name);
    }
    // The assertion returns from this helper only. A failed save is reported, but the calling test
    // runs on.
    static void store(const QString& name, const QString& value)
    {
        ASSERT_TRUE(SaveRegistryValue(kSettingsApp, kSectionFormDef, name, value));
    }
    static bool settingsFileExists() { return QFile::exists(settings::settingsFilePath(kSettingsApp)); }

    // The files in the writable database folder.
    static QStringList dataDbFiles()
    {
        return QDir(paths::dataHome() + QStringLiteral("/DB_Q40")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Qt also lists hidden top-level widgets, hence the visibility check. A null result means no
    // splash is showing.
    static frmStart* splash()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmStart*>(w); s && s->isVisible())
                return s;
        return nullptr;
    }
    static QMainWindow* mainWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible())
                return m;
        return nullptr;
    }

    dialogs::ScriptedDialogs dialogs;
    InstanceLock instance;

private:
    static void removeDataFiles()
    {
        QFile::remove(settings::settingsFilePath(kSettingsApp));
        QDir(paths::dataHome() + QStringLiteral("/DB_Q40")).removeRecursively();
    }

    static void closeWindows()
    {
        // Deleting one window can destroy others that it owns. The guarded pointers then turn
        // null, and deleting null does nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows.append(w);
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
    }

    // Declared after the dialogs it refers to, so it is constructed after them and destroyed
    // before them.
    dialogs::ScopedDialogs scripted_{dialogs};
};

} // namespace q40::test
