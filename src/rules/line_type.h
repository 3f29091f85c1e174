#pragma once
#include "mmcapi/sheet_surface.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Station and device numbers by line type. The reference table LineType lists, under a
// line-type number (an MMC number, or an MMC number followed by a digit such as 1021), the
// device codes whose ports a cell may name: field 1 the count n, fields 2 to n + 1 the codes.
// A cell's number is the station number that table 724 gives such a port in the sheet's tenant.
namespace q40 {

// The device codes of the first applicable LineType row of the number; nullopt when none
// applies. Database failures throw.
std::optional<QList<int>> LookupLineType(int lineType);

// Tests a station number against a line type. Accepted: a number of a port of the line
// type's devices (exclusions, device codes separated by ",", left out), or a value the line
// type also accepts (group numbers, P1 to P12, the extra number, ...). Otherwise the accepted
// values are offered in the pick list: a choice is written into the cell and accepted, no
// choice puts the old text back; with nothing to offer the edit is refused with text 2023.
// A line type without an applicable row accepts everything. Database failures throw.
void CheckNumberByLineType(SheetSurface* sheet, int lineType, int tenant, const QString& text,
                           const QString& exclusions = QString());

// Appends "|" and each station number of the line type's ports (ports on the cards left out of
// pick lists skipped) to the value list (ComboList) of grdForm. A line type whose MMC names
// texts to start its list with (LineTypeValues::listHead: 2241 texts 10000 and 10001, 514 text
// 10001) first sets the list to them, less those the sheet's MMC leaves out (308: 10001). A
// failure leaves the list as far as it was built.
void SetComboListOfDevice(SheetSurface* sheet, int lineType, int tenant);

// Every station number that the number ranges of table 824 give in the tenant, in entry order,
// into `list` (at most 3001 entries). Returns the count; 0 on a failure or when there would be
// more than 3001.
int GetStationNumberList(QStringList& list, int tenant);

// Refuses (text 2036) the number of (row, col) when another number of the column range belongs
// to a port of another device code; a number that no port has refuses silently, leaving the cell.
void CheckDeviceKindInColumn(SheetSurface* sheet, int first, int last, int row, int col);

// Writes the kind of the number (station, group, trunk code ...) as an item text of the MMC
// into the cell to the left of (row, col); a number that no port has empties both cells. The
// MMC's list names a "D" number with text textIdOfD.
void SetNumberKindText(SheetSurface* sheet, int mmc, const QString& text, int row, int col, int textIdOfD = 8);

} // namespace q40
