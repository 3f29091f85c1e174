/*
 * Collects the paragraphs of one document and works out its printed pages on demand. startDoc
 * opens the document and addParagraph fills it; after endDoc the paragraphs stay, so the pages can
 * still be read. pagedLines wraps the paragraphs, joins the lines into records and deals these out
 * to pages. No page is cached: a new setup, header or footer shows in the next call, and
 * pageCount, page and text each do the paging again.
 */
#include "print/preview_document.h"
#include "print/print_text.h"
#include <algorithm>

namespace q40::print {

BandText SplitBand(const QString& text, int pageNumber)
{
    QString resolved = text;
    // The number goes in before the split, so "%d" works in any of the three parts.
    resolved.replace(QStringLiteral("%d"), QString::number(pageNumber));
    BandText parts;
    const qsizetype first = resolved.indexOf(QLatin1Char('|'));
    if (first < 0) {
        parts.left = resolved;
        return parts;
    }
    parts.left = resolved.left(first);
    const qsizetype second = resolved.indexOf(QLatin1Char('|'), first + 1);
    if (second < 0) {
        parts.centre = resolved.mid(first + 1);
        return parts;
    }
    parts.centre = resolved.mid(first + 1, second - first - 1);
    parts.right = resolved.mid(second + 1);
    return parts;
}

QString ComposeBand(const BandText& parts, int width)
{
    QString line = parts.left;
    const auto placeAt = [&line](int wanted, const QString& part) {
        if (part.isEmpty())
            return;
        // With `width` 20, a centre of 5 characters wants column 7, counted from 0: after a left
        // part of 3 it stands there, after one of 10 it moves to 11. Nothing is cut, so a crowded
        // line can grow past `width`.
        const int earliest = int(line.size()) + (line.isEmpty() ? 0 : 1);
        line = PadRight(line, std::max(wanted, earliest)) + part;
    };
    placeAt((width - int(parts.centre.size())) / 2, parts.centre);
    placeAt(width - int(parts.right.size()), parts.right);
    return line;
}

QStringList WrapParagraph(const QString& paragraph, int width)
{
    // At width 0 `from` would not move, and a paragraph with text would loop without end.
    width = std::max(1, width);
    QStringList lines;
    qsizetype from = 0;
    // The first pass comes before the test, so an empty paragraph still prints one blank line. At
    // width 10, 12 characters ending in two spaces give one line.
    do {
        lines.append(paragraph.mid(from, width));
        from += width;
    } while (from < paragraph.size() && HoldsMoreThanSpaces(paragraph.mid(from)));
    return lines;
}

void PreviewDocument::startDoc()
{
    paragraphs_.clear();
    open_ = true;
    started_ = true;
}

void PreviewDocument::addParagraph(const QString& text)
{
    if (open_)
        paragraphs_.append(text);
}

void PreviewDocument::endDoc()
{
    open_ = false;
}

void PreviewDocument::setPageSetup(const PageSetup& setup)
{
    setup_ = setup;
}

std::vector<QStringList> PreviewDocument::pagedLines() const
{
    const PageGeometry g = geometry();
    const int perPage = std::max(1, g.linesPerPage);
    // Records: a paragraph that begins with a blank goes on the record of the one before it.
    std::vector<QStringList> records;
    for (const QString& paragraph : paragraphs_) {
        const QStringList lines = WrapParagraph(paragraph, g.charsPerLine);
        if (records.empty() || !paragraph.startsWith(QLatin1Char(' ')))
            records.emplace_back();
        records.back() += lines;
    }
    std::vector<QStringList> pages(1);
    for (const QStringList& record : records) {
        // A record that fits on a page is not cut: it starts a new page when this one is too full.
        const int room = perPage - int(pages.back().size());
        // With 50 lines a page and 45 used, a record of 8 moves to a new page; one of 60 starts in
        // the 5 lines left and is cut below.
        if (record.size() > room && record.size() <= perPage && !pages.back().isEmpty())
            pages.emplace_back();
        for (const QString& line : record) {
            if (pages.back().size() >= perPage)
                pages.emplace_back();
            pages.back().append(line);
        }
    }
    return pages;
}

int PreviewDocument::pageCount() const
{
    if (!started_)
        return 0;
    return int(pagedLines().size());
}

std::vector<PageText> PreviewDocument::pages() const
{
    std::vector<PageText> result;
    if (!started_)
        return result;
    const PageGeometry g = geometry();
    const std::vector<QStringList> paged = pagedLines();
    for (int n = 1; n <= int(paged.size()); ++n) {
        PageText page;
        page.number = n;
        page.header = ComposeBand(SplitBand(header_, n), g.charsPerLine);
        page.footer = ComposeBand(SplitBand(footer_, n), g.charsPerLine);
        page.lines = paged[size_t(n - 1)];
        result.push_back(page);
    }
    return result;
}

PageText PreviewDocument::page(int number) const
{
    const std::vector<PageText> all = pages();
    // A number out of range gives an empty page whose number is 0.
    if (number < 1 || number > int(all.size()))
        return {};
    return all[size_t(number - 1)];
}

QString PreviewDocument::text() const
{
    QStringList out;
    for (const PageText& page : pages()) {
        if (page.number > 1)
            out << QStringLiteral("\f");
        out << page.header << QString() << page.lines << QString() << page.footer;
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace q40::print
