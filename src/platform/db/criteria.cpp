/*
 * Turns a find criterion into a tree and tests rows against it. CriteriaParser walks a token list
 * once by recursive descent and builds shared, constant nodes; the static builders and operators
 * of Criteria make the same nodes without text. CriteriaMatcher then flattens the tree into a
 * vector of steps with field names replaced by column numbers, and matches() evaluates that vector
 * from its root for each row. Results are true, false or unknown all the way up, and unknown
 * becomes "no match" at the very end.
 */
#include "platform/db/criteria.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_tokens.h"
#include "platform/db/text_compare.h"
#include <cmath>

namespace q40::db {

using detail::isSymbol;
using detail::isWord;
using detail::Token;
using Node = Criteria::Node;

namespace {

// Nodes are constant once made, so several criteria can share a subtree without copying it.
std::shared_ptr<const Node> makeNode(Node node) { return std::make_shared<const Node>(std::move(node)); }

// Not passes a null right side. A null side from an empty Criteria is accepted here too and is
// rejected later, when compile() meets it.
std::shared_ptr<const Node> combine(Node::Kind kind, std::shared_ptr<const Node> left, std::shared_ptr<const Node> right)
{
    Node node;
    node.kind = kind;
    node.left = std::move(left);
    node.right = std::move(right);
    return makeNode(std::move(node));
}

// Recursive descent over: or := and {OR and}; and := not {AND not}; not := NOT not | primary;
// primary := ( or ) | field op value | field IS [NOT] NULL.
class CriteriaParser {
public:
    CriteriaParser(const QString& text, const QVariantList& bound)
        : text_(text), tokens_(detail::tokenize(text, "criterion")), bound_(bound)
    {
    }

    // A valid prefix is not enough: "a = 1 b" leaves "b" unread and fails. The placeholder count
    // is compared last, because nextBound_ is final after the whole text is parsed.
    std::shared_ptr<const Node> parse()
    {
        auto root = parseOr();
        if (pos_ != tokens_.size())
            fail(QStringLiteral("unexpected '%1'").arg(tokens_[pos_].text));
        if (nextBound_ != bound_.size())
            fail(QStringLiteral("%1 value(s) bound for %2 placeholder(s)").arg(bound_.size()).arg(nextBound_));
        return root;
    }

private:
    // Marked noreturn so that parseOperator() and parseValue() may end in a call to it without
    // returning a value.
    [[noreturn]] void fail(const QString& problem) const { detail::syntaxError("criterion", text_, problem); }

    // The loosest level. "a = 1 or b = 2 and c = 3" becomes Or(a = 1, And(b = 2, c = 3)), since
    // parseAnd() has taken both comparisons around "and" before this loop looks for the next "or".
    // Chains group to the left.
    std::shared_ptr<const Node> parseOr()
    {
        auto left = parseAnd();
        while (isWord(tokens_, pos_, "OR")) {
            ++pos_;
            left = combine(Node::Kind::Or, left, parseAnd());
        }
        return left;
    }

    std::shared_ptr<const Node> parseAnd()
    {
        auto left = parseNot();
        while (isWord(tokens_, pos_, "AND")) {
            ++pos_;
            left = combine(Node::Kind::And, left, parseNot());
        }
        return left;
    }

    // Not binds tighter than And but looser than a comparison: "not a = 1 and b = 2" is And(Not(a
    // = 1), b = 2). The call to itself lets "not not a = 1" through.
    std::shared_ptr<const Node> parseNot()
    {
        if (isWord(tokens_, pos_, "NOT")) {
            ++pos_;
            return combine(Node::Kind::Not, parseNot(), nullptr);
        }
        // Parentheses restart at the loosest level and leave no node of their own; the grouping
        // survives in the shape of the tree.
        if (isSymbol(tokens_, pos_, "(")) {
            ++pos_;
            auto inner = parseOr();
            if (!isSymbol(tokens_, pos_, ")"))
                fail(QStringLiteral("')' missing"));
            ++pos_;
            return inner;
        }
        return parseComparison();
    }

