#pragma once
// A main window against the simulated telephone system, for tests that open sheets on-line:
// the system's file is seeded by the test, the simulator serves it, and the window goes on-line
// the way the user does.
#include "common/online/simulated_site.h"
#include <QVariantList>
#include <memory>
#include <vector>

namespace q40 {
class FrmChild;
class mdiKonfo;
} // namespace q40

namespace q40::test {

class OnLineSheetTest : public SimulatedSiteTest {
protected:
    static constexpr int kPhonePort = 16;
    static constexpr int kDigitalPhone = 1;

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

    // Runs once the simulator serves the system, before the main window is made: registers every
    // group of the program. A test adds there what the program finds at its start.
    virtual void prepareProgram();
    // A digital phone on a card port with its numbers for tenant 1 and 2.
    static void addPhone(db::Database& system, int port, const QString& number, const QString& secondNumber = {},
                         int indexInRange = 0);

    // Link > Site List: the simulator's address typed into the boxes, added, applied with OK.
    void addSiteThroughTheSiteList();
    // Link > Site List with the simulator's address, then Link > On-Line with its passcode.
    void goOnLine();
    // Link > On-Line, the passcodes typed in turn into the passcode dialog, to the site chosen
    // before.
    void goOnLine(const QStringList& passcodes);
    // Link > On-Line with its passcode, the simulator being the site chosen before (no Site List).
    void goOnLineToChosenSite();
    // Chooses the MMC in the tree and presses Enter there, as the user opens a sheet.
    FrmChild* openFromTree(const QString& title);
    // The system's records of `table` whose field `keyField` holds `key`.
    std::vector<QVariantList> systemRows(const QString& table, int keyField, const QVariant& key) const;
    // The item ids of the uploads the program sent, in order.
    std::vector<int> uploads() const;
    // How many message boxes showed the text `prompt` among theirs under the title `title`.
    int countMessages(int prompt, int title) const;
    // The text of a panel of the main window's status bar.
    QString statusPanel(int panel) const;

    std::unique_ptr<mdiKonfo> window_;

private:
    Start start_;
};

} // namespace q40::test
