/*
 * Converts between stored numbers and sheet cells that show one flag each. One path handles a
 * single value spread over a run of cells; the other handles sheet columns packed into byte fields
 * of a record. Filling unpacks the fields into flags and picks a text for each, and saving turns
 * texts back into flags and packs them. FlagEntryKey tells both the matrix fill and the matrix
 * save which entry is meant.
 */
#include "mmc/common/bit_flags.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include <algorithm>
#include <stdexcept>

namespace q40 {

QVector<bool> UnpackFlags(const QVariant& stored, int bits)
{
    // Starts all set because a Null returns this vector as it is; any other value overwrites each
    // flag.
    QVector<bool> flags(bits, true);
    if (stored.isNull())
        return flags;
    // Narrowing to unsigned keeps the low 32 bits, so -1 becomes all ones and the shifts carry no
    // sign. A stored 5 sets flags 0 and 2; bits must not exceed 32.
    const quint32 value = quint32(stored.toLongLong());
    for (int bit = 0; bit < bits; ++bit)
        flags[bit] = (value >> bit) & 1u;
    return flags;
}

int PackFlags(const QVector<bool>& flags)
{
    // Flags 0 and 2 give 1 | 4 = 5; an empty vector gives 0.
    int value = 0;
    for (int bit = 0; bit < flags.size(); ++bit)
        if (flags[bit])
            value |= 1 << bit;
    return value;
}

void FillBitCells(GridModel& grid, const BitCells& cells, const QVariant& stored, const FlagTexts& texts)
{
    const QVector<bool> flags = UnpackFlags(stored, cells.bits);
    for (int bit = 0; bit < cells.bits; ++bit)
        grid.setTextMatrix(cells.rowOf(bit), cells.colOf(bit), flags[bit] ? texts.on : texts.off);
}

std::optional<int> BitCellsValue(const GridModel& grid, const BitCells& cells, const FlagTexts& texts)
{
    QVector<bool> flags(cells.bits, false);
    const QString on = texts.on.trimmed();
    const QString off = texts.off.trimmed();
    for (int bit = 0; bit < cells.bits; ++bit) {
        const QString text = grid.textMatrix(cells.rowOf(bit), cells.colOf(bit)).trimmed();
        // The on text is tested first, so two equal texts would read as set. One unknown text
        // drops the whole value, never returning a partly read one.
        if (text == on)
            flags[bit] = true;
        else if (text != off)
            return std::nullopt;
    }
    return PackFlags(flags);
}

namespace {

constexpr int kTextAllEntries = 8612;

int bitOf(int flag, BitOrder order)
{
    // MsbFirst puts flag 0 at bit 7 and flag 7 at bit 0. Packing and unpacking share this mapping,
    // which keeps them inverse to each other.
    return order == BitOrder::LsbFirst ? flag : 7 - flag;
}

// The data rows a flag column shows, and the bytes they take.
int flagRows(const GridModel& grid)
{
    return std::max(0, grid.rows() - grid.fixedRows());
}

int bytesOf(int flags)
{
    // Rounds up: 8 flags take one byte, 9 take two, 0 take none.
    return (flags + 7) / 8;
}

} // namespace

QVector<bool> UnpackFlagFields(const db::Recordset* record, int firstField, int count, BitOrder order, NullFlags null)
{
    QVector<bool> flags(count, true);
    if (!record)
        return flags;
    for (int i = 0; i < bytesOf(count); ++i) {
        const QVariant stored = record->field(firstField + i);
        const bool isNull = stored.isNull();
        // Null is judged byte by byte, so one record may mix Null and stored bytes.
        const int value = isNull ? (null == NullFlags::Ones ? kNotSetByte : 0) : stored.toInt();
        // The second condition cuts the last byte short: with count 12, byte 1 supplies only flags
        // 8 to 11.
        for (int j = 0; j < 8 && 8 * i + j < count; ++j)
            flags[8 * i + j] = (value >> bitOf(j, order)) & 1;
    }
    return flags;
}

QVector<int> PackFlagBytes(const QVector<bool>& flags, BitOrder order)
{
    QVector<int> bytes(bytesOf(int(flags.size())), 0);
    for (int k = 0; k < flags.size(); ++k) {
        // Flags 0 and 9 give the bytes 1 and 2 with LsbFirst, 128 and 64 with MsbFirst.
        if (flags[k])
            bytes[k / 8] |= 1 << bitOf(k % 8, order);
    }
    return bytes;
}

std::optional<int> FlagEntryKey(const MmcContext& context)
{
    const QString entry = vb::Trim(context.sheet.cboGroup().list(context.group));
    if (entry == vb::Trim(LoadTitleString(kTextAllEntries)))
        return std::nullopt;
    // Entry "201" gives key 200; a text without a leading number reads as 0 and gives -1.
    return static_cast<int>(vb::Val(entry)) - 1;
}

void FillFlagMatrix(MmcContext& context, const FlagMatrix& matrix)
{
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row + matrix.labelOffset));

    const std::optional<int> key = FlagEntryKey(context);
    db::Recordset* record = nullptr;
    if (key && FindPortRecord(context.table(), *key))
        record = &context.table();
    // The array index is the flag's code, 0 or 1. itemSelect must be set, as it is dereferenced
    // unchecked here and in the save.
    const QString texts[2] = {GetItemText(*context.itemSelect, 0), GetItemText(*context.itemSelect, 1)};
    for (const FlagMatrix::Column& column : matrix.columns) {
        const QVector<bool> flags =
            UnpackFlagFields(record, column.firstField, flagRows(grid), matrix.order, matrix.nullFlags);
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            grid.setTextMatrix(row, column.col, texts[flags[row - grid.fixedRows()] ? 1 : 0]);
    }
}

