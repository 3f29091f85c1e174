/*
 * Wraps a QPrintPreviewWidget in a window with menu and tool bar and carries out printing, PDF
 * export and page set-up for whatever document the derived class supplies. The document holds the
 * page setup; the one QPrinter is prepared from it before each preview or dialog, and a layout
 * accepted in a dialog is written back to it. A derived window changes its document and then calls
 * refreshPreview, which makes the widget ask for the pages and paints them from the document.
 */
#include "print/ui/preview_frame.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "print/ui/document_painter.h"
#include <QAction>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace q40 {

namespace {

constexpr int kCaptionText = 360;
// The preview prints on paper: not text 25 of the File menu, which prints sheets to a file.
constexpr int kPrintMenuText = 30052;
constexpr int kPrintText = 30053;
constexpr int kPageSetupText = 362;
constexpr int kCancelText = 356;
constexpr int kSavePdfText = 22101;
constexpr int kSavePdfTitleText = 22102;
constexpr int kPdfFilterText = 22103;
constexpr int kReplaceFileText = 22104;
constexpr int kPdfFailedText = 22105;
constexpr int kPrintFailedText = 22106;
constexpr int kPageOfText = 22107;
constexpr int kProgramTitleText = 112;
constexpr int kFirstPageText = 22108;
constexpr int kPreviousPageText = 22109;
constexpr int kNextPageText = 22110;
constexpr int kLastPageText = 22111;
constexpr int kZoomInText = 22112;
constexpr int kZoomOutText = 22113;
constexpr int kFitWidthText = 22114;
constexpr int kWholePageText = 22115;

constexpr double kPreviewZoom = 0.98;
// Wide enough that an A4 page at the preview's zoom shows across its whole width.
constexpr int kStartWidth = 880;
constexpr int kStartHeight = 660;

// A theme icon, or the one of Qt's own print preview where the theme has none.
QIcon previewIcon(const char* themeName, const char* qtName)
{
    // Theme and Qt name their pictures differently, so callers pass both: "document-print" for the
    // theme, and "printer", which becomes printer-24.png in Qt's resources.
    const QString fallback = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-24.png")
                                 .arg(QLatin1String(qtName));
    return QIcon::fromTheme(QLatin1String(themeName), QIcon(fallback));
}

} // namespace

PreviewFrame::PreviewFrame(const QString& objectName, const MenuIndexes& items,
                           const std::vector<OwnMenuItem>& ownItems, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      menuIndexes_(items)
{
    setObjectName(objectName);
    resize(kStartWidth, kStartHeight);
    // document() is pure virtual and must not be called while this constructor runs, so the
    // printer is first prepared from an empty document. The slots below call it only later, once
    // the derived window exists.
    PreparePrinter(print::PreviewDocument{}, printer_);
    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("vpPrint"));
    setCentralWidget(preview_);
    // Runs each time the preview needs its pages, painting them from the document as it is then;
    // no copy is held here.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        QPainter painter(printer);
        print::PaintDocument(document(), painter, *printer);
    });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PreviewFrame::updatePageLabel);
    // The page shown changes with every scroll, however it is asked for.
    if (auto* view = preview_->findChild<QGraphicsView*>()) {
        // The view is internal to QPrintPreviewWidget, so it is looked up as a child. Without it
        // the label still follows previewChanged and showPage.
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PreviewFrame::updatePageLabel);
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &PreviewFrame::updatePageLabel);
    }
    buildMenu(ownItems);
    buildToolBar();
}

PreviewFrame::~PreviewFrame() = default;

// The order shown is fixed here and independent of the index numbers, which only identify the
// items.
void PreviewFrame::buildMenu(const std::vector<OwnMenuItem>& ownItems)
{
    QMenu* menu = menuBar()->addMenu(LoadTitleString(kPrintMenuText));
    menu->setObjectName(QStringLiteral("mnuPrint"));
    addMenuItem(menu, menuIndexes_.print, kPrintText, QKeySequence::Print);
    addMenuItem(menu, menuIndexes_.savePdf, kSavePdfText);
    menu->addSeparator();
    addMenuItem(menu, menuIndexes_.pageSetup, kPageSetupText);
    for (const OwnMenuItem& item : ownItems)
        addMenuItem(menu, item.index, item.text);
    menu->addSeparator();
    addMenuItem(menu, menuIndexes_.cancel, kCancelText);
}

