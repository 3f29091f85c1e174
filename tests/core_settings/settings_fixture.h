/*
 * Gives the settings tests an empty store: the settings file is deleted before and after a test,
 * and the codec language goes back to 0 because it would otherwise carry over into the next test.
 */
#pragma once
#include "core/settings.h"
#include "platform/settings/settings_file.h"
#include "platform/text/codec.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Each test starts without a settings file, in the western code page.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { removeFile(); }
    void TearDown() override
    {
        removeFile();
        q40::codec::setLanguage(0);
    }

    static QString filePath() { return q40::settings::settingsFilePath(q40::kSettingsApp); }

    static void removeFile()
    {
        // QFile::remove cannot delete a directory, so one standing at this path is cleared
        // recursively.
        const QString path = filePath();
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    static QString read(const QString& section, const QString& name, const QString& def = QString())
    {
        return q40::GetRegistryValue(q40::kSettingsApp, section, name, def);
    }
    static bool save(const QString& section, const QString& name, const QString& value)
    {
        return q40::SaveRegistryValue(q40::kSettingsApp, section, name, value);
    }
    // A failed assertion leaves this helper but not the calling test, which goes on.
    static void remove(const QString& section, const QString& name)
    {
        ASSERT_TRUE(q40::settings::removeValue(q40::kSettingsApp, section, name));
    }
};
