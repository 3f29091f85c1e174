/*
 * Describes records whose fields sit at fixed offsets, and turns that description into the runs a
 * caller walks for one table, version and direction. Tables are written as constant rows; two more
 * tables with a repeating pattern get their runs computed instead. A lookup picks the table's
 * rows, filters them by direction and version, resolves open-ended field ranges, and drops runs
 * that overshoot the record. The only state is constant data, so calls are independent and need no
 * order.
 */
#include "link/builtin_layouts.h"
#include <array>
#include <climits>
#include <span>

namespace q40::link {

namespace {

enum Directions { ReceiveOnly = 1,
                  Both = 3 };

constexpr int kAll = 0;             // from version 0
constexpr int kNoUpperVersion = INT_MAX;
constexpr int kToFieldCount = -1;   // lastField: up to the db_info field count n - 1

// One row of a table's layout: fields firstField..lastField of `kind` from `offset`, for the
// versions minVersion <= v < maxVersion.
struct Row {
    // The version range is half-open, so rows split at one version never both apply.
    int minVersion;
    int maxVersion;
    int offset;
    int firstField;
    int lastField;
    RunKind kind;
    // Counts only for the text kinds; byte and word runs get their size from the field count.
    int width;
    Directions directions;
};

constexpr Row B(int offset, int first, int last, int minVersion = kAll, int maxVersion = kNoUpperVersion,
                Directions d = Both)
{
    return {minVersion, maxVersion, offset, first, last, RunKind::Byte, 0, d};
}
constexpr Row W(int offset, int first, int last, int minVersion = kAll)
{
    return {minVersion, kNoUpperVersion, offset, first, last, RunKind::Word, 0, Both};
}
// Covers exactly one field, because a text run's size is its width and not a field count.
constexpr Row T(int offset, int field, int width, RunKind kind = RunKind::Text, Directions d = Both)
{
    return {kAll, kNoUpperVersion, offset, field, field, kind, width, d};
}

// Byte runs: fields 0..n-1 at offsets 0..n-1, whatever the widths of db_info say.
// clang-format off
constexpr std::array<Row, 1> kByteRun = {B(0, 0, kToFieldCount)};

constexpr std::array<Row, 1> k850 = {B(0, 0, kToFieldCount, kAll, kNoUpperVersion, ReceiveOnly)};

constexpr std::array<Row, 1> k847 = {B(0, 0, 66)};
constexpr std::array<Row, 1> k899 = {B(0, 0, 49)};
// Version 245 gets fields 0..39 and version 246 gets 0..63; exactly one of the two rows applies.
constexpr std::array<Row, 2> k860 = {B(0, 0, 39, kAll, 246), B(0, 0, 63, 246)};
constexpr std::array<Row, 2> k859 = {B(0, 0, 39, kAll, 260, ReceiveOnly), B(0, 0, 41, 260, kNoUpperVersion, ReceiveOnly)};

constexpr std::array<Row, 2> k304 = {W(0, 0, 0), B(2, 1, kToFieldCount)};

// Offsets must follow the sizes before them: 49 words from offset 6 fill bytes 6..103, the text
// 104..114, the next bytes 115..117.
constexpr std::array<Row, 6> k601 = {
    B(0, 0, 5), W(6, 6, 54), T(104, 55, 11, RunKind::TextAsStored), B(115, 56, 58), B(118, 59, 60, 260), W(120, 61, 61, 264),
};

constexpr std::array<Row, 4> k603 = {B(0, 0, 0), B(1, 1, 1), W(2, 2, 100), B(200, 101, 102)};
constexpr std::array<Row, 3> k604 = {B(0, 0, 0), B(1, 1, 1), W(2, 2, 100)};

constexpr std::array<Row, 2> k758 = {W(0, 0, 97), B(196, 98, 109)};

// Later versions only append: the runs end at byte 48 below version 262, then at 68, at 72 from
// 265 and at 80 from 267.
constexpr std::array<Row, 13> k835 = {
    B(0, 0, 9),           W(10, 10, 12),        B(16, 13, 26),        W(30, 27, 30),  B(38, 31, 40),
    B(48, 41, 46, 262),   W(54, 47, 49, 262),   B(60, 50, 57, 262),
    W(68, 58, 58, 265),   B(70, 59, 60, 265),
    B(72, 61, 64, 267),   W(76, 65, 65, 267),   B(78, 66, 67, 267),
};

constexpr std::array<Row, 5> k840 = {W(0, 0, 0), B(2, 1, 10), T(12, 11, 16), T(28, 12, 8), B(36, 13, 40)};

constexpr std::array<Row, 16> k841 = {
    W(0, 0, 9),          B(20, 10, 15),        T(26, 16, 8),          T(34, 17, 8),
    B(42, 18, 71),       T(96, 72, 64, RunKind::TextNullZero),      W(160, 73, 75),  B(166, 76, 77),
    W(168, 78, 83, 262), B(180, 84, 85, 262),  B(182, 86, 87, 269),
    B(184, 88, 95, 410), W(192, 96, 106, 410), W(214, 107, 107, 410), B(216, 108, 109, 411),
    // Only when the record is long enough to hold them (the db_info row decides).
    B(218, 110, 111, 411, kNoUpperVersion, ReceiveOnly),
};

constexpr std::array<Row, 3> k997 = {B(0, 0, 9), W(10, 10, 11), B(14, 12, 139)};

// No row covers field 1, so these runs leave it untouched.
constexpr std::array<Row, 3> k724 = {
    {{kAll, kNoUpperVersion, 0, 0, 0, RunKind::Word, 0, ReceiveOnly},
     T(2, 2, 4, RunKind::Text, ReceiveOnly),
     T(6, 3, 4, RunKind::Text, ReceiveOnly)}};

constexpr std::array<Row, 2> k990 = {
    {T(0, 0, 8, RunKind::Text, ReceiveOnly), {kAll, kNoUpperVersion, 8, 1, 64, RunKind::CharBytes, 1, ReceiveOnly}}};

// The span only points at the rows, so the arrays must have static storage, as those above do.
struct TableLayout {
    int table;
    std::span<const Row> rows;
};
// clang-format on

const std::array<TableLayout, 24> kTables = {{
    {805, kByteRun},
    {823, kByteRun},
    {830, kByteRun},
    {836, kByteRun},
    {837, kByteRun},
    {839, kByteRun},
    {845, kByteRun},
    {8051, kByteRun},
    {847, k847},
    {899, k899},
    {860, k860},
    {859, k859},
    {304, k304},
    {601, k601},
    {603, k603},
    {604, k604},
    {758, k758},
    {835, k835},
    {840, k840},
    {841, k841},
    {997, k997},
    // Received only; sent by the generic layout.
    {850, k850},
    {724, k724},
    {990, k990},
}};

// Tables 324 and 862: four bytes, then 16 groups of two byte fields and one word field.
std::vector<LayoutRun> groupedLayout()
{
    std::vector<LayoutRun> runs{{0, 0, 4, RunKind::Byte, 0}};
    for (int g = 0; g < 16; ++g) {
        // Each group takes four bytes but three fields: group 15 has byte fields 49 and 50 at
        // offset 64 and word field 51 at 66.
        runs.push_back({4 + 4 * g, 4 + 3 * g, 2, RunKind::Byte, 0});
        runs.push_back({6 + 4 * g, 6 + 3 * g, 1, RunKind::Word, 0});
    }
    return runs;
}

} // namespace

int LayoutRun::bytes() const
{
    switch (kind) {
    case RunKind::Byte:
    case RunKind::CharBytes:
        return count;
    case RunKind::Word:
        return 2 * count;
    default:
        return width;
    }
}

std::optional<std::vector<LayoutRun>> BuiltInLayout(int table, int fieldCount, int recordLength, int version,
                                                    WireDirection direction)
{
    std::vector<LayoutRun> runs;
    if (table == 324 || table == 862) {
        runs = groupedLayout();
    } else {
        const TableLayout* layout = nullptr;
        for (const TableLayout& t : kTables)
            if (t.table == table)
                layout = &t;
        if (!layout)
            return std::nullopt;
        // Set before the version test, so a table whose rows all miss the version gives an empty
        // list, while one with no row for the direction gives none and falls to the generic
        // layout.
        bool forDirection = false;
        for (const Row& row : layout->rows) {
            if (direction == WireDirection::Send && row.directions == ReceiveOnly)
                continue;
            forDirection = true;
            if (version < row.minVersion || version >= row.maxVersion)
                continue;
            // With 20 fields, table 304's open row covers fields 1..19; with one field it would
            // end before it starts and is skipped.
            const int last = row.lastField == kToFieldCount ? fieldCount - 1 : row.lastField;
            if (last >= row.firstField)
                runs.push_back({row.offset, row.firstField, last - row.firstField + 1, row.kind, row.width});
        }
        if (!forDirection)
            return std::nullopt;
    }
    // A run that overshoots is dropped whole, not shortened; kept, it would reach into the next
    // record. Table 841 at version 411 with a 218-byte record loses the run at offset 218.
    std::erase_if(runs, [recordLength](const LayoutRun& run) { return run.offset + run.bytes() > recordLength; });
    return runs;
}

} // namespace q40::link
