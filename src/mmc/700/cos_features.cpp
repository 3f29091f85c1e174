// The class-of-service features (701): one class, or all 30 at once, page by page of the
// features that item_info lists for MMC 701.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "core/request_list.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include <vector>

namespace q40 {

using namespace mmc700;

namespace {

// Lists one page of features for the chosen class of service and writes the settings in column 2
// back to table 701. The registration hands these functions to the sheet: classEntries fills the
// tenant selector, and the text chosen there decides, in fill and save alike, which class is meant
// or whether all are. The page index picks a FeaturePage, whose base must be the same in both
// directions, since a setting is stored as its list id less that base.
constexpr int kClasses = 30;
constexpr int kAllClassesText = 8612;
constexpr int kCountryWithoutFeature1 = 1;

// The features of each page (group index) and the value-list base of their settings.
struct FeaturePage {
    // An SQL condition on the id of item_info, set into the query as text, so it must stay a
    // complete expression. The ranges do not overlap, and ids above 248 fall on no page.
    const char* where;
    int base;
};
const FeaturePage& pageOf(int group)
{
    static const FeaturePage pages[] = {
        {"id < 100", 0},
        {"id >= 100 and id < 180", 0},
        {"id >= 180 and id < 230", 0},
        {"id >= 230 and id < 248", 0},
        {"id = 248", 10},
    };
    // An index outside 0-3, a negative one included, gives the last page, so the array is not
    // overrun: 2 gives ids 180-229, while 4 and -1 both give id 248 with base 10.
    return pages[group >= 0 && group < 4 ? group : 4];
}

bool allClassesChosen(MmcContext& context)
{
    return context.sheet.cboTenant().list(context.tenant) == LoadTitleString(kAllClassesText);
}

// The class is read from the entry's text because classEntries can leave entries out, so a
// position need not match a class. The text "5" gives cos_no 4. The result counts only when
// allClassesChosen is false.
int classOfSheet(MmcContext& context)
{
    return int(CellValue(context.sheet.cboTenant().list(context.tenant))) - 1;
}

void fillFeatures(MmcContext& context)
{
    GridModel& grid = context.grid();
    const FeaturePage& page = pageOf(context.group);
    const bool allClasses = allClassesChosen(context);
    auto settings = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 701 WHERE tenant_no = 0 and cos_no = ?"), {classOfSheet(context)});
    auto features = gDbSheetInfo->openRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 701 and (%1))").arg(QLatin1String(page.where)));
    grid.setRows(grid.fixedRows());
    for (; !features->eof(); features->moveNext()) {
        if (!IsRowApplicable(*features))
            continue;
        const int id = features->field(QStringLiteral("id")).toInt();
        // Feature 1 gets no row in this country unless gOptOn5 is set. Save walks the grid rows,
        // so a feature left out here keeps its stored setting.
        if (id == 1 && gCountryId == kCountryWithoutFeature1 && !gOptOn5)
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(id));
        grid.setTextMatrix(row, 1, GetFieldText(*features));
        QString setting;
        if (allClasses) {
            // With all classes chosen the stored settings are not consulted. The rows open on item
            // 1 at base 0, or on item 10 on the last page, and a save writes what is shown to all
            // 30 classes.
            setting = GetItemText(*context.itemSelect, page.base == 0 ? 1 : page.base);
        } else {
            const bool found = FindKeyedRecord(*settings, {{QStringLiteral("feat_no"), id}});
            setting = CodeText(context, found ? settings->field(F701::setting) : QVariant(), page.base);
        }
        grid.setTextMatrix(row, 2, setting);
    }
    // Without a data row the range would end above its own start.
    if (grid.rows() > grid.fixedRows()) {
        grid.select(grid.fixedRows(), 1, grid.rows() - 1, 1);
        grid.setFillStyle(1);
        grid.setCellAlignment(1);
    }
}

bool saveFeatures(MmcContext& context)
{
    GridModel& grid = context.grid();
    const FeaturePage& page = pageOf(context.group);
    std::vector<int> classes;
    if (allClassesChosen(context)) {
        for (int c = 0; c < kClasses; ++c)
            classes.push_back(c);
    } else {
        classes.push_back(classOfSheet(context));
    }
    db::Recordset& table = context.table();
    for (const int cos : classes) {
        // Records are written by key and nothing is deleted, so the features of other pages keep
        // their settings. With all classes chosen, 20 rows make 600 writes.
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            const RecordKeys keys = {{QStringLiteral("tenant_no"), 0}, {QStringLiteral("cos_no"), cos}, {QStringLiteral("feat_no"), CellValue(grid.textMatrix(row, 0))}};
            WriteKeyedRecord(table, keys, [&](db::Recordset& record) {
                const QString cell = grid.textMatrix(row, 2);
                record.setField(F701::setting, IsBlank(cell) ? 0 : CodeOfCell(context, cell, page.base));
            });
        }
    }
    return true;
}

// The tenant selector lists the classes of service the system has, the last entry standing for
// all of them.
void classEntries(ComboModel& tenants)
{
    // The loop runs one past the classes: 0-29 become "1" to "30", and 30 is the entry for all,
    // which the request list can leave out like a class.
    for (int k = 0; k <= kClasses; ++k) {
        if (IsInRequestList(k))
            tenants.addItem(k == kClasses ? LoadTitleString(kAllClassesText) : QString::number(k + 1));
    }
}

} // namespace

void RegisterCosFeatureSheet()
{
    RegisterMmc(701, {.fill = fillFeatures,
                      .save = saveFeatures,
                      .layOut = TextEntries(8711, 8715),
                      .tenantEntries = classEntries,
                      // The partial setting offers the classes 01-30 and the entry for all.
                      .partialSetting = true,
                      .partialItems = PartialSettingItems{.count = 30, .digits = 2, .allEntry = true},
                      .rules = RulesOf701()});
}

} // namespace q40
