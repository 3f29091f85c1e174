/*
 * Prepares the models of a sheet that has no window, and resets them so that one object can serve
 * for one layout after another.
 */
#include "sheet/windowless_sheet.h"

namespace q40 {

WindowlessSheet::WindowlessSheet() : ModelSheet(SheetKind::File)
{
    for (ComboModel* combo : {&cboTenant(), &cboGroup(), &cboSort()})
        combo->setWindowless(true);
}

void WindowlessSheet::clearSheet()
{
    for (GridModel* grid : {&grdForm(), &grdToll()}) {
        grid->setRows(0);
        grid->setCols(0);
        grid->setMergeCells(0);
        grid->setColWidthMin(0);
        grid->setRowHeightMin(0);
        grid->setWordWrap(false);
        // Redraw and visibility return to on, so a grid switched off during one layout does not
        // stay so in the next.
        grid->setRedraw(true);
        grid->setVisible(true);
    }
    for (ComboModel* combo : {&cboTenant(), &cboGroup(), &cboSort()}) {
        combo->clear();
        combo->setVisible(true);
    }
    for (LabelModel* label : {&lblTenant(), &lblGroup()}) {
        label->setCaption(QString());
        label->setVisible(true);
    }
    setNoData(false);
}

} // namespace q40
