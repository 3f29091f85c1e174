/*
 * Finds the rule digit and parameter of one cell in a rule table. LookupCellRule walks the MMC's
 * rows, settles on the first applicable one and reads the digit at the cell's position; later rows
 * are not consulted, even when that digit is 0 or missing. RowKeyOf supplies the row key that
 * callers pass in, which matters only for tables keyed per row.
 */
#include "rules/rule_lookup.h"
#include "core/applicability.h"
#include "data/field_positions.h"
#include "rules/config_access.h"
#include "rules/mmc_rules.h"
#include "rules/rule_text.h"
#include "platform/grid/grid_model.h"
#include "platform/vb/runtime.h"

namespace q40::rules {

namespace {

// The three rule tables share one layout.
static_assert(F_AfterEdit::keying == F_BeforeEdit::keying && F_AfterEdit::keying == F_KeyPressEdit::keying);
static_assert(F_AfterEdit::rules == F_BeforeEdit::rules && F_AfterEdit::rules == F_KeyPressEdit::rules);
static_assert(F_AfterEdit::param1 == F_BeforeEdit::param1 && F_AfterEdit::param1 == F_KeyPressEdit::param1);
// One set of field numbers serves the three tables; the assertions above stop the build if their
// layouts drift apart.
constexpr int kKeyingField = F_AfterEdit::keying;
constexpr int kRuleStringField = F_AfterEdit::rules;
constexpr int kFirstParameterField = F_AfterEdit::param1;   // position 1
constexpr int kMaxPosition = 255;

QString tableName(RuleTable table)
{
    switch (table) {
    case RuleTable::AfterEdit: return QStringLiteral("AfterEdit");
    case RuleTable::BeforeEdit: return QStringLiteral("BeforeEdit");
    case RuleTable::KeyPressEdit: return QStringLiteral("KeyPressEdit");
    }
    return {};
}

} // namespace

CellRule LookupCellRule(RuleTable table, int mmc, int rowKey, int col)
{
    // The MMC's rows in table order; the first applicable one is the MMC's rule row.
    auto rs = ReferenceDb().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE mmc_no = ?").arg(tableName(table)),
                                          {mmc});
    CellRule rule;
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        // Set before the digit is read, so a caller can tell a row without a rule for this cell
        // from no row at all.
        rule.hasRow = true;
        const QVariant rules = rs->field(kRuleStringField);
        if (rules.isNull())
            throw db::DbError(db::DbErrorCode::Generic,
                              QStringLiteral("%1 of MMC %2 has no rule string").arg(tableName(table)).arg(mmc));
        const bool perRow = rs->field(kKeyingField).toInt() != 0;
        // Positions count from 1, string indexes from 0. With per-column keying, column 3 gives
        // position 4; in the rule string "0102" that is index 3, digit 2, and the parameter comes
        // from kFirstParameterField + 3.
        const int position = (perRow ? rowKey : col) + 1;
        const QString digits = rules.toString();
        // A rule string may be shorter than the grid: cells beyond its end have no rule. The lower
        // bound catches negative keys.
        if (position < 1 || position > kMaxPosition || position > digits.size())
            return rule;
        const QChar c = digits.at(position - 1);
        // A character other than a digit also means no rule.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return rule;
        rule.digit = c.unicode() - '0';
        if (rule.digit > 0) {
            const QVariant parameter = rs->field(kFirstParameterField + position - 1);
            rule.parameter = parameter.isNull() ? QString() : parameter.toString();
        }
        return rule;
    }
    return rule;
}

int RowKeyOf(const GridModel& grid, int mmc, int row, KeyReading reading)
{
    const std::optional<int> keyCol = EditRulesOfMmc(mmc).rowKeyCol;
    if (!keyCol)
        return row;
    const QString key = grid.textMatrix(row, *keyCol);
    // For the text "12a" the lenient reading gives 12, where the strict one throws.
    return reading == KeyReading::Strict ? vb::CInt(key) : int(LeadingNumber(key));
}

} // namespace q40::rules
