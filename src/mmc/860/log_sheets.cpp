// The log and list sheets the system sends:
//   889: the server status log, one row per entry in use (status not 255), view-only off-line
//        (no Save, no selector). On-line, Save replaces the log by one request record whose
//        field 7 says which selector entry was chosen (1 for text 8729), and empties the sheet.
//   997: the record lists; the group selector chooses list 0 or 1. Column 1 is the clear choice
//        (hidden off-line); the save writes field 1 of each shown record and nothing else.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/860/group_860.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

constexpr int kNotSetTextId = 10000;

bool notSet(const QVariant& value, int notSetValue = 255)
{
    return value.isNull() || value.toInt() == notSetValue;
}

QString listText(MmcContext& context, int textId)
{
    return context.itemSelect ? GetItemText(*context.itemSelect, textId) : QString();
}

std::unique_ptr<db::Recordset> openConfig(const QString& sql, const QVariantList& values = {})
{
    return gDbConfig->openRecordset(sql, values);
}

// ---- MMC 889
constexpr int kRequestText = 8729;
constexpr int kRequestField = F889::request;

void fill889(MmcContext& context)
{
    GridModel& grid = context.grid();
    if (!gOnLine) {
        context.sheet.tbrChild().setButtonEnabled(SheetButton::Save, false);
        context.sheet.lblGroup().setVisible(false);
        context.sheet.cboGroup().setVisible(false);
    }
    grid.setRows(grid.fixedRows());
    auto log = openConfig(QStringLiteral("SELECT * FROM 889 ORDER BY entry_no"));
    for (; !log->eof(); log->moveNext()) {
        if (notSet(log->field(F889::status)))
            continue;   // an entry not in use
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(log->field(F889::entry_no).toInt() + 1));
        grid.setTextMatrix(row, 1, listText(context, log->field(F889::status).toInt()));
        const QVariant kind = log->field(F889::kind);
        grid.setTextMatrix(row, 2, notSet(kind) ? QString() : listText(context, kind.toInt() + 10));
        // Columns 3-6: month, day, hour and minute.
        for (int col = 3; col <= 6 && col < grid.cols(); ++col) {
            const QVariant part = log->field(F889::month + (col - 3));
            grid.setTextMatrix(row, col, notSet(part) ? QString() : part.toString());
        }
    }
}

bool save889(MmcContext& context)
{
    if (!gOnLine)
        return true;   // the log is the system's: nothing of it is saved off-line
    const bool request = vb::Trim(context.sheet.cboGroup().text()) == vb::Trim(LoadTitleString(kRequestText));
    DeleteAllRecords(context);
    AddRecord(context.table(), [request](db::Recordset& record) { record.setField(kRequestField, request ? 1 : 0); });
    SheetSurface* sheet = &context.sheet;
    RunWhenSaveCommits([sheet] { sheet->grdForm().setRows(sheet->grdForm().fixedRows()); });
    return true;
}

// ---- MMC 997
constexpr int kClearCol = 1;
constexpr int kFirstDataCol = 6;
constexpr int kDataFields = 128;

QString twoHexDigits(int value)
{
    return (QStringLiteral("0") + QString::number(value, 16).toUpper()).right(2);
}

// Two title rows: the named columns, then columns of eight bytes each, "00 ~ 08", "08 ~ 10" ...
void layOutTitles997(GridModel& grid, const std::function<QString(int id)>& text)
{
    for (int r = 0; r < 2 && r < grid.rows(); ++r) {
        for (int c = 0; c < kFirstDataCol && c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, text(c));
    }
    int v = 0;
    for (int c = kFirstDataCol; c < grid.cols(); ++c) {
        grid.setTextMatrix(0, c, text(kFirstDataCol));
        if (grid.rows() > 1)
            grid.setTextMatrix(1, c, twoHexDigits(v) + QStringLiteral(" ~ ") + twoHexDigits(v + 8));
        v += 8;
    }
}

QString twoDigits(const QVariant& value)
{
    return (QStringLiteral("0") + QString::number(value.toInt())).right(2);
}

QString dateText(const db::Recordset& record)
{
    QString text = notSet(record.field(F997::year)) ? QStringLiteral("?\?\?\?-")
                                                    : QString::number(2000 + record.field(F997::year).toInt()) + QLatin1Char('-');
    text += notSet(record.field(F997::month)) ? QStringLiteral("?\?-") : twoDigits(record.field(F997::month)) + QLatin1Char('-');
    text += notSet(record.field(F997::day)) ? QStringLiteral("??") : twoDigits(record.field(F997::day));
    return text;
}

