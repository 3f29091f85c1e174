#include "core/version_text.h"
#include "core/globals.h"

namespace q40 {

QString VersionText(int version)
{
    // No version was ever numbered below 0: such a number is shown as it is held, not dressed as
    // a version ("-1", not "-0.01").
    if (version < 0)
        return QString::number(version);
    // At least three digits, so that a version below 1.00 still has a digit before the point.
    const QString digits = QString::number(version).rightJustified(3, QLatin1Char('0'));
    return digits.left(digits.size() - 2) + QLatin1Char('.') + digits.right(2);
}

QString ProgramVersionLine()
{
    return QLatin1Char('V') + VersionText(kProgramVersion) + QLatin1Char(' ') + kReleaseDate;
}

} // namespace q40
