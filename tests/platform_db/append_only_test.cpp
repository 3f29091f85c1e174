// A record set that only adds rows: what a received item is stored through.
#include "db_fixture.h"
#include "platform/db/append_only.h"

namespace q40::db::test {
namespace {

// Runs on a small table with one field of each kind: Integer without a default, Byte with default
// 7, Text of at most four characters. The limits and the default are what the tests push against.
class AppendOnly : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db->createTable({QStringLiteral("9001"),
                         {{QStringLiteral("port_no"), FieldType::Integer},
                          {QStringLiteral("level"), FieldType::Byte, 0, QVariant(7)},
                          {QStringLiteral("name"), FieldType::Text, 4}}});
    }

    // An invalid QVariant, or a list shorter than the table's fields, leaves a field unset rather
    // than setting it to Null, so its default can apply. An empty list still adds a row.
    void add(Recordset& rs, const QVariantList& values)
    {
        rs.addNew();
        for (int i = 0; i < values.size(); ++i)
            if (values[i].isValid())
                rs.setField(i, values[i]);
        rs.update();
    }
};

TEST_F(AppendOnly, AddsRowsInOrderAndFieldsNotSetTakeTheDefaults)
{
    auto rs = OpenAppendOnly(*db, QStringLiteral("9001"));
    add(*rs, {3, QVariant(), QStringLiteral("AB")});
    add(*rs, {1, 2});
    add(*rs, {});
    add(*rs, {2, 9, QStringLiteral("CD")});
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 9001"), QStringLiteral("port_no")), (QVariantList{3, 1, QVariant(), 2}));
    // The second and fourth rows give their own level. The first skips it with an invalid value
    // and the third gives no values at all, and both end with the default 7.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 9001"), QStringLiteral("level")), (QVariantList{7, 2, 7, 9}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 9001"), QStringLiteral("name")),
              (QVariantList{QStringLiteral("AB"), QVariant(), QVariant(), QStringLiteral("CD")}));
}

TEST_F(AppendOnly, AValueThatDoesNotFitIsRefusedAndCancelWritesNothing)
{
    auto rs = OpenAppendOnly(*db, QStringLiteral("9001"));
    rs->addNew();
    rs->setField(0, 5);
    // A Byte ends at 255, so 300 overflows, and ABCDE is one character over the limit of name.
    // Each refusal throws but leaves the pending row usable, so the update below still writes port
    // 5.
    EXPECT_EQ(errorOf([&] { rs->setField(1, 300); }), DbErrorCode::Overflow);
    EXPECT_EQ(errorOf([&] { rs->setField(QStringLiteral("name"), QStringLiteral("ABCDE")); }), DbErrorCode::FieldTooSmall);
    EXPECT_EQ(rs->field(QStringLiteral("LEVEL")), QVariant(7));   // the pending row, default kept
    rs->update();
    rs->addNew();
    rs->setField(0, 6);
    rs->cancelUpdate();
    // cancelUpdate has ended the add, so there is nothing for update to write and port 6 never
    // reaches the table.
    EXPECT_EQ(errorOf([&] { rs->update(); }), DbErrorCode::NoEditInProgress);
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 9001"), QStringLiteral("port_no")), (QVariantList{5}));
}

TEST_F(AppendOnly, HoldsNoRowsOfTheTable)
{
    // The row is inserted before the set is opened, so the emptiness checked below cannot come
    // from an empty table.
    insert(QStringLiteral("9001"), {1, 1, QStringLiteral("A")});
    auto rs = OpenAppendOnly(*db, QStringLiteral("9001"));
    EXPECT_TRUE(rs->bof());
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_EQ(rs->fieldCount(), 3);
    for (auto move : {&Recordset::moveFirst, &Recordset::moveLast, &Recordset::moveNext, &Recordset::movePrevious})
        EXPECT_EQ(errorOf([&] { ((*rs).*move)(); }), DbErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->field(0); }), DbErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->edit(); }), DbErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->deleteCurrent(); }), DbErrorCode::NoCurrentRecord);
    // A find does not throw here as the moves do; it reports the miss through noMatch, even though
    // port 1 is in the table.
    rs->findFirst(QStringLiteral("port_no = 1"));
    EXPECT_TRUE(rs->noMatch());
}

TEST_F(AppendOnly, AMissingTableOrAClosedDatabaseIsAnError)
{
    EXPECT_EQ(errorOf([&] { OpenAppendOnly(*db, QStringLiteral("9999")); }), DbErrorCode::NoSuchTable);
    auto rs = OpenAppendOnly(*db, QStringLiteral("9001"));
    db->close();
    EXPECT_EQ(errorOf([&] { rs->addNew(); }), DbErrorCode::Closed);
}

TEST_F(AppendOnly, AnAddInsideARolledBackTransactionIsGone)
{
    auto rs = OpenAppendOnly(*db, QStringLiteral("9001"));
    {
        // The transaction goes out of scope without a commit, which takes back the row added
        // through a set opened before it began.
        Transaction transaction(*db);
        add(*rs, {1});
    }
    EXPECT_TRUE(column(QStringLiteral("SELECT * FROM 9001"), QStringLiteral("port_no")).isEmpty());
}

} // namespace
} // namespace q40::db::test
