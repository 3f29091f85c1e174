// The wireless items in a whole-configuration transfer: MMC 845 carries the wireless system's
// other items after its own, and stands for 845-849 in the item selection; none of 845-849 goes
// across without the wireless option (33), as none of their sheets opens without it.
#include "mmc/845/group_845.h"

namespace q40 {

namespace {

// The items that follow MMC 845's own.
constexpr int kSystemTimersItem = 156;
constexpr int kBaseStationChannelsItem = 157;   // only while the system has base stations
constexpr int kZonesItem = 158;
constexpr int kLanProfilesItem = 159;

bool withoutWirelessOption(TransferDirection, const TransferConditions& conditions)
{
    return !conditions.optOn33;
}

// A file whose wireless mode is not the system's (the user was told as the file was checked)
// keeps its wireless records to itself.
bool modeDiffersFromTheSystems(TransferDirection direction, const TransferConditions& conditions)
{
    return direction == TransferDirection::Upload && conditions.wirelessModeDiffers;
}

bool leftOutOf845(TransferDirection direction, const TransferConditions& conditions)
{
    return modeDiffersFromTheSystems(direction, conditions) || withoutWirelessOption(direction, conditions);
}

std::vector<int> itemsAfter845(const TransferConditions& conditions)
{
    std::vector<int> items = {kSystemTimersItem};
    if (conditions.wirelessMode != kWirelessModeOff)
        items.push_back(kBaseStationChannelsItem);
    items.push_back(kZonesItem);
    items.push_back(kLanProfilesItem);
    return items;
}

} // namespace

MmcTransfer TransferOf845()
{
    return {.leftOut = leftOutOf845,
            .followers = itemsAfter845,
            .hiddenFromSelection = modeDiffersFromTheSystems,
            .titleSuffix = "   (845 - 849)"};
}

MmcTransfer TransferOfWirelessItem()
{
    return {.leftOut = withoutWirelessOption};
}

} // namespace q40
