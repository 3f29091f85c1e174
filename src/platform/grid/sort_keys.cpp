#include "platform/grid/sort_keys.h"
#include <QRegularExpression>

namespace q40 {

bool parseSortNumber(const QString& text, double* value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok;
}

namespace {

// The leading number of a text, as the lenient number reading does: blanks skipped,
// the longest leading decimal number, 0 when the text does not begin with one.
double leadingNumber(const QString& text)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int compareGeneric(const QString& a, const QString& b)
{
    const bool aEmpty = a.trimmed().isEmpty();
    const bool bEmpty = b.trimmed().isEmpty();
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty ? 0 : (aEmpty ? -1 : 1);
    double x = 0, y = 0;
    const bool aNum = parseSortNumber(a, &x);
    const bool bNum = parseSortNumber(b, &y);
    if (aNum && bNum)
        return sign(x - y);
    if (aNum != bNum)
        return aNum ? -1 : 1;
    const int nocase = a.compare(b, Qt::CaseInsensitive);
    return nocase != 0 ? nocase : a.compare(b, Qt::CaseSensitive);
}

int ascending(const QString& a, const QString& b, SortOrder order)
{
    switch (order) {
    case SortOrder::GenericAscending:
    case SortOrder::GenericDescending:
        return compareGeneric(a, b);
    case SortOrder::NumericAscending:
    case SortOrder::NumericDescending:
        return sign(leadingNumber(a) - leadingNumber(b));
    case SortOrder::TextNoCaseAscending:
    case SortOrder::TextNoCaseDescending:
        return a.compare(b, Qt::CaseInsensitive);
    case SortOrder::TextAscending:
    case SortOrder::TextDescending:
        return a.compare(b, Qt::CaseSensitive);
    default:
        return 0;
    }
}

bool isDescending(SortOrder order)
{
    return order == SortOrder::GenericDescending || order == SortOrder::NumericDescending
        || order == SortOrder::TextNoCaseDescending || order == SortOrder::TextDescending;
}

} // namespace

int compareForSort(const QString& a, const QString& b, SortOrder order)
{
    const int c = ascending(a, b, order);
    return isDescending(order) ? -c : c;
}

} // namespace q40
