/*
 * Both flag objects hold no state of their own: each read or write goes to the sheet gActiveSheet
 * names at that moment, and to the stored fallbacks only while it is null.
 */
#include "sheet/sheet_globals.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {
// What the flags read while no sheet is in front.
bool changedWithoutSheet = false;
bool sentWithoutSheet = true;

SheetWindow* windowInFront()
{
    return dynamic_cast<SheetWindow*>(gActiveSheet);
}
} // namespace

ActiveSheetChangedFlag::operator bool() const
{
    return gActiveSheet ? gActiveSheet->sheetChanged() : changedWithoutSheet;
}

ActiveSheetChangedFlag& ActiveSheetChangedFlag::operator=(bool on)
{
    if (gActiveSheet)
        gActiveSheet->setSheetChanged(on);
    else
        changedWithoutSheet = on;
    return *this;
}

ActiveSheetSentFlag::operator bool() const
{
    // A sheet in front that is no SheetWindow reads as sent, and writes to it are dropped.
    if (SheetWindow* window = windowInFront())
        return !window->sendOwed();
    return gActiveSheet ? true : sentWithoutSheet;
}

ActiveSheetSentFlag& ActiveSheetSentFlag::operator=(bool on)
{
    if (SheetWindow* window = windowInFront())
        window->setSendOwed(!on);
    else if (!gActiveSheet)
        sentWithoutSheet = on;
    return *this;
}

} // namespace q40
