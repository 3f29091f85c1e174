#pragma once
#include "print/preview_document.h"
#include <QMainWindow>
#include <QPrinter>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPrintPreviewWidget;

namespace q40 {

// The frame of the preview windows (the print window and the report window): the preview of a
// paged document (vpPrint) with its page and zoom bar, and the commands every preview offers:
// print, save as PDF and page set-up, in one menu laid out alike in every preview (Print, Save as
// PDF, Page Setup, the window's own items, Cancel). A window built on it gives the document, its
// title and where each item sits in its menu.
class PreviewFrame : public QMainWindow {
    Q_OBJECT
public:
    ~PreviewFrame() override;

    QPrintPreviewWidget* vpPrint() const { return preview_; }
    QPrinter& printer() { return printer_; }
    QString pageLabelText() const;
    // Shows page `number` (1 to the page count); the page label follows.
    void showPage(int number);
    int currentPage() const;
    // A menu item by its index in the window's menu; null when there is none.
    QAction* mnuPrint1(int index) const;
    // Runs the menu item at `index`: the preview's own commands here, a window's own items in it.
    virtual void mnuPrint1_Click(int index);

protected:
    // The index of each item every preview's menu holds; a window keeps its own numbering.
    struct MenuIndexes {
        int print;
        int savePdf;
        int pageSetup;
        int cancel;
    };
    // An item of a window's own, shown after Page Setup.
    struct OwnMenuItem {
        int index;
        int text;
    };
    PreviewFrame(const QString& objectName, const MenuIndexes& items, const std::vector<OwnMenuItem>& ownItems,
                 QWidget* parent);

    virtual print::PreviewDocument& document() = 0;
    // The title of a printed or saved document.
    virtual QString documentTitle() const = 0;
    // After the preview was drawn again from the document.
    virtual void documentRebuilt() {}

    // Draws the document again, shows the top of its first page and updates the page label.
    void refreshPreview();
    void setPreviewZoom();
    void printDocument();
    void savePdf();
    void pageSetup();
    // Centres the window and gives it the caption of the previews.
    void placeAndTitle();

    void showEvent(QShowEvent* event) override;

private:
    void showTopOfFirstPage();
    void buildMenu(const std::vector<OwnMenuItem>& ownItems);
    QAction* addMenuItem(QMenu* menu, int index, int text, const QKeySequence& keys = {});
    void buildToolBar();
    void centreOnScreen();
    void updatePageLabel();

    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    MenuIndexes menuIndexes_;
    std::map<int, QAction*> items_;
};

} // namespace q40
