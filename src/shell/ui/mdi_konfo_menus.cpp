// The menus and the toolbar of the main window: built with their design captions, then given
// their language texts by the load.
#include "core/lang.h"
#include "platform/vb/runtime.h"
#include "shell/menu_commands.h"
#include "shell/ui/mdi_konfo.h"
#include "shell/ui/toolbar_icons.h"
#include "sheet/ui/sheet_area.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <functional>

namespace q40 {

namespace {

// One item of a menu control array: its design caption ("-" for a separator) and shortcut.
struct MenuItem {
    const char* caption;
    // Stays null for an entry that gives none; addItems then leaves the action without a shortcut.
    const char* shortcut = nullptr;
};

// The position of an entry is the index mnuFile_Click receives, separators included: "&Exit" is
// entry 7, and case 7 there closes the window. The same position picks the text number and the
// icon, so an entry put in between shifts all three.
const MenuItem kFileItems[] = {{"&New...", "Ctrl+N"}, {"&Open...", "Ctrl+O"}, {"&Close"}, {"&Save As", "Ctrl+S"}, {"-"}, {"&Print...", "Ctrl+P"}, {"-"}, {"&Exit", "Ctrl+E"}};
const MenuItem kLinkItems[] = {{"&Mode : On-Line"}, {"&Mode : Off-Line"}, {"&Download from System"}, {"&Upload to System"}, {"-"}, {"Comm&Setup"}, {"Compare &Virtual Cabinet..."}};
const MenuItem kOptionItems[] = {{"File &Import "}, {"File &Upload"}, {"&Database Conversion"}, {"Select &Langusge"}, {"&Partial Setting"}};
const MenuItem kWindowItems[] = {{"&Display Setup"}, {"-"}, {"&Cascade"}, {"Tile &Horizontally"}, {"Tile &Vertically"}, {"&Arrange Icons"}, {"-"}, {"Close A&ll"}};
const MenuItem kHelpItems[] = {{"&Contents/Index", "F1"}, {"&About Dalvora Manager", "Ctrl+A"}};
// The position is the language index that mnuOption1_Click compares with gLangIndex and gives to
// StoreLanguage, so the order must not change. applyTexts leaves these names as they are written
// here.
const char* const kLanguages[] = {"English", "Korean", "German", "Portugal", "Norsk", "Danish", "Dutch",
                                  "Italian", "Spanish", "Swedish", "Spainish (US)", "Frenchcan", "Finnish", "Russian"};
const char* const kReportGroups[] = {"&Extension Reports", "&Trunk Reports", "&Group Reports", "Tables"};

// Menu text bases: item i takes text base + i.
constexpr int kFileBase = 20;
// A separator uses up its number as well: Link's is at position 4, so 39 is not loaded and the
// entry after it takes 40.
constexpr int kLinkBase = 35;
constexpr int kOptionBase = 50;
constexpr int kWindowBase = 70;
constexpr int kHelpBase = 85;
constexpr int kReportBase = 90;
// The position in kLinkItems whose text lies outside the Link range; it must move with that entry.
constexpr int kCompareVirtualItem = 6;
constexpr int kCompareVirtualText = 30103;

// The language items that can be chosen; the others stay disabled.
bool languageSelectable(int index) { return index == 0 || index == 1 || index == 2 || index == 7 || index == 13; }

// The toolbar: design caption (empty for a separator), tooltip text number, icon.
struct ToolButtonDef {
    const char* caption;
    int tooltipText;
};
// Entry i is button i + 1: "Exit" is entry 17 and so button 18, the number that both
// tbrMmc_ButtonClick and MainToolbarIcon expect. buildToolbar knows a separator by its text number
// 0, not by its empty caption.
const ToolButtonDef kButtons[21] = {
    {"New", 100},
    {"Open", 101},
    {"Close", 102},
    {"", 0},
    {"Change", 103},
    {"", 0},
    {"Online", 104},
    {"Offline", 105},
    {"", 0},
    {"Upload", 106},
    {"Download", 107},
    {"", 0},
    {"Card", 108},
    {"", 0},
    {"Program", 109},
    {"Setup", 110},
    {"", 0},
    {"Exit", 111},
    {"", 0},
    {"Konfo", 112},
    {"Help", 113},
};

// Returns one action for each entry, so that a list index and an item number are the same thing
// for the callers.
QList<QAction*> addItems(QMenu* menu, const MenuItem* items, int count, const std::function<void(int)>& click)
{
    QList<QAction*> actions;
    for (int i = 0; i < count; ++i) {
        const QString caption = QString::fromLatin1(items[i].caption);
        if (caption == QLatin1String("-")) {
            // The separator goes into the list too; without it Print, entry 5 of File, would be
            // found at position 4.
            actions.append(menu->addSeparator());
            continue;
        }
        QAction* a = menu->addAction(caption);
        if (items[i].shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(items[i].shortcut)));
        // The function is captured by value, because the parameter is a reference to a temporary
        // that is gone by the time the item is clicked.
        QObject::connect(a, &QAction::triggered, menu, [click, i] { click(i); });
        actions.append(a);
    }
    return actions;
}

// Skips separators but still counts them: Cascade is item 2 of Window and takes 70 + 2 = 72,
// although a separator stands before it.
void setMenuTexts(const QList<QAction*>& actions, int base)
{
    for (int i = 0; i < actions.size(); ++i) {
        if (!actions[i]->isSeparator())
            actions[i]->setText(LoadTitleString(base + i));
    }
}

} // namespace

