// The workbook reader over freexl: binary .xls workbooks (BIFF5 and BIFF8). Only the workbook
// reader program runs it (workbook_process.cpp says why).
#include "platform/spreadsheet/freexl_reader.h"
#include "platform/spreadsheet/compound_file.h"
#include "platform/spreadsheet/compound_file_check.h"
#include "platform/spreadsheet/shared_strings.h"
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <freexl.h>
#include <unistd.h>

namespace q40::spreadsheet {

namespace {

[[noreturn]] void cannotRead(const QString& path, const QString& why)
{
    throw SpreadsheetError(SpreadsheetError::CannotOpen,
                           QStringLiteral("%1 is no workbook that can be read: %2.").arg(path, why));
}

// How much of the workbook freexl parses when it opens it.
enum class Parse { MetadataOnly,
                   Cells };

// The workbook as freexl is given it: where the workbook keeps in its shared-string table a text
// that freexl does not read whole, a copy with each text numbered (shared_strings.h), in a
// temporary file that has no name from the start, so that nothing is left behind however the
// program ends; else the file itself.
class FreexlInput {
public:
    explicit FreexlInput(const QString& path) : path_(QFile::encodeName(path))
    {
        const std::unique_ptr<WorkbookStream> stream = WorkbookStream::Open(path);
        std::optional<NumberedStrings> numbered = stream ? NumberSharedStrings(*stream) : std::nullopt;
        if (numbered && !numbered->freexlReadsWhole && writeCopy(*numbered, *stream))
            strings_ = std::move(numbered->strings);
    }
    ~FreexlInput()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FreexlInput(const FreexlInput&) = delete;
    FreexlInput& operator=(const FreexlInput&) = delete;

    const QByteArray& path() const { return path_; }
    bool numbered() const { return fd_ >= 0; }
    // The shared text freexl's text of a cell names, or that text itself.
    QString text(const char* freexlText) const
    {
        if (const std::optional<int> number = numbered() ? SharedStringNumber(freexlText) : std::nullopt;
            number && *number < strings_.size())
            return strings_.at(*number);
        return QString::fromUtf8(freexlText);
    }

private:
    bool writeCopy(const NumberedStrings& numbered, const WorkbookStream& stream)
    {
        QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/q40xlsread-XXXXXX"));
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            return false;
        ::unlink(name.constData());
        if (!WriteWorkbookFile(fd, numbered.globals, stream, numbered.restAt)) {
            ::close(fd);
            return false;
        }
        fd_ = fd;
        path_ = QByteArray("/proc/self/fd/") + QByteArray::number(fd);
        return true;
    }

    QByteArray path_;
    int fd_ = -1;
    QStringList strings_;
};

class FreexlWorkbook final : public Workbook {
public:
    FreexlWorkbook(const QString& path, Parse parse)
    {
        RequireRegularFile(path);
        if (!DirectoryNamesFitTheirField(path))
            cannotRead(path, QStringLiteral("its directory is damaged"));
        input_ = std::make_unique<FreexlInput>(path);
        const QByteArray& name = input_->path();
        const int rc = parse == Parse::Cells ? freexl_open(name.constData(), &handle_)
                                             : freexl_open_info(name.constData(), &handle_);
        if (rc != FREEXL_OK) {
            close();
            cannotRead(path, QStringLiteral("freexl reports error %1").arg(rc));
        }
        // freexl reports success on some damaged workbooks (a cell outside its sheet's used
        // area, for one) and then answers no question about them.
        unsigned int count = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
            close();
            cannotRead(path, QStringLiteral("its records are damaged"));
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
                                   QStringLiteral("The cell %1 could not be read (freexl reports error %2).").arg(CellRefText({row, col})).arg(rc));
        switch (value.type) {
        case FREEXL_CELL_NULL:
            return QString();
        case FREEXL_CELL_INT:
            return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberText(value.value.double_value);
        case FREEXL_CELL_SST_TEXT:
            return value.value.text_value ? input_->text(value.value.text_value) : QString();
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
        default:
            throw SpreadsheetError(SpreadsheetError::NoTextForm,
                                   QStringLiteral("The cell %1 has no text form.").arg(CellRefText({row, col})));
        }
    }

private:
    void select(int sheet) const
    {
        if (sheet == active_)
            return;
        if (sheet < 0 || sheet >= names_.size()
            || freexl_select_active_worksheet(handle_, static_cast<unsigned short>(sheet)) != FREEXL_OK)
            throw SpreadsheetError(SpreadsheetError::NoSuchSheet, QStringLiteral("The workbook has no worksheet %1.").arg(sheet + 1));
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

    std::unique_ptr<FreexlInput> input_;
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
