#include "shell/config_file.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/version_text.h"
#include "core/write_cause_text.h"
#include "data/field_positions.h"
#include "platform/db/db_error.h"
#include "platform/db/durability.h"
#include "platform/db/read_only.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/file_mode.h"
#include "platform/paths.h"
#include "platform/write_cause.h"
#include "platform/vb/runtime.h"
#include "sheet/card_config.h"
#include "shell/file_header.h"
#include "convert/convert_database.h"
#include "convert/layout_check.h"
#include "convert/scratch_copy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace q40 {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr qint64 kCopyBlock = 1048576;
constexpr int kTitleProgram = 112;

int gLastFileVersion = 0;
// The versions a refusal names after "File:" and "System:": where the file's own database
// version is refused, that version and the one it was measured against (the system's in a
// transfer, the program's off-line); when logging in, the system version and the database
// version of the system. Kept here, not in gSystemVersion, so that a refused transfer leaves the
// connected system's version.
int gRefusedFileVersion = 0;
int gRefusedSystemVersion = 0;

// Told beside a refusal: the version a conversion in this check brought the file to (0: none),
// so the user knows the file was changed, and why the file is refused where the refusal's own
// text cannot say it.
int gConvertedTo = 0;
QString gRefusalReason;

constexpr int kTextConvertedButRefused = 31804;
constexpr int kTextNoPasscode = 32000;
constexpr int kTextNotConvertedLayout = 31805;
constexpr int kTextNotOpenedLayout = 31811;

int refuseVersion(int fileVersion, int systemVersion)
{
    gRefusedFileVersion = fileVersion;
    gRefusedSystemVersion = systemVersion;
    return kCheckVersionRefused;
}

int refuseTransferVersion(int fileVersion)
{
    return refuseVersion(fileVersion, gDbVersion);
}

QString text(int id) { return LoadTitleString(id); }

