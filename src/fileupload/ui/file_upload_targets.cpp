// The entry points of the program-file upload that the main window's Option menu calls.
#include "fileupload/ui/frm_file_upload.h"
#include "fileupload/upload_form.h"
#include "platform/dialogs/dialog_service.h"
#include "shell/targets.h"
#include <QApplication>

namespace q40 {

bool RequestFileUploadConnect()
{
    return fileupload::LoadUploadForm().RequestFileUploadConnect();
}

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

void UnloadFileUploadDialog()
{
    if (fileupload::UploadForm* form = fileupload::LoadedUploadForm()) {
        form->onHide = nullptr;
        form->onUnload = nullptr;
        form->onWaitPointer = nullptr;
    }
    fileupload::UnloadUploadForm();
}

} // namespace q40
