/*
 * Checks an entry against gPasscode and then carries on with whatever the globals say was under
 * way. cmdOk_Click compares the entry; a mismatch goes to refuseWrongEntry, which counts it, and a
 * match to continueAfterPasscode, which looks at gOnLine, gFileUploadPending and gTransferMode in
 * that order. These globals must be set before the dialog is built, since the constructor picks
 * its caption from gOnLine and the later steps read them again. Each way out closes the dialog
 * through unload.
 */
#include "shell/ui/frm_pw.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/port_lookup.h"
#include "core/program_state.h"
#include "core/ui/form_captions.h"
#include "core/ui/tree_view.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/dialog_service.h"
#include "shell/config_file.h"
#include "shell/program_end.h"
#include "shell/menu_commands.h"
#include "core/system_options.h"
#include "link/link_session.h"
#include "link/online.h"
#include "transfer/cabinet_compare_flow.h"
#include "transfer/ui/frm_select_item.h"
#include "shell/ui/mdi_konfo.h"
#include "shell/ui/passcode_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace {

constexpr int kCaptionOnLine = 380;
constexpr int kCaptionOffLine = 381;
constexpr int kTriesBeforeEnd = 2;  // the entry after two wrong ones is the last
const QString kCrLf = QStringLiteral("\r\n");

QString text(int id) { return LoadTitleString(id); }

// Option > File Upload once more, as its menu item runs it: now that the system is on-line it
// logs off and opens the program-file upload.
void runFileUploadAgain()
{
    // Without a main window there is no menu handler to go through, so the command is called
    // directly.
    if (mdiKonfo* window = MainWindow())
        window->mnuOption_Click(1);
    else
        FileUploadCommand();
}

void message(int prompt, int title, MsgIcon icon)
{
    dialogs::dialogs().messageBox(text(prompt), text(title), icon, MsgButtons::OK);
}

} // namespace

frmPW::frmPW(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "frmPW", text(gOnLine ? kCaptionOnLine : kCaptionOffLine));

    m_lblPrompt = new QLabel(this);
    m_lblPrompt->setObjectName(QStringLiteral("lblLabels1"));
    m_lblPrompt->setProperty("tag", QStringLiteral("382"));
    m_txtPassword = MakePasscodeBox("txtPassword", this);
    m_cmdOk = MakeCaptionButton("cmdOk", 383, this);
    m_cmdCancel = MakeCaptionButton("cmdCancel", 384, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblPrompt);
    layout->addWidget(m_txtPassword);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetFormCaptions(this);
    KeepTitleInView(this, layout);

    connect(m_cmdOk, &QPushButton::clicked, this, &frmPW::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmPW::cmdCancel_Click);
    connect(m_txtPassword, &QLineEdit::returnPressed, this, &frmPW::cmdOk_Click);
}

void frmPW::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_txtPassword->setFocus();
}

// The window's close box arrives here too, since QDialog turns it into reject. unload ends in done
// and not in reject, so the question is not asked twice.
void frmPW::reject()
{
    cmdCancel_Click();
}

// done hides the dialog and sets its result but does not delete it: ShowPasscodeDialog keeps the
// form on its stack, so callers may go on using members after this.
void frmPW::unload(int result)
{
    done(result);
}

void frmPW::cmdOk_Click()
{
    const QString entry = m_txtPassword->text();
    if (entry.isEmpty()) {
        message(2220, 2024, MsgIcon::Information);
        m_txtPassword->setFocus();
        return;  // not a try
    }
    // Character for character: letter case and blanks count.
    if (entry != gPasscode) {
        refuseWrongEntry();
        return;
    }
    // Hidden first, because the work that follows may open other windows; the result is set later,
    // by unload.
    hide();
    continueAfterPasscode();
}

void frmPW::refuseWrongEntry()
{
    // The count goes up only at the end of this method: the first wrong entry finds 0 here, the
    // second 1 and the third 2, which meets the limit.
    if (m_wrongEntries >= kTriesBeforeEnd) {
        unload(QDialog::Rejected);
        message(2203, 2201, MsgIcon::Critical);
        if (gOnLine)
            DisconnectFromSystem();
        else
            gDbConfig.reset();
        gDbSheetInfo.reset();
        EndProgram();
        return;
    }
    message(2226, 2024, MsgIcon::Critical);
    m_txtPassword->clear();
    m_txtPassword->setFocus();
    ++m_wrongEntries;
}

void frmPW::continueAfterPasscode()
{
    // The off-line branch and a plain log-in whose fetch succeeds both run on to the tree listing
    // below; the upload and transfer branches return before it.
    if (!gOnLine) {
        AddCardPortsOfOpenedFile();
        SetProgramState(2);
        GetSystemOptions();
        GetPortTenant();
    } else if (gFileUploadPending) {
        unload(QDialog::Accepted);
        runFileUploadAgain();
        return;
    } else if (gTransferMode == 1) {
        unload(QDialog::Accepted);
        StartUploadComparison();
        return;
    } else if (gTransferMode == 2) {
        unload(QDialog::Accepted);
        ShowSelectItemDialog();
        return;
    } else if (const LinkRequest fetched = FetchBaseItemsFromSystem(); !fetched.replyOk) {
        // Reached only when on-line with no upload pending, gTransferMode neither 1 nor 2, and a
        // fetch without a good reply.
        gOnLine = false;
        unload(QDialog::Rejected);
        DisconnectFromSystem();
        // A user who pressed Cancel asked for the end: it is no failure to report.
        if (!fetched.cancelled)
            message(2227, 2228, MsgIcon::Critical);
        return;
    }

    try {
        // User mode 1 needs at least one record with tenant1 = 1. Without one the dialog is
        // rejected, and the program either logs off or goes to state 3.
        if (gUserMode == 1 && !userModeHasMmc()) {
            dialogs::dialogs().messageBox(text(9331) + kCrLf + text(9332), text(112), MsgIcon::Information,
                                          MsgButtons::OK);
            unload(QDialog::Rejected);
            if (gOnLine)
                DisconnectFromSystem();
            else
                SetProgramState(3);
            return;
        }
        LoadMmcList(kMmcListTree, gMmcList);
    } catch (const db::DbError&) {
        // The tree shows what could be listed; the configuration stays open.
    }
    RefreshTree();
    unload(QDialog::Accepted);
}

// No open configuration counts as no record. The query can throw a DbError, so the call belongs
// inside the caller's try block.
bool frmPW::userModeHasMmc()
{
    if (!gDbConfig)
        return false;
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 802 WHERE tenant1 = 1 ORDER BY mmc_no"));
    return !rs->eof();
}

void frmPW::cmdCancel_Click()
{
    if (dialogs::dialogs().messageBox(text(2200), text(2201), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    unload(QDialog::Rejected);
    // Off-line the opened file is closed. During a transfer the link stays up and the working copy
    // is opened again, with gTransferMode cleared only after that call. A plain log-in is simply
    // disconnected.
    if (!gOnLine) {
        gDbConfig.reset();
    } else if (gTransferMode != 0) {
        OpenWorkingCopy();
        gTransferMode = 0;
    } else {
        DisconnectFromSystem();
    }
}

void ShowPasscodeDialog()
{
    frmPW form;
    dialogs::dialogs().showModal(QStringLiteral("frmPW"), &form);
}

} // namespace q40
