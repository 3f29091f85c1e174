// MMC 104, 404 and 405: one text per station port (the station name, the trunk name, the
// trunk description), the station number turned into its port through the number plan.
#include "import/import_run.h"
#include "mmc/common/station_text_import.h"
#include "data/field_positions.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40::import {

namespace {
constexpr int kTextLength = 11;
// The three tables share one layout: the port, then its text.
static_assert(F104::port_no == F404::port_no && F104::port_no == F405::port_no);
static_assert(F104::name == F404::name && F104::name == F405::description);
constexpr int kPortField = F104::port_no;
constexpr int kTextField = F104::name;
} // namespace

void ImportStationTexts(ImportRun& run)
{
    const QString table = QString::number(run.input().mmc);
    const QList<int> kinds = run.deviceKinds(run.input().mmc);
    auto rs = run.db().openRecordset(QStringLiteral("SELECT * FROM ") + table);
    const QString portField = rs->fieldName(kPortField);
    const int length = run.fieldLength(table, kTextField, kTextLength);

    run.forEachRow([&](const QStringList& row) {
        const QString number = run.cell(row, 1);
        if (number.isEmpty() || !vb::IsNumeric(number))
            return RowOutcome::NoKey;
        const auto station = run.lookUpStation(number);
        if (!station || !kinds.contains(station->device))
            return RowOutcome::NoStation;
        // Compared as it will be stored, so that importing the same sheet again asks nothing.
        const QString incoming = run.cell(row, 2).left(length);
        rs->findFirst(db::Criteria::eq(portField, station->port));
        if (rs->noMatch()) {
            rs->addNew();
            rs->setField(kPortField, station->port);
        } else {
            const QVariant stored = rs->field(kTextField);
            const QString storedText = vb::Trim(stored.toString());
            if (!stored.isNull() && !storedText.isEmpty()) {
                const bool conflict = storedText != incoming;
                if (!run.mayOverwrite(conflict, run.fieldName(1) + QStringLiteral(" : ") + number))
                    return RowOutcome::Kept;
            }
            rs->edit();
        }
        rs->setField(kTextField, incoming.isEmpty() ? QVariant() : QVariant(incoming));
        rs->update();
        return RowOutcome::Written;
    });
}

} // namespace q40::import
