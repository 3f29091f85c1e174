#pragma once

namespace q40 {

// File New (0), Open (1) and Save As (3): the file dialog, then the new-file window or the file
// check and the passcode window.
void FileNewOrOpen(int mode);

} // namespace q40
