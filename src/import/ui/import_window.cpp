// The import window, modal, that the main window's Option menu opens.
#include "import/ui/import_window.h"
#include "import/import_form.h"
#include "import/ui/frm_import.h"
#include "platform/dialogs/dialog_service.h"
#include <QApplication>

namespace q40 {

void ShowImportDialog()
{
    import::ImportForm form;
    // Declared after the form, so it is destroyed first and its reference to the form stays valid
    // throughout.
    frmImport window(form);
    form.onUnload = [&window] { window.done(QDialog::Accepted); };
    form.onWaitPointer = [](bool hourglass) {
        // Qt stacks override cursors, so each call with true needs one matching call with false.
        if (hourglass)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    form.load();
    dialogs::dialogs().showModal(QStringLiteral("frmImport"), &window);
    form.onUnload = nullptr;
    form.onWaitPointer = nullptr;
}

} // namespace q40
