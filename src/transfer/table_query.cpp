/*
 * Finds the MMC number of a wire item through TREE_TEXT in the reference database, then reads the
 * table named by that number in databases the caller passes in. HasTableData builds on
 * GetMmcOfMsg, while MakeSQL starts from the MMC number. CompareRecordsets walks two recordsets in
 * step, so its answer depends on the query fixing the row order, as the ORDER BY of MakeSQL does.
 * Database errors turn into 0, an empty text or false, except in HasTableData, where those from
 * the given file pass through.
 */
#include "transfer/table_query.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/db/database.h"

namespace q40::transfer {

namespace {

bool isEmptyText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

bool isNumber(const QVariant& v)
{
    const int type = v.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double
           || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Bool;
}

bool sameValue(const QVariant& f, const QVariant& w)
{
    // Null is settled before any conversion, because a null value would convert to 0 or to an
    // empty text and so match a real 0.
    if (f.isNull())
        return w.isNull() || isEmptyText(w);
    if (w.isNull())
        return isEmptyText(f);
    if (isNumber(f) && isNumber(w))
        return f.toDouble() == w.toDouble();
    // A number and a text differ even when they print alike: 5 against "5" is false, while 5
    // against 5.0 was already equal above.
    if (isNumber(f) != isNumber(w))
        return false;
    return f.toString() == w.toString();
}

} // namespace

int GetMmcOfMsg(int itemId)
{
    if (!gDbSheetInfo)
        return 0;
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT WHERE msg_id = ?"), {itemId});
        for (; !rs->eof(); rs->moveNext())
            if (IsRowApplicable(*rs))
                return rs->field(QStringLiteral("mmc_no")).toInt();
    } catch (const db::DbError&) {
    }
    return 0;
}

bool HasTableData(db::Database& file, int itemId)
{
    const int mmc = GetMmcOfMsg(itemId);
    if (mmc == 0)
        return false;
    auto rs = file.openRecordset(QStringLiteral("SELECT * FROM ") + QString::number(mmc));
    return !rs->eof();
}

QString MakeSQL(db::Database& file, int mmc)
{
    if (!gDbSheetInfo)
        return {};
    try {
        auto tree = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT WHERE mmc_no = ?"), {mmc});
        for (; !tree->eof(); tree->moveNext()) {
            if (!IsRowApplicable(*tree))
                continue;
            const QString table = QString::number(mmc);
            const db::TableDef def = file.tableDef(table);
            QStringList names;
            for (int i = 0; i < int(def.fields.size()) && i < kMaxOrderFields; ++i) {
                const QString name = def.fields[size_t(i)].name;
                // A bracket inside the name would end the quoting early, so the whole query is
                // given up instead of ordering by fewer fields.
                if (name.contains(QLatin1Char(']')) || name.contains(QLatin1Char('[')))
                    return {};
                names << QLatin1Char('[') + name + QLatin1Char(']');
            }
            if (names.isEmpty())
                return {};
            return QStringLiteral("SELECT * from ") + table + QStringLiteral(" ORDER BY ") + names.join(QStringLiteral(", "));
        }
    } catch (const db::DbError&) {
    }
    return {};
}

bool CompareRecordsets(db::Database& file, db::Database& work, const QString& sql,
                       const std::function<void(double)>& progress)
{
    const auto report = [&](double value) {
        if (progress)
            progress(value);
    };
    try {
        auto f = file.openRecordset(sql);
        auto w = work.openRecordset(sql);
        // Once the counts are known to be equal, this one bound serves both recordsets.
        const int count = f->recordCount();
        if (count == 0 && w->recordCount() == 0) {
            report(100);
            return true;
        }
        if (count != w->recordCount()) {
            report(100);
            return false;
        }
        f->moveFirst();
        w->moveFirst();
        for (int b = 0; b < count; ++b) {
            // Told before the record's fields are compared: with 4 records the steps are 25, 50,
            // 75 and 100, and a difference in the second record leaves it at 50.
            report(double(b + 1) / count * 100);
            if (f->fieldCount() != w->fieldCount())
                return false;
            // Fields are paired by position; their names are not compared.
            for (int e = 0; e < f->fieldCount(); ++e)
                if (!sameValue(f->field(e), w->field(e)))
                    return false;
            f->moveNext();
            w->moveNext();
        }
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace q40::transfer
