#pragma once
#include <QString>
#include <stdexcept>

// Writing the sheets of chosen MMCs into one text file: each MMC is laid out and filled on the
// file sheet through the same procedures that serve the sheet window, every tenant and group
// selection it offers is filled in turn and written. The file sheet is the current sheet
// (gActiveSheet) from OpenFileSheet to CloseFileSheet. Nothing is fetched from the system.
namespace q40 {

class FileSheet;

// A run that cannot go on: the file could not be written, or a fill stopped part way (the
// sheet would show only some of its records). The message says which.
class PrintFileError : public std::runtime_error {
public:
    explicit PrintFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The file sheet of the running print, or null outside a run.
FileSheet* CurrentFileSheet();

// Creates the file sheet, makes it the current sheet and opens the file at `path` (an
// existing file is replaced). Throws PrintFileError, with no file sheet left, when the file
// cannot be created.
void OpenFileSheet(const QString& path);
// Closes the file, drops the file sheet and makes the main window's active sheet window (none
// when no sheet window is open) the current sheet again. False when the file did not take all
// of its text. Safe to call without a run.
bool CloseFileSheet();

// Writes one MMC: the title line "[<list text>]", then the sheet of every selection, or
// "   " + text 2247 when the MMC has nothing to show. Throws PrintFileError when a fill stops
// part way or the file refuses a write; database errors of the card lists reach the caller.
void PrintFileOfMmc(int mmc, const QString& listText);

} // namespace q40
