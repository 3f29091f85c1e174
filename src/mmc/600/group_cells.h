#pragma once
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_description.h"
#include "mmc/common/option_cells.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

// The cell rules the group and zone sheets share: option cells whose emptied text stores 0,
// number cells read as the number a text begins with, and the 16-bit "not set" mark (keyed
// edits: keyed_record.h).
namespace q40::g600 {

// Null or -1 in a 16-bit field, Null or 255 in a byte field.
bool IsWordNotSet(const QVariant& stored);
bool IsByteNotSet(const QVariant& stored);

// The number a cell text begins with (leading blanks skipped; 0 when it begins with none).
double NumberOfCell(const QString& cell);
// The same, rounded to an integer, halves to the even one.
int RoundedNumberOfCell(const QString& cell);

// An option cell with base `base`: a stored code shows the value-list text of base + code, a
// field not set shows `notSetText`. Saved, an emptied cell stores 0 and a text the list does not
// hold 255 less the base.
QString OptionShown(MmcContext& context, const QVariant& stored, int base, const QString& notSetText);
int OptionStored(MmcContext& context, const QString& cell, int base);

// A number cell of a byte field: Null or 255 shows `notSetText`, any other value its digits.
// Saved, an emptied cell stores 0, any other text the number it begins with (a number the field
// cannot hold makes the save fail).
QString NumberShown(const QVariant& stored, const QString& notSetText);
int NumberStored(const QString& cell);

// The default text of a row or column: the MMC's item_default text of that number.
QString DefaultText(MmcContext& context, int textId);
// The value-list text of a number.
using q40::ListText;

// Lays out the port rows (or the group-port columns of 601 and 603) of the line-type key on the
// context's sheet (CheckDeviceOfMmc).
void LayOutPorts(MmcContext& context, int key);

// Hides rows first..last of the sheet (height 0); they are left out of the print as well.
void HideRows(GridModel& grid, int first, int last);

} // namespace q40::g600
