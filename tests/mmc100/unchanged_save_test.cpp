// A sheet saved without an edit writes back what it shows: every stored value the sheet can
// show comes back unchanged, so opening and saving a sheet never changes a configuration.
#include "common/sheet_harness.h"
#include "core/globals.h"

namespace q40::test {
namespace {

constexpr int kPort = 10;

struct StoredRecord {
    int mmc;
    std::map<int, QVariant> fields;   // field 0, the port, is added
};
void PrintTo(const StoredRecord& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class UnchangedSave : public SheetHarness, public ::testing::WithParamInterface<StoredRecord> {};

TEST_P(UnchangedSave, WritesBackEveryStoredValue)
{
    const StoredRecord c = GetParam();
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
    std::map<int, QVariant> record = c.fields;
    record[0] = kPort;
    putRecord(QString::number(c.mmc), record);

    ASSERT_NE(open(c.mmc), nullptr);
    ASSERT_GE(rowOfPort(kPort), 0);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());

    for (const auto& [field, value] : c.fields)
        EXPECT_EQ(stored(QString::number(c.mmc), field, QStringLiteral("port_no = ?"), {kPort}), value)
            << "field " << field;
}

INSTANTIATE_TEST_SUITE_P(
    StationSheets, UnchangedSave,
    ::testing::Values(StoredRecord{100, {{1, 3}, {2, 1}}},
                      StoredRecord{109, {{1, 0}, {2, 2}, {3, 1}}},
                      StoredRecord{114, {{1, 0}, {2, 5}, {3, 3}, {4, 9}, {5, 1}, {6, 98}}},
                      StoredRecord{119, {{1, 1}, {2, 0}, {3, 1}, {4, 2}}},
                      StoredRecord{120, {{1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 7}, {7, 2}, {8, 1}}},
                      StoredRecord{120, {{1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}, {7, 0}, {8, 0}}},
                      StoredRecord{121, {{1, 13}}},
                      StoredRecord{122, {{1, 7}}}),
    [](const ::testing::TestParamInfo<StoredRecord>& info) {
        return QStringLiteral("Mmc%1Case%2").arg(info.param.mmc).arg(info.index).toStdString();
    });

// A fill that stops part way (here a field the sheet reads is missing from the file's table)
// leaves the sheet unsaveable and says so, so that the defaults it shows cannot be written over
// the records it could not read.
TEST_F(SheetHarness, FillThatFailsKeepsTheSheetFromBeingSaved)
{
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    // An older table of MMC 120 without its last field.
    execute(QStringLiteral("DROP TABLE 120"));
    execute(QStringLiteral("CREATE TABLE 120 (port_no SHORT, headset BYTE, ring_device BYTE, ring_volume BYTE, "
                           "answer_mode BYTE, auto_answer BYTE, answer_delay BYTE, tone BYTE)"));
    putRecord(QStringLiteral("120"), {{0, kPort}, {1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 7}, {7, 2}});

    ASSERT_NE(open(120), nullptr);
    EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("MMC 120"))) << messages().last().toStdString();
    EXPECT_EQ(stored(QStringLiteral("120"), 6, QStringLiteral("port_no = ?"), {kPort}), QVariant(7));

    // A sheet that fills completely can be saved again.
    ASSERT_NE(open(114), nullptr);
    EXPECT_TRUE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
}

} // namespace
} // namespace q40::test
