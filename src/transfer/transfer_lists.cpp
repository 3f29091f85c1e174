/*
 * Builds the ordered item numbers for a whole upload or download. BaseTransferItems gives the
 * fixed head of the list; BuildTransferList then passes once over the offered entries, keeps those
 * TakesEntry accepts and puts companions before and followers after them. Rules that belong to a
 * single MMC come from the registry as optional callbacks. The conditions are handed in as a
 * value, and CurrentTransferConditions is where they are filled from the globals.
 */
#include "transfer/transfer_lists.h"
#include "core/globals.h"
#include "mmcapi/mmc_registry.h"
#include "shell/config_file.h"
#include <algorithm>
#include <array>
#include <set>

namespace q40::transfer {

namespace {

// Versions are compared as whole numbers, 410 being V4.10.
constexpr int kVersion245 = 245;
constexpr int kVersion410 = 410;
constexpr int kItem249 = 249;
constexpr int kItem235 = 235;
constexpr int kItem154 = 154;
constexpr int kHotelGroup = 7;

constexpr std::array kUploadBase = {144, 145, 118, 141, 18, 140, 206, 131};
// The same order as kUploadBase, with 235 put in third place.
constexpr std::array kUploadBase410 = {144, 145, 235, 118, 141, 18, 140, 206, 131};
constexpr std::array kDownloadBase = {144, 145, 118, 141, 18, 121, 140, 206, 131, 163, 130, 57, 50};

// A companion item an upload sends before an MMC, unless another MMC that carries it came first.
struct Companion {
    std::array<int, 2> mmcs;  // the MMCs it goes before (0: none)
    int item;
    int carrierMmc;
};
constexpr std::array<Companion, 3> kUploadCompanions = {{
    {{105, 705}, 111, 606},
    {{425, 0}, 71, 427},
    {{722, 0}, 117, 723},
}};

} // namespace

const MmcTransfer* TransferOfMmc(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    return procs ? &procs->transfer : nullptr;
}

TransferConditions CurrentTransferConditions()
{
    TransferConditions c;
    c.dbVersion = gDbVersion;
    c.countryId = gCountryId;
    c.wirelessModeDiffers = gWirelessModeDiffers;
    c.wirelessMode = gWirelessMode;
    c.optOn5 = gOptOn5;
    c.optOn33 = gOptOn33;
    return c;
}

bool InItem249CountrySet(int countryId)
{
    // 23, 24 and 46 are outside the set; 0, 21, 22, 25 and 45 are inside.
    return countryId == 0 || countryId == 21 || countryId == 22 || (countryId >= 25 && countryId <= 45);
}

std::vector<int> BaseTransferItems(Direction direction, int dbVersion, int countryId)
{
    std::vector<int> items;
    if (direction == Direction::Upload) {
        // Below 410 the country plays no part: version 240 adds 154 alone, version 300 adds 154
        // and 249. From 410 on 154 is dropped and the country decides on 249.
        if (dbVersion < kVersion410) {
            items.assign(kUploadBase.begin(), kUploadBase.end());
            items.push_back(kItem154);
            if (dbVersion >= kVersion245)
                items.push_back(kItem249);
        } else {
            items.assign(kUploadBase410.begin(), kUploadBase410.end());
            if (InItem249CountrySet(countryId))
                items.push_back(kItem249);
        }
        return items;
    }
    items.assign(kDownloadBase.begin(), kDownloadBase.end());
    if (dbVersion < kVersion410) {
        if (dbVersion >= kVersion245)
            items.push_back(kItem249);
    } else {
        if (InItem249CountrySet(countryId))
            items.push_back(kItem249);
        // A download from 410 on takes 235 as its last base item, after 249 if that is present,
        // whereas an upload has it near the front.
        items.push_back(kItem235);
    }
    return items;
}

bool TakesEntry(Direction direction, const MmcListEntry& entry, const TransferConditions& conditions)
{
    if (entry.chosen == 0)
        return false;
    if (entry.mmc_group == kHotelGroup && !conditions.optOn5)
        return false;
    const MmcTransfer* transfer = TransferOfMmc(entry.mmc_no);
    // An MMC without a registry entry, or whose entry has no leftOut, is taken.
    return !(transfer && transfer->leftOut && transfer->leftOut(direction, conditions));
}

std::vector<int> BuildTransferList(Direction direction, const MmcList& items, const TransferConditions& conditions)
{
    std::vector<int> list = BaseTransferItems(direction, conditions.dbVersion, conditions.countryId);
    std::set<int> companionsIn;
    // Filled only with entries that were accepted, so a carrier MMC the user did not choose does
    // not hold back the companion.
    std::set<int> mmcsTaken;
    for (const MmcListEntry& entry : items) {
        if (!TakesEntry(direction, entry, conditions))
            continue;
        if (direction == Direction::Upload) {
            for (const Companion& c : kUploadCompanions) {
                if (std::find(c.mmcs.begin(), c.mmcs.end(), entry.mmc_no) == c.mmcs.end())
                    continue;
                // With 105 and then 705 in the list, 111 goes before 105 only. With 606 ahead of
                // 105 it is not added at all; a 606 that comes later changes nothing, since 111 is
                // already in the list.
                if (companionsIn.count(c.item) || mmcsTaken.count(c.carrierMmc))
                    continue;
                list.push_back(c.item);
                companionsIn.insert(c.item);
            }
        }
        // The wire item number goes into the list, while the MMC number is remembered for the
        // carrier test of later entries.
        list.push_back(entry.msg_id);
        mmcsTaken.insert(entry.mmc_no);
        // Followers are added directly behind their own item, before the next entry is looked at,
        // and they are not checked for duplicates.
        if (const MmcTransfer* transfer = TransferOfMmc(entry.mmc_no); transfer && transfer->followers) {
            const std::vector<int> followers = transfer->followers(conditions);
            list.insert(list.end(), followers.begin(), followers.end());
        }
    }
    return list;
}

} // namespace q40::transfer
