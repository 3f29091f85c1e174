/*
 * Draws a paginated document onto a paged Qt device, keeping positions in points and scaling them
 * only at the moment of drawing. PrintDocument() and WritePdf() each set their device to the
 * document's paper with the origin at the paper's corner, open a painter and hand both to
 * PaintDocument(). The device has to be set up before the painter is opened on it, and both paths
 * keep that order.
 */
#include "print/ui/document_painter.h"
#include <QFile>
#include <algorithm>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace q40::print {

QFont PrintFont()
{
    QFont font(QString::fromLatin1(kPrintFontFamily));
    // If the family is not installed, the hint steers Qt towards another typewriter font.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kPrintFontPoints);
    // Exact advances on every device, so that the columns of the paper are the columns of
    // the text.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPageLayout ToPageLayout(const PageSetup& setup)
{
    // The fuzzy match lets a size that is slightly off still count as a standard one: 595.3 by
    // 841.9 points is taken as A4.
    const QPageSize size(QSizeF(setup.paperWidth, setup.paperHeight), QPageSize::Point, QString(),
                         QPageSize::FuzzyMatch);
    return QPageLayout(size, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(setup.marginLeft, setup.marginTop, setup.marginRight, setup.marginBottom),
                       QPageLayout::Point);
}

PageSetup FromPageLayout(const QPageLayout& layout)
{
    PageSetup setup;
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    // The shorter side is stored as the width and the direction goes into `landscape`, so a paper
    // of 842 by 595 points comes back as 595 by 842.
    setup.paperWidth = std::min(paper.width(), paper.height());
    setup.paperHeight = std::max(paper.width(), paper.height());
    setup.landscape = layout.orientation() == QPageLayout::Landscape;
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    setup.marginLeft = margins.left();
    setup.marginTop = margins.top();
    setup.marginRight = margins.right();
    setup.marginBottom = margins.bottom();
    return setup;
}

void PaintDocument(const PreviewDocument& document, QPainter& painter, QPagedPaintDevice& device)
{
    const PageSetup& setup = document.pageSetup();
    const PageGeometry g = document.geometry();
    // There are 72 points to the inch: at 600 dpi the factor is about 8.33, and x = 72 lands on
    // 600.
    const double sx = device.logicalDpiX() / 72.0;
    const double sy = device.logicalDpiY() / 72.0;
    const auto at = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };
    const double right = setup.pageWidth() - setup.marginRight;

    painter.setFont(PrintFont());
    painter.setPen(QPen(Qt::black, 0.5 * sy));
    bool first = true;
    for (const PageText& page : document.pages()) {
        // Opening the painter has already begun the first page; a newPage() before it would leave
        // a blank sheet in front.
        if (!first)
            device.newPage();
        first = false;
        // drawText() takes the position of the baseline, so the ascent is added to the top of the
        // line.
        painter.drawText(at(g.left, g.headerTop + g.ascent), page.header);
        const double underHeader = g.headerTop + 1.5 * g.lineHeight;
        painter.drawLine(at(g.left, underHeader), at(right, underHeader));
        double top = g.bodyTop;
        for (const QString& line : page.lines) {
            painter.drawText(at(g.left, top + g.ascent), line);
            top += g.lineHeight;
        }
        const double overFooter = g.footerTop - 0.5 * g.lineHeight;
        painter.drawLine(at(g.left, overFooter), at(right, overFooter));
        painter.drawText(at(g.left, g.footerTop + g.ascent), page.footer);
    }
}

void PreparePrinter(const PreviewDocument& document, QPrinter& printer)
{
    // The layout first: setting a layout puts the printer back into its margins' mode.
    printer.setPageLayout(ToPageLayout(document.pageSetup()));
    printer.setFullPage(true);
}

bool PrintDocument(const PreviewDocument& document, QPrinter& printer)
{
    PreparePrinter(document, printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintDocument(document, painter, printer);
    return painter.end();
}

bool WritePdf(const PreviewDocument& document, const QString& path, const QString& title)
{
    {
        // QPdfWriter reports no failure of its own: find out first whether the file can be written.
        QFile probe(path);
        // Opening for writing creates the file or empties an existing one. The block closes it
        // again before QPdfWriter opens the same path.
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("q40admin"));
    QPageLayout layout = ToPageLayout(document.pageSetup());
    // The painter's origin is the paper's corner; the document places its own margins.
    layout.setMinimumMargins(QMarginsF());
    // With margins left in the layout the origin would move inwards and they would count twice: a
    // left margin of 36 points would put the text at 72.
    layout.setMargins(QMarginsF());
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintDocument(document, painter, writer);
    return painter.end();
}

} // namespace q40::print
