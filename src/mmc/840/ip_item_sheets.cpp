// MMC 841 and 843: single-record item sheets of the IP stations.
//   841: the system's IP station settings down column 2, rows 1-143 shaped by the database
//        version (versions as "V4.11", an address, choices, passcodes, numbers, a bit mask);
//   843: four items in rows 1-4 of column 1.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/840/group_840.h"
#include "mmc/840/ip_texts.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

// ---- MMC 841
constexpr int kValueCol = 2;
constexpr int kLabelCol = 1;
// Rows 115 to 117 map to three consecutive fields from word73; a special value in the first turns
// row 115 into a label for all three.
constexpr int kNamedRow = 115;       // its label may name a value-list text (field 73)
constexpr int kTextRow = 114;        // the tall text of field 72
constexpr int kPairFirstRow = 85;    // 85 and 86: a pair stored only when both are given

// Builds the full list for every database version; minVersion and maxVersion on a cell say where
// it applies, so one row or field may appear twice with ranges that do not overlap. The loops map
// rows to fields by offset and count on consecutive field positions.
std::vector<FieldCell> settingCells()
{
    using enum FieldCodec;
    std::vector<FieldCell> cells;
    // The text for a field that is not set is found at base + notSetCode: row 27 has base 10 and
    // code 1 and so shows list text 11. emptyStores is separate, being the code saved for an empty
    // cell. Leaving out "from" sets no lower version.
    const auto list = [&cells](int row, int field, int base, int notSetCode, int emptyStores, int from = 0) {
        cells.push_back({.at = row, .field = field, .codec = Option, .base = base, .notSet = ShowsListText(base + notSetCode), .emptyStores = emptyStores, .minVersion = from});
    };
    const auto number = [&cells](int row, int field, NotSetShows notSet, QVariant emptyStores, int from = 0) {
        cells.push_back({.at = row, .field = field, .codec = Number, .notSet = notSet, .emptyStores = emptyStores, .minVersion = from});
    };
    // notSetValue names the stored number that stands for "not set": -1 for rows 115 to 117, 255
    // for rows 131 to 142. Such a cell shows "0".
    const auto word = [&cells](int row, int field, int notSetValue, int from = 0) {
        cells.push_back({.at = row, .field = field, .codec = Value, .notSet = ShowsLiteral(QStringLiteral("0")), .minVersion = from, .notSetValue = notSetValue});
    };
    for (int row = 1; row <= 9; ++row)
        cells.push_back({.at = row, .field = F841::version0 + (row - 1), .codec = HexVersion});
    cells.push_back({.at = 10, .field = F841::version9, .codec = HexVersion, .minVersion = 247});
    // The number row: row 10 before 247, row 20 from 247; shown as stored.
    cells.push_back({.at = 10, .field = F841::value47, .codec = Value, .emptyStores = 0, .maxVersion = 246});
    cells.push_back({.at = 11, .field = F841::version78, .codec = HexVersionPadded, .minVersion = 262});
    // The same field as row 10 above. The ranges, up to 246 and from 247, must stay apart, or two
    // rows would compete for value47 in one save.
    cells.push_back({.at = 20, .field = F841::value47, .codec = Value, .emptyStores = 0, .minVersion = 247});
    cells.push_back({.at = 21, .field = F841::server10, .codec = Address});
    list(27, F841::opt14, 10, 1, 1);
    // The passcodes: not set shows and stays not set (no built-in code is shown or stored).
    cells.push_back({.at = kPasscodeRows[0], .field = F841::passcode1, .codec = Text, .emptyStores = StoresNull()});
    cells.push_back({.at = kPasscodeRows[1], .field = F841::passcode2, .codec = Text, .emptyStores = StoresNull()});
    number(35, F841::value15, ShowsLiteral(QStringLiteral("0")), 0);
    list(41, F841::opt18, 50, 1, 0);
    list(42, F841::opt19, 50, 0, 0);
    // Kept in step with the edit rule of row 43, which accepts just multiples of ten.
    cells.push_back({.at = 43, .field = F841::tenths21, .codec = Number, .notSet = ShowsLiteral(QStringLiteral("0")), .emptyStores = 0, .scale = 10});
    list(49, F841::opt38, 20, 1, 1);
    list(50, F841::opt39, 20, 2, 1);
    cells.push_back({.at = 51, .field = F841::flags40, .codec = Bits, .notSet = ShowsLiteral(QStringLiteral("00000000")), .emptyStores = 0, .notSetValue = 0});
    list(52, F841::opt41, 40, 0, 0);
    list(53, F841::opt84, 70, 0, 0, 262);
    for (int row = 58; row <= 65; ++row)
        number(row, F841::value22 + (row - 58), ShowsDefaultText(row), 0);
    // Rows 66 to 70 lie between the two blocks without a cell, and shapeSettingRows hides them.
    // Row 71 starts again at value30, directly after value29 of row 65.
    for (int row = 71; row <= 78; ++row)
        number(row, F841::value30 + (row - 71), ShowsDefaultText(row), 0);
    list(84, F841::opt42, 60, 1, 0);
    // An unset pair is shown blank rather than as 0, which is what lets saveSettings tell that one
    // half is missing.
    number(kPairFirstRow, F841::value44, ShowsEmpty(), 0);
    number(kPairFirstRow + 1, F841::value45, ShowsEmpty(), 0);
    number(87, F841::value43, ShowsLiteral(QStringLiteral("99")), 0);
    number(88, F841::value46, ShowsLiteral(QStringLiteral("5")), 0);
    // Twenty-four rows: row 113 lands on value48 + 23, the last position before text72.
    for (int row = 90; row <= 113; ++row)
        number(row, F841::value48 + (row - 90), ShowsLiteral(QStringLiteral("0")), 0);
    cells.push_back({.at = kTextRow, .field = F841::text72, .codec = Text, .emptyStores = StoresNull()});
    for (int row = kNamedRow; row <= 117; ++row)
        word(row, F841::word73 + (row - kNamedRow), -1);
    list(118, F841::opt76, 50, 0, 0);
    list(119, F841::opt77, 50, 0, 0);
    for (int row = 120; row <= 122; ++row)
        number(row, F841::value85 + (row - 120), ShowsLiteral(QStringLiteral("0")), StoresNull(), 269);
    for (int row = 123; row <= 130; ++row)
        number(row, F841::value88 + (row - 123), ShowsDefaultText(row), StoresNull(), 410);
    for (int row = 131; row <= 142; ++row)
        word(row, F841::word96 + (row - 131), 255, 410);
    list(143, F841::opt108, 50, 0, 0, 411);
    return cells;
}

