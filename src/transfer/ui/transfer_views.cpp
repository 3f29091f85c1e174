/*
 * Turns the transfer code's requests to show or close a window into real widgets.
 * InstallTransferWindowViews hands over one callback per request, and the file-level pointers
 * remember the current window of each kind. A close request names its form and is ignored when the
 * current window draws another one.
 */
#include "transfer/ui/transfer_views.h"
#include "shell/ui/mdi_konfo.h"
#include "transfer/load_form.h"
#include "transfer/table_compare_form.h"
#include "transfer/transfer_windows.h"
#include "transfer/cabinet_compare_form.h"
#include "transfer/ui/frm_compare.h"
#include "transfer/ui/frm_data.h"
#include "transfer/ui/frm_load.h"
#include <QPointer>

namespace q40 {
// The friend declaration in frmData does not by itself make the name visible to ordinary lookup.
void CloseDataWindow(frmData* window);
}

namespace q40::transfer {

namespace {

// frmLoad deletes itself on close; a QPointer then turns null, so the tests below do not meet a
// dangling pointer.
QPointer<frmLoad> gLoadWindow;
QPointer<frmData> gDataWindow;
QPointer<frmCompare> gCompareWindow;

// Centres over the parent; a window without one stays put. With the owner's centre at (600, 400),
// a 300 by 200 window goes to (450, 300).
void centre(QWidget* window)
{
    if (QWidget* owner = window->parentWidget()) {
        const QRect area = owner->geometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

} // namespace

void InstallTransferWindowViews()
{
    TransferWindowViews views;
    views.showLoad = [](LoadForm& form) {
        if (gLoadWindow)
            gLoadWindow->close();
        gLoadWindow = new frmLoad(form, MainWindow());
        centre(gLoadWindow);
        gLoadWindow->show();
    };
    views.closeLoad = [](LoadForm& form) {
        if (gLoadWindow && &gLoadWindow->form() == &form)
            gLoadWindow->close();
    };
    views.showTableCompare = [](TableCompareForm& form) {
        gDataWindow = new frmData(form, MainWindow());
        gDataWindow->show();
    };
    views.closeTableCompare = [](TableCompareForm& form) {
        if (gDataWindow && &gDataWindow->form() == &form)
            CloseDataWindow(gDataWindow);
    };
    views.showCabinetCompare = [](CabinetCompareForm& form) {
        if (gCompareWindow)
            gCompareWindow->close();
        gCompareWindow = new frmCompare(form, MainWindow());
        centre(gCompareWindow);
        gCompareWindow->show();
    };
    views.closeCabinetCompare = [](CabinetCompareForm& form) {
        if (gCompareWindow && &gCompareWindow->form() == &form)
            gCompareWindow->close();
    };
    SetTransferWindowViews(std::move(views));
}

} // namespace q40::transfer

namespace q40 {

void CompareVirtualCabinetCommand()
{
    // Installed first, so that the comparison finds a view to show its form in.
    transfer::InstallTransferWindowViews();
    transfer::CompareVirtualCabinet();
}

} // namespace q40
