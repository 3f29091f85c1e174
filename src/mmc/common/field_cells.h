#pragma once
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

// The declared cell every sheet of declared columns uses: one cell shown from one field, or from
// a run of fields, through a codec (core/net_codecs.h for the network ones). The same
// declaration fills the cell and saves it, so a sheet's fill and save cannot disagree on a
// field. The cells a group uses again and again are presets (cell_presets.h, and the trunk
// group's trunk_cells.h).
//
// Two engines walk the declarations:
//   item sheets: one record shown down a value column, a declaration per row;
//   list sheets: one record per data row, a declaration per column (the per-port rows of
//   port_sheet.h and trunk_rows.h among them).
// A declaration may apply only from or up to a database version; outside it the cell is
// neither written by the fill nor read by the save. An item sheet may also show a row only in
// some countries or on one page of the group selector (ShowApplicableRows); such a row is still
// filled and saved.
//
// Reading is total: a field that is Null, out of range or beyond the record shows the cell's
// not-set text. Writing refuses a text the field cannot take (SaveRefusal naming the cell), so
// the save dispatcher rolls the whole save back.
namespace q40 {

enum class FieldCodec {
    Option,     // byte code, shown as the value-list text of code + base; Null and 255 not set
    Number,     // byte number shown as stored; Null and 255 not set
    Value,      // a number of any width shown as stored; only Null is not set
    Text,       // a text field, shown trimmed (or as stored: keepBlanks)
    Port,       // 16-bit port shown as its station number in the sheet's tenant; Null and -1 not set
    Address,    // four octet fields, dotted; any Null octet is not set
    Word,       // 16-bit stored signed and shown unsigned (-1 shows 65535); only Null is not set
    Pair,       // 16-bit number in two byte fields, high first; notSetValue names its not-set value
    Quad,       // 32-bit number in four byte fields, most significant first; a Null field adds nothing
    Hex,        // six byte fields as twelve hex digits, Null as FF
    Version,    // one byte, "major.minor"
    ByteText,   // a text kept as a run of byte fields (runLength), padded with runPad
    // Forgiving and version codecs of the IP station sheets (MMC 840-867), docs/IP_SHEETS.md:
    HexLoose,       // six byte fields as twelve hex digits, Null as FF; saved pair by pair, a
                    // character that is no hex digit (or missing) counting 0
    Bits,           // a byte as eight "0"/"1", bit 7 first; saved by weights (a non-digit counts 0)
    DecimalVersion, // two byte fields major, minor shown "V04.11"; either Null or 255 not set
    HexVersion,     // a 16-bit word shown by its hex digits "V4.11" (0x0411); Null and -1 not set
    HexVersionPadded, // the same word shown "V" & leading decimal digits of its first two of four
                      // hex digits & "." & the last two; saved like HexVersion
    // Codecs of the per-port sheets:
    ListCode,       // byte code, shown as the value-list text of code + base; Null and 255 not set;
                    // a text is read within the ten texts from base first (CodeOfListText)
    StationOnly,    // Port, read back from a station number only (the all-stations text stores -1)
    PortOrDigits,   // 16-bit port or packed digits (core/port_or_digits.h); Null and -1 not set; a
                    // cell still showing its stored word keeps it; a text no word holds refuses
};

// How a Number or Value cell reads its text.
enum class NumberReading {
    Decimal,        // the text's decimal value (Number: rounded, refused outside a byte)
    LeadingDigits,  // the digits the text starts with, blanks skipped ("12ab" 12, "x" 0), less
                    // the shown offset; a value its field cannot hold fails at the database
    LeadingNumber,  // the same with a sign allowed ("-3" -3)
};

// What a value that is not set shows.
struct NotSetShows {
    enum class Kind { Empty,
                      ListText,
                      DefaultText,
                      ColumnDefault,
                      LanguageText,
                      Literal };
    Kind kind = Kind::Empty;
    int textId = 0;
    QString literal;
};
inline NotSetShows ShowsEmpty() { return {}; }
inline NotSetShows ShowsListText(int textId) { return {NotSetShows::Kind::ListText, textId, {}}; }
inline NotSetShows ShowsDefaultText(int textId) { return {NotSetShows::Kind::DefaultText, textId, {}}; }
// List sheets: the default text numbered by the cell's own column.
inline NotSetShows ShowsColumnDefault() { return {NotSetShows::Kind::ColumnDefault, 0, {}}; }
// A language text: a cell that still shows it is saved as emptied (it names "not set").
inline NotSetShows ShowsLanguageText(int textId) { return {NotSetShows::Kind::LanguageText, textId, {}}; }
inline NotSetShows ShowsLiteral(const QString& text) { return {NotSetShows::Kind::Literal, 0, text}; }

struct FieldCell {
    int at = 0;                        // the row (item sheets) or the column (list sheets)
    int field = 0;                     // the field, the first of a run
    FieldCodec codec = FieldCodec::Value;
    int base = 0;                      // Option: the text-number base
    NotSetShows notSet;                // what a value not set shows
    QVariant emptyStores;              // what an emptied cell stores (Null: the codec's not-set value)
    int minVersion = 0;                // the cell is used from this database version ...
    int maxVersion = 99999;            // ... up to this one
    bool keepBlanks = false;           // Text: shown as stored, blanks kept
    int runLength = 0;                 // ByteText: fields of the run
    int runPad = 0;                    // ByteText: code after the text
    std::optional<int> notSetValue;    // Number/Value/Pair: a stored value that also means not set
    std::vector<int> countries;        // the row is shown in these countries only (empty: every one)
    int page = -1;                     // ... on this page of the group selector only (-1: every page)
    // ---- options of the IP station sheets (docs/IP_SHEETS.md)
    std::optional<NotSetShows> noRecord; // what the cell shows without a record (none: notSet)
    int minCode = 0;                   // Option: codes outside minCode..maxCode show notSet
    int maxCode = 254;
    int scale = 1;                     // Number: shown times scale, saved divided by it
    bool byteNotSet = false;           // Pair: either byte 255 (or Null) is not set
    bool readOnly = false;             // shown only: the save leaves its fields alone
    bool storeAsTyped = false;         // Text: saved untrimmed (a cell of blanks still stores "")
    // ---- options of the wireless sheets (docs/WIRELESS_SHEETS.md)
    bool onOff = false;                // Option: any code but 0 shows code 1 (an on/off byte)
    int shownOffset = 0;               // Number: shown plus the offset, saved less it
    // ---- options of the per-port sheets (port_sheet.h, trunk_rows.h)
    NumberReading reading = NumberReading::Decimal; // Number, Value: how a text is read
    bool zeroNotSet = false;           // Value: a stored 0 is not set as well
    bool notSetTextEmpties = false;    // a cell still showing the not-set text stores as emptied
    int savedFromVersion = 0;          // filled whenever it applies, saved only from this version on
    // A reading of its own, for the few cells no codec reads: the value a trimmed text that is
    // not empty stores (the codec still shows the cell).
    std::function<QVariant(MmcContext&, const QString& text)> ownReading;
};

// Null as a value an emptied cell stores.
inline QVariant StoresNull() { return QVariant(QMetaType::fromType<int>()); }

// Whether the declaration is used (filled and saved) at the database version in hand.
bool FieldCellApplies(const FieldCell& cell);
// Whether the declaration is saved at the database version in hand.
bool FieldCellSaved(const FieldCell& cell);
// Whether an item sheet shows the declaration's row: it applies, in the country in hand, on the
// page (group index) shown. A row that is not shown keeps its value and is saved all the same.
bool FieldCellShown(const FieldCell& cell, int page);
// Item sheets: hides the rows that are not shown (height 0) and shows the others at
// `shownHeight`. Rows without a declaration are left alone.
void ShowApplicableRows(MmcContext& context, const std::vector<FieldCell>& cells, int shownHeight = 350);

// The text of a cell from the current record of `record` (null: no record, the not-set text).
QString FieldCellText(MmcContext& context, const FieldCell& cell, const db::Recordset* record);
// Stores a cell's text (trimmed) into the pending record. An emptied cell stores emptyStores,
// or the codec's own not-set value: Option and ListCode 255 less the base, Number 255, Port,
// StationOnly, PortOrDigits and Word -1, Address and Value Null, Text the empty text. A run of
// fields (Address, Quad, Pair) and a PortOrDigits word keep what they hold while the cell still
// shows it. A text the codec refuses throws SaveRefusal naming the cell at (row, col).
void StoreFieldCell(MmcContext& context, const FieldCell& cell, const QString& cellText, db::Recordset& record,
                    int row, int col);

// ---- item sheets: a declaration per row, the values in `valueCol`. A row whose fields the record
// lacks (the table of an older version) is hidden, and no cell stores into fields the record lacks.
void FillItemCells(MmcContext& context, const db::Recordset* record, int valueCol, const std::vector<FieldCell>& cells);
void StoreItemCells(MmcContext& context, db::Recordset& record, int valueCol, const std::vector<FieldCell>& cells);

// ---- list sheets: a declaration per column, one record per row
void FillRowCells(MmcContext& context, int row, const db::Recordset* record, const std::vector<FieldCell>& cells);
void StoreRowCells(MmcContext& context, int row, db::Recordset& record, const std::vector<FieldCell>& cells);

// ---- records
// The table's first record (current), or null when it has none.
const db::Recordset* FirstRecord(db::Recordset& table);
// The first record whose `keyField` equals `key` (current), or null when none does.
const db::Recordset* KeyedRecord(db::Recordset& table, const QString& keyField, const QVariant& key);
// Keyed edit: edits the record of `key`, or adds one with the key set; `write` sets the other
// fields; the record is stored.
void EditKeyedRecord(db::Recordset& table, const QString& keyField, const QVariant& key,
                     const std::function<void(db::Recordset& record)>& write);
// Delete and rewrite: every record of the MMC's table is deleted (only when it has one); the
// caller then adds the new ones with AddRecord.
void DeleteAllRecords(MmcContext& context);
void AddRecord(db::Recordset& table, const std::function<void(db::Recordset& record)>& write);

} // namespace q40
