/*
 * Checks the renumbering of old ports 0 to 1079, where a port without a place gets -1. Each build
 * fills tables 822 and 844 of a 300 file with the types a test wants, then lets
 * MakePortMappingTable fill the shared map behind PortMap() and log it. The tests read the map,
 * the logged block or the answers of MapPortNo, so the build has to come first.
 */
#include "convert/port_mapping.h"
#include "convert_fixture.h"

namespace q40::test {
namespace {

using namespace convert;

class PortMapping : public ConvertFixture {
protected:
    // The mapping of a 300 file whose 822 and 844 hold the given types, and its log.
    void build(const std::vector<std::pair<int, int>>& virtualTypes, const std::vector<std::pair<int, int>>& ipTypes)
    {
        const QString file = oldFile(300);
        // The old file's own records go first, so that a port has a type only where the test gives
        // it one.
        execute(QStringLiteral("DELETE * FROM 822"));
        execute(QStringLiteral("DELETE * FROM 844"));
        for (const auto& [port, type] : virtualTypes)
            insert(QStringLiteral("822"), {QStringLiteral("port_no"), QStringLiteral("PORT_TYPE")}, {port, type});
        for (const auto& [port, type] : ipTypes)
            insert(QStringLiteral("844"), {QStringLiteral("port_no"), QStringLiteral("ZEF_TYPE")}, {port, type});
        ASSERT_TRUE(m_log.open(ConversionLog::defaultPath(), *gDbConfig));
        MakePortMappingTable(*gDbConfig, m_log);
        m_log.close();
    }
};

TEST_F(PortMapping, FixedRangesAndPortsPlacedByType)
{
    // Type 0 has sixteen places, 240 to 255, given in port order: 242 takes 240 and 257 takes 255.
    // Other types share 256 to 271, which ports 259 to 274 fill.
    std::vector<std::pair<int, int>> virtualTypes;
    for (int p = 242; p <= 258; ++p)  // seventeen of type 0: the last has no place
        virtualTypes.push_back({p, 0});
    for (int p = 259; p <= 261; ++p)
        virtualTypes.push_back({p, 3});
    // Type 1 has thirty-two places, 336 to 367; type 0 is counted from 272 here, and type 2 has no
    // place.
    std::vector<std::pair<int, int>> ipTypes;
    for (int p = 304; p <= 336; ++p)  // thirty-three of type 1
        ipTypes.push_back({p, 1});
    ipTypes.push_back({337, 0});
    ipTypes.push_back({338, 2});
    build(virtualTypes, ipTypes);

    // Beyond the typed ports the range alone decides: 560 becomes 368, 192 lower, and 983 becomes
    // 663, 320 lower. From 984 on the shift is 290, so the numbers 664 to 693 stay unused.
    const std::pair<int, int> cases[] = {
        {0, 0},
        {237, 237},
        {238, -1},
        {239, -1},
        {240, 238},
        {241, 239},
        {242, 240},
        {257, 255},
        {258, -1},
        {259, 256},
        {261, 258},
        {262, 259},
        {274, 271},
        {275, -1},  // no record: another type, as Null is
        {304, 336},
        {335, 367},
        {336, -1},
        {337, 272},
        {338, -1},
        {423, -1},  // no record: no type that has places
        {424, -1},
        {559, -1},
        {560, 368},
        {575, 383},
        {576, -1},
        {608, 400},
        {623, 415},
        {624, -1},
        {672, 424},
        {680, -1},
        {696, 416},
        {704, -1},
        {728, 384},
        {743, 399},
        {744, -1},
        {752, 432},
        {983, 663},
        {984, 694},
        {1079, 789},
    };
    for (const auto& [old, now] : cases)
        EXPECT_EQ(PortMap()[old], now) << "old port " << old;

    const QStringList lines = logText().split(QStringLiteral("\r\n"));
    const int heading = lines.indexOf(QStringLiteral("  >> Port Mapping Table"));
    ASSERT_GE(heading, 0);
    // Five ports stand on a line, so port 560 is 560 / 5 = 112 lines below the first, and all 1080
    // ports take 216 lines.
    EXPECT_EQ(lines[heading + 1 + 112], QStringLiteral("     ( 560)  368   ( 561)  369   ( 562)  370   ( 563)  371   ( 564)  372"));
    EXPECT_EQ(lines[heading + 48], QStringLiteral("     ( 235)  235   ( 236)  236   ( 237)  237   ( 238)    X   ( 239)    X"));
    EXPECT_EQ(lines[heading + 216], QStringLiteral("     (1075)  785   (1076)  786   (1077)  787   (1078)  788   (1079)  789"));
    EXPECT_EQ(lines[heading + 217], QString()) << "the block ends with an empty line";
    EXPECT_EQ(lines[heading + 1].size(), 72);
}

TEST_F(PortMapping, NewNumbersAreGivenOnce)
{
    std::vector<std::pair<int, int>> virtualTypes;
    std::vector<std::pair<int, int>> ipTypes;
    for (int p = 242; p <= 303; ++p)
        virtualTypes.push_back({p, p % 2});
    for (int p = 304; p <= 423; ++p)
        ipTypes.push_back({p, p % 3});
    build(virtualTypes, ipTypes);
    std::map<int, int> taken;
    for (int p = 0; p < kOldPortCount; ++p) {
        const int now = PortMap()[p];
        if (now == kRemovedPort)
            continue;
        EXPECT_FALSE(taken.count(now)) << now << " given to " << p << " and " << taken[now];
        EXPECT_TRUE(now <= 663 || (now >= 694 && now <= 789)) << now;
        taken[now] = p;
    }
}

TEST_F(PortMapping, StoredValues)
{
    build({}, {});
    // A number within the map is translated, but 1080 lies just past its end and "560" is a text,
    // so both come back as given.
    const std::pair<QVariant, QVariant> cases[] = {
        {QVariant(), QVariant()},
        {QString(), QString()},
        {1079, 789},
        {1080, 1080},
        {-1, -1},
        {560, 368},
        {744, -1},
        {QStringLiteral("560"), QStringLiteral("560")},
        {QStringLiteral("*12"), QStringLiteral("*12")},
    };
    for (const auto& [stored, mapped] : cases) {
        const QVariant result = MapPortNo(stored);
        // Null and an empty text look alike as strings, so nullness is compared separately.
        EXPECT_EQ(result.isNull(), mapped.isNull()) << stored.toString().toStdString();
        EXPECT_EQ(result.toString(), mapped.toString()) << stored.toString().toStdString();
    }
}

TEST_F(PortMapping, AFileWithoutTable844FailsBeforeAnythingIsWritten)
{
    // A missing 844 differs from an empty one, with which the mapping is built without an error.
    oldFile(300);
    execute(QStringLiteral("DROP TABLE 844"));
    ASSERT_TRUE(m_log.open(ConversionLog::defaultPath(), *gDbConfig));
    EXPECT_THROW(MakePortMappingTable(*gDbConfig, m_log), db::DbError);
}

} // namespace
} // namespace q40::test
