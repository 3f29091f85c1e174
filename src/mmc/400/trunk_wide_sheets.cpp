// MMC 425, 4251 and 430: the wide trunk settings sheets. 425 and 4251 show a row per pair of
// trunks (the first port's record) and save each row into both ports; 430 a row per trunk.
// 425 and 430 keep two 4-bit codes in one byte, shown in two cells.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/400/editing_rules_400.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/nibble_pair.h"

namespace q40 {

namespace {

// A port without a record shows the default text of every column.
FieldCell withColumnDefaultWithoutRecord(FieldCell cell)
{
    cell.noRecord = ShowsColumnDefault();
    return cell;
}

// Shows the stored code as a list text, the texts starting at `base`. 255 counts as not set and
// shows the column default, as does a port without a record.
FieldCell option(int base)
{
    return withColumnDefaultWithoutRecord(CodeCell(base, 255, ShowsColumnDefault()));
}

FieldCell number()
{
    return withColumnDefaultWithoutRecord(PlainNumberCell());
}

// A number shown one higher than stored; not set shows an empty cell and an emptied cell stores
// 255. With `zeroIsNotSet` a "0" stores 255 as well (430), else it cannot be stored (425).
FieldCell countFromOne(bool zeroIsNotSet)
{
    FieldCell cell = NumberCell(1, ShowsEmpty());
    if (zeroIsNotSet) {
        // Exactly "0" gives 255 here. Any other text gives its leading digits less one, so "5" is
        // stored as 4 and shows as 5 again.
        cell.ownReading = [](MmcContext&, const QString& text) -> QVariant {
            return text == QLatin1String("0") ? 255 : LeadingDigits(text) - 1;
        };
    }
    return withColumnDefaultWithoutRecord(cell);
}

// A choice of three codes: texts base + 1 and base + 2 store 1 and 2, any other text 0, an
// emptied cell 255.
FieldCell threeWay(int base)
{
    FieldCell cell = option(base);
    // `base` is captured by value because the reading runs long after this function has returned.
    // With base 80, a text equal to list text 81 stores 1 and one equal to 82 stores 2, upper or
    // lower case alike.
    cell.ownReading = [base](MmcContext& context, const QString& text) -> QVariant {
        for (const int code : {1, 2})
            if (text.compare(ListText(context, base + code).trimmed(), Qt::CaseInsensitive) == 0)
                return code;
        return 0;
    };
    return cell;
}

// Maps a run of columns onto a run of fields in step: with 7, 22 and timer1, column 10 takes
// timer1 + 3. It relies on the fields lying next to each other in the same order as the columns.
std::vector<FieldCell> numberColumns(int firstCol, int lastCol, int fieldOfFirst)
{
    std::vector<FieldCell> columns;
    for (int col = firstCol; col <= lastCol; ++col)
        columns.push_back(At(col, fieldOfFirst + col - firstCol, number()));
    return columns;
}

// `first` is taken by value, so the caller's vector stays as it was and the extended copy is
// returned.
std::vector<FieldCell> joined(std::vector<FieldCell> first, const std::vector<FieldCell>& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// From V2.60 some columns are hidden while system option 34 is off (still filled and saved).
constexpr int kOption34Version = 260;

// One byte field of the record and the two cells that show its halves. These cells are kept out of
// the ordinary column lists, since neither of them owns a whole field.
struct NibbleField {
    int field;
    NibblePair cells;
};

// Tests the high cell only, which is the further right of the two on both sheets that use this, so
// a grid that reaches it has the low cell too. Filling and saving share the test: where the cells
// are not drawn, the byte is not written from them.
bool drawn(const GridModel& grid, const NibbleField& nibbles)
{
    return nibbles.cells.high.col < grid.cols();
}

void fillNibbles(MmcContext& context, int row, db::Recordset* record, const NibbleField& nibbles)
{
    GridModel& grid = context.grid();
    if (!drawn(grid, nibbles))
        return;
    // The byte can be turned into texts only with a record and an open value list. Without either,
    // both cells keep their column defaults.
    const auto texts = record && context.itemSelect
                           ? NibblePairTexts(*context.itemSelect, nibbles.cells, record->field(nibbles.field))
                           : std::nullopt;
    for (const NibbleCell& cell : {nibbles.cells.low, nibbles.cells.high}) {
        // The texts come as a pair, so the two cells show either both decoded halves or both
        // defaults, never a mix.
        QString text = DefaultTextOfColumn(context, cell.col);
        if (texts)
            text = cell.col == nibbles.cells.low.col ? texts->first : texts->second;
        grid.setTextMatrix(row, cell.col, text);
    }
}

void storeNibbles(MmcContext& context, int row, db::Recordset& record, const NibbleField& nibbles)
{
    if (!drawn(context.grid(), nibbles))
        return;
    // Filling can fall back on defaults without the value list, but saving cannot: the texts could
    // not be turned back into codes. The exception stops the save instead of storing a made-up
    // byte.
    if (!context.itemSelect)
        throw std::runtime_error("the value list of the sheet is not open");
    record.setField(nibbles.field, NibblePairByte(*context.itemSelect, context.grid(), row, nibbles.cells));
}

// ---- MMC 425: 31 fields, columns 3 to 33.
const NibbleField kNibbles425{F425::meter, {{24, 40}, {25, 50}}};

std::vector<FieldCell> columns425()
{
    std::vector<FieldCell> columns{At(3, F425::option1, option(0)), At(4, F425::option2, option(10)), At(5, F425::option3, option(20)), At(6, F425::option4, option(30))};
    columns = joined(columns, numberColumns(7, 22, F425::timer1));
    // Columns 24 and 25 are left out on purpose: they are the cells of kNibbles425, filled and
    // stored separately. Listing them here as well would give them a second owner.
    return joined(columns, {
                               At(23, F425::guard_count, countFromOne(false)),
                               At(26, F425::option5, option(60)),
                               SavedFrom(247, At(27, F425::option6, option(70))),
                               SavedFrom(247, At(28, F425::option7, option(60))),
                               SavedFrom(247, At(29, F425::option8, option(60))),
                               SavedFrom(265, At(30, F425::option9, option(60))),
                               SavedFrom(269, At(31, F425::caller_id, threeWay(80))),
                               SavedFrom(269, At(32, F425::answer_meter, option(40))),
                               SavedFrom(410, At(33, F425::option10, option(60))),
                           });
}

// ---- MMC 4251: 20 fields, columns 3 to 22.
std::vector<FieldCell> columns4251()
{
    // The first two columns choose from the same texts, those from 0 on; each still has its own
    // field.
    std::vector<FieldCell> columns{At(3, F4251::option1, option(0)), At(4, F4251::option2, option(0)), At(5, F4251::codec, option(10))};
    columns = joined(columns, numberColumns(6, 21, F4251::delay1));
    columns.push_back(SavedFrom(247, At(22, F4251::jitter_mode, option(20))));
    return columns;
}

// ---- MMC 430: 33 fields, columns 2 to 35.
const NibbleField kNibbles430{F430::meter, {{25, 50}, {26, 60}}};

std::vector<FieldCell> columns430()
{
    // The digit count shows as stored, without the shift by one of the guard count. A field that
    // is not set shows an empty cell, while a port without a record shows the column default.
    std::vector<FieldCell> columns{At(2, F430::option1, option(0)),
                                   At(3, F430::option2, option(10)),
                                   At(4, F430::option3, option(20)),
                                   At(5, F430::option4, option(30)),
                                   At(6, F430::digit_count, withColumnDefaultWithoutRecord(NumberCell(0, ShowsEmpty())))};
    columns = joined(columns, numberColumns(7, 22, F430::timer1));
    // Columns 25 and 26 are skipped here because kNibbles430 covers them. The guard count takes
    // "0" as not set, unlike the one of 425.
    return joined(columns, {
                               At(23, F430::guard_count, countFromOne(true)),
                               At(24, F430::busy_tone, option(40)),
                               At(27, F430::option5, option(70)),
                               At(28, F430::option6, option(70)),
                               SavedFrom(247, At(29, F430::polarity, option(80))),
                               SavedFrom(247, At(30, F430::option7, option(70))),
                               SavedFrom(247, At(31, F430::option8, option(70))),
                               SavedFrom(247, At(32, F430::option9, option(70))),
                               SavedFrom(269, At(33, F430::caller_id, threeWay(90))),
                               SavedFrom(269, At(34, F430::answer_meter, option(50))),
                               SavedFrom(410, At(35, F430::line_monitor, option(70))),
                           });
}

// The declared columns, the nibble cells when the sheet has them, and the columns option 34
// hides. Pair sheets save each row into both ports of the pair.
struct WideSheet {
    std::vector<FieldCell> columns;
    std::optional<NibbleField> nibbles;
    // Column numbers of the grid, not fields. Hiding sets the width to 0 and leaves the contents
    // in place, so the save still reads them.
    std::vector<int> hiddenWithoutOption34;
    // Changes how rows are saved, not how they are filled. A sheet that sets it also needs its
    // port list set to pairs, as done at registration.
    bool pairs = false;
};

// Builds the fill and the save from one description, so both work on the same columns. Each lambda
// holds its own copy of the sheet, because the description passed in is a temporary that is gone
// once registration ends.
MmcProcs wideSheet(const WideSheet& sheet)
{
    return MmcProcs{
        [sheet](MmcContext& context) {
            // The rows have to be laid out before the fill, which writes into them.
            LayOutTrunkRows(context, context.mmc);
            FillTrunkRowColumns(context, sheet.columns, [&](int row, db::Recordset* record) {
                if (sheet.nibbles)
                    fillNibbles(context, row, record, *sheet.nibbles);
            });
            GridModel& grid = context.grid();
            if (gDbVersion >= kOption34Version) {
                // The minimum width goes down to 0 before any column is given the width 0.
                grid.setColWidthMin(0);
                for (const int col : sheet.hiddenWithoutOption34)
                    if (!gOptOn34 && col < grid.cols())
                        grid.setColWidth(col, 0);
            }
        },
        [sheet](MmcContext& context) {
            // Runs for each record being saved. A pair sheet has to store its ordinary columns
            // here, since SaveKeyedPairRows is not given them; for 430, SaveTrunkColumns receives
            // the columns itself and only the nibble byte is left to add.
            const auto write = [&](int row, db::Recordset& record) {
                if (sheet.pairs)
                    StoreTrunkColumns(context, record, row, sheet.columns);
                if (sheet.nibbles)
                    storeNibbles(context, row, record, *sheet.nibbles);
            };
            if (sheet.pairs)
                SaveKeyedPairRows(context, write);
            else
                SaveTrunkColumns(context, sheet.columns, -1, write);
            // A missing value list leaves the save by an exception, not by a false result.
            return true;
        },
    };
}

} // namespace

void RegisterTrunkWideSheets()
{
    // The hidden columns 27 to 29 are option6 to option8 of this sheet. They must be kept in step
    // with columns425() when a column moves.
    MmcProcs pairs425 = wideSheet({columns425(), kNibbles425, {27, 28, 29}, true});
    // The rows stand for pairs, so the port list must give pairs too; it is set before the
    // description is moved into the registry.
    pairs425.listPorts = ListPortPairs;
    pairs425.findColumn = ColumnBeforeLastFixed;
    RegisterMmc(425, std::move(pairs425));
    MmcProcs pairs4251 = wideSheet({columns4251(), std::nullopt, {22}, true});
    pairs4251.listPorts = ListPortPairs;
    pairs4251.findColumn = ColumnBeforeLastFixed;
    RegisterMmc(4251, std::move(pairs4251));
    // One row per trunk, so the port list and column search stay as they are by default. The
    // hidden columns 29 to 31 are polarity, option7 and option8.
    RegisterMmc(430, WithRules(wideSheet({columns430(), kNibbles430, {29, 30, 31}, false}), RulesOf430()));
}

} // namespace q40
