#include "print/ui/frm_report.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include "print/reports/report_builder.h"
#include "shell/targets.h"
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace q40 {

namespace {

constexpr int kCaptionText = 360;
constexpr int kTitleText = 31607;      // "Report: %1"
constexpr int kReportNameBase = 504;   // + the report: its name
// As in the print window: text 25 is the File menu's "Print to File..." and names another command.
constexpr int kPrintMenuText = 30052;
constexpr int kPrintText = 30053;
constexpr int kPageSetupText = 362;
constexpr int kCancelText = 356;
constexpr int kSavePdfText = 22101;
constexpr int kReportStoppedText = 31604;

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

FrmReport::FrmReport(QWidget* parent) : PreviewFrame(QStringLiteral("frmReport"), parent)
{
    currentWindow() = this;
    QMenu* menu = addTopMenu(kPrintMenuText);
    const auto add = [this, menu](int index, int text, const QKeySequence& keys = {}) {
        return addMenuItem(menu, index, text, [this, index] { mnuPrint1_Click(index); }, keys);
    };
    add(ItemPrint, kPrintText, QKeySequence::Print);
    add(ItemSavePdf, kSavePdfText);
    menu->addSeparator();
    add(ItemPageSetup, kPageSetupText);
    menu->addSeparator();
    add(ItemCancel, kCancelText);
}

FrmReport::~FrmReport() = default;

void FrmReport::Form_Load()
{
    centreOnScreen();
    setWindowTitle(LoadTitleString(kCaptionText));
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
    if (!error.isEmpty())
        dialogs::dialogs().messageBox(LoadTitleString(kReportStoppedText).arg(error), windowTitle(),
                                      dialogs::MsgIcon::Exclamation);
}

void FrmReport::mnuPrint1_Click(int index)
{
    switch (index) {
    case ItemPrint:
        return printDocument();
    case ItemSavePdf:
        return savePdf();
    case ItemPageSetup:
        return pageSetup();
    case ItemCancel:
        close();
        return;
    default:
        return;
    }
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
