#pragma once

// The program-file upload as the main window's Option menu starts it (FileUploadCommand,
// shell/menu_commands.h): the connection and the list first, then the window
// (ShowFileUploadDialog, fileupload/ui/file_upload_window.h) or, when it must not show, the form
// unloaded.
namespace q40 {

// Loads the upload form, connects to the system's program-file port and fetches the list of
// program files; false when the window must not show.
bool RequestFileUploadConnect();
// Unloads the upload form, the window's hooks on it let go first.
void UnloadFileUploadDialog();

} // namespace q40
