#pragma once

namespace q40 {

// Before an upload (the passcode window, on-line with an upload chosen): the cards and ports of
// the file against the working copy, in the comparison window; when nothing differs, straight on
// to the item selection (frmCompare.Form_Load_Call).
void StartUploadComparison();

} // namespace q40