QAction* PreviewFrame::addMenuItem(QMenu* menu, int index, int text, const QKeySequence& keys)
{
    QAction* action = menu->addAction(LoadTitleString(text));
    action->setShortcut(keys);
    // The click goes through the virtual mnuPrint1_Click, so a derived window can handle the
    // indexes of its own items there. Indexes must differ within a window: a repeated one would
    // replace the earlier action in items_.
    connect(action, &QAction::triggered, this, [this, index] { mnuPrint1_Click(index); });
    items_[index] = action;
    return action;
}

// The indexes are compared at run time because each window numbers its items itself. The report
// window passes 0, 3, 1 and 2 for print, PDF, page setup and cancel, so 3 saves a PDF there. An
// index that matches none of the four does nothing.
void PreviewFrame::mnuPrint1_Click(int index)
{
    if (index == menuIndexes_.print)
        printDocument();
    else if (index == menuIndexes_.savePdf)
        savePdf();
    else if (index == menuIndexes_.pageSetup)
        pageSetup();
    else if (index == menuIndexes_.cancel)
        close();
}

QAction* PreviewFrame::mnuPrint1(int index) const
{
    const auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
}

void PreviewFrame::buildToolBar()
{
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("previewBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    const auto add = [this, bar](const char* theme, const char* qtName, int text, auto slot) {
        // Some texts are shared with the menu, where & marks the access key; it is removed for the
        // tool bar.
        QAction* action = bar->addAction(previewIcon(theme, qtName), QString(LoadTitleString(text)).remove('&'));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("document-print", "printer", kPrintText, [this] { printDocument(); });
    add("document-page-setup", "page-setup", kPageSetupText, [this] { pageSetup(); });
    bar->addSeparator();
    add("go-first", "go-first", kFirstPageText, [this] { showPage(1); });
    // No bounds check is needed: on page 1 this asks for page 0, which QPrintPreviewWidget
    // ignores, as it does a page past the last.
    add("go-previous", "go-previous", kPreviousPageText, [this] { showPage(preview_->currentPage() - 1); });
    pageLabel_ = new QLabel(bar);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageLabel_);
    add("go-next", "go-next", kNextPageText, [this] { showPage(preview_->currentPage() + 1); });
    add("go-last", "go-last", kLastPageText, [this] { showPage(preview_->pageCount()); });
    bar->addSeparator();
    add("zoom-in", "zoom-in", kZoomInText, [this] { preview_->zoomIn(); });
    add("zoom-out", "zoom-out", kZoomOutText, [this] { preview_->zoomOut(); });
    add("zoom-fit-width", "zoom-fit-width", kFitWidthText, [this] { preview_->fitToWidth(); });
    add("zoom-fit-best", "zoom-fit-page", kWholePageText, [this] { preview_->fitInView(); });
}

// The scroll is queued with a zero timer so that it runs after the pending show and layout events,
// which could otherwise move the view again.
void PreviewFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The preview centres on a page; a document is read from the top of its first page.
    QTimer::singleShot(0, this, &PreviewFrame::showTopOfFirstPage);
}

void PreviewFrame::showTopOfFirstPage()
{
    if (auto* view = preview_->findChild<QGraphicsView*>()) {
        // A graphics view's scroll range follows its scene and need not start at 0, hence
        // minimum().
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    }
}

void PreviewFrame::placeAndTitle()
{
    centreOnScreen();
    setWindowTitle(LoadTitleString(kCaptionText));
}

void PreviewFrame::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Shrinks before centring, as the move uses the new size. In a 1366 by 728 area the 880 by 660
    // window keeps its size and sits 243 and 34 in from the corner; in an 800 by 560 area it fills
    // the area exactly.
    resize(std::min(width(), area.width()), std::min(height(), area.height()));
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void PreviewFrame::setPreviewZoom()
{
    // In a fitting mode the preview works out its own factor again on a resize; custom mode keeps
    // the one set here, even after a fit button was used.
    preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview_->setZoomFactor(kPreviewZoom);
}

