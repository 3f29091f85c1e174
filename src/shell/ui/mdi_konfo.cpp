/*
 * Builds the main window, publishes it through MainWindow() and as the main window port, and turns
 * tree, menu and close events into program actions. Construction comes first, then Form_Load,
 * which shows the window and runs the start action. A tree click stores an MMC in gSelectedMmc,
 * and a double click or Enter opens its sheet. Closing runs through closeEvent, which may refuse
 * or postpone it, and ends in Form_Unload; the flags ended_, exitConfirmed_ and unloaded_ carry
 * its progress from one close event to the next.
 */
#include "shell/ui/mdi_konfo.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "core/ui/busy_box.h"
#include "core/ui/tree_view.h"
#include "core/ui/window_placement.h"
#include "platform/clock.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/grid/grid_types.h"
#include "platform/timing.h"
#include "shell/command_line.h"
#include "link/link_session.h"
#include "sheet/open_mmc_sheet.h"
#include "shell/ui/help_window.h"
#include "shell/ui/toolbar_icons.h"
#include "shell/ui/tree_pane.h"
#include "rules/ui/install_rules.h"
#include "transfer/ui/transfer_views.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include "sheet/ui/sheet_area.h"
#include "sheet/selector_procs.h"
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace q40 {

namespace {

// Not an owner: the constructor sets it as one of its last steps, and the destructor clears it if
// it still points to that window.
mdiKonfo* gMainWindow = nullptr;

constexpr int kTextProgramName = 112;
constexpr int kTextTreeByFunction = 6000;
constexpr int kTextTreeByNumber = 6001;
constexpr int kTextExitQuestion = 2275;
constexpr int kTitleExitQuestion = 2276;
constexpr int kExitRetryMs = 20;

// The dark cyan behind the sheet windows (colour value &H00808000&).
const QColor kMdiBackground(0x00, 0x80, 0x80);

// Status bar panel widths in twips; panel 2 takes what is left over.
constexpr int kPanelTwips[6] = {1764, 8996, 1764, 3351, 1940, 1764};

// Toolbar indexes count from 1, the menu indexes from 0. An index outside its list gives null,
// which applyProgramState skips.
QAction* actionFor(const mdiKonfo& w, StateTarget target, int index)
{
    switch (target) {
    case StateTarget::MainMenu: return w.mnuMain(index);
    case StateTarget::FileMenu: return w.mnuFile(index);
    case StateTarget::LinkMenu: return w.mnuLink(index);
    case StateTarget::OptionMenu: return w.mnuOption(index);
    case StateTarget::ToolButton: return w.tbrButton(index);
    case StateTarget::TreePane: return nullptr;
    }
    return nullptr;
}

} // namespace

mdiKonfo* MainWindow() { return gMainWindow; }

mdiKonfo::mdiKonfo(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiKonfo"));
    // The sheet windows and dialogs take the application's icon.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(ProgramIcon());
    setWindowIcon(ProgramIcon());
    resize(twipsToPixels(11805), twipsToPixels(8190));

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    pane_ = new TreePane(central);
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(kMdiBackground);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    row->addWidget(pane_);
    // The stretch of 1 gives the sheet area all the width the tree pane does not take.
    row->addWidget(mdiArea_, 1);
    setCentralWidget(central);

    buildMenus();
    buildToolbar();
    buildStatusBar();

    connect(pane_, &TreePane::closeRequested, this, &mdiKonfo::imgCancel_Click);
    QTreeWidget* tree = pane_->tvTreeView();
    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvTreeView_NodeClick(node); });
    // itemClicked misses moves made with the keyboard, which this signal reports. A mouse click
    // can raise both, which merely stores the same key twice. The node is null when the tree loses
    // its current item, for instance when it is cleared.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node)
            tvTreeView_NodeClick(node);
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] { tvTreeView_DblClick(); });
    // Lets eventFilter see the tree's key presses, so that Enter opens a sheet.
    tree->installEventFilter(this);
    AttachTreePane({tree, pane_->lblMode(), pane_});

    busyBox_ = new frmDispMsg(this);
    InstallSheetArea(mdiArea_);   // the sheet windows open in this area
    InstallEditingRules();        // and edit their cells under the rules of their MMC
    InstallSheetSelectors();      // and change tenant and group under the selector rules
    transfer::InstallTransferWindowViews();  // the transfer jobs show their windows over it
    // Published only after the panes, menus and panels exist, so MainWindow() and the port give no
    // half-built window. The Install calls above therefore run before MainWindow() returns this
    // one.
    gMainWindow = this;
    SetMainWindowPort(this);
}

mdiKonfo::~mdiKonfo()
{
    // The QPointer reads null if the box is already gone, and deleting null does nothing.
    delete busyBox_.data();
    // Another window may have registered itself since; its registration is left alone.
    if (CurrentMainWindow() == this)
        SetMainWindowPort(nullptr);
    if (gMainWindow == this)
        gMainWindow = nullptr;
}

