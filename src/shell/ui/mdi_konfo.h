#pragma once
#include "core/main_window_port.h"
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace q40 {

class TreePane;
class frmDispMsg;

// mdiKonfo, the program's one main window: menus, toolbar, the MMC tree pane, the status bar
// and the area of sheet windows. Its load gives every menu and button its text, applies the
// command line and sets program state 1; from then on the program state decides what is
// enabled (core/program_state.h), through this window's port.
//
// The menus are control arrays as the click handlers number them: mnuFile(i) is item i of the
// File menu, separators included. Toolbar buttons are numbered from 1, separators included.
class mdiKonfo : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    explicit mdiKonfo(QWidget* parent = nullptr);
    ~mdiKonfo() override;

    // The Load event: texts, show (maximised), command line, program state 1, partial-setting
    // mark, start action. `commandLine` is everything after the program's own path.
    void Form_Load(const QString& commandLine);

    // ---- members other parts use
    QMdiArea* mdiArea() const { return mdiArea_; }
    TreePane* picForm() const { return pane_; }
    // The MMC tree. Its nodes carry their key (three to five characters for a leaf: a group
    // prefix and the entry's index; longer for group nodes) in column 0 under kNodeKeyRole.
    QTreeWidget* tvTreeView() const;
    QLabel* lblMode() const;
    static constexpr int kNodeKeyRole = 0x0100;  // Qt::UserRole
    static QString nodeKey(const QTreeWidgetItem* node);

    QAction* mnuMain(int index) const { return at(mnuMain_, index); }
    QAction* mnuFile(int index) const { return at(mnuFile_, index); }
    QAction* mnuLink(int index) const { return at(mnuLink_, index); }
    QAction* mnuOption(int index) const { return at(mnuOption_, index); }
    QAction* mnuOption1(int index) const { return at(mnuOption1_, index); }
    QAction* mnuWindow(int index) const { return at(mnuWindow_, index); }
    QAction* mnuHelp(int index) const { return at(mnuHelp_, index); }
    QAction* Rpt_Menu(int index) const { return at(rptMenu_, index); }
    // Rpt_Menu1 to Rpt_Menu4: menu 1 to 4.
    QAction* Rpt_MenuItem(int menu, int index) const;
    QToolBar* tbrMmc() const { return toolbar_; }
    QAction* tbrButton(int index) const;       // 1 to 21
    int tbrButtonCount() const { return int(buttons_.size()); }
    QLabel* sbStatusBar(int panel) const;      // panels 1 to 6
    frmDispMsg* busyBox() const;

    // ---- MainWindowPort
    void applyProgramState(const ProgramStateLayout& layout) override;
    void setStatusPanel(int panel, const QString& text) override;
    QString statusPanel(int panel) const override;
    void setMainWindowEnabled(bool enabled) override;
    bool mainWindowEnabled() const override;

    // ---- handlers (click handlers take the item's index, as the menus and buttons pass it)
    void mnuFile_Click(int index);
    void mnuLink_Click(int index);
    void mnuOption_Click(int index);     // public: the passcode dialog runs File Upload (1)
    void mnuOption1_Click(int index);
    void mnuWindow_Click(int index);
    void mnuHelp_Click(int index);
    void Rpt_Menu_Click(int menu, int index);
    void tbrMmc_ButtonClick(int index);
    void imgCancel_Click();
    void tvTreeView_NodeClick(QTreeWidgetItem* node);
    void tvTreeView_DblClick();

    // The program ends at once, without the exit question (a new language was stored).
    void EndProgram();
    bool programEnded() const { return ended_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QAction* at(const QList<QAction*>& list, int index)
    {
        return index >= 0 && index < list.size() ? list[index] : nullptr;
    }
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void applyTexts();
    void refreshClock();
    void fillWindowList();
    void layOutPane();
    void Form_Unload();
    void closeWhenWaitsAreOver();

    QMdiArea* mdiArea_ = nullptr;
    TreePane* pane_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QList<QAction*> buttons_;             // index 0 is button 1
    QList<QLabel*> panels_;               // index 0 is panel 1
    QTimer* clock_ = nullptr;
    // A window of its own, not a child; deleted with this window unless something closed all
    // windows first.
    QPointer<frmDispMsg> busyBox_;

    QList<QAction*> mnuMain_, mnuFile_, mnuLink_, mnuOption_, mnuOption1_, mnuWindow_, mnuHelp_, rptMenu_;
    QList<QList<QAction*>> rptItems_;     // Rpt_Menu1..4
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;

    bool ended_ = false;
    bool unloaded_ = false;
    bool exitConfirmed_ = false;  // Yes given while a wait ran: the close goes on after it
};

// The main window in use, or null.
mdiKonfo* MainWindow();

} // namespace q40
