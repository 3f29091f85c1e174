#pragma once
#include <QString>
#include <cstdint>

// The start of the process, without its windows: the checks and settings before the splash
// (Main) and the work of the splash window's load (StartFormLoad). src/app/main.cpp and the
// splash window call these; tests drive them directly.
namespace q40 {

class InstanceLock;

// The product label of the splash, also the title of the few messages shown when the language
// texts cannot be read.
inline const QString kProductLabel = QStringLiteral("Dalvora Q40");

// Text numbers of the start-up.
constexpr int kTextProgramName = 112;     // title of the second-instance message
constexpr int kTextAlreadyRunning = 115;  // the second-instance message

// How long the splash stays before the main window replaces it (scaled by the timing setting).
constexpr int kSplashMs = 1000;

// Everything the process does before the splash appears:
//  1. a second instance (the lock is held elsewhere) shows text 115 with title 112 and an
//     information icon, and returns false: the process ends, no database is opened;
//  2. the first run (APPRUN empty) writes every default setting;
//  3. the display and link settings are loaded, the code tables filled;
//  4. the configuration globals get their start values (database and system version 411,
//     country 1, ...), and the capacity tables of that version are set;
//  5. gIpAddr and gSiteName are read once more from COMMSETUP.
// `instance` is held for the life of the process when this returns true.
bool Main(InstanceLock& instance);

// The splash window's load, after its centring: reads USE_LANG into gLangIndex (and the code
// page) and USE_PORTBASE into gPortBase, opens the reference database read-only as
// gDbSheetInfo, writes both settings back in normalised form, creates the link database when it
// is missing and opens it as gDbLink. When a database cannot be opened or created, shows the
// engine's error, leaves both globals closed and no half-written file, and returns false: the
// process ends.
bool StartFormLoad();

// The setting USE_LANG as a language index: its leading number; 0 (English) when it has none
// or the number is not one of the fourteen languages.
std::uint8_t LanguageIndexFromSetting(const QString& value);
// The setting USE_PORTBASE: off only for exactly "0".
bool PortBaseFromSetting(const QString& value);

// Creates the link database at `path` with its one table, comm_info (address Text 255,
// port Text 21, kind Byte, upgrade Yes/No, in this order, no key). The file appears only when
// complete. Throws db::DbError when it cannot be created; nothing is left behind then.
void CreateLinkDatabase(const QString& path);

} // namespace q40
