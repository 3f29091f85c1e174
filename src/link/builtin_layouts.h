#pragma once
#include "link/record_layout.h"
#include <optional>
#include <vector>

// The record layouts fixed in the program for a set of tables: fields at fixed offsets within
// the record, some changing with the database version, some for received items only. Each
// table is written as rows of (versions, offset, fields, kind) in builtin_layouts.cpp; the
// store and the upload walk these rows.
namespace q40::link {

enum class RunKind {
    Byte,          // one byte per field
    Word,          // two bytes per field, high byte first
    Text,          // one text of `width` bytes; sent trimmed and padded with blanks
    TextNullZero,  // as Text, but a Null field is sent as `width` bytes of 0
    TextAsStored,  // as Text, but sent with its leading blanks as stored
    CharBytes,     // received only: each byte stored as the one-character text of its code
};

// A run of consecutive fields at a fixed offset within the record.
struct LayoutRun {
    int offset = 0;
    int firstField = 0;
    int count = 0;       // number of fields
    RunKind kind = RunKind::Byte;
    int width = 0;       // bytes of a text field
    int bytes() const;   // bytes the run takes in the record
};

// The runs of `table` for the database version `version` in `direction`, or none when the
// table has no built-in layout for that direction (the generic layout carries it then). Layouts
// whose field count depends on the db_info row take it from `fieldCount`. Runs that would reach
// beyond the record length `recordLength` are left out: those bytes belong to no field.
std::optional<std::vector<LayoutRun>> BuiltInLayout(int table, int fieldCount, int recordLength, int version,
                                                    WireDirection direction);

} // namespace q40::link
