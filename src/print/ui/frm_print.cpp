#include "print/ui/frm_print.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include "print/ui/frm_select.h"
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace q40 {

namespace {

constexpr int kCaptionText = 360;
// The preview prints on paper: not text 25 of the File menu, which prints sheets to a file.
constexpr int kPrintMenuText = 30052;
constexpr int kPrintText = 30053;
constexpr int kPageSetupText = 362;
constexpr int kSelectRangeText = 363;
constexpr int kCancelText = 356;
constexpr int kSavePdfText = 22101;

QPointer<FrmPrint>& currentWindow()
{
    static QPointer<FrmPrint> window;
    return window;
}

} // namespace

FrmPrint* CurrentPrintWindow()
{
    return currentWindow().data();
}

FrmPrint::FrmPrint(QWidget* parent) : PreviewFrame(QStringLiteral("frmPrint"), parent)
{
    currentWindow() = this;
    buildMenu();
}

FrmPrint::~FrmPrint() = default;

void FrmPrint::buildMenu()
{
    QMenu* menu = addTopMenu(kPrintMenuText);
    const auto add = [this, menu](int index, int text, const QKeySequence& keys = {}) {
        return addMenuItem(menu, index, text, [this, index] { mnuPrint1_Click(index); }, keys);
    };
    add(ItemPrint, kPrintText, QKeySequence::Print);
    add(ItemSavePdf, kSavePdfText);
    menu->addSeparator();
    add(ItemPageSetup, kPageSetupText);
    add(ItemSelectRange, kSelectRangeText)->setEnabled(false);
    menu->addSeparator();
    add(ItemCancel, kCancelText);
}

void FrmPrint::Form_Load(SheetSurface& sheet, const QString& caption)
{
    centreOnScreen();
    setWindowTitle(LoadTitleString(kCaptionText));
    session_.load(sheet, caption);
    refreshPreview();
    setPreviewZoom();
}

void FrmPrint::PrintForEachMMC(int mmc)
{
    session_.PrintForEachMMC(mmc);
    refreshPreview();
}

void FrmPrint::documentRebuilt()
{
    // Select Range opens once the document runs over a page, and stays open.
    if (session_.document().pageCount() > 1)
        mnuPrint1(ItemSelectRange)->setEnabled(true);
}

void FrmPrint::mnuPrint1_Click(int index)
{
    switch (index) {
    case ItemPrint:
        return printDocument();
    case ItemSavePdf:
        return savePdf();
    case ItemPageSetup:
        return pageSetup();
    case ItemSelectRange:
        return selectRange();
    case ItemCancel:
        close();
        return;
    default:
        return;
    }
}

void FrmPrint::selectRange()
{
    FrmSelect form(*this);
    dialogs::dialogs().showModal(QStringLiteral("frmSelect"), &form);
}

} // namespace q40
