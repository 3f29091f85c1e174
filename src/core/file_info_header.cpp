/*
 * Builds the label and value pairs from the first file_info record and the clock, then hands them
 * to WriteHeaderBlock for the text file.
 */
#include "core/file_info_header.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "platform/clock.h"
#include "platform/db/database.h"

namespace q40 {

namespace {
constexpr int kTextSystem = 221;
constexpr int kTextCountry = 8164;
constexpr int kTextVersion = 9204;
constexpr int kTextDate = 9205;
// Positions in the SELECT * row, so they hold only while they match the table's column order.
constexpr int kFieldVersion = F_file_info::db_version;
constexpr int kFieldCountry = F_file_info::country;
constexpr int kFieldSystem = F_file_info::system_name;
} // namespace

std::vector<HeaderLabel> FileInfoHeaderLabels(db::Database& configFile)
{
    auto info = configFile.openRecordset(QStringLiteral("SELECT * FROM file_info"));
    // Tests eof before each read, because an empty file_info has no current record to take a field
    // from.
    const auto field = [&info](int index) {
        if (info->eof())
            return QString();
        const QVariant value = info->field(index);
        return value.isNull() ? QString() : value.toString();
    };
    const QString now = CurrentDateTime().toString(QStringLiteral("yyyy-MM-dd    HH:mm:ss"));
    return {
        {LoadTitleString(kTextSystem), field(kFieldSystem)},
        {LoadTitleString(kTextCountry), field(kFieldCountry)},
        {LoadTitleString(kTextVersion), field(kFieldVersion)},
        {LoadTitleString(kTextDate), now},
    };
}

bool WriteFileInfoHeader(TextReportFile& file, db::Database& configFile)
{
    // The labels are built before WriteHeaderBlock is entered, so a database error leaves here
    // with none of the block written.
    return WriteHeaderBlock(file, kFileInfoDashes, kFileInfoLabelWidth, FileInfoHeaderLabels(configFile));
}

} // namespace q40
