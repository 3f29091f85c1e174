/*
 * Converts between grid cells or texts and the byte-wide fields of a record. On a save, cell text
 * is trimmed, read as a number and range-checked, or encoded into a fixed run of codes that SetRun
 * writes to consecutive fields. On a fill, ByteOf reads a stored field back, and the value-list
 * lookups supply the text to show.
 */
#include "mmc/820/net_cells_830.h"
#include "core/applicability.h"
#include "core/lang.h"
#include "core/rounding.h"
#include "mmc/common/cell_refusal.h"
#include "platform/text/codec.h"
#include "platform/vb/runtime.h"
#include <cmath>

namespace q40::net830 {

namespace {
constexpr int kNotAValueText = 31200;   // %1 is not a value from %2 to %3.
}

QString CellText(const GridModel& grid, int row, int col)
{
    if (row < 0 || row >= grid.rows() || col < 0 || col >= grid.cols())
        return {};
    return vb::Trim(grid.textMatrix(row, col));
}

int WholeOrRefuse(MmcContext& context, int row, int col, double value, int min, int max)
{
    const double n = roundHalfEven(value);
    // Rounding comes first, so 255.4 fits a byte as 255 while 255.5 becomes 256 and is refused.
    // NaN would pass both comparisons, hence the isfinite test.
    if (!std::isfinite(n) || n < min || n > max) {
        RefuseCell(CellName(context.grid(), row, col),
                   LoadTitleString(kNotAValueText).arg(CellText(context.grid(), row, col)).arg(min).arg(max));
    }
    return int(n);
}

int ByteOfCell(MmcContext& context, int row, int col)
{
    return WholeOrRefuse(context, row, col, vb::Val(CellText(context.grid(), row, col)), 0, 255);
}

QString CutToRun(const QString& text, int bytes)
{
    QString cut = text;
    // Measured in encoded bytes, since one character may take more than one; a surrogate pair is
    // dropped whole, never split.
    while (!cut.isEmpty() && codec::ansiLength(cut) > bytes)
        cut.chop(cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return cut;
}

std::vector<int> RunCodesOf(const QString& text, int length, int pad)
{
    const QByteArray bytes = codec::toAnsi(CutToRun(text, length));
    std::vector<int> codes(size_t(length), pad);
    for (int i = 0; i < bytes.size() && i < length; ++i)
        codes[size_t(i)] = quint8(bytes[i]);
    return codes;
}

void SetRun(db::Recordset& record, int first, const std::vector<int>& codes)
{
    for (size_t i = 0; i < codes.size(); ++i)
        record.setField(first + int(i), codes[i]);
}

void SetNulls(db::Recordset& record, int first, int count)
{
    for (int i = 0; i < count; ++i)
        record.setField(first + i, QVariant());
}

QString ItemText(MmcContext& context, int textId)
{
    return context.itemSelect ? GetItemText(*context.itemSelect, textId) : QString();
}

QString DefaultText(MmcContext& context, int textId)
{
    return context.itemDefault ? GetItemText(*context.itemDefault, textId) : QString();
}

bool IsItemText(MmcContext& context, const QString& text, int textId)
{
    return text == ItemText(context, textId);
}

std::optional<int> ByteOf(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = stored.toDouble(&ok);
    // A fraction such as 12.5 counts as no value; 255 passes, and callers decide whether it means
    // not set.
    if (!ok || d < 0 || d > 255 || d != std::floor(d))
        return std::nullopt;
    return int(d);
}

} // namespace q40::net830
