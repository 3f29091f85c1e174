// The shipped rule rows of the station sheets, MMC 100 to 125.
#include "rules/cell_entry.h"
#include "rules/edit_state.h"
#include "rules_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

// Both helpers lay the sheet out afresh and cancel the edit at the end, so calls can follow one
// another in a test without one cell's editor reaching into the next.
class StationSheetRulesTest : public RulesTest {
protected:
    // Opens the editor of (1, col) of the MMC's sheet and gives back the value list it offers.
    QString listOf(int mmc, int col)
    {
        layout(mmc, 3, 14);
        GridModel& grid = sheet.grdForm();
        grid.select(1, col);
        grid.editCell();
        const QString list = grid.comboList();
        grid.cancelEdit();
        return list;
    }
    // Types the keys into (1, col) of the MMC's sheet; the text the editor ends with.
    QString typedInto(int mmc, int col, const QString& keys)
    {
        layout(mmc, 3, 14);
        GridModel& grid = sheet.grdForm();
        grid.select(1, col);
        // Asked only after select, because the answer depends on the cell: column 1 of MMC 100 is
        // read-only while column 2 can be edited.
        if (grid.editable() != 2)
            return QStringLiteral("(read-only)");
        grid.editCell();
        // Starts from an empty text, so a length limit counts the typed keys alone.
        grid.setEditText(QString());
        for (const QChar k : keys)
            grid.editKeyPress(k.unicode());
        const QString text = grid.editText();
        grid.cancelEdit();
        return text;
    }
};

} // namespace

TEST_F(StationSheetRulesTest, OptionCellsOfferTheirValueLists)
{
    EXPECT_EQ(listOf(100, 2), QStringLiteral("NORMAL|EXECUTIVE|SECRETARY|OPERATOR|DOOR PHONE"));
    EXPECT_EQ(listOf(100, 3), QStringLiteral("VOICE|VOICE+DATA"));
    EXPECT_EQ(listOf(109, 4), QStringLiteral("NO BEEP|SHORT BEEP|LONG BEEP"));
    EXPECT_EQ(listOf(112, 6), QStringLiteral("NO ALARM|ONCE|DAILY"));
    EXPECT_EQ(listOf(120, 9), QStringLiteral("CORDED|CORDLESS"));
    EXPECT_EQ(listOf(104, 2), QString()) << "a name is typed";
}

TEST_F(StationSheetRulesTest, TypingFollowsTheCellKinds)
{
    EXPECT_EQ(typedInto(100, 2, QStringLiteral("ab")), QString()) << "chosen from the list only";
    EXPECT_EQ(typedInto(100, 1, QStringLiteral("1")), QStringLiteral("(read-only)")) << "the station number";
    EXPECT_EQ(typedInto(101, 2, QStringLiteral("1234")), QString()) << "a passcode can only be emptied";
    // Fourteen characters are typed and the first twelve stay.
    EXPECT_EQ(typedInto(104, 2, QStringLiteral("RECEPTION DESK")), QStringLiteral("RECEPTION DE")) << "as long as the name field";
    EXPECT_EQ(typedInto(102, 3, QStringLiteral("20a15")), QStringLiteral("2015"));
    EXPECT_EQ(typedInto(102, 4, QStringLiteral("9P1#x*")), QStringLiteral("9P1#*"));
    // The x is dropped without using up room; 1 and 2 fill the two places, so the 3 is refused.
    EXPECT_EQ(typedInto(111, 2, QStringLiteral("1x23")), QStringLiteral("12"));
}

TEST_F(StationSheetRulesTest, FinishedEditsAreChecked)
{
    // Both 11 and 10 have two digits, so the length alone cannot tell them apart; the check at the
    // end of the edit has to.
    layout(111, 3, 3);
    edit(1, 2, QStringLiteral("11"));
    EXPECT_FALSE(gEditAccepted) << "a count from 1 to 10";
    edit(1, 2, QStringLiteral("10"));
    EXPECT_TRUE(gEditAccepted);

    layout(112, 3, 14);
    edit(1, 3, QStringLiteral("24"));
    EXPECT_FALSE(gEditAccepted) << "an hour";
    // Column 8 takes 59, so the limit that refuses 24 in column 3 does not hold for it.
    edit(1, 8, QStringLiteral("59"));
    EXPECT_TRUE(gEditAccepted);

    layout(100, 3, 4);
    // Gives the cell a text first, so that the refused edit has something visible to restore.
    sheet.grdForm().setTextMatrix(1, 2, QStringLiteral("NORMAL"));
    edit(1, 2, QString());
    EXPECT_FALSE(gEditAccepted) << "an option cell is not emptied";
    EXPECT_EQ(cell(1, 2), QStringLiteral("NORMAL"));
}
