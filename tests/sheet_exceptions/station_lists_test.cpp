#include "exception_fixture.h"
#include "core/globals.h"
#include "core/request_list.h"
#include "mmc/720/key_pages.h"
#include "sheet/layout_exception_procs.h"

namespace q40::test {

class StationListTest : public ExceptionTest {
protected:
    void SetUp() override
    {
        ExceptionTest::SetUp();
        for (const int key : {105, 722})
            clearReference(QStringLiteral("LineType"), key);
        addLineType(105, {241, 242});
        addLineType(722, {241, 242});
        addDevice(241, 24);
        addDevice(242, 12, QStringLiteral("0"));   // applies to no country: no key count
        addStation(10, 241, "241", "3100");
        addStation(11, 242, "1001", "3101");
        addStation(12, 241, "  ", "3102");
        addStation(13, 241, QVariant(), "3103");
        addStation(14, 242, "30", QVariant());
        addStation(15, 243, "999", "999");          // a device kind the MMC does not list
    }
};

// Station numbers in text order ("1001" before "241"); blank and Null numbers give no entry.
TEST_F(StationListTest, StationsOfTheLineTypeInTextOrder)
{
    DrawLayoutException(sheet, 105, 0);
    EXPECT_EQ(groupEntries(), (QStringList{"1001", "241", "30"}));
    EXPECT_EQ(sheet.cboGroup().text(), QStringLiteral("1001"));
    DrawLayoutException(sheet, 105, 1);
    EXPECT_EQ(groupEntries(), (QStringList{"3100", "3101", "3102", "3103"}));
}

// Each key station names its port, the port's device kind and that kind's key count (255 when
// no device_define row applies).
TEST_F(StationListTest, Mmc722BuildsTheKeyStationList)
{
    DrawLayoutException(sheet, 722, 0);
    ASSERT_EQ(gKeyStationList.size(), 3u);
    EXPECT_EQ(gKeyStationList[0].owner_no, 11);
    EXPECT_EQ(gKeyStationList[0].device_kind, 242);
    EXPECT_EQ(gKeyStationList[0].key_count, 255);
    EXPECT_EQ(gKeyStationList[1].owner_no, 10);
    EXPECT_EQ(gKeyStationList[1].key_count, 24);
    EXPECT_EQ(gKeyStationList[2].owner_no, 14);
}

TEST_F(StationListTest, Mmc722KeepsOnlyTheSelectedPorts)
{
    gSelectedPorts = {10, 14, 13};
    DrawLayoutException(sheet, 722, 1);
    EXPECT_EQ(groupEntries(), (QStringList{"3100", "3103"}));
    ASSERT_EQ(gKeyStationList.size(), 2u);
    EXPECT_EQ(gKeyStationList[0].owner_no, 10);
    EXPECT_EQ(gKeyStationList[1].owner_no, 13);
}

TEST_F(StationListTest, WithoutLineTypeTheListsStayEmpty)
{
    gKeyStationList.push_back({});
    clearReference(QStringLiteral("LineType"), 722);
    DrawLayoutException(sheet, 722, 0);
    EXPECT_EQ(sheet.cboGroup().listCount(), 0);
    EXPECT_TRUE(gKeyStationList.empty());
}

// MMC 117 and 118 list the stations whose port has status 1 in table 611 or 612.
TEST_F(StationListTest, StatusPortsOf117And118)
{
    gDbConfig->execute(QStringLiteral("INSERT INTO 611 VALUES (10, 1), (11, 0), (14, 1), (13, 1)"));
    gDbConfig->execute(QStringLiteral("INSERT INTO 612 VALUES (11, 1)"));
    DrawLayoutException(sheet, 117, 0);
    EXPECT_EQ(groupEntries(), (QStringList{"241", "30"}));
    DrawLayoutException(sheet, 118, 1);
    EXPECT_EQ(groupEntries(), (QStringList{"3101"}));
}

// Key sets: the applicable rows 320..334 of MMC 7223, Default "kkkddd" (keys, device kind).
TEST_F(ExceptionTest, Mmc723BuildsTheKeySetList)
{
    clearReference(QStringLiteral("item_info"), 7223);
    addItemInfo(7223, 320, QStringLiteral(" Set A "), QStringLiteral("024241"));
    addItemInfo(7223, 321, QStringLiteral("Old set"), QStringLiteral("012001"), QStringLiteral("0000000300"));
    addItemInfo(7223, 322, QStringLiteral("Set C"), QStringLiteral("008005"));
    addItemInfo(7223, 400, QStringLiteral("Not a key set"), QStringLiteral("001001"));
    DrawLayoutException(sheet, 723, 0);
    EXPECT_EQ(groupEntries(), (QStringList{"Set A", "Set C"}));
    ASSERT_EQ(gKeySetList.size(), 2u);
    EXPECT_EQ(gKeySetList[0].owner_no, 0);
    EXPECT_EQ(gKeySetList[0].key_count, 24);
    EXPECT_EQ(gKeySetList[0].device_kind, 241);
    EXPECT_EQ(gKeySetList[1].owner_no, 2);
    EXPECT_EQ(gKeySetList[1].key_count, 8);
    EXPECT_EQ(gKeySetList[1].device_kind, 5);
}

} // namespace q40::test
