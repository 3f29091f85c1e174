/*
 * Loads the upload form and connects it, and unloads it again after clearing its hooks, since the
 * form is deleted later and must not call into a window that has gone.
 */
#include "fileupload/file_upload_commands.h"
#include "fileupload/upload_form.h"

namespace q40 {

bool RequestFileUploadConnect()
{
    return fileupload::LoadUploadForm().RequestFileUploadConnect();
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
