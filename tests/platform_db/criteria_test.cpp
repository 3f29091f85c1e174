/*
 * Checks how search criteria are parsed, built and matched against rows. Most tests go through one
 * fixture that opens a record set over six rows and collects the ports a search visits, forward or
 * backward. A table of criterion texts is run in both directions, so each form must give the same
 * rows either way. Other tests cover the cursor after a hit or a miss, the errors for bad
 * criteria, and the value comparison on its own.
 */
#include "db_fixture.h"

namespace q40::db::test {
namespace {

// Rows of a small number plan; each case names the ports its criterion must find, in order.
class FindCriteria : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        insert(QStringLiteral("724"), {1, 5, QStringLiteral("O'Neil"), QStringLiteral("301")});
        insert(QStringLiteral("724"), {2, 5, QStringLiteral("ONeil"), QStringLiteral("302")});
        // Port 3 has Null and port 4 an empty text in the same field, which lets the cases tell
        // the two apart.
        insert(QStringLiteral("724"), {3, 7, QStringLiteral("O'Neill"), QVariant()});
        insert(QStringLiteral("724"), {4, 7, QStringLiteral("ABC"), QStringLiteral("")});
        insert(QStringLiteral("724"), {5, 9, QStringLiteral("Ärger"), QStringLiteral("201")});
        // The text 201 is in tenant1_no here and in tenant2_no of port 5, and 0201 equals it as a
        // number but not as a text.
        insert(QStringLiteral("724"), {6, 9, QStringLiteral("201"), QStringLiteral("0201")});
        rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    }

    // The ports FindFirst and then FindNext visit.
    QVariantList found(const Criteria& criteria)
    {
        // A failed find ends the loop through noMatch. Each findNext goes on from the row just
        // found, so the cursor must not be moved in between.
        QVariantList ports;
        for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria))
            ports << rs->field(0);
        return ports;
    }
    QVariantList found(const QString& text, const QVariantList& bound = {}) { return found(Criteria::parse(text, bound)); }

    // The ports FindLast and then FindPrevious visit.
    QVariantList foundBackward(const Criteria& criteria)
    {
        QVariantList ports;
        for (rs->findLast(criteria); !rs->noMatch(); rs->findPrevious(criteria))
            ports << rs->field(0);
        return ports;
    }

    // One set serves all searches of a test, and its cursor carries over from one find to the
    // next.
    std::unique_ptr<Recordset> rs;
};

// The values in bound fill the ? marks in order, and ports lists the expected rows in table order.
struct CriterionCase {
    const char* criterion;
    QVariantList bound;
    QVariantList ports;
};

class ParsedCriteria : public FindCriteria, public ::testing::WithParamInterface<CriterionCase> {};

TEST_P(ParsedCriteria, FindExactlyTheseRows)
{
    EXPECT_EQ(found(QString::fromUtf8(GetParam().criterion), GetParam().bound), GetParam().ports);
}

// A backward search finds the same rows, the last match first.
TEST_P(ParsedCriteria, FindTheSameRowsBackward)
{
    QVariantList reversed(GetParam().ports.crbegin(), GetParam().ports.crend());
    EXPECT_EQ(foundBackward(Criteria::parse(QString::fromUtf8(GetParam().criterion), GetParam().bound)), reversed);
}

