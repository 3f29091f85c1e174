// The workbook reader over freexl: binary .xls workbooks (BIFF5 and BIFF8). Only the workbook
// reader program runs it (workbook_process.cpp says why).
#include "platform/spreadsheet/freexl_reader.h"
#include "platform/spreadsheet/compound_file_check.h"
#include <QFile>
#include <algorithm>
#include <freexl.h>
#include <tuple>

namespace q40::spreadsheet {

namespace {

class FreexlWorkbook final : public Workbook {
public:
    explicit FreexlWorkbook(const QString& path)
    {
        if (!DirectoryNamesFitTheirField(path))
            throw SpreadsheetError(SpreadsheetError::CannotOpen,
                                   QStringLiteral("%1 is no workbook that can be read (its directory is damaged)")
                                       .arg(path));
        const QByteArray name = QFile::encodeName(path);
        const int rc = freexl_open(name.constData(), &handle_);
        if (rc != FREEXL_OK) {
            close();
            throw SpreadsheetError(SpreadsheetError::CannotOpen,
                                   QStringLiteral("%1 is no workbook that can be read (%2)").arg(path).arg(rc));
        }
        unsigned int count = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            count = 0;
        for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
            const char* sheet = nullptr;
            if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &sheet) != FREEXL_OK || !sheet)
                break;
            names_ << QString::fromUtf8(sheet);
        }
    }
    ~FreexlWorkbook() override { close(); }

    QStringList sheetNames() const override { return names_; }

    // The rows and columns of the sheet's used area.
    std::pair<unsigned int, int> usedArea(int sheet) const
    {
        select(sheet);
        return {rows_, cols_};
    }

    QString cellText(int sheet, int row, int col) const override
    {
        select(sheet);
        // Cells past the used area are empty.
        if (row < 1 || col < 1 || unsigned(row) > rows_ || col > cols_)
            return QString();
        FreeXL_CellValue value;
        const int rc = freexl_get_cell_value(handle_, unsigned(row - 1), static_cast<unsigned short>(col - 1), &value);
        if (rc != FREEXL_OK)
            throw SpreadsheetError(SpreadsheetError::NoTextForm,
                                   QStringLiteral("cell %1,%2 could not be read (%3)").arg(row).arg(col).arg(rc));
        switch (value.type) {
        case FREEXL_CELL_NULL:
            return QString();
        case FREEXL_CELL_INT:
            return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberText(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
        default:
            throw SpreadsheetError(SpreadsheetError::NoTextForm,
                                   QStringLiteral("cell %1,%2 has no text form").arg(row).arg(col));
        }
    }

private:
    void select(int sheet) const
    {
        if (sheet == active_)
            return;
        if (sheet < 0 || sheet >= names_.size()
            || freexl_select_active_worksheet(handle_, static_cast<unsigned short>(sheet)) != FREEXL_OK)
            throw SpreadsheetError(SpreadsheetError::NoSuchSheet, QStringLiteral("no worksheet %1").arg(sheet));
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(handle_, &rows, &cols) != FREEXL_OK)
            rows = cols = 0;
        rows_ = rows;
        cols_ = cols;
        active_ = sheet;
    }
    void close()
    {
        if (handle_)
            freexl_close(handle_);
        handle_ = nullptr;
    }

    const void* handle_ = nullptr;
    QStringList names_;
    mutable int active_ = -1;
    mutable unsigned int rows_ = 0;
    mutable int cols_ = 0;
};

} // namespace

WorkbookDump DumpWithFreexl(const QString& path)
{
    if (!QFile::exists(path))
        throw SpreadsheetError(SpreadsheetError::CannotOpen, QStringLiteral("%1 does not exist").arg(path));
    const FreexlWorkbook book(path);
    WorkbookDump dump;
    dump.names = book.sheetNames();
    for (int sheet = 0; sheet < dump.names.size(); ++sheet) {
        SheetDump& dumped = dump.sheets.emplace_back();
        try {
            std::tie(dumped.rows, dumped.cols) = book.usedArea(sheet);
        } catch (const SpreadsheetError&) {
            continue;
        }
        dumped.selectable = true;
        // No reference names a cell past row 65,536 or column IV, whatever a damaged file claims.
        const quint32 rows = std::min<quint32>(dumped.rows, kMaxRows);
        const int cols = std::min(dumped.cols, kMaxColumns);
        for (quint32 row = 1; row <= rows; ++row) {
            for (int col = 1; col <= cols; ++col) {
                try {
                    const QString text = book.cellText(sheet, int(row), col);
                    if (!text.isEmpty())
                        dumped.cells.insert(CellKey(row, col), {true, text});
                } catch (const SpreadsheetError& e) {
                    dumped.cells.insert(CellKey(row, col), {false, QString::fromStdString(e.what())});
                }
            }
        }
    }
    return dump;
}

} // namespace q40::spreadsheet
