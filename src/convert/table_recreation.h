#pragma once
#include "convert/conversion_context.h"

// The table operations of the conversion steps, on the file of the context. Each opens its own
// connections and closes them before it returns; a failure throws (db::DbError or
// ConversionFailure) and the driver then drops the scratch copy.
namespace q40::convert {

// Re-creates `table` from the template in its current layout (field types and defaults of the
// template). When the file had the table, the new table holds the old rows only, with fields
// firstField..lastField carried over by position and the others at the template's defaults;
// when it had none, it holds the template's rows. No "<table>_old" stays behind.
void CopyTableFromInitDb(const ConversionContext& context, int table, int firstField, int lastField);

// Replaces `table` by the template's table, its rows included; the old rows are gone.
void ReplaceTableFromInitDb(const ConversionContext& context, int table);

// The fixed content changes of a version: 245 sets the device codes of 724 for the VoIP port
// ranges, 246 the code 79 of ports 552-559 in 724 and 8061, 410 renumbers Index of 727. Ports
// without a record are passed over, and so is an empty table (a file made off-line has no card
// versions in 727). A missing table or field fails.
void ModifyTableContents(const ConversionContext& context, int table, int version);

} // namespace q40::convert
