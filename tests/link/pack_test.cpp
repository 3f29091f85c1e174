// Packing the rows of an item's table for upload.
#include "layout_fixture.h"
#include "link/item_upload.h"

namespace q40::test {
namespace {

using link::PackItemRecords;

class PackItem : public LayoutFixture {
protected:
    bool pack(int item)
    {
        // Both results are cleared before each call, so that values of an earlier pack cannot pass
        // for those of this one.
        length = rowCount = 0;
        return PackItemRecords(item, &length, &rowCount);
    }
    int length = 0;
    int rowCount = 0;
};

TEST_F(PackItem, ThreeRowsOfTenBytesGiveThirtyBytes)
{
    createTable(QStringLiteral("9911"), {QStringLiteral("BYTE"), QStringLiteral("SHORT"), QStringLiteral("TEXT(12)"), QStringLiteral("BYTE")});
    // The record length is the sum of the widths, 1 + 2 + 7 + 0 = 10; the fourth column has width
    // 0 and is not sent.
    addLayout(911, 9911, widthsOf({1, 2, 7, 0}));
    insertRow(QStringLiteral("9911"), {1, 300, QStringLiteral("AB")});
    // Null numbers go out as FF in every byte, a Null text as blanks over its full width.
    insertRow(QStringLiteral("9911"), {QVariant(), QVariant(), QVariant()});
    // 255 in the byte and -1 in the word give the same bytes as Null in the row above. The text is
    // trimmed at both ends before it is measured, so its eleven characters fit in seven bytes.
    insertRow(QStringLiteral("9911"), {255, -1, QStringLiteral("  ABCDEFG  ")});
    ASSERT_TRUE(pack(911));
    EXPECT_EQ(length, 10);
    EXPECT_EQ(rowCount, 3);
    EXPECT_EQ(gUploadBuffer.toHex(' '),
              (QByteArray::fromHex("01012c") + "AB     " + QByteArray::fromHex("ffffff") + "       "
               + QByteArray::fromHex("ffffff") + "ABCDEFG")
                  .toHex(' '));
}

TEST_F(PackItem, AnEmptyTablePacksNothing)
{
    // An empty table is a success with no rows, not a failure, so a caller has to look at rowCount
    // to know whether there is anything to send.
    ASSERT_TRUE(pack(5));
    EXPECT_EQ(rowCount, 0);
    EXPECT_TRUE(gUploadBuffer.isEmpty());
}

TEST_F(PackItem, AValueThatDoesNotFitItsFieldFailsTheItem)
{
    createTable(QStringLiteral("9912"), {QStringLiteral("SHORT"), QStringLiteral("TEXT(20)")});
    addLayout(912, 9912, widthsOf({1, 8}));
    // The byte field refuses -1, while the two-byte field of the first test took it as FF FF. One
    // bad value fails the whole item.
    const QList<QVariantList> bad = {
        {256, QStringLiteral("A")},              // a byte field above 255
        {-1, QStringLiteral("A")},               // below 0
        {1, QStringLiteral("ABCDEFGHI")},        // nine characters in eight bytes
    };
    for (const QVariantList& row : bad) {
        // Each bad row has to stand alone in the table, or the failure could come from the row of
        // an earlier round.
        gDbConfig->execute(QStringLiteral("DELETE * FROM 9912"));
        insertRow(QStringLiteral("9912"), row);
        EXPECT_FALSE(pack(912)) << row[0].toInt() << " " << row[1].toString().toStdString();
        EXPECT_TRUE(gUploadBuffer.isEmpty());
    }
    gDbConfig->execute(QStringLiteral("DELETE * FROM 9912"));
    insertRow(QStringLiteral("9912"), {1, QStringLiteral("ABCDEFGH   ")});   // blanks do not count
    EXPECT_TRUE(pack(912));
}

TEST_F(PackItem, AnItemWithoutLayoutOrTableFails)
{
    // The two failures differ: 999 has no layout row, while 913 has one whose table was not
    // created.
    EXPECT_FALSE(pack(999));
    addLayout(913, 9913, widthsOf({1}));
    EXPECT_FALSE(pack(913));
}

TEST_F(PackItem, ARecordLongerThan255BytesCannotBeSent)
{
    createTable(QStringLiteral("9914"), {QStringLiteral("BYTE"), QStringLiteral("BYTE")});
    // The length stated in the layout row counts here, not the two bytes that the widths add up
    // to; 256 is one above the limit.
    addLayout(914, 9914, widthsOf({1, 1}), 256);
    insertRow(QStringLiteral("9914"), {1, 2});
    EXPECT_FALSE(pack(914));
}

TEST_F(PackItem, Table845GoesHighestItemAndBaseStationFirst)
{
    // The columns need their real names, because the rows are ordered by item and wbs_no.
    createTable(QStringLiteral("845"), {QStringLiteral("BYTE"), QStringLiteral("BYTE"), QStringLiteral("BYTE")},
                {QStringLiteral("item"), QStringLiteral("wbs_no"), QStringLiteral("mode")});
    addLayout(915, 845, widthsOf({1, 1, 1}));
    insertRow(QStringLiteral("845"), {0, 0, 7});
    insertRow(QStringLiteral("845"), {1, 0, 8});
    insertRow(QStringLiteral("845"), {1, 1, 9});
    ASSERT_TRUE(pack(915));
    // The rows were inserted in ascending order and come out reversed: (1,1,9), (1,0,8), (0,0,7).
    EXPECT_EQ(gUploadBuffer, QByteArray::fromHex("010109010008000007"));
}

TEST_F(PackItem, Table997NeedsTheGroupOfASheetWindow)
{
    QStringList types = repeated(QStringLiteral("BYTE"), 140);
    createTable(QStringLiteral("997"), types);
    addLayout(916, 997, std::vector<QVariant>(140, 1), 142);
    insertRow(QStringLiteral("997"), {1});
    // No sheet window is active: the item cannot be packed, and says so.
    EXPECT_FALSE(pack(916));
    // Of the group numbers tried, 1 selects item 1, while 0 and 3 both select item 0.
    EXPECT_EQ(link::UploadQuerySuffix(997, 1), QStringLiteral(" WHERE (item = 1 and clear = 1) ORDER BY index"));
    EXPECT_EQ(link::UploadQuerySuffix(997, 0), QStringLiteral(" WHERE (item = 0 and clear = 1) ORDER BY index"));
    EXPECT_EQ(link::UploadQuerySuffix(997, 3), QStringLiteral(" WHERE (item = 0 and clear = 1) ORDER BY index"));
}

TEST_F(PackItem, BuiltInTextsFollowTheirOwnRules)
{
    // 841 at V4.11: field 72 is 64 bytes of 0 when Null, else trimmed and padded with blanks.
    createTable(QStringLiteral("841"), repeated(QStringLiteral("TEXT(64)"), 112));
    // The widths add up to 112 but the record is 218 bytes long: the places come from the built-in
    // layout of table 841, not from these widths.
    addLayout(917, 841, std::vector<QVariant>(112, 1), 218);
    insertRow(QStringLiteral("841"), {});
    QVariantList withText;
    for (int i = 0; i < 73; ++i)
        withText.append(i == 72 ? QVariant(QStringLiteral(" A ")) : QVariant());
    insertRow(QStringLiteral("841"), withText);
    ASSERT_TRUE(pack(917));
    EXPECT_EQ(gUploadBuffer.mid(96, 64), QByteArray(64, '\0'));
    // The second record starts at 218, so its field 72 lies at 218 + 96 = 314. The blank before
    // the A is trimmed, unlike in table 601 below.
    EXPECT_EQ(gUploadBuffer.mid(218 + 96, 64), "A" + QByteArray(63, ' '));
    EXPECT_EQ(gUploadBuffer.mid(0, 20), QByteArray(20, char(0xFF)));   // Null words
    EXPECT_EQ(gUploadBuffer.mid(216, 2), QByteArray(2, char(0xFF)));   // fields 108, 109

    // 601: field 55 keeps a leading blank as stored.
    createTable(QStringLiteral("601"), repeated(QStringLiteral("TEXT(11)"), 62));
    addLayout(918, 601, std::vector<QVariant>(62, 1), 122);
    QVariantList row601;
    for (int i = 0; i < 56; ++i)
        row601.append(i == 55 ? QVariant(QStringLiteral(" GRP")) : QVariant(0));
    insertRow(QStringLiteral("601"), row601);
    ASSERT_TRUE(pack(918));
    // Each pack starts the buffer afresh, so the offsets count from 0 again. The four characters
    // with their leading blank are filled up with seven blanks to eleven bytes.
    EXPECT_EQ(gUploadBuffer.mid(104, 11), QByteArray(" GRP       "));
}

TEST_F(PackItem, TextExceptionsAreSentAsTexts)
{
    createTable(QStringLiteral("726"), repeated(QStringLiteral("TEXT(4)"), 23));
    std::vector<QVariant> widths(23, 1);
    // Field 17 is two bytes wide and the fields before it one each, so its text lies at bytes 17
    // and 18.
    widths[17] = 2;
    addLayout(919, 726, widths);
    QVariantList row;
    for (int i = 0; i < 23; ++i)
        row.append(i == 17 ? QVariant(QStringLiteral("12")) : i == 0 ? QVariant(5)
                                                                     : QVariant());
    insertRow(QStringLiteral("726"), row);
    ASSERT_TRUE(pack(919));
    EXPECT_EQ(gUploadBuffer.at(0), char(5));
    EXPECT_EQ(gUploadBuffer.at(6), ' ');      // a Null text exception goes out as a blank
    EXPECT_EQ(gUploadBuffer.mid(17, 2), QByteArray("12"));
    // Field 1 is no text exception, so its Null goes out as the FF of a byte field.
    EXPECT_EQ(gUploadBuffer.at(1), char(0xFF));
}

} // namespace
} // namespace q40::test
