/*
 * Checks how values behave when written to fields with a declared type: converted, stored as they
 * are, or refused with a particular error code. The fixture gives each test a one-row table, and
 * storedRow() reads that row back through a new record set, so comparisons see the table and not a
 * pending edit. Two case tables drive the same row by different routes, one through a record set's
 * edit, setField and update, the other through a plain UPDATE statement. The remaining tests cover
 * cancelled and partly refused edits, parsing of declarations, rounding and defaults.
 */
#include "db_fixture.h"

namespace q40::db::test {
namespace {

// One table with a field of every declared type; the row starts with known values.
class TypedFields : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        // The order of the fields is the order of kStart, and a field's index is used to pick its
        // expected value there. Text gets a size of 4 so that "abcd" just fits and "abcde" is one
        // too long.
        db->createTable({QStringLiteral("typed"),
                         {{QStringLiteral("b"), FieldType::Byte},
                          {QStringLiteral("i"), FieldType::Integer},
                          {QStringLiteral("l"), FieldType::Long},
                          {QStringLiteral("s"), FieldType::Single},
                          {QStringLiteral("d"), FieldType::Double},
                          {QStringLiteral("t"), FieldType::Text, 4},
                          {QStringLiteral("m"), FieldType::Memo},
                          {QStringLiteral("y"), FieldType::YesNo},
                          {QStringLiteral("w"), FieldType::DateTime}}});
        insert(QStringLiteral("typed"), kStart);
    }

    // Reads the first row only and needs it to exist. SELECT * returns the fields in declared
    // order, which lets the result be compared with kStart position by position.
    QVariantList storedRow()
    {
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM typed"));
        QVariantList row;
        for (int f = 0; f < rs->fieldCount(); ++f)
            row << rs->field(f);
        return row;
    }

    // Serves both as the inserted row and as the expected result, so each value is written in the
    // form in which it is read back: No as 0 and the date as text with its time.
    const QVariantList kStart = {1, 2, 3, 4.5, 5.5, QStringLiteral("abc"), QStringLiteral("memo"), 0,
                                 QStringLiteral("2024-01-02 03:04:05")};
};

// Describes one write. An empty error means the write must succeed and stored must match; with an
// error set, stored is ignored and the row must keep its old value.
struct WriteCase {
    const char* field;
    QVariant value;
    QVariant stored;                     // when the write succeeds
    std::optional<DbErrorCode> error;    // when it fails
};

class WritesThroughARecordset : public TypedFields, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WritesThroughARecordset, ConvertOrRefuseAndLeaveTheRowUnchanged)
{
    const WriteCase& c = GetParam();
    const QString field = QString::fromUtf8(c.field);
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM typed"));
    rs->edit();
    const auto error = errorOf([&] { rs->setField(field, c.value); });
    EXPECT_EQ(error, c.error);
    // Runs after a refused setField too: the edit is still open, and updating it must not carry
    // the refused value into the row.
    rs->update();
    QVariantList expected = kStart;
    // Only the written field may differ. For {"b", 2.5, 2} the index is 0, so the expected row
    // begins 2, 2, 3 instead of 1, 2, 3.
    if (!c.error)
        expected[rs->fieldIndex(field)] = c.stored;
    EXPECT_EQ(storedRow(), expected);
}

