// MMC 428, 434, 435 and 436 (per-port settings) and the view-only call log of MMC 432.
#include "trunk_fixture.h"
#include "sheet/sheet_window.h"

namespace q40::test {
namespace {

// Typing 201 into MMC 428 must store this port, so the same constant is the expected field value
// below.
constexpr int kStationPort = 10;   // a telephone, numbered 201

// A cell typed or chosen, saved; the stored field and what Reload shows.
struct SettingCase {
    int mmc;
    int col;
    QString shownWithoutRecord;
    QString entered;   // empty: the cell is cleared
    // True sends the text through type, false picks it from the cell's list through choose; not
    // read when entered is empty.
    bool typed;
    int field;
    QVariant stored;
    QString shownAfter;
};
void PrintTo(const SettingCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " \"" << c.entered.toStdString() << '"'; }

class PortSettings : public TrunkSheetTest, public ::testing::WithParamInterface<SettingCase> {};

// No record is put for kTrunkB, so the first check sees the cell as it stands for a port without
// one.
TEST_P(PortSettings, ShowTakeAndKeepAValue)
{
    const SettingCase c = GetParam();
    useTrunkFile();
    addStation(kStationPort, 1, QStringLiteral("201"));
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kTrunkB);
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, c.col), c.shownWithoutRecord);
    if (c.entered.isEmpty())
        put(row, c.col, QString());
    else
        ASSERT_TRUE(c.typed ? type(row, c.col, c.entered) : choose(row, c.col, c.entered));
    // Three cases enter what the cell already shows (two cleared cells, DEFAULT over DEFAULT), so
    // the sheet is marked changed by hand instead of relying on the edit.
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(field(c.mmc, kTrunkB, c.field), c.stored);
    reload();
    EXPECT_EQ(cell(rowOfPort(kTrunkB), c.col), c.shownAfter);
}

// A number is stored as its port: 201 becomes 10 and reads back as 201. POLARITY is stored as 2,
// its place in the list counted from 0, but DEFAULT as 255, not as its place 4. A cleared cell is
// -1 in MMC 428 and 255 in MMC 434.
INSTANTIATE_TEST_SUITE_P(
    Mmc428To435, PortSettings,
    ::testing::Values(SettingCase{428, 2, "", "201", true, 1, kStationPort, "201"},
                      SettingCase{428, 2, "", "", false, 1, -1, ""},
                      SettingCase{434, 2, "", "12", true, 1, 12, "12"},
                      SettingCase{434, 2, "", "", false, 1, 255, ""},
                      SettingCase{435, 2, "DEFAULT", "POLARITY", false, 1, 2, "POLARITY"},
                      SettingCase{435, 2, "DEFAULT", "DEFAULT", false, 1, 255, "DEFAULT"}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return "Case" + std::to_string(info.index); });

// MMC 435 offers a port the modes of its card: a line card of kinds 48 to 51 the last two only.
TEST_F(TrunkSheetTest, Mmc435OffersTheModesOfThePortsCard)
{
    struct Case {
        int card;
        QStringList offered;
    };
    const Case cases[] = {{38, {"LOOP OPEN", "TONE", "POLARITY", "TIMER", "DEFAULT"}}, {48, {"TIMER", "DEFAULT"}}};
    useTrunkFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Port 49 sits in slot 2 (49 / 24), so this swaps the card under the tested row; the
        // port's own record in 8061 stays as it was.
        placeCard(0, 2, c.card);
        // The card was changed in the table directly, behind the open file, so the file is opened
        // again before the sheet is.
        reopenFile();
        ASSERT_NE(open(435), nullptr);
        GridModel& g = grid();
        g.select(rowOfPort(kTrunkB), 2);
        g.editCell();
        ASSERT_TRUE(g.isEditing());
        EXPECT_EQ(g.comboItems(), c.offered);
        g.cancelEdit();
        closeSheet();
    }
}

