#pragma once
#include "common/sheet_harness.h"
#include <functional>
#include <map>
#include <string>
#include <vector>

// One MMC saved without an edit, as a user would: opened from the tree, every slice its
// selectors offer chosen in turn (each tenant, each group or page) and saved through the Save
// button, then closed. The files it is tried on: the file at full capacity and a new file, at
// the newest version and below the versions at which sheets change.
namespace q40::test {

// The files at full capacity of either kind are also given the incoming-call codes (714) of both
// tenants, as many as the sheet has rows, each with a station: the rows of that sheet tie a
// station to a digit count, which only entries show.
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

// The files every check of this folder runs on: the file at full capacity and a new file (of
// Germany: a country other than the one a sheet falls back to), of the newest version, and a
// file of the last version before each version at which the sheets show or store something
// differently (V2.46, V2.64, V2.65, V2.67, V2.69, V4.10), with stations in both tenants; those
// of V2.64, V2.66 and V2.68 with fewer stations, for the time of the whole run.
const std::vector<ConfigurationFile>& CheckedFiles();

enum class PassOutcome {
    NotOffered,     // the tree of this file does not offer the MMC
    Refused,        // an option or mode of the file keeps it closed, as the user was told
    NothingSaved,   // the sheet opened, and no slice of it offered Save
    Saved,
};

class SavePasses : public SheetHarness {
protected:
    // Makes the file and opens it through File > Open, closing the file open before;
    // `prepare`, when given, changes the file before it is opened, and may answer false to
    // leave it closed (false is then the answer here).
    using FilePreparation = std::function<bool(db::Database& config)>;
    bool useConfiguration(const ConfigurationFile& file, const FilePreparation& prepare = {});
    // Opens the MMC, saves each slice with a Save and closes the sheet. Each of these is a test
    // failure naming the MMC and what the user was told: a sheet of the tree that does not open
    // with nothing said, a message other than the notices a sheet gives on its own (an empty
    // list, an option that keeps the MMC closed), a save that fails while Save is on.
    PassOutcome saveEverySlice(int mmc);

    // What a pass does on one slice of a sheet, the sheet open and showing it.
    using SliceAction = std::function<void(int mmc, const QString& slice)>;
    // Opens the MMC, runs `action` on each slice its selectors offer (as saveEverySlice chooses
    // them) while Save is on there, and closes the sheet, with saveEverySlice's failures (but
    // for the messages, when `actionTellsTheUser`: the action's edits may be refused, with a
    // message). Saved stands for "the action ran on a slice".
    PassOutcome forEachSlice(int mmc, const SliceAction& action, bool actionTellsTheUser = false);
    // Saves the slice shown with the Save button; a failed save is a test failure.
    void saveSlice(int mmc, const QString& slice);

private:
    void closeConfiguration();
    void makeConfiguration(const ConfigurationFile& file, SheetFile& made);

    std::map<std::string, SheetFile> made_;   // the files made in this test, by name
    void makeNewFile(const QString& path, int country);
    void expectOnlyNotices(int mmc, int toldBefore);
    static void thinAndShareStations(const QString& path, int numberedEvery);
    static void giveIncomingCodes(const QString& path);
};

} // namespace q40::test
