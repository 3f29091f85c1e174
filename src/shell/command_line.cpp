/*
 * Turns the command line into global settings and a start action. ApplyCommandLine cuts the text
 * into pieces and hands the mode and link values to applyMode and applyLink, which check the
 * number first and only then store it and set the global. The pieces run from left to right over
 * shared state, so a later switch overrides an earlier one and can build on what it set.
 */
#include "shell/command_line.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "platform/vb/runtime.h"
#include <QStringList>
#include <optional>

namespace q40 {

namespace {

constexpr int kTextUserMode = 9335;

void store(QLatin1StringView section, const char* name, const QString& value)
{
    // The switches store their values quietly: a value that cannot be written still holds for
    // this run.
    SaveRegistryValue(kSettingsApp, section, QString::fromLatin1(name), value);
}

// Gives no value both for text that is not numeric and for a number the conversion rejects, so
// callers need only one test before they change a setting.
template <typename T, typename Convert>
std::optional<T> number(const QString& text, Convert convert)
{
    if (!vb::IsNumeric(text))
        return std::nullopt;
    try {
        return convert(text);
    } catch (const vb::VbError&) {
        return std::nullopt;   // out of the type's range
    }
}

void applyMode(const QString& value, QString& caption)
{
    const auto mode = number<quint8>(value, [](const QString& t) { return vb::CByte(t); });
    if (!mode)
        return;
    gUserMode = *mode;
    if (gUserMode == 1)
        caption += QStringLiteral(" - ") + LoadTitleString(kTextUserMode);
    store(kSectionFormDef, "USER_MODE", value);
}

void applyLink(const QString& value, StartAction& start)
{
    // This form changes no link setting: it goes on-line only if the link kind in force, perhaps
    // set by an earlier piece, is 2. Otherwise the start action chosen so far stands.
    if (value.left(5) == QLatin1String("quick")) {
        if (gLinkKind == 2)
            start = StartAction::OnLine;
        return;
    }
    const QStringList parts = value.split(QLatin1Char(','));
    // Splitting an empty value still gives one empty part, so the first part exists even for a
    // bare "on:".
    const QString& kindText = parts[0];
    const auto kind = number<quint8>(kindText, [](const QString& t) { return vb::CByte(t); });
    if (!kind)
        return;
    store(kSectionCommSetup, "LINKKIND", kindText);
    gLinkKind = *kind;

    const auto part = [&parts](int i) { return i < parts.size() ? std::optional<QString>(parts[i]) : std::nullopt; };
    if (kindText == QLatin1String("0")) {
        // A port or baud rate that is missing or no number is left as it was.
        if (auto p1 = part(1)) {
            if (auto port = number<qint16>(*p1, [](const QString& t) { return vb::CInt(t); })) {
                store(kSectionCommSetup, "COMPORT", *p1);
                gCommPort = *port;
            }
        }
        if (auto p2 = part(2)) {
            if (auto baud = number<qint32>(*p2, [](const QString& t) { return vb::CLng(t); })) {
                store(kSectionCommSetup, "BAUDRATE", *p2);
                gCommBaudRate = *baud;
            }
        }
    } else if (kindText == QLatin1String("1")) {
        if (auto p1 = part(1)) {
            store(kSectionCommSetup, "RMTTELNO", *p1);
            gRemoteTelNo = *p1;
        }
    } else if (kindText == QLatin1String("2")) {
        if (auto p1 = part(1)) {
            store(kSectionCommSetup, "IP_ADDR", *p1);
            gIpAddr = *p1;
        }
    }
    if (vb::Val(kindText) == 2)
        start = StartAction::OnLine;
}

} // namespace

// For "/mode:1 /on:0,3,9600" the pieces are an empty one, "mode:1" and "on:0,3,9600": user mode
// becomes 1, link kind 0, port 3 and baud rate 9600, and the result is None. Since "/" separates
// pieces, no value can contain one.
StartAction ApplyCommandLine(const QString& commandLine, QString& caption)
{
    StartAction start = StartAction::None;
    gUserMode = 0;
    const QStringList pieces = commandLine.split(QLatin1Char('/'));
    for (const QString& raw : pieces) {
        const QString piece = vb::Trim(raw);
        if (piece.startsWith(QLatin1String("mode:")))
            applyMode(piece.mid(5), caption);
        else if (piece.startsWith(QLatin1String("on:")))
            applyLink(piece.mid(3), start);
        else if (piece.startsWith(QLatin1String("off")))
            start = StartAction::OpenFile;
        else if (piece.startsWith(QLatin1String("DisableWheel")))
            gWheelDisabled = true;
    }
    return start;
}

} // namespace q40
