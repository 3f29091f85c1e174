#pragma once
#include <functional>
#include <vector>

// What a whole-configuration transfer (transfer/transfer_lists.h) and its item selection
// (transfer/select_item_form.h) ask of an MMC's description, and the conditions they ask it
// under.
namespace q40 {

enum class TransferDirection { Upload,
                               Download };

// What of the configuration in hand decides which chosen items go across.
struct TransferConditions {
    int dbVersion = 411;
    int countryId = 0;
    bool wirelessModeDiffers = false;  // the file's mode byte is not the system's (upload)
    int wirelessMode = 1;
    bool optOn5 = false;               // the hotel items (tree group 7) are in use
    bool optOn33 = true;               // the wireless items are in use
};

// What a transfer does differently with an MMC's item. Every member may stay empty: the item
// goes across when chosen, alone, and its row shows as the MMC list has it.
struct MmcTransfer {
    // Whether a chosen item stays out of the transfer.
    std::function<bool(TransferDirection, const TransferConditions&)> leftOut;
    // The items that go across right after the MMC's own, in order.
    std::function<std::vector<int>(const TransferConditions&)> followers;
    // Whether the item selection hides the MMC's row; select-all then leaves it unchosen.
    std::function<bool(TransferDirection, const TransferConditions&)> hiddenFromSelection;
    // What the item selection adds to the MMC's title: the items its row stands for.
    const char* titleSuffix = nullptr;
};

} // namespace q40
