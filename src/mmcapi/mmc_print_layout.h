#pragma once
#include "mmcapi/group_of_mmc.h"
#include <memory>

namespace q40 {

namespace print {
class PrintContext;
}

// An MMC's own print layout, for the print frames that print each MMC by a layout of its own
// (the print groups of 830-849 and of 850 up): written for one frame, which runs it for the MMC
// after its own start. The groups make them (mmc/820/print_830.h, mmc/860/print_850.h).
class MmcPrintLayout {
public:
    virtual ~MmcPrintLayout() = default;
    // The print group whose frame runs the layout.
    virtual PrintGroup frame() const = 0;
    // Appends the MMC's lines to the open document, reading the print grid through `p`.
    virtual void print(print::PrintContext& p, int mmc) const = 0;
};
using MmcPrintLayoutPtr = std::shared_ptr<const MmcPrintLayout>;

} // namespace q40