frmDispMsg* mdiKonfo::busyBox() const { return busyBox_.data(); }

QTreeWidget* mdiKonfo::tvTreeView() const { return pane_->tvTreeView(); }

QLabel* mdiKonfo::lblMode() const { return pane_->lblMode(); }

QString mdiKonfo::nodeKey(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kNodeKeyRole).toString() : QString();
}

QAction* mdiKonfo::Rpt_MenuItem(int menu, int index) const
{
    // Menus count from 1, so menu 1 is rptItems_[0]; 0 or a number past the end gives null.
    if (menu < 1 || menu > rptItems_.size())
        return nullptr;
    return at(rptItems_[menu - 1], index);
}

QAction* mdiKonfo::tbrButton(int index) const { return at(buttons_, index - 1); }

QLabel* mdiKonfo::sbStatusBar(int panel) const
{
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1] : nullptr;
}

void mdiKonfo::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(true);
    const char* designTexts[6] = {"None", "No  Selected", "None", "None", "", ""};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(designTexts[i]), bar);
        panel->setObjectName(QStringLiteral("sbStatusBarPanel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        // Panel 2 is the stretching one. Its minimum is half its design width, so the window can
        // be made narrower than the design.
        if (i == 1) {
            panel->setMinimumWidth(twipsToPixels(kPanelTwips[i]) / 2);
            bar->addWidget(panel, 1);
        } else {
            panel->setMinimumWidth(twipsToPixels(kPanelTwips[i]));
            if (i >= 4)
                panel->setAlignment(Qt::AlignCenter);
            bar->addWidget(panel, 0);
        }
        panels_.append(panel);
    }
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &mdiKonfo::refreshClock);
    clock_->start();
    // Fills date and time at once; otherwise both panels would stay empty until the first tick a
    // second later. It must follow the loop, because refreshClock indexes panels_ without a check.
    refreshClock();
}

void mdiKonfo::refreshClock()
{
    const QDateTime now = CurrentDateTime();
    const QLocale locale;
    panels_[4]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    panels_[5]->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

// The order matters: the window has its texts and is on screen before the command line is applied,
// and the start action comes last, so it works on a window already in its starting state.
void mdiKonfo::Form_Load(const QString& commandLine)
{
    QString caption = LoadTitleString(kTextProgramName) + QStringLiteral(" (Q40)");
    setWindowTitle(caption);
    CentreOnScreen(*this);
    applyTexts();
    lblMode()->setText(LoadTitleString(gTreeMode ? kTextTreeByFunction : kTextTreeByNumber));
    showMaximized();

    const StartAction start = ApplyCommandLine(commandLine, caption);
    // Set a second time so that a caption altered by ApplyCommandLine reaches the title bar.
    setWindowTitle(caption);
    SetProgramState(kStateStarted);
    mnuOption(4)->setChecked(gPortBase);

    // Start actions go through the click handlers, so they run just as Link item 0 or File item 1
    // would.
    switch (start) {
    case StartAction::OnLine: mnuLink_Click(0); break;
    case StartAction::OpenFile: mnuFile_Click(1); break;
    case StartAction::None: break;
    }
}

void mdiKonfo::applyProgramState(const ProgramStateLayout& layout)
{
    // Settings are applied in list order, so for the same item a later one wins. The tree pane
    // heeds only Enabled and Disabled, not Shown or Hidden.
    for (const StateSetting& s : layout.settings) {
        if (s.target == StateTarget::TreePane) {
            if (s.mark == StateMark::Enabled || s.mark == StateMark::Disabled)
                pane_->setEnabled(s.mark == StateMark::Enabled);
            continue;
        }
        QAction* action = actionFor(*this, s.target, s.index);
        if (!action)
            continue;
        switch (s.mark) {
        case StateMark::Enabled:
        case StateMark::Disabled:
            // A menu of its own (Report, Select Language) follows its widget: a disabled window
            // enabled again would enable it too unless the menu itself is disabled.
            if (QMenu* menu = action->menu())
                menu->setEnabled(s.mark == StateMark::Enabled);
            action->setEnabled(s.mark == StateMark::Enabled);
            break;
        case StateMark::Shown: action->setVisible(true); break;
        case StateMark::Hidden: action->setVisible(false); break;
        }
    }
    // A negative value leaves the language marks as they are; 2, for example, checks item 2 and
    // unchecks the others.
    if (layout.checkedLanguage >= 0) {
        for (int i = 0; i < mnuOption1_.size(); ++i)
            mnuOption1_[i]->setChecked(i == layout.checkedLanguage);
    }
    if (layout.clearTree)
        tvTreeView()->clear();
}

void mdiKonfo::setStatusPanel(int panel, const QString& text)
{
    if (QLabel* label = sbStatusBar(panel))
        label->setText(text);
}

QString mdiKonfo::statusPanel(int panel) const
{
    const QLabel* label = sbStatusBar(panel);
    return label ? label->text() : QString();
}

void mdiKonfo::setMainWindowEnabled(bool enabled) { setEnabled(enabled); }

bool mdiKonfo::mainWindowEnabled() const { return isEnabled(); }

void mdiKonfo::layOutPane()
{
    pane_->layOut(pixelsToTwips(height()), isMinimized());
}

void mdiKonfo::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The constructor calls resize before pane_ exists. That works because Qt holds back the
    // resize event of a hidden window until it is shown.
    layOutPane();
}

