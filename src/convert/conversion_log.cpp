/*
 * Creates the conversion log, writes its header from the file_info record and passes later text
 * straight on to the report file it owns. open has to come before write. Three of the four label
 * texts are loaded by number, and their values are read by field position, not by field name.
 */
#include "convert/conversion_log.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/paths.h"

#include <QDir>

namespace q40::convert {

namespace {

constexpr int kTextSystem = 221;
constexpr int kTextCountry = 8164;
constexpr int kTextVersion = 9204;
constexpr int kFieldVersion = F_file_info::db_version;
constexpr int kFieldCountry = F_file_info::country;
constexpr int kFieldSystem = F_file_info::system_name;

QString fieldText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

QString ConversionLog::defaultPath()
{
    return QDir(paths::dataHome()).filePath(QStringLiteral("conversion.log"));
}

bool ConversionLog::open(const QString& path, db::Database& configFile)
{
    if (!file_.create(path))
        return false;
    file_.writeDashes(kDashCount);
    try {
        auto info = configFile.openRecordset(QStringLiteral("SELECT * FROM file_info"));
        const QString now = CurrentDateTime().toString(QStringLiteral("yyyy-MM-dd    HH:mm:ss"));
        // The four lines are complete before the first is written, so a field that cannot be read
        // leaves none of them in the log instead of a part.
        const QString lines[] = {
            HeaderLabelLine(QStringLiteral("1, "), LoadTitleString(kTextSystem), fieldText(info->field(kFieldSystem)), kLabelWidth),
            HeaderLabelLine(QStringLiteral("2, "), LoadTitleString(kTextCountry), fieldText(info->field(kFieldCountry)), kLabelWidth),
            HeaderLabelLine(QStringLiteral("3, "), LoadTitleString(kTextVersion), fieldText(info->field(kFieldVersion)), kLabelWidth),
            HeaderLabelLine(QStringLiteral("4, "), QStringLiteral("Conversion Date"), now, kLabelWidth),
        };
        for (const QString& line : lines)
            file_.writeLine(line);
        file_.writeDashes(kDashCount);
        file_.writeLine();
    } catch (const db::DbError&) {
        // the header stops where the file's record could not be read; the conversion goes on
    }
    // Tells only how the log file itself fared: a file_info that could not be read still gives
    // true as long as the writing worked.
    return file_.ok();
}

bool ConversionLog::write(const QString& text)
{
    return file_.write(text);
}

} // namespace q40::convert
