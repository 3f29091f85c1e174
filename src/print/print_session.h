#pragma once
#include "platform/grid/grid_model.h"
#include "print/preview_document.h"
#include "print/print_sheet.h"
#include <QDate>
#include <QString>

namespace q40 {

class SheetSurface;

// What the print window holds, without its widgets: the hidden copy of the sheet's grid
// (grdPrint), the sheet it came from and the preview document built from them.
class PrintSession {
public:
    // Copies the sheet (the grid the MMC prints from, and what the layouts read of the sheet
    // window) and builds the document.
    void load(SheetSurface& sheet, const QString& caption);

    // Builds the document anew from the print grid: header, footer, the MMC group's layout.
    // A layout that fails leaves the lines it built so far; the failure is kept in
    // layoutError() and the document is ended as usual.
    void PrintForEachMMC(int mmc);

    int mmc() const { return sheet_.mmc; }
    const PrintSheet& sheet() const { return sheet_; }
    GridModel& grdPrint() { return grdPrint_; }
    const GridModel& grdPrint() const { return grdPrint_; }
    print::PreviewDocument& document() { return document_; }
    const print::PreviewDocument& document() const { return document_; }
    QString layoutError() const { return layoutError_; }

    // The caption at the left of the header; with the tenant selector shown, "|| " and the
    // tenant's label and value at its right.
    static QString HeaderText(const PrintSheet& sheet);
    // The date at the left ("dd-mmm-yy", the month as the locale abbreviates; PrintForEachMMC
    // gives today by the program's clock, platform/clock.h) and
    // "Page n " at the right.
    static QString FooterText(const QDate& date);

private:
    GridModel grdPrint_;
    PrintSheet sheet_;
    print::PreviewDocument document_;
    QString layoutError_;
};

} // namespace q40
