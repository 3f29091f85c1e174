#pragma once
#include <QString>

namespace q40 {

// Asks for the name of a text file to write, as the print-to-file dialog and the MMC 990 export
// do: a save dialog offering all files and text files (text files preselected), starting in the
// folder of the user's files, then, for a file that exists, whether to replace it (No is the
// default). Empty when the user cancelled either question; the name is taken as typed, with no
// extension added.
QString AskForTextFileToWrite();

} // namespace q40
