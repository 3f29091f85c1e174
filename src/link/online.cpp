/*
 * Decides which items to ask the system for and requests them one at a time, stopping at the first
 * failure. Going on-line takes its list from BaseItemList, which depends on database version and
 * country; opening an MMC takes its list from CompanionItems, or asks the user for a value first.
 * Both paths send through SendRequestAndWait, which returns only when the wait of that request is
 * over, so the items go out strictly in list order.
 */
#include "link/online.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "core/program_state.h"
#include "core/system_options.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "platform/dialogs/dialog_service.h"
#include <array>

namespace q40::link {

namespace {

constexpr std::array<int, 12> kBaseItems = {144, 145, 118, 141, 18, 140, 206, 131, 163, 130, 57, 50};
constexpr int kItemVersion245 = 249;
constexpr int kItemVersion410 = 235;
constexpr int kTypedValueLength = 8;

// Items that an MMC's sheet needs beside its own: (entry's item, items in request order).
struct Companions {
    int itemId;
    std::array<int, 2> items;
};
// Stands for the looked-up item in the table below, so a row can place it after its companion.
constexpr int kEntryItem = -1;  // the entry's own item
constexpr std::array<Companions, 11> kCompanions = {{
    {6, {111, kEntryItem}},
    {173, {111, kEntryItem}},
    {12, {181, kEntryItem}},
    {46, {228, kEntryItem}},
    {47, {229, kEntryItem}},
    {62, {57, kEntryItem}},
    {82, {241, kEntryItem}},
    {89, {88, kEntryItem}},
    {95, {23, kEntryItem}},
    {144, {144, 145}},
    {163, {163, 15}},
}};

// Countries whose systems of V4.10 and later also carry item 249.
bool carriesItem249(int countryId)
{
    return countryId == 0 || countryId == 21 || countryId == 22 || (countryId >= 25 && countryId <= 45);
}

void reportFetchFailure()
{
    dialogs::dialogs().messageBox(LoadTitleString(texts::MmcFetchFailed), LoadTitleString(texts::MmcFetchFailedTitle),
                                  dialogs::MsgIcon::Critical);
}

} // namespace

// The twelve common items come first, then those the version adds. Version 244 gets the twelve
// alone, 300 gets 249 as a thirteenth; 410 gets 249 and 235 for country 21, but only 235 for
// country 1.
std::vector<int> BaseItemList(int dbVersion, int countryId)
{
    std::vector<int> items(kBaseItems.begin(), kBaseItems.end());
    if (dbVersion >= 245 && dbVersion <= 409) {
        items.push_back(kItemVersion245);
    } else if (dbVersion >= 410) {
        if (carriesItem249(countryId))
            items.push_back(kItemVersion245);
        items.push_back(kItemVersion410);
    }
    return items;
}

// Item 6 gives 111, 6, and item 163 gives 163, 15; an item without a row, such as 20, gives just
// itself.
std::vector<int> CompanionItems(int itemId)
{
    for (const Companions& c : kCompanions) {
        if (c.itemId != itemId)
            continue;
        std::vector<int> items;
        for (int item : c.items)
            items.push_back(item == kEntryItem ? itemId : item);
        return items;
    }
    return {itemId};
}

bool FetchMmcItems(const MmcListEntryInfo& entry)
{
    // Off-line nothing is requested, and the sheet may open at once.
    if (!gOnLine) {
        ShowWaitMessage(entry.text, LoadTitleString(texts::OpeningOffLine));
        return true;
    }
    QString value;
    std::vector<int> items;
    if (entry.msgId == TypedValueItemId) {
        const QString answer =
            dialogs::dialogs().inputBox(LoadTitleString(texts::TypedValuePrompt), LoadTitleString(texts::TypedValueTitle));
        // An empty answer ends the attempt before the busy box is shown, so there is none to hide
        // here.
        if (answer.isEmpty()) {
            dialogs::dialogs().messageBox(LoadTitleString(texts::NoValueTyped) + LoadTitleString(texts::NoValueTypedHint),
                                          LoadTitleString(texts::InputTitle), dialogs::MsgIcon::Information);
            return false;
        }
        // Eight zeros go in front and the last eight characters are kept: 123 becomes 00000123,
        // and 1234567890 becomes 34567890.
        value = (QString(kTypedValueLength, QLatin1Char('0')) + answer).right(kTypedValueLength);
        items = {TypedValueItemId};
    } else {
        items = CompanionItems(entry.msgId);
    }

    ShowWaitMessage(entry.text, LoadTitleString(texts::FetchingMmc));
    for (int item : items) {
        // Only item 237 carries the typed value; the others go out with an empty text.
        if (!SendRequestAndWait(item, SubWholeItem, item == TypedValueItemId ? value : QString()).replyOk) {
            reportFetchFailure();
            HideWaitMessage();
            return false;
        }
    }
    return true;
}

} // namespace q40::link

namespace q40 {

using namespace link;

LinkRequest FetchBaseItemsFromSystem()
{
    ShowWaitMessage(LoadTitleString(texts::FetchingBaseItems), LoadTitleString(texts::PleaseWait));
    gTransferItems = BaseItemList(gDbVersion, gCountryId);
    SetWaitCancelVisible(true);
    LinkRequest request;
    // Makes the outcome a success should the list hold no items.
    request.replyOk = true;
    for (int item : gTransferItems) {
        request = SendRequestAndWait(item, SubWholeItem, QString());
        if (request.cancelled || !request.replyOk) {
            // A cancelled request is returned as failed even if its reply was marked good, so
            // callers can test replyOk alone.
            request.replyOk = false;
            SetWaitCancelVisible(false);
            HideWaitMessage();
            return request;
        }
    }
    SetWaitCancelVisible(false);
    HideWaitMessage();
    // Reached only when every base item came, so a failure or a Cancel leaves the program state
    // untouched here. The options and port tenants are read after the items have arrived.
    SetProgramState(kStateOnLine);
    GetSystemOptions();
    GetPortTenant();
    return request;
}

} // namespace q40
