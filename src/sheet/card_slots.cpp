/*
 * Answers lookups about card slots from the reference database: the port range of a slot, a card
 * type by id or name, and the name of a device code. Each lookup opens its own recordset and
 * returns the first row that passes, so nothing is cached between calls and the row order of the
 * table decides between several candidates. A search without a result gives nullopt or an empty
 * string, while database errors pass through. ModuleByteOf stands apart: it computes the module
 * byte purely from the device array it is given.
 */
#include "sheet/card_slots.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "core/open_database.h"

namespace q40 {

namespace {
constexpr int kMiscSlot = 7;           // the eighth card slot of the sheet
constexpr int kMiscPortTableSlot = 5;  // its port range in port_info
constexpr int kLastOwnSlot = 4;
} // namespace

int PortTableSlotOf(int slot)
{
    if (slot >= 0 && slot <= kLastOwnSlot)
        return slot;
    // Slot 7 reads the range stored under port_info slot 5. A card slot 5 must not be passed on
    // unmapped, or it would pick up that range.
    return slot == kMiscSlot ? kMiscPortTableSlot : -1;
}

std::optional<SlotPorts> PortRangeOfPortTableSlot(int cabinet, int portTableSlot)
{
    auto ranges = ReferenceDatabase().openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ? and cabinet = ? and slot = ?"),
        {int(gSystemIndex), cabinet, portTableSlot});
    // The query narrows by system, cabinet and slot, but several rows may remain; IsRowApplicable
    // picks among them.
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        return SlotPorts{ranges->field(QStringLiteral("Start")).toInt(), ranges->field(QStringLiteral("End")).toInt(),
                         ranges->field(QStringLiteral("Count")).toInt()};
    }
    return std::nullopt;
}

std::optional<SlotPorts> PortRangeOfSlot(int cabinet, int slot)
{
    const int portTableSlot = PortTableSlotOf(slot);
    if (portTableSlot < 0)
        return std::nullopt;
    return PortRangeOfPortTableSlot(cabinet, portTableSlot);
}

std::uint8_t ModuleByteOf(const PortDeviceArray& devices, int start, AbsentModule absent)
{
    int mask = 0;
    for (int m = 0; m < kModules; ++m) {
        // The first port speaks for its whole module. With kModuleSlt, kModuleTrunk and two absent
        // modules the byte is 1 + 64 + 128 = 193 for AbsentBitOnly, and 193 + 4 + 8 = 205 for
        // BothBits.
        const int device = devices[start + kPortsPerModule * m];
        if (device == kModuleSlt)
            mask |= 1 << m;
        else if (device != kModuleTrunk)
            mask |= (1 << (m + 4)) | (absent == AbsentModule::BothBits ? 1 << m : 0);
    }
    return std::uint8_t(mask);
}

namespace {

std::optional<CardType> firstCardWhere(const db::Criteria& criteria)
{
    auto cards = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM card_define"));
    // The loop steps with findNext, so a matching row that is not applicable leads to the next
    // match rather than ending the search.
    for (cards->findFirst(criteria); !cards->noMatch(); cards->findNext(criteria)) {
        if (!IsRowApplicable(*cards))
            continue;
        return CardType{cards->field(F_card_define::card_id).toInt(), cards->field(F_card_define::Name).toString(),
                        cards->field(F_card_define::ports).toInt(), cards->field(F_card_define::device).toInt()};
    }
    return std::nullopt;
}

} // namespace

std::optional<CardType> CardTypeById(int cardId)
{
    return firstCardWhere(db::Criteria::eq(QStringLiteral("card_id"), cardId));
}

std::optional<CardType> CardTypeByName(const QString& name)
{
    return firstCardWhere(db::Criteria::eq(QStringLiteral("Name"), name));
}

QString DeviceNameOf(int device, DeviceRow which)
{
    auto devices = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM device_define"));
    const auto byCode = db::Criteria::eq(QStringLiteral("device_id"), device);
    for (devices->findFirst(byCode); !devices->noMatch(); devices->findNext(byCode)) {
        // FirstRowOfCode short-circuits the applicability test, so the first match is returned at
        // once.
        if (which == DeviceRow::FirstRowOfCode || IsRowApplicable(*devices))
            return devices->field(F_device_define::name).toString();
    }
    return {};
}

} // namespace q40
