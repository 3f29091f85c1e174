/*
 * Holds at most one transfer window and one table comparison view, and shows and closes them
 * through the installed hooks, each of which may be empty. Opening either one first closes its
 * predecessor. Closing the transfer window closes the comparison view before it.
 */
#include "transfer/transfer_windows.h"
#include "core/globals.h"
#include "core/main_window_port.h"
#include "link/link_progress.h"
#include "platform/paths.h"
#include "transfer/load_form.h"
#include "transfer/table_compare_form.h"

namespace q40::transfer {

namespace {

TransferWindowViews gViews;
LoadForm* gLoadForm = nullptr;
TableCompareForm* gTableCompareForm = nullptr;

} // namespace

void SetTransferWindowViews(TransferWindowViews views)
{
    gViews = std::move(views);
}

LoadForm* CurrentLoadForm()
{
    return gLoadForm;
}

LoadForm& OpenLoadForm()
{
    CloseLoadForm();
    gLoadForm = new LoadForm;
    link::SetTransferItemBar(&gLoadForm->prgMmc());   // the link moves it as items come and go
    gLoadForm->Form_Load();
    if (gViews.showLoad)
        gViews.showLoad(*gLoadForm);
    return *gLoadForm;
}

LoadForm& LoadFormShown()
{
    return gLoadForm ? *gLoadForm : OpenLoadForm();
}

void CloseLoadForm()
{
    if (!gLoadForm)
        return;
    CloseTableCompareForm();
    LoadForm* form = gLoadForm;
    // Cleared before the hook runs, so a nested CloseLoadForm returns at once and the form is not
    // closed twice.
    gLoadForm = nullptr;
    // The bar is part of the form, so the link has to let go of it before the form is deleted.
    link::SetTransferItemBar(nullptr);
    if (gViews.closeLoad)
        gViews.closeLoad(*form);
    // A handler of the form may be what closes it.
    form->deleteLater();
    SetMainWindowEnabled(true);
}

TableCompareForm* CurrentTableCompareForm()
{
    return gTableCompareForm;
}

void OpenTableCompareForm(int table)
{
    CloseTableCompareForm();
    gTableCompareForm = new TableCompareForm;
    // Looks the transfer window up when it runs instead of capturing it, since that window may
    // have been replaced or closed by then.
    gTableCompareForm->onUnload = [] {
        if (gLoadForm)
            gLoadForm->setEnabled(true);
    };
    gTableCompareForm->Form_Load(table, gFilePath, paths::workDbPath());
    if (gViews.showTableCompare)
        gViews.showTableCompare(*gTableCompareForm);
}

void CloseTableCompareForm()
{
    if (!gTableCompareForm)
        return;
    TableCompareForm* form = gTableCompareForm;
    gTableCompareForm = nullptr;
    if (gViews.closeTableCompare)
        gViews.closeTableCompare(*form);
    form->Form_Unload();
    form->deleteLater();
}

void ShowCabinetCompareWindow(CabinetCompareForm& form)
{
    if (gViews.showCabinetCompare)
        gViews.showCabinetCompare(form);
}

void CloseCabinetCompareWindow(CabinetCompareForm& form)
{
    if (gViews.closeCabinetCompare)
        gViews.closeCabinetCompare(form);
}

} // namespace q40::transfer
