/*
 * Turns cell texts into numbers and stored byte fields into cell texts. CellNumber marks off a
 * sign, digits and a fraction by hand, converts just that slice and rounds it; TwoDigitNumber
 * builds on it, as ByteCellText does on IsByteFieldSet. Nothing is kept between calls.
 */
#include "mmc/500/cells_500.h"
#include "core/rounding.h"
#include "platform/vb/runtime.h"
#include <algorithm>
#include <cmath>

namespace q40::mmc500 {

qint64 CellNumber(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    int end = i;
    if (end < n && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    bool digits = false;
    // isDigit also accepts the digits of other scripts; the test below 128 leaves only 0 to 9.
    while (end < n && text.at(end).isDigit() && text.at(end).unicode() < 128) {
        ++end;
        digits = true;
    }
    if (end < n && text.at(end) == QLatin1Char('.')) {
        ++end;
        while (end < n && text.at(end).isDigit() && text.at(end).unicode() < 128) {
            ++end;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double value = text.mid(i, end - i).toDouble(&ok);
    if (!ok)
        return 0;
    // Far beyond any field: kept large enough that storing it fails, never wrapped.
    constexpr double limit = 1e15;
    // 2.5 gives 2 and 3.5 gives 4. The clamp also keeps the conversion to qint64 within its range.
    return qint64(roundHalfEven(std::clamp(value, -limit, limit)));
}

bool IsEmptyCell(const QString& text)
{
    return vb::Trim(text).isEmpty();
}

bool IsByteFieldSet(const QVariant& stored)
{
    return !stored.isNull() && stored.isValid() && stored.toInt() != kByteNotSet;
}

QString ByteCellText(const QVariant& stored)
{
    return IsByteFieldSet(stored) ? QString::number(stored.toLongLong()) : QString();
}

QString TwoDigitNumber(const QString& cell)
{
    return (QLatin1Char('0') + QString::number(CellNumber(cell))).right(2);
}

} // namespace q40::mmc500
