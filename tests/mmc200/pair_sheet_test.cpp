// MMC 217, station pairs: a pair shows on both rows, the partner's grey and marked "v"; a save
// stores the marked side's pair once, and off-line hands the settings to the partner's port.
#include "sheet/mmc_sheet_procs.h"
#include "core/globals.h"
#include "core/settings.h"
#include "mmcapi/mmc_registry.h"
#include "mmc200_fixture.h"
#include <QDir>
#include <QTest>

namespace q40::test {
namespace {

constexpr VbColor kGrey = 0xC0C0C0;
constexpr int kPartnerCol = 2;
constexpr int kMarkCol = 3;

class StationPairs : public Mmc200Fixture {
protected:
    void SetUp() override
    {
        Mmc200Fixture::SetUp();
        // The display colours of a first run, as the start-up loads them.
        SetDefaultSettings();
        LoadOptionSettings();
    }
    VbColor partnerColour(int row) { return grid().cellBackColorAt(row, kPartnerCol); }
};

TEST_F(StationPairs, PairStoredUnderTheHigherPortShowsOnBothRowsAndIsStoredOnce)
{
    useStations();
    emptyTable(217);
    putRecord(QStringLiteral("217"), {{0, kPortA}, {1, -1}});        // an older record of the lower port
    putRecord(QStringLiteral("217"), {{0, kPortC}, {1, kPortA}});    // the pair 203 - 201
    ASSERT_NE(open(217), nullptr);
    const int low = rowOfPort(kPortA);
    const int high = rowOfPort(kPortC);

    EXPECT_EQ(rowTexts(high, 1, 3), (QStringList{"203", "201", ""}));
    EXPECT_EQ(partnerColour(high), VbColor(gColorFieldBack));
    EXPECT_EQ(rowTexts(low, 1, 3), (QStringList{"201", "203", "v"}));
    EXPECT_EQ(partnerColour(low), kGrey);
    EXPECT_EQ(rowTexts(rowOfPort(kPortB), 1, 3), (QStringList{"202", "", ""}));

    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheet.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QTest::qWait(50);
        sheet()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc217_sheet.png")));
    }

    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfPort(217, 1, kPortC), QVariant(kPortA));
    EXPECT_EQ(storedOfPort(217, 1, kPortB), QVariant(-1)) << "a row without a partner is stored too";
    EXPECT_EQ(recordCount(QStringLiteral("217"), QStringLiteral("port_no = ?"), {kPortA}), 0)
        << "the partner's row stores nothing";
}

TEST_F(StationPairs, PartnerNotOnTheSheetShowsWithoutAGreyRow)
{
    useStations();
    addStation(40, 19, QStringLiteral("250"));   // a port of a kind the sheet does not list
    emptyTable(217);
    putRecord(QStringLiteral("217"), {{0, kPortB}, {1, 40}});
    ASSERT_NE(open(217), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPortB), kPartnerCol), "250");
    for (int row = grid().fixedRows(); row < grid().rows(); ++row) {
        EXPECT_TRUE(cell(row, kMarkCol).isEmpty()) << "row " << row;
        EXPECT_NE(partnerColour(row), kGrey) << "row " << row;
    }
}

TEST_F(StationPairs, PairEnteredThroughTheRulesIsStoredUnderItsRow)
{
    useStations();
    emptyTable(217);
    ASSERT_NE(open(217), nullptr);
    ASSERT_TRUE(type(rowOfPort(kPortB), kPartnerCol, "203"));
    EXPECT_EQ(cell(rowOfPort(kPortC), kMarkCol), "v");
    ASSERT_TRUE(save());
    reopenFile();
    EXPECT_EQ(storedOfPort(217, 1, kPortB), QVariant(kPortC));
    ASSERT_NE(open(217), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kPortC), 1, 3), (QStringList{"203", "202", "v"}));
}

// Off-line the partner's port takes the stored row's settings in the per-port tables (here
// MMC 102, every field, and MMC 100, field 2); on-line nothing is copied.
class PairSettings : public StationPairs, public ::testing::WithParamInterface<bool> {};

TEST_P(PairSettings, GoToThePartnerOffLineOnly)
{
    const bool onLine = GetParam();
    useStations();
    for (const int table : {100, 102, 217})
        emptyTable(table);
    putRecord(QStringLiteral("217"), {{0, kPortA}, {1, kPortB}});
    putRecord(QStringLiteral("102"), {{0, kPortA}, {1, kPortC}, {10, 2}});
    putRecord(QStringLiteral("102"), {{0, kPortB}, {1, -1}, {10, 0}});
    putRecord(QStringLiteral("100"), {{0, kPortA}, {1, 1}, {2, 11}});
    putRecord(QStringLiteral("100"), {{0, kPortB}, {1, 0}, {2, 10}});
    ASSERT_NE(open(217), nullptr);

    // The save procedure as the dispatcher runs it; the program state says on-line or not.
    gOnLine = onLine;
    const bool saved = SaveMmcSheet(*sheet(), 217, 0, 0);
    gOnLine = false;
    ASSERT_TRUE(saved);
    EXPECT_EQ(storedOfPort(102, 1, kPortB), onLine ? QVariant(-1) : QVariant(kPortC));
    EXPECT_EQ(storedOfPort(102, 10, kPortB), onLine ? QVariant(0) : QVariant(2));
    EXPECT_EQ(storedOfPort(100, 2, kPortB), onLine ? QVariant(10) : QVariant(11));
    EXPECT_EQ(storedOfPort(100, 1, kPortB), QVariant(0)) << "table 100 hands over field 2 only";
    EXPECT_EQ(storedOfPort(102, 1, kPortA), QVariant(kPortC)) << "the stored row's port keeps its own";
    EXPECT_EQ(storedOfPort(217, 1, kPortA), QVariant(kPortB));
}

INSTANTIATE_TEST_SUITE_P(Mmc217, PairSettings, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OnLine" : "OffLine");
                         });

} // namespace
} // namespace q40::test
