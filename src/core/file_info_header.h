#pragma once
#include "core/text_report_file.h"
#include <vector>

namespace q40 {

namespace db {
class Database;
}

// The label lines that describe a configuration file at the top of the texts written from it
// (the MMC 990 export, the sheets printed to a file): system name, country and database
// version from its file_info record, and the date and time of writing. A Null field, or a
// file_info without a record, gives an empty value. Database errors reach the caller.
std::vector<HeaderLabel> FileInfoHeaderLabels(db::Database& configFile);

// The block those lines make: 77 dashes, the four lines with labels padded to 15, 77 dashes,
// an empty line.
constexpr int kFileInfoDashes = 77;
constexpr int kFileInfoLabelWidth = 15;
bool WriteFileInfoHeader(TextReportFile& file, db::Database& configFile);

} // namespace q40
