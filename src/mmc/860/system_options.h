#pragma once
#include "platform/db/recordset.h"
#include <QString>
#include <optional>

// The rows of the MMC 860 sheet by their row key (field key - 1): how each option shows and
// what the save stores.
namespace q40::sysopt {

constexpr int kLastKey = 44;            // keys above it show their field and are not saved
constexpr int kNotSetTextId = 10000;    // what an option that is not set shows
constexpr int kNoRowKeyText = 31500;    // "the row has lost its option number"
constexpr int kNotStorableText = 31501; // "%1 is not a value the option can hold"

enum class OptionKind {
    List,      // a value-list text: the code + base
    OnOff,     // key 6: the text of the base stores 0, any other 1
    Number,    // keys 7, 8: the number; an empty cell is not set
    Flag33,    // key 34: any text but that of code 0 stores 1 (always 1 from 2.40)
    Flag34,    // key 35: the same, for every version
    Position,  // keys 41, 42: the position among the five texts of the base
    Unsaved,   // no option: shown through base 0, not saved
};

struct OptionRow {
    OptionKind kind = OptionKind::List;
    int base = 0;
    int fromVersion = 0;   // the field is saved from this database version on
};

OptionRow RowOfKey(int key);
QString NotSetText();

// What the save stores for a cell (not trimmed: a Number cell of blanks is 0, an empty one 255);
// none when the field is left unwritten. The not-set text stores 255.
std::optional<int> StoredOption(const OptionRow& option, const QString& cellText, db::Recordset& itemSelect,
                                int dbVersion);

} // namespace q40::sysopt
