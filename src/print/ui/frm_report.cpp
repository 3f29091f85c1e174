/*
 * Keeps a single report window and fills it on request: the free function finds or creates the
 * window, whose method builds the report into its document, redraws the preview and brings it to
 * the front.
 */
#include "print/ui/frm_report.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include "print/reports/report_builder.h"
#include <QPointer>

namespace q40 {

namespace {

constexpr int kTitleText = 31607;      // "Report: %1"
constexpr int kReportNameBase = 504;   // + the report: its name
constexpr int kReportStoppedText = 31604;

// The QPointer turns null by itself when the window is destroyed, so the destructor has nothing to
// reset and the next report creates a new window.
QPointer<FrmReport>& currentWindow()
{
    static QPointer<FrmReport> window;
    return window;
}

} // namespace

FrmReport* CurrentReportWindow()
{
    return currentWindow().data();
}

FrmReport::FrmReport(QWidget* parent)
    : PreviewFrame(QStringLiteral("frmReport"), {ItemPrint, ItemSavePdf, ItemPageSetup, ItemCancel}, {}, parent)
{
    currentWindow() = this;
}

FrmReport::~FrmReport() = default;

void FrmReport::Form_Load()
{
    placeAndTitle();
}

void FrmReport::ReportForEachMMC(int mmc, int group, int report)
{
    // Titled by the report it shows, as the page header names it.
    setWindowTitle(LoadTitleString(kTitleText).arg(LoadTitleString(kReportNameBase + report)));
    const QString error = reports::BuildReport(document_, mmc, group, report);
    refreshPreview();
    setPreviewZoom();
    show();
    raise();
    activateWindow();
    // The message waits until the window is shown, so the user sees the part that was built behind
    // it.
    if (!error.isEmpty())
        dialogs::dialogs().messageBox(LoadTitleString(kReportStoppedText).arg(error), windowTitle(),
                                      dialogs::MsgIcon::Exclamation);
}

void ReportForEachMMC(int mmcNo, int group, int report)
{
    FrmReport* window = CurrentReportWindow();
    if (!window) {
        window = new FrmReport();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Form_Load();
    }
    window->ReportForEachMMC(mmcNo, group, report);
}

} // namespace q40