    // The field comes first in both forms, and the word after it decides between a Null test and a
    // comparison.
    std::shared_ptr<const Node> parseComparison()
    {
        Node node;
        node.field = parseField();
        if (isWord(tokens_, pos_, "IS")) {
            ++pos_;
            const bool negated = isWord(tokens_, pos_, "NOT");
            if (negated)
                ++pos_;
            if (!isWord(tokens_, pos_, "NULL"))
                fail(QStringLiteral("Null expected after Is"));
            ++pos_;
            node.kind = Node::Kind::IsNull;
            auto isNull = makeNode(std::move(node));
            // "Is Not Null" has no node kind of its own. Wrapping IsNull in Not is exact, because
            // IsNull evaluates to true or false and not to unknown.
            return negated ? combine(Node::Kind::Not, isNull, nullptr) : isNull;
        }
        node.kind = Node::Kind::Compare;
        node.op = parseOperator();
        node.value = parseValue();
        return makeNode(std::move(node));
    }

    QString parseField()
    {
        if (pos_ >= tokens_.size())
            fail(QStringLiteral("field name missing"));
        const Token& tok = tokens_[pos_];
        // Keywords are refused as field names, so "and = 1" reports a missing field at "and"
        // instead of searching for a column of that name.
        const bool keyword = isWord(tokens_, pos_, "AND") || isWord(tokens_, pos_, "OR") || isWord(tokens_, pos_, "NOT")
                             || isWord(tokens_, pos_, "NULL") || isWord(tokens_, pos_, "IS");
        if ((tok.type != Token::Type::Word && tok.type != Token::Type::Name) || keyword)
            fail(QStringLiteral("field name expected at '%1'").arg(tok.text));
        ++pos_;
        return tok.text;
    }

    // Consumes exactly one token, so "<=" has to arrive from the tokenizer as a single symbol.
    Criteria::Op parseOperator()
    {
        static const struct {
            const char* symbol;
            Criteria::Op op;
        } operators[] = {
            {"=", Criteria::Op::Eq},
            {"<>", Criteria::Op::Ne},
            {"<", Criteria::Op::Lt},
            {"<=", Criteria::Op::Le},
            {">", Criteria::Op::Gt},
            {">=", Criteria::Op::Ge},
        };
        for (const auto& o : operators) {
            if (isSymbol(tokens_, pos_, o.symbol)) {
                ++pos_;
                return o.op;
            }
        }
        fail(pos_ < tokens_.size() ? QStringLiteral("comparison expected at '%1'").arg(tokens_[pos_].text)
                                   : QStringLiteral("comparison missing"));
    }

    // A sign is taken only in front of a number token: "-5" gives -5, while "-'5'" and "-?" fail.
    QVariant parseValue()
    {
        bool negative = false;
        if (isSymbol(tokens_, pos_, "-") || isSymbol(tokens_, pos_, "+")) {
            negative = tokens_[pos_].text == QLatin1String("-");
            ++pos_;
            if (pos_ >= tokens_.size() || tokens_[pos_].type != Token::Type::Number)
                fail(QStringLiteral("number expected after sign"));
        }
        if (pos_ >= tokens_.size())
            fail(QStringLiteral("value missing"));
        // pos_ moves past the token here, which is why the word tests below look at pos_ - 1.
        const Token& tok = tokens_[pos_++];
        switch (tok.type) {
        case Token::Type::Number: {
            bool isInteger = false;
            // Whole numbers stay 64-bit integers so that they compare exactly: "12" becomes a
            // qlonglong, "1.5" a double. Digits beyond the range of qlonglong fail this conversion
            // and also end up as a double.
            const qlonglong v = tok.text.toLongLong(&isInteger);
            if (isInteger)
                return QVariant(negative ? -v : v);
            const double d = tok.text.toDouble();
            return QVariant(negative ? -d : d);
        }
        case Token::Type::Text:
            return QVariant(tok.text);
        case Token::Type::Param:
            // Placeholders take the bound values in the order they appear. With one value bound,
            // the second "?" fails here and is named as placeholder 2.
            if (nextBound_ >= bound_.size())
                fail(QStringLiteral("no value bound for placeholder %1").arg(nextBound_ + 1));
            return bound_.at(nextBound_++);
        case Token::Type::Word:
            // An invalid QVariant stands for Null. "x = Null" therefore parses, but it is unknown
            // for every row; "x Is Null" is the form that finds Nulls.
            if (isWord(tokens_, pos_ - 1, "NULL"))
                return QVariant();
            if (isWord(tokens_, pos_ - 1, "TRUE"))
                return QVariant(-1);
            if (isWord(tokens_, pos_ - 1, "FALSE"))
                return QVariant(0);
            break;
        default:
            break;
        }
        fail(QStringLiteral("value expected at '%1'").arg(tok.text));
    }

