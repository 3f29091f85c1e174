// MMC 8421: the SIP phone ports. One row per port, one record per port keyed by port_no:
// a choice, an IP address, a hardware address, two texts and three more choices. A port
// without a record shows the column defaults (item_default 2-9).
#include "data/field_positions.h"
#include "mmc/840/group_840.h"
#include "mmc/860/print_850.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

namespace {

std::vector<FieldCell> sipPortCells()
{
    using enum FieldCodec;
    const auto list = [](int col, int field, int base, int emptyStores) {
        return FieldCell{.at = col, .field = field, .codec = Option, .base = base, .notSet = ShowsListText(base), .emptyStores = emptyStores, .noRecord = ShowsDefaultText(col)};
    };
    return {
        list(2, F8421::kind, 0, 0),
        {.at = 3, .field = F8421::addr2, .codec = Address, .noRecord = ShowsDefaultText(3)},
        {.at = 4, .field = F8421::mac6, .codec = HexLoose, .noRecord = ShowsDefaultText(4)},
        {.at = 5, .field = F8421::name, .codec = Text, .emptyStores = StoresNull(), .noRecord = ShowsDefaultText(5)},
        {.at = 6, .field = F8421::user_id, .codec = Text, .emptyStores = StoresNull(), .noRecord = ShowsDefaultText(6)},
        list(7, F8421::opt14, 10, 1),
        list(8, F8421::opt15, 20, 0),
        list(9, F8421::opt16, 30, 0),
    };
}

} // namespace

void RegisterSipPortSheet()
{
    // Printed in the frame from 850 up, as MMC 867 prints its ports.
    RegisterMmc(8421, With(PortRecordProcs({.cells = sipPortCells()}), [](MmcProcs& procs) { procs.printLayout = OwnPrint(print850::SipPhonePortPrint()); }));
}

} // namespace q40
