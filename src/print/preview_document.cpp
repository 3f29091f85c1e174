#include "print/preview_document.h"
#include "print/print_text.h"
#include <algorithm>

namespace q40::print {

BandText SplitBand(const QString& text, int pageNumber)
{
    QString resolved = text;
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
        const int earliest = int(line.size()) + (line.isEmpty() ? 0 : 1);
        line = PadRight(line, std::max(wanted, earliest)) + part;
    };
    placeAt((width - int(parts.centre.size())) / 2, parts.centre);
    placeAt(width - int(parts.right.size()), parts.right);
    return line;
}

QStringList WrapParagraph(const QString& paragraph, int width)
{
    width = std::max(1, width);
    QStringList lines;
    qsizetype from = 0;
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

QStringList PreviewDocument::printedLines() const
{
    const int width = geometry().charsPerLine;
    QStringList lines;
    for (const QString& paragraph : paragraphs_)
        lines += WrapParagraph(paragraph, width);
    return lines;
}

int PreviewDocument::pageCount() const
{
    if (!started_)
        return 0;
    const int perPage = geometry().linesPerPage;
    const int lines = int(printedLines().size());
    return std::max(1, (lines + perPage - 1) / perPage);
}

std::vector<PageText> PreviewDocument::pages() const
{
    std::vector<PageText> result;
    if (!started_)
        return result;
    const PageGeometry g = geometry();
    const QStringList lines = printedLines();
    const int count = std::max(1, int((lines.size() + g.linesPerPage - 1) / g.linesPerPage));
    for (int n = 1; n <= count; ++n) {
        PageText page;
        page.number = n;
        page.header = ComposeBand(SplitBand(header_, n), g.charsPerLine);
        page.footer = ComposeBand(SplitBand(footer_, n), g.charsPerLine);
        page.lines = lines.mid(qsizetype(n - 1) * g.linesPerPage, g.linesPerPage);
        result.push_back(page);
    }
    return result;
}

PageText PreviewDocument::page(int number) const
{
    const std::vector<PageText> all = pages();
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
