/*
 * Cuts SQL text into a flat list of tokens for a parser to walk by index. tokenize goes from left
 * to right, and the first character of each piece decides which branch reads it and how far the
 * position moves on. Malformed text ends in syntaxError, which throws, so a list that is returned
 * is complete and has at least one token. The small tests at the end answer false past the end of
 * the list, which lets a parser look ahead without checking the bounds itself.
 */
#include "platform/db/sql_tokens.h"

#include "platform/db/db_error.h"

namespace q40::db::detail {

namespace {
bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
} // namespace

// Callers count on this not returning: after an unclosed name, for instance, tokenize would
// otherwise go on with j = -1.
void syntaxError(const char* what, const QString& source, const QString& problem)
{
    throw DbError(DbErrorCode::SyntaxError,
                  QStringLiteral("Syntax error in %1 \"%2\": %3").arg(QLatin1String(what), source, problem));
}

std::vector<Token> tokenize(const QString& sql, const char* what)
{
    std::vector<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Past the end this gives a null QChar, which is no digit, letter or mark, so the look-ahead
    // loops below stop there by themselves.
    auto at = [&](qsizetype k) { return k < n ? sql.at(k) : QChar(); };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            // Both quote marks delimit texts in the original SQL; a doubled mark is one mark.
            QString value;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    syntaxError(what, sql, QStringLiteral("text not closed"));
                // A mark followed by the same mark adds one to the value and the scan goes on:
                // 'it''s' gives it's. The other kind of mark is plain text here.
                if (sql.at(j) == c) {
                    if (at(j + 1) == c) {
                        value += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += sql.at(j++);
            }
            tokens.push_back({Token::Type::Text, value});
            i = j + 1;
        } else if (c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? QChar(u']') : QChar(u'`');
            // The first closing mark ends the name; there is no doubling as in texts. Spaces are
            // kept, so [port no] is one Name.
            const qsizetype j = sql.indexOf(close, i + 1);
            if (j < 0)
                syntaxError(what, sql, QStringLiteral("name not closed"));
            tokens.push_back({Token::Type::Name, sql.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else if (c.isDigit() || (c == u'.' && at(i + 1).isDigit())) {
            qsizetype j = i;
            while (at(j).isDigit())
                ++j;
            // Has to be tested before the decimal point is read, or "724." would be taken as a
            // number. The next rounds then yield the symbol "." and the word port_no.
            if (at(j) == u'.' && isWordStart(at(j + 1))) {
                // "724.port_no": the digits name a table.
                tokens.push_back({Token::Type::Word, sql.mid(i, j - i)});
                i = j;
                continue;
            }
            if (at(j) == u'.') {
                ++j;
                while (at(j).isDigit())
                    ++j;
            }
            // An exponent needs a digit, with or without a sign before it: "1e5" and "1e+5" are
            // numbers, but "2e" falls through to the word case below.
            if ((at(j) == u'e' || at(j) == u'E')
                && (at(j + 1).isDigit() || ((at(j + 1) == u'+' || at(j + 1) == u'-') && at(j + 2).isDigit()))) {
                j += 2;
                while (at(j).isDigit())
                    ++j;
            }
            if (isWordChar(at(j))) {
                // "300_old": a name that starts with digits.
                while (isWordChar(at(j)))
                    ++j;
                tokens.push_back({Token::Type::Word, sql.mid(i, j - i)});
            } else {
                tokens.push_back({Token::Type::Number, sql.mid(i, j - i)});
            }
            i = j;
        } else if (isWordStart(c)) {
            qsizetype j = i + 1;
            while (isWordChar(at(j)))
                ++j;
            tokens.push_back({Token::Type::Word, sql.mid(i, j - i)});
            i = j;
        } else if (c == u'?') {
            tokens.push_back({Token::Type::Param, QStringLiteral("?")});
            ++i;
        } else {
            // Pairs are tried before single characters, so "<=" does not become "<" and "=". A "!"
            // alone is refused, as it is valid just in "!=".
            static const char* const twoChar[] = {"<>", "<=", ">=", "!=", "||"};
            QString symbol;
            for (const char* s : twoChar) {
                if (sql.mid(i, 2) == QLatin1String(s))
                    symbol = QLatin1String(s);
            }
            if (symbol.isEmpty()) {
                if (!QStringLiteral("=<>(),*+-/&.;%").contains(c))
                    syntaxError(what, sql, QStringLiteral("unexpected character '%1'").arg(c));
                symbol = c;
            }
            tokens.push_back({Token::Type::Symbol, symbol});
            i += symbol.size();
        }
    }
    // Closing semicolons are dropped, however many; one between other tokens stays as a symbol.
    while (!tokens.empty() && tokens.back().type == Token::Type::Symbol && tokens.back().text == QLatin1String(";"))
        tokens.pop_back();
    // Reached by blank text and by text made of semicolons alone.
    if (tokens.empty())
        syntaxError(what, sql, QStringLiteral("nothing to read"));
    return tokens;
}

// Matches Word tokens alone, so a bracketed name such as [order] is not mistaken for a keyword.
bool isWord(const std::vector<Token>& t, size_t i, const char* word)
{
    return i < t.size() && t[i].type == Token::Type::Word && t[i].text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const std::vector<Token>& t, size_t i, const char* symbol)
{
    return i < t.size() && t[i].type == Token::Type::Symbol && t[i].text == QLatin1String(symbol);
}

// A Number counts as a name too, because a table name made of digits, such as 724, arrives as one
// when no field name follows it.
bool isNameToken(const std::vector<Token>& t, size_t i)
{
    return i < t.size()
           && (t[i].type == Token::Type::Word || t[i].type == Token::Type::Number || t[i].type == Token::Type::Name);
}

} // namespace q40::db::detail
