// The preview document: header and footer parts, paragraphs, pages counted without a printer.
#include "print/preview_document.h"
#include "print/ui/document_painter.h"
#include "print_test_text.h"
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace q40::print;
using q40::test::S;

TEST(PreviewDocument, HeaderAndFooterSplitAtBarsWithThePageNumber)
{
    struct Case {
        QString text;
        int page;
        QString left, centre, right;
    };
    // Only the first two bars split, so the right part of "a|b|c|d" is "c|d". The page number
    // replaces %d in each part, and blanks next to a bar are kept because they set the text off
    // from the edge.
    const Case cases[] = {
        {"100 Station type|| Tenant1", 1, "100 Station type", "", " Tenant1"},
        {"16-Dec-26|| Page %d ", 3, "16-Dec-26", "", " Page 3 "},
        {"Extension List", 1, "Extension List", "", ""},
        {"a|b", 1, "a", "b", ""},
        {"a|b|c|d", 1, "a", "b", "c|d"},
        {"%d of them|%d", 12, "12 of them", "12", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const BandText parts = SplitBand(c.text, c.page);
        EXPECT_EQ(parts.left, c.left);
        EXPECT_EQ(parts.centre, c.centre);
        EXPECT_EQ(parts.right, c.right);
    }
}

TEST(PreviewDocument, BandPartsGoLeftCentreAndRight)
{
    struct Case {
        BandText parts;
        int width;
        QString line;
    };
    // In a width of 20, "Mid" starts at column (20 - 3) / 2 = 8 and "Right" ends at column 20,
    // which leaves four blanks on either side of the centre. In the overlap row the parts need 14
    // + 8 = 22 of 16 columns, so the line grows to 23 with the added space instead of losing text.
    // A left part alone is not padded.
    const Case cases[] = {
        {{"Left", "Mid", "Right"}, 20, S("Left~~~~Mid~~~~Right")},
        {{"16-Dec-26", "", " Page 1 "}, 24, S("16-Dec-26~~~~~~~~Page~1~")},
        {{"", "", "R"}, 5, S("~~~~R")},
        // Parts that would overlap follow one another after a space.
        {{"A long caption", "", " Tenant1"}, 16, S("A~long~caption~~Tenant1")},
        {{"Caption", "", ""}, 30, "Caption"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposeBand(c.parts, c.width), c.line);
}

TEST(PreviewDocument, AParagraphWiderThanThePageGoesOnInTheNextLine)
{
    struct Case {
        QString paragraph;
        QStringList lines;
    };
    // The cut falls after exactly 10 characters, not at a word. An empty paragraph still takes one
    // line. Blanks past the width are carried over only when text follows them: "x" brings its two
    // blanks along to the second line, while trailing blanks are cut off at the width.
    const Case cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {"abcdefghij", {"abcdefghij"}},
        {"abcdefghijKLM", {"abcdefghij", "KLM"}},
        {S("abcdefghij~~x"), {"abcdefghij", S("~~x")}},
        // Padding beyond the width prints nothing and takes no line.
        {S("abc~~~~~~~~~~~~~~~~~~~~"), {S("abc~~~~~~~")}},
        {S("~~~~~~~~~~~~"), {S("~~~~~~~~~~")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapParagraph(c.paragraph, 10), c.lines) << c.paragraph.toStdString();
}

TEST(PreviewDocument, PageGeometryComesFromPaperMarginsAndFont)
{
    struct Case {
        const char* name;
        PageSetup setup;
        int chars;
        int lines;
    };
    // Landscape turns the same paper, so a line holds more characters (134 against 92) and a page
    // fewer lines (44 against 67).
    PageSetup landscape;
    landscape.landscape = true;
    PageSetup wide;
    // Margins are in points. Only the left and right ones change, so the line count stays at 67.
    wide.marginLeft = wide.marginRight = 72;   // an inch each side
    const Case cases[] = {
        {"A4, 10 mm margins", PageSetup{}, 92, 67},
        {"A4 landscape", landscape, 134, 44},
        {"inch margins", wide, 77, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageGeometry g = PageGeometry::of(c.setup);
        EXPECT_EQ(g.charsPerLine, c.chars);
        EXPECT_EQ(g.linesPerPage, c.lines);
    }
}

TEST(PreviewDocument, PageCountFollowsTheLinesAndThePaper)
{
    PreviewDocument doc;
    EXPECT_EQ(doc.pageCount(), 0);   // no document yet
    doc.startDoc();
    doc.endDoc();
    EXPECT_EQ(doc.pageCount(), 1);   // header and footer alone

    struct Case {
        int paragraphs;
        int longOnes;
        int pages;
    };
    // A default page holds 67 lines, so 67, 134 and 201 paragraphs just fill one, two and three
    // pages and one more starts another. A long paragraph has 100 characters against 92 in a line:
    // 66 paragraphs with one long make 67 lines, and 67 make 68.
    const Case cases[] = {
        {67, 0, 1},
        {68, 0, 2},
        {134, 0, 2},
        {135, 0, 3},
        {201, 0, 3},
        // A paragraph wider than the page takes two lines.
        {66, 1, 1},
        {67, 1, 2},
    };
    for (const Case& c : cases) {
        // Gives each row its own number in a failure message: 67 paragraphs with one long one show
        // as 671.
        SCOPED_TRACE(c.paragraphs * 10 + c.longOnes);
        // The same object serves all rows, so the count is right only if startDoc drops the
        // earlier paragraphs.
        doc.startDoc();
        for (int i = 0; i < c.paragraphs; ++i)
            doc.addParagraph(i < c.longOnes ? QString(100, 'x') : QString("line %1").arg(i + 1));
        doc.endDoc();
        EXPECT_EQ(doc.pageCount(), c.pages);
        EXPECT_EQ(int(doc.pages().size()), c.pages);
    }
}

TEST(PreviewDocument, ARecordStaysOnOnePageWhereItFits)
{
    PreviewDocument doc;
    // A line that does not begin with a blank starts a new record. Here 65 single lines and a
    // record of three make 68, one more than the 67 of a page, so the whole record moves to page 2
    // although two of its lines would still have fitted.
    doc.startDoc();
    for (int i = 1; i <= 65; ++i)
        doc.addParagraph(QString("(%1) one line").arg(i));
    // Three lines of one station: its later lines begin with blanks.
    doc.addParagraph("(  66) first");
    doc.addParagraph("       second");
    doc.addParagraph("       third");
    doc.addParagraph("(  67) next");
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(1).lines.size(), 65) << "the page ends before the record rather than inside it";
    EXPECT_EQ(doc.page(2).lines, QStringList({"(  66) first", "       second", "       third", "(  67) next"}));

    // A record longer than a page cannot stay whole: it is cut where the page ends.
    doc.startDoc();
    // The second record has 71 lines and fits on no page. It begins right after the first one
    // instead of on a new page: of 72 lines in all, 67 fill page 1 and 5 remain.
    doc.addParagraph("(1) short");
    doc.addParagraph("(2) long");
    for (int i = 0; i < 70; ++i)
        doc.addParagraph("    more");
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(1).lines.size(), 67);
    EXPECT_EQ(doc.page(2).lines.size(), 72 - 67);
}

TEST(PreviewDocument, EachPageCarriesItsHeaderFooterAndLines)
{
    PreviewDocument doc;
    doc.setHeader("Caption|| Tenant1");
    doc.setFooter("16-Dec-26|| Page %d ");
    doc.startDoc();
    // 70 lines leave three for page 2. The blanks at the end of each paragraph must still be there
    // in the page's lines.
    for (int i = 1; i <= 70; ++i)
        doc.addParagraph(QString("line %1   ").arg(i));
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 2);
    const PageText second = doc.page(2);
    EXPECT_EQ(second.number, 2);
    // The band is as wide as a line of text, 92 characters. "Caption" takes 7 and " Tenant1" takes
    // 8, which leaves 77 blanks; in the footer 9 and 8 leave 75, and %d has become the number of
    // this page.
    EXPECT_EQ(second.header, "Caption" + QString(92 - 7 - 8, ' ') + " Tenant1");
    EXPECT_EQ(second.footer, "16-Dec-26" + QString(92 - 9 - 8, ' ') + " Page 2 ");
    EXPECT_EQ(second.lines, QStringList({S("line~68~~~"), S("line~69~~~"), S("line~70~~~")}));
    EXPECT_EQ(doc.page(1).lines.size(), 67);
    EXPECT_EQ(doc.page(1).lines.first(), S("line~1~~~"));
    // A page number past the end gives an empty page, not an error.
    EXPECT_TRUE(doc.page(3).lines.isEmpty());
}

TEST(PreviewDocument, ParagraphsOutsideADocumentAreIgnoredAndANewDocumentStartsEmpty)
{
    // Paragraphs count only between startDoc and endDoc. They stay readable after endDoc, and the
    // next startDoc clears them.
    PreviewDocument doc;
    doc.addParagraph("before");
    doc.startDoc();
    doc.addParagraph("one");
    doc.endDoc();
    doc.addParagraph("after");
    EXPECT_EQ(doc.paragraphs(), QStringList{"one"});
    doc.startDoc();
    EXPECT_TRUE(doc.paragraphs().isEmpty());
}

TEST(PreviewDocument, ThePaginationMetricsAreThoseOfThePrintFont)
{
    // The page layout is worked out from fixed ratios so that it needs no printer. This test ties
    // those ratios to the real font: if they drifted apart, the counted pages would no longer
    // match the painted ones.
    QFont font = PrintFont();
    // QFontInfo names the font really in use, so a missing print font shows here rather than
    // through the measures of a substitute.
    EXPECT_EQ(QFontInfo(font).family(), QString(kPrintFontFamily));
    // At this size a tolerance of one pixel is only 1/2048 of the font size. "M" and the blank
    // must be equally wide, because a line is measured by counting characters.
    font.setPixelSize(2048);
    const QFontMetricsF metrics(font);
    EXPECT_NEAR(metrics.horizontalAdvance('M'), 2048 * kAdvancePerEm, 1.0);
    EXPECT_NEAR(metrics.horizontalAdvance(' '), 2048 * kAdvancePerEm, 1.0);
    EXPECT_NEAR(metrics.ascent(), 2048 * kAscentPerEm, 1.0);
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 2048 * kLineHeightPerEm, 1.0);
}

TEST(PreviewDocument, PageSetupRoundTripsThroughQtPageLayout)
{
    PageSetup setup;
    setup.landscape = true;
    setup.marginLeft = 20;
    setup.marginBottom = 40;
    const PageSetup back = FromPageLayout(ToPageLayout(setup));
    // The direction travels in its own flag, so paper width and height come back unswapped even
    // for landscape. Their tolerance is wider than that of the margins, to allow for a paper size
    // rounded to whole points.
    EXPECT_NEAR(back.paperWidth, setup.paperWidth, 0.5);
    EXPECT_NEAR(back.paperHeight, setup.paperHeight, 0.5);
    EXPECT_TRUE(back.landscape);
    EXPECT_NEAR(back.marginLeft, 20, 0.01);
    EXPECT_NEAR(back.marginBottom, 40, 0.01);
    // The default setup must be recognised as the standard A4 size and not as a custom one with
    // the same measures.
    EXPECT_EQ(ToPageLayout(PageSetup{}).pageSize().id(), QPageSize::A4);
}
