// MMC 807, the type table: types 0 to 13 as the columns of the first page (grdForm), type 14
// alone on the second (grdToll). A setting is stored as the value shown less 1; 255 is not set.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/800/group_800.h"
#include "mmc/800/texts_800.h"
#include "mmcapi/mmc_registry.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_grids.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

constexpr int kFirstPageText = 8723;     // the group entry of the types 0 to 13
constexpr int kSecondPageText = 8724;
constexpr int kSecondGridLeft = 90;      // the second grid in place of the first
constexpr int kSecondPageType = 14;
constexpr int kSharedRow = 11;           // a setting of the types from 10 on only
constexpr int kFirstTypeOfSharedRow = 10;
constexpr int kLastType = 13;            // its defaults are texts of their own
constexpr int kNotSet = 255;
constexpr int kLeftCentred = 1;

bool showsFirstPage(MmcContext& context)
{
    const ComboModel& group = context.sheet.cboGroup();
    const QString entry = context.group >= 0 && context.group < group.listCount() ? group.list(context.group) : QString();
    return vb::Trim(entry) == vb::Trim(LoadTitleString(kFirstPageText));
}

// The settings from setting1 on, one a row: on the first page from row 2 (a title row above
// them), on the second from row 1.
int fieldOfFirstPageRow(int row)
{
    return F807::setting1 + (row - 2);
}

int fieldOfSecondPageRow(int row)
{
    return F807::setting1 + (row - 1);
}

bool notSet(const QVariant& value)
{
    return value.isNull() || value.toInt() == kNotSet;
}

void alignLabels(GridModel& grid)
{
    if (grid.rows() <= grid.fixedRows())
        return;
    grid.select(grid.fixedRows(), 0, grid.rows() - 1, 0);
    grid.setFillStyle(int(FillStyle::Repeat));
    grid.setCellAlignment(kLeftCentred);
}

void fillTypeTable(MmcContext& context)
{
    if (showsFirstPage(context)) {
        GridModel& grid = context.grid();
        auto types = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 807 WHERE type <> 14"));
        grid.setRowHeightMin(0);
        grid.setRowHeight(0, 0);
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const int type = col - 1;
            grid.setTextMatrix(0, col, QString::number(type));
            types->findFirst(db::Criteria::eq(QStringLiteral("type"), type));
            for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
                if (row == kSharedRow && type < kFirstTypeOfSharedRow) {
                    grid.setTextMatrix(row, col, QString());
                    continue;
                }
                const QVariant value = types->noMatch() ? QVariant() : types->field(fieldOfFirstPageRow(row));
                const int defaultText = type == kLastType ? row + 129 : row - 1;
                grid.setTextMatrix(row, col, notSet(value) ? GetItemText(*context.itemDefault, defaultText) : QString::number(value.toInt() + 1));
            }
        }
        alignLabels(grid);
        return;
    }
    GridModel& toll = context.sheet.grdToll();
    auto type = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 807 WHERE type = 14"));
    for (int row = toll.fixedRows(); row < toll.rows(); ++row) {
        const QVariant value = type->eof() ? QVariant() : type->field(fieldOfSecondPageRow(row));
        toll.setTextMatrix(row, 1, notSet(value) ? GetItemText(*context.itemDefault, row + 20) : QString::number(value.toInt() + 1));
    }
    alignLabels(toll);
}

// What a setting cell stores: 255 when empty, else the number shown less 1. A cell that holds
// no number from 1 to 255 cannot be stored.
std::optional<int> storedSetting(const QString& cell)
{
    const QString text = vb::Trim(cell);
    if (text.isEmpty())
        return kNotSet;
    bool number = false;
    const int value = text.toInt(&number);
    if (!number || value < 1 || value > kNotSet)
        return std::nullopt;
    return value - 1;
}

bool refuseSetting()
{
    dialogs::dialogs().messageBox(LoadTitleString(texts800::SettingNotANumber), LoadTitleString(texts800::InputError),
                                  dialogs::MsgIcon::Critical);
    return false;
}

