#pragma once
#include <QString>

// Where the program finds its files. Read-only program data (the reference database, the
// template, the help pages) stays beside the executable; everything the program writes lives in
// the user's data folder, which the environment variable Q40_DATA_HOME moves (tests use it).
namespace q40::paths {

// The folder of the executable; Q40_PROGRAM_DIR overrides it so that tests find build/bin.
QString programDir();

// The user's data folder, created when missing: Q40_DATA_HOME, else the platform's
// application data location for "q40admin".
QString dataHome();

// Read-only program data beside the program: <program>/DB_Q40.
QString programDbDir();
QString sheetInfoDbPath();   // <program>/DB_Q40/SheetInfo_Q40.mdb, the reference database
QString templateDbPath();    // <program>/DB_Q40/init_Q40.mdb, the template of a new configuration

// Writable databases: <data>/DB_Q40, created when missing.
QString dataDbDir();
QString linkDbPath();        // <data>/DB_Q40/LinkInfo_Q40.mdb
QString workDbPath();        // <data>/DB_Q40/workdb_Q40.mdb

// The folder where configuration files are first offered: <data>/DB_USER, created when missing.
QString userFilesDir();

// The help pages beside the program: <program>/help.
QString helpDir();

} // namespace q40::paths
