// The program-file upload window that the main window's Option menu opens.
#include "fileupload/ui/file_upload_window.h"
#include "fileupload/file_upload_commands.h"
#include "fileupload/ui/frm_file_upload.h"
#include "fileupload/upload_form.h"
#include "platform/dialogs/dialog_service.h"
#include <QApplication>

namespace q40 {

void ShowFileUploadDialog()
{
    fileupload::UploadForm* form = fileupload::LoadedUploadForm();
    if (!form)
        return;
    frmFileUpload window(*form);
    // Hiding ends the modal display; the form stays loaded. Unloading ends it and the form goes.
    form->onHide = [&window] { window.done(QDialog::Rejected); };
    form->onUnload = [&window] {
        window.done(QDialog::Accepted);
        UnloadFileUploadDialog();
    };
    form->onWaitPointer = [](bool hourglass) {
        if (hourglass)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    dialogs::dialogs().showModal(QStringLiteral("frmFileUpload"), &window);
    if (fileupload::UploadForm* still = fileupload::LoadedUploadForm()) {
        still->onHide = nullptr;
        still->onUnload = nullptr;
        still->onWaitPointer = nullptr;
    }
}

} // namespace q40
