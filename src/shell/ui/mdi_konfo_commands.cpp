// The click handlers of the main window's menus and toolbar. What needs no widget is in
// shell/menu_commands.h; the window arrangement, the display setup and the help are here.
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/ui/frm_about.h"
#include "platform/dialogs/dialog_service.h"
#include "shell/menu_commands.h"
#include "core/mmc_list.h"
#include "core/ui/tree_view.h"
#include "import/ui/import_window.h"
#include "print/ui/frm_print_file.h"
#include "sheet/open_mmc_sheet.h"
#include "shell/ui/frm_display.h"
#include "shell/ui/help_window.h"
#include "shell/ui/mdi_konfo.h"
#include "shell/ui/window_arrange.h"
#include <QAction>
#include <QApplication>
#include <QGuiApplication>

namespace q40 {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace {

constexpr int kTextProgramName = 112;
constexpr int kTextLanguageQuestion = 9195;
constexpr int kTextLanguageStored = 9196;
constexpr int kTextSettingsNotSaved = 9950;
constexpr int kCardsMmc = 806;

void reportSettingsNotSaved()
{
    dialogs::dialogs().messageBox(LoadTitleString(kTextSettingsNotSaved), LoadTitleString(kTextProgramName),
                                  MsgIcon::Exclamation);
}

} // namespace

void mdiKonfo::mnuFile_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 3: FileNewOrOpenCommand(index); break;
    case 2: FileCloseCommand(); break;
    case 5: ShowPrintFileDialog(); break;
    case 7: close(); break;   // the exit question decides
    default: break;
    }
}

void mdiKonfo::mnuLink_Click(int index) { LinkMenuCommand(index); }

void mdiKonfo::mnuOption_Click(int index)
{
    // A command that cannot run is refused before it asks about the sheets or closes any.
    if (index == 0 && ImportRefused())
        return;
    // Partial setting acts on the next sheet opened, and the language submenu only opens (the
    // language chosen in it offers the edits); every other item closes the sheets first.
    if (index != 3 && index != 4 && !CloseSheetsForCommand())
        return;
    switch (index) {
    case 0: ShowImportDialog(); break;
    case 1: FileUploadCommand(); break;
    case 4: {
        QAction* item = mnuOption(4);
        item->setChecked(!item->isChecked());
        if (!StorePartialSetting(item->isChecked()))
            reportSettingsNotSaved();
        break;
    }
    default: break;   // 2 is never shown; 3 only opens its submenu
    }
}

void mdiKonfo::mnuOption1_Click(int index)
{
    if (index < 0 || index >= 14 || index == gLangIndex)
        return;
    if (dialogs::dialogs().messageBox(LoadTitleString(kTextLanguageQuestion), LoadTitleString(kTextProgramName),
                                      MsgIcon::Question, MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    // The program ends in the new language: unsaved sheet edits are offered first.
    if (!SaveChangedSheetsFirst())
        return;
    if (!StoreLanguage(index)) {
        // Nothing would change at the next start: say so and keep running in this language.
        reportSettingsNotSaved();
        return;
    }
    for (int i = 0; i < 14; ++i)
        mnuOption1(i)->setChecked(i == index);
    dialogs::dialogs().messageBox(LoadTitleString(kTextLanguageStored), LoadTitleString(kTextProgramName), MsgIcon::None);
    EndProgram();
}

void mdiKonfo::mnuWindow_Click(int index)
{
    switch (index) {
    case 0: {
        frmDisplay form(mdiArea_, this);
        dialogs::dialogs().showModal(QStringLiteral("frmDisplay"), &form);
        break;
    }
    case 2: CascadeSheets(mdiArea_); break;
    case 3: TileSheets(mdiArea_, TileDirection::Horizontal); break;
    case 4: TileSheets(mdiArea_, TileDirection::Vertical); break;
    case 5: MinimiseSheets(mdiArea_); break;
    case 7: CloseSheetsForCommand(); break;
    default: break;
    }
}

void mdiKonfo::mnuHelp_Click(int index)
{
    switch (index) {
    case 0: ShowHelpContents(); break;
    case 1: ShowAboutBox(); break;
    default: break;
    }
}

void mdiKonfo::Rpt_Menu_Click(int menu, int index) { ReportMenuCommand(menu, index); }

void mdiKonfo::tbrMmc_ButtonClick(int index)
{
    switch (index) {
    case 1: mnuFile_Click(0); break;
    case 2: mnuFile_Click(1); break;
    case 3: mnuFile_Click(2); break;
    case 5:
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        gTreeMode = !gTreeMode;
        RefreshTree();
        QGuiApplication::restoreOverrideCursor();
        break;
    case 7: mnuLink_Click(0); break;
    case 8: mnuLink_Click(1); break;
    case 10: mnuLink_Click(3); break;
    case 11: mnuLink_Click(2); break;
    case 13: {
        const int entry = FirstMmcListIndex(kCardsMmc);
        if (entry >= 0) {
            gSelectedMmc = QString::number(entry);
            OpenMmcSheet();
        }
        break;
    }
    case 15: mnuOption_Click(1); break;
    case 16: mnuLink_Click(5); break;
    case 18: mnuFile_Click(7); break;
    case 20: mnuHelp_Click(1); break;
    case 21: mnuHelp_Click(0); break;
    default: break;
    }
}

} // namespace q40
