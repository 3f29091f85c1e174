// MMC 411: the line table, the kind of digital line of each trunk port with a sub-kind whose
// list follows the kind. MMC 412, 414, 415 and 416: per-port line settings; 414 and 416 also
// list the ports that table 411 gives their line kinds.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/400/editing_rules_400.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/port_sheet.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"

namespace q40 {

namespace {

// Line kinds (value-list codes of column 2). Kind 0 takes the first sub-kind list (base 10),
// the others the second (base 20); in country 1 only kinds 2 and 3 keep a sub-kind, from the
// first list. Kind 4 is a trunk without a digital line, what a port without a record shows.
constexpr int kLineKindT1 = 0;
constexpr int kLineKindR2 = 2;
constexpr int kLineKindPri = 3;
constexpr int kNoLine = 4;
constexpr int kFirstSubKinds = 10;
constexpr int kSecondSubKinds = 20;
constexpr int kCountryOfFirstList = 1;
constexpr int kLineColumn = 2;
constexpr int kSubKindColumn = 3;

// Column 2 of 412, 414, 415 and 416: one option field, the first after the port.
constexpr int kLineOptionField = F412::line_option;
static_assert(F414::timer == kLineOptionField && F415::gain == kLineOptionField && F416::number_kind == kLineOptionField);

QString lineText(MmcContext& context, int kind)
{
    return vb::Trim(ListText(context, kind));
}

void fill411(MmcContext& context)
{
    LayOutTrunkRows(context, context.mmc);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!FindPortRecord(table, PortOfRow(grid, row))) {
            grid.setTextMatrix(row, kLineColumn, ListText(context, kNoLine));
            grid.setTextMatrix(row, kSubKindColumn, QString());
            continue;
        }
        const QVariant line = table.field(F411::line);
        grid.setTextMatrix(row, kLineColumn, IsByteNotSet(line) ? QString() : ListText(context, line.toInt()));
        const QVariant subKind = table.field(F411::sub_kind);
        QString text;
        if (!IsByteNotSet(subKind)) {
            const QString shownLine = vb::Trim(grid.textMatrix(row, kLineColumn));
            if (gCountryId == kCountryOfFirstList || shownLine == lineText(context, kLineKindT1))
                text = ListText(context, subKind.toInt() + kFirstSubKinds);
            else if (shownLine != lineText(context, kNoLine))
                text = ListText(context, subKind.toInt() + kSecondSubKinds);
        }
        grid.setTextMatrix(row, kSubKindColumn, text);
    }
}

// The sub-kind a row stores: its code in the list that its line kind takes, 0 for an empty
// cell, 255 for a line kind without a sub-kind.
int subKindOfRow(MmcContext& context, const QString& line, const QString& subKind)
{
    const bool secondOrThird = line == lineText(context, kLineKindR2) || line == lineText(context, kLineKindPri);
    int base = -1;
    if (gCountryId == kCountryOfFirstList)
        base = secondOrThird ? kFirstSubKinds : -1;
    else if (secondOrThird)
        base = kSecondSubKinds;
    else if (line == lineText(context, kLineKindT1))
        base = kFirstSubKinds;
    if (base < 0)
        return 255;
    return subKind.isEmpty() ? 0 : CodeOfListText(context, subKind, base);
}

bool save411(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        WritePortRecord(table, PortOfRow(grid, row), [&](db::Recordset& record) {
            const QString line = vb::Trim(grid.textMatrix(row, kLineColumn));
            record.setField(F411::line, CodeOfListText(context, line));
            record.setField(F411::sub_kind, subKindOfRow(context, line, vb::Trim(grid.textMatrix(row, kSubKindColumn))));
        });
    }
    return true;
}

// The rows of 414 and 416: their own port rows, then the ports that table 411 gives the named
// line kinds (not limited by a partial selection).
MmcProcs lineSettingSheet(std::vector<FieldCell> columns, QList<int> lines)
{
    return MmcProcs{
        [columns, lines](MmcContext& context) {
            LayOutTrunkRows(context, context.mmc);
            if (!lines.isEmpty())
                AppendPortRowsOfLines(context.grid(), lines, context.tenant);
            FillTrunkRowColumns(context, columns);
        },
        [columns](MmcContext& context) {
            SaveTrunkColumns(context, columns);
            return true;
        },
    };
}

} // namespace

void RegisterTrunkLineSheets()
{
    RegisterMmc(411, MmcProcs{.fill = fill411, .save = save411, .rules = RulesOf411()});
    // An option not set shows code 0; an emptied cell stores 0.
    const FieldCell option = At(2, kLineOptionField, CodeCell(0, 0));
    MmcProcs lines412 = lineSettingSheet({option}, {});
    lines412.listPorts = PortsOnCards([](int card) { return card < 48 || card > 51; });
    RegisterMmc(412, std::move(lines412));
    MmcProcs lines414 = lineSettingSheet({option}, {0, 1, 2});
    lines414.listPorts = PortsOnCards([](int card) { return card != 70; });
    RegisterMmc(414, std::move(lines414));
    RegisterMmc(415, lineSettingSheet({option}, {}));
    const FieldCell digits = At(3, F416::digits, NumberCell(0, ShowsLiteral(QStringLiteral("0")), 0));
    RegisterMmc(416, lineSettingSheet({option, digits}, {2, 3}));
}

} // namespace q40