// Built on first use and then shared by fill and save. A caller that needs fewer cells must copy
// the list, as fillSettings does for an empty table.
const std::vector<FieldCell>& settings()
{
    static const std::vector<FieldCell> cells = settingCells();
    return cells;
}

// Skips heading rows and rows past the end, so the callers can name rows without first asking how
// long the sheet is.
void setHeight(GridModel& grid, int row, int height)
{
    if (row >= grid.fixedRows() && row < grid.rows())
        grid.setRowHeight(row, height);
}

// Takes both ends as included. A height of 0 hides the row while its text stays in the grid.
void hideRows(GridModel& grid, int first, int last)
{
    for (int row = first; row <= last; ++row)
        setHeight(grid, row, 0);
}

// The rows of other versions and the reserved rows are hidden; the text row is tall.
void shapeSettingRows(GridModel& grid)
{
    // Row 143 is merged from version 411 on, the version in which its cell begins.
    for (const int row : {kTextRow, 119, 143}) {
        if (row < grid.rows() && (row != 143 || gDbVersion >= 411))
            grid.setMergeRow(row, true);
    }
    // Must come before the rows are hidden: a minimum height above 0 would keep them visible.
    grid.setRowHeightMin(0);
    if (gDbVersion < 247) {
        hideRows(grid, 11, 20);
    } else {
        hideRows(grid, 12, 19);
    }
    hideRows(grid, 22, 26);
    hideRows(grid, 29, 33);
    hideRows(grid, 36, 40);
    hideRows(grid, 44, 48);
    // Row 53 belongs to versions from 262, so the hidden block starts at 53 before that and at 54
    // afterwards.
    hideRows(grid, gDbVersion < 262 ? 53 : 54, 57);
    hideRows(grid, 66, 70);
    hideRows(grid, 79, 83);
    // Hidden is not removed: the cells of rows 85 to 87 have no upper version, so the save still
    // reads them and their texts must remain right.
    if (gDbVersion >= 410)
        hideRows(grid, 85, 87);
    hideRows(grid, 89, 89);
    setHeight(grid, kTextRow, 900);
    hideRows(grid, 119, 119);
    if (gDbVersion >= 410)
        hideRows(grid, 138, 141);
    if (gDbVersion >= 411)
        hideRows(grid, 136, 136);
    AlignLabelsLeft(grid, 0, 1);
}

// Field 73 above 10000 names a value-list text: row 115 is labelled by it and the two rows
// after it, with row 118, are hidden.
void nameRowByField73(MmcContext& context, const db::Recordset& record)
{
    // Works on the label column and row heights alone; the value read from field 73 stays in its
    // cell for the save.
    GridModel& grid = context.grid();
    bool ok = false;
    const int value = record.field(F841::word73).toInt(&ok);
    // A field that is not a number, a value up to 10000 or a sheet that ends before row 118 keeps
    // the ordinary labels.
    if (!ok || value <= 10000 || grid.rows() <= 118)
        return;
    // 10001 to 10005 are text ids in themselves, so 10003 shows text 10003; anything higher, such
    // as 10006, falls back to text 10002.
    const int textId = value > 10005 ? 10002 : value;
    const QString text = context.itemSelect ? GetItemText(*context.itemSelect, textId) : QString();
    grid.setTextMatrix(kNamedRow, kLabelCol, QStringLiteral("[") + text + QStringLiteral("]"));
    // Needed here too, because this runs before shapeSettingRows lowers the minimum height.
    grid.setRowHeightMin(0);
    hideRows(grid, 116, 118);
}

