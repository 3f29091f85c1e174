#include "core/wire_pack.h"
#include "core/conversions.h"
#include "core/rounding.h"
#include "core/value_errors.h"
#include "platform/db/recordset.h"
#include "platform/text/codec.h"
#include <QVariant>
#include <algorithm>
#include <cstdint>

namespace q40 {

QByteArray gReassembly;
QByteArray gUploadBuffer;

namespace {

constexpr char kBlank = ' ';
constexpr unsigned char kNullByte = 255;

void requireByteArgument(int value, const char* what)
{
    if (value < 0 || value > 255)
        throw ConversionError(ConversionError::Kind::Overflow,
                              QStringLiteral("%1 %2 is not a byte").arg(QLatin1String(what)).arg(value));
}

// Refuses a range [pos, pos + length) that does not lie inside a buffer of `size` bytes.
void requireRange(qsizetype size, long long pos, long long length, const char* buffer)
{
    if (length < 0 || pos < 0 || pos + length > size)
        throw IndexError(QStringLiteral("%1: bytes %2..%3 outside its %4 bytes")
                             .arg(QLatin1String(buffer))
                             .arg(pos)
                             .arg(pos + length - 1)
                             .arg(size));
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A stored value as a whole number, the way it goes into a Byte or Integer: numbers and
// numeric texts round half to even; anything else is no number.
double wholeNumber(const QVariant& v)
{
    bool ok = false;
    double d = 0;
    switch (v.typeId()) {
    case QMetaType::Bool:
        d = v.toBool() ? -1.0 : 0.0;  // True is -1
        ok = true;
        break;
    case QMetaType::QString:
        d = v.toString().trimmed().toDouble(&ok);
        break;
    default:
        d = v.toDouble(&ok);
        break;
    }
    if (!ok)
        throw ConversionError(ConversionError::Kind::TypeMismatch,
                              QStringLiteral("%1 is not a number").arg(v.toString()));
    return roundHalfEven(d);
}

std::uint8_t fieldAsByte(const QVariant& v)
{
    if (isNull(v))
        return kNullByte;
    const double d = wholeNumber(v);
    if (!(d >= 0 && d <= 255))
        throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("%1 is not a byte").arg(d));
    return static_cast<std::uint8_t>(d);
}

std::uint16_t fieldAsWord(const QVariant& v)
{
    if (isNull(v))
        return 0xFFFF;
    const double d = wholeNumber(v);
    if (!(d >= -32768 && d <= 32767))
        throw ConversionError(ConversionError::Kind::Overflow, QStringLiteral("%1 is not a 16-bit value").arg(d));
    return static_cast<std::uint16_t>(ToUnsigned16(static_cast<int>(d)));
}

// The span of `text` without its leading and trailing blanks (blanks only, not other white space).
struct BlankTrim {
    qsizetype start;
    qsizetype end;
};

BlankTrim trimBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(kBlank))
        ++start;
    qsizetype end = text.size();
    while (end > start && text.at(end - 1) == QLatin1Char(kBlank))
        --end;
    return {start, end};
}

void writeAt(QByteArray& buffer, int pos, const QByteArray& bytes)
{
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + pos);
}

} // namespace

void PackFieldBytes(const db::Recordset& rs, int firstField, int count, int pos)
{
    requireByteArgument(firstField, "first field");
    requireByteArgument(count, "field count");
    requireRange(gUploadBuffer.size(), pos, count, "upload buffer");
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(fieldAsByte(rs.field(firstField + i))));
    writeAt(gUploadBuffer, pos, bytes);
}

void PackFieldWords(const db::Recordset& rs, int firstField, int count, int pos)
{
    requireByteArgument(firstField, "first field");
    requireByteArgument(count, "field count");
    requireRange(gUploadBuffer.size(), pos, 2LL * count, "upload buffer");
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const std::uint16_t word = fieldAsWord(rs.field(firstField + i));
        bytes.append(static_cast<char>(word >> 8));
        bytes.append(static_cast<char>(word & 0xFF));
    }
    writeAt(gUploadBuffer, pos, bytes);
}

void PackString(const QString& text, int width, int pos)
{
    if (width < 0)
        throw ConversionError(ConversionError::Kind::InvalidArgument, QStringLiteral("negative width %1").arg(width));
    requireRange(gUploadBuffer.size(), pos, width, "upload buffer");

    // Only blanks are trimmed; the content is measured in bytes of the code page, so a
    // double-byte character is never cut in half.
    const BlankTrim trim = trimBlanks(text);
    const QByteArray content = codec::toAnsi(text.mid(trim.start, trim.end - trim.start));
    if (content.size() > width)
        throw ConversionError(ConversionError::Kind::InvalidArgument,
                              QStringLiteral("text of %1 bytes does not fit in %2").arg(content.size()).arg(width));

    // Leading blanks stay as far as they fit beside the content; they never push it out.
    const qsizetype leading = std::min<qsizetype>(trim.start, width - content.size());
    QByteArray bytes(leading, kBlank);
    bytes += content;
    bytes.append(width - bytes.size(), kBlank);
    writeAt(gUploadBuffer, pos, bytes);
}

void UnpackFieldBytes(db::Recordset& rs, int firstField, int count, int pos)
{
    requireByteArgument(firstField, "first field");
    requireByteArgument(count, "field count");
    requireRange(gReassembly.size(), pos, count, "reassembly buffer");
    for (int i = 0; i < count; ++i)
        rs.setField(firstField + i, static_cast<int>(static_cast<std::uint8_t>(gReassembly.at(pos + i))));
}

void UnpackFieldWords(db::Recordset& rs, int firstField, int count, int pos)
{
    requireByteArgument(firstField, "first field");
    requireByteArgument(count, "field count");
    requireRange(gReassembly.size(), pos, 2LL * count, "reassembly buffer");
    for (int i = 0; i < count; ++i) {
        const auto high = static_cast<std::uint8_t>(gReassembly.at(pos + 2 * i));
        const auto low = static_cast<std::uint8_t>(gReassembly.at(pos + 2 * i + 1));
        rs.setField(firstField + i, static_cast<int>(ToSigned16(high * 256 + low)));
    }
}

QString UnpackString(int count, int pos)
{
    requireByteArgument(count, "byte count");
    requireRange(gReassembly.size(), pos, count, "reassembly buffer");
    // NUL bytes pad a text; other control and format characters have no place in one (no road
    // of the program's own lets them in): all become blanks.
    const QString text = codec::blankedOutText(codec::fromAnsi(gReassembly.mid(pos, count)));
    const BlankTrim trim = trimBlanks(text);
    return text.mid(trim.start, trim.end - trim.start);
}

} // namespace q40
