/*
 * Decides from a character class and the text's byte length whether a cell takes a key, and picks
 * that class by row number.
 */
#include "rules/key_classes.h"

namespace q40 {

namespace {

bool isDigit(int key) { return key >= '0' && key <= '9'; }

} // namespace

bool KeyClass::takes(int key, int bytes) const
{
    // The bytes are counted before the key is added: with a limit of 4, a text of 3 bytes takes
    // one more and a text of 4 refuses.
    if (limit != kNoLimit && bytes >= limit)
        return false;
    switch (keys) {
    case Keys::Any: return true;
    case Keys::None: return false;
    case Keys::Digits: return isDigit(key);
    case Keys::Bits: return key == '0' || key == '1';
    case Keys::DigitsDot: return isDigit(key) || key == '.';
    case Keys::DigitsStar: return isDigit(key) || key == '*';
    case Keys::DialString: return isDigit(key) || key == '#' || key == '*';
    case Keys::OneToFour: return key >= '1' && key <= '4';
    case Keys::CodeText: return isDigit(key) || key == '-' || (key >= 'A' && key <= 'Z');
    }
    return false;
}

KeyClass KeyClassOfRow(int row, std::initializer_list<RowBand> bands, KeyClass otherwise)
{
    // Where bands overlap, the earlier one wins.
    for (const RowBand& band : bands)
        if (row >= band.first && row <= band.last)
            return band.keyClass;
    return otherwise;
}

} // namespace q40
