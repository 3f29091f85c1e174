/*
 * Turns cell texts into sort keys and compares them. SortKeyOf does the parsing that an order
 * needs, and compareSortKeys then works on the stored results, first as an ascending comparison
 * and then negated for descending orders. A key is therefore meaningful only with the order it was
 * built for, or with the opposite direction of the same kind.
 */
#include "platform/grid/sort_keys.h"
#include <QRegularExpression>

namespace q40 {

bool parseSortNumber(const QString& text, double* value)
{
    // The whole trimmed text must be a number: "5", "5.", ".5" and "-3" pass, while "1e3", "1,000"
    // and "12 kg" count as text. Without a match, *value is left untouched.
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
    // Takes what it can from the start: "12abc" gives 12, "-3.5 kg" gives -3.5, and "1e5" gives 1
    // because exponents are not read.
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// Reduces a difference to -1, 0 or 1; converting it straight to int would turn 0.4 into 0 and make
// different numbers equal.
int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int compareGenericKeys(const SortKey& a, const SortKey& b)
{
    // The order of these tests ranks the kinds: blank, number, other text. Two blanks are equal,
    // even if one holds spaces.
    if (a.empty || b.empty)
        return a.empty == b.empty ? 0 : (a.empty ? -1 : 1);
    if (a.isNumber && b.isNumber)
        return sign(a.number - b.number);
    if (a.isNumber != b.isNumber)
        return a.isNumber ? -1 : 1;
    const int nocase = a.text.compare(b.text, Qt::CaseInsensitive);
    return nocase != 0 ? nocase : a.text.compare(b.text, Qt::CaseSensitive);
}

int ascending(const SortKey& a, const SortKey& b, SortOrder order)
{
    switch (order) {
    case SortOrder::GenericAscending:
    case SortOrder::GenericDescending:
        return compareGenericKeys(a, b);
    case SortOrder::NumericAscending:
    case SortOrder::NumericDescending:
        return sign(a.number - b.number);
    case SortOrder::TextNoCaseAscending:
    case SortOrder::TextNoCaseDescending:
        return a.text.compare(b.text, Qt::CaseInsensitive);
    case SortOrder::TextAscending:
    case SortOrder::TextDescending:
        return a.text.compare(b.text, Qt::CaseSensitive);
    // None and UseColSort compare everything as equal.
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

SortKey SortKeyOf(const QString& text, SortOrder order)
{
    // Fields the order does not use keep their defaults, so text orders pay for no parsing.
    SortKey key{.text = text};
    switch (order) {
    case SortOrder::GenericAscending:
    case SortOrder::GenericDescending:
        key.empty = text.trimmed().isEmpty();
        if (!key.empty)
            key.isNumber = parseSortNumber(text, &key.number);
        break;
    case SortOrder::NumericAscending:
    case SortOrder::NumericDescending:
        key.number = leadingNumber(text);
        break;
    default:
        break;
    }
    return key;
}

int compareSortKeys(const SortKey& a, const SortKey& b, SortOrder order)
{
    const int c = ascending(a, b, order);
    // Negating reverses the ranking of kinds as well, so blanks come last in a descending generic
    // order. A result of 0 stays 0, so ties keep their order under a stable sort in both
    // directions.
    return isDescending(order) ? -c : c;
}

int compareForSort(const QString& a, const QString& b, SortOrder order)
{
    return compareSortKeys(SortKeyOf(a, order), SortKeyOf(b, order), order);
}

} // namespace q40
