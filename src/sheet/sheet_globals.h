#pragma once
#include "mmcapi/sheet_surface.h"
#include <cstdint>

// State that the sheet procedures of every MMC group share with the sheet window.
namespace q40 {

// The sheet the layout and fill procedures work on: the sheet window being initialised or in
// front, or the file sheet while sheets are printed to a file. Never left pointing at a
// window that has closed.
inline SheetSurface* gActiveSheet = nullptr;

// The sort column of the sheet laid out last (255: none); read by the fill dispatch.
inline uint8_t gSortColumn = 255;

// Set by the on-line saves of MMC 830 and 845 when the user agreed to end the session: Save
// then disconnects from the system after sending the MMC.
inline bool gDisconnectAfter830 = false;
inline bool gDisconnectAfter845 = false;

// "The sheet in front has unsaved edits" and "the sheet in front owes no on-line send", as the
// procedures of every group read and write them. Each sheet keeps its own flags; these two
// stand for the flags of gActiveSheet, so that saving or leaving one sheet never clears the
// edits of another. With no sheet in front a write is kept here and read back until a sheet
// is in front again.
class ActiveSheetChangedFlag {
public:
    operator bool() const;
    ActiveSheetChangedFlag& operator=(bool on);
};

class ActiveSheetSentFlag {
public:
    // True when nothing that was saved still waits to be sent.
    operator bool() const;
    ActiveSheetSentFlag& operator=(bool on);
};

inline ActiveSheetChangedFlag gSheetChanged;
inline ActiveSheetSentFlag gSheetSent;

} // namespace q40
