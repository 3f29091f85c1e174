/*
 * Compares the tables that a new file starts with against the reference rows they are derived
 * from. One group of tests creates a file through the dialogs and recomputes the expected ports
 * from port_info and item_info. The other replaces those reference rows with a few of its own and
 * calls Init_NumberPlan and Init_DescribedTables directly, to reach the edge cases. Table 724 maps
 * ports to devices, 8061 adds each port's cabinet, slot and index, and 857 holds the cards of the
 * virtual slots, which decide the devices of the virtual ports in both other tables.
 */
#include "files_fixture.h"
#include "core/applicability.h"
#include "shell/new_file_tables.h"
#include "shell/number_plan.h"

#include <QFile>
#include <set>

namespace q40::test {
namespace {

// The new file's number plan and virtual cabinet against the reference rows they come from.
class NewFilePlan : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        createFile(QStringLiteral("plan"));
        ASSERT_TRUE(gDbConfig);
    }
    std::map<int, int> planDevices()
    {
        std::map<int, int> devices;
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
        for (; !rs->eof(); rs->moveNext()) {
            EXPECT_EQ(rs->field(2).toString(), QString());
            EXPECT_EQ(rs->field(3).toString(), QString());
            // emplace refuses a port that is already in the map, so a duplicate row is reported
            // and the first device is kept.
            EXPECT_TRUE(devices.emplace(rs->field(0).toInt(), rs->field(1).toInt()).second) << "port twice";
        }
        return devices;
    }
};

TEST_F(NewFilePlan, FeaturePortsFromTheFeatureBlockStart)
{
    // The expected ports are worked out from the ids in item_info: each feature sits at
    // gFeaturePortBase plus its id, with device 208.
    std::set<int> featureIds;
    auto features = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724"));
    for (; !features->eof(); features->moveNext())
        featureIds.insert(features->field(QStringLiteral("Id")).toInt());
    const auto devices = planDevices();
    std::set<int> featurePorts;
    for (const auto& [port, device] : devices) {
        if (device == 208)
            featurePorts.insert(port);
    }
    // Equal sizes together with the loop below make the two sets identical, so an extra feature
    // port fails as well as a missing one.
    ASSERT_EQ(featurePorts.size(), featureIds.size());
    for (int id : featureIds)
        EXPECT_TRUE(featurePorts.count(gFeaturePortBase + id)) << id;
    EXPECT_EQ(*featurePorts.begin(), 502);
    for (int pick : {504, 656, 657, 658, 659})
        EXPECT_TRUE(featurePorts.count(pick)) << pick;
}

TEST_F(NewFilePlan, EveryPortOfTheApplicableRanges)
{
    const auto devices = planDevices();
    auto ranges = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = 1"));
    size_t expected = 0;
    for (; !ranges->eof(); ranges->moveNext()) {
        // Ranges of device 208 are left out because their ports are not filled from start to end:
        // just those with a feature id exist, and the test above covers them.
        if (!IsRowApplicable(*ranges) || ranges->field(QStringLiteral("Device")).toInt() == 208)
            continue;
        const int start = ranges->field(QStringLiteral("Start")).toInt();
        const int end = ranges->field(QStringLiteral("End")).toInt();
        // Cabinets from 2 up are virtual, but 255 marks a range that belongs to no cabinet, so it
        // must be excluded.
        const bool virtualRange = ranges->field(QStringLiteral("cabinet")).toInt() >= 2
                                  && ranges->field(QStringLiteral("cabinet")).toInt() != 255;
        for (int p = start; p <= end; ++p) {
            ++expected;
            ASSERT_TRUE(devices.count(p)) << p;
            if (!virtualRange) {   // the virtual ports follow their places' cards (below)
                EXPECT_EQ(devices.at(p), ranges->field(QStringLiteral("Device")).toInt()) << p;
            }
        }
    }
    size_t nonFeature = 0;
    // Comparing the totals catches ports in the plan that no range accounts for. Overlapping
    // ranges would show up too, as expected counts such a port twice and the map holds it once.
    for (const auto& entry : devices)
        nonFeature += entry.second != 208;
    EXPECT_EQ(nonFeature, expected);
    EXPECT_EQ(devices.at(0), 255);    // a card port of cabinet 1
    // The map is sorted by port, so its last entry is the highest number.
    EXPECT_EQ(devices.rbegin()->first, 792);  // the last port of the number list
}

