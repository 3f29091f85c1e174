/*
 * Packs a whole workbook into bytes with WriteDump, unpacks them with ReadDump, and answers
 * Workbook calls from the result through DumpedWorkbook. Writer and reader must keep the same
 * order: mark, names, sheet count, then for each sheet its flag, used area, cell count and cells.
 * ReadDump returns a complete dump or throws, so an answer that is cut short never passes for a
 * smaller workbook.
 */
#include "platform/spreadsheet/workbook_dump.h"
#include <QDataStream>

namespace q40::spreadsheet {

namespace {

constexpr quint32 kDumpMark = 0x51345842;   // "Q4XB"
// Set on both sides, so that strings and lists are encoded alike whatever the default of the Qt in
// use.
constexpr auto kStreamVersion = QDataStream::Qt_6_0;

class DumpedWorkbook final : public Workbook {
public:
    explicit DumpedWorkbook(WorkbookDump dump) : dump_(std::move(dump)) {}

    QStringList sheetNames() const override { return dump_.names; }

    QString cellText(int sheet, int row, int col) const override
    {
        if (sheet < 0 || sheet >= int(dump_.sheets.size()) || !dump_.sheets[size_t(sheet)].selectable)
            throw SpreadsheetError(SpreadsheetError::NoSuchSheet, QStringLiteral("no worksheet %1").arg(sheet));
        const SheetDump& dumped = dump_.sheets[size_t(sheet)];
        // Cells past the used area are empty.
        if (row < 1 || col < 1 || unsigned(row) > dumped.rows || col > dumped.cols)
            return QString();
        // A cell missing inside the used area is empty; one present without text holds the reason,
        // which becomes the error's message.
        const auto cell = dumped.cells.constFind(CellKey(quint32(row), col));
        if (cell == dumped.cells.cend())
            return QString();
        if (!cell->hasText)
            throw SpreadsheetError(SpreadsheetError::NoTextForm, cell->text);
        return cell->text;
    }

private:
    WorkbookDump dump_;
};

[[noreturn]] void damaged()
{
    throw SpreadsheetError(SpreadsheetError::CannotOpen,
                           QStringLiteral("the workbook reader gave an answer that is cut short or damaged"));
}

} // namespace

quint64 CellKey(quint32 row, int col)
{
    // The row sits above the column's 16 bits: row 2, column 3 gives 2 * 65536 + 3 = 131075.
    return (quint64(row) << 16) | quint16(col);
}

QByteArray WriteDump(const WorkbookDump& dump)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kDumpMark << dump.names << quint32(dump.sheets.size());
    for (const SheetDump& sheet : dump.sheets) {
        out << sheet.selectable << sheet.rows << qint32(sheet.cols) << quint32(sheet.cells.size());
        for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
            out << cell.key() << cell->hasText << cell->text;
    }
    return bytes;
}

WorkbookDump ReadDump(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    WorkbookDump dump;
    quint32 mark = 0;
    quint32 sheets = 0;
    in >> mark >> dump.names >> sheets;
    // The counts must agree because cellText uses a position in the names as an index into the
    // sheets.
    if (in.status() != QDataStream::Ok || mark != kDumpMark || sheets != quint32(dump.names.size()))
        damaged();
    for (quint32 s = 0; s < sheets; ++s) {
        SheetDump sheet;
        qint32 cols = 0;
        quint32 cells = 0;
        in >> sheet.selectable >> sheet.rows >> cols >> cells;
        sheet.cols = cols;
        // Testing the status on each round makes a damaged count, however large, stop at the first
        // failed read.
        for (quint32 c = 0; c < cells && in.status() == QDataStream::Ok; ++c) {
            quint64 key = 0;
            SheetDump::Cell cell;
            in >> key >> cell.hasText >> cell.text;
            sheet.cells.insert(key, cell);
        }
        if (in.status() != QDataStream::Ok)
            damaged();
        dump.sheets.push_back(std::move(sheet));
    }
    // Bytes left over mean that the counts did not describe the whole input.
    if (!in.atEnd())
        damaged();
    return dump;
}

std::unique_ptr<Workbook> WorkbookOfDump(WorkbookDump dump)
{
    return std::make_unique<DumpedWorkbook>(std::move(dump));
}

} // namespace q40::spreadsheet
