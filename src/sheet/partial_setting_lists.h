#pragma once
#include <QString>
#include <functional>

namespace q40 {

// What the partial-setting window offers: an entry text and the number it stands for (a port,
// or an item of the MMC). Each list hands its entries, in the order they are made, to `add`.
using PartialEntrySink = std::function<void(const QString& text, int number)>;

// The ports of the MMC's device kinds (its LineType row) with a station number in either
// tenant, in port order, as "tenant-1 number | tenant-2 number" with "[NONE]" for the one
// missing; ports on the cards the country leaves out are not offered. A failure ends the list
// where it is (the entries made so far stay).
void ListPartialSettingPorts(int mmc, const PartialEntrySink& add);

// Whether the MMC opens through the partial-setting window when that option is on
// (MmcProcs::partialSetting).
bool IsSpecialMmc(int mmc);

// The items of the MMC's partial setting (MmcProcs::partialItems: 1 to the count with leading
// zeros, then text 8612 for all where the MMC has it); the item number of the entry n is n - 1,
// of text 8612 the count. Other MMCs have none.
void ListPartialSettingItems(int mmc, const PartialEntrySink& add);

// Whether the MMC's partial setting offers items rather than ports.
bool OffersPartialSettingItems(int mmc);

} // namespace q40
