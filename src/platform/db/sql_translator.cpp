/*
 * Turns one statement written for the older engine into SQLite text plus a description of its
 * parts. The source is split into tokens and classified by its first words. CREATE TABLE is parsed
 * straight into a table definition, while SELECT ... INTO has its target cut out of the token list
 * so that a plain SELECT remains. The other tokens pass one by one through a translator that tells
 * keywords from field names by their neighbours and the current clause, collects typed output
 * pieces and joins them at the end. Finished translations are kept per thread under the exact
 * source text.
 */
#include "platform/db/sql_translator.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_tokens.h"
#include "platform/db/text_compare.h"
#include <QHash>
#include <QSet>
#include <vector>

namespace q40::db {

namespace {

using detail::isNameToken;
using detail::isSymbol;
using detail::isWord;
using detail::Token;

[[noreturn]] void syntaxError(const QString& sql, const QString& problem) { detail::syntaxError("statement", sql, problem); }

// Words that are always part of the statement's structure, never field names in this program.
const QSet<QString>& structuralWords()
{
    // clang-format off
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"),   QStringLiteral("WHERE"),  QStringLiteral("AND"),
        QStringLiteral("OR"),     QStringLiteral("NOT"),    QStringLiteral("IS"),     QStringLiteral("NULL"),
        QStringLiteral("LIKE"),   QStringLiteral("BETWEEN"), QStringLiteral("IN"),    QStringLiteral("INTO"),
        QStringLiteral("DISTINCT"), QStringLiteral("HAVING"), QStringLiteral("VALUES"), QStringLiteral("AS"),
        QStringLiteral("UNION"),  QStringLiteral("EXISTS"), QStringLiteral("JOIN"),   QStringLiteral("INNER"),
        QStringLiteral("OUTER"),  QStringLiteral("ON"),     QStringLiteral("ESCAPE"),
    };
    // clang-format on
    return words;
}

// Functions that may appear in the program's SQL, with the original names mapped to SQLite's.
QString functionName(const QString& upper)
{
    // clang-format off
    static const QHash<QString, QString> names = {
        {QStringLiteral("COUNT"), QStringLiteral("count")}, {QStringLiteral("SUM"), QStringLiteral("sum")},
        {QStringLiteral("MIN"), QStringLiteral("min")},     {QStringLiteral("MAX"), QStringLiteral("max")},
        {QStringLiteral("AVG"), QStringLiteral("avg")},     {QStringLiteral("ABS"), QStringLiteral("abs")},
        {QStringLiteral("LEN"), QStringLiteral("length")},  {QStringLiteral("UCASE"), QStringLiteral("upper")},
        {QStringLiteral("LCASE"), QStringLiteral("lower")}, {QStringLiteral("NZ"), QStringLiteral("ifnull")},
    };
    // clang-format on
    return names.value(upper);
}

// The part of the statement being translated, held once per parenthesis level. Two values steer
// decisions: From makes a number after a comma a table name, and OrderBy brings in the text
// collation and allows ASC and DESC. The others matter because entering them ends those two.
enum class Clause { None,
                    SelectList,
                    From,
                    Where,
                    OrderBy,
                    GroupBy,
                    Having,
                    Set,
                    Values,
                    Other };

// Translates one token list in a single pass: the translate methods append pieces to out_, and
// join() turns these into text. The output and the two flags at the end are not cleared by run(),
// so an object serves for one statement only.
class Translator {
public:
    Translator(const QString& source, std::vector<Token> tokens) : source_(source), t_(std::move(tokens)) {}

