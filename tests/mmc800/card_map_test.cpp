#include "mmc800_fixture.h"
#include "core/lang.h"
#include "core_values/qt_printers.h"

namespace q40::test {
namespace {

std::vector<int> repeat(int code, int count)
{
    return std::vector<int>(std::size_t(count), code);
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The card map in a new file (cabinet 1 is group 0): slots 0..4 hold ports 0..119 in ranges of
// 24, the eighth slot the 16 miscellaneous ports 120..135.
class CardMap : public Mmc800 {
protected:
    void SetUp() override
    {
        Mmc800::SetUp();
        useFile();
        ASSERT_NE(open(806), nullptr);
    }
    static std::vector<int> devices(int first, int last)
    {
        std::vector<int> codes;
        for (int port = first; port <= last; ++port)
            codes.push_back(gPortDevice[port]);
        return codes;
    }
};

TEST_F(CardMap, ANewFileShowsEmptySlotsAndNoPorts)
{
    EXPECT_EQ(grid().rows(), 9);
    EXPECT_EQ(rowTexts(1, 0, 1), (QStringList{"1", ""}));
    EXPECT_EQ(cell(8, 0), QStringLiteral("MISC"));
    EXPECT_EQ(ports().rows(), ports().fixedRows());
    EXPECT_EQ(grid().colWidth(2), 0) << "the option is shown on-line only";
    EXPECT_FALSE(grid().rowHidden(6));
    selectGroup(1);
    EXPECT_TRUE(grid().rowHidden(6)) << "the second cabinet has five slots";
}

// What a card placed in a slot gives the ports of the slot's range.
struct Placement {
    int row;
    QString card;
    int first;   // the slot's range
    int last;
    std::vector<int> devices;
};
void PrintTo(const Placement& c, std::ostream* os) { *os << c.card.toStdString() << " in row " << c.row; }

class CardPlacement : public CardMap, public ::testing::WithParamInterface<Placement> {};

TEST_P(CardPlacement, GivesThePortsOfItsSlotTheirDevices)
{
    const Placement c = GetParam();
    // Every port starts with a device of an earlier card, which must not survive.
    for (int port = c.first; port <= c.last; ++port)
        gPortDevice[port] = 1;
    enter(c.row, 1, c.card);
    EXPECT_EQ(devices(c.first, c.last), c.devices);
    EXPECT_TRUE(sheet()->sheetChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardPlacement,
    ::testing::Values(
        // An 8-port card in a 24-port slot: its ports, then none.
        Placement{1, "8SLI", 0, 23, join(repeat(0, 8), repeat(255, 16))},
        // The virtual-station card in a 16-port slot: eight free ports, then eight virtual ones.
        Placement{8, "16VSLI", 120, 135, join(repeat(255, 8), repeat(5, 8))},
        // The misc card's fixed pattern; the ports after it are freed.
        Placement{8, "MISC", 120, 135, join({15, 15, 12, 14, 13, 12, 12, 255}, repeat(255, 8))},
        // A card the list does not hold frees the slot.
        Placement{2, "NO SUCH CARD", 24, 47, repeat(255, 24)}),
    [](const ::testing::TestParamInfo<Placement>& info) { return "Case" + std::to_string(info.index); });

TEST_F(CardMap, AFreedSlotReadsNoCardAndEmptyingResetsTheOption)
{
    ASSERT_TRUE(choose(1, 1, QStringLiteral("8SLI")));
    EXPECT_EQ(gCardMap.at(0, 0), 0);
    EXPECT_FALSE(enter(1, 1, QStringLiteral("BOGUS")));
    EXPECT_EQ(cell(1, 1), QStringLiteral("NONE"));
    EXPECT_EQ(gCardMap.at(0, 0), kNoCard);
    EXPECT_EQ(ports().rows(), ports().fixedRows());
}

TEST_F(CardMap, TheListsOfASlotFollowItsClass)
{
    const QStringList first = listOf(1, 1);
    EXPECT_EQ(first.value(0), QStringLiteral("NONE"));
    EXPECT_TRUE(first.contains(QStringLiteral("16SLI")));
    EXPECT_FALSE(first.contains(QStringLiteral("8TRK"))) << "trunk cards go to slots 3 to 5";
    EXPECT_TRUE(listOf(3, 1).contains(QStringLiteral("8TRK")));
    EXPECT_EQ(listOf(8, 1), (QStringList{"NONE", "MISC", "MISC-6"}));
    EXPECT_TRUE(listOf(1, 2).isEmpty()) << "an empty slot has no option";
}

// The module card: a device chosen for the first port of a module serves its four ports.
TEST_F(CardMap, AModuleTakesItsDeviceOnItsFourPorts)
{
    ASSERT_TRUE(choose(1, 1, QStringLiteral("4MOD")));
    EXPECT_EQ(ports().rows(), 17);
    EXPECT_EQ(gCardMap.at(0, 8), 0x0F) << "four modules of kind 71";
    EXPECT_EQ(listIn(ports(), 6, 2), QStringList()) << "only the first port of a module takes a device";
    ASSERT_TRUE(chooseIn(ports(), 5, 2, QStringLiteral("MODULE TRK")));
    EXPECT_EQ(ports().textMatrix(8, 2), QStringLiteral("MODULE TRK"));
    EXPECT_EQ(devices(4, 7), repeat(72, 4));
    EXPECT_EQ(gCardMap.at(0, 8) & 0x22, 0) << "bits 1 and 5 clear";
    ASSERT_TRUE(chooseIn(ports(), 9, 2, QStringLiteral("NONE")));
    EXPECT_EQ(devices(8, 11), repeat(255, 4));
    EXPECT_EQ(ports().textMatrix(12, 2), QStringLiteral("NONE"));
}

// The module byte the save writes, from the devices of the modules' first ports.
struct Modules {
    std::vector<int> firstPorts;
    int saved;
};
class ModuleByte : public CardMap, public ::testing::WithParamInterface<Modules> {};

TEST_P(ModuleByte, IsSavedFromTheModulesDevices)
{
    ASSERT_TRUE(choose(1, 1, QStringLiteral("4MOD")));
    for (int m = 0; m < 4; ++m)
        gPortDevice[4 * m] = std::uint8_t(GetParam().firstPorts[std::size_t(m)]);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("806"), 2, QStringLiteral("cabinet_no = 0 and slot_no = 8")), GetParam().saved);
    EXPECT_EQ(gCardMap.at(0, 8), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Masks, ModuleByte,
                         ::testing::Values(Modules{{71, 71, 72, 72}, 3}, Modules{{71, 255, 72, 72}, 35},
                                           Modules{{72, 71, 72, 71}, 10}, Modules{{255, 255, 255, 255}, 255}));

TEST_F(CardMap, ASaveWritesEverySlotAndKeepsThePortTablesEqual)
{
    ASSERT_TRUE(choose(1, 1, QStringLiteral("16SLI")));
    ASSERT_TRUE(choose(3, 1, QStringLiteral("8TRK")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("806")), 26);
    EXPECT_EQ(stored(QStringLiteral("806"), 2, QStringLiteral("cabinet_no = 0 and slot_no = 2")), 38);
    EXPECT_EQ(stored(QStringLiteral("806"), 2, QStringLiteral("cabinet_no = 0 and slot_no = 9")), 240);
    for (int port = 0; port <= 237; ++port) {
        if (planDevice(port) != QVariant(QStringLiteral("(no record)"))) {
            EXPECT_EQ(portDevice(port), planDevice(port)) << "port " << port;
        }
    }
    EXPECT_EQ(portDevice(15), 0);
    EXPECT_EQ(planDevice(16), 255);
    EXPECT_EQ(portDevice(48), 6);

    reopenFile();
    ASSERT_NE(open(806), nullptr);
    EXPECT_EQ(rowTexts(1, 1, 1), QStringList{"16SLI"});
    EXPECT_EQ(cell(3, 1), QStringLiteral("8TRK"));
    EXPECT_EQ(ports().rows(), 17) << "the ports of the first slot's card";
}

TEST_F(CardMap, APortWithoutADeviceLosesItsStationNumbers)
{
    numberStation(3, QStringLiteral("203"), QStringLiteral("303"));
    ASSERT_TRUE(choose(1, 1, QStringLiteral("8SLI")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = 3")), QStringLiteral("203"));
    ASSERT_TRUE(choose(1, 1, QStringLiteral("NONE")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = 3")), QString());
    EXPECT_EQ(stored(QStringLiteral("724"), 3, QStringLiteral("port_no = 3")), QString());
}

// Device 19 (a trunk with caller id) reads as a plain trunk on every card but its own.
struct TrunkName {
    QString card;
    int row;
    QString shown;
};
class CallerIdTrunk : public CardMap, public ::testing::WithParamInterface<TrunkName> {};

TEST_P(CallerIdTrunk, IsNamedByItsCard)
{
    ASSERT_TRUE(choose(GetParam().row, 1, GetParam().card));
    const int first = (GetParam().row - 1) * 24;
    gPortDevice[first] = 19;
    grid().select(1, 0);
    grid().select(GetParam().row, 1);
    EXPECT_EQ(ports().textMatrix(1, 2), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cards, CallerIdTrunk,
                         ::testing::Values(TrunkName{"8TRK-CID", 3, "LOOP TRUNK-CID"}, TrunkName{"8TRK", 3, "LOOP TRUNK"},
                                           TrunkName{"8SLI", 1, "LOOP TRUNK"}));

// A file of a country that does not use card 49 (16DLI) and already holds one: the card sheet
// still names it but no longer offers it, and a station sheet that leaves out its ports says so
// in the line above the grid, where it otherwise shows its hint.
TEST_F(Mmc800, ACardTheCountryDoesNotUseIsNamedAndItsPortsAreSaidToBeLeftOut)
{
    constexpr int kGermany = 14;
    useFile({.country = kGermany});
    execute(QStringLiteral("UPDATE 806 SET card_id = 49 WHERE cabinet_no = 0 AND slot_no = 0"));
    addStation(3, 1, QStringLiteral("203"));
    addStation(30, 1, QStringLiteral("230"));   // slot 1 holds no card: listed as ever

    ASSERT_NE(open(806), nullptr);
    EXPECT_EQ(cell(1, 1), QStringLiteral("16DLI"));
    EXPECT_FALSE(listOf(2, 1).contains(QStringLiteral("16DLI")));
    EXPECT_TRUE(listOf(2, 1).contains(QStringLiteral("24DLI")));
    closeSheet();

    FrmChild* stations = open(100);
    ASSERT_NE(stations, nullptr);
    EXPECT_EQ(rowOfPort(3), -1);
    EXPECT_GT(rowOfPort(30), 0);
    EXPECT_TRUE(stations->lblInfo().visible());
    EXPECT_EQ(stations->lblInfo().caption(),
              QStringLiteral("Ports not listed, on cards of type 16DLI that this country does not use: 3."));
    closeSheet();

    execute(QStringLiteral("UPDATE 724 SET tenant1_no = '' WHERE port_no = 3"));
    stations = open(100);
    ASSERT_NE(stations, nullptr);
    EXPECT_EQ(stations->lblInfo().caption(), LoadTitleString(9400)) << "nothing left out: the sheet's hint";
}

} // namespace
} // namespace q40::test
