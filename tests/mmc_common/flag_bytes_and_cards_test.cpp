// The flag bytes of the flag matrices and the card list of the per-card sheets.
#include "common/sheet_harness.h"
#include "mmc/common/bit_flags.h"
#include "mmc/common/card_list.h"
#include "core/globals.h"
#include "platform/db/database.h"

namespace q40::test {
namespace {

QVector<bool> flagsOf(const QString& bits)
{
    QVector<bool> flags;
    for (const QChar c : bits)
        flags << (c == QLatin1Char('1'));
    return flags;
}

// Flags written first to last, the bytes they pack into.
struct PackCase {
    QString flags;
    BitOrder order;
    QVector<int> bytes;
};
const std::vector<PackCase> kPackCases{
    {"00100000", BitOrder::LsbFirst, {4}},
    {"0000000000000001", BitOrder::LsbFirst, {0, 128}},
    {"0010", BitOrder::LsbFirst, {4}},   // a short last byte keeps its flags in the low bits
    {"111111111101", BitOrder::LsbFirst, {255, 11}},
    {"10000000", BitOrder::MsbFirst, {128}},
    {"001", BitOrder::MsbFirst, {32}},
    {"0000000011", BitOrder::MsbFirst, {0, 192}},
};

TEST(FlagBytes, Pack)
{
    for (const PackCase& c : kPackCases)
        EXPECT_EQ(PackFlagBytes(flagsOf(c.flags), c.order), c.bytes) << c.flags.toStdString();
}

// The bytes as a record's fields read back as the flags; a Null byte reads as ones unless the
// sheet says zeros, 255 as ones, and no record as all ones.
TEST_F(SheetHarness, FlagFieldsUnpack)
{
    useFile();
    const auto recordOf = [](const std::map<int, QVariant>& fields) {
        execute(QStringLiteral("DELETE FROM 314"));
        std::map<int, QVariant> record = fields;
        record[0] = 0;
        putRecord(QStringLiteral("314"), record);
        return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 314"));
    };
    for (const PackCase& c : kPackCases) {
        std::map<int, QVariant> fields;
        for (int i = 0; i < int(c.bytes.size()); ++i)
            fields[1 + i] = c.bytes[i];
        auto rs = recordOf(fields);
        EXPECT_EQ(UnpackFlagFields(rs.get(), 1, int(c.flags.size()), c.order), flagsOf(c.flags)) << c.flags.toStdString();
    }
    auto rs = recordOf({{1, QVariant()}, {2, 255}});
    EXPECT_EQ(UnpackFlagFields(rs.get(), 1, 16), flagsOf(QStringLiteral("1111111111111111")));
    EXPECT_EQ(UnpackFlagFields(rs.get(), 1, 16, BitOrder::LsbFirst, NullFlags::Zeros),
              flagsOf(QStringLiteral("0000000011111111")));
    EXPECT_EQ(UnpackFlagFields(nullptr, 1, 3), flagsOf(QStringLiteral("111")));
}

// The cards of the kinds asked for, in slots 0 to 5 only, in cabinet and slot order.
TEST_F(SheetHarness, CardListTakesTheFirstSixSlots)
{
    useFile();
    execute(QStringLiteral("UPDATE 806 SET card_id = 72 WHERE cabinet_no = 1 AND slot_no = 0"));
    execute(QStringLiteral("UPDATE 806 SET card_id = 59 WHERE cabinet_no = 0 AND slot_no = 5"));
    execute(QStringLiteral("UPDATE 806 SET card_id = 59 WHERE cabinet_no = 0 AND slot_no = 6"));
    execute(QStringLiteral("UPDATE 806 SET card_id = 48 WHERE cabinet_no = 0 AND slot_no = 1"));
    const std::vector<CardInSlot> cards = CardsOfKinds({59, 72});
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ((std::vector<int>{cards[0].cabinet, cards[0].slot, cards[0].cardId}), (std::vector<int>{0, 5, 59}));
    EXPECT_EQ((std::vector<int>{cards[1].cabinet, cards[1].slot, cards[1].cardId}), (std::vector<int>{1, 0, 72}));
    EXPECT_EQ(ShownCabinetOrSlot(cards[1].slot), QStringLiteral("1"));
    EXPECT_EQ(StoredCabinetOrSlot(QStringLiteral("6")), 5);
}

} // namespace
} // namespace q40::test
