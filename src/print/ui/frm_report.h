#pragma once
#include "print/preview_document.h"
#include "print/ui/preview_frame.h"

namespace q40 {

// The report window: the preview of one of the fixed reports, with its menu (Print, Save as
// PDF, Page Setup, Cancel) and the page and zoom bar of every preview. One instance, modeless
// and without an owner; a second report replaces the document of the first.
class FrmReport : public PreviewFrame {
    Q_OBJECT
public:
    enum MenuItem { ItemPrint = 0,
                    ItemPageSetup = 1,
                    ItemCancel = 2,
                    ItemSavePdf = 3 };

    explicit FrmReport(QWidget* parent = nullptr);
    ~FrmReport() override;

    // Centres the window and sets its texts.
    void Form_Load();
    // Builds the report of the MMC into the window's document and shows the window. A report
    // that meets a database error shows what it wrote and says what stopped it.
    void ReportForEachMMC(int mmc, int group, int report);

    const print::PreviewDocument& reportDocument() const { return document_; }

protected:
    print::PreviewDocument& document() override { return document_; }
    QString documentTitle() const override { return document_.header(); }

private:
    print::PreviewDocument document_;
};

// The report window open now, if any.
FrmReport* CurrentReportWindow();
// A Report menu item: the report of the MMC in the report window, made when none is open.
void ReportForEachMMC(int mmcNo, int group, int report);

} // namespace q40
