// MMC 727, the cards' software dates and versions as the system reported them: view only.
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "data/field_positions.h"
#include "mmc/720/group_720.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/grid/grid_types.h"
#include "platform/vb/runtime.h"
#include <utility>

namespace q40 {

namespace {

// Cabinet and slot of a card position: from V4.10 the processors, the voice-mail module's two
// boards and the six slots of each cabinet; before, six positions per cabinet.
std::pair<QString, QString> placeOf(int index)
{
    // Before 4.10 the index maps straight onto the slots: index 3 is slot 3 of cabinet 1, and
    // index 8 is slot 2 of cabinet 2.
    if (gDbVersion < 410) {
        if (index < 6)
            return {QStringLiteral("1"), QString::number(index)};
        return {QStringLiteral("2"), QString::number(index == 12 ? 0 : index - 6)};
    }
    if (index == 0)
        return {QStringLiteral("1"), QStringLiteral("0")};
    if (index == 4)
        return {QStringLiteral("2"), QStringLiteral("0")};
    if (index == 7)
        return {QStringLiteral("JOX"), QStringLiteral("AP")};
    if (index == 8)
        return {QStringLiteral("JOX"), QStringLiteral("SP")};
    // The six slots of a cabinet count from 1, so index 9 is slot 1 and index 14 is slot 6;
    // cabinet 2 does the same from index 25.
    if (index >= 9 && index <= 14)
        return {QStringLiteral("1"), QString::number(index - 8)};
    if (index >= 25 && index <= 30)
        return {QStringLiteral("2"), QString::number(index - 24)};
    // An index outside these positions still gets its row in the sheet, with cabinet and slot left
    // blank.
    return {};
}

QString byteText(const QVariant& stored)
{
    return IsByteNotSet(stored) ? QString() : stored.toString();
}

// Joins prefix, major and minor, padding the minor to two digits by putting a 0 in front and
// keeping the last two characters: "V", 4 and 5 give "V4.05", and a minor of 12 stays "12". With
// nothing set the result is "0.00".
QString versionText(const QVariant& prefix, const QVariant& major, const QVariant& minor)
{
    QString text = prefix.isNull() ? QString() : vb::Trim(prefix.toString());
    text += IsByteNotSet(major) ? QStringLiteral("0.") : major.toString() + QLatin1Char('.');
    text += IsByteNotSet(minor) ? QStringLiteral("00") : (QLatin1Char('0') + minor.toString()).right(2);
    return text;
}

void fillCardVersions(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 727 ORDER BY index"));
    // Going back to the fixed rows first keeps a second fill from adding to the rows of the one
    // before.
    grid.setRows(grid.fixedRows());
    for (; !rs->eof(); rs->moveNext()) {
        // Without an index the record has no card position to show, so it gets no row.
        if (IsByteNotSet(rs->field(F727::index)))
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        const auto [cabinet, slot] = placeOf(rs->field(F727::index).toInt());
        grid.setTextMatrix(row, 0, cabinet);
        grid.setTextMatrix(row, 1, slot);
        grid.setTextMatrix(row, 2, IsByteNotSet(rs->field(F727::card_id)) ? QString() : GetCardName(rs->field(F727::card_id).toInt()));
        const QVariant year = rs->field(F727::sw_year);
        // The year is stored without its century, and 80 is the dividing line: 5 becomes 2005, 98
        // becomes 1998.
        grid.setTextMatrix(row, 3, IsByteNotSet(year) ? QString() : QString::number(year.toInt() + (year.toInt() < 80 ? 2000 : 1900)));
        grid.setTextMatrix(row, 4, byteText(rs->field(F727::sw_month)));
        grid.setTextMatrix(row, 5, byteText(rs->field(F727::sw_day)));
        grid.setTextMatrix(row, 6, versionText(rs->field(F727::ver_prefix), rs->field(F727::ver_major), rs->field(F727::ver_minor)));
    }
    // The selected columns, cabinet and slot, are the sort keys. The query's index order is not
    // enough: from V4.10 index 4 is in cabinet 2 while index 9 is in cabinet 1. An empty sheet has
    // no range to select.
    if (grid.rows() > grid.fixedRows()) {
        grid.select(grid.fixedRows(), 0, grid.rows() - 1, 1);
        grid.setSort(int(SortOrder::GenericAscending));
    }
}

} // namespace

void RegisterCardVersions_727()
{
    RegisterMmc(727, {.fill = fillCardVersions, .printKeyIndex = 0});
}

} // namespace q40
