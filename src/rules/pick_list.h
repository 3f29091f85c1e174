#pragma once
#include "mmcapi/sheet_surface.h"
#include <QString>
#include <QStringList>
#include <functional>

// The pick list: when a cell is given a value its rule refuses but the rule knows the values
// it would accept, they are offered in a small modal list instead of a bare complaint. The
// list window itself belongs to the windows layer (frmPickList); the rules fill it and read the
// choice back here.
namespace q40 {

// The values a caller offers, collected as it goes (empty values are not added).
class PickList {
public:
    void addItem(const QString& item);
    bool contains(const QString& item) const { return items_.contains(item); }
    bool isEmpty() const { return items_.isEmpty(); }
    const QStringList& items() const { return items_; }

    // Shows the list modally and applies the choice to the current cell of the sheet's grid
    // grdForm: a chosen entry is written there and the edit stays accepted; no choice puts
    // gOldCellText back and clears gEditAccepted, without a message. Returns whether an entry
    // was chosen. gPickedText holds the choice afterwards.
    bool offer(SheetSurface& sheet) const;

private:
    QStringList items_;
};

// Shows the items modally (sorted by the window) and sets gPickedText to the entry the user
// chose, leaving it empty when the list was dismissed. The windows layer installs it; without
// one the list is dismissed at once.
using PickListWindow = std::function<void(const QStringList& items)>;
void SetPickListWindow(PickListWindow window);

} // namespace q40