// Fractions are rounded half to even before the range is checked: 254.5 fits a Byte as 254, while
// 255.5 becomes 256 and overflows. Numeric text is converted with its surrounding spaces ignored,
// but an empty string is no number, though it is a valid Text value. Text length counts characters
// after conversion, so 1234 fits size 4, 12345 does not, and four umlaut letters fit although
// UTF-8 needs eight bytes for them. YesNo stores 1 as -1, and a date without a time gets midnight.
INSTANTIATE_TEST_SUITE_P(
    DeclaredTypes, WritesThroughARecordset,
    ::testing::Values(
        WriteCase{"b", 300, {}, DbErrorCode::Overflow},
        WriteCase{"b", -1, {}, DbErrorCode::Overflow},
        WriteCase{"b", 255, 255, {}},
        WriteCase{"b", 0, 0, {}},
        WriteCase{"b", 2.5, 2, {}},
        WriteCase{"b", 3.5, 4, {}},
        WriteCase{"b", 254.5, 254, {}},
        WriteCase{"b", 255.5, {}, DbErrorCode::Overflow},
        WriteCase{"b", QStringLiteral("12"), 12, {}},
        WriteCase{"b", QStringLiteral(" 7 "), 7, {}},
        WriteCase{"b", QStringLiteral("abc"), {}, DbErrorCode::TypeMismatch},
        WriteCase{"b", QStringLiteral(""), {}, DbErrorCode::TypeMismatch},
        WriteCase{"b", true, {}, DbErrorCode::Overflow},  // True is -1
        WriteCase{"b", QVariant(), QVariant(), {}},
        WriteCase{"i", 40000, {}, DbErrorCode::Overflow},
        WriteCase{"i", -32768, -32768, {}},
        WriteCase{"i", 32767, 32767, {}},
        WriteCase{"i", -2.5, -2, {}},
        WriteCase{"i", 32767.5, {}, DbErrorCode::Overflow},
        WriteCase{"l", qlonglong(2147483648LL), {}, DbErrorCode::Overflow},
        WriteCase{"l", qlonglong(-2147483648LL), int(-2147483647 - 1), {}},
        WriteCase{"l", QStringLiteral("1e3"), 1000, {}},
        WriteCase{"s", 1e39, {}, DbErrorCode::Overflow},
        WriteCase{"s", 0.5, 0.5, {}},
        WriteCase{"d", QStringLiteral("2.25"), 2.25, {}},
        WriteCase{"d", QStringLiteral("x"), {}, DbErrorCode::TypeMismatch},
        WriteCase{"t", QStringLiteral("abcde"), {}, DbErrorCode::FieldTooSmall},
        WriteCase{"t", QStringLiteral("abcd"), QStringLiteral("abcd"), {}},
        WriteCase{"t", QStringLiteral("ÄÖÜß"), QStringLiteral("ÄÖÜß"), {}},
        WriteCase{"t", 1234, QStringLiteral("1234"), {}},
        WriteCase{"t", 12345, {}, DbErrorCode::FieldTooSmall},
        WriteCase{"t", QStringLiteral("0123"), QStringLiteral("0123"), {}},
        WriteCase{"t", QStringLiteral(""), QStringLiteral(""), {}},
        WriteCase{"m", QStringLiteral("0123"), QStringLiteral("0123"), {}},
        WriteCase{"y", true, -1, {}},
        WriteCase{"y", 1, -1, {}},
        WriteCase{"y", 0, 0, {}},
        WriteCase{"y", QStringLiteral("abc"), {}, DbErrorCode::TypeMismatch},
        WriteCase{"w", QStringLiteral("2025-06-07"), QStringLiteral("2025-06-07 00:00:00"), {}},
        WriteCase{"w", QStringLiteral("soon"), {}, DbErrorCode::TypeMismatch}));

TEST_F(TypedFields, RefusedValueOnAddNewAddsARowWithoutIt)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM typed"));
    rs->addNew();
    // Marks the new row for the query below; the fixture's row has 2 in this field.
    rs->setField(QStringLiteral("i"), 7);
    EXPECT_EQ(errorOf([&] { rs->setField(QStringLiteral("b"), 300); }), DbErrorCode::Overflow);
    rs->update();
    // Exactly one row with Null in b: the refusal of 300 neither stops the new row nor leaves a
    // clipped 255 behind.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM typed WHERE i = 7"), QStringLiteral("b")), (QVariantList{QVariant()}));
}

TEST_F(TypedFields, CancelUpdateDropsEveryPendingValue)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM typed"));
    rs->edit();
    rs->setField(QStringLiteral("i"), 99);
    // While an edit is open, reading a field gives the pending value; after cancelUpdate the same
    // read gives the stored 2 again.
    EXPECT_EQ(rs->field(QStringLiteral("i")), QVariant(99));
    rs->cancelUpdate();
    EXPECT_EQ(rs->field(QStringLiteral("i")), QVariant(2));
    EXPECT_EQ(storedRow(), kStart);
}

struct RawWriteCase {
    const char* field;
    QVariant value;
    std::optional<DbErrorCode> error;
};

class RawStatements : public TypedFields, public ::testing::WithParamInterface<RawWriteCase> {};

