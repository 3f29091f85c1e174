#pragma once
#include <QString>

// A configuration file as full as its version lets it be, to measure and check the program with:
// a new file of the version in that version's own layout (its whole numbering plan, and from
// V4.10 its virtual cabinet), a card with ports in every card slot of both cabinets (one card-port
// record per port, with the card's device), a device and two station numbers on every port of the
// plan, and a record for every port of the plan in every table kept one record per port. The same
// file every time: nothing in it depends on the clock or on chance.
namespace capacity {

struct FullFileCounts {
    int ports = 0;          // ports of the numbering plan
    int cards = 0;          // cards placed in the cabinets
    int portTables = 0;     // tables given a record for every port
    int records = 0;        // records written into them
};

constexpr int kNewestVersion = 411;

// Writes the file at `path` (replacing one there), of database version `version` (4.11 for
// 411), and leaves it open as the configuration database, with the program's version set to
// the file's. The reference database must be open (gDbSheetInfo). False, with `error` set, when
// the file could not be made, or when no layout of the version is known (nothing is written).
bool WriteFullCapacityFile(const QString& path, FullFileCounts* counts = nullptr, QString* error = nullptr,
                           int version = kNewestVersion);

} // namespace capacity
