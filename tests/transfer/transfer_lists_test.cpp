/*
 * Checks which item numbers a transfer moves and in what order, given the direction, database
 * version, country and chosen list entries. The tests make entries by hand, pass them with a
 * TransferConditions to the list functions and compare plain vectors, so order counts as much as
 * content. A built list has two parts: the base items from BaseTransferItems, which are tested
 * first by themselves, then the chosen items with their companions. Later tests rely on that split
 * to cut the base away. One test walks DescribedMmcs to show that the wireless rules touch no
 * other MMC.
 */
#include "mmcapi/mmc_registry.h"
#include "transfer/transfer_lists.h"
#include <gtest/gtest.h>

namespace q40::test {
namespace {

using namespace transfer;
using Items = std::vector<int>;

// The chosen flag is stored as 255 or 0, not as 1 or 0. The group is narrowed to eight bits, so a
// value above 255 would wrap.
MmcListEntry entry(int msgId, int mmc, int group = 1, bool chosen = true)
{
    MmcListEntry e;
    e.msg_id = msgId;
    e.mmc_no = mmc;
    e.mmc_group = std::uint8_t(group);
    e.chosen = chosen ? 255 : 0;
    return e;
}

// The start index must not exceed the size of the list, or the iterator passes the end; the caller
// asserts this first.
Items tail(const Items& all, size_t from) { return Items(all.begin() + long(from), all.end()); }

struct BaseCase {
    Direction direction;
    int version;
    int country;
    Items expected;
};

TEST(TransferLists, BaseItemsByDirectionVersionAndCountry)
{
    const Items download13 = {144, 145, 118, 141, 18, 121, 140, 206, 131, 163, 130, 57, 50};
    // Takes the list by value, so download13 stays unchanged for the cases that follow.
    auto plus = [](Items items, std::initializer_list<int> more) {
        items.insert(items.end(), more);
        return items;
    };
    // Two places depend on more than the version. At 411, country 21 ends its upload with 249 and
    // country 23 does not. Item 235 stands third in an upload but at the end of a download, where
    // it comes after 249 if both are present, as at version 410.
    const std::vector<BaseCase> cases = {
        {Direction::Upload, 244, 1, {144, 145, 118, 141, 18, 140, 206, 131, 154}},
        {Direction::Upload, 409, 1, {144, 145, 118, 141, 18, 140, 206, 131, 154, 249}},
        {Direction::Upload, 411, 21, {144, 145, 235, 118, 141, 18, 140, 206, 131, 249}},
        {Direction::Upload, 411, 23, {144, 145, 235, 118, 141, 18, 140, 206, 131}},
        {Direction::Download, 244, 1, download13},
        {Direction::Download, 245, 46, plus(download13, {249})},
        {Direction::Download, 410, 0, plus(download13, {249, 235})},
        {Direction::Download, 411, 46, plus(download13, {235})},
    };
    for (const BaseCase& c : cases)
        EXPECT_EQ(BaseTransferItems(c.direction, c.version, c.country), c.expected)
            << (c.direction == Direction::Upload ? "upload " : "download ") << c.version << " country " << c.country;
}

struct ListCase {
    const char* what;
    Direction direction;
    TransferConditions conditions;
    MmcList items;
    Items chosenPart;  // what follows the base items
};

TEST(TransferLists, ChosenItemsWithTheirCompanions)
{
    // The other conditions are copies of this one with a single member changed, so a different
    // result points at that member. Only v409 changes two, the version and the country.
    TransferConditions v411;
    v411.countryId = 21;
    TransferConditions v409 = v411;
    v409.dbVersion = 409;
    v409.countryId = 0;
    TransferConditions wireless = v411;
    wireless.wirelessMode = 2;
    TransferConditions modeDiffers = v411;
    modeDiffers.wirelessModeDiffers = true;
    TransferConditions noWireless = v411;
    noWireless.optOn33 = false;
    TransferConditions hotel = v411;
    hotel.optOn5 = true;

    // In an upload, 105 brings 111 ahead of its item 6, and 722 brings 117 ahead of 177. A
    // companion already in the list is not repeated: 105, 606, 705 gives 111, 6, 111, 173, where
    // the second 111 is the 606 entry's own item and 705 adds none. The companions of 845 come
    // after it instead, and in a download too: 156, 158 and 159, with 157 between them unless
    // wirelessMode is 2.
    const std::vector<ListCase> cases = {
        {"upload V4.09, 105 and 722", Direction::Upload, v409, {entry(6, 105), entry(177, 722)}, {111, 6, 117, 177}},
        {"111 once before 105 and 705", Direction::Upload, v411, {entry(6, 105), entry(111, 606), entry(173, 705)}, {111, 6, 111, 173}},
        {"606 before 705: no 111", Direction::Upload, v411, {entry(111, 606), entry(173, 705)}, {111, 173}},
        {"71 before 425 unless 427 came first", Direction::Upload, v411, {entry(71, 427), entry(100, 425)}, {71, 100}},
        {"71 before 425", Direction::Upload, v411, {entry(100, 425)}, {71, 100}},
        {"download puts in no companion", Direction::Download, v411, {entry(6, 105), entry(177, 722)}, {6, 177}},
        {"845 in mode 2", Direction::Download, wireless, {entry(248, 845, 8)}, {248, 156, 158, 159}},
        {"845 in mode 1", Direction::Upload, v411, {entry(248, 845, 8)}, {248, 156, 157, 158, 159}},
        {"845 of a file whose mode differs", Direction::Upload, modeDiffers, {entry(248, 845, 8), entry(250, 846, 8)}, {250}},
        {"845 to 849 without the wireless option", Direction::Upload, noWireless, {entry(248, 845, 8), entry(250, 846, 8), entry(1, 100)}, {1}},
        {"hotel items without option 5", Direction::Upload, v411, {entry(90, 990, 7), entry(1, 100)}, {1}},
        {"hotel items with option 5", Direction::Upload, hotel, {entry(90, 990, 7)}, {90}},
        {"items not chosen", Direction::Upload, v411, {entry(6, 105, 1, false), entry(1, 100)}, {1}},
    };
    // The 606 entry above carries 111 itself: when chosen before 705 no second 111 goes in.
    for (const ListCase& c : cases) {
        const Items base = BaseTransferItems(c.direction, c.conditions.dbVersion, c.conditions.countryId);
        const Items list = BuildTransferList(c.direction, c.items, c.conditions);
        // A list shorter than its base would put the iterators below past the end, so the test
        // stops here, leaving the remaining cases unrun.
        ASSERT_GE(list.size(), base.size()) << c.what;
        EXPECT_EQ(Items(list.begin(), list.begin() + long(base.size())), base) << c.what;
        EXPECT_EQ(tail(list, base.size()), c.chosenPart) << c.what;
    }
}

// The wireless rules are members of the wireless items' descriptions: over every described MMC,
// only 845 to 849 stay out without the wireless option, only 845 stays out of an upload of a file
// whose wireless mode differs, and only 845 brings items after its own.
TEST(TransferLists, TheWirelessRulesHoldForTheWirelessItemsAlone)
{
    TransferConditions plain;
    plain.countryId = 21;
    TransferConditions noWireless = plain;
    noWireless.optOn33 = false;
    TransferConditions modeDiffers = plain;
    modeDiffers.wirelessModeDiffers = true;
    // Measured for a download, because uploads put companions such as 111 ahead of some items, and
    // those would be counted along with the ones that follow 845.
    const size_t base = BaseTransferItems(Direction::Download, plain.dbVersion, plain.countryId).size();
    std::vector<int> leftOutPlainly, withoutOption, uploadWhenModeDiffers, downloadWhenModeDiffers, followed;
    for (const int mmc : DescribedMmcs()) {
        // The MMC number doubles as the item number, since only the MMC number and the length of
        // the list matter below.
        const MmcListEntry e = entry(mmc, mmc);
        // The baseline: an MMC turned away under plain conditions would also turn up in the lists
        // below and hide which condition caused it.
        if (!TakesEntry(Direction::Upload, e, plain) || !TakesEntry(Direction::Download, e, plain))
            leftOutPlainly.push_back(mmc);
        if (!TakesEntry(Direction::Upload, e, noWireless))
            withoutOption.push_back(mmc);
        if (!TakesEntry(Direction::Upload, e, modeDiffers))
            uploadWhenModeDiffers.push_back(mmc);
        if (!TakesEntry(Direction::Download, e, modeDiffers))
            downloadWhenModeDiffers.push_back(mmc);
        // Base plus one means the entry brought just its own item; another length means companions
        // came with it.
        if (BuildTransferList(Direction::Download, {e}, plain).size() != base + 1)
            followed.push_back(mmc);
    }
    // Without this, an empty set of MMCs would satisfy the two comparisons that expect no entries.
    ASSERT_GT(DescribedMmcs().size(), 200u);
    EXPECT_EQ(leftOutPlainly, Items{});
    // The vectors compare in order, so this also needs DescribedMmcs to give 845 to 849 ascending.
    EXPECT_EQ(withoutOption, (Items{845, 846, 847, 848, 849}));
    EXPECT_EQ(uploadWhenModeDiffers, Items{845});
    EXPECT_EQ(downloadWhenModeDiffers, Items{});
    EXPECT_EQ(followed, Items{845});
}

// Spells out the whole list instead of asking BaseTransferItems for the base, so a wrong base
// cannot cancel itself out: ten base items up to 249, then 111 before 6 and 117 before 177.
TEST(TransferLists, UploadV409Country0EndsItsBaseWith154And249)
{
    TransferConditions c;
    c.dbVersion = 409;
    c.countryId = 0;
    const Items list = BuildTransferList(Direction::Upload, {entry(6, 105), entry(177, 722)}, c);
    EXPECT_EQ(list, (Items{144, 145, 118, 141, 18, 140, 206, 131, 154, 249, 111, 6, 117, 177}));
}

} // namespace
} // namespace q40::test
