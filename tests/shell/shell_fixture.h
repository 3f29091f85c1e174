#pragma once
#include "core/globals.h"
#include "link/link_state.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/vb/color.h"
#include "platform/paths.h"
#include "platform/settings/settings_file.h"
#include "shell/command_line.h"
#include "shell/ui/mdi_konfo.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include "common/test_paths.h"

// The main window as the program makes it, over the generated reference database, with every
// question answered by a script. Each test starts from the start-up values of the globals and
// without a settings file.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        if (!q40::gDbSheetInfo)
            q40::gDbSheetInfo = q40::db::Database::open(q40::paths::sheetInfoDbPath(), true);
        q40::ResetLanguageCache();
        removeSettingsFile();
        resetGlobals();
        scope_ = std::make_unique<q40::dialogs::ScopedDialogs>(dialogs);
    }

    void TearDown() override
    {
        if (q40::CurrentWaitMessage().shown)
            q40::HideWaitMessage();
        window_.reset();
        scope_.reset();
        q40::gDbConfig.reset();
        removeSettingsFile();
        resetGlobals();
    }

    static void resetGlobals()
    {
        using namespace q40;
        gLangIndex = 0;
        gUserMode = 0;
        gOnLine = false;
        gTransferMode = 0;
        gUploadDone = false;
        gFileUploadPending = false;
        gSelectedMmc.clear();
        gOpenSheetCount = 0;
        gFilePath.clear();
        gPortBase = true;
        gDbVersion = 411;
        gSystemVersion = 411;
        gCountryId = 1;
        gTreeMode = false;
        gIpAddr.clear();
        gSiteName.clear();
        gLinkKind = 2;
        // The sheet colours as the first start leaves them.
        gColorFixedBack = SystemColor::ButtonFace;
        gColorFixedFore = SystemColor::ButtonText;
        gColorFieldBack = SystemColor::Window;
        gColorFieldFore = SystemColor::WindowText;
        gColorAlternate = SystemColor::Window;
        gAlternateRows = false;
        gWheelDisabled = false;
        tmrMsgWait().stop();
    }

    // A fresh main window, loaded with the command line given.
    q40::mdiKonfo& load(const QString& commandLine = QString())
    {
        window_ = std::make_unique<q40::mdiKonfo>();
        window_->Form_Load(commandLine);
        return *window_;
    }
    q40::mdiKonfo& window() { return *window_; }

    static QString text(int number) { return q40::LoadTitleString(number); }

    static QString setting(const char* section, const char* name)
    {
        return q40::GetRegistryValue(q40::kSettingsApp, QLatin1String(section), QLatin1String(name));
    }
    static QString settingsFilePath() { return q40::settings::settingsFilePath(q40::kSettingsApp); }
    // Makes every settings write fail: a folder stands where the file would be written.
    static void blockSettingsWrites()
    {
        removeSettingsFile();
        QDir().mkpath(settingsFilePath());
    }
    static void removeSettingsFile()
    {
        const QString path = settingsFilePath();
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    // The message boxes shown, as "prompt|title".
    QStringList messages() const
    {
        QStringList shown;
        for (const auto& p : dialogs.prompts(q40::dialogs::PromptKind::MessageBox))
            shown << p.prompt + QLatin1Char('|') + p.title;
        return shown;
    }

    q40::dialogs::ScriptedDialogs dialogs;

private:
    std::unique_ptr<q40::dialogs::ScopedDialogs> scope_;
    std::unique_ptr<q40::mdiKonfo> window_;
};
