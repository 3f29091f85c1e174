#include "sheet/sheet_layout.h"
#include "core/card_lookup.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/db_error.h"
#include "sheet/layout_exceptions.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include <QDebug>
#include <QHash>
#include <exception>
#include <stdexcept>

namespace q40 {

namespace {

// Positions of a sheet_draw row.
constexpr int kPosSelectors = F_sheet_draw::selectors;
constexpr int kPosFixedCols = F_sheet_draw::fixed_cols;
constexpr int kPosFixedRows = F_sheet_draw::fixed_rows;
constexpr int kPosCols = F_sheet_draw::grid_cols;
constexpr int kPosRows = F_sheet_draw::grid_rows;
constexpr int kPosMerge = F_sheet_draw::merge;
constexpr int kPosSortCol = F_sheet_draw::sort_col;
constexpr int kPosFirstWidth = F_sheet_draw::width0;     // width of column 0; columns 0..48 have one
constexpr int kWidthColumns = F_sheet_draw::width48 - F_sheet_draw::width0 + 1;
constexpr int kPosFirstHeight = F_sheet_draw::height0;   // height of fixed row 0

constexpr int kTextTenantCaption = 300;
constexpr int kTextGroupCaption = 301;

// The first applicable sheet_draw row of an MMC, in table order.
std::unique_ptr<db::Recordset> findLayoutRow(int mmc)
{
    if (!gDbSheetInfo)
        return nullptr;
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM sheet_draw WHERE mmc_no = ?"), {mmc});
    for (; !rs->eof(); rs->moveNext()) {
        if (IsRowApplicable(*rs))
            return rs;
    }
    return nullptr;
}

// The titles of an MMC by text number, read once from its mmc_text rows: the first applicable
// row of a number in table order, in the current language (the value-list rule of GetItemText).
class SheetTexts {
public:
    explicit SheetTexts(int mmc)
    {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {mmc});
        for (; !rs->eof(); rs->moveNext()) {
            const int id = rs->field(QStringLiteral("text_id")).toInt();
            if (!texts_.contains(id) && IsRowApplicable(*rs))
                texts_.insert(id, GetFieldText(*rs));
        }
    }
    QString text(int id) const { return texts_.value(id); }

private:
    QHash<int, QString> texts_;
};

// A digit of a flag text: 0 for "0", a missing or a non-digit character.
int digitAt(const QString& flags, int index)
{
    if (index < 0 || index >= flags.size() || !flags.at(index).isDigit())
        return 0;
    return flags.at(index).digitValue();
}

int requiredNumber(const db::Recordset& rs, int position)
{
    const QVariant v = rs.field(position);
    if (v.isNull())
        throw std::runtime_error("sheet_draw: a grid size is Null");
    return v.toInt();
}

void layOutSelectors(SheetSurface& sheet, int mmc, const QString& flags, const SheetTexts& texts)
{
    sheet.cboTenant().clear();
    sheet.cboGroup().clear();
    const bool tenantShown = digitAt(flags, 0) != 0;
    const bool groupShown = digitAt(flags, 1) != 0;
    sheet.lblTenant().setVisible(tenantShown);
    sheet.cboTenant().setVisible(tenantShown);
    sheet.lblTenant().setCaption(texts.text(kTextTenantCaption));
    sheet.lblGroup().setVisible(groupShown);
    sheet.cboGroup().setVisible(groupShown);
    sheet.lblGroup().setCaption(texts.text(kTextGroupCaption));
    sheet.picDashBoard().refresh();

    ComboModel& tenants = sheet.cboTenant();
    if (const MmcProcs* procs = FindMmc(mmc); procs && procs->tenantEntries) {
        procs->tenantEntries(tenants);
    } else {
        tenants.addItem(QStringLiteral("1"));
        tenants.addItem(QStringLiteral("2"));
    }
    tenants.setText(tenants.list(0));
}

void layOutMerges(GridModel& grid, const QString& flags)
{
    const int mode = digitAt(flags, 0);
    if (mode == 0)
        return;
    grid.setMergeCells(mode);
    for (int c = 0; c < grid.cols(); ++c)
        grid.setMergeCol(c, digitAt(flags, 1 + c) != 0);
    for (int r = 0; r < grid.rows(); ++r)
        grid.setMergeRow(r, digitAt(flags, 1 + grid.cols() + r) != 0);
}

void layOutTitles(GridModel& grid, int mmc, const SheetTexts& texts)
{
    if (const MmcProcs* procs = FindMmc(mmc); procs && procs->layOutTitles) {
        procs->layOutTitles(grid, [&texts](int id) { return texts.text(id); });
        return;
    }
    // Numbered across: every cell of a fixed row, the fixed cells of a data row.
    int n = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        const int last = r < grid.fixedRows() ? grid.cols() : grid.fixedCols();
        for (int c = 0; c < last; ++c)
            grid.setTextMatrix(r, c, texts.text(n++));
    }
}

