#pragma once
#include "platform/spreadsheet/spreadsheet_reader.h"
#include <QByteArray>
#include <QHash>

// Everything the import can ask of a workbook, written by the workbook reader program and read
// back by the program that asked: the sheet names, and for each sheet its used area and the text
// of every cell that is not empty (or why a cell has no text).
namespace q40::spreadsheet {

struct SheetDump {
    bool selectable = false;
    quint32 rows = 0;
    int cols = 0;
    struct Cell {
        bool hasText = true;
        QString text;   // the text, or why there is none
    };
    QHash<quint64, Cell> cells;   // by CellKey
};

struct WorkbookDump {
    QStringList names;
    std::vector<SheetDump> sheets;   // one per name
};

quint64 CellKey(quint32 row, int col);

QByteArray WriteDump(const WorkbookDump& dump);
// Throws SpreadsheetError(CannotOpen) when the bytes are no whole dump.
WorkbookDump ReadDump(const QByteArray& bytes);

// A workbook answered from a dump, as the workbook itself answered.
std::unique_ptr<Workbook> WorkbookOfDump(WorkbookDump dump);

} // namespace q40::spreadsheet
