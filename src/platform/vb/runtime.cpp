/*
 * Parses, converts and cuts text, reporting bad input by throwing VbError. One scanner,
 * scanNumber, serves both the lenient Val, which takes whatever number the text begins with, and
 * the strict IsNumeric, which demands that the whole text is read. Conversions from text pass
 * IsNumeric first, then become a double, and then go through the same rounding and range check as
 * conversions from a number.
 */
#include "platform/vb/runtime.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace q40::vb {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isExponentMark(QChar c) { return c == u'e' || c == u'E' || c == u'd' || c == u'D'; }

// Scans a number at `pos`: [sign] digits [. digits] [exponent]. Returns the ASCII form that
// strtod understands (a D exponent written as E) and moves `pos` past what was read. An exponent
// mark without digits ("1e", "1e+") is left unread and flagged.
struct Scanned {
    std::string ascii;
    // Digits before the exponent; a lone sign or point leaves this false.
    bool hasDigits = false;
    bool danglingExponent = false;
};

// For "-1.5D3x" the result is "-1.5e3" with pos at 6, on the x.
Scanned scanNumber(const QString& s, qsizetype& pos)
{
    Scanned out;
    const auto n = s.size();
    if (pos < n && (s[pos] == u'+' || s[pos] == u'-'))
        out.ascii += char(s[pos++].unicode());
    while (pos < n && isAsciiDigit(s[pos])) {
        out.ascii += char(s[pos++].unicode());
        out.hasDigits = true;
    }
    if (pos < n && s[pos] == u'.') {
        out.ascii += '.';
        ++pos;
        while (pos < n && isAsciiDigit(s[pos])) {
            out.ascii += char(s[pos++].unicode());
            out.hasDigits = true;
        }
    }
    // The exponent is read with a separate position, and pos moves only once a digit is found. In
    // "1e+" it therefore stays at 1, behind the 1.
    if (out.hasDigits && pos < n && isExponentMark(s[pos])) {
        qsizetype p = pos + 1;
        std::string exponent = "e";
        if (p < n && (s[p] == u'+' || s[p] == u'-'))
            exponent += char(s[p++].unicode());
        const qsizetype digitsStart = p;
        while (p < n && isAsciiDigit(s[p]))
            exponent += char(s[p++].unicode());
        if (p > digitsStart) {
            out.ascii += exponent;
            pos = p;
        } else {
            out.danglingExponent = true;
        }
    }
    return out;
}

double toDouble(const std::string& ascii)
{
    const double value = std::strtod(ascii.c_str(), nullptr);
    // strtod reports a number too large as infinity, so "1e400" raises Overflow. A number too
    // small, such as "1e-400", passes as zero or next to it.
    if (std::isinf(value))
        throw VbError(VbErrorCode::Overflow, "Overflow");
    return value;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With floor, -2.5 splits into -3 and
// 0.5; -3 is odd, so the result is -2.
double roundHalfEven(double value)
{
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1;
    if (fraction < 0.5)
        return whole;
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

template <typename T>
T roundInto(double value)
{
    // NaN compares false with both limits and would slip through the range test below. Infinities
    // need no test of their own, as they fail that one.
    if (std::isnan(value))
        throw VbError(VbErrorCode::Overflow, "Overflow");
    const double rounded = roundHalfEven(value);
    // The limits apply after rounding: for a byte, 255.4 becomes 255 and fits, while 255.5 becomes
    // 256 and overflows. The test precedes the cast, which is undefined for values out of range.
    if (rounded < double(std::numeric_limits<T>::min()) || rounded > double(std::numeric_limits<T>::max()))
        throw VbError(VbErrorCode::Overflow, "Overflow");
    return static_cast<T>(rounded);
}

// Stricter than Val: "12abc" and "1 2" are a TypeMismatch here, though Val reads 12 from both.
double numberOfText(const QString& text)
{
    if (!IsNumeric(text))
        throw VbError(VbErrorCode::TypeMismatch, "Type mismatch");
    const QString trimmed = Trim(text);
    qsizetype pos = 0;
    return toDouble(scanNumber(trimmed, pos).ascii);
}

} // namespace

double Val(const QString& text)
{
    // Blanks are removed before scanning, so they may even split an exponent: "1e 5" is 100000.
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact += c;
    qsizetype pos = 0;
    const Scanned number = scanNumber(compact, pos);
    // An unfinished exponent is ignored, so "1e" gives 1.
    return number.hasDigits ? toDouble(number.ascii) : 0.0;
}

bool IsNumeric(const QString& text)
{
    const QString trimmed = Trim(text);
    qsizetype pos = 0;
    const Scanned number = scanNumber(trimmed, pos);
    // Any character left over makes the text non-numeric, including a tab, since Trim removes
    // spaces only. "5." and ".5" both pass.
    return number.hasDigits && !number.danglingExponent && pos == trimmed.size();
}

quint8 CByte(double value) { return roundInto<quint8>(value); }
qint16 CInt(double value) { return roundInto<qint16>(value); }
qint32 CLng(double value) { return roundInto<qint32>(value); }
quint8 CByte(const QString& text) { return CByte(numberOfText(text)); }
qint16 CInt(const QString& text) { return CInt(numberOfText(text)); }
qint32 CLng(const QString& text) { return CLng(numberOfText(text)); }

QString LTrim(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

QString RTrim(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString Trim(const QString& text) { return LTrim(RTrim(text)); }

QString Hex(qint64 value)
{
    if (value >= 0)
        return QString::number(value, 16).toUpper();
    // Only negative values are limited to 32 bits; -1 gives "FFFFFFFF", while a positive value may
    // run to more than eight digits.
    if (value < std::numeric_limits<qint32>::min())
        throw VbError(VbErrorCode::Overflow, "Overflow");
    return QString::number(quint32(qint32(value)), 16).toUpper();
}

QString Left(const QString& text, int length)
{
    // Qt's left() returns the whole text for a negative length, so this has to be caught first.
    if (length < 0)
        throw VbError(VbErrorCode::InvalidCall, "Invalid procedure call or argument");
    return text.left(length);
}

QString Right(const QString& text, int length)
{
    if (length < 0)
        throw VbError(VbErrorCode::InvalidCall, "Invalid procedure call or argument");
    return text.right(length);
}

QString Mid(const QString& text, int start)
{
    if (start < 1)
        throw VbError(VbErrorCode::InvalidCall, "Invalid procedure call or argument");
    // Position 1 is Qt's index 0. A start past the end is no error and gives empty text.
    return start > text.size() ? QString() : text.mid(start - 1);
}

QString Mid(const QString& text, int start, int length)
{
    if (length < 0)
        throw VbError(VbErrorCode::InvalidCall, "Invalid procedure call or argument");
    // The one-argument-shorter form checks start, then the rest is cut: Mid("abcd", 2, 2) takes
    // "bcd" and keeps "bc".
    return Mid(text, start).left(length);
}

// For "7" and width 3, "000" and "7" make "0007", whose last three characters are "007". A
// negative width adds no zeros and raises InvalidCall in Right. A minus sign is padded like any
// character: -5 at width 4 gives "00-5".
QString ZeroPad(const QString& text, int width) { return Right(QString(qMax(width, 0), u'0') + text, width); }

QString ZeroPad(qint64 number, int width) { return ZeroPad(QString::number(number), width); }

} // namespace q40::vb