// The ports of every virtual place hold the device of the place's card in both tables, as the
// virtual cabinet's save (MMC 857) gives them, so that saving that sheet unchanged moves none.
TEST_F(NewFilePlan, VirtualPortsFollowTheirPlacesCards)
{
    const auto devices = planDevices();
    auto ports = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061"));
    std::map<int, int> portTable;
    for (; !ports->eof(); ports->moveNext())
        portTable[ports->field(0).toInt()] = ports->field(1).toInt();
    // Each place has eight ports from 240 on, and each cabinet six places. Port 256 is 16 past the
    // start, so place 2 of cabinet 0, with card 193; port 431 is 191 past it, so place 23, which
    // is cabinet 3, slot 5, with card 202.
    const struct {
        int port;
        int device;
        const char* why;
    } cases[] = {
        {240, 5, "card 192 (V-SLT), where the port range says 55"},
        {256, 55, "card 193 (V-EXT), where the port range says 5"},
        {272, 65, "card 194 (V-WIFI) in country 1"},
        {336, 69, "card 195 (V-IP)"},
        {368, 201, "card 198 (V-SIP)"},
        {384, 205, "card 199 (V-TRUNK)"},
        {431, 203, "card 202 (V-MGI)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(devices.at(c.port), c.device) << "724, port " << c.port << ": " << c.why;
        EXPECT_EQ(portTable.at(c.port), c.device) << "8061, port " << c.port << ": " << c.why;
    }
    // Goes through the whole of table 8061, the card ports included. A port missing from 724 makes
    // at() throw, which fails the test.
    for (const auto& [port, device] : portTable)
        EXPECT_EQ(devices.at(port), device) << "port " << port << " differs between 724 and 8061";
}

TEST_F(NewFilePlan, TwentyFourVirtualSlotsWithTheirDefaultCards)
{
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 857 ORDER BY lpno, slot"));
    ASSERT_EQ(rs->recordCount(), 24);
    // Keyed by logical cabinet and slot, both counted from 0.
    std::map<std::pair<int, int>, int> cards;
    for (; !rs->eof(); rs->moveNext()) {
        EXPECT_EQ(rs->field(3).toInt(), 0);
        cards[{rs->field(0).toInt(), rs->field(1).toInt()}] = rs->field(2).toInt();
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // A missing place reads as 0 and fails the comparison.
    EXPECT_EQ((cards[{0, 0}]), 192);
    EXPECT_EQ((cards[{0, 2}]), 193);
    EXPECT_EQ((cards[{2, 4}]), 198);
    EXPECT_EQ((cards[{3, 5}]), 202);
}

TEST_F(NewFilePlan, VirtualPortsInTable8061)
{
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061 WHERE cabinet >= 2 ORDER BY port_no"));
    ASSERT_EQ(rs->recordCount(), 432 - 240);  // four logical cabinets of six slots of eight ports
    // Port 248 is eight past 240 and so begins the second place: cabinet 2, slot 1, index 0.
    // Logical cabinet 0 is stored as cabinet 2, which is why port 431 in logical cabinet 3 shows
    // 5.
    rs->findFirst(QStringLiteral("port_no = 248"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(1).toInt(), 5);   // the card of its place (192)
    EXPECT_EQ(rs->field(2).toInt(), 2);
    EXPECT_EQ(rs->field(3).toInt(), 1);
    EXPECT_EQ(rs->field(4).toInt(), 0);
    rs->findFirst(QStringLiteral("port_no = 431"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(2).toInt(), 5);
    EXPECT_EQ(rs->field(3).toInt(), 5);
    EXPECT_EQ(rs->field(4).toInt(), 7);
}

// The ports of the two cabinets are in table 8061 from the start, each once, as the card sheet
// would add them: the sheets that list the cards' ports (803) need not wait for it.
TEST_F(NewFilePlan, CardPortsInTable8061)
{
    // Maps a port to its device, cabinet, slot and index within its range. The index restarts at 0
    // with each range, as p - start.
    std::map<int, QVariantList> expected;
    auto ranges = gDbSheetInfo->openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = 1 and cabinet < 2 ORDER BY start"));
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        const int start = ranges->field(QStringLiteral("Start")).toInt();
        for (int p = start; p <= ranges->field(QStringLiteral("End")).toInt(); ++p)
            expected[p] = {ranges->field(QStringLiteral("Device")).toInt(), ranges->field(QStringLiteral("cabinet")).toInt(),
                           ranges->field(QStringLiteral("slot")).toInt(), p - start};
    }
    ASSERT_EQ(expected.size(), 238u) << "ports 0 to 237 at V4.11";
    std::map<int, QVariantList> stored;
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061 WHERE cabinet < 2"));
    for (; !rs->eof(); rs->moveNext()) {
        const QVariantList fields{rs->field(1).toInt(), rs->field(2).toInt(), rs->field(3).toInt(), rs->field(4).toInt()};
        EXPECT_TRUE(stored.emplace(rs->field(0).toInt(), fields).second) << "port twice: " << rs->field(0).toInt();
    }
    // Comparing whole maps finds missing ports, extra ports and wrong fields in one step. Both
    // sides are filled with plain ints, so no variant types get in the way.
    EXPECT_EQ(stored, expected);
}

// The edge cases of the two procedures, on reference rows of our own.
class PlanProcedures : public FilesFixture {
protected:
    // The tests delete and insert reference rows, so they work on a copy in the temporary folder.
    // The file is created before the rows are deleted, and it stays open in gDbConfig, where the
    // procedures and the queries below find it.
    void SetUp() override
    {
        FilesFixture::SetUp();
        ASSERT_TRUE(QFile::copy(paths::sheetInfoDbPath(), path(QStringLiteral("ref.mdb"))));
        gDbSheetInfo = db::Database::open(path(QStringLiteral("ref.mdb")));
        ASSERT_TRUE(CreateWorkDatabase(path(QStringLiteral("plain.QVM"))));
        ref().execute(QStringLiteral("DELETE * FROM port_info"));
        ref().execute(QStringLiteral("DELETE * FROM item_info WHERE mmc_no = 724"));
    }
    db::Database& ref() { return *gDbSheetInfo; }
    // Adds one reference range with both ends included: 240 to 243 counts four ports. The default
    // version makes the row apply, so a test passes another one just to have it skipped.
    void range(int cabinet, int slot, int start, int end, int device, const QString& version = QStringLiteral("0000099999"))
    {
        ref().execute(QStringLiteral("INSERT INTO port_info (syskind, cabinet, slot, Start, End, Count, Device, Version) "
                                     "VALUES (1, ?, ?, ?, ?, ?, ?, ?)"),
                      {cabinet, slot, start, end, end - start + 1, device, version});
    }
    void feature(int id)
    {
        ref().execute(QStringLiteral("INSERT INTO item_info (mmc_no, Id, english) VALUES (724, ?, 'F')"), {id});
    }
    QList<int> ports(const QString& sql)
    {
        QList<int> list;
        auto rs = gDbConfig->openRecordset(sql);
        for (; !rs->eof(); rs->moveNext())
            list << rs->field(0).toInt();
        return list;
    }
};

TEST_F(PlanProcedures, FeatureIdsUpTo200FromTheBlockStart)
{
    // The block runs to 1200, so id 201 would still fit at port 1101; it is the limit of 200 on
    // the id that drops it. Ids 0, 5 and 200 give 900, 905 and 1100.
    range(255, 255, 900, 1200, 208);
    for (int id : {0, 5, 200, 201})
        feature(id);
    range(0, 0, 10, 13, 7);
    range(0, 1, 20, 21, 7, QStringLiteral("0000000300"));  // does not apply to V4.11
    Init_NumberPlan();
    EXPECT_EQ(ports(QStringLiteral("SELECT * FROM 724 WHERE Device = 208 ORDER BY port_no")), (QList<int>{900, 905, 1100}));
    EXPECT_EQ(ports(QStringLiteral("SELECT * FROM 724 WHERE Device = 7 ORDER BY port_no")), (QList<int>{10, 11, 12, 13}));
}

TEST_F(PlanProcedures, PresentVirtualPortsStayButCountForTheIndex)
{
    range(2, 0, 240, 243, 55);
    range(255, 255, 500, 503, 13);  // no cabinet: not virtual
    // Port 241 is already there with odd values that must survive. It still uses up index 1, so
    // port 242 gets 2; if present ports were not counted, it would get 1.
    gDbConfig->execute(QStringLiteral("INSERT INTO 8061 (port_no, device_id, cabinet, slot, port) VALUES (241, 9, 9, 9, 9)"));
    // A place that is already filled keeps its card 77, and the other 23 are added around it,
    // which gives the 24 rows checked at the end.
    gDbConfig->execute(QStringLiteral("INSERT INTO 857 (lpno, slot, card, state) VALUES (1, 1, 77, 3)"));
    Init_DescribedTables();
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
    ASSERT_EQ(rs->recordCount(), 4);
    const int expectedIndex[] = {0, 9, 2, 3};
    for (int i = 0; !rs->eof(); rs->moveNext(), ++i)
        EXPECT_EQ(rs->field(4).toInt(), expectedIndex[i]) << i;
    auto places = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 857 WHERE lpno = 1 and slot = 1"));
    ASSERT_EQ(places->recordCount(), 1);
    EXPECT_EQ(places->field(2).toInt(), 77);
    EXPECT_EQ(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 857"))->recordCount(), 24);
}

// A version whose numbering has no virtual cabinet there keeps the devices of the ports where
// the places would be.
TEST_F(PlanProcedures, PortsOutsideTheVirtualRangesKeepTheirDevices)
{
    // Ports 240 to 247 are where the first virtual place would lie, and its card would give them
    // device 5. The range names cabinet 255, so they are ordinary ports and must still hold 13
    // after both procedures.
    range(255, 255, 240, 247, 13);
    Init_NumberPlan();
    Init_DescribedTables();
    EXPECT_EQ(ports(QStringLiteral("SELECT * FROM 724 WHERE Device = 13 ORDER BY port_no")),
              (QList<int>{240, 241, 242, 243, 244, 245, 246, 247}));
}

} // namespace
} // namespace q40::test