    // The loop moves i_ on by one token, and a translate method that consumes further tokens
    // itself moves i_ past them first. An unclosed "(" shows at the end as a surplus clause entry;
    // a ")" too many is caught earlier, in translateSymbol.
    QString run(TranslatedSql::Kind kind, bool* hasOrderBy)
    {
        kind_ = kind;
        // The bottom entry stands for the level outside all parentheses, so a size of 1 means top
        // level here and in the checks further down.
        clauses_.assign(1, Clause::None);
        for (i_ = 0; i_ < t_.size(); ++i_)
            translateToken();
        if (clauses_.size() != 1)
            syntaxError(source_, QStringLiteral("parentheses do not match"));
        if (hasOrderBy)
            *hasOrderBy = topOrderBy_;
        return join();
    }

private:
    // The kind is stored beside the text so that later tests can tell a keyword from other output.
    // Function names and the COLLATE clause also count as Keyword.
    enum class Out { Keyword,
                     Identifier,
                     Literal,
                     Symbol };
    struct Emitted {
        QString text;
        Out kind;
    };

    void put(const QString& text, Out kind) { out_.push_back({text, kind}); }
    // The comparison is exact. Statement keywords are put out in upper case, so the word asked for
    // must be in upper case too.
    bool lastIsKeyword(const char* word) const
    {
        return !out_.empty() && out_.back().kind == Out::Keyword && out_.back().text == QLatin1String(word);
    }
    bool lastIsSymbol(const char* symbol) const
    {
        return !out_.empty() && out_.back().kind == Out::Symbol && out_.back().text == QLatin1String(symbol);
    }
    Clause& clause() { return clauses_.back(); }

    // A bare number names a table right after these words and in a FROM list.
    bool atTablePosition() const
    {
        // In "SELECT 724 FROM 724" the first number follows SELECT and stays a number, while the
        // second follows FROM and becomes "724" in quotes.
        for (const char* w : {"FROM", "JOIN", "INTO", "UPDATE", "TABLE"}) {
            if (lastIsKeyword(w))
                return true;
        }
        if (kind_ == TranslatedSql::Kind::Other && lastIsKeyword("TO"))
            return true;
        // In "FROM 1, 2" both numbers are tables. The clause test keeps a number after a comma in
        // a select list or an ORDER BY a plain number.
        return clauses_.back() == Clause::From && lastIsSymbol(",");
    }

    // Puts out the word and, if it opens a clause, moves the current parenthesis level into that
    // clause. Words such as AND, JOIN or ON leave the clause as it is.
    void keyword(const QString& upper)
    {
        put(upper, Out::Keyword);
        // BY is absent because its clause depends on whether ORDER or GROUP came before it;
        // translateWord sets that one itself.
        static const QHash<QString, Clause> starts = {
            {QStringLiteral("SELECT"), Clause::SelectList},
            {QStringLiteral("FROM"), Clause::From},
            {QStringLiteral("WHERE"), Clause::Where},
            {QStringLiteral("HAVING"), Clause::Having},
            {QStringLiteral("SET"), Clause::Set},
            {QStringLiteral("VALUES"), Clause::Values},
        };
        const auto it = starts.find(upper);
        if (it != starts.end())
            clause() = *it;
    }

    void identifier(const QString& name)
    {
        // The name goes out first, so lastBefore(1, ...) below sees the piece just ahead of it:
        // BY, a comma or the dot of a qualified field.
        put(quoteIdentifier(name), Out::Identifier);
        // A plain field in ORDER BY sorts texts without regard to case, as the original engine does.
        if (clause() == Clause::OrderBy && (lastBefore(1, "BY") || lastBefore(1, ",") || lastBefore(1, "."))) {
            const size_t next = i_ + 1;
            // The name must also be the whole sort term. "ORDER BY a DESC" gets the collation
            // between "a" and DESC, while in "ORDER BY a + b" neither name does: a is followed by
            // "+", and b comes after it. An explicit COLLATE also stops a second one from being
            // added.
            const bool termEnds = next >= t_.size() || isSymbol(t_, next, ",") || isSymbol(t_, next, ")")
                                  || isWord(t_, next, "ASC") || isWord(t_, next, "DESC");
            if (termEnds)
                put(QStringLiteral("COLLATE %1").arg(QLatin1String(kTextCollation)), Out::Keyword);
        }
    }

    // The emitted token `back` places before the newest one has the text `text`.
    bool lastBefore(size_t back, const char* text) const
    {
        // The size test comes first because the index is unsigned and would wrap around when fewer
        // pieces have been put out.
        return out_.size() > back && out_[out_.size() - 1 - back].text == QLatin1String(text);
    }

