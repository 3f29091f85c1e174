#pragma once
#include <QString>

// The time texts of the MMC 219 time plan: "hhmm", read leniently.
namespace q40 {

struct TimeOfDay {
    QString hours;
    QString minutes;
};

// A stored time as hours and minutes: 4 characters are "hhmm", 3 or more others "hmm" (the
// first character the hours, the next two the minutes: "930" is 9 and 30); a shorter text is
// not set (two empty texts).
TimeOfDay SplitStoredTime(const QString& stored);
// What two cells store: the hours and minutes each made two characters ("9" and "5" give
// "0905"); empty, not set, when either cell is empty.
QString JoinTime(const QString& hours, const QString& minutes);
// A two-character value: a single character gets a "0" in front; an empty text stays empty.
QString TwoCharacterValue(const QString& text);

} // namespace q40
