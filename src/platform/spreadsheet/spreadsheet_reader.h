#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Workbooks read for the import: the worksheets of a file by name, and the value of each cell as
// text. Nothing is ever written. The reader in use is the freexl one (.xls files), run in the
// workbook reader program while the caller's event loop runs; tests install an in-memory one.
namespace q40::spreadsheet {

// A failure while a workbook is read. `number` follows the spreadsheet application's error
// numbers the import window knows: 1004 for a cell reference that names no cell.
class SpreadsheetError : public std::runtime_error {
public:
    static constexpr int InvalidReference = 1004;
    static constexpr int CannotOpen = 1;
    static constexpr int NoSuchSheet = 2;
    static constexpr int NoTextForm = 3;   // a cell whose value has no text form
    static constexpr int Cancelled = 4;    // the caller ended the read
    SpreadsheetError(int number, const QString& message)
        : std::runtime_error(message.toStdString()), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// Rows 1..65536 and columns A..IV (1..256), as the binary workbook format holds them.
constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;

// One cell, 1-based.
struct CellRef {
    int row = 0;
    int col = 0;
};

// A rectangle of cells, 1-based and inclusive, corners in order.
struct CellRange {
    int firstRow = 1, firstCol = 1, lastRow = 1, lastCol = 1;
    int rows() const { return lastRow - firstRow + 1; }
    int cols() const { return lastCol - firstCol + 1; }
};

// "A1", "c20", "IV65536" (letters, then a row number; blanks around are ignored). A reference
// that names no cell ("A0", "A", "1A", a column past IV) throws SpreadsheetError(1004).
CellRef ParseCellRef(const QString& text);
// The rectangle of two references in any corner order.
CellRange ParseRange(const QString& from, const QString& to);

// A number as the usual decimal text: up to 15 significant digits, no group separators, "201"
// for 201.0, exponent form ("1E+20") only for very large or small numbers.
QString NumberText(double value);

// A workbook open in this process: what the workbook reader program reads with freexl, and what
// the in-memory reader of the tests holds.
class Workbook {
public:
    virtual ~Workbook() = default;
    // Worksheet names in workbook order.
    virtual QStringList sheetNames() const = 0;
    // The text of a cell of the worksheet at `sheet` (0-based in sheetNames), 1-based row and
    // column; empty for an empty cell or one outside the used area. Throws SpreadsheetError.
    virtual QString cellText(int sheet, int row, int col) const = 0;
};

// How far a read has come: the rows of the range received so far, and the time it has taken.
struct ReadProgress {
    int rowsRead = 0;
    int rows = 0;   // 0 while the workbook is being opened, and for a sheet list
    qint64 elapsedMs = 0;
};

// What the caller does while a workbook is read; the read lets events run meanwhile.
struct ReadWatch {
    // Asked after every batch of events: true ends the read at once (SpreadsheetError Cancelled).
    std::function<bool()> cancelled;
    // Told of every step, and at least once a second.
    std::function<void(const ReadProgress&)> progress;
};

class SpreadsheetReader {
public:
    virtual ~SpreadsheetReader() = default;
    // The worksheet names of a workbook, in workbook order; no cell is read. Throws
    // SpreadsheetError: CannotOpen when the file is missing, is no regular file or is no
    // workbook this reader knows, Cancelled when the watch ended the read.
    virtual QStringList sheetNames(const QString& path, const ReadWatch& watch) = 0;
    // The texts of a range of the worksheet named `sheet` (as given): rows of columns. Throws
    // SpreadsheetError as sheetNames does, NoSuchSheet for an unknown name, NoTextForm for a cell
    // of the range that has no text.
    virtual std::vector<QStringList> readRange(const QString& path, const QString& sheet, const CellRange& range,
                                               const ReadWatch& watch) = 0;
};

// Throws SpreadsheetError(CannotOpen) when `path` names nothing, or something other than a
// regular file (a named pipe, a device, a folder): such a file is no workbook, and reading one
// could wait for ever.
void RequireRegularFile(const QString& path);

// The reader in use: the freexl one until another is set.
SpreadsheetReader& spreadsheetReader();
// Installs a reader (not owned); nullptr puts the freexl one back.
void setSpreadsheetReader(SpreadsheetReader* reader);

class ScopedSpreadsheetReader {
public:
    explicit ScopedSpreadsheetReader(SpreadsheetReader& reader);
    ~ScopedSpreadsheetReader();
    ScopedSpreadsheetReader(const ScopedSpreadsheetReader&) = delete;
    ScopedSpreadsheetReader& operator=(const ScopedSpreadsheetReader&) = delete;

private:
    SpreadsheetReader* previous_;
};

// The texts of a range of a worksheet of an open workbook, named as given, handed to `row` one
// row of columns at a time, in order. Throws SpreadsheetError (NoSuchSheet for an unknown name).
void ForEachRangeRow(const Workbook& book, const QString& sheetName, const CellRange& range,
                     const std::function<void(QStringList&&)>& row);
// The same rows, all at once.
std::vector<QStringList> ReadRange(const Workbook& book, const QString& sheetName, const CellRange& range);

// "A1" for row 1, column 1.
QString CellRefText(const CellRef& cell);

} // namespace q40::spreadsheet
