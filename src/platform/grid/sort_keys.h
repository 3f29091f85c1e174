#pragma once
#include "platform/grid/grid_types.h"
#include <QString>

namespace q40 {

// How two cell texts compare under a sort order, as ascending orders see them
// (descending orders negate): < 0 when a sorts before b.
// Generic: empty texts first, then numbers by value ("9" before "10"), then other text
// ignoring case (ties broken by case). Numeric: the leading number of each text, 0 when
// none. Text: ignoring case, or case-sensitive by character code.
int compareForSort(const QString& a, const QString& b, SortOrder order);

// What a sort order compares of one cell text, read once per row instead of once per
// comparison: compareSortKeys(keyOf(a), keyOf(b)) == compareForSort(a, b, order).
struct SortKey {
    QString text;
    double number = 0;
    bool empty = false;
    bool isNumber = false;
};
SortKey SortKeyOf(const QString& text, SortOrder order);
int compareSortKeys(const SortKey& a, const SortKey& b, SortOrder order);

// The text as a plain decimal number (blanks around it allowed), for the generic order.
bool parseSortNumber(const QString& text, double* value);

} // namespace q40
