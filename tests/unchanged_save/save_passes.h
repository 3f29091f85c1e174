#pragma once
#include "common/sheet_harness.h"

// One MMC saved without an edit, as a user would: opened from the tree, every slice its
// selectors offer chosen in turn (each tenant, each group or page) and saved through the Save
// button, then closed. The files it is tried on: the file at full capacity and a new file, at
// the newest version and below the versions at which sheets change.
namespace q40::test {

enum class FileKind {
    New,            // a new file, as File > New makes it (V4.11) for the country given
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
    int country = 1;   // the country a new file is made for
    int numberedEvery = 8;   // an older version's file keeps the numbers of one station port in so many
};

enum class PassOutcome {
    NotOffered,     // the tree of this file does not offer the MMC
    Refused,        // an option or mode of the file keeps it closed, as the user was told
    NothingSaved,   // the sheet opened, and no slice of it offered Save
    Saved,
};

class SavePasses : public SheetHarness {
protected:
    // Makes the file and opens it through File > Open, closing the file open before.
    void useConfiguration(const ConfigurationFile& file);
    // Opens the MMC, saves each slice with a Save and closes the sheet. Each of these is a test
    // failure naming the MMC and what the user was told: a sheet of the tree that does not open
    // with nothing said, a message other than the notices a sheet gives on its own (an empty
    // list, an option that keeps the MMC closed), a save that fails while Save is on.
    PassOutcome saveEverySlice(int mmc);

private:
    void closeConfiguration();
    void makeNewFile(const QString& path, int country);
    void saveSlice(int mmc, const QString& slice);
    void expectOnlyNotices(int mmc, int toldBefore);
    static void thinAndShareStations(const QString& path, int numberedEvery);
};

} // namespace q40::test
