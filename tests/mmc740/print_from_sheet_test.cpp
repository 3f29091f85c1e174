// The destination list (759) and the routing table (763) printed from their sheets: the preview
// shows the lines, and a PDF written from it holds them.
#include "mmc740_fixture.h"
#include "common/sheet_print.h"

namespace q40::test {
namespace {

// One sheet to fill in and the lines its printout must hold.
struct PrintCase {
    int mmc;
    std::vector<CellEdit> edits;
    QStringList lines;   // blanks squeezed
};

// The 759 edits type no kind: PORT in the expected line comes from entering 201, the station added
// at port 16. The 763 case also expects entry 200, left blank, so unused entries are printed too.
const PrintCase kPrints[] = {
    {759, {{At(1), 1, "Sales", true}, {At(1), 3, "201", true}}, {"( 1) Name: Sales", "Kind 1 : PORT Dest. 1 : 201 Kind 2 : NONE"}},
    {763, {{At(1), 1, "120", true}, {At(1), 2, "Trunks", true}}, {"( 1) Code : 120 Digits : Trunks", "(200) Code : Digits :"}},
};

TEST_F(Mmc740Sheets, DestinationsAndRoutesPrintToThePreviewAndAPdf)
{
    useFile();
    addStation(16, 1, "201");
    for (const PrintCase& c : kPrints) {
        SCOPED_TRACE(c.mmc);
        ASSERT_NE(open(c.mmc), nullptr);
        applyEdits(c.edits);
        const Printout printed = printThroughWindow();
        // The preview is a list, so a line has to equal one of its entries; the PDF is a single
        // text, where the line may stand anywhere.
        for (const QString& line : c.lines) {
            EXPECT_TRUE(printed.preview.contains(line))
                << line.toStdString() << " not in\n"
                << printed.preview.join('\n').toStdString();
            EXPECT_TRUE(printed.pdf.contains(line)) << line.toStdString() << " not in the PDF:\n"
                                                    << printed.pdf.toStdString();
        }
        closeSheet();
    }
}

TEST_F(Mmc740Sheets, DestinationListScreenshot)
{
    useFile();
    addStation(16, 1, "201");
    ASSERT_NE(open(759), nullptr);
    applyEdits({{At(1), 1, "Sales", true}, {At(1), 3, "201", true}, {At(2), 1, "Reception", true}});
    // Column 2 is not among the edits; the rule for the number in column 3 fills it.
    EXPECT_EQ(cell(1, 2), "PORT");
    KeepScreenshot(sheet(), QStringLiteral("mmc759_sheet.png"));
}

} // namespace
} // namespace q40::test
