// The per-port value sheets: a port without a record shows its MMC's "not set" text, and an
// unchanged save stores the value that text stands for.
#include "common/sheet_harness.h"
#include "core/lang.h"

namespace q40::test {
namespace {

constexpr int kPort = 10;

struct NotSetCase {
    int mmc;
    QString key;                     // port_no, or stn_no
    QStringList shown;               // columns 2, 3 ...
    std::map<int, QVariant> saved;   // field -> value after an unchanged save
};
void PrintTo(const NotSetCase& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class PortWithoutRecord : public SheetHarness, public ::testing::WithParamInterface<NotSetCase> {};

TEST_P(PortWithoutRecord, ShowsTheNotSetTextAndSavesItsValue)
{
    const NotSetCase c = GetParam();
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kPort);
    ASSERT_GE(row, 0);
    EXPECT_EQ(rowTexts(row, 2, 1 + int(c.shown.size())), c.shown);

    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    for (const auto& [field, value] : c.saved)
        EXPECT_EQ(stored(QString::number(c.mmc), field, c.key + QStringLiteral(" = ?"), {kPort}), value)
            << "field " << field;
}

const QString kPortNo = QStringLiteral("port_no");
INSTANTIATE_TEST_SUITE_P(
    ValueSheets, PortWithoutRecord,
    ::testing::Values(NotSetCase{308, kPortNo, {""}, {{1, -1}}},
                      NotSetCase{310, kPortNo, {"1"}, {{1, 0}}},
                      NotSetCase{312, kPortNo, {"Standard", "Standard"}, {{1, 1}, {2, 1}}},
                      NotSetCase{316, kPortNo, {"", "Until Answer"}, {{1, -1}, {2, 2}}},
                      NotSetCase{317, kPortNo, {"English"}, {{1, 0}}},
                      NotSetCase{320, kPortNo, {""}, {{1, 255}}},
                      NotSetCase{326, QStringLiteral("stn_no"), {""}, {{1, -1}}}),
    [](const ::testing::TestParamInfo<NotSetCase>& info) { return "Mmc" + std::to_string(info.param.mmc); });

// Stored values as the sheets show them and write them back unchanged, or as each sheet's own
// rule makes them (a stored 0 of MMC 326 shows empty and goes back as -1).
struct StoredCase {
    int mmc;
    QVariant stored;    // field 1
    QString shown;      // column 2
    QVariant saved;     // field 1 after an unchanged save
    int device = 1;     // of the row's port: MMC 325 lists trunks
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " " << c.stored.toString().toStdString(); }

class StoredValue : public SheetHarness, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValue, ShowsAndSavesBack)
{
    const StoredCase c = GetParam();
    useFile();
    addStation(kPort, c.device, QStringLiteral("201"));
    addStation(11, 1, QStringLiteral("202"));
    putRecord(QString::number(c.mmc), {{0, kPort}, {1, c.stored}});
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kPort);
    ASSERT_GE(row, 0);
    // "@10001": the all-stations text, read once the reference database is open.
    EXPECT_EQ(cell(row, 2), c.shown == QStringLiteral("@10001") ? LoadTitleString(10001) : c.shown);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    const QString key = c.mmc >= 325 ? QStringLiteral("stn_no = ?") : QStringLiteral("port_no = ?");
    EXPECT_EQ(stored(QString::number(c.mmc), 1, key, {kPort}), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    ValueSheets, StoredValue,
    ::testing::Values(StoredCase{308, 2000, "@10001", 2000},   // port 2000 is kept
                      StoredCase{309, 2000, "@10001", 2000},
                      StoredCase{308, 11, "202", 11},
                      StoredCase{316, 2000, "@10001", -1},     // not a station here
                      StoredCase{310, 255, "1", 0},
                      StoredCase{310, 4, "5", 4},
                      StoredCase{320, 255, "", 255},
                      StoredCase{320, 3, "4", 3},
                      StoredCase{325, 11, "202", 11, 6},
                      StoredCase{326, 0, "", -1},
                      StoredCase{326, 17, "17", 17}),
    [](const ::testing::TestParamInfo<StoredCase>& info) {
        return "Mmc" + std::to_string(info.param.mmc) + "Case" + std::to_string(info.index);
    });

// The no-station text typed (or chosen) into a destination stores -1, like an empty cell.
TEST_F(SheetHarness, NoStationTextStoresNone)
{
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    putRecord(QStringLiteral("309"), {{0, kPort}, {1, 2000}});
    ASSERT_NE(open(309), nullptr);
    put(rowOfPort(kPort), 2, LoadTitleString(10000));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("309"), 1, QStringLiteral("port_no = ?"), {kPort}), -1);
}

} // namespace
} // namespace q40::test
