#pragma once
#include "print/preview_document.h"
#include <QFont>
#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Drawing the preview document's pages on a paged device: the preview, a printer or a PDF
// file. Each page is drawn exactly as PreviewDocument::page() gives it, in the fixed-pitch
// print font, so that what the tests read is what comes out.
namespace q40::print {

QFont PrintFont();

QPageLayout ToPageLayout(const PageSetup& setup);
PageSetup FromPageLayout(const QPageLayout& layout);

// Draws every page; the painter is open on the device, whose origin is the paper's corner
// (a printer in full-page mode, a PDF writer without margins).
void PaintDocument(const PreviewDocument& document, QPainter& painter, QPagedPaintDevice& device);

// Sets the printer to the document's paper and margins in full-page mode.
void PreparePrinter(const PreviewDocument& document, QPrinter& printer);
// Prints every page on a prepared printer; false when the printer cannot be started.
bool PrintDocument(const PreviewDocument& document, QPrinter& printer);
// Writes every page into a PDF file; false when the file cannot be written.
bool WritePdf(const PreviewDocument& document, const QString& path, const QString& title = QString());

} // namespace q40::print
