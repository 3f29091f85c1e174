#include "shell/file_header.h"
#include "platform/vb/runtime.h"

namespace q40::header {

namespace {
constexpr int kNotSet = 255;
}

bool IsMissing(const QVariant& value)
{
    return value.isNull() || value.toInt() == kNotSet;
}

bool IsPasscodeMissing(const QVariant& value)
{
    return value.isNull() || vb::Trim(value.toString()).isEmpty();
}

bool IsOwnModel(int systemId)
{
    return (systemId & 240) / 16 == kModelNibble;
}

int ModeOf(const QVariant& value)
{
    return IsMissing(value) ? kDefaultMode : value.toInt();
}

int VersionOf(const QVariant& major, const QVariant& minor)
{
    int version = IsMissing(major) ? 0 : major.toInt() * 100;
    if (!IsMissing(minor))
        version += minor.toInt();
    return version;
}

int SystemVersionOfFile(db::Database& db)
{
    auto cards = db.openRecordset(QStringLiteral("SELECT * FROM 727 WHERE index = 0"));
    return cards->eof() ? 0 : VersionOf(cards->field(5), cards->field(6));
}

void WriteFileHeader(db::Database& db, const FileHeader& header)
{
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