// A sheet printed to a file never carries the passcodes.
void maskPasscodes(MmcContext& context)
{
    // An ordinary sheet keeps its values, since the save reads the passcodes back from the grid.
    if (!context.sheet.isFileSheet())
        return;
    GridModel& grid = context.grid();
    for (const int row : kPasscodeRows) {
        // A blank passcode stays blank, so the file still tells one that is set from one that is
        // not.
        if (row < grid.rows() && !vb::Trim(grid.textMatrix(row, kValueCol)).isEmpty())
            grid.setTextMatrix(row, kValueCol, QString::fromLatin1(kPasscodeMask));
    }
}

// Fills from the record or from the defaults, then shapes the rows and masks the passcodes.
// Masking has to come last, after the cells have their texts. The shaping does not bring back rows
// 116 to 118 when nameRowByField73 has hidden them.
void fillSettings(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    if (record) {
        FillItemCells(context, record, kValueCol, settings());
        nameRowByField73(context, *record);
    } else {
        // An empty table shows the defaults; the text row keeps what the layout drew.
        for (int row = 1; row <= 21 && row < grid.rows(); ++row)
            grid.setTextMatrix(row, kValueCol, QString());
        // A copy, because settings() hands out the shared list and the text row is taken out for
        // this one fill.
        std::vector<FieldCell> cells = settings();
        std::erase_if(cells, [](const FieldCell& cell) { return cell.at == kTextRow; });
        FillItemCells(context, nullptr, kValueCol, cells);
        // Has to follow the fill, which puts "0" in this row as its text for a value that is not
        // set.
        if (grid.rows() > 43)
            grid.setTextMatrix(43, kValueCol, QStringLiteral("300"));
    }
    shapeSettingRows(grid);
    maskPasscodes(context);
}

bool saveSettings(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    AddRecord(context.table(), [&](db::Recordset& record) {
        // All cells are stored first and the pair is corrected afterwards, as the other order
        // would let the cells overwrite the zeros. With "7" in row 85 and nothing in row 86, both
        // fields end up 0. A sheet too short to hold both rows is left as stored.
        StoreItemCells(context, record, kValueCol, settings());
        // Rows 85 and 86 are stored as a pair: either empty stores 0 in both.
        if (grid.rows() > kPairFirstRow + 1 && (vb::Trim(grid.textMatrix(kPairFirstRow, kValueCol)).isEmpty() || vb::Trim(grid.textMatrix(kPairFirstRow + 1, kValueCol)).isEmpty())) {
            record.setField(F841::value44, 0);
            record.setField(F841::value45, 0);
        }
    });
    return true;
}

// ---- MMC 843: rows 1-4 of column 1
constexpr int kItemCol = 1;

// Row 2 counts its texts from 10 and row 1 from 0, so the two choices use separate parts of the
// value list.
const std::vector<FieldCell>& itemCells()
{
    using enum FieldCodec;
    static const std::vector<FieldCell> cells = {
        {.at = 1, .field = F843::mode, .codec = Option, .notSet = ShowsListText(0)},
        {.at = 2, .field = F843::option1, .codec = Option, .base = 10, .notSet = ShowsListText(10)},
        {.at = 3, .field = F843::domain, .codec = Text, .keepBlanks = true, .storeAsTyped = true},
        {.at = 4, .field = F843::addr3, .codec = Address},
    };
    return cells;
}

void fillItems(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    // Clears the column so that no earlier text survives in a cell without a default; the fill
    // below then adds the texts for values not set.
    if (!record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            grid.setTextMatrix(row, kItemCol, QString());
    }
    FillItemCells(context, record, kItemCol, itemCells());
    AlignLabelsLeft(grid, 0, 0);
}

// Uses the plain single-record save, as no item here depends on another; 841 needs its own to
// correct its pair before the record is stored.
bool saveItems(MmcContext& context)
{
    SaveSingleRecord(context, kItemCol, itemCells());
    return true;
}

} // namespace

// 841 brings its own editing rules, whereas 843 registers none here.
void RegisterIpItemSheets()
{
    RegisterMmc(841, {.fill = fillSettings, .save = saveSettings, .printLayout = OwnPrint(NetPrintOf841()), .hint = 9409, .rules = RulesOf841()});
    RegisterMmc(843, {.fill = fillItems, .save = saveItems, .printLayout = OwnPrint(NetPrintOf843()), .hint = 9409});
}

} // namespace q40
