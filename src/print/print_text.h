#pragma once
#include <QString>

// The text pieces every print layout builds its lines from. Lines are plain text in a
// fixed-pitch font, so columns line up by padding with spaces alone.
namespace q40::print {

// A width meaning "as it stands": no padding.
constexpr int kUnpadded = -1;

// Seven spaces: the width of a station prefix, under which the later lines of a row start.
inline const QString kContinuationIndent = QStringLiteral("       ");

QString Spaces(int count);   // no spaces for a count of 0 or less

// Left-aligned in `width`: spaces follow up to the width. A text longer than the width is
// kept whole, with no spaces, so that nothing of a value is lost from the paper.
QString PadRight(const QString& text, int width);
// Right-aligned in `width`: spaces go before it. A longer text is kept whole.
QString AlignRight(const QString& text, int width);

// The last two characters of "0" followed by the text: "7" gives "07", "123" gives "23".
QString TwoDigit(const QString& text);

// Two adjacent cells as one range: "08-17"; the one that is set when the other is empty;
// empty when both are.
QString RangeValue(const QString& from, const QString& to);

// "(hh:mm)" of two cells in their two-digit forms, or "(  :  )" unless both are set.
QString TimeOf(const QString& hour, const QString& minute);

// "(" + the number right-aligned in 4 + ") ": the prefix of a station's or group's lines.
QString NumberPrefix(const QString& number);
// "( " + label + ": " + the trimmed text + " )": the heading of a sheet of one selector entry
// (the group selector's label and entry).
QString GroupHeading(const QString& label, const QString& text);
// "[" + the entry number right-aligned in 2 + "] " (lists of one station's entries).
QString EntryInBrackets(const QString& entry);
// "(" + the entry number right-aligned in 2 + ") ".
QString EntryInParentheses(const QString& entry);

// The label item: the label padded to its width, ": ", the value padded to its width, the
// whole padded to its width. An item that fills or overruns its whole width gets no blank: the
// line grows, and the next item follows it directly.
struct ItemWidths {
    int label = kUnpadded;
    int value = kUnpadded;
    int whole = kUnpadded;
};
QString LabelItem(const QString& label, const QString& value, const ItemWidths& widths);

// True when the text holds anything but spaces: a line of padding alone is never printed.
bool HoldsMoreThanSpaces(const QString& text);

} // namespace q40::print
