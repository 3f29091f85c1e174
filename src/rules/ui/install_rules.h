#pragma once

namespace q40 {

// Puts the editing rules to work in every sheet window: the rules as the sheets' edit hooks and
// frmPickList as the window of their pick lists. The main window runs it when it is built;
// running it again changes nothing.
void InstallEditingRules();

} // namespace q40
