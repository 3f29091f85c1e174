#pragma once
#include <QString>

// A look at the container of a binary workbook before freexl opens it, for damage that freexl
// does not survive.
namespace q40::spreadsheet {

// False when a directory entry that is read on the way to the workbook stream gives its name a
// length past the entry's 64-byte name field. The format forbids that length, and freexl takes
// it as given and reads that far, past the end of its sector buffer for a long one. Any other
// file passes, whatever else is wrong with it: freexl refuses that itself.
bool DirectoryNamesFitTheirField(const QString& path);

} // namespace q40::spreadsheet
