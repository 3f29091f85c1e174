// MMC 308-310, 312, 316-320, 325 and 326: one or two value columns per port, declared as
// (column, field, conversion, what "not set" shows, what an emptied cell stores).
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/300/cells_300.h"
#include "mmc/300/group_300.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/port_sheet.h"
#include "platform/vb/runtime.h"
#include <vector>

namespace q40 {

namespace {

constexpr int kTextNoStation = 10000;
constexpr int kTextAllStations = 10001;
constexpr int kAllStationsPort = 2000;

enum class Value {
    Station,          // a port shown as its station number in the sheet's tenant
    StationOrAll,     // the same, keeping port 2000 (the all-stations text) and the no-station text
    Option,           // a value-list code (text base 0); "not set" shows the code notSet
    FromOne,          // a byte stored from 0, shown from 1; "not set" shows notSetText
    Word,             // a 16-bit number shown as stored; -1 and 0 show an empty cell
};

struct ValueColumn {
    int col;
    int field;
    Value kind;
    int notSet = 0;          // Option: the code shown for "not set"
    QString notSetText;      // FromOne: the text shown for "not set"
    int emptyStores = -1;    // what an emptied cell stores
};

struct ValueSheet {
    QString key;             // port_no, or stn_no (which holds a port number too)
    std::vector<ValueColumn> columns;
};

const QString kPortKey = QStringLiteral("port_no");
const QString kStnKey = QStringLiteral("stn_no");

static_assert(F308::destination == F309::destination);
const ValueSheet kDestination{kPortKey, {{2, F308::destination, Value::StationOrAll}}};
static_assert(F317::option == F318::option && F317::option == F319::option);
const ValueSheet kOneOption{kPortKey, {{2, F317::option, Value::Option, 0, {}, 0}}};

ValueSheet sheetOf(int mmc)
{
    switch (mmc) {
    case 308:
    case 309: return kDestination;
    case 310: return {kPortKey, {{2, F310::value, Value::FromOne, 0, QStringLiteral("1"), 0}}};
    case 312: return {kPortKey, {{2, F312::tone1, Value::Option, 1, {}, 1}, {3, F312::tone2, Value::Option, 1, {}, 1}}};
    case 316: return {kPortKey, {{2, F316::alarm_port, Value::Station}, {3, F316::alarm_option, Value::Option, 2, {}, 2}}};
    case 317:
    case 318:
    case 319: return kOneOption;
    case 320: return {kPortKey, {{2, F320::value, Value::FromOne, 0, QString(), 255}}};
    case 325: return {kStnKey, {{2, F325::trunk_port, Value::Station}}};
    case 326: return {kStnKey, {{2, F326::message, Value::Word}}};
    default: return {};
    }
}

QString cellText(MmcContext& context, const ValueColumn& column, const QVariant& stored)
{
    switch (column.kind) {
    case Value::Station:
    case Value::StationOrAll: return StationText(context, stored);
    case Value::Option: return OptionText(context, stored, 0, column.notSet);
    case Value::FromOne: return IsByteNotSet(stored) ? column.notSetText : QString::number(stored.toInt() + 1);
    case Value::Word: return stored.isNull() || stored.toInt() == -1 || stored.toInt() == 0 ? QString() : stored.toString();
    }
    return {};
}

QVariant storedValue(MmcContext& context, const ValueColumn& column, const QString& cell)
{
    const QString text = vb::Trim(cell);
    if (text.isEmpty())
        return column.emptyStores;
    switch (column.kind) {
    case Value::StationOrAll:
        if (text == LoadTitleString(kTextNoStation))
            return -1;
        if (text == LoadTitleString(kTextAllStations))
            return kAllStationsPort;
        return GetPortOfNumber(text, context.tenant);
    case Value::Station: return GetPortOfNumber(text, context.tenant);
    case Value::Option: return OptionCode(context, text, 0, column.emptyStores);
    case Value::FromOne: return LeadingNumber(text) - 1;
    case Value::Word: return LeadingNumber(text);
    }
    return {};
}

// The rows' records are found by the sheet's key; a value its field cannot hold fails the save.
void fillValues(MmcContext& context, const ValueSheet& sheet)
{
    LayOutPortRows(context);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const bool found = FindPortRecord(table, PortOfRow(grid, row), sheet.key);
        for (const ValueColumn& column : sheet.columns)
            grid.setTextMatrix(row, column.col, cellText(context, column, found ? table.field(column.field) : QVariant()));
    }
}

bool saveValues(MmcContext& context, const ValueSheet& sheet)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        if (FindPortRecord(table, port, sheet.key)) {
            table.edit();
        } else {
            table.addNew();
            table.setField(0, port);
        }
        for (const ValueColumn& column : sheet.columns)
            table.setField(column.field, storedValue(context, column, grid.textMatrix(row, column.col)));
        table.update();
    }
    return true;
}

} // namespace

void RegisterValueSheets_300()
{
    for (const int mmc : {308, 309, 310, 312, 316, 317, 318, 319, 320, 325, 326}) {
        const ValueSheet sheet = sheetOf(mmc);
        RegisterMmc(mmc, {[sheet](MmcContext& context) { fillValues(context, sheet); },
                          [sheet](MmcContext& context) { return saveValues(context, sheet); }});
    }
}

} // namespace q40