    void translateToken()
    {
        const Token& tok = t_[i_];
        switch (tok.type) {
        case Token::Type::Text:
            put(quoteTextLiteral(tok.text), Out::Literal);
            return;
        case Token::Type::Name:
            identifier(tok.text);
            return;
        case Token::Type::Param:
            // Placeholders pass through unchanged and in order, so values can be bound in the
            // order of the translated text.
            put(tok.text, Out::Literal);
            return;
        case Token::Type::Number:
            if (atTablePosition())
                identifier(tok.text);
            else
                put(tok.text, Out::Literal);
            return;
        case Token::Type::Symbol:
            translateSymbol(tok.text);
            return;
        case Token::Type::Word:
            translateWord(tok.text);
            return;
        }
    }

    void translateSymbol(const QString& s)
    {
        // The tokenizer has already dropped a trailing ";", so one that arrives here is refused.
        if (s == QLatin1String(";"))
            syntaxError(source_, QStringLiteral("only one statement at a time"));
        if (s == QLatin1String("*") && kind_ == TranslatedSql::Kind::Delete && lastIsKeyword("DELETE"))
            return;  // "DELETE * FROM"
        if (s == QLatin1String("(")) {
            put(s, Out::Symbol);
            // A parenthesis starts without a clause, so a comma inside a function call in a FROM
            // or ORDER BY list does not count as that list's separator. A subquery sets its own
            // clause with its SELECT, and the ")" brings the outer one back.
            clauses_.push_back(Clause::None);
            return;
        }
        if (s == QLatin1String(")")) {
            // Popping the bottom entry would leave clause() with nothing to refer to.
            if (clauses_.size() == 1)
                syntaxError(source_, QStringLiteral("parentheses do not match"));
            clauses_.pop_back();
        }
        put(s == QLatin1String("&") ? QStringLiteral("||") : s, Out::Symbol);
    }