    QString text_;
    std::vector<Token> tokens_;
    QVariantList bound_;
    // Index of the next unread token. It moves only forward; the parser does not backtrack.
    size_t pos_ = 0;
    // Number of placeholders met so far, which is also the index of the next bound value.
    qsizetype nextBound_ = 0;
};

// Goes by the stored type and not by the content: the text "12" is not numeric here, though
// asNumber() can read it.
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isIntegral(const QVariant& v) { return isNumeric(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float; }

// The number a value stands for: a number, or a text that reads as one.
std::optional<double> asNumber(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (isNumeric(v))
        return v.toDouble();
    bool ok = false;
    // Surrounding blanks are ignored, so " 12 " reads as 12. The isfinite test keeps texts such as
    // "inf" and "nan", which Qt converts, as plain texts.
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok && std::isfinite(d))
        return d;
    return std::nullopt;
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

} // namespace

Criteria Criteria::parse(const QString& text, const QVariantList& bound)
{
    return Criteria(CriteriaParser(text, bound).parse());
}

// The field name is not checked here; an unknown one shows up when a CriteriaMatcher is built.
Criteria Criteria::compare(const QString& field, Op op, const QVariant& value)
{
    Node node;
    node.kind = Node::Kind::Compare;
    node.field = field;
    node.op = op;
    node.value = value;
    return Criteria(makeNode(std::move(node)));
}

Criteria Criteria::isNull(const QString& field)
{
    Node node;
    node.kind = Node::Kind::IsNull;
    node.field = field;
    return Criteria(makeNode(std::move(node)));
}

// The new root points at both existing trees. As overloaded operators these do not short-circuit:
// both operands are built before the call.
Criteria Criteria::operator&&(const Criteria& other) const { return Criteria(combine(Node::Kind::And, root_, other.root_)); }
Criteria Criteria::operator||(const Criteria& other) const { return Criteria(combine(Node::Kind::Or, root_, other.root_)); }
Criteria Criteria::operator!() const { return Criteria(combine(Node::Kind::Not, root_, nullptr)); }

// ---- CriteriaMatcher ------------------------------------------------------------------------

CriteriaMatcher::CriteriaMatcher(const Criteria& criteria, const std::function<int(const QString&)>& fieldIndex)
{
    // Has to come before root(), which dereferences the pointer.
    if (criteria.isEmpty())
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("Empty find criterion"));
    root_ = compile(criteria.root(), fieldIndex);
}

// Children are stored before their parent, and the result is the index of the stored step. "a = 1
// and b = 2" gives step 0 for a, step 1 for b and step 2 for And with left 0 and right 1, so the
// root is the last step.
int CriteriaMatcher::compile(const Criteria::Node& node, const std::function<int(const QString&)>& fieldIndex)
{
    // A side is null when an operator was applied to a default-constructed Criteria. Checking here
    // lets evaluate() follow its indexes without further tests.
    if ((node.kind == Node::Kind::And || node.kind == Node::Kind::Or || node.kind == Node::Kind::Not) && !node.left)
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("Empty part in a find criterion"));
    if ((node.kind == Node::Kind::And || node.kind == Node::Kind::Or) && !node.right)
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("Empty part in a find criterion"));
    Step step;
    step.kind = node.kind;
    step.op = node.op;
    step.value = node.value;
    if (node.kind == Node::Kind::Compare || node.kind == Node::Kind::IsNull) {
        step.column = fieldIndex(node.field);
        if (step.column < 0)
            throw DbError(DbErrorCode::NoSuchField, QStringLiteral("Find criterion names unknown field '%1'").arg(node.field));
    } else {
        step.left = compile(*node.left, fieldIndex);
        if (node.right)
            step.right = compile(*node.right, fieldIndex);
    }
    // The step is filled as a local and added last, because the recursive calls above grow steps_
    // and would invalidate a reference into it.
    steps_.push_back(step);
    return int(steps_.size()) - 1;
}

