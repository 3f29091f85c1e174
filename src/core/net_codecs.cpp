#include "core/net_codecs.h"
#include "core/rounding.h"
#include "core/value_errors.h"
#include "platform/text/codec.h"
#include "platform/vb/runtime.h"
#include <algorithm>

namespace q40::netcodec {

namespace {

constexpr int kByteMax = 255;
constexpr int kWordMax = 65535;

[[noreturn]] void refuse(const QString& why)
{
    throw ConversionError(ConversionError::Kind::InvalidArgument, why);
}

// A stored byte; nullopt for Null, a non-number or a value outside 0..255.
std::optional<int> byteOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || d < 0 || d > kByteMax || d != std::floor(d))
        return std::nullopt;
    return int(d);
}

double wholeNumber(double value, double max, const char* what)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= 0 && rounded <= max))
        throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("%1 is no %2").arg(value).arg(what));
    return rounded;
}

int hexDigit(QChar c)
{
    const int d = QString(c).toInt(nullptr, 16);
    return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')) ? d : -1;
}

} // namespace

std::optional<QString> AddressText(const QVariant& o1, const QVariant& o2, const QVariant& o3, const QVariant& o4)
{
    QStringList parts;
    for (const QVariant* v : {&o1, &o2, &o3, &o4}) {
        const auto octet = byteOf(*v);
        if (!octet)
            return std::nullopt;
        parts << QString::number(*octet);
    }
    return parts.join(QLatin1Char('.'));
}

std::optional<QString> AddressText(const std::vector<QVariant>& octets)
{
    if (octets.size() != 4)
        return std::nullopt;
    return AddressText(octets[0], octets[1], octets[2], octets[3]);
}

std::optional<std::array<int, 4>> AddressOctets(const QString& text)
{
    const QString cell = vb::Trim(text);
    if (cell.isEmpty())
        return std::nullopt;
    std::array<int, 4> octets{};
    QString rest = cell;
    for (int i = 0; i < 3; ++i) {
        const int dot = int(rest.indexOf(QLatin1Char('.')));
        if (dot < 0)
            refuse(QStringLiteral("\"%1\" has fewer than three dots").arg(cell));
        octets[i] = int(wholeNumber(vb::Val(rest.left(dot)), kByteMax, "byte"));
        rest = rest.mid(dot + 1);
    }
    octets[3] = int(wholeNumber(vb::Val(rest), kByteMax, "byte"));
    return octets;
}

QString HexBytesText(const std::vector<QVariant>& bytes)
{
    QString text;
    for (const QVariant& v : bytes) {
        const auto b = byteOf(v);
        text += b ? QStringLiteral("%1").arg(*b, 2, 16, QLatin1Char('0')).toUpper() : QStringLiteral("FF");
    }
    return text;
}

std::optional<std::array<int, 6>> HexBytes(const QString& text, int count)
{
    QString digits = text;
    digits.remove(QLatin1Char(' ')).remove(QLatin1Char(':')).remove(QLatin1Char('-'));
    if (digits.isEmpty())
        return std::nullopt;
    if (count < 1 || count > 6 || digits.size() != 2 * count)
        refuse(QStringLiteral("\"%1\" is not %2 hexadecimal digits").arg(text).arg(2 * count));
    std::array<int, 6> bytes{};
    for (int i = 0; i < count; ++i) {
        const int high = hexDigit(digits[2 * i]);
        const int low = hexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            refuse(QStringLiteral("\"%1\" is not hexadecimal").arg(text));
        bytes[i] = high * 16 + low;
    }
    return bytes;
}

std::optional<int> PairValue(const QVariant& high, const QVariant& low)
{
    const auto h = byteOf(high);
    const auto l = byteOf(low);
    if (!h || !l)
        return std::nullopt;
    return *h * 256 + *l;
}

std::array<int, 2> PairBytes(double value)
{
    const int v = int(wholeNumber(value, kWordMax, "value from 0 to 65535"));
    return {v / 256, v % 256};
}

std::optional<quint32> QuadValue(const std::vector<QVariant>& bytes)
{
    if (bytes.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QVariant& v : bytes) {
        const bool null = v.isNull() || !v.isValid();
        const auto b = byteOf(v);
        if (!null && !b)
            return std::nullopt;
        value = value * 256 + quint32(b.value_or(0));
    }
    return value;
}