    // The tests run from special to general and the first match wins. A word that no test claims
    // ends as a quoted identifier in the last line, which is how names such as index or key remain
    // usable as fields.
    void translateWord(const QString& word)
    {
        const QString upper = word.toUpper();
        const bool first = i_ == 0;
        auto nextIs = [&](const char* w) { return isWord(t_, i_ + 1, w); };

        // DELETE, UPDATE, INSERT, DROP, ALTER and CREATE are keywords only as the first token;
        // further on they are treated as names.
        if (first && (upper == QLatin1String("SELECT") || upper == QLatin1String("DELETE") || upper == QLatin1String("UPDATE") || upper == QLatin1String("INSERT") || upper == QLatin1String("DROP") || upper == QLatin1String("ALTER") || upper == QLatin1String("CREATE"))) {
            keyword(upper);
            return;
        }
        if (kind_ == TranslatedSql::Kind::Delete && lastIsKeyword("DELETE") && isSymbol(t_, i_ + 1, ".")
            && isSymbol(t_, i_ + 2, "*")) {
            // Skips the "." and the "*", and the loop in run() then steps past them to FROM. The
            // word itself is not put out either, so "DELETE t.* FROM t" becomes DELETE FROM "t".
            i_ += 2;  // "DELETE t.* FROM t"
            return;
        }
        // A field called True or False has to be written in brackets, because bracketed names go
        // straight to identifier() and do not pass through here.
        if (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE")) {
            put(upper == QLatin1String("TRUE") ? QStringLiteral("-1") : QStringLiteral("0"), Out::Literal);
            return;
        }
        if (upper == QLatin1String("DISTINCTROW")) {
            keyword(QStringLiteral("DISTINCT"));
            return;
        }
        if (upper == QLatin1String("SELECT") || structuralWords().contains(upper)) {
            keyword(upper);
            return;
        }
        if ((upper == QLatin1String("ORDER") || upper == QLatin1String("GROUP")) && nextIs("BY")) {
            keyword(upper);
            return;
        }
        if (upper == QLatin1String("BY") && (lastIsKeyword("ORDER") || lastIsKeyword("GROUP"))) {
            // Has to be read before keyword() runs, since after that BY is the last piece and
            // ORDER can no longer be seen.
            const bool order = lastIsKeyword("ORDER");
            keyword(upper);
            clause() = order ? Clause::OrderBy : Clause::GroupBy;
            // An ORDER BY inside parentheses sorts only a subquery and says nothing about the
            // order of the whole result.
            if (order && clauses_.size() == 1)
                topOrderBy_ = true;
            return;
        }
        // Right after BY or a comma the word must be a field name. In "ORDER BY desc DESC" the
        // first desc is quoted and given the collation, and the second is the direction.
        if ((upper == QLatin1String("ASC") || upper == QLatin1String("DESC")) && clause() == Clause::OrderBy
            && !lastIsKeyword("BY") && !lastIsSymbol(",")) {
            keyword(upper);
            return;
        }
        if (upper == QLatin1String("ALL") && (lastIsKeyword("UNION") || lastIsKeyword("SELECT"))) {
            keyword(upper);
            return;
        }
        // Without JOIN or OUTER behind it, the word is an ordinary name.
        if ((upper == QLatin1String("LEFT") || upper == QLatin1String("RIGHT")) && (nextIs("JOIN") || nextIs("OUTER"))) {
            keyword(upper);
            return;
        }
        // Only the first SET of an UPDATE is the keyword: in "UPDATE t SET set = 1" the second one
        // is quoted as a field.
        if (upper == QLatin1String("SET") && kind_ == TranslatedSql::Kind::Update && !setSeen_) {
            setSeen_ = true;
            keyword(upper);
            return;
        }
        if (upper == QLatin1String("TABLE") && (lastIsKeyword("DROP") || lastIsKeyword("ALTER") || lastIsKeyword("CREATE"))) {
            keyword(upper);
            return;
        }
        if (upper == QLatin1String("IF") && lastIsKeyword("TABLE") && (nextIs("EXISTS") || nextIs("NOT"))) {
            keyword(upper);
            return;
        }
        // In statements of kind Other, such as ALTER TABLE, these four words are keywords wherever
        // they stand, so a field with such a name needs brackets there.
        if (kind_ == TranslatedSql::Kind::Other
            && (upper == QLatin1String("RENAME") || upper == QLatin1String("TO") || upper == QLatin1String("ADD")
                || upper == QLatin1String("COLUMN"))) {
            keyword(upper);
            return;
        }
        // Takes the next token along, because the name of a collation would otherwise be quoted
        // and treated as a field.
        if (upper == QLatin1String("COLLATE") && i_ + 1 < t_.size()) {
            keyword(upper);
            ++i_;
            put(t_[i_].text, Out::Keyword);  // the collation's own name
            return;
        }
        // Only a known function becomes a call; for other words functionName gives an empty
        // string. The table test keeps "INSERT INTO count (a)" writing to a table called count.
        if (isSymbol(t_, i_ + 1, "(")) {
            const QString function = functionName(upper);
            if (!function.isEmpty() && !atTablePosition()) {
                put(function, Out::Keyword);
                return;
            }
        }
        identifier(word);
    }

    // A sign that follows an operator, a "(", a "," or a keyword belongs to the number after it.
    bool isUnarySign(size_t k) const
    {
        if (out_[k].kind != Out::Symbol || (out_[k].text != QLatin1String("-") && out_[k].text != QLatin1String("+")))
            return false;
        // In "a - 1" the minus follows an identifier and is an operator, so it keeps its spaces.
        // In "a = - 1" it follows a symbol and is joined to the number, giving = -1. After a ")"
        // it counts as an operator again.
        return k == 0 || out_[k - 1].kind == Out::Keyword || (out_[k - 1].kind == Out::Symbol && out_[k - 1].text != QLatin1String(")"));
    }

