#pragma once
#include <QString>

namespace q40 {
class GridModel;
}

// The rule lookup shared by the editing events: the first applicable row of the MMC in one of
// the rule tables AfterEdit, BeforeEdit and KeyPressEdit, and the rule digit and parameter of
// one cell in it.
//
// Layout of the three tables: mmc_no, the keying (0: one rule per grid column, otherwise one
// per row), the rule string (one digit per position, position 1 first), then the parameter of
// position p in field p + 2, then the applicability fields. The position of a cell is Col + 1
// for per-column keying and (row key) + 1 for per-row keying.
namespace q40::rules {

enum class RuleTable { AfterEdit,
                       BeforeEdit,
                       KeyPressEdit };

struct CellRule {
    bool hasRow = false;   // the MMC has an applicable rule row in the table
    int digit = 0;         // 0: no rule for the cell
    QString parameter;     // field p + 2, read only for a digit above 0 ("" when Null)
};

// Reads the rule row afresh (nothing is cached between events). A database failure, or a Null
// rule string, throws.
CellRule LookupCellRule(RuleTable table, int mmc, int rowKey, int col);

// How a row key is read from its cell: strictly (a text that is not a number throws), or
// leniently (the number the text begins with, 0 when none).
enum class KeyReading { Strict,
                        Lenient };

// The key of per-row rules: the row itself, or the number the row shows in the column its MMC
// names (MmcEditRules::rowKeyCol: MMC 860 lists its items by number, not by place).
int RowKeyOf(const GridModel& grid, int mmc, int row, KeyReading reading = KeyReading::Strict);

} // namespace q40::rules