// Meant to run once and before applyTexts: it appends to mnuMain_, mnuOption_, mnuOption1_,
// rptMenu_ and rptItems_, so a second run would double their entries and upset the numbering.
void mdiKonfo::buildMenus()
{
    QMenuBar* bar = menuBar();
    const char* mainCaptions[] = {"&File", "&Link", "&Option", "&Window", "&Help", "&Report"};
    QMenu* menus[6];
    for (int i = 0; i < 6; ++i) {
        menus[i] = new QMenu(QString::fromLatin1(mainCaptions[i]), this);
        menus[i]->setObjectName(QStringLiteral("mnuMain%1").arg(i));
        // A menu's menuAction carries its title, so applyTexts can rename the menu through this
        // list. The list keeps the order of creation: Report is entry 5 here although the bar
        // shows it fourth.
        mnuMain_.append(menus[i]->menuAction());
    }
    // The bar shows Report beside the commands it reports on, Window and Help at the end.
    for (int i : {0, 1, 2, 5, 3, 4})
        bar->addMenu(menus[i]);

    mnuFile_ = addItems(menus[0], kFileItems, 8, [this](int i) { mnuFile_Click(i); });
    mnuLink_ = addItems(menus[1], kLinkItems, 7, [this](int i) { mnuLink_Click(i); });

    // Option: Select Language opens the language submenu; its click comes as the submenu opens.
    QMenu* optionMenu = menus[2];
    // Built by hand instead of with addItems, because item 3 is a submenu and item 4 carries a
    // check mark.
    for (int i = 0; i < 5; ++i) {
        if (i == 3) {
            auto* languages = new QMenu(QString::fromLatin1(kOptionItems[i].caption), this);
            languages->setObjectName(QStringLiteral("mnuOption3"));
            optionMenu->addMenu(languages);
            // The submenu's own action holds position 3, which keeps Partial Setting at 4 and
            // gives the submenu title text 50 + 3 = 53.
            mnuOption_.append(languages->menuAction());
            connect(languages, &QMenu::aboutToShow, this, [this] { mnuOption_Click(3); });
            for (int l = 0; l < 14; ++l) {
                QAction* a = languages->addAction(QString::fromLatin1(kLanguages[l]));
                a->setCheckable(true);
                a->setEnabled(languageSelectable(l));
                // The handler decides the marks; undo the toggle the click made.
                connect(a, &QAction::triggered, this, [this, a, l](bool checked) {
                    a->setChecked(!checked);
                    mnuOption1_Click(l);
                });
                mnuOption1_.append(a);
            }
            continue;
        }
        QAction* a = optionMenu->addAction(QString::fromLatin1(kOptionItems[i].caption));
        if (i == 4) {
            a->setCheckable(true);
            a->setChecked(true);
            connect(a, &QAction::triggered, this, [this, a](bool checked) {
                // mnuOption_Click(4) flips the mark itself, so the flip made by the click is taken
                // back first. With the mark on, the click turns it off, this line turns it on
                // again, and the handler turns it off and stores that. Without this line the two
                // flips would cancel out. setChecked does not emit triggered, so the handler is
                // not entered again.
                a->setChecked(!checked);
                mnuOption_Click(4);
            });
        } else {
            connect(a, &QAction::triggered, this, [this, i] { mnuOption_Click(i); });
        }
        mnuOption_.append(a);
    }
    // Hidden instead of left out of the table, so that the items behind it keep their indexes and
    // text numbers.
    mnuFile_[3]->setVisible(false);    // Save As is never offered
    mnuOption_[2]->setVisible(false);  // nor is Database Conversion: it runs when a file is opened

    windowMenu_ = menus[3];
    mnuWindow_ = addItems(windowMenu_, kWindowItems, 8, [this](int i) { mnuWindow_Click(i); });
    // The open windows are listed afresh each time the menu opens, so nothing has to follow
    // windows being opened, closed or renamed.
    connect(windowMenu_, &QMenu::aboutToShow, this, &mdiKonfo::fillWindowList);

    mnuHelp_ = addItems(menus[4], kHelpItems, 2, [this](int i) { mnuHelp_Click(i); });

    for (int g = 0; g < 4; ++g) {
        auto* group = new QMenu(QString::fromLatin1(kReportGroups[g]), this);
        group->setObjectName(QStringLiteral("Rpt_Menu%1").arg(g));
        menus[5]->addMenu(group);
        rptMenu_.append(group->menuAction());
        QList<QAction*> items;
        // The items are the reports of the MMCs' descriptions, in their order.
        const std::vector<ReportMenuEntry> reports = ReportMenuEntries(g + 1);
        for (int i = 0; i < int(reports.size()); ++i) {
            QAction* a = group->addAction(reports[size_t(i)].text);
            connect(a, &QAction::triggered, this, [this, g, i] { Rpt_Menu_Click(g + 1, i); });
            items.append(a);
        }
        // Appended even when the group has no reports, so that rptItems_[g] stays the list of
        // group g.
        rptItems_.append(items);
    }

    // The menu items that have a toolbar button show its picture too.
    mnuFile_[0]->setIcon(MainToolbarIcon(1));
    mnuFile_[1]->setIcon(MainToolbarIcon(2));
    mnuFile_[2]->setIcon(MainToolbarIcon(3));
    mnuFile_[7]->setIcon(MainToolbarIcon(18));
    mnuLink_[0]->setIcon(MainToolbarIcon(7));
    mnuLink_[1]->setIcon(MainToolbarIcon(8));
    // The numbers cross over here: the toolbar has Upload (10) before Download (11), the Link menu
    // has them the other way round. tbrMmc_ButtonClick makes the same exchange.
    mnuLink_[2]->setIcon(MainToolbarIcon(11));
    mnuLink_[3]->setIcon(MainToolbarIcon(10));
    mnuLink_[5]->setIcon(MainToolbarIcon(16));
    mnuOption_[1]->setIcon(MainToolbarIcon(15));
    mnuHelp_[0]->setIcon(MainToolbarIcon(21));
    mnuHelp_[1]->setIcon(MainToolbarIcon(20));
}