    QString join() const
    {
        QString sql;
        for (size_t k = 0; k < out_.size(); ++k) {
            const QString& text = out_[k].text;
            // Testing k == 0 first protects the out_[k - 1] look-ups. Comparing text alone is
            // enough for the punctuation, because names and text literals carry their quotes.
            // Function names are lower case and statement keywords upper case, which gives
            // count(*) but IN (1, 2).
            const bool noSpaceBefore = k == 0 || text == QLatin1String(",") || text == QLatin1String(")")
                                       || text == QLatin1String(".") || out_[k - 1].text == QLatin1String("(")
                                       || out_[k - 1].text == QLatin1String(".")
                                       || (text == QLatin1String("(") && out_[k - 1].kind == Out::Keyword
                                           && out_[k - 1].text.front().isLower());  // function call
            if (!noSpaceBefore && !isUnarySign(k - 1))
                sql += u' ';
            sql += text;
        }
        return sql;
    }

    QString source_;
    std::vector<Token> t_;
    size_t i_ = 0;
    TranslatedSql::Kind kind_ = TranslatedSql::Kind::Other;
    std::vector<Emitted> out_;
    // One entry for the top level and one for each open parenthesis. It is not empty while run()
    // works, which clause() relies on.
    std::vector<Clause> clauses_;
    bool setSeen_ = false;
    bool topOrderBy_ = false;
};

// DROP and CREATE need TABLE as their second word, so "CREATE INDEX" and ALTER statements come out
// as Other and still go through the translator.
TranslatedSql::Kind kindOf(const std::vector<Token>& t)
{
    if (isWord(t, 0, "SELECT"))
        return TranslatedSql::Kind::Select;
    if (isWord(t, 0, "DELETE"))
        return TranslatedSql::Kind::Delete;
    if (isWord(t, 0, "UPDATE"))
        return TranslatedSql::Kind::Update;
    if (isWord(t, 0, "INSERT"))
        return TranslatedSql::Kind::Insert;
    if (isWord(t, 0, "DROP") && isWord(t, 1, "TABLE"))
        return TranslatedSql::Kind::DropTable;
    if (isWord(t, 0, "CREATE") && isWord(t, 1, "TABLE"))
        return TranslatedSql::Kind::CreateTable;
    return TranslatedSql::Kind::Other;
}

// Index of the first top-level word `word` from `from` on, or -1.
int findTopLevelWord(const std::vector<Token>& t, size_t from, const char* word)
{
    // Words inside parentheses belong to a subquery or an expression and must not be taken for a
    // clause of the outer statement.
    int depth = 0;
    for (size_t i = from; i < t.size(); ++i) {
        if (isSymbol(t, i, "("))
            ++depth;
        else if (isSymbol(t, i, ")"))
            --depth;
        else if (depth == 0 && isWord(t, i, word))
            return int(i);
    }
    return -1;
}

// "SELECT * FROM t [WHERE ...] [ORDER BY ...]" over exactly one table.
QString singleTableOf(const std::vector<Token>& t)
{
    if (!isWord(t, 0, "SELECT") || !isSymbol(t, 1, "*") || !isWord(t, 2, "FROM") || !isNameToken(t, 3))
        return {};
    // What follows the table decides. In "SELECT * FROM a, b" token 4 is a comma, so the result is
    // empty; an alias, a join or a GROUP BY ends the same way.
    if (t.size() == 4 || isWord(t, 4, "WHERE") || (isWord(t, 4, "ORDER") && isWord(t, 5, "BY")))
        return t[3].text;
    return {};
}

// Reads one literal at i, with an optional sign, and leaves i on the token after it. A minus is
// accepted only before a number.
QVariant defaultLiteral(const QString& sql, const std::vector<Token>& t, size_t& i)
{
    bool negative = false;
    if (isSymbol(t, i, "-") || isSymbol(t, i, "+")) {
        negative = t[i].text == QLatin1String("-");
        ++i;
    }
    if (i >= t.size())
        syntaxError(sql, QStringLiteral("default value missing"));
    const Token& tok = t[i++];
    if (tok.type == Token::Type::Number) {
        bool isInt = false;
        const qlonglong v = tok.text.toLongLong(&isInt);
        // Numbers that do not fit a 64-bit integer, such as 1.5 or a very long row of digits, fall
        // through to double.
        if (isInt)
            return QVariant(negative ? -v : v);
        const double d = tok.text.toDouble();
        return QVariant(negative ? -d : d);
    }
    if (!negative && tok.type == Token::Type::Text)
        return QVariant(tok.text);
    // The index is i - 1 because i has already moved past the token. An invalid QVariant stands
    // for NULL, as it does when values are bound.
    if (!negative && isWord(t, i - 1, "NULL"))
        return QVariant();
    if (!negative && (isWord(t, i - 1, "TRUE") || isWord(t, i - 1, "FALSE")))
        return QVariant(isWord(t, i - 1, "TRUE") ? -1 : 0);
    syntaxError(sql, QStringLiteral("default value '%1' is not a literal").arg(tok.text));
}

// CREATE TABLE name (field type[(size)] [DEFAULT literal], ...)
TableDef parseCreateTable(const QString& sql, const std::vector<Token>& t)
{
    // kindOf has already matched tokens 0 and 1 as CREATE TABLE, so the name is token 2, the "("
    // token 3 and the first field starts at 4.
    TableDef table;
    if (!isNameToken(t, 2) || !isSymbol(t, 3, "("))
        syntaxError(sql, QStringLiteral("CREATE TABLE needs a name and a field list"));
    table.name = t[2].text;
    size_t i = 4;
    for (;;) {
        // A field name may also be written in quotes, in which case the tokenizer delivers it as
        // Text.
        if (!isNameToken(t, i) && !(i < t.size() && t[i].type == Token::Type::Text))
            syntaxError(sql, QStringLiteral("field name expected"));
        FieldDef field;
        field.name = t[i++].text;
        if (i >= t.size() || t[i].type != Token::Type::Word)
            syntaxError(sql, QStringLiteral("type of field '%1' missing").arg(field.name));
        QString declared = t[i++].text;
        if (isSymbol(t, i, "(")) {
            if (i + 2 >= t.size() || t[i + 1].type != Token::Type::Number || !isSymbol(t, i + 2, ")"))
                syntaxError(sql, QStringLiteral("size of field '%1' unreadable").arg(field.name));
            // The size is put back onto the type without blanks, so "Text ( 50 )" reaches
            // parseDeclaredType as Text(50).
            declared += QStringLiteral("(%1)").arg(t[i + 1].text);
            i += 3;
        }
        if (!parseDeclaredType(declared, field))
            syntaxError(sql, QStringLiteral("unknown type '%1'").arg(declared));
        if (isWord(t, i, "DEFAULT")) {
            ++i;
            field.defaultValue = defaultLiteral(sql, t, i);
        }
        table.fields.push_back(field);
        if (isSymbol(t, i, ",")) {
            ++i;
            continue;
        }
        // The closing parenthesis must be the last token. Anything else after a field, NOT NULL
        // for instance, is refused rather than dropped unnoticed.
        if (isSymbol(t, i, ")") && i + 1 == t.size())
            break;
        syntaxError(sql, QStringLiteral("unsupported field definition near '%1'").arg(i < t.size() ? t[i].text : QString()));
    }
    return table;
}

} // namespace

