#pragma once
#include <QString>

// Small text helpers shared by the editing rules.
namespace q40::rules {

// The lenient number reading of the rules: leading blanks are skipped, then an optional sign
// and the longest run of decimal digits is taken; a text without one reads as 0. Too many
// digits saturate instead of wrapping.
qint64 LeadingNumber(const QString& text);

// The language text of a rule message (LoadTitleString).
QString RuleText(int textId);

// Text numbers of the rule messages.
namespace Text {
constexpr int ProgramTitle = 112;        // title of the cut question
constexpr int PickListCaption = 160;
constexpr int NoValidValue = 2023;       // the pick list would be empty
constexpr int InputError = 2024;         // title of most refusals
constexpr int RangeFrom = 2025;          // "..." min " " 2026 " " max 2027
constexpr int RangeTo = 2026;
constexpr int RangeEnd = 2027;
constexpr int RangeTitle = 2028;
constexpr int MinLengthStart = 2033;     // 2033 " " n " " 2034
constexpr int MinLengthEnd = 2034;
constexpr int NotCheckable = 2035;       // a check failed to run: the edit is refused
constexpr int AlreadyInUse = 2036;
constexpr int ColumnConflict = 2038;
constexpr int ExactLengthStart = 2042;   // 2042 " " n " " 2043
constexpr int ExactLengthEnd = 2043;
constexpr int CutStart = 2392;           // 2392 " " n " " 2393 CR LF 2394
constexpr int CutMiddle = 2393;
constexpr int CutQuestion = 2394;
constexpr int NoDevice = 10000;
constexpr int AllStations = 10001;
constexpr int LineTypeWord = 10003;      // also accepted by line types 7630 and 7631
constexpr int NotInCodePage = 30054;     // %1: the characters the language's code page cannot hold
} // namespace Text

} // namespace q40::rules
