#pragma once
#include <QString>
#include <functional>
#include <vector>

// The numbers of the number plan that a new number collides with (an equal number, or one that
// begins the other): the duplicate-number dialog lists them, and the user either overwrites them
// (they are emptied) or keeps the old number. The dialog's window belongs to the windows layer
// (mmc/720/ui/frm_duplicate.h); the rule fills the list and reads the choice here.
namespace q40 {

struct DuplicateEntry {
    int port = 0;       // the port of the sheet row
    int row = 0;        // the sheet row
    QString name;       // the port's device or feature
    QString number;     // the colliding number
};

struct DuplicateNumbers {
    QString numberTitle;                  // "Tenant 1" or "Tenant 2": the tenant of the check
    std::vector<DuplicateEntry> entries;  // in ascending port order
};

enum class DuplicateChoice { OverWrite,
                             Cancel };

// Shows the list modally and returns the user's choice; closing the window is Cancel. Without
// an installed window the new number is refused (Cancel).
using DuplicateWindow = std::function<DuplicateChoice(const DuplicateNumbers&)>;
void SetDuplicateWindow(DuplicateWindow window);
DuplicateChoice OfferDuplicates(const DuplicateNumbers& numbers);

// Names the ports of the list (a feature's name, else its device's) from tables 724, item_info
// and device_define, and sorts the list by port.
void NameDuplicatePorts(DuplicateNumbers& numbers);

} // namespace q40
