#include "core/settings.h"
#include <QRegularExpression>

#include "platform/settings/settings_file.h"
#include "platform/text/codec.h"
#include "platform/vb/runtime.h"

#include <optional>

namespace q40 {

bool gTreeMode = false;
qint32 gColorFixedBack = 0;
qint32 gColorFixedFore = 0;
qint32 gColorFieldBack = 0;
qint32 gColorFieldFore = 0;
qint32 gColorAlternate = 0;
bool gAlternateRows = false;
qint32 gCommBaudRate = 0;
qint16 gCommPort = 0;
quint8 gLinkKind = 0;
QString gRemoteTelNo;
QString gIpAddr;
QString gSiteName;

namespace {

QString formDef(const QString& name) { return GetRegistryValue(kSettingsApp, kSectionFormDef, name); }
QString commSetup(const QString& name) { return GetRegistryValue(kSettingsApp, kSectionCommSetup, name); }
QString option(const QString& name) { return GetRegistryValue(kSettingsApp, kSectionOption, name); }

// The leading number of a stored text converted to a global's type; `fallback` when the text is
// empty or its number does not fit the type (the program itself never writes such a number).
template <typename T>
T numberOr(const QString& text, T fallback, T (*convert)(double))
{
    if (text.isEmpty())
        return fallback;
    try {
        return convert(vb::Val(text));
    } catch (const vb::VbError&) {
        return fallback;
    }
}

qint32 colourValue(const QString& text) { return numberOr<qint32>(text, 0, vb::CLng); }

} // namespace

QString GetRegistryValue(const QString& app, const QString& section, const QString& name, const QString& defaultValue)
{
    const std::optional<QString> stored = settings::readValue(app, section, name);
    // Room for the text and its terminating zero in the code page the program runs in.
    const bool readable = stored && !stored->isEmpty() && codec::ansiLength(*stored) < kSettingsValueBufferBytes;
    QString result = readable ? *stored : defaultValue;
    const qsizetype nul = result.indexOf(QChar(0));
    if (nul >= 0)
        result.truncate(nul);
    return result;
}

bool SaveRegistryValue(const QString& app, const QString& section, const QString& name, const QString& value)
{
    return settings::writeValue(app, section, name, value);
}

void SetDefaultSettings()
{
    struct Default {
        QLatin1StringView section;
        const char* name;
        const char* value;
    };
    static const Default defaults[] = {
        {kSectionFormDef, "APPRUN", "1"},
        {kSectionFormDef, "MENUDISPLAY", "0"},
        {kSectionFormDef, "IMPORT_FILE_PATH", ""},
        {kSectionCommSetup, "BAUDRATE", "19200"},
        {kSectionCommSetup, "COMPORT", "1"},
        {kSectionCommSetup, "LINKKIND", "2"},
        {kSectionCommSetup, "IP_ADDR", ""},
        {kSectionCommSetup, "Site_Name", ""},
        {kSectionOption, "FIXEDBACK", "-2147483633"},   // system colour 15, button face
        {kSectionOption, "FIXEDFONT", "-2147483630"},   // system colour 18, button text
        {kSectionOption, "FIELDBACK", "-2147483643"},   // system colour 5, window background
        {kSectionOption, "FIELDFONT", "-2147483640"},   // system colour 8, window text
        {kSectionOption, "ALTERCOLOR", "-2147483643"},  // system colour 5, window background
        {kSectionOption, "ALTERNATE", "0"},
    };
    for (const Default& d : defaults)
        SaveRegistryValue(kSettingsApp, d.section, QString::fromLatin1(d.name), QString::fromLatin1(d.value));
}

namespace {

// Values that are read with a shipped default but not written by the first run: an installer
// adds them to the settings file to change them.
constexpr QLatin1StringView kStationPasscodeName{"STNPASSCODE"};
constexpr QLatin1StringView kStationPasscodeShipped{"5860"};
constexpr QLatin1StringView kSystemPasswordName{"SYSPASSWORD"};
constexpr QLatin1StringView kSystemPasswordShipped{"8065"};

QString fourDigitSetting(QLatin1StringView name, QLatin1StringView shipped)
{
    const QString value = GetRegistryValue(kSettingsApp, kSectionOption, name).trimmed();
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(value).hasMatch() ? value : QString(shipped);
}

} // namespace

QString DefaultStationPasscode()
{
    return fourDigitSetting(kStationPasscodeName, kStationPasscodeShipped);
}

QString DefaultSystemPassword()
{
    return fourDigitSetting(kSystemPasswordName, kSystemPasswordShipped);
}

void LoadOptionSettings()
{
    const QString menuDisplay = formDef(QStringLiteral("MENUDISPLAY"));
    gTreeMode = !menuDisplay.isEmpty() && menuDisplay == QLatin1String("1");

    gColorFixedBack = colourValue(option(QStringLiteral("FIXEDBACK")));
    gColorFixedFore = colourValue(option(QStringLiteral("FIXEDFONT")));
    gColorFieldBack = colourValue(option(QStringLiteral("FIELDBACK")));
    gColorFieldFore = colourValue(option(QStringLiteral("FIELDFONT")));
    gColorAlternate = colourValue(option(QStringLiteral("ALTERCOLOR")));
    const QString alternate = option(QStringLiteral("ALTERNATE"));
    gAlternateRows = numberOr<qint32>(alternate, 0, [](double v) { return v != 0 ? qint32(1) : qint32(0); }) != 0;
}

void LoadCommSettings()
{
    gCommBaudRate = numberOr<qint32>(commSetup(QStringLiteral("BAUDRATE")), 19200, vb::CLng);
    gCommPort = numberOr<qint16>(commSetup(QStringLiteral("COMPORT")), 1, vb::CInt);
    gLinkKind = numberOr<quint8>(commSetup(QStringLiteral("LINKKIND")), 2, vb::CByte);
    gRemoteTelNo = commSetup(QStringLiteral("RMTTELNO"));
    gIpAddr = commSetup(QStringLiteral("IP_ADDR"));
    gSiteName = commSetup(QStringLiteral("Site_Name"));
}

} // namespace q40
