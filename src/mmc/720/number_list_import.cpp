// MMC 728: the system's list of numbers and their texts, merged by number and then numbered
// from 0 in number order.
#include "import/import_run.h"
#include "mmc/720/import_720.h"
#include "data/field_positions.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40::import {

namespace {
constexpr int kCapacity = 1500;
constexpr int kNumberLength = 14;
constexpr int kTextLength = 16;
} // namespace

void ImportNumberList(ImportRun& run)
{
    const QString table = QStringLiteral("728");
    auto rs = run.db().openRecordset(QStringLiteral("SELECT * FROM 728"));
    // The question comes up only when the table holds records; without a replace, the rows merge
    // into what is there.
    if (rs->recordCount() > 0 && run.askReplace())
        run.db().execute(QStringLiteral("DELETE * FROM 728"));

    const QString numberField = rs->fieldName(F728::number);
    const int numberLength = run.fieldLength(table, F728::number, kNumberLength);
    const int textLength = run.fieldLength(table, F728::name, kTextLength);
    run.forEachRow([&](const QStringList& row) {
        const QString number = run.cell(row, 1);
        if (number.isEmpty() || !vb::IsNumeric(number))
            return RowOutcome::NoKey;
        // The cut comes before the search, so numbers alike in their first numberLength characters
        // share one record and the later row overwrites the earlier: at 14, two 16-digit numbers
        // differing only in the last digit become one.
        const QString key = number.left(numberLength);
        rs->findFirst(db::Criteria::eq(numberField, key));
        if (rs->noMatch())
            rs->addNew();
        else
            rs->edit();
        rs->setField(F728::number, key);
        const QString text = run.cell(row, 2).left(textLength);
        // An empty text is stored as null, which also clears the text of a matched record.
        rs->setField(F728::name, text.isEmpty() ? QVariant() : QVariant(text));
        rs->update();
        return RowOutcome::Written;
    });

    // Added records get no entry_no in the loop, so this must run after it.
    run.renumber(QStringLiteral("SELECT * FROM 728 ORDER BY ") + numberField, {}, F728::entry_no, kCapacity);
}

} // namespace q40::import