// The table's own constraints hold an UPDATE or INSERT that bypasses the record set.
TEST_P(RawStatements, AreHeldToTheDeclaredTypes)
{
    const RawWriteCase& c = GetParam();
    // The field name is put into the SQL text because a placeholder can stand only for a value;
    // the value itself is bound.
    const QString sql = QStringLiteral("UPDATE typed SET %1 = ?").arg(QString::fromUtf8(c.field));
    EXPECT_EQ(errorOf([&] { db->execute(sql, {c.value}); }), c.error);
    if (c.error) {
        EXPECT_EQ(storedRow(), kStart);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DeclaredTypes, RawStatements,
    ::testing::Values(RawWriteCase{"b", 300, DbErrorCode::Overflow}, RawWriteCase{"b", QStringLiteral("abc"), DbErrorCode::TypeMismatch},
                      RawWriteCase{"b", QStringLiteral("12"), {}}, RawWriteCase{"b", 2.5, DbErrorCode::TypeMismatch},
                      RawWriteCase{"i", 40000, DbErrorCode::Overflow},
                      RawWriteCase{"l", qlonglong(1) << 40, DbErrorCode::Overflow},
                      RawWriteCase{"t", QStringLiteral("abcde"), DbErrorCode::FieldTooSmall},
                      RawWriteCase{"t", 1234, {}}, RawWriteCase{"y", 1, DbErrorCode::Overflow},
                      RawWriteCase{"y", true, {}}, RawWriteCase{"d", QStringLiteral("x"), DbErrorCode::TypeMismatch}));

TEST_F(TypedFields, RawTextStaysTextWhereTheFieldIsText)
{
    // Leading zeros reveal a wrong column type: SQLite would turn '0123' into 123 in a column with
    // numeric affinity.
    db->execute(QStringLiteral("UPDATE typed SET t = '0123', m = '0042'"));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM typed"), QStringLiteral("t")), (QVariantList{QStringLiteral("0123")}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM typed"), QStringLiteral("m")), (QVariantList{QStringLiteral("0042")}));
}

TEST(DeclaredTypes, RoundTripThroughTheDeclaration)
{
    const FieldDef fields[] = {{QStringLiteral("a"), FieldType::Byte}, {QStringLiteral("a"), FieldType::Integer}, {QStringLiteral("a"), FieldType::Long}, {QStringLiteral("a"), FieldType::Single}, {QStringLiteral("a"), FieldType::Double}, {QStringLiteral("a"), FieldType::Text, 20}, {QStringLiteral("a"), FieldType::Memo}, {QStringLiteral("a"), FieldType::YesNo}, {QStringLiteral("a"), FieldType::DateTime}};
    for (const FieldDef& field : fields) {
        // Declared inside the loop so that a size parsed for one field cannot pass as the result
        // for the next.
        FieldDef parsed;
        ASSERT_TRUE(parseDeclaredType(declaredType(field), parsed)) << declaredType(field).toStdString();
        EXPECT_EQ(parsed.type, field.type);
        EXPECT_EQ(parsed.size, field.size);
    }
    // Keywords are accepted in capitals and in small letters, a Text without a size gets 255, and
    // a size on a Byte or an unknown type name is refused.
    FieldDef parsed;
    EXPECT_TRUE(parseDeclaredType(QStringLiteral("MEMO"), parsed));
    EXPECT_EQ(parsed.type, FieldType::Memo);
    EXPECT_TRUE(parseDeclaredType(QStringLiteral("text"), parsed));
    EXPECT_EQ(parsed.size, 255);
    EXPECT_FALSE(parseDeclaredType(QStringLiteral("BYTE(3)"), parsed));
    EXPECT_FALSE(parseDeclaredType(QStringLiteral("BLOB"), parsed));
}

TEST(DeclaredTypes, HalfToEven)
{
    // Only exact halves follow the even rule, so 2.5 gives 2 and 3.5 gives 4, while 2.4999 and
    // 2.5001 go to the nearest number. Halves are exact in binary, which allows comparison without
    // a tolerance. For -0.5 a result of -0.0 would pass as well, since it equals 0.
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(roundHalfToEven(x), rounded) << x;
}

TEST_F(TypedFields, DefaultsComeFromTheFieldDefinition)
{
    // The third value of a field is its size and the fourth its default. "Default" is an SQL
    // keyword and "it's" contains a quote, so both must be quoted properly wherever they enter SQL
    // text.
    db->createTable({QStringLiteral("defaults"),
                     {{QStringLiteral("key"), FieldType::Integer},
                      {QStringLiteral("Default"), FieldType::Byte, 0, 255},
                      {QStringLiteral("name"), FieldType::Text, 10, QStringLiteral("it's")}}});
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM defaults"));
    rs->addNew();
    EXPECT_EQ(rs->field(1), QVariant(255));  // the pending row shows the defaults
    rs->setField(0, 1);
    rs->update();
    // After update() the record set reads the row just added, and the field declared as "Default"
    // is found by its name in small letters.
    EXPECT_EQ(rs->field(QStringLiteral("default")), QVariant(255));
    EXPECT_EQ(rs->field(QStringLiteral("name")), QVariant(QStringLiteral("it's")));
    // A default outside the field's range is refused when the table is created, not at the first
    // insert.
    EXPECT_EQ(errorOf([&] {
                  db->createTable({QStringLiteral("bad"), {{QStringLiteral("b"), FieldType::Byte, 0, 300}}});
              }),
              DbErrorCode::Overflow);
}

} // namespace
} // namespace q40::db::test
