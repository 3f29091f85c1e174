#pragma once
// The program's main window, made as the program makes it, against the simulated telephone
// system: for closing the program and pressing Cancel while the program waits for the system.
#include "common/online/simulated_site.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/ui/busy_box.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "platform/timing.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/sheet_window_host.h"
#include "shell/ui/mdi_konfo.h"
#include "shell/ui/show_main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace q40::test {

class WaitsWindow : public SimulatedSiteTest {
protected:
    // Replies get 6 s: long enough that a wait ended at once is told apart from one that ran out.
    static constexpr const char* kTimeScale = "0.2";
    static constexpr int kPrompt = 1500;   // what "at once" allows, ms

    void SetUp() override;
    void TearDown() override;
    // The system's station names, fetched and saved by the plain station-name sheet.
    void seedSystem(db::Database& system) override;

    mdiKonfo* window() const { return MainWindow(); }

    // Runs `action` once, from the event loop, as soon as `ready` holds (checked every few ms).
    void whenReady(std::function<bool()> ready, std::function<void()> action);
    // As soon as the system has a request for `itemId` and the program waits for its answer.
    void whenWaitingFor(int itemId, std::function<void()> action);
    // The user closes the main window and answers Yes to the exit question.
    void closeTheProgram();

    // Link > On-Line, with the passcode typed into the passcode dialog.
    void goOnLine(const QString& passcode = QString::fromLatin1(kPasscode));
    // Chooses the MMC in the tree and presses Enter there, as the user opens a sheet.
    void openFromTree(const QString& title);
    // Lets posted events run (a deferred close among them).
    static void settle(int ms = 200);

    // The prompts of the message boxes shown (not those answered unseen while the program closed).
    QStringList messagePrompts() const;

    QTimer watcher_;
};

} // namespace q40::test