// A quote inside the name is doubled, so a"b becomes "a""b"; otherwise it would end the identifier
// early.
QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString quoteTextLiteral(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

namespace {

TranslatedSql translateUncached(const QString& jetSql)
{
    std::vector<Token> tokens = detail::tokenize(jetSql, "statement");
    TranslatedSql result;
    result.kind = kindOf(tokens);

    // For this kind sql stays empty, and the caller works from createTable.
    if (result.kind == TranslatedSql::Kind::CreateTable) {
        result.createTable = parseCreateTable(jetSql, tokens);
        return result;
    }

    if (result.kind == TranslatedSql::Kind::Select) {
        const int into = findTopLevelWord(tokens, 1, "INTO");
        if (into > 0) {
            // SELECT <columns> INTO <table> [IN <file>] FROM <table> ...
            result.kind = TranslatedSql::Kind::MakeTable;
            if (!isNameToken(tokens, into + 1))
                syntaxError(jetSql, QStringLiteral("table name expected after INTO"));
            result.intoTable = tokens[into + 1].text;
            // From here on, end is the first token after the target. In "SELECT a, b INTO t IN 'f'
            // FROM s", INTO is token 4 and end starts at 6, on IN; stepping over IN and the file
            // name brings it to 8, on FROM.
            size_t end = into + 2;
            if (isWord(tokens, end, "IN")) {
                result.intoOtherFile = true;
                if (end + 1 < tokens.size() && tokens[end + 1].type == Token::Type::Text) {
                    result.intoFile = tokens[end + 1].text;
                } else if (end + 1 < tokens.size() && tokens[end + 1].type == Token::Type::Param) {
                    result.intoFileParam = 0;
                    // Counts the placeholders before the one after IN, which gives its zero-based
                    // index in the source statement.
                    for (size_t k = 0; k < end + 1; ++k)
                        result.intoFileParam += tokens[k].type == Token::Type::Param ? 1 : 0;
                } else {
                    syntaxError(jetSql, QStringLiteral("file name expected after IN"));
                }
                end += 2;
            }
            if (!isWord(tokens, end, "FROM") || !isNameToken(tokens, end + 1))
                syntaxError(jetSql, QStringLiteral("FROM and a table expected after INTO"));
            result.sourceTable = tokens[end + 1].text;
            if (!(end + 2 == tokens.size() || isWord(tokens, end + 2, "WHERE") || isWord(tokens, end + 2, "ORDER")))
                syntaxError(jetSql, QStringLiteral("a make-table query reads one table"));
            if (!(into == 2 && isSymbol(tokens, 1, "*"))) {
                // Names stand at the odd positions with commas between them, hence steps of two. A
                // bare number is refused because in a select list it is a value, not a field.
                for (int k = 1; k < into; k += 2) {
                    const bool separatorOk = k + 1 == into || isSymbol(tokens, k + 1, ",");
                    if (!isNameToken(tokens, k) || tokens[k].type == Token::Type::Number || !separatorOk)
                        syntaxError(jetSql, QStringLiteral("a make-table query copies fields, not expressions"));
                    result.intoColumns << tokens[k].text;
                }
            }
            // Leaves "SELECT a, b FROM s" of the example above. A "?" that gave the file name goes
            // out with this, so the placeholders in sql are numbered without it.
            tokens.erase(tokens.begin() + into, tokens.begin() + end);
        }
    }

    result.singleTable = singleTableOf(tokens);
    if (!result.singleTable.isEmpty()) {
        result.readsSingleTableAlone = true;
        // Tokens 0 to 3 are SELECT, "*", FROM and the table, so another SELECT from token 4 on
        // means a subquery that may read other tables.
        for (size_t k = 4; k < tokens.size(); ++k)
            result.readsSingleTableAlone = result.readsSingleTableAlone && !isWord(tokens, k, "SELECT");
    }
    Translator translator(jetSql, tokens);
    result.sql = translator.run(result.kind == TranslatedSql::Kind::MakeTable ? TranslatedSql::Kind::Select : result.kind,
                                &result.hasOrderBy);
    return result;
}

} // namespace

// A save or a fill runs the same few statements for every record: each text is read once per
// thread (the simulator has a thread of its own) and its translation kept. A statement that
// cannot be read is not kept and fails again each time.
TranslatedSql translateJetSql(const QString& jetSql)
{
    constexpr int kKeptStatements = 512;
    thread_local QHash<QString, TranslatedSql> kept;
    const auto it = kept.constFind(jetSql);
    if (it != kept.constEnd())
        return *it;
    TranslatedSql result = translateUncached(jetSql);
    // Emptying the whole store at the limit keeps memory bounded when statement texts vary; a
    // statement dropped this way is simply translated again.
    if (kept.size() >= kKeptStatements)
        kept.clear();
    kept.insert(jetSql, result);
    return result;
}

} // namespace q40::db