void mdiKonfo::buildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("tbrMmc"));
    toolbar_->setObjectName(QStringLiteral("tbrMmc"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    for (int i = 0; i < 21; ++i) {
        const ToolButtonDef& def = kButtons[i];
        // Buttons count from 1, so button n is found at buttons_[n - 1]; the separators are
        // appended as well to keep that true.
        const int index = i + 1;
        if (def.tooltipText == 0) {
            buttons_.append(toolbar_->addSeparator());
            continue;
        }
        QAction* a = toolbar_->addAction(MainToolbarIcon(index), QString::fromLatin1(def.caption));
        a->setObjectName(QStringLiteral("tbrMmc%1").arg(index));
        // The tooltip's text number travels with the action; applyTexts reads it back from this
        // property to load the text.
        a->setProperty("tag", QString::number(def.tooltipText));
        connect(a, &QAction::triggered, this, [this, index] { tbrMmc_ButtonClick(index); });
        buttons_.append(a);
    }
}

// Needs the lists that buildMenus and buildToolbar fill. It only sets texts, so it can be
// repeated.
void mdiKonfo::applyTexts()
{
    for (int i = 0; i < mnuMain_.size(); ++i)
        mnuMain_[i]->setText(LoadTitleString(i));
    setMenuTexts(mnuFile_, kFileBase);
    setMenuTexts(mnuLink_, kLinkBase);
    mnuLink_[kCompareVirtualItem]->setText(LoadTitleString(kCompareVirtualText));  // a text of its own
    setMenuTexts(mnuOption_, kOptionBase);
    setMenuTexts(mnuWindow_, kWindowBase);
    setMenuTexts(mnuHelp_, kHelpBase);
    setMenuTexts(rptMenu_, kReportBase);
    for (QAction* button : buttons_) {
        // Separators were given no tag, so their property reads as an empty text and they are
        // passed over.
        const QString tag = button->property("tag").toString().trimmed();
        if (tag.isEmpty())
            continue;
        // The caption goes, so the buttons show their pictures only; the tooltip says what they do.
        button->setIconText(QString());
        button->setText(QString());
        button->setToolTip(LoadTitleString(qRound(vb::Val(tag))));
    }
}

void mdiKonfo::fillWindowList()
{
    // Takes out what the previous opening added, including the leading separator, which is in the
    // same list. The fixed items of the menu are not in it and stay.
    for (QAction* a : windowListActions_) {
        windowMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    // Creation order keeps a window's number the same when another window becomes active.
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    windowListActions_.append(windowMenu_->addSeparator());
    int number = 1;
    for (QMdiSubWindow* w : windows) {
        // The ampersand makes the first digit the access key, so the tenth window shares the key 1
        // with the first. The title is filled in last, so a percent sign in it is not taken for a
        // placeholder.
        QAction* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdiArea_->activeSubWindow());
        // The action outlives this call and the window may be gone before it is clicked; the
        // QPointer is then null and the click does nothing.
        const QPointer<QMdiSubWindow> window(w);
        connect(a, &QAction::triggered, this, [this, window] {
            if (!window)
                return;
            if (window->widget())
                BringChildToFront(window->widget());
            else
                mdiArea_->setActiveSubWindow(window);
        });
        windowListActions_.append(a);
    }
}

} // namespace q40
