#pragma once
#include "print/print_session.h"
#include "print/ui/preview_frame.h"

namespace q40 {

class SheetSurface;

// The print window: a preview of the active sheet's print layout, with its menu (Print,
// Save as PDF, Page Setup, Select Range, Cancel) and a page and zoom bar. It holds the hidden
// copy of the sheet (grdPrint) and the document built from it; one instance in the program
// (ShowPrintWindow).
class FrmPrint : public PreviewFrame {
    Q_OBJECT
public:
    // The items of the menu, by their index.
    enum MenuItem { ItemPrint = 0,
                    ItemPageSetup = 2,
                    ItemSelectRange = 3,
                    ItemCancel = 5,
                    ItemSavePdf = 6 };

    explicit FrmPrint(QWidget* parent = nullptr);
    ~FrmPrint() override;

    // Centres the window, sets its texts, copies the sheet and builds the preview.
    void Form_Load(SheetSurface& sheet, const QString& caption);
    // Builds the document again from the print grid and shows it.
    void PrintForEachMMC(int mmc);

    void mnuPrint1_Click(int index) override;

    PrintSession& session() { return session_; }

    // The copy of the sheet and the document (for the range selection).
    GridModel& grdPrint() { return session_.grdPrint(); }
    int mmc() const { return session_.mmc(); }

protected:
    print::PreviewDocument& document() override { return session_.document(); }
    QString documentTitle() const override { return session_.sheet().caption; }
    void documentRebuilt() override;

private:
    void selectRange();

    PrintSession session_;
};

// The print window open now, if any.
FrmPrint* CurrentPrintWindow();

} // namespace q40
