#pragma once
#include "rules/mmc_rules.h"
#include <QString>
#include <initializer_list>
#include <utility>

// Small building blocks of the per-MMC editability rules and value lists (mmc_rules.h), shared
// by the group folders that declare them.
namespace q40 {

// Whether value is one of the set.
bool IsOneOf(int value, std::initializer_list<int> set);

// ---- Editability

// Makes the cell editable (keyboard and mouse) or read-only.
void SetEditable(MmcEditability& call, bool editable);
// The trimmed text of a cell of the sheet.
QString CellText(const MmcEditability& call, int row, int col);
// The trimmed value-list text of the MMC.
QString ItemText(MmcEditability& call, int id);

// The columns `cols` are read-only until the key cell (column keyCol of the row, or the cell to
// the left when keyCol is negative) holds something.
MmcEditabilityRule EditableOnceKeyed(std::initializer_list<int> cols, int keyCol);
// Every column but 1 waits for column 1.
void EditableOnceColumnOneHolds(MmcEditability& call);
// Editable in the given rows only, whatever the digit said.
MmcEditabilityRule EditableInRows(std::initializer_list<std::pair<int, int>> rows);
// A destination's text column is read-only when the number to its left is a station of the
// line types of row 1021 (such a station takes no text of its own); an empty cell is no station.
void EditableUnlessStationBeside(MmcEditability& call);

// ---- Value lists

// Builds a list as the rules describe it: a plain sequence joins its items, "start with" puts
// an item first, "append" adds "|" and the item (so a list built only by appending begins
// with "|" and also takes a typed value where the caller keeps it so).
class ListBuilder {
public:
    explicit ListBuilder(MmcValueList& call) : call_(call) {}

    QString t(int id) const;
    ListBuilder& plain(std::initializer_list<QString> items);
    ListBuilder& plainIds(std::initializer_list<int> ids);
    ListBuilder& startWith(const QString& item);
    ListBuilder& append(const QString& item);
    ListBuilder& appendIds(int from, int to);
    ListBuilder& appendNumbers(int from, int to, bool twoDigits = false);
    void done();

private:
    MmcValueList& call_;
    QString list_;
};

// The trimmed text of a cell of the sheet.
QString CellText(const MmcValueList& call, int row, int col);
// The card type of the port in column 0 (a port that is no number fails the list).
int CardOfRowPort(const MmcValueList& call);

} // namespace q40
