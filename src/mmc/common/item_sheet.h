#pragma once
#include "mmcapi/mmc_description.h"
#include <vector>

// Item sheets: one record of an MMC's table shown down one column, one setting a row. Each
// row is declared by its class: an option (a value-list text, counted from the row's base),
// a plain number, or nothing (the row is left as the layout drew it and never saved). A
// setting that is not set (Null or 255) shows the default text (item_default) whose number
// is the row's.
namespace q40 {

enum class ItemClass { Option,
                       Number,
                       None };

// Rows `first` to `last` of one class; an option row shows the text of code + base.
struct ItemRows {
    int first = 0;
    int last = 0;
    ItemClass kind = ItemClass::None;
    int base = 0;
};

struct ItemSheet {
    int valueCol = 2;             // the column of the values
    int fieldOfFirstRow = 0;      // the field of sheet row 1; row r shows field r - 1 + this
    std::vector<ItemRows> rows;   // rows not declared are of class None
};

// The class and base of a row.
ItemRows ItemRowOf(const ItemSheet& sheet, int row);

// Fills the value column of rows FixedRows .. Rows - 1 from the first record of the MMC's table;
// without a record every row shows its default text. A setting whose field the table does not
// have (a file of an older version) is hidden, and never saved. Database errors reach the caller.
void FillItemSheet(MmcContext& context, const ItemSheet& sheet);

// Writes every row of the sheet (hidden rows included) into the first record, adding it when
// the table has none: an option row stores its text's code less the base (a text the list does
// not hold, and the empty text, store 255 less the base), a number row the leading number of
// its text (0 when it has none). A value the field cannot hold throws, so the dispatcher rolls
// the whole save back.
bool SaveItemSheet(MmcContext& context, const ItemSheet& sheet);

} // namespace q40
