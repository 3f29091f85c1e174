#pragma once
#include <QString>

namespace q40::test {

// The code of a source: comments removed and string literals emptied (their quotes kept), the
// lines kept, so that a finding's line number is the source's.
QString CodeOf(const QString& source);

} // namespace q40::test
