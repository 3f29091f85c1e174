#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace q40::db {

// A FindFirst/FindNext criterion, evaluated by our own code over the rows of a record set.
// It is either parsed from the forms the program writes ("cabinet = 1 and slot = 2",
// "mmc_no = '100'", "(a = 1 or a = 2)", "x <> 3", placeholders "tenant1_no = ?") with the
// values bound in order, or built directly. A value from a user, a file or the telephone
// system is always bound, never written into the criterion text.
//
// Text compares case-insensitively (Unicode-aware), numbers numerically; a number compared
// with a numeric text compares as numbers; Null equals nothing.
class Criteria {
public:
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

    // Throws DbError(SyntaxError) on a form it does not know.
    static Criteria parse(const QString& text, const QVariantList& bound = {});

    static Criteria compare(const QString& field, Op op, const QVariant& value);
    static Criteria eq(const QString& field, const QVariant& value) { return compare(field, Op::Eq, value); }
    Criteria operator&&(const Criteria& other) const;
    Criteria operator||(const Criteria& other) const;

    struct Node;  // the parsed tree
    const Node& root() const { return *root_; }

private:
    std::shared_ptr<const Node> root_;
};

} // namespace q40::db
