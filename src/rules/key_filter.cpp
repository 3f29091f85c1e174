#include "rules/key_filter.h"
#include "core/applicability.h"
#include "platform/text/codec.h"
#include "platform/vb/runtime.h"
#include "rules/config_access.h"
#include "rules/validator_protocol.h"
#include <initializer_list>

namespace q40 {

using namespace rules;

namespace {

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
};

// Rows first..last (both included) take the class.
struct RowBand {
    int first;
    int last;
    KeyClass keyClass;
};

bool isDigit(int key) { return key >= '0' && key <= '9'; }

bool accepts(const KeyClass& k, int key, int bytes)
{
    if (k.limit != kNoLimit && bytes >= k.limit)
        return false;
    switch (k.keys) {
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

KeyClass byRow(int row, std::initializer_list<RowBand> bands, KeyClass otherwise)
{
    for (const RowBand& band : bands)
        if (row >= band.first && row <= band.last)
            return band.keyClass;
    return otherwise;
}

constexpr KeyClass any{Keys::Any, kNoLimit};
constexpr KeyClass none{Keys::None, kNoLimit};
constexpr KeyClass digits(int n) { return {Keys::Digits, n}; }
constexpr KeyClass bits(int n) { return {Keys::Bits, n}; }
constexpr KeyClass digitsDot(int n) { return {Keys::DigitsDot, n}; }
constexpr KeyClass digitsStar(int n) { return {Keys::DigitsStar, n}; }
constexpr KeyClass anyUpTo(int n) { return {Keys::Any, n}; }
constexpr KeyClass dialString{Keys::DialString, kNoLimit};

KeyClass classOf835(int row)
{
    return byRow(row,
                 {{32, 32, digits(2)}, {55, 55, digits(2)}, {57, 57, digits(2)}, {60, 60, digits(2)},
                  {63, 63, digits(2)}, {6, 7, digits(3)}, {10, 10, digits(3)}, {14, 15, digits(3)},
                  {18, 18, digits(3)}, {43, 44, digits(3)}, {47, 47, digits(3)}, {51, 52, digits(3)},
                  {62, 62, digits(3)}, {64, 66, digits(3)}, {11, 13, digits(4)}, {28, 31, digits(4)},
                  {48, 50, digits(4)}, {59, 59, digits(5)}, {25, 27, bits(9)}, {56, 56, bits(9)}},
                 any);
}

KeyClass classOf836(int row)
{
    return byRow(row,
                 {{1, 4, any}, {11, 14, any}, {16, 18, any}, {5, 5, digitsDot(15)}, {7, 7, digitsDot(15)},
                  {6, 6, anyUpTo(17)}, {8, 8, anyUpTo(17)}, {9, 9, digits(17)}, {10, 10, digits(4)},
                  {15, 15, digits(3)}, {19, 50, digitsStar(17)}},
                 none);
}

KeyClass classOf841(int row)
{
    return byRow(row,
                 {{1, 16, digits(5)}, {20, 20, digits(5)}, {43, 43, digits(5)}, {21, 21, digitsDot(15)},
                  {27, 27, any}, {41, 42, any}, {49, 50, any}, {52, 52, any}, {84, 84, any}, {119, 119, any},
                  {28, 28, anyUpTo(9)}, {34, 34, anyUpTo(9)}, {35, 35, digits(4)}, {51, 51, bits(9)},
                  {58, 78, digits(3)}, {85, 88, digits(3)}, {90, 113, digits(3)}, {123, 130, digits(3)},
                  {134, 141, digits(3)}, {114, 114, {Keys::CodeText, 66}}},
                 none);
}

KeyClass classOf845(int row)
{
    return byRow(row,
                 {{1, 1, anyUpTo(7)}, {2, 2, anyUpTo(6)}, {4, 4, anyUpTo(14)}, {22, 22, anyUpTo(13)},
                  {62, 62, anyUpTo(12)}, {5, 6, digitsDot(15)}, {18, 18, digitsDot(15)}, {21, 21, digitsDot(15)},
                  {46, 48, digitsDot(15)}, {55, 57, digitsDot(15)}, {8, 13, digits(3)}, {61, 61, digits(3)},
                  {23, 30, digits(6)}, {37, 45, digits(6)}},
                 none);
}

// Rows of MMC 805; MMC 8051 has the same rows 80 further down.
KeyClass classOf805(int row)
{
    return byRow(row, {{65, 73, digits(2)}, {76, 76, digits(2)}, {79, 79, digits(3)}}, any);
}

KeyClass classOf716(int groupIndex, int col)
{
    switch (groupIndex) {
    case 1: return col == 1 ? digits(4) : none;
    case 2: return digits(10);
    case 3: return {Keys::OneToFour, 2};
    default: return none;
    }
}

// MMC 722 and 723: the extender of a key takes what its key function (the cell to the left)
// needs.
bool acceptsExtender(SheetSurface& sheet, int mmc, int row, int col, int key, int bytes)
{
    auto defaults = OpenDefaultList(mmc);
    const int function = GetItemValue(*defaults, vb::Trim(sheet.grdForm().textMatrix(row, col - 1)), false);
    switch (function) {
    case 27:
    case 36:
        return bytes == 0 && (isDigit(key) || key == '*');
    case 141:
        return bytes < 3 && (isDigit(key) || (bytes == 2 && key == '*'));
    default:
        return true;
    }
}

} // namespace

void CheckKeyOfMmc(SheetSurface* sheet, int mmc, int row, int col, int& keyAscii)
{
    if (!IsSheetWindow(sheet))
        return;
    try {
        GridModel& grid = sheet->grdForm();
        const int bytes = codec::ansiLength(grid.editText());
        KeyClass k = any;
        switch (mmc) {
        case 601: {
            const int current = grid.row();
            k = current >= 30 && current <= 77 ? dialString : current == 79 ? digits(5) : any;
            break;
        }
        case 602: case 603: case 604: case 615:
            k = row >= 30 ? dialString : any;
            break;
        case 716: k = classOf716(GroupIndexOf(*sheet), col); break;
        case 722:
        case 723:
            if (!acceptsExtender(*sheet, mmc, row, col, keyAscii, bytes))
                keyAscii = 0;
            return;
        case 805: k = classOf805(row); break;
        case 8051: k = classOf805(row - 80); break;
        case 835: k = classOf835(row); break;
        case 836: k = classOf836(row); break;
        case 840: k = bits(9); break;
        case 841: k = classOf841(row); break;
        case 845: k = classOf845(row); break;
        case 862: k = row >= 2 && row <= 34 && row % 2 == 0 ? any : none; break;
        default: return;
        }
        if (!accepts(k, keyAscii, bytes))
            keyAscii = 0;
    } catch (const std::exception&) {
        // The key stays as it was.
    }
}

} // namespace q40