QString timeText(const db::Recordset& record)
{
    QString text = notSet(record.field(F997::hour)) ? QStringLiteral("??:") : twoDigits(record.field(F997::hour)) + QLatin1Char(':');
    text += notSet(record.field(F997::minute)) ? QStringLiteral("??:") : twoDigits(record.field(F997::minute)) + QLatin1Char(':');
    text += notSet(record.field(F997::second)) ? QStringLiteral("??") : twoDigits(record.field(F997::second));
    return text;
}

// Eight data bytes as sixteen hexadecimal digits; a Null byte shows as 00.
QString dataText(const db::Recordset& record, int firstField)
{
    QString text;
    for (int field = firstField; field < firstField + 8; ++field) {
        const QVariant byte = record.field(field);
        text += QStringLiteral("%1").arg(byte.isNull() ? 0 : byte.toInt() & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

void fill997(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    auto list = openConfig(QStringLiteral("SELECT * FROM 997 WHERE item = ? ORDER BY [index]"), {context.group});
    const QString clearText = listText(context, 0);
    for (; !list->eof(); list->moveNext()) {
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(list->field(F997::index).toInt() + 1));
        grid.setTextMatrix(row, kClearCol, clearText);
        grid.setTextMatrix(row, 2, dateText(*list));
        grid.setTextMatrix(row, 3, timeText(*list));
        const QVariant kind = list->field(F997::kind);
        grid.setTextMatrix(row, 4, notSet(kind, -1) ? QString() : listText(context, kind.toInt() + 10));
        const QVariant value = list->field(F997::value);
        grid.setTextMatrix(row, 5, notSet(value) ? LoadTitleString(kNotSetTextId) : value.toString());
        for (int k = 0; k < kDataFields / 8 && kFirstDataCol + k < grid.cols(); ++k)
            grid.setTextMatrix(row, kFirstDataCol + k, dataText(*list, F997::data12 + 8 * k));
    }
    if (4 < grid.cols())
        grid.setColAlignment(4, int(Alignment::LeftCenter));
    for (int col = kFirstDataCol; col < grid.cols(); ++col)
        grid.setColAlignment(col, int(Alignment::LeftCenter));
    if (grid.rows() > grid.fixedRows() && grid.cols() > kFirstDataCol) {
        grid.select(grid.fixedRows(), kFirstDataCol, grid.rows() - 1, grid.cols() - 1);
        grid.setFillStyle(int(FillStyle::Repeat));
        // "Courier" is not on every system; its metric twin stands in.
        grid.setCellFontName(QStringLiteral("Liberation Mono"));
    }
    if (!gOnLine && kClearCol < grid.cols())
        grid.setColWidth(kClearCol, 0);
}

// Only field 1, the clear mark, of the records shown; a record gone since the fill is skipped.
bool save997(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto list = openConfig(QStringLiteral("SELECT * FROM 997 WHERE item = ?"), {context.group});
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int index = int(vb::Val(grid.textMatrix(row, 0))) - 1;
        list->findFirst(db::Criteria::eq(QStringLiteral("index"), index));
        if (list->noMatch())
            continue;
        list->edit();
        const int code = context.itemSelect ? GetItemValue(*context.itemSelect, vb::Trim(grid.textMatrix(row, kClearCol)), false)
                                            : kNotSetByte;
        list->setField(F997::clear, code < 0 || code > 255 ? kNotSetByte : code);
        list->update();
    }
    return true;
}

} // namespace

void RegisterLogSheets()
{
    RegisterMmc(889, {.fill = fill889,
                      .save = save889,
                      .layOut = TextEntries(8728, 8729),
                      // Off-line the log is the system's: a filled sheet keeps Save as its fill left it.
                      .offersSave = [](SheetSurface&, bool empty) -> std::optional<bool> {
                          if (!gOnLine && !empty)
                              return std::nullopt;
                          return !empty;
                      },
                      .printLayout = OwnPrint(PrintOf889()),
                      // The log takes nothing from the clipboard and gives nothing to it.
                      .buttonsOff = {SheetButton::Cut, SheetButton::Copy, SheetButton::Paste, SheetButton::Repeat}});
    RegisterMmc(997, {.fill = fill997,
                      .save = save997,
                      .layOutTitles = layOutTitles997,
                      .layOut = TextEntries(8745, 8746),
                      .printKeyIndex = 0,
                      .printLayout = OwnPrint(PrintOf997()),
                      // The records of the page shown (item 0 or 1) that are marked to be cleared;
                      // nothing without a page.
                      .uploadSelection = [](int groupShown) -> std::optional<QString> {
                          if (groupShown < 0)
                              return std::nullopt;
                          return groupShown == 1 ? QStringLiteral(" WHERE (item = 1 and clear = 1) ORDER BY index")
                                                 : QStringLiteral(" WHERE (item = 0 and clear = 1) ORDER BY index");
                      },
                      .rules = RulesOf997()});
}

} // namespace q40
