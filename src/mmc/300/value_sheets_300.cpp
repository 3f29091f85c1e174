// MMC 308-310, 312, 316-320, 325 and 326: one or two value columns per port, declared as
// placed cell presets (what a column shows, what "not set" shows, what an emptied cell stores).
#include "data/field_positions.h"
#include "mmc/300/cells_300.h"
#include "mmc/300/group_300.h"
#include "mmc/common/cell_presets.h"
#include "mmc/common/port_sheet.h"
#include <vector>

namespace q40 {

namespace {

struct ValueSheet {
    QString key;             // port_no, or stn_no (which holds a port number too)
    std::vector<FieldCell> columns;
};

const QString kPortKey = QStringLiteral("port_no");
const QString kStnKey = QStringLiteral("stn_no");

// A port shown as its station number, the all-stations text keeping port 2000 and the
// no-station text -1.
static_assert(F308::destination == F309::destination);
const ValueSheet kDestination{kPortKey, {At(2, F308::destination, StationCell())}};
static_assert(F317::option == F318::option && F317::option == F319::option);
const ValueSheet kOneOption{kPortKey, {At(2, F317::option, OptionCell(0, 0))}};

// An option whose "not set" shows, and whose emptied cell stores, code `code`.
FieldCell optionShowing(int code)
{
    return OptionCell(0, code, ShowsListText(code));
}

// A byte stored from 0 and shown from 1, read as the signed number a text starts with.
FieldCell fromOne(NotSetShows notSet, int emptyStores)
{
    return NumberCell(1, notSet, emptyStores, NumberReading::LeadingNumber);
}

// A 16-bit number shown as stored; -1 and 0 show an empty cell, which stores -1.
const FieldCell kWord{.codec = FieldCodec::Value, .emptyStores = -1, .notSetValue = -1, .reading = NumberReading::LeadingNumber, .zeroNotSet = true};

ValueSheet sheetOf(int mmc)
{
    switch (mmc) {
    case 308:
    case 309: return kDestination;
    case 310: return {kPortKey, {At(2, F310::value, fromOne(ShowsLiteral(QStringLiteral("1")), 0))}};
    case 312: return {kPortKey, {At(2, F312::tone1, optionShowing(1)), At(3, F312::tone2, optionShowing(1))}};
    case 316: return {kPortKey, {At(2, F316::alarm_port, StationNumberCell()), At(3, F316::alarm_option, optionShowing(2))}};
    case 317:
    case 318:
    case 319: return kOneOption;
    case 320: return {kPortKey, {At(2, F320::value, fromOne(ShowsEmpty(), 255))}};
    case 325: return {kStnKey, {At(2, F325::trunk_port, StationNumberCell())}};
    case 326: return {kStnKey, {At(2, F326::message, kWord)}};
    default: return {};
    }
}

// The rows' records are found by the sheet's key; a value its field cannot hold fails the save.
void fillValues(MmcContext& context, const ValueSheet& sheet)
{
    LayOutPortRows(context);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const bool found = FindPortRecord(table, PortOfRow(grid, row), sheet.key);
        FillRowCells(context, row, found ? &table : nullptr, sheet.columns);
    }
}

bool saveValues(MmcContext& context, const ValueSheet& sheet)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        WritePortRecord(
            table, PortOfRow(grid, row), [&](db::Recordset& record) { StoreRowCells(context, row, record, sheet.columns); },
            sheet.key);
    }
    return true;
}

} // namespace

void RegisterValueSheets_300()
{
    const auto procsOf = [](int mmc) {
        const ValueSheet sheet = sheetOf(mmc);
        return MmcProcs{.fill = [sheet](MmcContext& context) { fillValues(context, sheet); },
                        .save = [sheet](MmcContext& context) { return saveValues(context, sheet); }};
    };
    for (const int mmc : {309, 312, 316, 317, 318, 319, 320, 325, 326})
        RegisterMmc(mmc, procsOf(mmc));
    RegisterMmc(308, WithRules(procsOf(308), RulesOf308()));
    RegisterMmc(310, WithRules(procsOf(310), RulesOf310()));
}

} // namespace q40
