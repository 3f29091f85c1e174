/*
 * Supplies the entries of the partial-setting window, passing each text and its number to the
 * caller's sink. Items are counted out from the MMC's description, whereas ports are read from the
 * open configuration's records. An exception ends either list early with a warning, and the
 * entries already added stay.
 */
#include "sheet/partial_setting_lists.h"
#include "core/card_lookup.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"
#include <QDebug>
#include <exception>

namespace q40 {

namespace {

constexpr int kTextAllItems = 8612;
constexpr auto kNoNumber = "[NONE]";
constexpr auto kSeparator = " | ";

const PartialSettingItems* itemListOf(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    // Points into the description itself; null when it has no item list.
    return procs && procs->partialItems ? &*procs->partialItems : nullptr;
}

} // namespace

bool IsSpecialMmc(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    return procs && procs->partialSetting;
}

bool OffersPartialSettingItems(int mmc)
{
    return itemListOf(mmc) != nullptr;
}

void ListPartialSettingItems(int mmc, const PartialEntrySink& add)
{
    const PartialSettingItems* list = itemListOf(mmc);
    if (!list)
        return;
    // The number passed is zero-based: with count 12 and digits 2, "01" goes with 0 and "12" with
    // 11.
    try {
        // Leading zeros keep the numbers in numeric order in a list sorted by text.
        for (int n = 1; n <= list->count; ++n)
            add(vb::ZeroPad(n, list->digits), n - 1);
        // Takes the number after the last item's, 12 in that case, so it cannot clash with an
        // item.
        if (list->allEntry)
            add(LoadTitleString(kTextAllItems), list->count);
    } catch (const std::exception& e) {
        qWarning("The item list of MMC %d ended early: %s", mmc, e.what());
    }
}

void ListPartialSettingPorts(int mmc, const PartialEntrySink& add)
{
    // Held for the whole loop, which looks up the card of each port.
    const CardLookupScope cards;
    try {
        auto ports = OpenPortsOfLineType(mmc);
        if (!ports)
            return;
        for (; !ports->eof(); ports->moveNext()) {
            const int port = ports->field(F724::port_no).toInt();
            if (IsCardLeftOutByCountry(GetCardOfPort(port)))
                continue;
            const QString first = StationNumberOfRecord(*ports, 0);
            const QString second = StationNumberOfRecord(*ports, 1);
            // A port with no station number is left out; with only the first, say 201, it reads
            // "201 | [NONE]".
            if (first.isEmpty() && second.isEmpty())
                continue;
            add((first.isEmpty() ? QLatin1String(kNoNumber) : first) + QLatin1String(kSeparator)
                    + (second.isEmpty() ? QLatin1String(kNoNumber) : second),
                port);
        }
    } catch (const std::exception& e) {
        qWarning("The port list of MMC %d ended early: %s", mmc, e.what());
    }
}

} // namespace q40
