#pragma once
#include "dbgen/data_set.h"
#include "dbgen/problems.h"
#include <span>

namespace q40::dbgen {

// One name the program uses for a field position (the generated header of named fields).
struct NamedField {
    const char* table;
    const char* field;
    int position;
    int since;  // the version the field's meaning starts at; 0: every version that has it
};

// The names compiled into this program, generated from the catalogue it was built with.
std::span<const NamedField> programFieldNames();

// Every name fits the data: its table is catalogued and has that field at that position, with
// the same first version; and every catalogued field has a name. A name that does not fit
// means the program reads one field for another.
void checkFieldNames(const DataSet& data, std::span<const NamedField> names, Problems& problems);

} // namespace q40::dbgen