std::array<int, 4> QuadBytes(double value)
{
    const auto v = quint32(wholeNumber(value, 4294967295.0, "value from 0 to 4294967295"));
    return {int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

std::optional<int> UnsignedWordOf(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = stored.toDouble(&ok);
    if (!ok || d != std::floor(d) || d < -32768 || d > kWordMax)
        return std::nullopt;
    return d < 0 ? int(d) + 65536 : int(d);
}

int SignedWordOf(double shown)
{
    const double rounded = roundHalfEven(shown);
    if (rounded < -32768 || rounded > 98303)
        throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("%1 is no 16-bit value").arg(shown));
    return rounded >= 32768 ? int(rounded) - 65536 : int(rounded);
}

QString BitsText(quint32 value, int bits, BitOrder order)
{
    QString text;
    for (int i = 0; i < bits; ++i) {
        const int bit = order == BitOrder::HighFirst ? bits - 1 - i : i;
        text += (value >> bit) & 1u ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

quint32 BitsValue(const QString& text, int bits, BitOrder order)
{
    const QString t = vb::Trim(text);
    if (t.size() != bits || bits > 32)
        refuse(QStringLiteral("\"%1\" is not %2 bits").arg(text).arg(bits));
    quint32 value = 0;
    for (int i = 0; i < bits; ++i) {
        if (t[i] != QLatin1Char('0') && t[i] != QLatin1Char('1'))
            refuse(QStringLiteral("\"%1\" is not %2 bits").arg(text).arg(bits));
        const int bit = order == BitOrder::HighFirst ? bits - 1 - i : i;
        if (t[i] == QLatin1Char('1'))
            value |= 1u << bit;
    }
    return value;
}

std::optional<QString> VersionText(const QVariant& stored)
{
    const auto b = byteOf(stored);
    if (!b)
        return std::nullopt;
    return QStringLiteral("%1.%2").arg(*b >> 4).arg(*b & 0x0F);
}

std::optional<int> VersionByte(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.isEmpty())
        return std::nullopt;
    const QStringList parts = t.split(QLatin1Char('.'));
    bool okMajor = false;
    bool okMinor = false;
    const int major = parts.size() == 2 ? parts[0].toInt(&okMajor) : -1;
    const int minor = parts.size() == 2 ? parts[1].toInt(&okMinor) : -1;
    if (!okMajor || !okMinor || major < 0 || major > 15 || minor < 0 || minor > 15)
        refuse(QStringLiteral("\"%1\" is no version").arg(text));
    return major * 16 + minor;
}

std::array<int, 6> HexBytesLoose(const QString& text)
{
    const auto digit = [&text](int i) {
        if (i >= text.size())
            return 0;
        const int d = hexDigit(text[i]);
        return d < 0 ? 0 : d;
    };
    std::array<int, 6> bytes{};
    for (int i = 0; i < 6; ++i)
        bytes[size_t(i)] = 16 * digit(2 * i) + digit(2 * i + 1);
    return bytes;
}

int WeightedBitsValue(const QString& text, int bits)
{
    int value = 0;
    for (int i = 0; i < bits && i < text.size(); ++i) {
        const QChar c = text[i];
        const int d = c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
        value += d * (1 << (bits - 1 - i));
    }
    if (value > kByteMax)
        throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("\"%1\" is no byte").arg(text));
    return value;
}

QString DecimalVersionText(int major, int minor)
{
    const QString s = QStringLiteral("0000%1").arg(major * 100 + minor).right(4);
    return QStringLiteral("V%1.%2").arg(s.left(2), s.right(2));
}

namespace {

// The characters after the first one, with the first "." removed; refused without a ".".
QString versionDigits(const QString& text)
{
    QString rest = vb::Trim(text).mid(1);
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0)
        refuse(QStringLiteral("\"%1\" is no version").arg(text));
    return rest.remove(dot, 1);
}

} // namespace

std::array<int, 2> DecimalVersionBytes(const QString& text)
{
    qint64 n = 0;
    for (const QChar c : versionDigits(text)) {
        n = n * 10 + (c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0);
        if (n > 32767)
            throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("\"%1\" is no version").arg(text));
    }
    if (n / 100 > kByteMax)
        throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("\"%1\" is no version").arg(text));
    return {int(n / 100), int(n % 100)};
}

namespace {

std::optional<int> versionWord(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    bool ok = false;
    const int v = stored.toInt(&ok);
    if (!ok || v == -1 || v < -32768 || v > kWordMax)
        return std::nullopt;
    return v < 0 ? v + 65536 : v;
}

} // namespace

std::optional<QString> HexVersionText(const QVariant& stored)
{
    const auto w = versionWord(stored);
    if (!w)
        return std::nullopt;
    const QString h = QString::number(*w, 16).toUpper();
    switch (h.size()) {
    case 1: return QStringLiteral("V0.0") + h;
    case 2: return QStringLiteral("V0.") + h;
    case 3: return QStringLiteral("V%1.%2").arg(h.left(1), h.mid(1));
    default: return QStringLiteral("V%1.%2").arg(h.left(2), h.mid(2));
    }
}

std::optional<QString> HexVersionPaddedText(const QVariant& stored)
{
    const auto w = versionWord(stored);
    if (!w)
        return std::nullopt;
    const QString p = QStringLiteral("%1").arg(*w, 4, 16, QLatin1Char('0')).toUpper();
    int major = 0;
    for (const QChar c : p.left(2)) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            break;
        major = major * 10 + (c.unicode() - '0');
    }
    return QStringLiteral("V%1.%2").arg(major).arg(p.right(2));
}

int HexVersionWord(const QString& text)
{
    const QString digits = versionDigits(text);
    if (digits.size() > 4)
        refuse(QStringLiteral("\"%1\" is no version").arg(text));
    int word = 0;
    for (const QChar c : digits) {
        const int d = hexDigit(c);
        word = word * 16 + (d < 0 ? 0 : d);
    }
    return word >= 32768 ? word - 65536 : word;
}

QString RunText(const std::vector<QVariant>& fields, const TextRun& run)
{
    QByteArray bytes;
    const int length = std::min<int>(run.length, int(fields.size()));
    for (int i = 0; i < length; ++i) {
        const auto code = byteOf(fields[size_t(i)]);
        if (!code || std::find(run.endCodes.begin(), run.endCodes.end(), *code) != run.endCodes.end())
            break;
        if (std::find(run.skipCodes.begin(), run.skipCodes.end(), *code) != run.skipCodes.end())
            continue;
        bytes += char(*code);
    }
    const QString text = codec::fromAnsi(bytes);
    return run.trim ? vb::Trim(text) : text;
}

std::vector<int> RunCodes(const QString& text, int length, int pad)
{
    const QByteArray bytes = codec::toAnsi(text);
    if (bytes.size() > length)
        refuse(QStringLiteral("\"%1\" is longer than %2 characters").arg(text).arg(length));
    std::vector<int> codes(size_t(length), pad);
    for (int i = 0; i < bytes.size(); ++i)
        codes[size_t(i)] = quint8(bytes[i]);
    return codes;
}

} // namespace q40::netcodec
