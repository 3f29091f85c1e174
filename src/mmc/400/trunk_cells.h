#pragma once
#include "mmc/common/leading_numbers.h"
#include "mmc/common/mmc_context.h"
#include "mmc/common/option_cells.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// The cells of the trunk sheets (MMC 400-499 and 4251), each a pair of conversions: a stored
// value to the text the sheet shows, and a trimmed cell text back to the value to store. A
// sheet declares its columns as (column, field, cell); the port-row engine of trunk_rows.h
// walks them.
namespace q40 {

// "Not set": Null or 255 in a byte field, Null or -1 in a 16-bit field.
bool IsTrunkByteNotSet(const QVariant& stored);
bool IsTrunkWordNotSet(const QVariant& stored);

// One cell kind of a trunk sheet.
struct TrunkCell {
    // The text of a stored value (the row's port has a record).
    std::function<QString(MmcContext&, const QVariant& stored, int col)> show;
    // The value a trimmed cell text stores.
    std::function<QVariant(MmcContext&, const QString& text, int col)> store;
    // The text of a row whose port has no record; unset: what a field that is not set shows.
    std::function<QString(MmcContext&, int col)> noRecord;
    // A cell that still shows what its stored value (not Null) shows keeps that value: for a cell
    // whose texts do not name every value on their own.
    bool unchangedKeepsStored = false;

    QString showNoRecord(MmcContext& context, int col) const
    {
        return noRecord ? noRecord(context, col) : show(context, QVariant(), col);
    }
};

// What an option field that is not set (Null or 255) shows.
enum class NotSetShows { CodeZero, ColumnDefault, Empty };

// Code cell: the value-list text of base + code; a code without a text shows an empty cell.
// A text back gives its text number less the base, 255 less the base when no text matches; an
// emptied cell stores `emptyStores` when the sheet names a value for it.
TrunkCell CodeCell(int base = 0, NotSetShows notSet = NotSetShows::CodeZero, std::optional<int> emptyStores = {});
// Station cell: a port shown as its station number in the sheet's tenant (port 2000 as the
// all-stations text). Back: -1 for an empty cell or the no-station text, 2000 for the
// all-stations text, else the port of the number (-1 when none has it).
TrunkCell StationCell();
// Text cell: shown trimmed; stored trimmed, an emptied cell as the empty text.
TrunkCell TextCell();
// Number cell: a byte shown as stored + `shownOffset`. Not set shows `notSetText`; a cell
// showing the value-list text of code 0 (where `codeZeroIsNotSet`) and an emptied cell store
// `emptyStores`; any other text its leading number less the offset. A result the field cannot
// hold fails the save.
struct NumberCellRule {
    int shownOffset = 0;
    QString notSetText;              // used when notSetShowsCodeZero is false
    bool notSetShowsCodeZero = false;
    bool codeZeroIsNotSet = false;
    int emptyStores = 255;
};
TrunkCell NumberCell(NumberCellRule rule);
// Plain number cell: the stored number as it is (255 included), Null as "0"; back the leading
// number of the text, an emptied cell 0. A number the field cannot hold fails the save.
TrunkCell PlainNumberCell();
// The same cell kind, but a port without a record shows the column's default text.
TrunkCell WithColumnDefaultWithoutRecord(TrunkCell cell);
// Port-or-digits cell (16-bit): PortOrDigitsText shows a value (a port with a station number in
// the tenant as that number, any other value as its packed digits). Back: an emptied cell stores
// -1, an unchanged cell its stored value, any other text PortOrDigitsWordOf; a text that cannot
// be stored refuses the save (TrunkCellRefused).
TrunkCell PortOrDigitsCell();

// A sheet column shown from one field of the port's record.
struct TrunkColumn {
    int col;
    int field;
    TrunkCell cell;
    int fromVersion = 0;        // filled and saved only from this database version (x100) on
    int savedFromVersion = 0;   // filled whenever the layout draws it, saved only from this version on
};

// A cell text that its field cannot take: the save refuses the sheet, naming the cell and
// giving this reason.
class TrunkCellRefused : public std::runtime_error {
public:
    explicit TrunkCellRefused(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// The same cell in every value column from FixedCols to Cols - 1, column c from field c - 1.
std::vector<TrunkColumn> EveryValueColumn(const GridModel& grid, const TrunkCell& cell);

} // namespace q40
