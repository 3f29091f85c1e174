#pragma once
#include <QByteArray>
#include <QStringList>
#include <optional>

// The shared-string table of a binary workbook (BIFF8), where the workbook keeps the text of its
// text cells. freexl cannot be given every table: a text holding half a surrogate pair makes it
// refuse the whole workbook, a text longer than two of the table's records makes it lose its
// place (and with it every later text), and it ends a text at a NUL character. So the workbook
// reader reads the table itself, whole, and hands freexl the workbook with each text replaced by
// its number in the table; the number freexl then gives for a cell names the text read here. A
// workbook whose texts freexl reads whole is given to freexl as it is.
namespace q40::spreadsheet {

class WorkbookStream;

struct NumberedStrings {
    // The workbook stream with each shared text replaced by its number: these globals, then the
    // original stream from `restAt` on (the worksheets, unchanged).
    QByteArray globals;
    qsizetype restAt = 0;
    QStringList strings;  // the shared texts by number, character for character
    // Whether freexl reads every text of the table whole, so that it can be given the workbook
    // as it is.
    bool freexlReadsWhole = true;
};

// Nothing when the stream is no BIFF8 workbook with a shared-string table, or when its records
// cannot be followed: freexl then reads the workbook as it is.
std::optional<NumberedStrings> NumberSharedStrings(const WorkbookStream& stream);

// The shared text that freexl's text of a cell names; nothing when the text names none.
std::optional<int> SharedStringNumber(const char* cellText);

} // namespace q40::spreadsheet