// An unknown result compares unequal to true, so such a row is left out just like a false one.
bool CriteriaMatcher::matches(const std::vector<QVariant>& row) const { return evaluate(root_, row) == true; }

std::optional<int> CriteriaMatcher::compareValues(const QVariant& fieldValue, const QVariant& literal)
{
    // Null is settled before any type is looked at, so even Null against Null gives no order.
    if (!fieldValue.isValid() || !literal.isValid())
        return std::nullopt;
    // The common case of a search over a key field, without QVariant conversions.
    if (fieldValue.typeId() == QMetaType::Int && literal.typeId() == QMetaType::LongLong) {
        // The raw reads are valid only because both type ids were just checked. Whole numbers
        // parsed from criterion text are qlonglong, so an int column meets this pair.
        const qlonglong a = *static_cast<const int*>(fieldValue.constData());
        const qlonglong b = *static_cast<const qlonglong*>(literal.constData());
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const bool fieldIsNumber = isNumeric(fieldValue);
    const bool literalIsNumber = isNumeric(literal);
    if (!fieldIsNumber && !literalIsNumber)
        return compareText(fieldValue.toString(), literal.toString());
    // Whole numbers are compared without going through double, which cannot tell 9007199254740993
    // from 9007199254740992.
    if (fieldIsNumber && literalIsNumber && isIntegral(fieldValue) && isIntegral(literal)) {
        const qlonglong a = fieldValue.toLongLong();
        const qlonglong b = literal.toLongLong();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // At least one side is a number here. The text "100" against 100 gives 0. The text "abc"
    // against 5 gives 1, so "<>" and ">" hold for that row and "=" does not.
    const auto a = asNumber(fieldValue);
    const auto b = asNumber(literal);
    if (a && b)
        return sign(*a - *b);
    return fieldIsNumber ? -1 : 1;  // a number and a text that is no number: numbers first
}

// Three-valued, as in SQL: a comparison with Null is unknown, and unknown never matches.
std::optional<bool> CriteriaMatcher::evaluate(int index, const std::vector<QVariant>& row) const
{
    // Column numbers index the row directly, so the row must have the layout that fieldIndex
    // described when the matcher was built.
    const Step& step = steps_[size_t(index)];
    switch (step.kind) {
    // False on either side decides, even beside an unknown: Null = 1 and a false comparison give
    // false. That is why an unknown left side still has the right one evaluated.
    case Node::Kind::And: {
        const auto a = evaluate(step.left, row);
        if (a == false)
            return false;
        const auto b = evaluate(step.right, row);
        if (b == false)
            return false;
        return a && b ? std::optional<bool>(true) : std::nullopt;
    }
    // The mirror of And: one true side is enough, and false needs both sides known.
    case Node::Kind::Or: {
        const auto a = evaluate(step.left, row);
        if (a == true)
            return true;
        const auto b = evaluate(step.right, row);
        if (b == true)
            return true;
        return a && b ? std::optional<bool>(false) : std::nullopt;
    }
    case Node::Kind::Not: {
        const auto a = evaluate(step.left, row);
        // Unknown stays unknown, so "not a = 1" does not match a row whose a is Null.
        return a ? std::optional<bool>(!*a) : std::nullopt;
    }
    case Node::Kind::IsNull:
        return !row[size_t(step.column)].isValid();
    case Node::Kind::Compare:
        break;
    }
    const auto c = compareValues(row[size_t(step.column)], step.value);
    if (!c)
        return std::nullopt;
    // c is the order of the field relative to the literal: field 3 against literal 5 gives -1,
    // which satisfies Lt, Le and Ne.
    switch (step.op) {
    case Criteria::Op::Eq: return *c == 0;
    case Criteria::Op::Ne: return *c != 0;
    case Criteria::Op::Lt: return *c < 0;
    case Criteria::Op::Le: return *c <= 0;
    case Criteria::Op::Gt: return *c > 0;
    case Criteria::Op::Ge: return *c >= 0;
    }
    return std::nullopt;
}

} // namespace q40::db
