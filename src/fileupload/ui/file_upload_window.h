#pragma once

namespace q40 {

// The program-file upload window (frmFileUpload), modal, over the upload form that
// RequestFileUploadConnect loaded (fileupload/file_upload_commands.h); nothing when none is loaded.
void ShowFileUploadDialog();

} // namespace q40
