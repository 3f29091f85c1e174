// Storing a received item: generic and built-in layouts, the identity record, the number plan.
#include "layout_fixture.h"
#include "link/item_store.h"

namespace q40::test {
namespace {

class StoreItem : public LayoutFixture {
protected:
    bool store(int item, const QByteArray& payload)
    {
        gReassembly = payload;
        return StoreItemToDb(item, int(payload.size()));
    }
};

QByteArray text(const char* s, int width)
{
    QByteArray b(s);
    b.append(width - b.size(), ' ');
    return b;
}

TEST_F(StoreItem, TheGenericLayoutWalksTheFieldsByTheirWidths)
{
    // Item 5 is MMC 104: the port (2 bytes) and the station name (12).
    const QByteArray payload = QByteArray::fromHex("0001") + text("AB", 12) + QByteArray::fromHex("ffff") + text("", 12);
    ASSERT_TRUE(store(5, payload));
    const auto r = rows(QStringLiteral("104"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][0].toInt(), 1);
    EXPECT_EQ(r[0][1].toString(), QStringLiteral("AB"));
    EXPECT_EQ(r[1][0].toInt(), -1);         // FF FF is -1
    EXPECT_TRUE(r[1][1].isNull());          // an all-blank text of width 3 or more is not written
}

TEST_F(StoreItem, WidthZeroTakesNoBytesAndANullWidthIsOneByte)
{
    createTable(QStringLiteral("9901"), {QStringLiteral("BYTE"), QStringLiteral("SHORT"), QStringLiteral("TEXT(8)"),
                                         QStringLiteral("BYTE"), QStringLiteral("BYTE")});
    addLayout(901, 9901, {1, 2, 8, 0, QVariant()});
    const QByteArray payload = QByteArray::fromHex("ff8000") + QByteArray("AB\0\0\0\0\0\0", 8) + QByteArray::fromHex("07");
    ASSERT_TRUE(store(901, payload));
    const auto r = rows(QStringLiteral("9901"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt(), 255);        // a byte 0xFF is 255, not Null
    EXPECT_EQ(r[0][1].toInt(), -32768);
    EXPECT_EQ(r[0][2].toString(), QStringLiteral("AB"));  // NUL bytes read as blanks
    EXPECT_TRUE(r[0][3].isNull());          // not carried
    EXPECT_EQ(r[0][4].toInt(), 7);
}

TEST_F(StoreItem, AFieldThatCannotBeWrittenIsSkippedAndTheRestStored)
{
    createTable(QStringLiteral("9902"), {QStringLiteral("BYTE"), QStringLiteral("BYTE")});
    addLayout(902, 9902, {2, 1});
    ASSERT_TRUE(store(902, QByteArray::fromHex("012c09")));   // 300 does not fit a Byte
    const auto r = rows(QStringLiteral("9902"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0][0].isNull());
    EXPECT_EQ(r[0][1].toInt(), 9);
}

TEST_F(StoreItem, TheItemReplacesTheTableAndBytesAfterTheLastRecordAreIgnored)
{
    insertRow(QStringLiteral("104"), {7, QStringLiteral("OLD")});
    const QByteArray one = QByteArray::fromHex("0002") + text("NEW", 12);
    ASSERT_TRUE(store(5, one + QByteArray("\x01\x02\x03", 3)));
    const auto r = rows(QStringLiteral("104"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt(), 2);
}

TEST_F(StoreItem, AnEmptyOrShortPayloadEmptiesTheTable)
{
    for (const QByteArray& payload : {QByteArray(), QByteArray::fromHex("0001")}) {
        insertRow(QStringLiteral("104"), {7, QStringLiteral("OLD")});
        ASSERT_TRUE(store(5, payload));
        EXPECT_TRUE(rows(QStringLiteral("104")).empty()) << payload.size();
    }
}

TEST_F(StoreItem, AnItemWithoutAnApplicableLayoutLeavesItsTableAlone)
{
    createTable(QStringLiteral("9903"), {QStringLiteral("BYTE")});
    insertRow(QStringLiteral("9903"), {4});
    addLayout(903, 9903, {1}, -1, QString(64, QLatin1Char('0')));
    EXPECT_TRUE(store(903, QByteArray::fromHex("0506")));
    const auto r = rows(QStringLiteral("9903"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt(), 4);
}

TEST_F(StoreItem, WithoutAConfigurationDatabaseTheItemIsNotStored)
{
    gDbConfig.reset();
    EXPECT_FALSE(store(5, QByteArray::fromHex("0001") + text("AB", 12)));
}

TEST_F(StoreItem, TheIdentityRecordIsOneRecordOfPayloadLessThreeFields)
{
    insertRow(QStringLiteral("20000"), {1});
    const QByteArray payload = QByteArray::fromHex("80040b01") + QByteArray("4321") + QByteArray::fromHex("00040b02");
    ASSERT_TRUE(store(254, payload));
    const auto r = rows(QStringLiteral("20000"));
    ASSERT_EQ(r.size(), 1u);
    const QVariantList expected = {128, 4, 11, 1, QStringLiteral("4321"), 0, 4, 11, 2};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r[0][i].toString(), expected[i].toString()) << "field " << i;
    EXPECT_TRUE(r[0][9].isNull());          // the ring plans were not in a 12-byte record
}

TEST_F(StoreItem, TextExceptionsAreShortTextsWrittenEvenWhenBlank)
{
    createTable(QStringLiteral("726"), repeated(QStringLiteral("TEXT(4)"), 23));
    std::vector<QVariant> widths(23, 1);
    widths[17] = 2;
    addLayout(904, 726, widths);
    QByteArray payload(24, '\0');
    payload[0] = 'A';          // field 0 is a number
    payload[6] = '\0';         // field 6 a one-character text
    payload[17] = '1';
    payload[18] = '2';         // field 17 a two-character text
    ASSERT_TRUE(store(904, payload));
    const auto r = rows(QStringLiteral("726"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toString(), QStringLiteral("65"));
    EXPECT_FALSE(r[0][6].isNull());
    EXPECT_EQ(r[0][6].toString(), QString());
    EXPECT_EQ(r[0][17].toString(), QStringLiteral("12"));
}

TEST_F(StoreItem, ABuiltInLayoutGoesByOffsetsWhateverTheWidthsSay)
{
    // 990: a text of 8, then 64 bytes each stored as the one-character text of its code.
    QStringList types{QStringLiteral("TEXT(8)")};
    types += repeated(QStringLiteral("TEXT(1)"), 64);
    createTable(QStringLiteral("990"), types);
    addLayout(905, 990, std::vector<QVariant>(65, 9), 72);
    QByteArray record = text(" 12AB", 8) + QByteArray(64, '0');
    record[8] = 'A';
    ASSERT_TRUE(store(905, record + record));
    const auto r = rows(QStringLiteral("990"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1][0].toString(), QStringLiteral("12AB"));
    EXPECT_EQ(r[1][1].toString(), QStringLiteral("A"));
    EXPECT_EQ(r[1][64].toString(), QStringLiteral("0"));
}

TEST_F(StoreItem, TheNumberPlanGetsItsDeviceCodesFromTheCardsAndThePortBlocks)
{
    createTable(QStringLiteral("724"), {QStringLiteral("SHORT"), QStringLiteral("BYTE"), QStringLiteral("TEXT(4)"), QStringLiteral("TEXT(4)")},
                {QStringLiteral("port_no"), QStringLiteral("Device"), QStringLiteral("tenant1_no"), QStringLiteral("tenant2_no")});
    createTable(QStringLiteral("8061"), {QStringLiteral("SHORT"), QStringLiteral("SHORT")}, {QStringLiteral("port_no"), QStringLiteral("device_id")});
    insertRow(QStringLiteral("8061"), {5, 17});
    insertRow(QStringLiteral("8061"), {6, 18});
    insertRow(QStringLiteral("8061"), {99, 19});   // a port with no number
    insertRow(QStringLiteral("8061"), {7, 300});   // a code the plan's field does not take
    gDbSheetInfo->execute(QStringLiteral("DELETE * FROM port_info"));
    auto blocks = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM port_info"));
    const QList<QVariantList> blockRows = {
        {1, 255, 600, 601, 40},
        {1, 255, 6, 6, 30},      // port 6 is in a card slot and in a block: the block wins
        {1, 255, 601, 601, 50},  // overlapping blocks: the higher code is read later and wins
        {1, 3, 7, 7, 60},        // a block of a slot is not used
    };
    for (const QVariantList& b : blockRows) {
        blocks->addNew();
        blocks->setField(QStringLiteral("syskind"), b[0]);
        blocks->setField(QStringLiteral("slot"), b[1]);
        blocks->setField(QStringLiteral("Start"), b[2]);
        blocks->setField(QStringLiteral("End"), b[3]);
        blocks->setField(QStringLiteral("Device"), b[4]);
        blocks->update();
    }
    addLayout(906, 724, {2, 0, 4, 4});

    QByteArray payload;
    // Port 5 has a second record: only the first record of a port gets its code.
    for (int port : {5, 6, 7, 600, 601, 5})
        payload += QByteArray::fromHex(QByteArray::number(port, 16).rightJustified(4, '0')) + text("2", 4) + QByteArray(4, '\0');
    ASSERT_TRUE(store(906, payload));
    const auto r = rows(QStringLiteral("724"), QStringLiteral(" ORDER BY port_no"));
    ASSERT_EQ(r.size(), 6u);
    const int devices[] = {17, -1, 30, -1, 40, 50};
    for (size_t i = 0; i < r.size(); ++i) {
        if (devices[i] < 0)
            EXPECT_TRUE(r[i][1].isNull()) << i;
        else
            EXPECT_EQ(r[i][1].toInt(), devices[i]) << i;
        EXPECT_EQ(r[i][2].toString(), QStringLiteral("2"));
        EXPECT_EQ(r[i][3].toString(), QString());   // a blank text of a built-in layout is an empty text
        EXPECT_FALSE(r[i][3].isNull());
    }
}

} // namespace
} // namespace q40::test
