// The address list and the station settings printed from their sheets, in the preview and as a
// PDF; the port entry sheet as it looks.
#include "common/sheet_print.h"
#include "core/settings.h"
#include "mmc820_fixture.h"

namespace q40::test {
namespace {

// Compares the text of printed sheets with the cells they come from. The set-up resets and loads
// the option settings and prepares a file; a test then opens a sheet, edits or selects, and reads
// the preview as lines through printed(). The address list and the station settings are also
// printed to a PDF, whose text must contain a line of the preview.
class PrintSheets : public SheetPrintTest<Mmc820> {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        SetDefaultSettings();
        LoadOptionSettings();
        useFile();
    }
};

TEST_F(PrintSheets, TheAddressListPrintsTwoItemsALine)
{
    ASSERT_NE(open(820), nullptr);
    put(2, 1, QStringLiteral("Branch"));
    put(2, 2, QStringLiteral("10.0.0.2"));
    const QStringList lines = printed();
    // Stops here if lines are missing, since the checks below index into the list.
    ASSERT_GE(lines.size(), 6) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("(Local IP) Name : SYSTEM IP Address : 192.168.1.10"));
    EXPECT_EQ(lines[1], QStringLiteral("Use : Host Name :"));
    EXPECT_EQ(lines[2], QStringLiteral("Security :"));
    EXPECT_EQ(lines[3], QStringLiteral("(Remote IP-1) Name : Branch IP Address : 10.0.0.2"));
    EXPECT_EQ(lines[4], QStringLiteral("Use : Not Used Host Name :"));
    // An entry takes three lines, and the 20 entries print even when they are empty.
    EXPECT_EQ(lines.size(), 20 * 3);
    keepScreenshots(QStringLiteral("mmc820"));
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("(Remote IP-1) Name : Branch IP Address : 10.0.0.2"))) << pdf.toStdString();
}

TEST_F(PrintSheets, TheStationSettingsPrintPairsWithTheirNumber)
{
    addStation(20, 1, QStringLiteral("201"));
    ASSERT_NE(open(825), nullptr);
    put(6, 2, QStringLiteral("201"));
    put(7, 2, QStringLiteral("Night"));
    const QStringList lines = printed();
    // One line per row, so row 6 is lines[5]. The number in column 1 follows the title, as in
    // "Forward Station 1".
    ASSERT_EQ(lines.size(), 24) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Voice Mail Service : On"));
    EXPECT_EQ(lines[5], QStringLiteral("Forward Station 1 : 201"));
    EXPECT_EQ(lines[6], QStringLiteral("Forward Name 1 : Night"));
    EXPECT_EQ(lines[23], QStringLiteral("Message Length : 30 s"));
    keepScreenshots(QStringLiteral("mmc825"));
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Forward Name 1 : Night"))) << pdf.toStdString();
}

TEST_F(PrintSheets, ThePortEntrySheetPrintsItsTableTitleFirst)
{
    ASSERT_NE(open(829), nullptr);
    selectGroup(2);
    const QStringList lines = printed();
    // The title line comes on top of 18 rows, which moves the rows by one: row 5 is lines[5].
    ASSERT_EQ(lines.size(), 19) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("( Gateway Table: Gateway Table 3 )"));
    EXPECT_EQ(lines[5], QStringLiteral("Signal Port : 5060"));
    if (ScreenshotsWanted()) {
        // A fixed size keeps the picture's dimensions the same from run to run.
        sheet()->resize(700, 560);
        KeepScreenshot(sheet(), QStringLiteral("mmc829_sheet.png"));
    }
}

} // namespace
} // namespace q40::test
