#pragma once
#include "platform/spreadsheet/spreadsheet_reader.h"
#include <optional>

// What the import asks of the workbook reader program (q40xlsread), as its command line:
//
//     q40xlsread --sheets WORKBOOK                 the worksheet names; no cell is read
//     q40xlsread --range SHEET A1:F200 WORKBOOK    the texts of that range of the worksheet SHEET
//
// The program that asks writes the line and the reader program reads it, both here.
namespace q40::spreadsheet {

struct ReaderRequest {
    enum class Kind { SheetNames,
                      Range };
    Kind kind = Kind::SheetNames;
    QString path;
    QString sheet;      // Range: the worksheet's name, as given
    CellRange range;    // Range
};

// The arguments after the program's name.
QStringList ReaderArguments(const ReaderRequest& request);
// The request of the arguments after the program's name; nothing when they are none.
std::optional<ReaderRequest> ParseReaderArguments(const QStringList& arguments);
// The lines that say how the reader program is called.
QString ReaderUsage();

} // namespace q40::spreadsheet
