#pragma once
#include "common/readable_values.h"
#include <QByteArray>
#include <ostream>

// Readable failure messages for bytes.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << bytes.toHex(' ').toStdString(); }
