// The tones (506) and the holidays (512) printed from their sheets: the preview shows the
// lines, and a PDF written from it holds them.
#include "mmc500_fixture.h"
#include "common/sheet_print.h"

namespace q40::test {
namespace {

// One sheet, the cells to change before printing, and lines that must appear in both outputs.
// Other printed lines are not checked.
struct PrintCase {
    int mmc;
    std::vector<CellEdit> edits;
    QStringList lines;   // blanks squeezed
};

// Only the 120 of the ring back tone is typed. The hold tone is left alone, so its 120 and 250 are
// the last two pieces of its default.
const PrintCase kPrints[] = {
    {506, {{Id("1"), 4, "120", true}}, {"Ring Back Tone: CADENCE", "Cadence 1 On: 120 Off: 200", "Hold Tone : WARBLE", "Cadence 2 On: 120 Off: 250"}},
    {512, {{At(1), 1, "12", true}, {At(1), 2, "25", true}, {At(2), 1, "1", true}, {At(2), 2, "1", true}}, {"Holiday Group: 1", "( 1) 12-25 ( 2) 01-01"}},
};

TEST_F(Mmc500Sheets, TonesAndHolidaysPrintToThePreviewAndAPdf)
{
    for (const PrintCase& c : kPrints) {
        SCOPED_TRACE(c.mmc);
        ASSERT_NE(open(c.mmc), nullptr);
        applyEdits(c.edits);
        // The test itself does not save before this call; the edits are only in the sheet.
        const Printout printed = printThroughWindow();
        for (const QString& line : c.lines) {
            // The preview is a list, so a whole line must match, while the PDF is one text in
            // which the line may stand anywhere.
            EXPECT_TRUE(printed.preview.contains(line))
                << line.toStdString() << " not in\n"
                << printed.preview.join('\n').toStdString();
            EXPECT_TRUE(printed.pdf.contains(line)) << line.toStdString() << " not in the PDF:\n"
                                                    << printed.pdf.toStdString();
        }
        closeSheet();
    }
}

TEST_F(Mmc500Sheets, WeekScheduleSheetScreenshot)
{
    ASSERT_NE(open(507), nullptr);
    selectGroup(1);
    applyEdits({{At(1), 1, "8", true}, {At(1), 2, "30", true}, {At(1), 3, "17", true}, {At(1), 4, "45", true}});
    // Group index 1 is Monday, in step with week_no 3 for Wednesday.
    EXPECT_EQ(sheet()->cboGroup().text(), QStringLiteral("Monday"));
    KeepScreenshot(sheet(), QStringLiteral("mmc507_sheet.png"));
}

} // namespace
} // namespace q40::test
