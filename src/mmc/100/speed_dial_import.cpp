// MMC 105: the speed-dial entries of each station, by port and speed-dial number; a station
// holds as many numbers as table 606 allots it in blocks of ten.
#include "data/field_positions.h"
#include "import/import_run.h"
#include "mmc/100/import_100.h"
#include "mmc/common/speed_dial_import.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40::import {

namespace {
constexpr int kDigitsLength = 11;
constexpr int kNameLength = 24;
constexpr int kDefaultBlocks = 1;
} // namespace

// Works through the rows with one open recordset on table 105. Each row passes all its checks, and
// any question about overwriting, before addNew or edit runs, so a row that is turned down leaves
// the table as it was.
void ImportSpeedDials(ImportRun& run)
{
    const QString table = QStringLiteral("105");
    const QList<int> kinds = run.deviceKinds(105);
    auto rs = run.db().openRecordset(QStringLiteral("SELECT * FROM 105"));
    const QString portField = rs->fieldName(F105::port_no);
    const QString numberField = rs->fieldName(F105::spd_no);
    const int digitsLength = run.fieldLength(table, F105::digits, kDigitsLength);
    const int nameLength = run.fieldLength(table, F105::name, kNameLength);

    run.forEachRow([&](const QStringList& row) {
        const QString number = run.cell(row, 1);
        if (number.isEmpty() || !vb::IsNumeric(number))
            return RowOutcome::NoKey;
        const auto station = run.lookUpStation(number);
        if (!station || !kinds.contains(station->device))
            return RowOutcome::NoStation;
        const int port = station->port;
        // Entries count from 0, so the top one is one below the total: 2 blocks allow 0 to 19, and
        // 20 is out of range.
        const int highest = SpeedDialBlocks(run.db(), port, kDefaultBlocks) * 10 - 1;
        const double entry = vb::Val(run.text(row, 2));
        if (entry < 0 || entry > highest)
            return RowOutcome::OutOfRange;

        // Cut to the field lengths before the comparison below, so that an over-long cell is
        // compared in the form in which it would be stored.
        const QString digits = run.cell(row, 3).left(digitsLength);
        const QString name = run.cell(row, 5).left(nameLength);
        rs->findFirst(db::Criteria::eq(portField, port) && db::Criteria::eq(numberField, entry));
        if (rs->noMatch()) {
            rs->addNew();
            rs->setField(F105::port_no, port);
            // The count is the size of the whole list, not this entry's position: with 2 blocks
            // each new record holds 20.
            rs->setField(F105::entry_count, highest + 1);
            rs->setField(F105::spd_no, entry);
        } else {
            const QVariant storedDigits = rs->field(F105::digits);
            const QString storedText = vb::Trim(storedDigits.toString());
            bool conflict = false;
            // Only a record with digits can conflict; one with blank digits is filled in without a
            // conflict even if it has a name. A blank stored name does not count either: the same
            // digits with a new name are no conflict, while different digits are.
            if (!storedDigits.isNull() && !storedText.isEmpty()) {
                const QString storedName = vb::Trim(rs->field(F105::name).toString());
                conflict = storedText != digits || (!storedName.isEmpty() && storedName != name);
            }
            const QString message = run.fieldName(1) + QStringLiteral(" : ") + number + run.fieldName(2)
                                    + QStringLiteral(" : ") + run.cell(row, 2);
            if (!run.mayOverwrite(conflict, message))
                return RowOutcome::Kept;
            rs->edit();
        }
        // Empty texts are stored as Null, so a blank cell clears what an existing record held.
        rs->setField(F105::digits, digits.isEmpty() ? QVariant() : QVariant(digits));
        rs->setField(F105::station, ReferredPort(run, run.cell(row, 4)));
        rs->setField(F105::name, name.isEmpty() ? QVariant() : QVariant(name));
        rs->update();
        return RowOutcome::Written;
    });
}

} // namespace q40::import
