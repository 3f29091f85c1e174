// The card map and the system parameters printed from their sheets, in the preview and as a PDF.
#include "core/settings.h"
#include "mmc800_fixture.h"
#include "common/sheet_print.h"

namespace q40::test {
namespace {

class PrintSheets : public SheetPrintTest<Mmc800> {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        SetDefaultSettings();
        LoadOptionSettings();
        useFile();
    }
};

TEST_F(PrintSheets, TheCardMapPrintsEachSlotAndThreePortsALine)
{
    ASSERT_NE(open(806), nullptr);
    ASSERT_TRUE(choose(1, 1, QStringLiteral("4MOD")));
    ASSERT_TRUE(chooseIn(ports(), 5, 2, QStringLiteral("MODULE TRK")));
    ASSERT_TRUE(save());
    const QStringList lines = printed();
    ASSERT_GE(lines.size(), 7) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("( Cabinet: 1 )"));
    EXPECT_EQ(lines[1], QStringLiteral("Slot: 1 Card: 4MOD Second Card:"));
    // The ports are numbered as the sheet's port list shows them: its fifth row is port 5.
    EXPECT_EQ(lines[2], QStringLiteral("(1 ) MODULE SLT (2 ) MODULE SLT (3 ) MODULE SLT"));
    EXPECT_EQ(lines[3], QStringLiteral("(4 ) MODULE SLT (5 ) MODULE TRK (6 ) MODULE TRK"));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\("))).size(), 1 + 6) << "16 ports, three a line";
    EXPECT_EQ(lines[8], QStringLiteral("Slot: 2 Card: Second Card:"));
    keepScreenshots(QStringLiteral("mmc806"));
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("(4 ) MODULE SLT (5 ) MODULE TRK (6 ) MODULE TRK"))) << pdf.toStdString();
}

TEST_F(PrintSheets, TheParametersPrintFiveItemsALine)
{
    ASSERT_NE(open(805), nullptr);
    ASSERT_TRUE(choose(2, 2, QStringLiteral("ENABLE")));
    const QStringList lines = printed();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("(SYSTEM ) S01 : DISABLE S02 : ENABLE S03 : DISABLE S04 : DISABLE S05 : DISABLE"));
    EXPECT_EQ(lines[1], QStringLiteral("S06 : DISABLE S07 : DISABLE S08 : DISABLE"));
    EXPECT_TRUE(lines.contains(QStringLiteral("(TIMER ) 0: 0 1: 0 2: 0 3: 0 4: 0 5: 0 6: 0 7: 0")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("LIM"))) << "rows 73 to 75 do not apply to country 1";
    keepScreenshots(QStringLiteral("mmc805"));
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("S06 : DISABLE S07 : DISABLE S08 : DISABLE"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Page 1")));
}

// The header line names the tenant and the cabinet although the tenant selector is hidden.
TEST_F(PrintSheets, PortTenantsNameBothSelections)
{
    execute(QStringLiteral("UPDATE 8061 SET device_id = 0 WHERE port_no = 2"));
    ASSERT_NE(open(803), nullptr);
    EXPECT_EQ(printed(), (QStringList{"( Tenant: 1 Cabinet: 1 )", "Slot: 1 Position: 3 Device: SLT Tenant: 1"}));
}

TEST_F(PrintSheets, ThePortSummaryPrintsATitleARowAndALineAColumn)
{
    ASSERT_NE(open(804), nullptr);
    // The last column's label is padded to 29 characters, so a blank stays before its colon.
    EXPECT_EQ(printed(), (QStringList{"( Summary Cabinet: Cabinet )", "Slot 1 Ports:", "Slot 2 Ports:", "Slot 3 Ports:",
                                      "Slot 4 Ports:", "Slot 5 Ports:", "Slot 6 Ports:", "Slot 7 Ports:", "Slot 8 Ports :"}));
}

} // namespace
} // namespace q40::test