bool SaveFlagMatrix(MmcContext& context, const FlagMatrix& matrix)
{
    GridModel& grid = context.grid();
    // Every cell is read and checked before the table is touched.
    QVector<int> fields(matrix.fieldsWritten, 0);
    for (const FlagMatrix::Column& column : matrix.columns) {
        QVector<bool> flags(flagRows(grid), false);
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            const QString text = vb::Trim(grid.textMatrix(row, column.col));
            const int code = GetItemValue(*context.itemSelect, text, false);
            if (code != 0 && code != 1)
                RefuseTextNotInList(CellName(grid, row, column.col), text);
            flags[row - grid.fixedRows()] = code == 1;
        }
        const QVector<int> bytes = PackFlagBytes(flags, matrix.order);
        for (int i = 0; i < bytes.size(); ++i) {
            // The vector counts from 0 but the fields from 1: firstField 3 fills index 2, which
            // the write loop stores in field 3 again. A column that does not fit throws here,
            // before the delete.
            const int index = column.firstField - 1 + i;
            if (index < 0 || index >= fields.size())
                throw std::logic_error("flag matrix: more rows than the record holds");
            fields[index] = bytes[i];
        }
    }

    const std::optional<int> key = FlagEntryKey(context);
    db::Recordset& table = context.table();
    const QString name = QString::number(context.mmc);
    if (!table.eof()) {
        if (key)
            gDbConfig->execute(QStringLiteral("DELETE * FROM %1 WHERE port_no = ?").arg(name), {*key});
        else
            gDbConfig->execute(QStringLiteral("DELETE * FROM %1").arg(name));
    }
    // A chosen key runs the loop once. For all entries, firstKey 0 and entryCount 3 write keys 0,
    // 1 and 2 with the same bytes; field 0 takes the key.
    const int first = key ? *key : matrix.firstKey;
    const int count = key ? 1 : matrix.entryCount;
    for (int k = first; k < first + count; ++k) {
        table.addNew();
        table.setField(0, k);
        for (int f = 0; f < fields.size(); ++f)
            table.setField(f + 1, fields[f]);
        table.update();
    }
    return true;
}

} // namespace q40