// Some cases hinge on grouping or type. In "device = 5 OR (device = 9 and port_no > 5)" ports 1
// and 2 come from the left side, and of ports 5 and 6 just 6 passes the right. With '201' as a
// text, port 5 matches by tenant2_no and port 6 by tenant1_no. With 201 as a number, tenant2_no
// alone finds both, since 0201 also reads as 201. In "tenant2_no <> '301'" port 3 is left out
// because its Null meets no comparison, while the empty text of port 4 does.
INSTANTIATE_TEST_SUITE_P(
    FormsTheProgramWrites, ParsedCriteria,
    ::testing::Values(
        CriterionCase{"tenant1_no = 'O''Neil'", {}, {1}},
        CriterionCase{"tenant1_no = ?", {QStringLiteral("O'Neil")}, {1}},
        CriterionCase{"tenant1_no = \"O'Neil\"", {}, {1}},
        CriterionCase{"tenant1_no = 'abc'", {}, {4}},
        CriterionCase{"tenant1_no = 'äRGER'", {}, {5}},
        CriterionCase{"port_no =3", {}, {3}},
        CriterionCase{"Port_No = 3", {}, {3}},
        CriterionCase{"device = 7 and port_no = 4", {}, {4}},
        CriterionCase{"device = 5 And port_no = 2 AND tenant2_no = '302'", {}, {2}},
        CriterionCase{"device = 5 or device = 9", {}, {1, 2, 5, 6}},
        CriterionCase{"device = 5 OR (device = 9 and port_no > 5)", {}, {1, 2, 6}},
        CriterionCase{"(device = 5 or device = 9) and port_no <> 1", {}, {2, 5, 6}},
        CriterionCase{"port_no >= 2 and port_no <= 3", {}, {2, 3}},
        CriterionCase{"port_no < 2 or port_no > 5", {}, {1, 6}},
        CriterionCase{"not device = 5", {}, {3, 4, 5, 6}},
        CriterionCase{"tenant1_no = '201' or tenant2_no = '201'", {}, {5, 6}},
        CriterionCase{"tenant2_no = 201", {}, {5, 6}},              // numeric text meets a number
        CriterionCase{"port_no = '4'", {}, {4}},
        CriterionCase{"tenant2_no Is Null", {}, {3}},
        CriterionCase{"tenant2_no is not null and device = 7", {}, {4}},
        CriterionCase{"tenant2_no = ''", {}, {4}},                  // the empty text is not Null
        CriterionCase{"tenant2_no <> '301'", {}, {2, 4, 5, 6}},     // Null matches no comparison
        CriterionCase{"port_no = ? and device = ?", {3, 7}, {3}},
        CriterionCase{"port_no = -1", {}, {}},
        CriterionCase{"[device] = 9", {}, {5, 6}}));

TEST_F(FindCriteria, StructuredBuildersMatchLikeParsedText)
{
    // The apostrophe needs no doubling here, because the value is handed over as it is and not
    // parsed out of a criterion text.
    EXPECT_EQ(found(Criteria::eq(QStringLiteral("tenant1_no"), QStringLiteral("o'neil"))), (QVariantList{1}));
    EXPECT_EQ(found(Criteria::eq(QStringLiteral("device"), 7) && Criteria::compare(QStringLiteral("port_no"), Criteria::Op::Gt, 3)),
              (QVariantList{4}));
    // Ports 1 and 2 match by device, port 3 by its Null.
    EXPECT_EQ(found(Criteria::eq(QStringLiteral("device"), 5) || Criteria::isNull(QStringLiteral("tenant2_no"))),
              (QVariantList{1, 2, 3}));
    EXPECT_EQ(found(!Criteria::eq(QStringLiteral("device"), 9)), (QVariantList{1, 2, 3, 4}));
}

TEST_F(FindCriteria, NoMatchLeavesTheCursorWhereItWas)
{
    rs->findFirst(QStringLiteral("port_no = 3"));
    rs->findFirst(QStringLiteral("port_no = 42"));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(3));
    // The search goes on from port 3, where the miss left the cursor. Port 3 has device 7 too, but
    // findNext begins after the current row and so gives port 4.
    rs->findNext(QStringLiteral("device = 7"));
    EXPECT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(4));
}

TEST_F(FindCriteria, BackwardSearchesStartWhereTheForwardOnesWouldEnd)
{
    // FindLast finds the last match whatever the cursor; no match leaves the cursor alone.
    rs->findFirst(QStringLiteral("port_no = 2"));
    // The cursor stands on port 2, yet the result is port 4, the last of the two rows with device
    // 7.
    rs->findLast(QStringLiteral("device = 7"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(4));
    rs->findLast(QStringLiteral("port_no = 42"));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(4));
    // The search begins before the current row, so from port 4 it reaches port 3, and a second
    // call finds nothing more.
    rs->findPrevious(QStringLiteral("device = 7"));
    EXPECT_EQ(rs->field(0), QVariant(3));
    rs->findPrevious(QStringLiteral("device = 7"));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(3));

    // From EOF FindPrevious starts at the last row; from BOF there is nothing before.
    rs->moveLast();
    rs->moveNext();
    ASSERT_TRUE(rs->eof());
    rs->findPrevious(QStringLiteral("device = 9"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(6));
    rs->moveFirst();
    rs->movePrevious();
    ASSERT_TRUE(rs->bof());
    rs->findPrevious(QStringLiteral("device = 5"));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_TRUE(rs->bof());

    // Rows deleted meanwhile are passed over; an unknown field is named backward too.
    db->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 6"));
    // The set was opened before the delete and still has to skip port 6, which leaves port 5 as
    // the last row with device 9.
    rs->findLast(QStringLiteral("device = 9"));
    EXPECT_EQ(rs->field(0), QVariant(5));
    EXPECT_EQ(errorOf([&] { rs->findLast(QStringLiteral("cabinet = 1")); }), DbErrorCode::NoSuchField);
    EXPECT_EQ(errorOf([&] { rs->findPrevious(QStringLiteral("cabinet = 1")); }), DbErrorCode::NoSuchField);
}

