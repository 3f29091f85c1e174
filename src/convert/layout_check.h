#pragma once
#include <QString>

namespace q40::db { class Database; }

// The check that a file is what its header says, made before it is converted and when a file of
// the program's own version is opened: every table must have the layout of the version the file
// names (convert/version_layout.h). A file whose tables are newer than the version it names (a
// V4.11 file stamped 4.09, say) would lose its newer fields to the conversion, and its ports,
// already in the new numbering, would be moved again; an older layout stamped with the program's
// own version would be read and written by field positions it does not have.
namespace q40::convert {

// What differs first, in the template's table order, between the tables of `file` and the
// layout of `version` taken from `templateDb`, as a sentence for the user naming the table;
// empty when they match. Each table the version holds must be there with its field count (a
// table re-created by a step the file has had may instead have the template's, as a file this
// program converted part of the way holds it); a table a later step creates must not be there.
// Tables the template does not know are passed over.
QString LayoutMismatch(db::Database& file, db::Database& templateDb, int version);

} // namespace q40::convert

namespace q40 {

// What keeps the configuration in hand (gDbConfig) from being the file of `version` its header
// names: the first table that does not have that version's layout, as a sentence for the user.
// Empty when none. Throws db::DbError when the file or the template cannot be read.
QString ConfigLayoutMismatch(int version);

} // namespace q40
