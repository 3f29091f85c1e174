#pragma once
#include <QString>

namespace q40 {

// Creates and shows the main window; the splash calls it when its time is up, with the
// program's command line.
void ShowMainWindow();
void ShowMainWindow(const QString& commandLine);

// Deletes the main window once the event loop has ended. Closing the window only hides it: the
// code of a wait may still be running on it, so it goes when nothing can run any more.
void DestroyMainWindow();

} // namespace q40
