#pragma once
#include <optional>
#include <vector>

// The record layout of a wire item (the applicable db_info row) and the field encodings of the
// generic layout, which walks the fields of a record by their widths.
namespace q40::link {

enum class WireDirection { Receive,
                           Send };

struct WireRecordLayout {
    int msgId = 0;
    int table = 0;          // the configuration table that holds the item
    int fieldCount = 0;     // n
    int recordLength = 0;   // L
    std::vector<int> widths;  // width of field j; a Null cell counts as 1
};

// The first db_info row, in table order, with this msg_id that applies to the configuration in
// hand (IsApplicable on its trimmed country, System and Version); none when no row applies or
// the reference database cannot be read.
std::optional<WireRecordLayout> FindWireRecordLayout(int msgId);

// How the generic layout carries field `field` of width `width` of `table`.
enum class GenericField {
    None,       // width 0: not carried
    Byte,       // width 1
    Word,       // width 2, big-endian, signed when stored
    Text,       // width 3 or more; a blank text received is not written
    ShortText,  // a width-1 or width-2 text exception; written even when blank
};
GenericField GenericFieldKind(int table, int field, int width, WireDirection direction);

} // namespace q40::link
