/*
 * Checks that text is compared without regard to case, also for letters outside ASCII, wherever
 * the database compares it. One table holds the same strings in a Text and a Memo field, and the
 * tests sort it, filter it and search it with finds. The last test calls the comparison function
 * directly, without a database.
 */
#include "db_fixture.h"

#include "platform/db/text_compare.h"

namespace q40::db::test {
namespace {

class TextOrder : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db->createTable({QStringLiteral("TREE_TEXT"),
                         {{QStringLiteral("msg_id"), FieldType::Integer}, {QStringLiteral("english"), FieldType::Text, 20}, {QStringLiteral("note"), FieldType::Memo}}});
        // The ids run from 1 in this order, so the expected lists below read as positions here: 2
        // and 4 are the alphas, 1 and 7 the betas, 3 and 6 the Ä words.
        const char* texts[] = {"beta", "Alpha", "ÄRGER", "alpha", "Gamma", "ärger", "BETA"};
        int id = 0;
        for (const char* text : texts)
            insert(QStringLiteral("TREE_TEXT"), {++id, QString::fromUtf8(text), QString::fromUtf8(text)});
    }
};

// Ä sorts after Gamma, not beside A, so 3 and 6 come last going up and first going down.
TEST_F(TextOrder, OrderByIgnoresCaseBeyondAscii)
{
    // Texts equal but for case sort together, in table order among themselves.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY english"), QStringLiteral("msg_id")),
              (QVariantList{2, 4, 1, 7, 5, 3, 6}));
    // The second key settles ties: with the texts descending, 1 still comes before 7.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY note DESC, msg_id"), QStringLiteral("msg_id")),
              (QVariantList{3, 6, 5, 1, 7, 2, 4}));
}

TEST_F(TextOrder, WhereIgnoresCaseBeyondAscii)
{
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM TREE_TEXT WHERE english = 'ALPHA'"), QStringLiteral("msg_id")), (QVariantList{2, 4}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM TREE_TEXT WHERE english = ?"), QStringLiteral("msg_id"), {QStringLiteral("Ärger")}),
              (QVariantList{3, 6}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM TREE_TEXT WHERE note = 'äRGER'"), QStringLiteral("msg_id")), (QVariantList{3, 6}));
    // A prefix sorts before the longer text, so beta is not below 'b' and just the two alphas
    // remain.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM TREE_TEXT WHERE english < 'b'"), QStringLiteral("msg_id")), (QVariantList{2, 4}));
}

TEST_F(TextOrder, FindAgreesWithWhere)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
    rs->findFirst(QStringLiteral("english = 'ärger'"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(3));
    rs->findNext(QStringLiteral("english = 'ärger'"));
    EXPECT_EQ(rs->field(0), QVariant(6));
}

TEST(TextCompare, CaseFoldsAndOrders)
{
    EXPECT_EQ(compareText(u"abc", u"ABC"), 0);
    EXPECT_EQ(compareText(u"Ä", u"ä"), 0);
    // The ß is the same on both sides; the letters around it are what differ in case.
    EXPECT_EQ(compareText(u"Straße", u"STRAßE"), 0);
    EXPECT_LT(compareText(u"abc", u"ABD"), 0);
    EXPECT_GT(compareText(u"abcd", u"ABC"), 0);
    EXPECT_LT(compareText(u"10000", u"2000"), 0);  // texts sort as texts
}

} // namespace
} // namespace q40::db::test
