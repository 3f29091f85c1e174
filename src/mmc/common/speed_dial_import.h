#pragma once
#include <QString>

// What the import writers of the speed dials (MMC 105) and the system speed dials (705) share.
namespace q40::db {
class Database;
}

namespace q40::import {

class ImportRun;

// The port a speed-dial entry refers to: a station of a kind of line type 1051, or the fixed
// feature port that is accepted whatever its kind; kNoPort otherwise.
int ReferredPort(ImportRun& run, const QString& number);

// The capacity (highest number + 1) in blocks of ten of a port's record in table 606; the
// default when the record is missing or holds Null or 255.
int SpeedDialBlocks(db::Database& config, int port, int defaultBlocks);

} // namespace q40::import
