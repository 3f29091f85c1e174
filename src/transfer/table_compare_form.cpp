/*
 * Shows one table from two databases in two grids and colours where they differ. Form_Load reads
 * each side as text, then CompareGrids pairs the records by their key fields and, when both sides
 * hold records, marks the data cells as same, modified or added. A mark is kept twice, as the
 * cell's colour and in state_, which search walks from the current cell to the next difference.
 * Side 0 is the left grid and side 1 the right; the marks fit only the grid size they were made
 * for, so loading comes before comparing.
 */
#include "transfer/table_compare_form.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialog_service.h"
#include "transfer/table_query.h"
#include <QHash>
#include <algorithm>

namespace q40::transfer {

namespace {

constexpr int kRecordNumberWidth = 500;
constexpr int kFieldWidth = 1000;
constexpr int kTextProgramName = 112;

// Key fields of every table, and the further ones by table.
const QStringList kCommonKeys = {QStringLiteral("TENANT_NO"), QStringLiteral("PORT_NO"), QStringLiteral("ITEM_NO")};

// A set of further key fields and the tables that share it. The fields add to the common ones: a
// record of table 712 is identified by ROUTE_NO, ZONE_NO and LCR_CLASS together with those.
struct TableKeys {
    std::vector<int> tables;
    QStringList fields;
};

// A field not listed here counts as a value. Records that differ only in such a field share one
// key and are all compared with the same row.
const std::vector<TableKeys>& tableKeys()
{
    static const std::vector<TableKeys> keys = {
        {{105}, {QStringLiteral("SPD_NO")}},
        {{112}, {QStringLiteral("ALARM_NO")}},
        {{321, 734}, {QStringLiteral("TABLE_NO")}},
        {{501}, {QStringLiteral("TIMER_NO")}},
        {{507}, {QStringLiteral("WEEK_NO")}},
        {{512, 610, 707, 708, 709, 710, 713, 714, 718, 759, 763, 764, 889}, {QStringLiteral("ENTRY_NO")}},
        {{514}, {QStringLiteral("TONE_NO")}},
        {{601}, {QStringLiteral("GRP_NO")}},
        {{603}, {QStringLiteral("GROUP_NO")}},
        {{604, 605}, {QStringLiteral("ZONE_NO")}},
        {{701}, {QStringLiteral("COS_NO"), QStringLiteral("FEAT_NO")}},
        {{711}, {QStringLiteral("WEEK_NO"), QStringLiteral("TIME_NO")}},
        {{712}, {QStringLiteral("ROUTE_NO"), QStringLiteral("ZONE_NO"), QStringLiteral("LCR_CLASS")}},
        {{715}, {QStringLiteral("MSG_NO")}},
        {{722}, {QStringLiteral("KEY_NO")}},
        {{723}, {QStringLiteral("KEYSET"), QStringLiteral("KEY_NO")}},
        {{729}, {QStringLiteral("RATE")}},
        {{732}, {QStringLiteral("TABLE_NO"), QStringLiteral("ENTRY_NO")}},
        {{733}, {QStringLiteral("PLAN_NO")}},
        {{803}, {QStringLiteral("SLOT_NO")}},
        {{837}, {QStringLiteral("ITEM")}},
        {{853}, {QStringLiteral("TYPE")}},
        {{863}, {QStringLiteral("ENTRY")}},
        {{999}, {QStringLiteral("CABINET_NO"), QStringLiteral("SLOT_NO")}},
    };
    return keys;
}

// The grids are compared by this text. Fifteen significant digits drop the rounding noise of a
// double, so 0.1 + 0.2 reads 0.3, and a null compares equal to an empty string.
QString valueText(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

void message(const QString& text)
{
    dialogs::dialogs().messageBox(text, LoadTitleString(kTextProgramName), dialogs::MsgIcon::None, dialogs::MsgButtons::OK);
}

} // namespace

TableCompareForm::TableCompareForm(QObject* parent) : QObject(parent)
{
    // The fixed header row and record-number column make the data start at row 1, column 1, on
    // which the index arithmetic of the marks relies.
    for (GridModel* grid : {&left_, &right_}) {
        grid->setRows(1);
        grid->setCols(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
    }
}

void TableCompareForm::Form_Load(int table, const QString& filePath, const QString& workPath)
{
    table_ = table;
    filePath_ = filePath;
    workPath_ = workPath;
    caption_ = QStringLiteral("Table : ") + QString::number(table);
    fileName1_.setText(filePath);
    fileName2_.setText(workPath);
    for (int side = 0; side < 2; ++side) {
        // A missing table empties the grid down to its header, which tells it from a table without
        // records. After kLoadFailed the grid keeps whatever was filled before the failure.
        if (LoadGridFromDb(side) == kTableMissing) {
            GridModel& grid = gridData(side);
            grid.setFixedRows(0);
            grid.setFixedCols(0);
            grid.setRows(0);
            grid.setCols(0);
        }
    }
    CompareGrids();
    for (int side = 0; side < 2; ++side) {
        add_[size_t(side)] = true;
        modify_[size_t(side)] = true;
    }
}

// Returns 0 when the table was read, even if it is empty, else kTableMissing or kLoadFailed.
// Database errors end here as a return value, so one unreadable side does not stop the other from
// loading.
int TableCompareForm::LoadGridFromDb(int side)
{
    GridModel& grid = gridData(side);
    try {
        auto db = db::Database::open(pathOf(side), true);
        if (!db->tableExists(QString::number(table_)))
            return kTableMissing;
        // Each side in the order of its own fields, so that a field one side lacks still shows.
        const QString sql = MakeSQL(*db, table_);
        if (sql.isEmpty())
            return kLoadFailed;
        auto rs = db->openRecordset(sql);
        const int fields = rs->fieldCount();
        grid.setCols(fields + 1);
        grid.setColWidth(0, kRecordNumberWidth);
        for (int i = 0; i < fields; ++i) {
            grid.setTextMatrix(0, i + 1, rs->fieldName(i));
            grid.setColWidth(i + 1, kFieldWidth);
        }
        // The header is already written, so an empty table still shows its fields.
        if (rs->eof())
            return 0;
        grid.setRows(rs->recordCount() + 1);
        for (int k = 0; !rs->eof(); rs->moveNext(), ++k) {
            grid.setTextMatrix(k + 1, 0, QString::number(k + 1));
            for (int j = 0; j < fields; ++j)
                grid.setTextMatrix(k + 1, j + 1, valueText(rs->field(j)));
        }
        return 0;
    } catch (const db::DbError& e) {
        return e.code() == db::DbErrorCode::NoSuchTable ? kTableMissing : kLoadFailed;
    }
}

// The common keys hold for each table, the others only where table_ is listed: SPD_NO is a key in
// table 105 but would be a value in 112.
bool TableCompareForm::IsKeyField(const QString& fieldName) const
{
    if (kCommonKeys.contains(fieldName, Qt::CaseInsensitive))
        return true;
    for (const TableKeys& k : tableKeys())
        if (std::find(k.tables.begin(), k.tables.end(), table_) != k.tables.end()
            && k.fields.contains(fieldName, Qt::CaseInsensitive))
            return true;
    return false;
}

// Returns 0 when the field is not found; column 0 holds the record numbers and so can never be a
// match.
int TableCompareForm::FindFieldColumn(const QString& fieldName, int side) const
{
    const GridModel& grid = side == 0 ? left_ : right_;
    if (grid.rows() < 1)
        return 0;
    for (int c = 1; c < grid.cols(); ++c)
        if (grid.textMatrix(0, c).compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

TableCompareForm::CellMark TableCompareForm::cellMarkAt(int side, int row, int col) const
{
    const GridModel& grid = side == 0 ? left_ : right_;
    const auto& state = state_[size_t(side)];
    // Marks lie row by row without the header and number column. With 5 grid columns, row 3,
    // column 2 is at (3 - 1) * 4 + (2 - 1) = 9. An index beyond the marks, as before a comparison,
    // answers Added.
    const size_t index = size_t((row - 1) * (grid.cols() - 1) + (col - 1));
    return index < state.size() ? state[index] : CellMark::Added;
}

// Changes colour and mark together, so that search finds what the user sees. The cell must be a
// data cell and state_ already sized, as the index is not checked. Callers pass Same or Modified;
// Added comes only from the reset in CompareGrids.
void TableCompareForm::setMark(int side, int row, int col, CellMark mark)
{
    GridModel& grid = gridData(side);
    grid.setCellBackColor(row, col, row, col, mark == CellMark::Modified ? kModifiedColor : kSameColor);
    state_[size_t(side)][size_t((row - 1) * (grid.cols() - 1) + (col - 1))] = mark;
}

void TableCompareForm::CompareGrids()
{
    // Without a record on each side nothing is marked, and search returns silently on the same
    // condition.
    if (left_.rows() < 2 || right_.rows() < 2)
        return;
    std::array<std::vector<FieldMatch>, 2> keys, values;
    for (int side = 0; side < 2; ++side) {
        const GridModel& grid = gridData(side);
        for (int c = 1; c < grid.cols(); ++c) {
            const QString name = grid.textMatrix(0, c);
            // The counterpart column is looked up by name, since the two sides may order their
            // fields differently or lack some.
            FieldMatch m{name, c, FindFieldColumn(name, 1 - side)};
            (IsKeyField(name) ? keys : values)[size_t(side)].push_back(m);
        }
    }
    for (int side = 0; side < 2; ++side) {
        GridModel& grid = gridData(side);
        // Each data cell carries the added colour itself: the grid's BackColor alone gives way
        // to the alternate-row colour on every second row, which would show an unmatched
        // record as if it were the same.
        grid.setBackColor(kAddedColor);
        if (grid.cols() > 1)
            grid.setCellBackColor(1, 1, grid.rows() - 1, grid.cols() - 1, kAddedColor);
        // Everything starts as Added, so a record or field that the other side never reaches keeps
        // that mark.
        state_[size_t(side)].assign(size_t((grid.cols() - 1) * (grid.rows() - 1)), CellMark::Added);
    }
    // A pass marks only the grid opposite its driver, so it takes both to cover the two sides, and
    // both grids must be reset before the first.
    markDrivenBy(0, keys[0], values[0]);
    markDrivenBy(1, keys[1], values[1]);
    for (GridModel* grid : {&left_, &right_}) {
        grid->setRow(1);
        grid->setCol(1);
    }
}

// The other grid's cells of each record that a record of the driving grid matches: its key
// cells and the values equal to the driver's white, differing values in the modified colour. A key
// field the other grid lacks cannot pair records and is left out; without any key both grids pair
// record n with record n.
void TableCompareForm::markDrivenBy(int driver, const std::vector<FieldMatch>& keys, const std::vector<FieldMatch>& values)
{
    const int other = 1 - driver;
    const GridModel& from = gridData(driver);
    const GridModel& to = gridData(other);
    std::vector<FieldMatch> usableKeys;
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(usableKeys), [](const FieldMatch& k) { return k.otherCol != 0; });

    QHash<QStringList, int> firstRowOfKey;
    if (!usableKeys.empty()) {
        // If rows 2 and 5 hold the same key, 5 is inserted first and 2 then replaces it.
        for (int j = to.rows() - 1; j >= 1; --j) {
            QStringList key;
            for (const FieldMatch& k : usableKeys)
                key << to.textMatrix(j, k.otherCol);
            firstRowOfKey.insert(key, j);  // walking up, the lowest row stays
        }
    }
    for (int i = 1; i < from.rows(); ++i) {
        // Row 0 is the header, so 0 can stand for no matching record.
        int j = 0;
        if (usableKeys.empty()) {
            j = i < to.rows() ? i : 0;
        } else {
            QStringList key;
            for (const FieldMatch& k : usableKeys)
                key << from.textMatrix(i, k.col);
            j = firstRowOfKey.value(key, 0);
        }
        // The unmatched record's own cells stay Added, because the opposite pass finds no partner
        // for it either.
        if (j == 0)
            continue;
        for (const FieldMatch& k : usableKeys)
            setMark(other, j, k.otherCol, CellMark::Same);
        for (const FieldMatch& v : values) {
            // The other grid has no cell to mark for this field.
            if (v.otherCol == 0)
                continue;
            const bool same = from.textMatrix(i, v.col) == to.textMatrix(j, v.otherCol);
            // When several driver records share a key they all mark row j, and the last one
            // decides its values.
            setMark(other, j, v.otherCol, same ? CellMark::Same : CellMark::Modified);
        }
    }
}

void TableCompareForm::search(Arrow arrow, int side)
{
    if (left_.rows() < 2 || right_.rows() < 2 || state_[size_t(side)].empty())
        return;
    if (!chkAdd(side) && !chkModify(side)) {
        message(QStringLiteral("Select Search Option"));
        return;
    }
    GridModel& grid = gridData(side);
    const int C = grid.cols() - 1;
    const int R = grid.rows() - 1;
    // A current cell in the header or number column counts as the first data row or column.
    const int r = std::max(1, grid.row());
    const int c = std::max(1, grid.col());
    int start = 0, end = 0, step = 1;
    // Positions count as in state_. With C = 4 and the current cell at row 2, column 3 (position
    // 6), Down starts at 8, the first cell of row 3, Up at 3, the last cell of row 1, Right at 7
    // and Left at 5. Down and Up thus leave the current row but still scan cell by cell.
    switch (arrow) {
    case Arrow::Down:
        start = C * r;
        end = C * R - 1;
        step = 1;
        break;
    case Arrow::Up:
        start = (r - 1) * C - 1;
        end = 0;
        step = -1;
        break;
    case Arrow::Right:
        start = (r - 1) * C + c;
        end = C * R - 1;
        step = 1;
        break;
    case Arrow::Left:
        start = (r - 1) * C + c - 2;
        end = 0;
        step = -1;
        break;
    }
    const auto& state = state_[size_t(side)];
    // There is no wrap-around: Up from the first row starts at -1 and Down from the last at C * R,
    // so the loop does not run and the message follows.
    for (int n = start; step > 0 ? n <= end : n >= end; n += step) {
        if (n < 0 || n >= int(state.size()))
            break;
        const CellMark mark = state[size_t(n)];
        if ((chkAdd(side) && mark == CellMark::Added) || (chkModify(side) && mark == CellMark::Modified)) {
            // Reverses the position formula: with C = 4, position 9 gives row 9 / 4 + 1 = 3 and
            // column 9 % 4 + 1 = 2.
            const int row = n / C + 1;
            const int col = n % C + 1;
            // The hit becomes the current cell, from which the next press goes on.
            grid.select(row, col);
            grid.showCell(row, col);
            return;
        }
    }
    message(QStringLiteral("Can't Find the Result"));
}

TableCompareForm::Placement TableCompareForm::Form_Resize(int width, int height)
{
    Placement p;
    p.width = std::max(width, kMinWidth);
    p.height = std::max(height, kMinHeight);
    // Width beyond the minimum is shared by the two grids, while the controls at the right move by
    // all of it. At 1000 over the minimum, extra is 500: both grids are 5195 wide, the right one
    // starts at 7580, and the right-hand controls shift by 1000.
    const int extra = (p.width - kMinWidth) / 2;
    p.gridHeight = p.height + 4815 - kMinHeight;
    p.leftGridLeft = 2280;
    p.leftGridWidth = extra + 4695;
    p.rightGridLeft = extra + 7080;
    p.rightGridWidth = extra + 4695;
    p.rightUpDownLeft = p.width + 12120 - kMinWidth;
    p.rightLeftArrowLeft = p.width + 11880 - kMinWidth;
    p.rightSearchLeft = p.width + 11880 - kMinWidth;
    p.rightRightArrowLeft = p.width + 12360 - kMinWidth;
    return p;
}

void TableCompareForm::Form_Unload()
{
    // The callback is optional; without one, unloading does nothing here.
    if (onUnload)
        onUnload();
}

} // namespace q40::transfer
