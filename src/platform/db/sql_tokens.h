#pragma once
#include <QString>
#include <vector>

// The lexical side of the original engine's SQL, shared by the statement translator and the
// find-criterion parser. Internal to the database layer.
namespace q40::db::detail {

struct Token {
    enum class Type { Word,
                      Number,
                      Text,
                      Name,
                      Param,
                      Symbol };
    Type type;
    QString text;  // Text: the value itself (quotes removed, doubled quotes single); Name: without brackets
};

// `what` names the input in error messages ("statement", "criterion"). Throws DbError(SyntaxError).
// A trailing ";" is dropped.
std::vector<Token> tokenize(const QString& source, const char* what);

[[noreturn]] void syntaxError(const char* what, const QString& source, const QString& problem);

bool isWord(const std::vector<Token>& t, size_t i, const char* word);  // any letter case
bool isSymbol(const std::vector<Token>& t, size_t i, const char* symbol);
bool isNameToken(const std::vector<Token>& t, size_t i);               // word, number or [name]

} // namespace q40::db::detail
