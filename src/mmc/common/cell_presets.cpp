/*
 * Builds field cell declarations by value: the codec presets start one, and the placing and
 * version functions take a cell, change it and hand it back, so calls can be nested.
 */
#include "mmc/common/cell_presets.h"

namespace q40 {

FieldCell At(int at, int field, FieldCell cell)
{
    cell.at = at;
    cell.field = field;
    return cell;
}

FieldCell UsedFrom(int version, FieldCell cell)
{
    cell.minVersion = version;
    return cell;
}

FieldCell UsedBefore(int version, FieldCell cell)
{
    // maxVersion is inclusive, so a limit of 5 sets 4 and version 5 is already outside.
    cell.maxVersion = version - 1;
    return cell;
}

FieldCell SavedFrom(int version, FieldCell cell)
{
    cell.savedFromVersion = version;
    return cell;
}

FieldCell OptionCell(int base, QVariant emptyStores, std::optional<NotSetShows> notSet)
{
    // Without notSet, a base of 40 shows list text 40.
    return {.codec = FieldCodec::Option, .base = base, .notSet = notSet.value_or(ShowsListText(base)), .emptyStores = emptyStores};
}

FieldCell StationCell()
{
    return {.codec = FieldCodec::Port};
}

FieldCell StationNumberCell()
{
    return {.codec = FieldCodec::StationOnly};
}

FieldCell TextCell()
{
    return {.codec = FieldCodec::Text};
}

FieldCell NumberCell(int shownOffset, NotSetShows notSet, QVariant emptyStores, NumberReading reading)
{
    return {.codec = FieldCodec::Number, .notSet = notSet, .emptyStores = emptyStores, .shownOffset = shownOffset, .reading = reading};
}

} // namespace q40
