#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The four program states and what each does to the main window. The state table is data
// (ProgramStateLayoutFor), applied by the main window through its port, so that the link and
// the file code, which have no widgets, can change the state, and tests can read the table
// without a window.
namespace q40 {

inline constexpr uint8_t kStateStarted = 1;  // no configuration open yet
inline constexpr uint8_t kStateFileOpen = 2; // a configuration file is open off-line
inline constexpr uint8_t kStateClosed = 3;   // the configuration database is closed
inline constexpr uint8_t kStateOnLine = 4;   // the working copy, filled from the system

// The main-window members a state sets, by their control array and index.
enum class StateTarget {
    MainMenu,    // mnuMain(i): 5 is the Report menu
    FileMenu,    // mnuFile(i)
    LinkMenu,    // mnuLink(i)
    OptionMenu,  // mnuOption(i)
    ToolButton,  // tbrMmc button i (1-based)
    TreePane,    // picForm (index 0)
};

enum class StateMark { Enabled,
                       Disabled,
                       Shown,
                       Hidden };

struct StateSetting {
    StateTarget target;
    int index;
    StateMark mark;
    bool operator==(const StateSetting&) const = default;
};

struct ProgramStateLayout {
    uint8_t state = kStateStarted;
    // In the order they are applied: the state's table, then the user-mode override, so a
    // later setting of the same member wins.
    std::vector<StateSetting> settings;
    int checkedLanguage = -1;   // the language item to check, the others unchecked; -1 leaves them
    bool clearTree = false;     // remove every node of tvTreeView
};

// The settings of a state (1 to 4) for the globals in hand (gUserMode, gLangIndex). Empty for
// any other number.
ProgramStateLayout ProgramStateLayoutFor(uint8_t state);

// The last mark the layout gives a member, or false when it gives none.
bool LayoutMarks(const ProgramStateLayout& layout, StateTarget target, int index, StateMark mark);

// Texts of status panels 1 to 4 for a state, from the globals of the configuration in hand.
std::array<QString, 4> StatusPanelTexts(uint8_t state);

// Sets the program state: closes the open sheet windows, sets the menus, toolbar and flags of
// the state (state 3 also closes gDbConfig), applies the user-mode override and fills the
// status bar. A state outside 1 to 4 changes nothing. A failure ends it quietly, leaving what
// was set so far.
void SetProgramState(uint8_t state);

// How a state change closes the open sheet windows. The sheets lie above the core, so they
// install it when the program starts (InstallSheets, sheet/install_sheets.h); until then a
// state change has no sheets to close.
void SetSheetsClosing(void (*closeAllSheets)());

} // namespace q40
