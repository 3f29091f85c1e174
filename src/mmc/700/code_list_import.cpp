// MMC 707 and 708: the authorisation and account codes of a tenant, merged by code and then
// numbered from 0 in code order.
#include "import/import_run.h"
#include "mmc/700/import_700.h"
#include "data/field_positions.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40::import {

namespace {

struct CodeList {
    int longest;
    int shortest;    // a shorter code is stored as Null
    int capacity;    // entries the list holds
};

constexpr CodeList kAuthorisationCodes{10, 4, 450};
constexpr CodeList kAccountCodes{12, 0, 1000};
// The authorisation codes (707) and the account codes (708) share their leading fields.
static_assert(F707::tenant_no == F708::tenant_no && F707::auth_code == F708::code);
static_assert(F707::entry_no == F708::entry_no);
constexpr int kCodeField = F707::auth_code;
constexpr int kClassField = F707::cos;   // 707 only
constexpr int kHighestClass = 30;

} // namespace

void ImportCodeList(ImportRun& run)
{
    const int mmc = run.input().mmc;
    const bool authorisation = mmc == 707;
    const CodeList& list = authorisation ? kAuthorisationCodes : kAccountCodes;
    const QString table = QString::number(mmc);
    const int tenant = run.tenant();

    auto rs = run.db().openRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE tenant_no = ?"),
                                     {tenant});
    if (rs->recordCount() > 0 && run.askReplace())
        run.db().execute(QStringLiteral("DELETE * FROM ") + table + QStringLiteral(" WHERE tenant_no = ?"), {tenant});

    const QString codeField = rs->fieldName(kCodeField);
    const int longest = run.fieldLength(table, kCodeField, list.longest);
    run.forEachRow([&](const QStringList& row) {
        const QString code = run.cell(row, 1);
        if (code.isEmpty() || !vb::IsNumeric(code))
            return RowOutcome::NoKey;
        // Searched as stored: cut to the field, and a code too short to keep finds the
        // tenant's record whose code is Null.
        const QVariant stored = code.size() < list.shortest ? QVariant() : QVariant(code.left(longest));
        rs->findFirst(stored.isNull() ? db::Criteria::isNull(codeField) : db::Criteria::eq(codeField, stored));
        if (rs->noMatch()) {
            rs->addNew();
            rs->setField(F707::tenant_no, tenant);
        } else {
            rs->edit();
        }
        rs->setField(kCodeField, stored);
        if (authorisation) {
            const QString cls = run.cell(row, 2);
            const double value = cls.isEmpty() ? 0 : vb::Val(cls);
            // A class below 1 (or no number) stores 0, as one above the highest does.
            rs->setField(kClassField, value >= 1 && value <= kHighestClass ? value - 1 : 0);
        }
        rs->update();
        return RowOutcome::Written;
    });

    run.renumber(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE tenant_no = ? ORDER BY ") + codeField,
                 {tenant}, F707::entry_no, list.capacity);
}

} // namespace q40::import
