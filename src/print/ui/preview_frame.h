#pragma once
#include "print/preview_document.h"
#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QPrintPreviewWidget;

namespace q40 {

// The frame of the preview windows (the print window and the report window): the preview of a
// paged document (vpPrint) with its page and zoom bar, and the commands every preview offers:
// print, save as PDF and page set-up. A window built on it gives the document and its title and
// lays out its own menu from these commands.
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

protected:
    PreviewFrame(const QString& objectName, QWidget* parent);

    virtual print::PreviewDocument& document() = 0;
    // The title of a printed or saved document.
    virtual QString documentTitle() const = 0;
    // After the preview was drawn again from the document.
    virtual void documentRebuilt() {}

    QMenu* addTopMenu(int text);
    QAction* addMenuItem(QMenu* menu, int index, int text, std::function<void()> run, const QKeySequence& keys = {});

    // Draws the document again, shows the top of its first page and updates the page label.
    void refreshPreview();
    void setPreviewZoom();
    void printDocument();
    void savePdf();
    void pageSetup();
    void centreOnScreen();

    void showEvent(QShowEvent* event) override;

private:
    void showTopOfFirstPage();
    void buildToolBar();
    void updatePageLabel();

    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    std::map<int, QAction*> items_;
};

} // namespace q40
