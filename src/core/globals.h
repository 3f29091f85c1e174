#pragma once
#include "platform/db/database.h"
#include <QString>
#include <cstdint>
#include <memory>

// The program-wide state of the configuration in hand. The program is one thread, so these
// are plain globals, as every subsystem reads them; each is written by the few procedures
// named beside it.
namespace q40 {

// Databases: the reference database and the link database are opened at start and stay
// open; the configuration database is a user file or the working copy.
inline std::unique_ptr<db::Database> gDbSheetInfo;  // start-up
inline std::unique_ptr<db::Database> gDbLink;       // start-up
inline std::unique_ptr<db::Database> gDbConfig;     // file open/close, going on-line

// The configuration's identity (set by the configuration check and the new-file dialog).
inline int gDbVersion = 411;           // database version x 100, selects reference rows
inline int gSystemVersion = 411;     // system (software) version x 100
inline uint8_t gSystemIndex = 1;       // always 1
inline uint8_t gCountryId = 1;
inline uint8_t gLangIndex = 0;         // 0..13, the column of lang_table
inline QString gPasscode;
inline uint8_t gWirelessMode = 0;      // 0, 1 or 2
inline uint8_t gRingPlan[2] = {0, 0};

// System options read from MMC 860 by GetSystemOptions (core/system_options.h).
inline bool gOptOn5 = false;
inline bool gOptOn33 = true;
inline bool gOptOn34 = false;
inline bool gOptOn39 = false;
inline int gOptLimit25 = 500;

// Program state (SetProgramState) and what rides beside it.
inline bool gOnLine = false;
inline uint8_t gTransferMode = 0;       // 0 none, 1 upload to the system, 2 download from it
inline bool gDownloadDone = false;      // items were loaded from the system in this run
inline bool gFileUploadPending = false; // a program-file upload waits for the system to come on-line
inline QString gSelectedMmc;            // index into gMmcList as decimal text, "" when none
inline uint8_t gOpenSheetCount = 0;     // sheet windows and partial-setting windows, at most 10

inline QString gFilePath;              // the configuration file in hand
inline int gUserMode = 0;              // command line "mode:"
inline bool gPortBase = true;          // partial setting on/off (USE_PORTBASE)

// The program's own database version and release.
constexpr int kProgramVersion = 411;
inline const QString kReleaseDate = QStringLiteral("2007.08.10");

} // namespace q40