bool samePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The template's bytes into `target`, whole or not at all: written beside it and renamed over it.
// 0 when made; else the error number the system gave for the call that failed (-1 when the
// template itself could not be read, which says nothing of the target's folder).
int copyTemplateTo(const QString& target)
{
    QFile source(paths::templateDbPath());
    if (!source.open(QIODevice::ReadOnly))
        return -1;
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return files::FolderWriteError(info.absolutePath());
    QByteArray scratch = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // The scratch file is private until it gets its mode below.
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0)
        return errno;
    const auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(scratch.constData());
        return error;
    };
    for (;;) {
        const QByteArray block = source.read(kCopyBlock);
        if (block.isEmpty())
            break;
        for (qsizetype done = 0; done < block.size();) {
            const ssize_t written = ::write(fd, block.constData() + done, size_t(block.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return fail(written < 0 ? errno : ENOSPC);
            done += written;
        }
    }
    if (source.error() != QFileDevice::NoError)
        return fail(-1);
    const int closed = ::close(fd);
    const int closeError = errno;
    if (closed != 0) {
        ::unlink(scratch.constData());
        return closeError;
    }
    // The copy gets the mode of the file it replaces, or a new file's mode; rename() replaces an
    // existing file in one step, so the target is never half written.
    if (!files::setMode(QFile::decodeName(scratch), files::modeFor(info.absoluteFilePath()))
        || std::rename(scratch.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        const int error = errno;
        ::unlink(scratch.constData());
        return error;
    }
    return 0;
}

// The working copy is made anew whenever the program goes on-line: its commits (one for each item
// fetched from the system) need not wait for the disk.
void keepWorkingCopyFast(const QString& path)
{
    if (gDbConfig && samePath(path, paths::workDbPath()))
        db::SetDurable(*gDbConfig, false);
}

// The header record of a file as the check reads it.
struct FileRecord {
    QVariant systemId;
    QVariant countryByName;  // country_id, read by name in a transfer
    QVariant countryId;      // field 1
    QVariant version;        // field 0
    QVariant passcode;       // field 5
    QVariant mode;           // field 6
};

FileRecord readFileRecord(db::Database& db)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM file_info"));
    FileRecord r;
    r.systemId = rs->field(QStringLiteral("System_id"));
    r.countryByName = rs->field(QStringLiteral("country_id"));
    r.countryId = rs->field(header::kFileCountryId);
    r.version = rs->field(header::kFileDbVersion);
    r.passcode = rs->field(header::kFilePasscode);
    r.mode = rs->field(header::kFileMode);
    return r;
}

// The passcode of tenant 0 (user mode) or the record's own. False when it is missing.
bool loadPasscode(db::Database& db, const QVariant& ownField)
{
    if (gUserMode != 0) {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM 201 WHERE tenant_no = 0"));
        if (rs->eof())
            return false;
        const QVariant passcode = rs->field(F201::passcode);
        if (passcode.isNull())
            return false;
        gPasscode = vb::Trim(passcode.toString());
        return true;
    }
    if (header::IsPasscodeMissing(ownField))
        return false;
    gPasscode = vb::Trim(ownField.toString());
    return true;
}

// Offers nothing itself: runs the conversion and reads back the version the file now carries:
// `to` when it got there; its own when the conversion could not run or failed (the file is then
// as it was); the version it reached when it could be converted only part of the way.
int convertFile(int from, int to)
{
    ConvertDatabase(from, to);
    try {
        if (!gDbConfig || !samePath(gDbConfig->path(), gFilePath))
            gDbConfig = db::Database::open(gFilePath);
        const QVariant reached = readFileRecord(*gDbConfig).version;
        return header::IsMissing(reached) ? from : reached.toInt();
    } catch (const db::DbError&) {
        return from;
    }
}

QString versionNote(const QString& fileLabel, int fileVersion, const QString& otherLabel, int otherVersion)
{
    return QStringLiteral("[%1%2, %3%4]")
        .arg(fileLabel, VersionText(fileVersion), otherLabel, VersionText(otherVersion));
}

// `refusedFile` and `refusedSystem`: the versions a refusal names.
int finalStep(int refusedFile, int refusedSystem)
{
    if (gDbVersion == 100 || gDbVersion == 101)
        return refuseVersion(refusedFile, refusedSystem);
    if (gDbVersion > kProgramVersion) {
        const MsgResult answer = dialogs::dialogs().messageBox(text(2229) + kCrLf + text(2230) + kCrLf + text(2231),
                                                               text(kTitleProgram), MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgResult::Yes)
            return refuseVersion(refusedFile, refusedSystem);
    }
    InitSystemCapacity();
    return kCheckPassed;
}

// A file whose tables are not those of the version it names is neither converted (the steps
// would drop its newer fields and move its ports a second time) nor opened at the program's own
// version (its fields would be read and written at positions they do not have). It is refused,
// `refusal` saying which of the two, and left as it was.
bool tablesMatchVersion(int version, int refusal)
{
    const QString mismatch = ConfigLayoutMismatch(version);
    if (mismatch.isEmpty())
        return true;
    gRefusalReason = text(refusal).arg(VersionText(version)) + kCrLf + mismatch;
    return false;
}

int checkFileForm(bool transfer)
{
    // Only the program that may change the file cleans beside it: read-only opening changes nothing.
    if (!ConfigFileReadOnly())
        RemoveAbandonedConversionCopies(gFilePath);
    gDbConfig = db::Database::open(gFilePath, ConfigFileReadOnly());
    // Intact tables over damaged pages would open and show every sheet empty.
    if (!gDbConfig->quickCheck().isEmpty())
        return kCheckUnreadable;
    FileRecord file = readFileRecord(*gDbConfig);

    if (header::IsMissing(file.systemId))
        return kCheckUnreadable;
    if (!header::IsOwnModel(file.systemId.toInt()))
        return kCheckWrongModel;
    gSystemIndex = 1;

    if (transfer) {
        if (header::IsMissing(file.countryByName))
            return kCheckUnreadable;
        if (file.countryByName.toInt() != gCountryId)
            return kCheckWrongCountry;
    } else {
        if (header::IsMissing(file.countryId))
            return kCheckUnreadable;
        gCountryId = static_cast<std::uint8_t>(file.countryId.toInt());
    }

    if (header::IsMissing(file.version))
        return kCheckUnreadable;
    const int v = file.version.toInt();
    gLastFileVersion = v;
    // No version was ever numbered so: what the file is cannot be known.
    if (v <= 0)
        return refuseVersion(v, transfer ? gDbVersion : kProgramVersion);
    if (v == kProgramVersion && !tablesMatchVersion(v, kTextNotOpenedLayout))
        return kCheckUnreadable;
    if (transfer) {
        if (v < gDbVersion) {
            const QString prompt = text(2120) + kCrLf + text(2121) + kCrLf + text(2122) + kCrLf + kCrLf + versionNote(QStringLiteral("File:"), v, QStringLiteral("HXU:"), gDbVersion);
            if (dialogs::dialogs().messageBox(prompt, text(kTitleProgram), MsgIcon::Critical, MsgButtons::YesNo) != MsgResult::Yes)
                return refuseTransferVersion(v);
            if (!tablesMatchVersion(v, kTextNotConvertedLayout))
                return kCheckUnreadable;
            // A file that is not brought to the system's version is never sent as if it were.
            const int reached = convertFile(v, gDbVersion);
            if (reached != gDbVersion)
                return refuseTransferVersion(reached);
            gConvertedTo = reached;
            gLastFileVersion = gDbVersion;
            file = readFileRecord(*gDbConfig);
        } else if (v > gDbVersion) {
            return refuseTransferVersion(v);
        }
    } else if (v >= kProgramVersion) {
        gDbVersion = v;
    } else {
        const QString prompt = text(2123) + kCrLf + text(2122) + kCrLf + kCrLf + versionNote(QStringLiteral("File:"), v, QStringLiteral("QVM:"), kProgramVersion);
        // A file opened read-only is used at its own version: converting it would write it.
        const bool convert = !ConfigFileReadOnly() && dialogs::dialogs().messageBox(prompt, text(kTitleProgram), MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
        if (convert && !tablesMatchVersion(v, kTextNotConvertedLayout))
            return kCheckUnreadable;
        const int reached = convert ? convertFile(v, kProgramVersion) : v;
        gDbVersion = reached;  // the file is used at the version it holds
        if (reached != v) {
            gConvertedTo = reached;
            gLastFileVersion = reached;
            file = readFileRecord(*gDbConfig);
        }
    }

    if (!loadPasscode(*gDbConfig, file.passcode)) {
        gRefusalReason = text(kTextNoPasscode);
        return kCheckUnreadable;
    }

    const int mode = header::ModeOf(file.mode);
    if (transfer) {
        gWirelessModeDiffers = mode != gWirelessMode;
        if (gWirelessModeDiffers)
            dialogs::dialogs().messageBox(text(2397), text(2398), MsgIcon::Exclamation, MsgButtons::OK);
    } else {
        gWirelessMode = static_cast<std::uint8_t>(mode);
    }
    gRingPlan[0] = 0;
    gRingPlan[1] = 0;

    if (!transfer)
        gSystemVersion = header::SystemVersionOfFile(*gDbConfig);
    // Off-line the version refused is the file's own, measured against the program's.
    return transfer ? finalStep(gSystemVersion, gDbVersion) : finalStep(gDbVersion, kProgramVersion);
}

int checkSystemForm()
{
    if (!gDbConfig)
        return kCheckUnreadable;
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 20000"));
    if (rs->eof())
        return kCheckUnreadable;
    const QVariant systemId = rs->field(QStringLiteral("System_id"));
    if (header::IsMissing(systemId))
        return kCheckUnreadable;
    if (!header::IsOwnModel(systemId.toInt()))
        return kCheckWrongModel;
    gSystemIndex = 1;

    const QVariant country = rs->field(header::kIdCountry);
    if (header::IsMissing(country))
        return kCheckUnreadable;
    gCountryId = static_cast<std::uint8_t>(country.toInt());

    gSystemVersion = header::VersionOf(rs->field(header::kIdSoftwareMajor), rs->field(header::kIdSoftwareMinor));
    SetCurrentDbVersion(header::VersionOf(rs->field(header::kIdDbMajor), rs->field(header::kIdDbMinor)));
    gLastFileVersion = gDbVersion;

    if (!loadPasscode(*gDbConfig, rs->field(header::kIdPasscode)))
        return kCheckUnreadable;
    gWirelessMode = static_cast<std::uint8_t>(header::ModeOf(rs->field(header::kIdMode)));

    const QVariant plan1 = rs->field(QStringLiteral("CurRngPlan1"));
    const QVariant plan2 = rs->field(QStringLiteral("CurRngPlan2"));
    if (plan1.isNull() || plan2.isNull())
        return kCheckUnreadable;
    gRingPlan[0] = static_cast<std::uint8_t>(plan1.toInt());
    gRingPlan[1] = static_cast<std::uint8_t>(plan2.toInt());
    rs->close();
    return finalStep(gSystemVersion, gDbVersion);
}

} // namespace

QString ApplyExtensionRule(const QString& chosen)
{
    return QFileInfo(chosen).fileName().contains(QLatin1Char('.')) ? chosen : chosen + QStringLiteral(".QVM");
}

bool MakeTemplateCopy(const QString& path, int* error)
{
    if (gDbConfig && samePath(gDbConfig->path(), path))
        gDbConfig.reset();  // the file is about to be replaced
    const int copyError = copyTemplateTo(path);
    if (error)
        *error = std::max(copyError, 0);
    if (copyError != 0)
        return false;
    try {
        gDbConfig = db::Database::open(path);
        keepWorkingCopyFast(path);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

bool CreateWorkDatabase(const QString& path)
{
    int error = 0;
    if (MakeTemplateCopy(path, &error))
        return true;
    const QString cause = WriteCauseTextOfError(error);
    dialogs::dialogs().messageBox(cause.isEmpty() ? text(2207) : text(2207) + kCrLf + cause, text(2158), MsgIcon::Critical,
                                  MsgButtons::OK);
    return false;
}

bool OpenWorkingCopy()
{
    gDbConfig.reset();
    ReleaseConfigFile();
    const QString work = paths::workDbPath();
    if (QFileInfo::exists(work)) {
        try {
            gDbConfig = db::Database::open(work);
            keepWorkingCopyFast(work);
            return true;
        } catch (const db::DbError&) {
            // a damaged working copy is made anew below
        }
    }
    return CreateWorkDatabase(work);
}

void AddCardPortsOfOpenedFile()
{
    if (!gDbConfig)
        return;
    try {
        if (!db::IsReadOnly(*gDbConfig)) {
            AddMissingCardPorts(*gDbConfig);
            return;
        }
        // A file opened read-only is not written: its user is told what its sheets leave out.
        const int missing = CountMissingCardPorts(*gDbConfig);
        if (missing > 0)
            dialogs::dialogs().messageBox(text(LockText::CardPortsMissing).arg(QDir::toNativeSeparators(gFilePath)).arg(missing),
                                          text(LockText::Title), MsgIcon::Information, MsgButtons::OK);
    } catch (const db::DbError& e) {
        qWarning("The card ports of the file were not added: %s", e.what());
    }
}

int LastCheckedFileVersion()
{
    return gLastFileVersion;
}

int SystemValidCheck()
{
    gPasscode.clear();
    gConvertedTo = 0;
    gRefusalReason.clear();
    const bool fileForm = !gOnLine || gTransferMode != 0;
    try {
        return fileForm ? checkFileForm(gOnLine) : checkSystemForm();
    } catch (const db::DbError&) {
        return kCheckUnreadable;
    }
}

void ShowCheckFailure(int result)
{
    // A file the check converted has changed on disk: the refusal must not read as if the
    // conversion had failed.
    const QString before = gConvertedTo == 0 ? QString()
                                             : text(kTextConvertedButRefused).arg(VersionText(gConvertedTo)) + kCrLf + kCrLf;
    const auto tell = [&](const QString& prompt, int title) {
        dialogs::dialogs().messageBox(before + prompt, text(title), MsgIcon::Critical, MsgButtons::OK);
    };
    switch (result) {
    case kCheckWrongModel:
        tell(text(2223), 2225);
        break;
    case kCheckWrongCountry:
        tell(text(2221), 2222);
        break;
    case kCheckVersionRefused:
        tell(text(9330) + kCrLf + kCrLf + versionNote(QStringLiteral("File:"), gRefusedFileVersion, QStringLiteral("System:"), gRefusedSystemVersion),
             kTitleProgram);
        break;
    default:
        tell(gRefusalReason.isEmpty() ? text(9334) : text(9334) + kCrLf + kCrLf + gRefusalReason, 2158);
        break;
    }
}

} // namespace q40
