/*
 * Answers workbook reads from sheets held in memory, without touching a file. Both reads look the
 * path up afresh through open(), which throws CannotOpen for a path that was not added, and then
 * question the workbook it returns.
 */
#include "platform/spreadsheet/fake_spreadsheet.h"

namespace q40::spreadsheet {

namespace {

class FakeWorkbook final : public Workbook {
public:
    explicit FakeWorkbook(std::vector<FakeSpreadsheetReader::Sheet> sheets) : sheets_(std::move(sheets)) {}
    QStringList sheetNames() const override
    {
        QStringList names;
        for (const auto& s : sheets_)
            names << s.name;
        return names;
    }
    QString cellText(int sheet, int row, int col) const override
    {
        if (sheet < 0 || sheet >= int(sheets_.size()))
            throw SpreadsheetError(SpreadsheetError::NoSuchSheet, QStringLiteral("no worksheet %1").arg(sheet));
        const auto& rows = sheets_[size_t(sheet)].rows;
        // Sheets count from 0 but rows and columns from 1: row 2, column 3 is rows[1][2]. Rows may
        // differ in length, so the column is held to its own row, and a cell outside the data is
        // empty, not an error.
        if (row < 1 || row > int(rows.size()) || col < 1 || col > rows[size_t(row - 1)].size())
            return QString();
        const QString& text = rows[size_t(row - 1)][col - 1];
        if (text == FakeSpreadsheetReader::kNoTextForm)
            throw SpreadsheetError(SpreadsheetError::NoTextForm, QStringLiteral("cell has no text form"));
        return text;
    }

private:
    std::vector<FakeSpreadsheetReader::Sheet> sheets_;
};

} // namespace

std::unique_ptr<Workbook> FakeSpreadsheetReader::open(const QString& path) const
{
    const auto it = books_.constFind(path);
    if (it == books_.constEnd())
        throw SpreadsheetError(SpreadsheetError::CannotOpen, QStringLiteral("%1 is no workbook").arg(path));
    // The workbook gets its own copy of the sheets, so removing the path later does not change it.
    return std::make_unique<FakeWorkbook>(*it);
}

QStringList FakeSpreadsheetReader::sheetNames(const QString& path, const ReadWatch&)
{
    return open(path)->sheetNames();
}

std::vector<QStringList> FakeSpreadsheetReader::readRange(const QString& path, const QString& sheet,
                                                          const CellRange& range, const ReadWatch&)
{
    return ReadRange(*open(path), sheet, range);
}

} // namespace q40::spreadsheet