TEST_F(FindCriteria, MalformedCriteriaThrowSyntaxError)
{
    // The list covers a missing operand on either side, unbalanced parentheses, an unclosed text,
    // a missing operator or connective, operators outside the grammar, a keyword in place of a
    // field, and the empty text. A name with an apostrophe must be quoted, so the bare O'Neil
    // fails as well.
    for (const char* text : {"port_no =", "= 3", "port_no = 3 and", "(port_no = 3", "port_no = 3)", "port_no == 3",
                             "port_no = 'open", "port_no 3", "port_no = 3 device = 4", "tenant1_no = O'Neil", "",
                             "port_no like '3'", "and = 3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf([&] { Criteria::parse(QString::fromUtf8(text)); }), DbErrorCode::SyntaxError);
    }
}

TEST_F(FindCriteria, PlaceholderCountMustMatchTheValues)
{
    // Both directions are errors: a mark without a value, and a value without a mark.
    EXPECT_EQ(errorOf([&] { Criteria::parse(QStringLiteral("port_no = ?")); }), DbErrorCode::SyntaxError);
    EXPECT_EQ(errorOf([&] { Criteria::parse(QStringLiteral("port_no = 1"), {2}); }), DbErrorCode::SyntaxError);
}

TEST_F(FindCriteria, UnknownFieldIsNamed)
{
    // A field name is checked against the record set when the find runs, since parsing alone has
    // no table to look at. A default-built Criteria holds no condition and is refused at the find
    // too.
    EXPECT_EQ(errorOf([&] { rs->findFirst(QStringLiteral("cabinet = 1")); }), DbErrorCode::NoSuchField);
    EXPECT_EQ(errorOf([&] { rs->findFirst(Criteria()); }), DbErrorCode::SyntaxError);
}

TEST(CriteriaCompare, NumbersTextsAndNull)
{
    // In expected, nullopt means that the two values cannot be compared, which is the outcome when
    // either side is Null.
    struct Case {
        QVariant field;
        QVariant literal;
        std::optional<int> expected;
    };
    // Numeric text meets a number as a number, with blanks around it ignored, while other text
    // sorts after any number, as 3 against x shows. A null QString counts as empty text, not as
    // Null. The last pair differs by one just above 2 to the 53rd, where a double can no longer
    // tell the two apart, so whole numbers must be compared as integers.
    const Case cases[] = {
        {5, 5, 0},
        {5, 7, -1},
        {7.5, 7, 1},
        {QStringLiteral("12"), 12, 0},
        {12, QStringLiteral(" 12 "), 0},
        {QStringLiteral("abc"), QStringLiteral("ABC"), 0},
        {QStringLiteral("Ä"), QStringLiteral("ä"), 0},
        {QStringLiteral("b"), QStringLiteral("A"), 1},
        {3, QStringLiteral("x"), -1},
        {QStringLiteral("x"), 3, 1},
        {QVariant(), 0, std::nullopt},
        {0, QVariant(), std::nullopt},
        {QString(), QStringLiteral(""), 0},
        {qlonglong(9007199254740993LL), qlonglong(9007199254740992LL), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toString().toStdString() + " vs " + c.literal.toString().toStdString());
        EXPECT_EQ(CriteriaMatcher::compareValues(c.field, c.literal), c.expected);
    }
}

} // namespace
} // namespace q40::db::test
