/*
 * Checks the global tables filled by InitSystemCapacity and InitCodeTables. The capacity tests set
 * gDbVersion, call InitSystemCapacity and compare the resulting port landmarks with one of two
 * expected sets, with 410 as the dividing version. The code table tests call InitCodeTables and
 * then check contents, end marks and the clearing of two working lists. In both groups an index
 * outside a table has to throw IndexError.
 */
#include "core/capacity.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/request_list.h"
#include "core/value_errors.h"
#include "qt_printers.h"
#include <gtest/gtest.h>
#include <QSet>
#include <array>

using namespace q40;

namespace {

// The landmarks follow the last InitSystemCapacity; every test puts back the program's own.
class CapacityTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The version has to be set before the call, because a changed version takes effect only
        // through InitSystemCapacity.
        gDbVersion = 411;
        InitSystemCapacity();
    }
};

struct Landmarks {
    int portMax, mmc844PortBase, groupPortBase1, groupPortBase2, featurePortBase;
    int mmc824PortBase, mmc824PortLast, extraPickPort;
    std::array<int, 4> pickPorts;
};

// Returns a copy of the globals, so a later InitSystemCapacity does not alter a snapshot already
// taken.
Landmarks current()
{
    // The values are matched to the members by position. They are nearly all plain ints, so a
    // swapped pair would still compile and compare the wrong landmarks.
    return {gPortMax, gMmc844PortBase, gGroupPortBase1, gGroupPortBase2, gFeaturePortBase, gMmc824PortBase, gMmc824PortLast, gExtraPickPort, {gMmc763PickPorts[0], gMmc763PickPorts[1], gMmc763PickPorts[2], gMmc763PickPorts[3]}};
}

// Compares member by member without stopping, so one run names each landmark that differs.
void expectLandmarks(const Landmarks& got, const Landmarks& want)
{
    EXPECT_EQ(got.portMax, want.portMax);
    EXPECT_EQ(got.mmc844PortBase, want.mmc844PortBase);
    EXPECT_EQ(got.groupPortBase1, want.groupPortBase1);
    EXPECT_EQ(got.groupPortBase2, want.groupPortBase2);
    EXPECT_EQ(got.featurePortBase, want.featurePortBase);
    EXPECT_EQ(got.mmc824PortBase, want.mmc824PortBase);
    EXPECT_EQ(got.mmc824PortLast, want.mmc824PortLast);
    EXPECT_EQ(got.extraPickPort, want.extraPickPort);
    EXPECT_EQ(got.pickPorts, want.pickPorts);
}

// The two sets are not one constant shift apart: groupPortBase1 moves by 320 (752 to 432),
// mmc824PortBase by 290 (984 to 694) and portMax by 2 (239 to 237). Each number therefore has to
// be listed.
const Landmarks kFrom410 = {237, 272, 432, 472, 502, 694, 792, 504, {656, 657, 658, 659}};
const Landmarks kBefore410 = {239, 304, 752, 792, 822, 984, 1079, 824, {976, 977, 978, 979}};

} // namespace

TEST_F(CapacityTest, LandmarksFollowTheDatabaseVersion)
{
    struct Case {
        int version;
        const Landmarks* expected;
    };
    const Case cases[] = {
        {101, &kBefore410},
        {245, &kBefore410},
        {409, &kBefore410},
        {410, &kFrom410},
        {411, &kFrom410},
        {409, &kBefore410},  // back again: nothing sticks
    };
    // The cases run in order without a reset between them, so the closing 409 really follows a
    // 411.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        gDbVersion = c.version;
        InitSystemCapacity();
        expectLandmarks(current(), *c.expected);
    }
}

TEST_F(CapacityTest, LandmarksStayUntilTheNextCall)
{
    gDbVersion = 409;
    InitSystemCapacity();
    gDbVersion = 411;  // a new version alone changes nothing
    EXPECT_EQ(gPortMax, 239);
    EXPECT_EQ(gFeaturePortBase, 822);
}

