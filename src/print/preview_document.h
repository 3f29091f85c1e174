#pragma once
#include "print/page_setup.h"
#include <QString>
#include <QStringList>
#include <vector>

// The print-preview document: the paragraphs the print layouts hand over, one printed line
// each, paged under a header and a footer. The pages are computed here, from the paper, the
// margins and the font's metrics, so the page count and the text of each page are known
// without a printer; the print window draws the same pages on screen, paper or PDF.
namespace q40::print {

// A header or footer split at "|" into its left, centre and right parts, with "%d" standing
// for the page number. Bars beyond the second belong to the right part.
struct BandText {
    QString left;
    QString centre;
    QString right;
};
BandText SplitBand(const QString& text, int pageNumber);
// The three parts on one line of `width` characters: left at the start, centre in the
// middle, right ending at the last column; a part that would overlap the one before it
// follows it after one space instead.
QString ComposeBand(const BandText& parts, int width);

// One paragraph as printed lines of at most `width` characters. A paragraph wider than the
// page goes on in the next line, as the preview control does; what is left over after the
// last character that is not a space is padding and prints nothing.
QStringList WrapParagraph(const QString& paragraph, int width);

struct PageText {
    int number = 0;
    QString header;       // composed across the line width
    QStringList lines;    // body lines, trailing spaces kept
    QString footer;
};

class PreviewDocument {
public:
    void setHeader(const QString& text) { header_ = text; }
    QString header() const { return header_; }
    void setFooter(const QString& text) { footer_ = text; }
    QString footer() const { return footer_; }

    // Starts a new document, dropping the previous one's paragraphs.
    void startDoc();
    // Appends one paragraph (one line of text, trailing spaces kept). Outside a started
    // document it is ignored, as nothing would show it.
    void addParagraph(const QString& text);
    void endDoc();
    bool isOpen() const { return open_; }
    bool hasDocument() const { return started_; }

    const QStringList& paragraphs() const { return paragraphs_; }

    const PageSetup& pageSetup() const { return setup_; }
    void setPageSetup(const PageSetup& setup);
    PageGeometry geometry() const { return PageGeometry::of(setup_); }

    // 0 before any document was started; a started document has at least one page, which
    // holds the header and footer alone when no paragraph was added. A record (a paragraph
    // and the paragraphs after it that begin with a blank, its continuation lines) is not cut
    // by a page end when it fits on one page.
    int pageCount() const;
    // Page 1 to pageCount.
    PageText page(int number) const;
    std::vector<PageText> pages() const;
    // Every page as text: header, a blank line, the body lines, a blank line, the footer;
    // pages separated by a form feed line.
    QString text() const;

private:
    // The printed lines of each page. The lines of one record (a paragraph and the paragraphs
    // after it that begin with a blank) stay on one page where they fit on one.
    std::vector<QStringList> pagedLines() const;

    QString header_;
    QString footer_;
    QStringList paragraphs_;
    PageSetup setup_;
    bool open_ = false;
    bool started_ = false;
};

} // namespace q40::print
