#pragma once
#include <QString>
#include <vector>

namespace q40::db { class Database; }

// The layout of a configuration file of each database version, told by the conversion steps
// alone: a table that a step still ahead of the version re-creates has the fields that step
// carries over, a table that such a step creates is not in the file, and every other table is
// as the template has it (no step changes it). The old-version writer cuts files to this layout
// and the layout check holds files to it, so the two cannot drift apart.
namespace q40::convert {

// The versions whose layout is known: from V1.01, the oldest a conversion starts from, to the
// program's own.
constexpr int kOldestKnownLayout = 101;
bool IsKnownLayout(int version);

// How a file of one version holds one table.
enum class Holding {
    Template,  // as the template has it
    Fields,    // with a number of fields: a later step re-creates it, carrying those over
    Absent,    // a later step creates it: a file of the version does not have it
    Replaced,  // a later step replaces it whole, carrying nothing: have it or not, in any layout
};

struct TableHolding {
    Holding holding = Holding::Template;
    int fields = 0;  // Fields: how many
};

// How a file of `version` holds table `table` (tables named otherwise than by a number, such as
// file_info, are as the template has them). A step is still ahead of a file when its range of
// versions reaches the file's version: a 2.60 file has the layout of V2.61, whose step ends at
// 2.59. The one layout a copy does not tell (820 of V2.69 to V4.10, whose last two fields the
// V4.11 step sets anew) is known here too.
TableHolding HoldingAt(int table, int version);
TableHolding HoldingAt(const QString& table, int version);

// Whether a step that a file of `version` has had (one whose range of versions lies below it)
// re-creates `table` from the template: a file this program converted part of the way holds
// such a table in the template's layout, not in that of its version.
bool RecreatedBefore(int table, int version);

// One table of the template as a file of a version must hold it.
struct ExpectedTable {
    QString name;
    Holding holding = Holding::Template;
    int fields = 0;           // Template and Fields: the version's own field count
    int convertedFields = 0;  // also right: the template's count, where a step the file has had re-created it; 0 if none
};

// Every table of the template, in its order, as a file of `version` holds it.
std::vector<ExpectedTable> LayoutOfVersion(db::Database& templateDb, int version);

} // namespace q40::convert
