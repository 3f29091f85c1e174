/*
 * Reads and writes the two header tables of a configuration database, treating Null and 255 as a
 * field that was never set. A version is one integer, major x 100 + minor, so two versions can be
 * compared directly. The writer empties file_info before it adds its record, because a file
 * carries a single description.
 */
#include "shell/file_header.h"
#include "data/field_positions.h"
#include "platform/vb/runtime.h"

namespace q40::header {

namespace {
constexpr int kNotSet = 255;
}

// The header's positions are declared in shell/file_header.h, which windows include too and
// the generated names do not reach; here they are held to the names.
static_assert(kFileDbVersion == F_file_info::db_version && kFileCountryId == F_file_info::country_id
              && kFileCountry == F_file_info::country && kFileSystemId == F_file_info::System_id
              && kFileSystemName == F_file_info::system_name && kFilePasscode == F_file_info::passcode
              && kFileMode == F_file_info::mode);
static_assert(kIdSoftwareMajor == F20000::sw_major && kIdSoftwareMinor == F20000::sw_minor
              && kIdCountry == F20000::country && kIdPasscode == F20000::passcode && kIdDbMajor == F20000::db_major
              && kIdDbMinor == F20000::db_minor && kIdMode == F20000::mode);

bool IsMissing(const QVariant& value)
{
    return value.isNull() || value.toInt() == kNotSet;
}

bool IsPasscodeMissing(const QVariant& value)
{
    // IsMissing would not do here: toInt turns a blank text into 0, which counts as set.
    return value.isNull() || vb::Trim(value.toString()).isEmpty();
}

bool IsOwnModel(int systemId)
{
    // Only bits 4 to 7 count: 130 & 240 is 128, and 128 / 16 is 8, so 130 passes; 144 gives 9 and
    // fails.
    return (systemId & 240) / 16 == kModelNibble;
}

int ModeOf(const QVariant& value)
{
    return IsMissing(value) ? kDefaultMode : value.toInt();
}

int VersionOf(const QVariant& major, const QVariant& minor)
{
    // 4 and 11 give 411; 4 with a minor of 255 gives 400, not 655.
    int version = IsMissing(major) ? 0 : major.toInt() * 100;
    if (!IsMissing(minor))
        version += minor.toInt();
    return version;
}

int SystemVersionOfFile(db::Database& db)
{
    auto cards = db.openRecordset(QStringLiteral("SELECT * FROM 727 WHERE index = 0"));
    return cards->eof() ? 0 : VersionOf(cards->field(F727::ver_major), cards->field(F727::ver_minor));
}

void WriteFileHeader(db::Database& db, const FileHeader& header)
{
    // One recordset serves twice: to see whether old records exist, and to add the new one.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM file_info"));
    if (!rs->eof())
        db.execute(QStringLiteral("DELETE * FROM file_info"));
    rs->addNew();
    rs->setField(kFileDbVersion, header.dbVersion);
    rs->setField(kFileCountryId, header.countryId);
    rs->setField(kFileCountry, header.country);
    rs->setField(kFileSystemId, header.systemId);
    rs->setField(kFileSystemName, header.systemName);
    rs->setField(kFilePasscode, header.passcode);
    rs->setField(kFileMode, header.mode);
    rs->update();
    rs->close();
}

} // namespace q40::header
