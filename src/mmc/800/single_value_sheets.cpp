// MMC 809, 811 and 812: one system-wide value each; 812 is the country of the configuration.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "mmc/800/group_800.h"
#include "mmc/800/texts_800.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/single_value.h"
#include "platform/dialogs/dialog_service.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

constexpr int kShownWhenNotSet = 1;   // 809 shows code 1 for a value not set
constexpr int kEmptyValueOf809 = 1;
constexpr int kNotInList = 255;

bool saveSystemValue(MmcContext& context)
{
    const QString text = SingleValueCell(context);
    StoreSingleValue(context, text.isEmpty() ? kEmptyValueOf809 : GetItemValue(*context.itemSelect, text, false));
    return true;
}

// The reset item is an action: the sheet always offers code 0 and the save stores the code
// chosen, which the system acts on when it is sent.
bool saveSystemReset(MmcContext& context)
{
    StoreSingleValue(context, GetItemValue(*context.itemSelect, SingleValueCell(context), false));
    return true;
}

// A configuration whose country is no country of the list would match no reference row at
// all, so such a cell is refused and the file keeps its country.
bool saveCountry(MmcContext& context)
{
    const QString country = SingleValueCell(context);
    const int id = country.isEmpty() ? kNotInList : GetItemValue(*context.itemSelect, country, false);
    if (id == kNotInList) {
        dialogs::dialogs().messageBox(LoadTitleString(texts800::CountryNotInList),
                                      LoadTitleString(texts800::CountryTitle), dialogs::MsgIcon::Critical);
        return false;
    }
    StoreSingleValue(context, id);
    if (!gOnLine)
        SetFileCountry(id, country);
    return true;
}

// A table without a country shows the file's own: showing another country would move the file
// there at the next save, unasked.
void fillCountry(MmcContext& context)
{
    FillSingleOption(context, gCountryId);
}

} // namespace

void RegisterSingleValueSheets()
{
    RegisterMmc(809, {[](MmcContext& context) { FillSingleOption(context, kShownWhenNotSet); }, saveSystemValue});
    // A system reset and a new country restart the system: the session ends once they are sent.
    const auto always = [] { return true; };
    RegisterMmc(811, {.fill = [](MmcContext& context) {
                          context.grid().setTextMatrix(kSingleValueRow, kSingleValueCol,
                                                       GetItemText(*context.itemSelect, 0));
                      },
                      .save = saveSystemReset,
                      .sendEndsSession = always,
                      .buttonsOff = {SheetButton::Print}});
    RegisterMmc(812, {.fill = fillCountry,
                      .save = saveCountry,
                      .sendEndsSession = always});
}

} // namespace q40
