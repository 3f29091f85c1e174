/*
 * Replaces records by deleting the old ones and adding new ones from the grid's rows. One rewrite
 * deletes by the keys the rows show; the other clears a whole list, or one scope of it, and
 * numbers its entries afresh. In both, the deletes come before the first added record, so a
 * rewrite never removes what it has just written.
 */
#include "mmc/common/list_rewrites.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include <algorithm>
#include <vector>

namespace q40 {

namespace {

db::Database& configuration()
{
    if (!gDbConfig)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("no configuration is open"));
    return *gDbConfig;
}

QString tableOf(const MmcContext& context)
{
    return QString::number(context.mmc);
}

// A null or blank value does not parse as a number, so it is ordered as a text.
std::optional<double> numberOf(const QVariant& v)
{
    bool ok = false;
    const double n = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

} // namespace

bool KeyBefore(const QVariant& a, const QVariant& b)
{
    const auto na = numberOf(a);
    const auto nb = numberOf(b);
    if (na && nb)
        return *na < *nb;
    // Two texts are both nullopt and so compare equal here; only a number against a text differs.
    // The keys "A1", "10" and "2" come out as 2, 10, A1.
    if (na != nb)
        return na.has_value();   // numbers first
    return QString::compare(a.toString().trimmed(), b.toString().trimmed(), Qt::CaseInsensitive) < 0;
}

void RewriteShownKeys(MmcContext& context, const QString& keyField, const std::function<QVariant(int row)>& keyOfRow,
                      const std::function<void(int row, db::Recordset& record)>& writeRow)
{
    db::Database& db = configuration();
    const GridModel& grid = context.grid();
    const QString table = tableOf(context);
    QVariantList deleted;
    // Deleting is a pass of its own: if it alternated with adding, a second row with the same key
    // would delete the record just added for the first. Such rows share one delete but each add a
    // record. keyOfRow is asked again in the second pass and must give the same key there.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QVariant key = keyOfRow(row);
        if (!key.isValid() || deleted.contains(key))
            continue;
        deleted << key;
        db.execute(QStringLiteral("DELETE * FROM %1 WHERE %2 = ?").arg(table, keyField), {key});
    }
    auto records = db.openRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QVariant key = keyOfRow(row);
        if (!key.isValid())
            continue;
        records->addNew();
        records->setField(keyField, key);
        writeRow(row, *records);
        records->update();
    }
}

int RewriteCompactingList(MmcContext& context, const CompactingList& list)
{
    db::Database& db = configuration();
    const GridModel& grid = context.grid();
    const QString table = tableOf(context);

    std::vector<int> entries;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        if (list.isEntry(row))
            entries.push_back(row);
    if (list.sortKey) {
        // Sorts row numbers only and leaves the grid as it is; rows with equal keys keep their
        // sheet order.
        std::stable_sort(entries.begin(), entries.end(),
                         [&](int a, int b) { return KeyBefore(list.sortKey(a), list.sortKey(b)); });
    }

    if (list.scopeField.isEmpty())
        db.execute(QStringLiteral("DELETE * FROM %1").arg(table));
    else
        db.execute(QStringLiteral("DELETE * FROM %1 WHERE %2 = ?").arg(table, list.scopeField), {list.scopeValue});

    auto records = db.openRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
    // The scope value goes into each new record, the placeholder too, so that the next rewrite's
    // delete finds it.
    const auto begin = [&] {
        records->addNew();
        if (!list.scopeField.isEmpty())
            records->setField(list.scopeField, list.scopeValue);
    };
    // Counts up from 0 and ends as the number of entries: rows 1, 2 and 4 with keys 7, 3 and 5 are
    // written as rows 2, 4, 1 with numbers 0, 1, 2, and 3 is returned. A placeholder is not
    // counted and gets no number here.
    int number = 0;
    for (int row : entries) {
        begin();
        records->setField(list.numberField, number++);
        list.writeRow(row, *records);
        records->update();
    }
    if (entries.empty() && list.placeholder) {
        begin();
        list.placeholder(*records);
        records->update();
    }
    return number;
}

} // namespace q40