void PreviewFrame::refreshPreview()
{
    // The printer comes first because the preview takes paper and margins from it. updatePreview
    // then paints the pages, and only after that are there new pages to scroll, to report to
    // documentRebuilt and to count in the label.
    PreparePrinter(document(), printer_);
    preview_->updatePreview();
    showTopOfFirstPage();
    documentRebuilt();
    updatePageLabel();
}

void PreviewFrame::showPage(int number)
{
    preview_->setCurrentPage(number);
    updatePageLabel();
}

int PreviewFrame::currentPage() const
{
    return preview_->currentPage();
}

QString PreviewFrame::pageLabelText() const
{
    return pageLabel_->text();
}

void PreviewFrame::updatePageLabel()
{
    const int count = document().pageCount();
    // The total comes from the document and the position from the preview, and the two can
    // disagree for a moment. With 3 pages, a reported 0 becomes 1 and a 5 becomes 3; an empty
    // document shows 0 of 0.
    const int current = count > 0 ? std::clamp(preview_->currentPage(), 1, count) : 0;
    pageLabel_->setText(LoadTitleString(kPageOfText).arg(current).arg(count));
}

void PreviewFrame::printDocument()
{
    if (document().pageCount() <= 0)
        return;
    // Makes the dialog open with the document's own paper, whatever an earlier dialog left in the
    // shared printer. Cancelling leaves the document's setup untouched.
    PreparePrinter(document(), printer_);
    printer_.setDocName(documentTitle());
    QPrintDialog dialog(&printer_, this);
    if (dialogs::dialogs().showModal(QStringLiteral("QPrintDialog"), &dialog) != QDialog::Accepted)
        return;
    // The print dialog may have changed the paper: lay the pages out on it.
    document().setPageSetup(print::FromPageLayout(printer_.pageLayout()));
    if (!print::PrintDocument(document(), printer_))
        dialogs::dialogs().messageBox(LoadTitleString(kPrintFailedText), LoadTitleString(kProgramTitleText),
                                      dialogs::MsgIcon::Exclamation);
    // Done after a failed print too, because the document may already have taken the dialog's
    // paper and the preview must match it.
    refreshPreview();
}

void PreviewFrame::savePdf()
{
    if (document().pageCount() <= 0)
        return;
    dialogs::FileDialogRequest request;
    request.title = LoadTitleString(kSavePdfTitleText);
    request.filter = LoadTitleString(kPdfFilterText) + QStringLiteral("|*.pdf|");
    request.initialDir = paths::userFilesDir();
    request.mustExist = false;
    QString path = dialogs::dialogs().saveFile(request);
    if (path.isEmpty())
        return;
    // A name typed without a suffix, such as "report", becomes "report.pdf"; any suffix already
    // there is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // Asked after the suffix is added, so the test is on the name that will be written. No is the
    // default button, so a hasty Enter keeps the existing file.
    if (QFileInfo::exists(path)
        && dialogs::dialogs().messageBox(LoadTitleString(kReplaceFileText), LoadTitleString(kSavePdfTitleText),
                                         dialogs::MsgIcon::Question, dialogs::MsgButtons::YesNoDefaultNo)
               != dialogs::MsgResult::Yes)
        return;
    // Writes from the document itself; printer_ plays no part and the preview needs no redraw.
    if (!print::WritePdf(document(), path, documentTitle()))
        dialogs::dialogs().messageBox(LoadTitleString(kPdfFailedText), LoadTitleString(kSavePdfTitleText),
                                      dialogs::MsgIcon::Exclamation);
}

void PreviewFrame::pageSetup()
{
    setCursor(Qt::WaitCursor);
    PreparePrinter(document(), printer_);
    QPageSetupDialog dialog(&printer_, this);
    const int result = dialogs::dialogs().showModal(QStringLiteral("QPageSetupDialog"), &dialog);
    // Placed ahead of the result test so that the wait cursor goes away on Cancel too.
    unsetCursor();
    if (result != QDialog::Accepted)
        return;
    // The choice has to be stored in the document before the refresh, which prepares the printer
    // from the document again and would otherwise lose it.
    document().setPageSetup(print::FromPageLayout(printer_.pageLayout()));
    refreshPreview();
}

} // namespace q40
