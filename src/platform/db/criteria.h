#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace q40::db {

// A FindFirst/FindNext criterion, evaluated by our own code over the rows of a record set.
// It is either parsed from the forms the program writes ("cabinet = 1 and slot = 2",
// "mmc_no = '100'", "(a = 1 or a = 2)", "x <> 3", placeholders "tenant1_no = ?") with the
// values bound in order, or built directly. A value from a user, a file or the telephone
// system is always bound, never written into the criterion text.
//
// The forms read: field op value, with op one of = <> < <= > >=; field Is [Not] Null;
// And, Or, Not in any letter case; parentheses. A value is a number, a text in '...' or "..."
// (a doubled quote is one quote), ?, Null, True (-1) or False (0). A field is a name or [name].
//
// Text compares case-insensitively (Unicode-aware), numbers numerically; a number compared
// with a numeric text compares as numbers; a number and any other text are unequal (numbers
// order before texts); Null equals nothing.
class Criteria {
public:
    enum class Op { Eq,
                    Ne,
                    Lt,
                    Le,
                    Gt,
                    Ge };

    Criteria() = default;  // empty: a find with it is a SyntaxError

    // Throws DbError(SyntaxError) on a form it does not know, or when the count of bound
    // values differs from the count of "?".
    static Criteria parse(const QString& text, const QVariantList& bound = {});

    static Criteria compare(const QString& field, Op op, const QVariant& value);
    static Criteria eq(const QString& field, const QVariant& value) { return compare(field, Op::Eq, value); }
    static Criteria isNull(const QString& field);
    Criteria operator&&(const Criteria& other) const;
    Criteria operator||(const Criteria& other) const;
    Criteria operator!() const;

    // The parsed tree.
    struct Node {
        enum class Kind { And,
                          Or,
                          Not,
                          Compare,
                          IsNull };
        Kind kind = Kind::Compare;
        QString field;                       // Compare, IsNull
        Op op = Op::Eq;                      // Compare
        QVariant value;                      // Compare; Null is an invalid QVariant
        std::shared_ptr<const Node> left;    // And, Or, Not
        std::shared_ptr<const Node> right;   // And, Or
    };
    const Node& root() const { return *root_; }
    bool isEmpty() const { return !root_; }

private:
    explicit Criteria(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
    std::shared_ptr<const Node> root_;
};

// A criterion bound to the columns of one row layout, so a search over many rows looks each
// field name up once. Throws DbError(NoSuchField) for a name the layout lacks.
class CriteriaMatcher {
public:
    CriteriaMatcher(const Criteria& criteria, const std::function<int(const QString&)>& fieldIndex);
    bool matches(const std::vector<QVariant>& row) const;

    // The comparison the criterion applies: <0, 0, >0; nullopt when either side is Null.
    static std::optional<int> compareValues(const QVariant& fieldValue, const QVariant& literal);

private:
    struct Step {
        Criteria::Node::Kind kind;
        int column = -1;
        Criteria::Op op = Criteria::Op::Eq;
        QVariant value;
        int left = -1;
        int right = -1;
    };
    int compile(const Criteria::Node& node, const std::function<int(const QString&)>& fieldIndex);
    std::optional<bool> evaluate(int step, const std::vector<QVariant>& row) const;
    std::vector<Step> steps_;
    int root_ = -1;
};

} // namespace q40::db
