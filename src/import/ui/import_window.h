#pragma once

namespace q40 {

// Option > File Import: the import window (frmImport), modal.
void ShowImportDialog();

} // namespace q40
