// The print layouts of the group: lines of the preview made from the sheets, the feature and
// settings sheets in the preview and in a PDF, and a look at the incoming-code sheet.
#include "mmc700_fixture.h"
#include "common/sheet_print.h"

namespace q40::test {
namespace {

// One sheet, the changes made to it before printing, and the text its print must contain.
struct LayoutCase {
    const char* name;
    int mmc;
    int group;
    std::vector<CellEdit> edits;
    int hiddenCol;          // a column the print range leaves out, -1 none
    QStringList lines;      // the lines, in order, among those printed
};

// The expected lines need not follow each other directly, but they must come in the order given.
// Other printed lines may stand before, between and after them.
TEST_F(Mmc700Sheets, PrintLayouts)
{
    // In the 711 case the hour 7 and minute 5 print as 07:05, while the hour 18 without a minute
    // leaves the whole second time blank. In the 712 case hiding column 3 drops the second pair,
    // so the 2 put in column 6, the third pair's digits, prints under [2].
    const LayoutCase cases[] = {
        {"701: five shown features give 4 + 1 items", 701, 1, {}, -1, {"( Page: Features 2 )", "Paging     : DENY      Park       : DENY      Camp-On    : DENY      Callback   : DENY      ", "Intrusion  : DENY      "}},
        {"711: times in two digits, or blank", 711, -1, {{At(2), 1, "7"}, {At(2), 2, "5"}, {At(2), 4, "18"}}, -1, {"(Sunday) Slot 1: (07:05) Table:         Slot 2: (  :  ) Table:         ", "      Slot 3: (  :  ) Table:         Slot 4: (  :  ) Table:         "}},
        {"712: the printed pairs are numbered without gaps", 712, 0, {{At(3), 1, ""}, {At(3), 6, "2"}}, 3, {"( Route: 1 )", "      Zone 1: [1] Station:       Digits:       [2] Station:       Digits: 2     ", "              [3] Station:       Digits:       [4] Station:       Digits:       "}},
        {"709: the code rows under their title", 709, -1, {{At(1), 1, "12"}}, -1, {"(   1) Code: 12                      "}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(c.mmc), nullptr);
        // Group 0 is a real page, so only -1 skips the selection.
        if (c.group >= 0)
            selectGroup(c.group);
        applyEdits(c.edits);
        if (c.hiddenCol >= 0)
            grid().setColWidth(c.hiddenCol, 0);
        const QStringList printed = printedLines();
        int at = 0;
        for (const QString& line : c.lines) {
            const int found = int(printed.indexOf(line, at));
            EXPECT_GE(found, 0) << "no line \"" << line.toStdString() << "\" in\n"
                                << printed.join('\n').toStdString();
            // The search goes on behind the line just found, so one printed line cannot satisfy
            // two expected ones. After a miss the position stays, and the remaining lines are
            // still checked.
            at = found < 0 ? at : found + 1;
        }
        closeSheet();
    }
}

TEST_F(Mmc700Sheets, FeaturesAndSettingsPrintToThePreviewAndAPdf)
{
    struct PrintCase {
        int mmc;
        int group;
        std::vector<CellEdit> edits;
        QStringList lines;   // blanks squeezed
    };
    const PrintCase cases[] = {
        {701, 0, {{At(1), 2, "ALLOW"}}, {"( Page: Features 1 )", "Outgoing Trunk Access: ALLOWCall Forward All: DENY"}},
        {716, 1, {{At(1), 1, "12", true}}, {"( Page: Digits )", "( 1) Text: 12 Option: NONE ( 2) Text: Option: NONE"}},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.mmc);
        ASSERT_NE(open(c.mmc), nullptr);
        selectGroup(c.group);
        applyEdits(c.edits);
        const Printout printed = printThroughWindow();
        // The expected texts hold no line break, so joining with one keeps a match from running
        // across two preview lines.
        const QString shown = printed.preview.join(QLatin1Char('\n'));
        for (const QString& line : c.lines) {
            EXPECT_TRUE(shown.contains(line)) << line.toStdString() << " not in\n"
                                              << shown.toStdString();
            EXPECT_TRUE(printed.pdf.contains(line)) << line.toStdString() << " not in the PDF:\n"
                                                    << printed.pdf.toStdString();
        }
        closeSheet();
    }
}

TEST_F(Mmc700Sheets, IncomingCodeSheetScreenshot)
{
    // The station is added before the sheet opens, because column 3 is given its number below.
    addStation(16, 1, "201");
    ASSERT_NE(open(714), nullptr);
    applyEdits({{At(1), 1, "0123", true}, {At(1), 2, "STATION"}, {At(1), 3, "201", true}, {At(1), 14, "Sales", true}});
    EXPECT_EQ(cell(1, 3), "201");
    // A wider window brings more columns into the picture; the edits reach column 14.
    sheet()->resize(1400, 500);
    KeepScreenshot(sheet(), QStringLiteral("mmc714_sheet.png"));
}

} // namespace
} // namespace q40::test
