/*
 * Puts a print session behind the preview frame: loading a sheet or printing for an MMC updates
 * the session, and the preview is then refreshed from its document. Select Range is the one menu
 * item handled here, and the others go to the base class. The window also registers itself so that
 * CurrentPrintWindow() can find it.
 */
#include "print/ui/frm_print.h"
#include "platform/dialogs/dialog_service.h"
#include "print/ui/frm_select.h"
#include <QAction>
#include <QPointer>

namespace q40 {

namespace {

constexpr int kSelectRangeText = 363;

QPointer<FrmPrint>& currentWindow()
{
    // QPointer turns null by itself when the window is destroyed, so the destructor has nothing to
    // reset.
    static QPointer<FrmPrint> window;
    return window;
}

} // namespace

FrmPrint* CurrentPrintWindow()
{
    return currentWindow().data();
}

FrmPrint::FrmPrint(QWidget* parent)
    : PreviewFrame(QStringLiteral("frmPrint"), {ItemPrint, ItemSavePdf, ItemPageSetup, ItemCancel},
                   {{ItemSelectRange, kSelectRangeText}}, parent)
{
    currentWindow() = this;
    // Select Range opens once the document runs over a page (documentRebuilt).
    mnuPrint1(ItemSelectRange)->setEnabled(false);
}

FrmPrint::~FrmPrint() = default;

void FrmPrint::Form_Load(SheetSurface& sheet, const QString& caption)
{
    placeAndTitle();
    // The session is filled before the refresh, because the window takes its document and title
    // from it.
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
    if (index == ItemSelectRange)
        return selectRange();
    PreviewFrame::mnuPrint1_Click(index);
}

void FrmPrint::selectRange()
{
    FrmSelect form(*this);
    dialogs::dialogs().showModal(QStringLiteral("frmSelect"), &form);
}

} // namespace q40
