#pragma once
// A main window against the simulated telephone system, for tests that open sheets on-line:
// the system's file is seeded by the test, the simulator serves it, and the window goes on-line
// the way the user does.
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "q40sim/simulator.h"
#include <QByteArray>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>


namespace q40 {
class FrmChild;
class mdiKonfo;
}

namespace q40::test {

class OnLineSheetTest : public ::testing::Test {
protected:
    static constexpr int kPhonePort = 16;
    static constexpr int kDigitalPhone = 1;
    static constexpr const char* kPasscode = "4321";

    // What SetUp does beside starting the simulator and the main window.
    struct Start {
        bool firstRunSettings = false;   // the settings of a first run, display colours included
        bool onLine = false;             // ends with goOnLineToChosenSite()
    };
    OnLineSheetTest();
    explicit OnLineSheetTest(Start start);
    ~OnLineSheetTest() override;
    void SetUp() override;
    void TearDown() override;

    // What the system holds before the simulator starts; the file is a copy of the template.
    virtual void seedSystem(db::Database& system) = 0;
    // A digital phone on a card port with its numbers for tenant 1 and 2.
    static void addPhone(db::Database& system, int port, const QString& number, const QString& secondNumber = {},
                         int indexInRange = 0);

    // Link > Site List with the simulator's address, then Link > On-Line with its passcode.
    void goOnLine();
    // Link > On-Line with its passcode, the simulator being the site chosen before (no Site List).
    void goOnLineToChosenSite();
    // Chooses the MMC in the tree and presses Enter there, as the user opens a sheet.
    FrmChild* openFromTree(const QString& title);
    // The system's records of `table` whose field `keyField` holds `key`.
    std::vector<QVariantList> systemRows(const QString& table, int keyField, const QVariant& key) const;
    // The item ids of the uploads the program sent, in order.
    std::vector<int> uploads() const;
    // Runs the event loop until `done` holds; false when it did not within `ms`.
    static bool eventually(const std::function<bool()>& done, int ms = 5000);

    q40sim::Simulator sim_;
    dialogs::ScriptedDialogs dialogs_;
    std::unique_ptr<mdiKonfo> window_;

private:
    static void resetGlobals();
    // The passcode typed into the next passcode dialog.
    void answerPasscode();

    Start start_;
    QByteArray savedTimeScale_;
    QTemporaryDir dir_;
    dialogs::ScopedDialogs scope_{dialogs_};
};

} // namespace q40::test
