#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

// Workbooks read for the import: the worksheets of a file by name, and the value of each cell as
// text. Nothing is ever written. The reader in use is the freexl one (.xls files), run in the
// workbook reader program; tests install an in-memory one.
namespace q40::spreadsheet {

// A failure while a workbook is read. `number` follows the spreadsheet application's error
// numbers the import window knows: 1004 for a cell reference that names no cell.
class SpreadsheetError : public std::runtime_error {
public:
    static constexpr int InvalidReference = 1004;
    static constexpr int CannotOpen = 1;
    static constexpr int NoSuchSheet = 2;
    static constexpr int NoTextForm = 3;   // a cell whose value has no text form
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

class Workbook {
public:
    virtual ~Workbook() = default;
    // Worksheet names in workbook order.
    virtual QStringList sheetNames() const = 0;
    // The text of a cell of the worksheet at `sheet` (0-based in sheetNames), 1-based row and
    // column; empty for an empty cell or one outside the used area. Throws SpreadsheetError.
    virtual QString cellText(int sheet, int row, int col) const = 0;
};

class SpreadsheetReader {
public:
    virtual ~SpreadsheetReader() = default;
    // Opens a workbook by path; throws SpreadsheetError(CannotOpen) when the file is missing or
    // is no workbook this reader knows.
    virtual std::unique_ptr<Workbook> open(const QString& path) = 0;
};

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

// The texts of a range of a worksheet named by its trimmed name: rows of columns. Throws
// SpreadsheetError (1004 for an invalid reference, NoSuchSheet for an unknown name).
std::vector<QStringList> ReadRange(const Workbook& book, const QString& sheetName, const QString& from,
                                   const QString& to);

} // namespace q40::spreadsheet