// MMC 428 keeps a record per port and tenant: the second tenant's sheet shows and writes its own.
TEST_F(TrunkSheetTest, Mmc428KeepsTheTenantsApart)
{
    useTrunkFile();
    // useTrunkFile numbered the trunks in tenant 1 only; these two are added again with a number
    // in each tenant.
    addTrunk(kTrunkA, kLoopTrunk, QStringLiteral("701"), QStringLiteral("801"));
    addTrunk(kTrunkB, kLoopTrunk, QStringLiteral("702"), QStringLiteral("802"));
    // Field 2 is the tenant counted from 0, so 1 is tenant 2. The stored port 49 must then show as
    // 802, not 702.
    putRecord(QStringLiteral("428"), {{0, kTrunkA}, {1, kTrunkB}, {2, 1}});
    ASSERT_NE(open(428), nullptr);
    EXPECT_EQ(cell(rowOfPort(kTrunkA), 2), QString()) << "tenant 1 has no record";
    selectTenant(1);
    EXPECT_EQ(cell(rowOfPort(kTrunkA), 2), QStringLiteral("802")) << "tenant 2's record, its numbers";
    put(rowOfPort(kTrunkA), 2, QStringLiteral("801"));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("428"), 1, QStringLiteral("port_no = ? AND tenant_no = 1"), {kTrunkA}), kTrunkA);
    // Only ports 48 and 49 have a number in tenant 2. The record put above is replaced, not
    // doubled, and tenant 1 gains none.
    EXPECT_EQ(recordCount(QStringLiteral("428")), 2) << "tenant 2's rows only: 701's and 702's";
}

// MMC 436: the defaults of a port without a record by version, the channel from V4.11.
struct IsdnCase {
    int version;
    QStringList shown;             // columns 2 to 9
    std::vector<QVariant> saved;   // fields 1 to 8
};
void PrintTo(const IsdnCase& c, std::ostream* os) { *os << "version " << c.version; }

class IsdnDefaults : public TrunkSheetTest, public ::testing::WithParamInterface<IsdnCase> {};

TEST_P(IsdnDefaults, DependOnTheVersion)
{
    const IsdnCase c = GetParam();
    useTrunkFile({.version = c.version});
    // Of the six trunks only this one gets a record of type 2 in table 402, which puts it on the
    // sheet.
    execute(QStringLiteral("INSERT INTO 402 (port_no, type) VALUES (?, 2)"), {kTrunkA});
    ASSERT_NE(open(436), nullptr);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 1) << "the ISDN trunk alone";
    EXPECT_EQ(rowTexts(rowOfPort(kTrunkA), 2, 9), c.shown);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    // Fields start at 1 because field 0 is the port. Values are compared as text, so an invalid
    // QVariant matches a field that is null or empty.
    for (size_t i = 0; i < c.saved.size(); ++i)
        EXPECT_EQ(field(436, kTrunkA, int(i) + 1).toString(), c.saved[i].toString()) << "field " << i + 1;
}

const QString kOff = QStringLiteral("OFF");
const QString kOn = QStringLiteral("ON");
// The channel is shown from 1 and stored from 0, hence "1" and 0. Version 250 has the same
// switches as 411 but no channel, which stays empty in the cell and the field; at 245 all seven
// switches are off.
INSTANTIATE_TEST_SUITE_P(
    Mmc436, IsdnDefaults,
    ::testing::Values(IsdnCase{411, {kOff, kOff, kOn, kOn, kOn, kOn, kOn, "1"}, {0, 0, 1, 1, 1, 1, 1, 0}},
                      IsdnCase{250, {kOff, kOff, kOn, kOn, kOn, kOn, kOn, ""}, {0, 0, 1, 1, 1, 1, 1, QVariant()}},
                      IsdnCase{245, {kOff, kOff, kOff, kOff, kOff, kOff, kOff, ""}, {0, 0, 0, 0, 0, 0, 0, QVariant()}}),
    [](const ::testing::TestParamInfo<IsdnCase>& info) { return "V" + std::to_string(info.param.version); });

// MMC 432 lists the log as the table holds it and cannot be saved.
TEST_F(TrunkSheetTest, Mmc432ShowsTheCallLog)
{
    useTrunkFile();
    // The number is padded with blanks to show that the cell trims it. Field 4 is left out and
    // shows empty, and 255 in field 5 reads NO ANSWER.
    putRecord(QStringLiteral("432"), {{0, QStringLiteral("26-12-16")}, {1, QStringLiteral("09:15")}, {2, QStringLiteral("701")}, {3, QStringLiteral(" 5551234 ")}, {5, 255}});
    ASSERT_NE(open(432), nullptr);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 1);
    EXPECT_EQ(rowTexts(grid().fixedRows(), 0, 5),
              (QStringList{"26-12-16", "09:15", "701", "5551234", "", "NO ANSWER"}));
    EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
}

} // namespace
} // namespace q40::test
