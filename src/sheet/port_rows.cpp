#include "sheet/port_rows.h"
#include "core/applicability.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/request_list.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "sheet/sheet_globals.h"
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace q40 {

namespace {

constexpr int kPortRowHeight = 350;

// The device codes of the MMC's first applicable LineType row; empty without one.
std::vector<int> deviceCodesOf(int mmc)
{
    std::vector<int> codes;
    if (!gDbSheetInfo)
        return codes;
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ?"), {mmc});
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        const int count = rs->field(1).toInt();
        for (int i = 0; i < count && 2 + i < rs->fieldCount(); ++i)
            codes.push_back(rs->field(2 + i).toInt());
        break;
    }
    return codes;
}

// The cards whose ports are never listed as stations of a sheet (the trunk-side module cards).
bool isExcludedCard(int card)
{
    if (gCountryId == 1)
        return card == 50 || card == 51;
    return card == 48 || card == 49;
}

} // namespace

std::vector<PortRow> PortRowsOfMmc(int mmc, int tenant)
{
    std::vector<PortRow> rows;
    try {
        const std::vector<int> codes = deviceCodesOf(mmc);
        if (codes.empty() || !gDbConfig)
            return rows;
        QStringList terms;
        QVariantList bound;
        for (int code : codes) {
            terms << QStringLiteral("device = ?");
            bound << code;
        }
        auto ports = gDbConfig->openRecordset(
            QStringLiteral("SELECT * FROM 724 WHERE %1 ORDER BY port_no").arg(terms.join(QStringLiteral(" or "))), bound);
        const int numberField = tenant == 1 ? 3 : 2;
        for (; !ports->eof(); ports->moveNext()) {
            const int port = ports->field(0).toInt();
            const QString number = ports->field(numberField).toString().trimmed();
            if (number.isEmpty() || !IsInRequestList(port) || isExcludedCard(GetCardOfPort(port)))
                continue;
            rows.push_back({port, number});
        }
    } catch (const std::exception&) {
        // The list ends where it failed.
    }
    return rows;
}

void CheckDeviceOfMmc(int mmc, int tenant)
{
    SheetSurface* sheet = gActiveSheet;
    if (!sheet)
        return;
    GridModel& grid = sheet->grdForm();
    const std::vector<PortRow> rows = PortRowsOfMmc(mmc, tenant);
    try {
        grid.clear(ClearWhere::Scrollable, ClearWhat::Data);
        grid.setRows(grid.fixedRows());
        for (const PortRow& port : rows) {
            const int row = grid.rows();
            grid.setRows(row + 1);
            grid.setRowHeight(row, kPortRowHeight);
            grid.setTextMatrix(row, 0, QString::number(port.port));
            grid.setTextMatrix(row, 1, port.number);
        }
    } catch (const std::exception&) {
        // The layout ends where it failed; the rows added so far stay.
    }
}

} // namespace q40
