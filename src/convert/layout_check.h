#pragma once
#include <QString>

namespace q40::db { class Database; }

// The check made before a file is converted: the tables that the steps re-create must have the
// layout of the version the file names. A step carries a table's fields by position, up to the
// last field of that version; a file whose tables are newer than the version it names (a V4.11
// file stamped 4.09, say) would lose the newer fields, and its ports, already in the new
// numbering, would be moved again.
namespace q40::convert {

// What differs between the tables of `file` and the layout of `version`, as far as the steps of
// the conversion to `to` re-create them; empty when they match. A table the steps re-create must
// have exactly its fields at that version, except where an earlier step re-created it (a file
// converted part of the way holds it in the template's layout): there it needs those fields at
// least. A table the file lacks is passed over (the step brings the template's).
QString LayoutMismatch(db::Database& file, int version, int to);

} // namespace q40::convert
