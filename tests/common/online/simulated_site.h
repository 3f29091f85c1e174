#pragma once
// The program's databases and globals as a start leaves them, beside the simulated telephone
// system serving a configuration the test seeds, with the link redirected to it. A fixture
// derives from it and makes its main window between the two halves of each end:
//
//     SetUp:    ASSERT_NO_FATAL_FAILURE(startSite("0.1"));   then the window
//     TearDown: stopSite();   then the window goes;   then resetProgram();
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "q40sim/simulator.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

class QTreeWidget;

namespace q40::test {

class SimulatedSiteTest : public ::testing::Test {
protected:
    static constexpr const char* kPasscode = "4321";   // what the simulated system lets in with

    // What the system holds before the simulator starts; the file is a copy of the template.
    virtual void seedSystem(db::Database& system) = 0;

    // Opens the reference and link databases, resets the globals, sets Q40_TIME_SCALE to
    // `timeScale` and starts the simulator on the seeded file.
    void startSite(const char* timeScale);
    // Ends the link and stops the simulator (before the main window goes).
    void stopSite();
    // Closes the program's databases and puts the globals and the time scale back (after it).
    void resetProgram();

    // The passcodes typed in turn into the next passcode dialog.
    void queuePasscodes(const QStringList& entries = {QString::fromLatin1(kPasscode)});
    // Chooses the MMC in the tree and presses Enter there, as the user opens a sheet; false
    // (with a failure) when the tree has no such entry.
    static bool chooseInTree(QTreeWidget* tree, const QString& title);
    // Runs the event loop until `done` holds; false when it did not within `ms`.
    static bool eventually(const std::function<bool()>& done, int ms = 5000);

    QString systemPath() const { return dir_.filePath(QStringLiteral("system.QVM")); }

    QTemporaryDir dir_;
    q40sim::Simulator sim_;
    dialogs::ScriptedDialogs dialogs_;

private:
    QByteArray savedTimeScale_;
    dialogs::ScopedDialogs scope_{dialogs_};
};

} // namespace q40::test
