// The workbook reader over freexl: binary .xls workbooks (BIFF5 and BIFF8). Only the workbook
// reader program runs it (workbook_process.cpp says why).
#include "platform/spreadsheet/freexl_reader.h"
#include "platform/spreadsheet/compound_file_check.h"
#include <QFile>
#include <freexl.h>

namespace q40::spreadsheet {

namespace {

[[noreturn]] void cannotRead(const QString& path, const QString& why)
{
    throw SpreadsheetError(SpreadsheetError::CannotOpen,
                           QStringLiteral("%1 is no workbook that can be read (%2)").arg(path, why));
}

// How much of the workbook freexl parses when it opens it.
enum class Parse { MetadataOnly,
                   Cells };

class FreexlWorkbook final : public Workbook {
public:
    FreexlWorkbook(const QString& path, Parse parse)
    {
        RequireRegularFile(path);
        if (!DirectoryNamesFitTheirField(path))
            cannotRead(path, QStringLiteral("its directory is damaged"));
        const QByteArray name = QFile::encodeName(path);
        const int rc = parse == Parse::Cells ? freexl_open(name.constData(), &handle_)
                                             : freexl_open_info(name.constData(), &handle_);
        if (rc != FREEXL_OK) {
            close();
            cannotRead(path, QString::number(rc));
        }
        // freexl reports success on some damaged workbooks (a cell outside its sheet's used
        // area, for one) and then answers no question about them.
        unsigned int count = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
            close();
            cannotRead(path, QStringLiteral("its cells lie outside the sheets"));
        }
        for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
            const char* sheet = nullptr;
            if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &sheet) != FREEXL_OK || !sheet)
                break;
            names_ << QString::fromUtf8(sheet);
        }
    }
    ~FreexlWorkbook() override { close(); }

    QStringList sheetNames() const override { return names_; }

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

QStringList SheetNamesWithFreexl(const QString& path)
{
    return FreexlWorkbook(path, Parse::MetadataOnly).sheetNames();
}

std::unique_ptr<Workbook> OpenWithFreexl(const QString& path)
{
    return std::make_unique<FreexlWorkbook>(path, Parse::Cells);
}

} // namespace q40::spreadsheet