TEST_F(CapacityTest, Mmc822DeviceCodesAndTheirBounds)
{
    const int codes[14] = {5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54, 78, 80};
    // One version from each side of 410, to show that this table does not depend on the version.
    for (int version : {409, 411}) {
        gDbVersion = version;
        InitSystemCapacity();
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(gMmc822DeviceCodes[i], codes[i]) << "index " << i;
    }
    EXPECT_THROW(gMmc822DeviceCodes[14], IndexError);  // an index above 13 is outside the table
    EXPECT_THROW(gMmc822DeviceCodes[-1], IndexError);
    EXPECT_THROW(gMmc763PickPorts[4], IndexError);
}

TEST(CodeTables, CodePairsAreUnambiguousAndEndWithAnEmptyPair)
{
    InitCodeTables();
    QSet<QString> seen;
    // Rows 0 to 29 hold pairs, row 30 is the empty end mark and 31 is already outside the table.
    for (int i = 0; i < 30; ++i) {
        const CodePair& pair = gCodePairs[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(pair.first.size(), 5);
        EXPECT_EQ(pair.second.size(), 5);
        // Each code belongs to one pair only, so the partner of a row is found either way.
        EXPECT_FALSE(seen.contains(pair.first));
        EXPECT_FALSE(seen.contains(pair.second));
        // Both columns share one set, so a code that is first in one row and second in another is
        // caught as well.
        seen << pair.first << pair.second;
    }
    EXPECT_TRUE(gCodePairs[30].first.isEmpty());
    EXPECT_TRUE(gCodePairs[30].second.isEmpty());
    EXPECT_THROW(gCodePairs[31], IndexError);

    struct Case {
        int index;
        const char* first;
        const char* second;
    };
    // The lower number is not always first: row 13 holds MJC17 before MJC16. Code that uses the
    // pairs cannot rely on sorted columns.
    const Case spot[] = {{0, "MNF04", "MNF05"}, {13, "MJC17", "MJC16"}, {18, "MJE02", "MJE01"}, {25, "MJC15", "MJC14"}, {29, "MNF28", "MNF29"}};
    for (const Case& c : spot) {
        EXPECT_EQ(gCodePairs[c.index].first, QLatin1String(c.first));
        EXPECT_EQ(gCodePairs[c.index].second, QLatin1String(c.second));
    }
}

TEST(CodeTables, VirtualCabinetDefaultCards)
{
    InitCodeTables();
    struct Case {
        int lpno, slot, card;
    };
    const Case cases[] = {{0, 0, 0xC0}, {0, 2, 0xC1}, {0, 5, 0xC2}, {1, 3, 0xC2}, {2, 3, 0xC3}, {2, 4, 0xC6}, {3, 1, 0xC7}, {3, 2, 0xC8}, {3, 4, 0xC9}, {3, 5, 0xCA}};
    for (const Case& c : cases)
        EXPECT_EQ(gVcDefaultCard[c.lpno][c.slot], c.card) << "lpno " << c.lpno << " slot " << c.slot;
    // Each dimension is checked separately: rows run from 0 to 3 and slots from 0 to 5.
    EXPECT_THROW(gVcDefaultCard[4][0], IndexError);
    EXPECT_THROW(gVcDefaultCard[0][6], IndexError);
    EXPECT_THROW(gVcDefaultCard[-1][0], IndexError);
}

TEST(CodeTables, EmptiesTheWorkingLists)
{
    gDuplicateList = QStringList{"201", "202"};
    gSelectedPorts = {3, 5, 9};
    InitCodeTables();
    // The cleared duplicate list still holds one empty text, while the port selection has no
    // entries at all.
    EXPECT_EQ(gDuplicateList, QStringList{QString()});
    EXPECT_TRUE(gSelectedPorts.empty());
}
