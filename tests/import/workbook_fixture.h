#pragma once
#include <QJsonArray>
#include <QString>

// Real .xls workbooks for the import tests, written at test time by make_workbook.py (python3
// with xlwt). Sheets: [{"name": ..., "rows": [[cell, ...], ...]}], cells as make_workbook.py reads them.
namespace q40::test {

// Writes the workbook; false (with the reason in `error`) when it could not be written.
bool WriteWorkbook(const QString& path, const QJsonArray& sheets, QString* error = nullptr);

} // namespace q40::test
