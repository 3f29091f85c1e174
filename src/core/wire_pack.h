#pragma once
#include <QByteArray>
#include <QString>

namespace q40 {

namespace db { class Recordset; }

// The payload bytes of the reply being stored, in the order received; the unpackers read
// it at absolute positions.
extern QByteArray gReassembly;
// The packed records of the item being uploaded; the packers write it at absolute
// positions. The link sizes it before packing.
extern QByteArray gUploadBuffer;

// Wire encoding of a field: a byte field is one byte, a 16-bit field two bytes high byte
// first, a text field a fixed number of bytes in the ANSI code page padded with blanks.
// Null goes out as 255 (or 255, 255).
//
// `rs` is positioned on the record being sent or stored; `firstField` and `count` are
// bytes (0 to 255), `pos` an absolute buffer position. A value that does not fit raises
// ConversionError; a position outside the buffer raises IndexError. Either way nothing is
// written: every field is converted and the range checked before the first byte goes out.
// The unpackers only assign fields: the caller adds or edits the record before and updates
// it after; errors of the record set (DbError) reach the caller as they are.

void PackFieldBytes(const db::Recordset& rs, int firstField, int count, int pos);
void PackFieldWords(const db::Recordset& rs, int firstField, int count, int pos);
// Writes `text` as exactly `width` bytes from `pos`: its leading and trailing blanks are
// dropped as far as needed to fit, and blanks pad the rest. A text whose bytes without
// those blanks exceed `width` is refused (ConversionError::InvalidArgument).
void PackString(const QString& text, int width, int pos);

void UnpackFieldBytes(db::Recordset& rs, int firstField, int count, int pos);
void UnpackFieldWords(db::Recordset& rs, int firstField, int count, int pos);
// The text of `count` bytes from `pos`: NUL bytes and the other characters that have no place in
// a text (TAB, line feed, 0x01, the soft hyphen 0xAD, ...; codec::hasNoPlaceInText) become blanks, and the result is trimmed of leading and trailing blanks.
QString UnpackString(int count, int pos);

} // namespace q40