void mdiKonfo::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The pane's layout depends on isMinimized(), which can change without a resize event.
    if (event->type() == QEvent::WindowStateChange)
        layOutPane();
}

void mdiKonfo::imgCancel_Click()
{
    // Change inverts the flag again before it rebuilds, so the pane comes back as it was.
    pane_->hide();
    gTreeMode = !gTreeMode;
}

void mdiKonfo::tvTreeView_NodeClick(QTreeWidgetItem* node)
{
    const QString key = nodeKey(node);
    // A key of three to five characters is a leaf: its first two characters are dropped, so "xx7"
    // gives "7" and "xx123" gives "123". Group nodes and a null node, whose key is empty, leave
    // the earlier selection in place.
    if (key.size() >= 3 && key.size() <= 5)
        gSelectedMmc = key.mid(2);
}

void mdiKonfo::tvTreeView_DblClick()
{
    if (!gSelectedMmc.isEmpty())
        OpenMmcSheet();
}

bool mdiKonfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tvTreeView() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            tvTreeView_DblClick();
            // Returning true consumes the key, so the tree does not act on it as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiKonfo::closeEvent(QCloseEvent* event)
{
    // The question is skipped when EndProgram was called, or when it was already answered with Yes
    // and the close had to wait.
    if (!ended_ && !exitConfirmed_) {
        const auto answer = dialogs::dialogs().messageBox(LoadTitleString(kTextExitQuestion), LoadTitleString(kTitleExitQuestion),
                                                          dialogs::MsgIcon::Question, dialogs::MsgButtons::YesNo);
        if (answer != dialogs::MsgResult::Yes) {
            event->ignore();
            return;
        }
    }
    if (timing::activeWaits() > 0) {
        // The code that waits (for the system, typically) runs on this window's menus, sheets
        // and busy box: the waits end first, as Cancel would end them, and the window closes
        // once that code has returned.
        exitConfirmed_ = true;
        EndEveryWait();
        event->ignore();
        closeWhenWaitsAreOver();
        return;
    }
    // The earlier Yes is used up here: if saving is cancelled or a window stays open below, the
    // next close asks again.
    exitConfirmed_ = false;
    if (!ended_) {
        // Unsaved sheet edits are offered for saving as File Close offers them; Cancel, or a
        // save that failed, keeps the program running. The sheets then close without asking
        // again, and every other window of the area is asked to close: one that stays open
        // keeps the program running too.
        if (!SaveChangedSheetsFirst()) {
            event->ignore();
            return;
        }
        CloseAllSheets();
        mdiArea_->closeAllSubWindows();
        if (!mdiArea_->subWindowList().isEmpty()) {
            event->ignore();
            return;
        }
        // Comes after every step that can still refuse the close, so a program that keeps running
        // also keeps its connection.
        if (gOnLine)
            DisconnectFromSystem();
    }
    Form_Unload();
    event->accept();
}

void mdiKonfo::closeWhenWaitsAreOver()
{
    // With this window as its context, the timer call is dropped if the window is destroyed first.
    // While something still blocks, the function arms itself again every 20 ms.
    QTimer::singleShot(kExitRetryMs, this, [this] {
        // Not from inside a wait or a modal window: their code must return first.
        if (timing::activeWaits() > 0 || QApplication::activeModalWidget()) {
            closeWhenWaitsAreOver();
            return;
        }
        // Lifts the effect of EndEveryWait before closing, since saving sheets or logging off may
        // need waits of their own.
        ResumeWaits();
        close();
    });
}

void mdiKonfo::Form_Unload()
{
    // A second close event while the program is quitting must not repeat the clean-up.
    if (unloaded_)
        return;
    unloaded_ = true;
    // The help window has no parent, so it does not go down with this one and is closed
    // explicitly.
    if (HelpWindow* help = CurrentHelpWindow())
        help->close();
    gDbSheetInfo.reset();
    QCoreApplication::quit();
}

void mdiKonfo::EndProgram()
{
    // Must be set before close(): closeEvent then skips the question, the saving of sheets and the
    // log-off. Running waits still postpone the close.
    ended_ = true;
    close();
}

} // namespace q40
