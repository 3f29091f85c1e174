/*
 * Checks an edited text against a range, a length or the form of an IP address. The public
 * functions do nothing without a sheet window; the helpers above them parse, build the prompts and
 * refuse. Silence means acceptance: nothing is returned, and a caller learns of a refusal from
 * gEditAccepted. Only the length cut and the IP check rewrite a cell they accept.
 */
#include "rules/validators.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/text/codec.h"
#include "rules/edit_state.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include <QStringList>
#include <optional>

namespace q40 {

using namespace rules;

namespace {

// The value of a text of digits only, as the range check reads it; nullopt when a byte is not
// a digit or the value does not fit 32 bits.
std::optional<qint64> digitsValue(const QString& text)
{
    const QByteArray bytes = codec::toAnsi(text);
    // An empty text never enters the loop and reads as 0, so the range check accepts it when 0
    // lies within the range.
    qint64 value = 0;
    for (const char b : bytes) {
        // Signs, blanks and decimal points fail here too, so a negative number is refused even if
        // min is below 0.
        if (b < '0' || b > '9')
            return std::nullopt;
        value = value * 10 + (b - '0');
        // Tested after each digit, so a long text stops early and value cannot overflow:
        // 2147483647 passes, 2147483648 does not.
        if (value > 2147483647)
            return std::nullopt;
    }
    return value;
}

QString rangePrompt(int min, int max)
{
    return RuleText(Text::RangeFrom) + QLatin1Char(' ') + QString::number(min) + QLatin1Char(' ')
           + RuleText(Text::RangeTo) + QLatin1Char(' ') + QString::number(max) + RuleText(Text::RangeEnd);
}

void checkRangeOn(GridModel& grid, int row, int col, int min, int max, const QString& text)
{
    bool inRange = false;
    try {
        const auto value = digitsValue(text);
        // Both bounds belong to the range.
        inRange = value && min <= *value && *value <= max;
    } catch (const std::exception&) {
        inRange = false;   // a failed test is a refusal, never a silent acceptance
    }
    if (!inRange)
        Refuse(grid, row, col, rangePrompt(min, max), RuleText(Text::RangeTitle));
}

// The prompt reads start text, n, end text, separated by blanks; the two text numbers choose
// between the minimum and the exact length message.
void refuseLength(GridModel& grid, int row, int col, int startText, const QString& n, int endText)
{
    Refuse(grid, row, col, RuleText(startText) + QLatin1Char(' ') + n + QLatin1Char(' ') + RuleText(endText),
           RuleText(Text::InputError));
}

// An address part: a non-empty run of decimal digits worth 0 to 255 (leading zeros allowed).
bool isAddressPart(const QString& part)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // Leading zeros are skipped but the last digit is kept: "000" becomes "0" and "0192" becomes
    // "192".
    qsizetype first = 0;
    while (first < part.size() - 1 && part.at(first) == QLatin1Char('0'))
        ++first;
    const QStringView digits = QStringView(part).mid(first);
    // The length test comes first, so toInt sees at most three digits and cannot overflow.
    return digits.size() <= 3 && digits.toInt() <= 255;
}

} // namespace

void CheckNumberRange(SheetSurface* sheet, int row, int col, int min, int max, const QString& text)
{
    if (IsSheetWindow(sheet))
        checkRangeOn(sheet->grdForm(), row, col, min, max, text);
}

// Same check as CheckNumberRange, but the refused text is put back in the second grid.
void CheckNumberRangeToll(SheetSurface* sheet, int row, int col, int min, int max, const QString& text)
{
    if (IsSheetWindow(sheet))
        checkRangeOn(sheet->grdToll(), row, col, min, max, text);
}

// The caller measures the length; the text itself is not looked at here.
void CheckMinLength(SheetSurface* sheet, int row, int col, int n, int length)
{
    if (IsSheetWindow(sheet) && length < n)
        refuseLength(sheet->grdForm(), row, col, Text::MinLengthStart, QString::number(n), Text::MinLengthEnd);
}

void CheckExactLength(SheetSurface* sheet, int row, int col, int n, int length)
{
    if (IsSheetWindow(sheet) && length != n)
        refuseLength(sheet->grdForm(), row, col, Text::ExactLengthStart, QString::number(n), Text::ExactLengthEnd);
}

// Asks instead of refusing outright. Yes keeps the first n characters and leaves gEditAccepted
// alone; No restores the old text without a second message, as the user has just answered one.
void CheckMaxLengthCut(SheetSurface* sheet, int row, int col, int n, int length)
{
    if (!IsSheetWindow(sheet) || length <= n)
        return;
    GridModel& grid = sheet->grdForm();
    const QString prompt = RuleText(Text::CutStart) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ')
                           + RuleText(Text::CutMiddle) + QStringLiteral("\r\n") + RuleText(Text::CutQuestion);
    const auto answer = dialogs::dialogs().messageBox(prompt, RuleText(Text::ProgramTitle),
                                                      dialogs::MsgIcon::Question, dialogs::MsgButtons::YesNo);
    // The cut works on what the cell holds now: with n = 4, "ABCDEF" becomes "ABCD".
    if (answer == dialogs::MsgResult::Yes)
        grid.setTextMatrix(row, col, grid.textMatrix(row, col).left(n));
    else
        RefuseSilently(grid, row, col);
}

// Accepts two spellings: four parts separated by dots, which stay as typed, or twelve digits
// without dots, which are rewritten in dotted form.
void CheckIpAddress(SheetSurface* sheet, int row, int col, const QString& text)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    const auto refuseRange = [&] {
        Refuse(grid, row, col,
               RuleText(Text::RangeFrom) + QStringLiteral(" 0 ") + RuleText(Text::RangeTo) + QStringLiteral(" 255 ")
                   + RuleText(Text::RangeEnd),
               RuleText(Text::RangeTitle));
    };
    // Empty parts are kept by the split, so "1..2.3" has four parts and is refused for the empty
    // one.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() == 4) {
        for (const QString& part : parts) {
            if (!isAddressPart(part)) {
                refuseRange();
                return;
            }
        }
        return;
    }
    // From here on the cell's own content is checked, not `text`, because it is the cell that gets
    // rewritten.
    const QString typed = grid.textMatrix(row, col);
    // Any other length is refused with a message about the length, not the range; "10.1.1" ends
    // here.
    if (typed.size() != 12) {
        Refuse(grid, row, col, RuleText(Text::MinLengthStart) + QStringLiteral(" (12) ") + RuleText(Text::MinLengthEnd),
               RuleText(Text::InputError));
        return;
    }
    // Twelve characters: four groups of three digits. A group that is not three digits is
    // refused like one out of range.
    QStringList values;
    for (int i = 0; i < 4; ++i) {
        const QString group = typed.mid(i * 3, 3);
        if (!isAddressPart(group)) {
            refuseRange();
            return;
        }
        // Going through a number drops the leading zeros of the group.
        values << QString::number(group.toInt());
    }
    // Written only after all four groups have passed, so a refusal never leaves a half-converted
    // address.
    grid.setTextMatrix(row, col, values.join(QLatin1Char('.')));
}

} // namespace q40
