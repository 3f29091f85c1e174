/*
 * Reads an import's data rows and gives a row writer what it needs to store them. forEachRow
 * screens each row, calls the writer and counts the outcome; the writer fetches cells by field
 * row, numbered from 1, and input_.fieldColumn turns that into a 0-based preview column. answer_
 * lasts for the whole run, so an All answer also settles later rows. Nothing is committed here:
 * exceptions pass through to the caller, which owns the transaction.
 */
#include "import/import_run.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"
#include "rules/code_page_check.h"
#include "rules/line_type.h"

namespace q40::import {

namespace {

constexpr int kTextListTooLong = 31705;   // "... more than "
constexpr int kTextListTooLongEnd = 31706; // " entries ..."
constexpr int kTextNoLineType = 31707;

} // namespace

ImportRun::ImportRun(db::Database& config, const ImportInput& input, const AskFunction& ask)
    : db_(config), input_(input), ask_(ask)
{
}

bool ImportRun::hasColumn(int fieldRow) const
{
    // Field row 0 turns into a huge index here, and the range tests reject it before the vector is
    // read.
    const size_t i = size_t(fieldRow - 1);
    return fieldRow >= 1 && i < input_.fieldColumn.size() && input_.fieldColumn[i] >= 0;
}

QString ImportRun::text(const QStringList& row, int fieldRow) const
{
    if (!hasColumn(fieldRow))
        return QString();
    // value() gives an empty text when the row is shorter than the mapped column, so ragged rows
    // need no check.
    return row.value(input_.fieldColumn[size_t(fieldRow - 1)]);
}

QString ImportRun::cell(const QStringList& row, int fieldRow) const
{
    return vb::Trim(text(row, fieldRow));
}

QString ImportRun::fieldName(int fieldRow) const
{
    return vb::Trim(input_.fieldNames.value(fieldRow - 1));
}

std::optional<Station> ImportRun::lookUpStation(const QString& number) const
{
    // The number is bound and compared as a whole text: "0201" is not "201".
    const QString column = input_.tenant == 1 ? QStringLiteral("tenant2_no") : QStringLiteral("tenant1_no");
    auto rs = db_.openRecordset(QStringLiteral("SELECT * FROM 724 WHERE ") + column + QStringLiteral(" = ?"), {number});
    if (rs->eof())
        return std::nullopt;
    const QVariant device = rs->field(F724::Device);
    // A Null device is stored as 255, the same value a default Station carries.
    return Station{rs->field(F724::port_no).toInt(), device.isNull() ? 255 : device.toInt()};
}

QList<int> ImportRun::deviceKinds(int lineType) const
{
    const auto kinds = LookupLineType(lineType);
    if (!kinds)
        throw ImportFailed(LoadTitleString(kTextNoLineType) + QString::number(lineType));
    return *kinds;
}

bool ImportRun::mayOverwrite(bool conflict, const QString& message)
{
    // The All answers come before the conflict test, so after No to all even a row that overwrites
    // nothing is left out.
    if (answer_ == AnswerYesToAll)
        return true;
    if (answer_ == AnswerNoToAll)
        return false;
    if (!conflict)
        return true;
    answer_ = ask_(message, true);
    return answer_ == AnswerYes || answer_ == AnswerYesToAll;
}

bool ImportRun::askReplace()
{
    // This replaces any earlier answer. A plain Yes or No does not settle later rows, so
    // mayOverwrite still asks about each conflict.
    answer_ = ask_(QString(), false);
    return answer_ == AnswerYes;
}

int ImportRun::fieldLength(const QString& table, int field, int limit) const
{
    const db::TableDef def = db_.tableDef(table);
    if (field < 0 || size_t(field) >= def.fields.size())
        return limit;
    const int size = def.fields[size_t(field)].size;
    // With limit 16, a declared size of 10 gives 10, while 20 or an undeclared 0 gives 16.
    return size > 0 && size < limit ? size : limit;
}

QVariant ImportRun::fitted(const QString& table, int field, const QString& text, int limit) const
{
    if (text.isEmpty())
        return QVariant();
    return text.left(fieldLength(table, field, limit));
}

QString ImportRun::unstorableCharacters(const QStringList& row) const
{
    QString cells;
    for (size_t i = 0; i < input_.fieldColumn.size(); ++i)
        cells += text(row, int(i) + 1);
    return rules::UnstorableCharacters(cells);
}

int ImportRun::tooLongColumn(const QStringList& row) const
{
    for (size_t i = 0; i < input_.fieldColumn.size(); ++i) {
        // The untrimmed text counts, blanks included: 255 characters pass, 256 do not. An unmapped
        // field row reads as empty, so its -1 is never returned as column 0.
        if (text(row, int(i) + 1).size() > kLongestCellText)
            return input_.fieldColumn[i] + 1;
    }
    return 0;
}

void ImportRun::forEachRow(const std::function<RowOutcome(const QStringList& row)>& write)
{
    for (int i = 0; i < rowCount(); ++i) {
        // Set before the row is checked or written, and left standing when the writer throws, so
        // the caller can name the failing row.
        currentRow_ = i;
        if (const int column = tooLongColumn(row(i)); column > 0) {
            result_.refused.push_back({i + 1, {}, column});
            continue;
        }
        const QString unstorable = unstorableCharacters(row(i));
        if (!unstorable.isEmpty()) {
            result_.refused.push_back({i + 1, unstorable});
            continue;
        }
        const RowOutcome outcome = write(row(i));
        if (outcome == RowOutcome::Written) {
            ++result_.written;
        } else {
            ++result_.skipped;
            // Written is 0 and has no slot: NoKey (1) counts in slot 0, Kept (4) in slot 3.
            ++result_.skippedFor[size_t(int(outcome) - 1)];
        }
    }
    // A database error after the loop, as in renumbering, is then not blamed on the last row.
    currentRow_ = -1;
}

void ImportRun::renumber(const QString& sql, const QVariantList& params, int entryField, int capacity)
{
    auto rs = db_.openRecordset(sql, params);
    const int count = rs->recordCount();
    // Checked before the first edit; a list of exactly capacity entries passes and gets 0 to
    // capacity - 1.
    if (count > capacity)
        throw ImportFailed(LoadTitleString(kTextListTooLong) + QString::number(capacity)
                           + LoadTitleString(kTextListTooLongEnd));
    int entry = 0;
    for (; !rs->eof(); rs->moveNext()) {
        rs->edit();
        rs->setField(entryField, entry++);
        rs->update();
    }
}

} // namespace q40::import
