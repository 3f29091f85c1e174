/*
 * Sets up a complete program around each test without showing a real dialog: databases and globals
 * are prepared, a recording window and a tree pane are attached, and the program is put into its
 * started state. Tests queue the answers to the dialogs first and then run a file command, which
 * consumes them while it runs; afterwards they look at the recorded prompts, the tree, the status
 * panels and the folder. Much of the state is global, so the teardown detaches whatever points
 * into the fixture and resets what a test may have changed.
 */
#pragma once
#include "common/program_globals.h"
#include "core/capacity.h"
#include "core/code_tables.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "core/main_window_port.h"
#include "core/port_lookup.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/ui/tree_view.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "shell/config_file.h"
#include "shell/program_end.h"
#include "shell/ui/file_open.h"
#include "shell/ui/frm_new_pw.h"
#include "shell/ui/frm_pw.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include "common/test_paths.h"

namespace q40::test {

using dialogs::MsgIcon;
using dialogs::MsgResult;
using dialogs::PromptKind;

// The main window as the program states and the file code see it: the state applied last, the
// status bar and whether the window takes input.
struct RecordingWindow : MainWindowPort {
    int state = 0;
    std::map<int, QString> panels;
    bool enabled = true;
    void applyProgramState(const ProgramStateLayout& layout) override { state = layout.state; }
    void setStatusPanel(int panel, const QString& text) override { panels[panel] = text; }
    // A panel that was not written reads as an empty string; at() keeps the lookup const, where
    // operator[] would add an entry.
    QString statusPanel(int panel) const override { return panels.count(panel) ? panels.at(panel) : QString(); }
    void setMainWindowEnabled(bool on) override { enabled = on; }
    bool mainWindowEnabled() const override { return enabled; }
};

// The program as a user meets it after start: the reference database open, no configuration,
// state 1, the dialogs scripted, a tree pane attached, and a folder for configuration files.
class FilesFixture : public ::testing::Test {
protected:
    // The program folder is set before the reference database's path is asked for, and the window
    // is attached before SetProgramState so that it records state 1. A failed ASSERT here skips
    // the test body, but TearDown still runs.
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        ASSERT_TRUE(m_dir.isValid());
        gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
        ResetLanguageCache();
        InitCodeTables();
        ResetProgramGlobals();
        InitSystemCapacity();
        m_tree = new QTreeWidget(&m_pane);
        m_label = new QLabel(&m_pane);
        AttachTreePane({m_tree, m_label, &m_pane});
        SetMainWindowPort(&m_window);
        SetProgramState(kStateStarted);
        SetEndProgramHandler([this] { ++m_programEnds; });
    }

    // The pane, the window and the end handler refer to members of this fixture while their
    // registrations are global, so they are detached before the members are destroyed.
    void TearDown() override
    {
        AttachTreePane({});
        SetMainWindowPort(nullptr);
        SetEndProgramHandler({});
        gDbConfig.reset();
        ReleaseConfigFile();
        gDbSheetInfo.reset();
        ResetLanguageCache();
        gOnLine = false;
        gTransferMode = 0;
        gUserMode = 0;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString text(int id) const { return LoadTitleString(id); }

    // The new-file dialog, filled in and confirmed with OK; `after` sees the dialog once OK is done.
    void queueNewFile(const QString& country, const QString& passcode, const QString& confirmation,
                      std::function<void(frmNewPW&)> after = {})
    {
        // The lambda runs later, when the command opens the dialog. It captures by value because
        // this function's arguments are gone by then.
        m_dialogs.queueModal([=](QObject* form) {
            auto* dialog = qobject_cast<frmNewPW*>(form);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return 0;
            // An empty country leaves the dialog's own choice in place, for tests that do not care
            // which one it is.
            if (!country.isEmpty())
                dialog->cboCountry()->setCurrentIndex(dialog->cboCountry()->findText(country));
            dialog->txtPassword()->setText(passcode);
            dialog->txtConfirm()->setText(confirmation);
            dialog->cmdOk()->click();
            if (after)
                after(*dialog);
            return dialog->result();
        });
    }

    // The passcode dialog, with one entry after the other typed and confirmed with OK.
    void queuePasscodes(const QStringList& entries, std::function<void(frmPW&)> after = {})
    {
        m_dialogs.queueModal([=](QObject* form) {
            auto* dialog = qobject_cast<frmPW*>(form);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return 0;
            // The loop does not look at the result between entries, so a passcode that is accepted
            // belongs last in the list.
            for (const QString& entry : entries) {
                dialog->txtPassword()->setText(entry);
                dialog->cmdOk()->click();
            }
            if (after)
                after(*dialog);
            return dialog->result();
        });
    }

    // File > New at `name` with a country and a passcode.
    QString createFile(const QString& name, const QString& country = QStringLiteral("Germany"),
                       const QString& passcode = QStringLiteral("1234"))
    {
        // Both answers have to be queued before FileNewOrOpen, which returns after the dialogs are
        // done. A name without a suffix comes back with one: "site" gives "site.QVM" in the
        // folder.
        m_dialogs.queueSaveFile(path(name));
        queueNewFile(country, passcode, passcode);
        FileNewOrOpen(0);
        return gFilePath;
    }

    // File > Close.
    void closeFile() { SetProgramState(kStateClosed); }
    int programState() const { return m_window.state; }

    int countMessages(const QString& prompt, const QString& title) const
    {
        int n = 0;
        for (const dialogs::Prompt& p : m_dialogs.prompts(PromptKind::MessageBox))
            n += p.prompt == prompt && p.title == title;
        return n;
    }
    bool modalShown(const QString& form) const
    {
        for (const dialogs::Prompt& p : m_dialogs.prompts(PromptKind::Modal)) {
            if (p.formName == form)
                return true;
        }
        return false;
    }
    // With no message shown this gives an empty Prompt, so a comparison fails normally where
    // last() on an empty list would be invalid.
    dialogs::Prompt lastMessage() const
    {
        const auto messages = m_dialogs.prompts(PromptKind::MessageBox);
        return messages.isEmpty() ? dialogs::Prompt{} : messages.last();
    }

    // Counts the children of the top-level groups; the groups themselves and deeper levels are
    // left out.
    int leafCount() const
    {
        int leaves = 0;
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
            leaves += m_tree->topLevelItem(i)->childCount();
        return leaves;
    }

    // Hidden files are listed as well, so a leftover whose name starts with a dot is noticed.
    QStringList filesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    dialogs::ScriptedDialogs m_dialogs;
    // Holds a reference to m_dialogs, so it must be declared after it: it is then built later and
    // destroyed earlier.
    dialogs::ScopedDialogs m_scope{m_dialogs};
    QTemporaryDir m_dir;
    RecordingWindow m_window;
    QWidget m_pane;
    // Owned by m_pane through the Qt parent, as is the label, so neither is deleted here.
    QTreeWidget* m_tree = nullptr;
    QLabel* m_label = nullptr;
    int m_programEnds = 0;
};

} // namespace q40::test