bool saveTypeTable(MmcContext& context)
{
    if (showsFirstPage(context)) {
        GridModel& grid = context.grid();
        auto types = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 807 WHERE type <> 14"));
        // Every value is checked before anything is written.
        std::vector<std::pair<int, std::vector<int>>> columns;
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            if (grid.colWidth(col) == 0)
                continue;   // a type the sheet does not show keeps its record
            std::vector<int> settings;
            for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
                const std::optional<int> value = storedSetting(grid.textMatrix(row, col));
                if (!value)
                    return refuseSetting();
                settings.push_back(*value);
            }
            columns.emplace_back(col - 1, settings);
        }
        for (const auto& [type, settings] : columns) {
            gDbConfig->execute(QStringLiteral("DELETE * FROM 807 WHERE type = ?"), {type});
            types->addNew();
            types->setField(F807::type, type);
            for (std::size_t k = 0; k < settings.size(); ++k)
                types->setField(fieldOfFirstPageRow(grid.fixedRows() + int(k)), settings[k]);
            types->update();
        }
        return true;
    }
    GridModel& toll = context.sheet.grdToll();
    std::vector<int> settings;
    for (int row = toll.fixedRows(); row < toll.rows(); ++row) {
        const std::optional<int> value = storedSetting(toll.textMatrix(row, 1));
        if (!value)
            return refuseSetting();
        settings.push_back(*value);
    }
    auto type = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 807 WHERE type = 14"));
    gDbConfig->execute(QStringLiteral("DELETE * FROM 807 WHERE type = 14"));
    type->addNew();
    type->setField(F807::type, kSecondPageType);
    for (std::size_t k = 0; k < settings.size(); ++k)
        type->setField(fieldOfSecondPageRow(toll.fixedRows() + int(k)), settings[k]);
    type->update();
    return true;
}

// The first page shows the main grid; the second page the second grid in its place.
void placeGrids(SheetSurface& sheet, int group)
{
    const bool typeTable = sheet.cboGroup().list(group).trimmed() == LoadTitleString(kFirstPageText).trimmed();
    sheet.grdForm().setVisible(typeTable);
    if (typeTable) {
        sheet.grdToll().setVisible(false);
        return;
    }
    if (!sheet.isFileSheet())
        sheet.grdToll().setLeft(kSecondGridLeft);
    sheet.grdToll().setVisible(true);
}

// The eight-row second grid with its labels.
void layOutSecondGrid(GridModel& toll)
{
    toll.setRows(9);
    toll.setCols(2);
    toll.setFixedRows(1);
    toll.setFixedCols(1);
    toll.setColWidth(0, 3000);
    toll.setColWidth(1, 1300);
    toll.setTextMatrix(0, 0, LoadTitleString(8289));
    toll.setTextMatrix(0, 1, LoadTitleString(8546));
    toll.setColAlignment(0, int(Alignment::CenterCenter));
    toll.setColAlignment(1, int(Alignment::CenterCenter));
    auto rs = OpenSheetTexts(807);
    for (int r = 1; r <= 8; ++r)
        toll.setTextMatrix(r, 0, GetItemText(*rs, 39 + r));
}

} // namespace

void RegisterTypeTableSheet()
{
    RegisterMmc(807, {.fill = fillTypeTable,
                      .save = saveTypeTable,
                      .layOut = [](SheetSurface& sheet, int, int) {
                          AddTextEntries(sheet.cboGroup(), kFirstPageText, kSecondPageText);
                          layOutSecondGrid(sheet.grdToll()); },
                      .placeGrids = placeGrids,
                      .printKeysAreColumns = true,
                      // The second page is the second grid.
                      .printedGrid = [](SheetSurface& sheet) -> GridModel& {
                          return sheet.cboGroup().listIndex() == 1 ? sheet.grdToll() : sheet.grdForm();
                      },
                      .rules = RulesOf807()});
}

} // namespace q40
