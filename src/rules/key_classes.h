#pragma once
#include <initializer_list>

// Classes of keys for the per-MMC key filters: which characters a cell takes and up to how many
// bytes of the current code page its text may grow. Most filters are tables of rows per MMC.
namespace q40 {

enum class Keys {
    Any,          // every character
    None,         // no key
    Digits,       // 0 to 9
    Bits,         // 0 and 1
    DigitsDot,    // 0 to 9 and "."
    DigitsStar,   // 0 to 9 and "*"
    DialString,   // 0 to 9, "#" and "*"
    OneToFour,    // 1 to 4
    CodeText,     // 0 to 9, "-" and A to Z
};

constexpr int kNoLimit = -1;

struct KeyClass {
    Keys keys = Keys::Any;
    int limit = kNoLimit;   // the text may grow to this many bytes

    // Whether a cell whose text has `bytes` bytes takes the key.
    bool takes(int key, int bytes) const;
};

// Rows first..last (both included) take the class.
struct RowBand {
    int first;
    int last;
    KeyClass keyClass;
};

// The class of the first band that holds the row, else `otherwise`.
KeyClass KeyClassOfRow(int row, std::initializer_list<RowBand> bands, KeyClass otherwise);

namespace keys {
constexpr KeyClass any{Keys::Any, kNoLimit};
constexpr KeyClass none{Keys::None, kNoLimit};
constexpr KeyClass dialString{Keys::DialString, kNoLimit};
constexpr KeyClass digits(int n) { return {Keys::Digits, n}; }
constexpr KeyClass bits(int n) { return {Keys::Bits, n}; }
constexpr KeyClass digitsDot(int n) { return {Keys::DigitsDot, n}; }
constexpr KeyClass digitsStar(int n) { return {Keys::DigitsStar, n}; }
constexpr KeyClass anyUpTo(int n) { return {Keys::Any, n}; }
} // namespace keys

} // namespace q40
