// The statement translator and the criteria of record-set searches: any text as a statement or
// a criterion. Either is read or refused with the layer's error, never anything else.
#include "fuzz_targets.h"
#include "platform/db/criteria.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_translator.h"

namespace q40::fuzz {

namespace {

// The order is that of the cells in the rows FuzzStatements matches: port_no is cell 0, name 1,
// index 2.
const QStringList kFields = {QStringLiteral("port_no"), QStringLiteral("name"), QStringLiteral("index")};

// Looks a field up regardless of case, so "Port_No" gives 0. An unknown name throws DbError, which
// FuzzStatements takes as a refusal.
int fieldIndex(const QString& name)
{
    const int i = int(kFields.indexOf(name.toLower()));
    if (i < 0)
        throw db::DbError(db::DbErrorCode::NoSuchField, name);
    return i;
}

} // namespace

int FuzzStatements(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // Each half has its own try, so a text the translator refuses still reaches the criteria
    // parser. An exception of another type leaves the function and ends the run.
    try {
        db::translateJetSql(text);
    } catch (const db::DbError&) {
    }
    try {
        const db::Criteria criteria = db::Criteria::parse(text, {1, QStringLiteral("A"), QVariant()});
        const db::CriteriaMatcher matcher(criteria, fieldIndex);
        // One row of the expected types, one with nulls, and one with a number held as text, a
        // non-ASCII name and a fraction.
        for (const auto& row : {std::vector<QVariant>{272, QStringLiteral("Front desk"), 0},
                                std::vector<QVariant>{QVariant(), QVariant(), -1},
                                std::vector<QVariant>{QStringLiteral("12"), QStringLiteral("\u00e9"), 3.5}})
            matcher.matches(row);
    } catch (const db::DbError&) {
    }
    return 0;
}

void WriteStatementSeeds(const QString& folder)
{
    WriteSeed(folder, QStringLiteral("select"), "SELECT * FROM 724 WHERE port_no = ? ORDER BY index");
    WriteSeed(folder, QStringLiteral("make"), "SELECT port_no, [name] INTO 104 IN 'old.QVM' FROM 104;");
    WriteSeed(folder, QStringLiteral("update"), "UPDATE 806 SET card_id = 255, Default = True WHERE slot_no <> 3");
    WriteSeed(folder, QStringLiteral("create"), "CREATE TABLE 990 (addr SHORT, data TEXT(32), flag BIT)");
    // Mixes keyword case, parentheses, a null test, a negation and a placeholder.
    WriteSeed(folder, QStringLiteral("criteria"), "(port_no = 1 or name Is Not Null) And Not index >= ?");
    // Doubled quotes inside both quote styles: 'it''s' and "a""b".
    WriteSeed(folder, QStringLiteral("texts"), "name = 'it''s' OR name = \"a\"\"b\" & 'c'");
}

} // namespace q40::fuzz
