#pragma once

// Storing an item received from the telephone system into the open configuration database.
namespace q40 {

// Replaces the rows of the item's table in gDbConfig with the records of the first `total`
// bytes of gReassembly, decoded by the table's built-in layout or the generic layout. Item 254
// (the identity record) is one record of total - 3 fields.
//
// One transaction per item: the old rows go and the new ones come in together. Within it a
// field or record that cannot be written is skipped, as the link always did. False when the
// item could not be stored at all (no configuration database, or the table could not be
// emptied or the transaction not committed): the table is then as it was. An item without an
// applicable layout, or whose table does not exist, is left alone and counts as stored.
bool StoreItemToDb(int itemId, int total);

} // namespace q40
