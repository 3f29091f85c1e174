/*
 * Fills and saves two port sheets whose cells need more than a plain copy of fields. On the first,
 * a stored message code is turned into a text taken from one of several places, and only a
 * station's own text is written back with its code. On the second, the rows come from another
 * MMC's table and the values from the sheet's own, with one column table driving both fill and
 * save.
 */
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/100/editing_rules_100.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "sheet/sheet_layout.h"

namespace q40 {

namespace {

// ---- MMC 115: a message code per room and the text it stands for.

constexpr int kTextNoMessage = 8683;
constexpr int kMmcMessageTexts = 715;
constexpr int kFirstOwnCode = 16;   // codes 16 to 20 are the station's own texts
constexpr int kLastCode = 20;
constexpr int kOwnTextFieldOffset = kFirstOwnCode - F115::own_text16;   // the own text of code n is field n - 8
constexpr int kLastClearedCol = 18;

// Sources are tried in order: the fixed text for 0, the record's own field from code 16 up, then
// table 715 and its defaults. The own text is read from c.table(), so that table must stand on the
// row's record when this is called.
QString messageText(MmcContext& c, db::Recordset& messages, db::Recordset& messageDefaults, int code)
{
    if (code == 0)
        return LoadTitleString(kTextNoMessage);
    if (code >= kFirstOwnCode)
        return TextCellText(code - kOwnTextFieldOffset < c.table().fieldCount() ? c.table().field(code - kOwnTextFieldOffset)
                                                                                : QVariant());
    // Table 715 counts from 0, so code 1 looks for msg_no 0; the caller's query has already
    // limited the rows to the tenant.
    messages.findFirst(db::Criteria::eq(QStringLiteral("msg_no"), code - 1));
    if (messages.noMatch())
        return GetItemText(messageDefaults, code);
    const QString text = TextCellText(messages.field(F715::msg_text));
    // A row that exists but holds no text falls back to the sheet's own default list, not to the
    // 715 defaults used when there is no row.
    if (text.isEmpty())
        return c.itemDefault ? GetItemText(*c.itemDefault, code) : QString();
    return text;
}

void fill115(MmcContext& c)
{
    auto messages = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 715 WHERE tenant_no = ?"), {c.tenant});
    auto messageDefaults = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_default WHERE mmc_no = ?"),
                                                       {kMmcMessageTexts});
    FillPortRows(c, [&](int row, db::Recordset* record) {
        GridModel& grid = c.grid();
        // The layout may have fewer columns than the widest sheet of this MMC: only what it has.
        const int lastCol = std::min(kLastClearedCol, grid.cols() - 1);
        const QVariant code = record ? record->field(F115::msg_code) : QVariant();
        // Without a record, columns 2 to 18 are emptied; with a record whose code is not set, only
        // 2 and 3 are, and the others stay as they stand.
        if (!record || IsByteNotSet(code)) {
            for (int col = 2; col <= (record ? std::min(3, lastCol) : lastCol); ++col)
                grid.setTextMatrix(row, col, QString());
            return;
        }
        grid.setTextMatrix(row, 2, QString::number(code.toInt()));
        if (lastCol >= 3)
            grid.setTextMatrix(row, 3, messageText(c, *messages, *messageDefaults, code.toInt()));
    });
}

bool save115(MmcContext& c)
{
    SaveKeyedRows(c, [&](int row, db::Recordset& record) {
        GridModel& grid = c.grid();
        // An emptied code is "no message" (0); one the fields cannot follow is stored as not set.
        const int code = ByteNumberOfCell(grid.textMatrix(row, 2), 0, 0);
        // Code 21, say, is stored as not set, and returning here leaves the own text fields
        // untouched.
        if (code > kLastCode) {
            record.setField(F115::msg_code, kOptionNotSet);
            return;
        }
        record.setField(F115::msg_code, code);
        // Below 16, column 3 shows a shared or default text, which must not be stored as the
        // station's own; code 17 writes field 9.
        if (code >= kFirstOwnCode)
            record.setField(code - kOwnTextFieldOffset, TextCellValue(grid.textMatrix(row, 3)));
    });
    return true;
}

// ---- MMC 125: the ports of MMC 303, each with two options and two texts.

struct Col125 {
    int col;
    int field;
    int base;   // option cells; -1 for a text cell
};
constexpr Col125 kCols125[] = {{2, F125::port_type, 0}, {3, F125::line_option, 20}, {4, F125::location, -1}, {5, F125::remark, -1}};

void fill125(MmcContext& c)
{
    GridModel& grid = c.grid();
    auto listed = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 303 ORDER BY port_no"));
    // Dropping to the fixed rows clears an earlier fill before rows are added one per port.
    grid.setRows(grid.fixedRows());
    QList<int> shown;
    for (; !listed->eof(); listed->moveNext()) {
        const int port = listed->field(F303::port_no).toInt();
        if (shown.contains(port))
            continue;   // a port stands in one row, however often MMC 303 names it
        shown.append(port);
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setRowHeight(row, kDataRowHeight);
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, GetNumberOfPort(port, c.tenant));
        // A port listed by MMC 303 may have no record in this table; it still gets its row, built
        // from null values.
        db::Recordset* record = FindPortRecord(c.table(), port) ? &c.table() : nullptr;
        for (const Col125& col : kCols125) {
            if (col.col >= grid.cols())
                continue;
            const QVariant stored = record ? record->field(col.field) : QVariant();
            grid.setTextMatrix(row, col.col, col.base < 0 ? TextCellText(stored) : OptionText(c, stored, col.base));
        }
    }
}

bool save125(MmcContext& c)
{
    SaveKeyedRows(c, [&](int row, db::Recordset& record) {
        GridModel& grid = c.grid();
        for (const Col125& col : kCols125) {
            if (col.col >= grid.cols())
                continue;
            const QString cell = grid.textMatrix(row, col.col);
            // A text cell holding only blanks passes null to the field, not the blanks.
            if (col.base >= 0)
                record.setField(col.field, OptionCode(c, cell, col.base, 0));
            else
                record.setField(col.field, cell.trimmed().isEmpty() ? QVariant() : QVariant(TextCellValue(cell)));
        }
    });
    return true;
}

} // namespace

void RegisterMessageSheets()
{
    RegisterMmc(115, {.fill = fill115, .save = save115, .hint = 9401, .partialSetting = true, .rules = RulesOf115()});
    RegisterMmc(125, {.fill = fill125, .save = save125, .hint = 9405});
}

} // namespace q40