void layOutSizes(GridModel& grid, const db::Recordset& rs)
{
    for (int c = 0; c < grid.cols(); ++c) {
        const QVariant width = c < kWidthColumns ? rs.field(kPosFirstWidth + c) : QVariant();
        grid.setColWidth(c, width.isNull() ? kDefaultLayoutColWidth : width.toInt());
        grid.setColAlignment(c, int(Alignment::CenterCenter));
    }
    // The heights of the fixed rows stand between the widths and the applicability fields.
    const int heightFields = rs.fieldIndex(QStringLiteral("country")) - kPosFirstHeight;
    for (int r = 0; r < grid.rows(); ++r) {
        if (r >= grid.fixedRows()) {
            grid.setRowHeight(r, kDataRowHeight);
            continue;
        }
        const QVariant height = r < heightFields ? rs.field(kPosFirstHeight + r) : QVariant();
        if (height.isNull())
            throw std::runtime_error("sheet_draw: a fixed row has no height");
        grid.setRowHeight(r, height.toInt());
    }
}

} // namespace

void Draw_SheetOfMmc(int mmc, int tenant, int group)
{
    // The port and card tables are read once for the whole sheet, not once a row.
    const CardLookupScope cards;
    // The reference tables and the configuration are read under one lock each for the whole
    // sheet, not one lock per cell.
    const db::ReadSnapshot reference(gDbSheetInfo.get());
    const db::ReadSnapshot configuration(gDbConfig.get());
    SheetSurface* sheet = gActiveSheet;
    if (!sheet)
        return;
    std::unique_ptr<db::Recordset> layout;
    try {
        layout = findLayoutRow(mmc);
    } catch (const db::DbError& e) {
        qWarning("sheet_draw of MMC %d cannot be read: %s", mmc, e.what());
    }
    if (!layout) {
        ShowTextMessage(SheetText::NoLayout, SheetText::NoLayoutTitle, dialogs::MsgIcon::Information);
        return;
    }

    GridModel& grid = sheet->grdForm();
    try {
        const SheetTexts texts(mmc);
        layOutSelectors(*sheet, mmc, layout->field(kPosSelectors).toString(), texts);

        grid.setRedraw(false);
        grid.setFixedCols(requiredNumber(*layout, kPosFixedCols));
        grid.setFixedRows(requiredNumber(*layout, kPosFixedRows));
        grid.setCols(requiredNumber(*layout, kPosCols));
        grid.setRows(requiredNumber(*layout, kPosRows));
        grid.setWordWrap(true);
        layOutMerges(grid, layout->field(kPosMerge).toString());
        layOutTitles(grid, mmc, texts);
        layOutSizes(grid, *layout);
        const QVariant sortCol = layout->field(kPosSortCol);
        gSortColumn = sortCol.isNull() ? 255 : uint8_t(sortCol.toInt());
        grid.setRedraw(true);
        layout.reset();

        if (HasLayoutException(mmc))
            Draw_SheetOfMmc_Exception(mmc, tenant, group);
    } catch (const std::exception& e) {
        qWarning("Layout of MMC %d failed: %s", mmc, e.what());
        grid.setRows(grid.fixedRows());
        grid.setRedraw(true);
        ShowTextMessage(SheetText::NoLayout, SheetText::NoLayoutTitle, dialogs::MsgIcon::Information);
        return;
    }
    Set_SheetOfMmc(mmc, tenant, group);
}

} // namespace q40
