// MMC 823: the items of one class of service, one row per item of the MMC's item list (drawn by
// the layout: column 0 the item's Id, 1 its text, 2 its default). The group selector chooses the
// class by its entry's text (classes 1 to 30, or the entry for all classes), not by the entry's
// position, so a selector that lists only some classes still reads and writes the class shown.
// Which settings are choices and which numbers is the shared rule of core/class_settings.h.
#include "core/applicability.h"
#include "core/class_settings.h"
#include "core/lang.h"
#include "core/rounding.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/texts_820.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_grids.h"
#include "sheet/exception_lists.h"
#include "sheet/save_refusal.h"
#include <array>

namespace q40 {

namespace {

constexpr int kIdCol = 0;
constexpr int kDefaultCol = 2;
constexpr int kValueCol = 3;
constexpr int kClasses = 30;
constexpr int kSettings = 54;
constexpr int kNotSetText = 11;

// The class the selector's entry names: nullopt for the all-classes entry, -1 when the entry
// names no class.
struct ChosenClass {
    bool all = false;
    int cls = -1;
};

ChosenClass chosenClass(MmcContext& context)
{
    const ComboModel& selector = context.sheet.cboGroup();
    if (context.group < 0 || context.group >= selector.listCount())
        return {};
    const QString entry = vb::Trim(selector.list(context.group));
    if (entry == vb::Trim(LoadTitleString(texts820::AllClasses)))
        return {true, -1};
    bool ok = false;
    const int number = entry.toInt(&ok);
    if (!ok || number < 1 || number > kClasses)
        return {};
    return {false, number - 1};
}

int idOfRow(const GridModel& grid, int row)
{
    return int(vb::Val(grid.textMatrix(row, kIdCol)));
}

// A setting below 48 that is not set shows text 11; one from 48 (a number, or the choice of
// setting 50 in older files) shows the item's default of column 2.
void fillClassItems(MmcContext& context)
{
    GridModel& grid = context.grid();
    const ChosenClass chosen = chosenClass(context);
    const db::Recordset* record =
        chosen.cls >= 0 ? KeyedRecord(context.table(), QStringLiteral("cos_no"), chosen.cls) : nullptr;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int id = idOfRow(grid, row);
        const ClassSettingKind kind = KindOfClassSetting(id);
        FieldCell cell = {.at = kValueCol, .field = F823::setting_1 + id, .codec = kind.choice ? FieldCodec::Option : FieldCodec::Number, .base = kind.base};
        const bool showsDefault = id >= kFirstNumberClassSetting;
        if (!showsDefault)
            cell.notSet = ShowsListText(kNotSetText);
        const QString value = FieldCellText(context, cell, record);
        grid.setTextMatrix(row, kValueCol, value.isEmpty() && showsDefault ? grid.textMatrix(row, kDefaultCol) : value);
    }
}

// The 54 settings of the sheet; a setting without a row stays not set.
std::array<int, kSettings> settingsOfSheet(MmcContext& context)
{
    GridModel& grid = context.grid();
    std::array<int, kSettings> settings;
    settings.fill(kOptionNotSet);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int id = int(roundHalfEven(vb::Val(grid.textMatrix(row, kIdCol))));
        if (id < 0 || id >= kSettings)
            RefuseCell(CellName(grid, row, kIdCol), LoadTitleString(31102).arg(grid.textMatrix(row, kIdCol)));
        const QString text = vb::Trim(grid.textMatrix(row, kValueCol));
        const ClassSettingKind kind = KindOfClassSetting(id);
        if (kind.choice) {
            settings[size_t(id)] = OptionCode(context, text, kind.base);
        } else {
            const double n = roundHalfEven(vb::Val(text));
            if (n < 0 || n > kOptionNotSet)
                RefuseCell(CellName(grid, row, kValueCol), LoadTitleString(31101).arg(text));
            settings[size_t(id)] = int(n);
        }
    }
    return settings;
}

void writeSettings(db::Recordset& record, const std::array<int, kSettings>& settings)
{
    for (int s = 0; s < kSettings; ++s)
        record.setField(F823::setting_1 + s, settings[size_t(s)]);
}

bool saveClassItems(MmcContext& context)
{
    const ChosenClass chosen = chosenClass(context);
    if (!chosen.all && chosen.cls < 0)
        throw SaveRefusal(LoadTitleString(texts820::NoClassEntry));
    const std::array<int, kSettings> settings = settingsOfSheet(context);
    db::Recordset& table = context.table();
    if (chosen.all) {
        DeleteAllRecords(context);
        for (int cls = 0; cls < kClasses; ++cls) {
            AddRecord(table, [&](db::Recordset& record) {
                record.setField(F823::cos_no, cls);
                writeSettings(record, settings);
            });
        }
        return true;
    }
    EditKeyedRecord(table, QStringLiteral("cos_no"), chosen.cls,
                    [&](db::Recordset& record) { writeSettings(record, settings); });
    return true;
}

} // namespace

void RegisterClassItemSheet()
{
    RegisterMmc(823, {.fill = fillClassItems,
                      .save = saveClassItems,
                      .layOut = [](SheetSurface& sheet, int mmc, int) {
                          LayOutItemRows(sheet.grdForm(), mmc);
                          AddNumberEntries(sheet.cboGroup(), 1, 30, PartialFilter::ByNumberLessOne);
                          AddAllEntry(sheet.cboGroup(), -1);
                      },
                      .rules = RulesOf823()});
}

} // namespace q40
