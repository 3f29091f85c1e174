#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The in-memory MMC lists built from the reference table TREE_TEXT for the configuration in
// hand: the tree's list (gMmcList) and the lists of print to file and of the transfers.
namespace q40 {

struct MmcListEntry {
    std::uint8_t index = 0;      // the entry's own position in its list
    int msg_id = 0;              // wire item id
    int mmc_no = 0;
    std::uint8_t mmc_group = 0;  // tree group 1..8; 6 is shown only on-line
    QString text;                // title in the current language, English when that is blank
    std::uint8_t groupFlag = 0;  // 255 when the row's flag has bit 16 (carried, not used)
    std::uint8_t chosen = 255;   // 255 chosen, 0 not (the selection dialogs change it)
};
using MmcList = std::vector<MmcListEntry>;

// List kinds: the bits of TREE_TEXT.flag a row must have.
constexpr std::uint8_t kMmcListTree = 1;
constexpr std::uint8_t kMmcListPrintToFile = 3;
constexpr std::uint8_t kMmcListUpload = 4;
constexpr std::uint8_t kMmcListDownload = 8;

// The index of an entry is one byte: a list keeps the first 256 qualifying rows.
constexpr int kMmcListCapacity = 256;
constexpr int kOnLineGroup = 6;

// The tree's list, rebuilt when a configuration is opened or created, when the system goes
// on-line and when the country changes.
inline MmcList gMmcList;

// Rebuilds `list` from TREE_TEXT in the order of the English titles: the rows that apply to
// the configuration in hand, that the user mode admits and whose flag has every bit of `kind`.
// Database errors reach the caller; the list is then left as far as it was built.
void LoadMmcList(std::uint8_t kind, MmcList& list);

// User mode 1: whether the MMC whose title is `title` may be listed. Kind 1 asks table 802 of
// the configuration (the MMCs shown to every tenant always pass); other kinds pass the MMCs that
// the tree's list holds.
bool IsMmcPermitted(std::uint8_t kind, const QString& title);

// Marks an MMC as shown to every tenant, whatever table 802 grants, or takes the mark off. The
// descriptions' registry calls it for each MMC it registers, from the description's
// shownToEveryTenant (mmcapi/mmc_registry.h): the descriptions sit above this layer, so the mark
// comes down to the tree's check as each description is registered.
void SetShownToEveryTenant(int mmc, bool shown);

// The index of the first entry of gMmcList with this MMC number; -1 when none.
int FirstMmcListIndex(int mmcNo);

// What the link reads of an entry of gMmcList.
struct MmcListEntryInfo {
    int msgId = 0;                         // wire item id
    int mmcNo = 0;
    QString text;                          // the MMC's title in the current language
};
std::optional<MmcListEntryInfo> GetMmcListEntry(int index);
std::optional<MmcListEntryInfo> FindMmcListEntryByItem(int msgId);  // the first entry carrying it

// The first three characters of a title: the MMC number as the tree and the access table
// read it (four-digit MMCs read as their first three digits).
QString MmcTitleKey(const QString& title);

// Who shows the tree list: installed with the main window's tree pane, so that core code that
// changes the list (SetFileCountry) can have the tree redrawn. Empty without a tree.
struct MmcListView {
    std::function<void()> refreshTree;  // RefreshTree
};
void SetMmcListView(MmcListView view);
const MmcListView& CurrentMmcListView();

// Writes a new country into the configuration's header (file_info), makes it the current
// country, shows it and rebuilds the list and the tree for it. Called by the off-line save of
// MMC 812. Database errors reach the caller.
void SetFileCountry(int countryId, const QString& country);

} // namespace q40
