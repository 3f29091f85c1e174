// MMC 705: the system speed-dial list, one record per speed-dial number from gOptLimit25 on, as
// many numbers as the system record (port 9999) of table 606 allots in blocks of ten.
#include "core/globals.h"
#include "data/field_positions.h"
#include "import/import_run.h"
#include "mmc/700/import_700.h"
#include "mmc/common/speed_dial_import.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40::import {

namespace {
constexpr int kSystemRecord = 9999;
constexpr int kDefaultBlocks = 20;
constexpr int kDialLength = 24;
constexpr int kNameLength = 11;
} // namespace

void ImportSystemSpeedDials(ImportRun& run)
{
    const QString table = QStringLiteral("705");
    // This is the distance from the first number to the last, not the count: 20 blocks give 20 *
    // 10 - 1 = 199. The range check uses it as it stands, and a new record stores it plus 1.
    const int capacity = SpeedDialBlocks(run.db(), kSystemRecord, kDefaultBlocks) * 10 - 1;
    auto rs = run.db().openRecordset(QStringLiteral("SELECT * FROM 705"));
    const QString numberField = rs->fieldName(F705::spd_no);
    // The two constants are passed as fallback lengths; the lengths obtained here cut the cells
    // below.
    const int dialLength = run.fieldLength(table, F705::dial_text, kDialLength);
    const int nameLength = run.fieldLength(table, F705::name, kNameLength);

    // Each row ends in one outcome. The checks that refuse it come before any edit, so a refused
    // row leaves the table as it was.
    run.forEachRow([&](const QStringList& row) {
        const QString text = run.cell(row, 1);
        if (text.isEmpty() || !vb::IsNumeric(text))
            return RowOutcome::NoKey;
        const double number = vb::Val(text);
        // Both ends belong to the range: a capacity of 199 admits gOptLimit25 through gOptLimit25
        // + 199, which is 200 numbers.
        if (number < gOptLimit25 || number > gOptLimit25 + capacity)
            return RowOutcome::OutOfRange;
        // The texts are cut before they are compared with the stored ones, so a cell that differs
        // only beyond the field length raises no conflict.
        const QString name = run.cell(row, 2).left(nameLength);
        const QString dial = run.cell(row, 4).left(dialLength);
        rs->findFirst(db::Criteria::eq(numberField, number));
        // The number and the list length are written only to a new record; an existing one keeps
        // its own.
        if (rs->noMatch()) {
            rs->addNew();
            rs->setField(F705::spd_count, capacity + 1);
            rs->setField(F705::spd_no, number);
        } else {
            const QString storedDial = vb::Trim(rs->field(F705::dial_text).toString());
            const QString storedName = vb::Trim(rs->field(F705::name).toString());
            // A record without a dial text can be filled without a conflict. Otherwise a different
            // dial text conflicts, and so does a different name, unless the stored name is empty:
            // stored "123" without a name accepts "123" with any name.
            const bool conflict = !storedDial.isEmpty()
                                  && (dial != storedDial || (!storedName.isEmpty() && name != storedName));
            // Returning here, before edit(), keeps the stored record whole when the user's data
            // may not be overwritten.
            if (!run.mayOverwrite(conflict, run.fieldName(1) + QStringLiteral(" : ") + text))
                return RowOutcome::Kept;
            rs->edit();
        }
        // An empty name is stored as Null, and so is an empty dial text below.
        rs->setField(F705::name, name.isEmpty() ? QVariant() : QVariant(name));
        rs->setField(F705::port, ReferredPort(run, run.cell(row, 3)));
        rs->setField(F705::dial_text, dial.isEmpty() ? QVariant() : QVariant(dial));
        rs->update();
        return RowOutcome::Written;
    });
}

} // namespace q40::import
