#pragma once
#include <QString>
#include <cstdint>

// The parameter of a programmable key as the key-set sheets show and store it. A key's
// function is a byte code; its parameter a signed 16-bit value (-1 not set) whose meaning the
// function decides: a station (a port, shown as its station number), a group, a packed digit
// string, an item of the key functions' list, a three-character code or a plain number.
namespace q40 {

// The text shown for a stored parameter; the empty text when it names nothing or on an error.
QString GetExtenderKey(std::uint8_t code, std::int16_t value, int tenant);
// The parameter stored for a typed text: -1 for a blank text, for a station or item that does
// not exist, and on an error (a number beyond 16 bits), so that a bad entry is stored as "not
// set" rather than as a valid 0. What GetExtenderKey shows stores back as the same value.
std::int16_t GetExtenderValue(std::uint8_t code, const QString& text, int tenant);

} // namespace q40
