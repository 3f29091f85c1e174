#pragma once
#include "common/sheet_harness.h"

// One MMC saved without an edit, as a user would: opened from the tree, every slice its
// selectors offer chosen in turn (each tenant, each group or page) and saved through the Save
// button, then closed. The files it is tried on: the file at full capacity and a new file, at
// the newest version and below the versions at which sheets change.
namespace q40::test {

enum class FileKind {
    New,            // a new file, as File > New makes it (V4.11)
    FullCapacity,   // the file at full capacity (tools/capacity) of the newest version
    // The file at full capacity of an older version, with one station port in eight keeping its
    // numbers (the version's sheets at a small cost) and the ports of the second cabinet given to
    // tenant 2, numbered there only.
    OlderVersion,
};

struct ConfigurationFile {
    const char* name;
    FileKind kind;
    int version;
};

enum class PassOutcome {
    NotOffered,     // the tree of this file does not offer the MMC, or the program refuses to open it
    NothingSaved,   // no slice of the sheet had a Save
    Saved,
};

class SavePasses : public SheetHarness {
protected:
    // Makes the file and opens it through File > Open, closing the file open before.
    void useConfiguration(const ConfigurationFile& file);
    // Opens the MMC, saves each slice with a Save and closes the sheet. A save that fails is a
    // test failure that names the slice and what the user was told; so is a sheet that does
    // not open with nothing said.
    PassOutcome saveEverySlice(int mmc);

private:
    void closeConfiguration();
    void saveSlice(int mmc, const QString& slice);
    static void thinAndShareStations(const QString& path);
};

} // namespace q40::test
