// A workbook chosen for the import: any bytes as an .xls file, listed and read sheet by sheet as
// the import lists it and reads its ranges.
#include "fuzz_targets.h"
#include "platform/spreadsheet/spreadsheet_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace q40::fuzz {

int FuzzSpreadsheet(const std::uint8_t* data, std::size_t size)
{
    InitOnce();
    const QString path = QDir(ScratchFolder()).filePath(QStringLiteral("import.xls"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    using spreadsheet::SpreadsheetError;
    auto& reader = spreadsheet::spreadsheetReader();
    try {
        const QStringList names = reader.sheetNames(path, {});
        for (int sheet = 0; sheet < names.size() && sheet < 4; ++sheet) {
            for (const auto& range : {spreadsheet::CellRange{1, 1, 40, 8},
                                      spreadsheet::CellRange{spreadsheet::kMaxRows, spreadsheet::kMaxColumns,
                                                             spreadsheet::kMaxRows, spreadsheet::kMaxColumns}}) {
                try {
                    reader.readRange(path, names[sheet], range, {});
                } catch (const SpreadsheetError&) {
                }
            }
        }
    } catch (const SpreadsheetError&) {
    }
    return 0;
}

void WriteSpreadsheetSeeds(const QString& folder)
{
    // Made by the import tests' workbook writer: texts, numbers, a formula, a date, an error
    // and an empty cell, on two sheets.
    const QString spec = QDir(ScratchFolder()).filePath(QStringLiteral("seed.json"));
    QFile json(spec);
    if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    json.write(R"([{"name": "Stations", "rows": [["Port", "Name"], [272, "Front desk"], [273, null],
                  [{"formula": "1+2"}, {"date": "2026-12-16"}], [{"error": "#DIV/0!"}, "\u00c4rger"]]},
                  {"name": "Speed", "rows": [["0", "0123456789"], [true, 1.5]]}])");
    json.close();
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(Q40_SOURCE_DIR "/tests/import/make_workbook.py"),
                       QDir(folder).filePath(QStringLiteral("two_sheets.xls")), spec});
}

} // namespace q40::fuzz
