// Temporary: a Windows-1252-only stand-in for the codec service, so that the wire packers
// build and run until the real service (which follows the language) is merged. Delete
// this file then.
#include "platform/text/codec.h"
#include <QList>
#include <array>

namespace q40::codec {

namespace {

// 0x80..0x9F; the five bytes that Windows-1252 leaves undefined map to the C1 controls.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encode(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

void setLanguage(int) {}

QByteArray toAnsi(const QString& text)
{
    QByteArray bytes;
    const auto codePoints = text.toUcs4();
    bytes.reserve(codePoints.size());
    for (char32_t u : codePoints)
        bytes.append(encode(u));
    return bytes;
}

QString fromAnsi(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b)));
    }
    return text;
}

int ansiLength(const QString& text)
{
    return static_cast<int>(toAnsi(text).size());
}

} // namespace q40::codec
