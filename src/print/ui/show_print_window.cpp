#include "print/ui/frm_print.h"
#include "print/ui/show_print_window.h"

namespace q40 {

void ShowPrintWindow(SheetSurface& sheet, const QString& caption)
{
    // One print window: while it is open a Print command only brings it to the front.
    if (FrmPrint* open = CurrentPrintWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* window = new FrmPrint;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Form_Load(sheet, caption);
    window->show();
}

} // namespace q40
