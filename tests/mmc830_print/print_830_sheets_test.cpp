// The network sheets MMC 830-839 printed from their sheets, in the preview and as a PDF.
#include "core/settings.h"
#include "mmc830/mmc830_fixture.h"
#include "common/sheet_print.h"

namespace q40::test {
namespace {

// Prints sheets 830, 831 and 836 to 839 and compares the lines with the cells, hidden rows and
// columns left out. SetUp gives the tests the same default settings and file version, since the
// version decides which rows are visible. printedRaw keeps the padding between columns, so exact
// widths are compared there, and printed is used where single spaces are enough. printedPdf checks
// the same content in the PDF.
class Print830 : public SheetPrintTest<Mmc830> {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        SetDefaultSettings();
        LoadOptionSettings();
        useFile({.version = 411, .country = 2});
    }
    // The sheet at a size that shows it whole in the picture.
    void keepScreenshots(const QString& name)
    {
        // The size has to be set before the base class takes the picture. Without an open sheet
        // there is nothing to resize.
        if (sheet())
            sheet()->resize(760, 820);
        SheetPrintTest::keepScreenshots(name);
    }
};

TEST_F(Print830, TheNetworkRecordPrintsALabelAndItsValueALine)
{
    ASSERT_NE(open(830), nullptr);
    // Column 0 is overwritten as well, to show that the label is printed from the grid.
    put(1, 0, QStringLiteral("abc"));
    put(1, 1, QStringLiteral("x"));
    const QStringList lines = printedRaw();
    ASSERT_FALSE(lines.isEmpty());
    // The label is padded to 20 characters, 3 + 17, before the colon.
    EXPECT_EQ(lines[0], QStringLiteral("abc") + QString(17, QLatin1Char(' ')) + QStringLiteral(": x"));
    EXPECT_EQ(lines.size(), 13) << "rows 6, 9, 10 and 17-20 are hidden";
    EXPECT_EQ(Squeezed(lines[3]), QStringLiteral("LAN Speed : Auto"));
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("abc : x"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("LAN Speed : Auto"))) << pdf.toStdString();
}

TEST_F(Print830, TheAddressListPrintsThreeItemsALine)
{
    ASSERT_NE(open(838), nullptr);
    for (int row = 1; row <= 5; ++row)
        put(row, 1, QStringLiteral("10.0.0.%1").arg(row));
    // With rows 6 and up hidden, five addresses remain: three on the first line and two on the
    // second.
    for (int row = 6; row < grid().rows(); ++row)
        grid().setRowHeight(row, 0);
    const QStringList lines = printedRaw();
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("( 1) 10.0.0.1          ( 2) 10.0.0.2          ( 3) 10.0.0.3          "));
    EXPECT_EQ(lines[1], QStringLiteral("( 4) 10.0.0.4          ( 5) 10.0.0.5          "));
    keepScreenshots(QStringLiteral("mmc838"));
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("( 4) 10.0.0.4 ( 5) 10.0.0.5"))) << pdf.toStdString();
}

TEST_F(Print830, TheGatewayTextsPrintTheShownRowsOfTheirPage)
{
    ASSERT_NE(open(836), nullptr);
    QStringList lines = printed();
    // The page title plus 15 rows: rows 1 to 18 belong to this page, and 2, 3 and 13 are hidden.
    ASSERT_EQ(lines.size(), 1 + 15) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("( Page: Gateway )"));
    EXPECT_EQ(lines[1], QStringLiteral("Gateway Mode : Off"));
    EXPECT_EQ(lines[2], QStringLiteral("Trunk Use : Off")) << "rows 2 and 3 are hidden";
    // The first preview is deleted before the other page is printed.
    delete CurrentPrintWindow();
    selectGroup(1);
    put(19, 1, QStringLiteral("first"));
    lines = printed();
    // The page title plus 11 lines: 32 texts at three a line fill ten lines and leave two texts
    // for the last.
    ASSERT_EQ(lines.size(), 1 + 11) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("[ 1] first [ 2] [ 3]"));
}

TEST_F(Print830, CardsPrintAColumnALine)
{
    placeCard(0, 2, 78);
    ASSERT_NE(open(831), nullptr);
    const QStringList lines = printed();
    // The first line names the card, cabinet and slot counted from 1. Columns 2 to 10 follow, so
    // lines[4] is column 5.
    ASSERT_EQ(lines.size(), 1 + 9) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("(Cabinet: 1 Slot: 3)"));
    EXPECT_EQ(lines[4], QStringLiteral("LAN Speed : Auto"));
}

TEST_F(Print830, SipContactsPrintTheirShownColumns)
{
    ASSERT_NE(open(839), nullptr);
    put(1, 8, QStringLiteral("Reception"));
    const QStringList lines = printedRaw();
    // 16 entries take two lines each, one for the name and one for the URI, as the other columns
    // have no width.
    ASSERT_EQ(lines.size(), 2 * 16);
    // Reception has 9 characters, and 23 spaces fill the name up to its full 32.
    EXPECT_EQ(lines[0], QStringLiteral("(   1) Contact Name: Reception") + QString(23, QLatin1Char(' ')));
    EXPECT_EQ(lines[1].left(21), QStringLiteral("       Contact URI : "));
}

TEST_F(Print830, TheNetworkItemsSheetAsItLooks)
{
    ASSERT_NE(open(837), nullptr);
    const QStringList lines = printed();
    // An empty value still prints its label and colon.
    EXPECT_EQ(lines[0], QStringLiteral("Gateway Name :"));
    EXPECT_EQ(lines[1], QStringLiteral("Codec : G.711"));
    keepScreenshots(QStringLiteral("mmc837"));
}

} // namespace
} // namespace q40::test
