#pragma once
#include <QString>
#include <QtGlobal>
#include <stdexcept>

// The few conversions and text helpers of the old runtime that the program's procedures rely on,
// with the same results: leading-number parsing, the numeric test, rounding conversions that raise
// an overflow instead of wrapping, and 1-based substring functions.
namespace q40::vb {

enum class VbErrorCode {
    InvalidCall = 5,    // an argument out of its range (Mid start 0, negative Left length)
    Overflow = 6,       // a number that does not fit the target type
    TypeMismatch = 13,  // a text that is not a number where one is required
};

class VbError : public std::runtime_error {
public:
    VbError(VbErrorCode code, const char* what) : std::runtime_error(what), m_code(code) {}
    VbErrorCode code() const { return m_code; }

private:
    VbErrorCode m_code;
};

// The number a text starts with. Blanks, tabs and line feeds anywhere are skipped ("1 2" is 12);
// an optional sign, digits, a decimal point and an exponent (E or D) are read up to the first
// character that cannot continue the number; no number gives 0. An exponent beyond the range of a
// double raises Overflow.
double Val(const QString& text);

// True for an optional sign, digits with an optional decimal point and an optional exponent,
// surrounded by any number of spaces. "" and "1e" are not numeric.
bool IsNumeric(const QString& text);

// Half-to-even rounding into the target range; Overflow when the rounded value does not fit.
quint8 CByte(double value);
qint16 CInt(double value);
qint32 CLng(double value);
// The same from a text, which must pass IsNumeric (TypeMismatch otherwise).
quint8 CByte(const QString& text);
qint16 CInt(const QString& text);
qint32 CLng(const QString& text);

// Spaces only; tabs and other blanks stay.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// Upper-case hexadecimal digits. A negative value is shown as its 32-bit two's complement, as a
// Long is; pass quint16(v) for the 16-bit form of a negative Integer.
QString Hex(qint64 value);

// Substrings by character count; Mid's start is 1-based. A negative length or a start below 1
// raises InvalidCall; a range past the end is cut at the end.
QString Left(const QString& text, int length);
QString Right(const QString& text, int length);
QString Mid(const QString& text, int start);
QString Mid(const QString& text, int start, int length);

// The last `width` characters of zeros followed by the text: ZeroPad(7, 3) is "007", and a
// longer number keeps only its last digits, ZeroPad(1234, 3) is "234".
QString ZeroPad(qint64 number, int width);
QString ZeroPad(const QString& text, int width);

} // namespace q40::vb
