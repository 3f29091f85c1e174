#pragma once
#include "print/print_session.h"
#include <QMainWindow>
#include <QPrinter>
#include <map>

class QAction;
class QLabel;
class QPrintPreviewWidget;

namespace q40 {

class SheetSurface;

// The print window: a preview of the active sheet's print layout, with its menu (Print,
// Save as PDF, Page Setup, Select Range, Cancel) and a page and zoom bar. It holds the hidden
// copy of the sheet (grdPrint) and the document built from it; one instance in the program
// (ShowPrintWindow).
class FrmPrint : public QMainWindow {
    Q_OBJECT
public:
    // The items of the menu, by their index.
    enum MenuItem { ItemPrint = 0, ItemPageSetup = 2, ItemSelectRange = 3, ItemCancel = 5, ItemSavePdf = 6 };

    explicit FrmPrint(QWidget* parent = nullptr);
    ~FrmPrint() override;

    // Centres the window, sets its texts, copies the sheet and builds the preview.
    void Form_Load(SheetSurface& sheet, const QString& caption);
    // Builds the document again from the print grid and shows it.
    void PrintForEachMMC(int mmc);

    void mnuPrint1_Click(int index);
    QAction* mnuPrint1(int index) const;

    PrintSession& session() { return session_; }
    QPrintPreviewWidget* vpPrint() const { return preview_; }
    QPrinter& printer() { return printer_; }
    QString pageLabelText() const;
    // Shows page `number` (1 to the page count); the page label follows.
    void showPage(int number);
    int currentPage() const;

    // The copy of the sheet and the document (for the range selection).
    GridModel& grdPrint() { return session_.grdPrint(); }
    int mmc() const { return session_.mmc(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showTopOfFirstPage();
    void buildMenu();
    void buildToolBar();
    void refreshPreview();
    void updatePageLabel();
    void printDocument();
    void savePdf();
    void pageSetup();
    void selectRange();
    void centreOnScreen();

    PrintSession session_;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    std::map<int, QAction*> items_;
};

// The print window open now, if any.
FrmPrint* CurrentPrintWindow();

} // namespace q40
