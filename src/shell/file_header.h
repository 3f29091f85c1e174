#pragma once
#include "platform/db/database.h"
#include <QString>
#include <QVariant>

// The two header tables of every configuration database: file_info, the file's own description
// (one record), and 20000, the identity record the telephone system reports at session start.
namespace q40::header {

// file_info, by position.
constexpr int kFileDbVersion = 0;
constexpr int kFileCountryId = 1;
constexpr int kFileCountry = 2;
constexpr int kFileSystemId = 3;
constexpr int kFileSystemName = 4;
constexpr int kFilePasscode = 5;
constexpr int kFileMode = 6;

// 20000, by position (System_id and the ring plans are read by name).
constexpr int kIdSoftwareMajor = 1;
constexpr int kIdSoftwareMinor = 2;
constexpr int kIdCountry = 3;
constexpr int kIdPasscode = 4;
constexpr int kIdDbMajor = 6;
constexpr int kIdDbMinor = 7;
constexpr int kIdMode = 8;

// The model code a new file is written with, and the model nibble every file must carry in
// bits 4..7 of System_id (so 128 to 143 pass).
constexpr int kModelSystemId = 128;
constexpr int kModelNibble = 8;
// The fixed system name of the new-file dialog.
inline const QString kSystemName = QStringLiteral("DVQ40");
// A missing mode byte reads as this.
constexpr int kDefaultMode = 1;

// Null or 255: the field is not set.
bool IsMissing(const QVariant& value);
// A passcode field is missing when it is Null or blank.
bool IsPasscodeMissing(const QVariant& value);
bool IsOwnModel(int systemId);
// The mode byte of a record, 1 when missing.
int ModeOf(const QVariant& value);
// major x 100 + minor; a missing major counts 0, a missing minor adds nothing.
int VersionOf(const QVariant& major, const QVariant& minor);

// The system's software version a file holds: that of the main processor's record (index 0) of
// table 727, as the system reported it; 0 when the file holds none (a file made off-line).
// Throws db::DbError when the table cannot be read.
int SystemVersionOfFile(db::Database& db);

// The record a new file gets (fields 0 to 6 of file_info).
struct FileHeader {
    int dbVersion = 411;
    int countryId = 1;
    QString country;
    int systemId = kModelSystemId;
    QString systemName = kSystemName;
    QString passcode;
    int mode = kDefaultMode;
};

// Replaces every record of file_info by one record holding `header`.
void WriteFileHeader(db::Database& db, const FileHeader& header);

} // namespace q40::header
