#pragma once
#include "mmcapi/sheet_surface.h"
#include "platform/db/recordset.h"
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// What the editing rules of one MMC say beyond the rule tables, as the MMC's description holds
// them (MmcProcs::rules, mmcapi/mmc_description.h): its after-edit checks, editability, value
// lists, typing and the values its line types accept. The editing rules (rules/mmc_rules.h) ask
// them; an MMC without a rule keeps what the tables decided.
namespace q40 {

// One call of the after-edit rule of an MMC.
struct MmcAfterEdit {
    SheetSurface& sheet;
    GridModel& grid;             // grdForm of the sheet
    int mmc;
    int row;
    int col;
    QString text;                // the new text, trimmed, as the after-edit event read it
    db::Recordset& valueList;    // the MMC's item_select rows, open for this call
    db::Recordset& defaultList;  // the MMC's item_default rows, open for this call
    int tenant;                  // the sheet's tenant index (lblIndex1)
    int entryTenant;             // the tenant selector's list index, 0 when none is chosen
};
using MmcAfterEditRule = std::function<void(MmcAfterEdit&)>;

// One edited cell, for the steps of an after-edit that open no list: the emptying of a cell,
// the check after a number passed its line type, the copy after an accepted edit.
struct MmcCellEdit {
    SheetSurface& sheet;
    GridModel& grid;             // grdForm of the sheet
    int mmc;
    int row;
    int col;
    QString text;                // the new text, trimmed
};
using MmcCellEditRule = std::function<void(MmcCellEdit&)>;

// A cell of grdForm was entered (row is the grid's row), before its editability is decided.
using MmcEnteredRule = std::function<void(SheetSurface& sheet, int row)>;

// One call of the editability rule of an MMC: it may set grid.editable() to 0 or 2. It runs
// after the KeyPressEdit rule set 2 for a cell with a digit above 0, and for the MMCs that
// take their per-MMC rule without a digit.
struct MmcEditability {
    SheetSurface& sheet;
    GridModel& grid;
    int mmc;
    int row;
    int col;
    db::Recordset& valueList;    // the MMC's item_select rows, open for this call
};
using MmcEditabilityRule = std::function<void(MmcEditability&)>;

// One call of the value list of an MMC: it writes grid's ComboList (which the before-edit
// event emptied). A failure leaves the cell without a list.
struct MmcValueList {
    SheetSurface& sheet;
    GridModel& grid;
    int mmc;
    int row;
    int col;
    int groupIndex;              // lblIndex2
    db::Recordset& valueList;    // the MMC's item_select rows, open for this call
};
using MmcValueListRule = std::function<void(MmcValueList&)>;

// One key typed into the open editor of a cell of grdForm.
struct MmcKey {
    SheetSurface& sheet;
    GridModel& grid;
    int mmc;
    int row;
    int col;
    int key;
    int bytes;                   // the editor's text before the key, in bytes of the code page
};
// True when the cell takes the key.
using MmcKeyFilter = std::function<bool(const MmcKey&)>;
// True when a cell of rule digit 4 takes the character.
using MmcKeySet = std::function<bool(int key)>;

// What a line type accepts besides the station numbers of its devices; what it does not
// accept it offers in the pick list.
enum class LineTypeExtra {
    GroupNumbers,     // the station numbers of the tenant's groups of the given types
    PNumbers,         // P1 to P12
    PNumbersAndBcd,   // P1 to P12, and a text beginning with B, C or D
    ExtraNumber,      // the number of the extra pick port
    ExtraNumberAndAbd,// that number, A, B and D
    StationNumbers,   // every number of the station number ranges
    Word,             // the line-type word
};
struct LineTypeValues {
    int lineType;     // the MMC's number, or the MMC's number followed by a digit
    std::optional<LineTypeExtra> extra;
    QList<int> groupTypes = {};   // for GroupNumbers
    QList<int> listHead = {};     // language texts the value list of its devices starts with
};

// What the cells of the second grid grdToll of an MMC's sheet take (the grid has no rule
// tables). Without them its cells cannot be typed into.
struct MmcSecondGrid {
    // A cell that is not fixed was entered: may make it editable.
    std::function<void(SheetSurface& sheet, int row, int col)> enterCell;
    // A key went down on the grid.
    std::function<void(SheetSurface& sheet)> keyDown;
    // The editor opens: may give the cell a value list.
    std::function<void(SheetSurface& sheet, int row, int col)> beforeEdit;
    // A key typed into the editor (Enter and Backspace pass before); without it every key is
    // refused, so that a value comes from the list.
    std::function<void(SheetSurface& sheet, int row, int col, int& keyAscii)> keyPress;
    // A changed, trimmed text: checks and applies it. False when the cell has no rule, which
    // leaves the sheet as it was; otherwise an accepted edit marks the sheet changed.
    std::function<bool(SheetSurface& sheet, int row, int col, const QString& text)> afterEdit;
};

// The editing rules of one MMC. Every member is optional.
struct MmcEditRules {
    // The MMC's own after-edit check: rule digit 6, digit 7 with a text, and every edit of a
    // cell without a digit when withoutDigit is set.
    MmcAfterEditRule afterEdit;
    // A cell of rule digit 7 was emptied: the cells that depend on it are cleared. Without it
    // the empty text is refused.
    MmcCellEditRule emptied;
    // A number passed its line type (rule digit 1).
    MmcCellEditRule numberAccepted;
    // An edit of a cell with a rule digit was accepted.
    MmcCellEditRule accepted;
    // A cell was entered.
    MmcEnteredRule entered;
    // Whether the entered cell may be edited, after the KeyPressEdit digit.
    MmcEditabilityRule editability;
    // The value list of BeforeEdit digit 4.
    MmcValueListRule valueList;
    // From this row on the value list is built also for cells without a BeforeEdit digit.
    std::optional<int> listWithoutDigitFrom;
    // Which keys a cell of KeyPressEdit digit 6 takes.
    MmcKeyFilter keys;
    // Which characters a cell of KeyPressEdit digit 4 takes; without it every character.
    MmcKeySet digitFourKeys;
    // Whether a pasted text of a digit-4 cell may hold those characters too (else digits only).
    bool pasteTakesDigitFourKeys = false;
    // A pasted text of a free-text cell is checked as a whole, not key by key.
    bool pasteChecksWholeText = false;
    // afterEdit, editability and keys run also for cells that have no rule digit.
    bool withoutDigit = false;
    // Per-row rule rows are keyed by the number the row shows in this column, not by the row.
    std::optional<int> rowKeyCol;
    // The MMC's line types that accept more than the numbers of their devices, or whose value
    // lists start with texts of their own.
    std::vector<LineTypeValues> lineTypes;
    // Language texts the MMC's sheet leaves out of the head of a device list (listHead).
    QList<int> leftOutOfListHeads;
    // The cells of the second grid.
    MmcSecondGrid secondGrid;
};

} // namespace q40
