#pragma once

namespace q40 {

// Creates and shows the main window; the splash calls it when its time is up.
void ShowMainWindow();

} // namespace q40
