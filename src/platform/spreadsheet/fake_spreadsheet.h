#pragma once
#include "platform/spreadsheet/spreadsheet_reader.h"
#include <QHash>
#include <utility>
#include <vector>

namespace q40::spreadsheet {

// Workbooks held in memory by path, for tests of the windows that read workbooks. A cell text
// of kNoTextForm stands for a value that has no text form.
class FakeSpreadsheetReader final : public SpreadsheetReader {
public:
    static inline const QString kNoTextForm = QStringLiteral("\x01no-text-form");
    struct Sheet {
        QString name;
        std::vector<QStringList> rows;   // from A1: rows of cells from column A
    };
    void addWorkbook(const QString& path, std::vector<Sheet> sheets) { books_[path] = std::move(sheets); }
    void removeWorkbook(const QString& path) { books_.remove(path); }

    QStringList sheetNames(const QString& path, const ReadWatch& watch) override;
    std::vector<QStringList> readRange(const QString& path, const QString& sheet, const CellRange& range,
                                       const ReadWatch& watch) override;

private:
    std::unique_ptr<Workbook> open(const QString& path) const;

    QHash<QString, std::vector<Sheet>> books_;
};

} // namespace q40::spreadsheet
