/*
 * Runs the real main window against a simulated site for sheet tests. SetUp starts the site,
 * prepares the program, shows the window and, if the start options ask for it, goes on-line;
 * TearDown takes this apart again. The helpers work through menus, the tree and queued dialog
 * answers, then read back what the simulator received and what the user was shown.
 */
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/ui/frm_link.h"
#include "mmc/mmc_groups.h"
#include "sheet/open_mmc_sheet.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace q40::test {

OnLineSheetTest::OnLineSheetTest() = default;
OnLineSheetTest::OnLineSheetTest(Start start) : start_(start) {}
OnLineSheetTest::~OnLineSheetTest() = default;

void OnLineSheetTest::SetUp()
{
    // Replies get 3 s; nothing here waits for a time-out.
    ASSERT_NO_FATAL_FAILURE(startSite("0.1"));
    prepareProgram();
    // Settings are written and loaded before the window is built, so it starts with them.
    if (start_.firstRunSettings) {
        SetDefaultSettings();
        LoadOptionSettings();
    }

    window_ = std::make_unique<mdiKonfo>();
    window_->Form_Load(QString());
    window_->resize(1200, 800);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    if (start_.onLine) {
        goOnLineToChosenSite();
        // A failed connection ends the set-up here rather than in a later check.
        ASSERT_TRUE(gOnLine);
    }
}

void OnLineSheetTest::TearDown()
{
    if (CurrentWaitMessage().shown)
        HideWaitMessage();
    CloseAllSheets();
    // Delivers the deletions queued by closing the sheets while the site and main window still
    // exist; the second call below handles those queued by the window's own end.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopSite();
    window_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetProgram();
}

void OnLineSheetTest::prepareProgram()
{
    RegisterMmcGroups();
}

void OnLineSheetTest::addPhone(db::Database& system, int port, const QString& number, const QString& secondNumber,
                               int indexInRange)
{
    system.execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 1, 1, ?)"), {port, kDigitalPhone, indexInRange});
    // An empty second number is stored as NULL, not as an empty text.
    system.execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, ?, ?)"),
                   {port, number, secondNumber.isEmpty() ? QVariant() : QVariant(secondNumber)});
}

void OnLineSheetTest::addSiteThroughTheSiteList()
{
    // Queued before the menu is triggered, because the modal window opens inside trigger() and
    // needs its answer ready.
    dialogs_.queueModal([this](QObject* form) {
        auto* window = qobject_cast<frmLink*>(form);
        EXPECT_NE(window, nullptr);
        // EXPECT does not stop the function, and ASSERT cannot be used in a lambda that returns a
        // value, hence the explicit return.
        if (!window)
            return 0;
        window->form().txtAddr().setText(QStringLiteral("Simulator"));
        window->form().txtTel().setText(QStringLiteral("127.000.000.001"));
        dialogs_.queueMessage(dialogs::MsgResult::Yes);   // the added site becomes the applied one
        window->form().cmdAddClick();
        window->form().cmdOkClick();
        return window->result();
    });
    window_->mnuLink(5)->trigger();
}

void OnLineSheetTest::goOnLine()
{
    addSiteThroughTheSiteList();
    goOnLine({QString::fromLatin1(kPasscode)});
}

void OnLineSheetTest::goOnLine(const QStringList& passcodes)
{
    // The passcodes must be waiting before the menu command asks for them.
    queuePasscodes(passcodes);
    window_->mnuLink(0)->trigger();
}

// Sets the site globals directly, so the site list window is not involved.
void OnLineSheetTest::goOnLineToChosenSite()
{
    gIpAddr = QStringLiteral("127.0.0.1");
    gSiteName = QStringLiteral("Simulator");
    goOnLine({QString::fromLatin1(kPasscode)});
}

FrmChild* OnLineSheetTest::openFromTree(const QString& title)
{
    if (!chooseInTree(window_->tvTreeView(), title))
        return nullptr;
    // Lets pending events run before the active sheet is looked up; the cast gives null when that
    // is no FrmChild.
    QApplication::processEvents();
    return dynamic_cast<FrmChild*>(ActiveSheetWindow());
}

std::vector<QVariantList> OnLineSheetTest::systemRows(const QString& table, int keyField, const QVariant& key) const
{
    std::vector<QVariantList> rows;
    for (const auto& row : sim_.configRows(table))
        if (row.value(keyField) == key)
            rows.push_back(row);
    return rows;
}

std::vector<int> OnLineSheetTest::uploads() const
{
    std::vector<int> items;
    for (const QByteArray& frame : sim_.framesFromProgram()) {
        const link::FrameHeader header = link::ReadFrameHeader(frame);
        // The fourth byte is the operation code, cast because char may be signed. Successive
        // frames of one item count once: items 18, 18, 20, 18 give 18, 20, 18.
        if (static_cast<std::uint8_t>(frame.at(3)) == link::OpUploadSingle
            && (items.empty() || items.back() != header.itemId))
            items.push_back(header.itemId);
    }
    return items;
}

int OnLineSheetTest::countMessages(int prompt, int title) const
{
    int n = 0;
    for (const auto& p : dialogs_.prompts(dialogs::PromptKind::MessageBox))
        n += p.prompt.contains(LoadTitleString(prompt)) && p.title == LoadTitleString(title);
    return n;
}

QString OnLineSheetTest::statusPanel(int panel) const
{
    return window_->sbStatusBar(panel)->text();
}

} // namespace q40::test
