// The port sheets of the group: one row per port (CheckDeviceOfMmc), one record per port keyed
// by port_no, added when the port has none.
//   867: the standard SIP phones, the columns of the SIP phone ports (8421): a choice, an
//        address, a hardware address in twelve hex digits, two texts and three more choices;
//        a port without a record shows the column defaults (item_default 2-9).
//   890: one option per port in column 2, shown from the record so that a save without edits
//        keeps every port's option.
#include "data/field_positions.h"
#include "mmc/840/group_840.h"
#include "mmc/860/group_860.h"
#include "mmc/860/print_850.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

namespace {

std::vector<FieldCell> sipPhoneCells()
{
    using enum FieldCodec;
    const auto list = [](int col, int field, int base, int emptyStores) {
        return FieldCell{.at = col, .field = field, .codec = Option, .base = base, .notSet = ShowsListText(base), .emptyStores = emptyStores, .noRecord = ShowsDefaultText(col)};
    };
    return {
        list(2, F867::kind, 0, 0),
        {.at = 3, .field = F867::addr2, .codec = Address, .noRecord = ShowsDefaultText(3)},
        {.at = 4, .field = F867::mac6, .codec = HexLoose, .noRecord = ShowsDefaultText(4)},
        {.at = 5, .field = F867::name, .codec = Text, .emptyStores = StoresNull(), .noRecord = ShowsDefaultText(5)},
        {.at = 6, .field = F867::user_id, .codec = Text, .emptyStores = StoresNull(), .noRecord = ShowsDefaultText(6)},
        list(7, F867::opt14, 10, 1),
        list(8, F867::opt15, 20, 0),
        list(9, F867::opt16, 30, 0),
    };
}

std::vector<FieldCell> portOptionCells()
{
    return {{.at = 2, .field = F890::option, .codec = FieldCodec::Option, .notSet = ShowsListText(0), .emptyStores = 0}};
}

} // namespace

void RegisterSystemPortSheets()
{
    // Printed as MMC 8421 prints its ports.
    RegisterMmc(867, With(PortRecordProcs({.cells = sipPhoneCells()}), [](MmcProcs& procs) { procs.printLayout = OwnPrint(print850::SipPhonePortPrint()); }));
    RegisterMmc(890, With(PortRecordProcs({.cells = portOptionCells()}), [](MmcProcs& procs) {
                    procs.printsNoLines = "the port options print as the header and footer alone";
                }));
}

} // namespace q40
