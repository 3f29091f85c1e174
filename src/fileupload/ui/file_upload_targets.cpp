// The entry points of the program-file upload that the main window's Option menu calls.
#include "fileupload/ui/frm_file_upload.h"
#include "fileupload/upload_form.h"
#include "platform/dialogs/dialog_service.h"
#include "shell/targets.h"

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
    dialogs::dialogs().showModal(QStringLiteral("frmFileUpload"), &window);
    if (fileupload::UploadForm* still = fileupload::LoadedUploadForm()) {
        still->onHide = nullptr;
        still->onUnload = nullptr;
    }
}

void UnloadFileUploadDialog()
{
    if (fileupload::UploadForm* form = fileupload::LoadedUploadForm()) {
        form->onHide = nullptr;
        form->onUnload = nullptr;
    }
    fileupload::UnloadUploadForm();
}

} // namespace q40
