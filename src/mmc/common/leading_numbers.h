#pragma once
#include <QString>

// The numbers that sheets read from the start of a typed text, whatever follows them.
namespace q40 {

// The digits a text starts with, blanks before them skipped: "12ab" gives 12, a text that starts
// with no digit 0; a number beyond the largest int gives the largest int.
int LeadingDigits(const QString& text);

// The number a text starts with once trimmed, a sign allowed ("-3x" gives -3); at most 18
// digits are read; 0 when it starts with none.
long long LeadingNumber(const QString& text);

} // namespace q40
