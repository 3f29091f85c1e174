/*
 * Checks which typed keys reach a cell's text, where Enter moves the selection, and whether a
 * whole pasted text would pass. Most tests lay out a sheet, store a KeyPressEdit rule row and send
 * keys through the grid's editor; others call the rule functions directly with a key they may set
 * to 0, which means refused. A rule row is a string with one digit per column, counted from column
 * 0, and a byte count for column c in field c + 1. The language and the old cell text are globals,
 * so a test sets them before the check that reads them.
 */
#include "platform/text/codec.h"
#include "rules/edit_state.h"
#include "rules/key_filter.h"
#include "rules/key_press.h"
#include "core/globals.h"
#include "rules_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

// The layout, and the rule if the test needs one, must be in place before type() or typed() is
// called, since the keys are judged while they are typed. typed() starts from an empty cell,
// type() from a text of the test's choice.
class TypingTest : public RulesTest {
protected:
    // Opens the editor on the cell with the text it holds and types the keys one by one, as
    // the grid does; returns the keys as the rules left them.
    QList<int> type(int row, int col, const QString& cellText, const QString& keys)
    {
        GridModel& grid = sheet.grdForm();
        grid.setTextMatrix(row, col, cellText);
        grid.select(row, col);
        grid.editCell();
        QList<int> out;
        for (const QChar k : keys)
            out << grid.editKeyPress(k.unicode());
        // The editor stays open unless a key such as Enter ended the edit, so a test can go on to
        // read its text or send another key.
        return out;
    }
    // The text the editor holds after typing.
    QString typed(int row, int col, const QString& keys)
    {
        type(row, col, QString(), keys);
        return sheet.grdForm().editText();
    }
};

} // namespace

TEST_F(TypingTest, DigitCellTakesDigitsUpToItsByteCount)
{
    layout(950, 4, 4);
    // Column 2 has digit 2 and, in field 3, room for 4 bytes; column 3 has digit 5.
    setRule(QStringLiteral("KeyPressEdit"), 950, QStringLiteral("0025"), {{3, QStringLiteral("4")}, {4, QStringLiteral("9")}});
    // The a and the * are refused without taking up room, and the last 5 would be the fifth byte.
    EXPECT_EQ(typed(1, 2, QStringLiteral("12a34*5")), QStringLiteral("1234"));
    // The length is that of the text the key leaves: "1234" opens selected, so a key typed
    // over it takes its place, and the keys after it count from there.
    EXPECT_EQ(type(2, 2, QStringLiteral("1234"), QStringLiteral("56789")), (QList<int>{'5', '6', '7', '8', 0}));
    EXPECT_EQ(sheet.grdForm().editText(), QStringLiteral("5678"));
    // With the cursor after a full text and nothing selected, a fifth digit is refused.
    sheet.grdForm().setEditText(QStringLiteral("1234"));
    EXPECT_EQ(sheet.grdForm().editKeyPress('5'), 0);
    // Digit 5: nothing but Backspace and Enter.
    EXPECT_EQ(type(3, 3, QStringLiteral("ab"), QStringLiteral("x1\b")), (QList<int>{0, 0, 8}));
}

TEST_F(TypingTest, CharacterClassesByDigit)
{
    layout(950, 4, 9);
    // Columns 2 to 8: digits 1, 2, 3, 7, 8, 9 and 3 again with a small count.
    setRule(QStringLiteral("KeyPressEdit"), 950, QStringLiteral("001237893"),
            {{3, "20"}, {4, "20"}, {5, "20"}, {6, "20"}, {7, "20"}, {8, "20"}, {9, "2"}});
    // One key of each kind that the digits tell apart: a letter, a number, the two dial signs, a
    // point and a hyphen.
    const QString keys = QStringLiteral("a1#*.-");
    EXPECT_EQ(typed(1, 2, keys), keys);
    EXPECT_EQ(typed(1, 3, keys), QStringLiteral("1"));
    EXPECT_EQ(typed(1, 4, keys), QStringLiteral("1#*"));
    EXPECT_EQ(typed(1, 5, keys), keys);
    EXPECT_EQ(typed(1, 6, keys), keys);
    EXPECT_EQ(typed(1, 7, keys), QStringLiteral("1."));
    // Same digit as column 4, but field 9 allows two bytes: the a is refused, 1 and # fill the
    // cell, and the * finds no room.
    EXPECT_EQ(typed(1, 8, keys), QStringLiteral("1#"));
}

TEST_F(TypingTest, ByteCountFollowsTheCodePage)
{
    gLangIndex = 1;
    codec::setLanguage(1);   // Korean: a Hangul syllable takes two bytes
    layout(950, 3, 3);
    setRule(QStringLiteral("KeyPressEdit"), 950, QStringLiteral("001"), {{3, QStringLiteral("4")}});
    // Two syllables make the 4 bytes allowed; the third would make 6.
    EXPECT_EQ(typed(1, 2, QStringLiteral("가나다")), QStringLiteral("가나"));
    // Both settings are global and would carry over into later tests, so they go back to English
    // together.
    gLangIndex = 0;
    codec::setLanguage(0);
}

TEST_F(TypingTest, CellThatIsNotEditableTakesNoKey)
{
    layout(950, 3, 3);
    setRule(QStringLiteral("KeyPressEdit"), 950, QStringLiteral("001"), {{3, QStringLiteral("9")}});
    GridModel& grid = sheet.grdForm();
    grid.select(1, 2);
    grid.setEditable(0);
    // The rule alone would let a 1 through, so the 0 that comes back can only be due to the cell's
    // state.
    int key = '1';
    grdForm_KeyPressEdit(sheet, 1, 2, key);
    EXPECT_EQ(key, 0);
}

TEST_F(TypingTest, EnterMovesToTheNextShownRowAndStaysInTheLastOne)
{
    layout(950, 6, 3);
    setRule(QStringLiteral("KeyPressEdit"), 950, QStringLiteral("001"), {{3, QStringLiteral("9")}});
    GridModel& grid = sheet.grdForm();
    // Two ways for a row not to be shown, the hidden flag and a height of 0; Enter has to pass
    // over both, from row 1 to row 4.
    grid.setRowHidden(2, true);
    grid.setRowHeight(3, 0);
    type(1, 2, QString(), QStringLiteral("7\r"));
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(cell(1, 2), QStringLiteral("7")) << "the edit ended on its own cell";
    EXPECT_FALSE(grid.isEditing());
    // Row 5 is the last of the six rows, so hiding it leaves row 4 without a shown row below.
    grid.setRowHidden(5, true);
    type(4, 2, QString(), QStringLiteral("8\r"));
    EXPECT_EQ(grid.row(), 4) << "no shown row below";
    EXPECT_EQ(cell(4, 2), QStringLiteral("8"));
}

TEST_F(TypingTest, NoRuleRowTakesEveryKeyExceptForTheMmcsWithAFilter)
{
    layout(100, 3, 3);
    clearRules(QStringLiteral("KeyPressEdit"), 100);
    GridModel& grid = sheet.grdForm();
    grid.select(1, 2);
    grid.setEditable(2);
    int key = 'x';
    grdForm_KeyPressEdit(sheet, 1, 2, key);
    EXPECT_EQ(key, 'x');

    // With the rule row gone, the filter of the MMC still decides: the x that passed in MMC 100 is
    // refused here.
    layout(862, 5, 3, 1, 1);
    clearRules(QStringLiteral("KeyPressEdit"), 862);
    grid.select(3, 1);
    grid.setEditable(2);
    key = 'x';
    grdForm_KeyPressEdit(sheet, 3, 1, key);
    EXPECT_EQ(key, 0) << "MMC 862 row 3 takes no key";
}

TEST_F(TypingTest, ExtraCharactersPerMmc)
{
    struct Case {
        int mmc;
        const char* accepted;
        const char* refused;
    };
    // Each line pairs the keys an MMC lets through with keys it refuses. In 714, for example, a, b
    // and d pass in either case but c does not. MMC 950 has no filter of its own, so its refused
    // list is empty and that loop does not run.
    const Case cases[] = {
        {835, "01abc#", "23456789"},
        {863, "0123456789*", "#aP"},
        {102, "09#*PFCpfc[]", "ABx-"},
        {714, "5#*AaBbDd", "Cc"},
        {950, "x#5-", ""},
    };
    for (const Case& c : cases) {
        for (const char* k = c.accepted; *k; ++k) {
            // A fresh copy for each key, because the check overwrites a refused one with 0.
            int key = *k;
            CheckKeyExtraChars(c.mmc, key);
            EXPECT_EQ(key, *k) << c.mmc << " " << *k;
        }
        for (const char* k = c.refused; *k; ++k) {
            int key = *k;
            CheckKeyExtraChars(c.mmc, key);
            EXPECT_EQ(key, 0) << c.mmc << " " << *k;
        }
    }
}

TEST_F(TypingTest, PasteCheckOfAWholeText)
{
    setRule(QStringLiteral("KeyPressEdit"), 714, QStringLiteral("00224"),
            {{3, QStringLiteral("4")}, {4, QStringLiteral("9")}, {5, QStringLiteral("9")}});
    // This text is let through whatever the rule says: "OLD" passes below in column 3, where a
    // single letter among digits is refused.
    gOldCellText = QStringLiteral("OLD");
    // The text must be shorter than the count in the field: with 4, three characters pass and four
    // do not. With 9, the eight digits tried in column 3 pass.
    EXPECT_FALSE(CheckTextByKeyPressEdit(714, 1, 2, QStringLiteral("1234"))) << "one byte shorter than typing allows";
    EXPECT_TRUE(CheckTextByKeyPressEdit(714, 1, 2, QStringLiteral("123")));
    EXPECT_TRUE(CheckTextByKeyPressEdit(714, 1, 3, QStringLiteral("12345678")));
    EXPECT_FALSE(CheckTextByKeyPressEdit(714, 1, 3, QStringLiteral("1234a678")));
    // Digit 4 brings in the MMC's own extra characters, so A, b and D pass here and the C in the
    // next check does not.
    EXPECT_TRUE(CheckTextByKeyPressEdit(714, 1, 4, QStringLiteral("12#*AbD")));
    EXPECT_FALSE(CheckTextByKeyPressEdit(714, 1, 4, QStringLiteral("12C")));
    EXPECT_TRUE(CheckTextByKeyPressEdit(714, 1, 3, QStringLiteral("OLD"))) << "the old text always passes";
    // The rule string has five digits, for columns 0 to 4, so column 7 has none.
    EXPECT_FALSE(CheckTextByKeyPressEdit(714, 1, 7, QStringLiteral("1"))) << "no rule for the cell";
    EXPECT_FALSE(CheckTextByKeyPressEdit(951, 1, 2, QStringLiteral("1"))) << "no rule row";
}

// ---------------------------------------------------------------- per-MMC key filter

namespace {
// Types the keys into (row, col) of an MMC whose keys its own filter decides.
QString filtered(TestSheet& sheet, int mmc, int row, int col, const QString& keys)
{
    GridModel& grid = sheet.grdForm();
    grid.select(row, col);
    grid.setEditable(2);
    grid.editCell();
    grid.setEditText(QString());
    // The filter is called directly and each key it leaves is added by hand, so that the next call
    // sees the text so far. Without that, limits on length or position could not take effect.
    for (const QChar k : keys) {
        int key = k.unicode();
        CheckKeyOfMmc(&sheet, mmc, row, col, key);
        if (key != 0)
            grid.setEditText(grid.editText() + QChar(key));
    }
    grid.cancelEdit();
    // Read after the cancel: the tests below rely on the editor's text outliving the edit.
    return grid.editText();
}
} // namespace

TEST_F(TypingTest, KeyFilterByRow)
{
    // 170 rows make room for the highest row used, 159. The MMC number handed to the filter picks
    // the rule, so one layout serves all the MMCs below.
    layout(805, 170, 3, 1, 1);
    EXPECT_EQ(filtered(sheet, 805, 79, 1, QStringLiteral("1234")), QStringLiteral("123"));
    EXPECT_EQ(filtered(sheet, 805, 79, 1, QStringLiteral("a1")), QStringLiteral("1"));
    EXPECT_EQ(filtered(sheet, 8051, 159, 1, QStringLiteral("1234")), QStringLiteral("123"));
    EXPECT_EQ(filtered(sheet, 805, 10, 1, QStringLiteral("ab-1")), QStringLiteral("ab-1"));
    EXPECT_EQ(filtered(sheet, 601, 78, 1, QStringLiteral("ab#1")), QStringLiteral("ab#1"));
    // Row 79 takes five digits, while row 78 just above takes letters too; the limits belong to
    // single rows.
    EXPECT_EQ(filtered(sheet, 601, 79, 1, QStringLiteral("123456")), QStringLiteral("12345"));
    EXPECT_EQ(filtered(sheet, 601, 40, 1, QStringLiteral("1a#*")), QStringLiteral("1#*"));
    EXPECT_EQ(filtered(sheet, 862, 3, 1, QStringLiteral("1a")), QString());
    EXPECT_EQ(filtered(sheet, 862, 4, 1, QStringLiteral("1a")), QStringLiteral("1a"));
    // Only 0 and 1 pass, nine at most: without the 2 there are twelve left, and the last three
    // find no room.
    EXPECT_EQ(filtered(sheet, 840, 4, 1, QStringLiteral("0120110101011")), QStringLiteral("010110101"));
    EXPECT_EQ(filtered(sheet, 841, 114, 1, QStringLiteral("AB-9a")), QStringLiteral("AB-9"));
}

TEST_F(TypingTest, KeyFilterByGroupOfMmc716)
{
    layout(716, 3, 3, 1, 1);
    EXPECT_EQ(filtered(sheet, 716, 1, 1, QStringLiteral("1")), QString()) << "group 0 takes no key";
    // The group is read from this caption. In group 3, 1 and 4 pass while 5 and 9 are refused.
    sheet.lblIndex2().setCaption(QStringLiteral("3"));
    EXPECT_EQ(filtered(sheet, 716, 1, 1, QStringLiteral("1594")), QStringLiteral("14"));
}

TEST_F(TypingTest, KeyFilterOfTheKeyExtender)
{
    // The filter knows a key's kind by comparing the text in column 1 with these names, so they
    // must be stored before any key is checked.
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO item_default (mmc_no, text_id, english) VALUES (722, 141, 'SPEED')"));
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO item_default (mmc_no, text_id, english) VALUES (722, 27, 'PARK')"));
    layout(722, 3, 3, 1, 1);
    sheet.grdForm().setTextMatrix(1, 1, QStringLiteral("SPEED"));
    // The * is taken as the third character, after two digits, but not as the second, as the next
    // check shows.
    EXPECT_EQ(filtered(sheet, 722, 1, 2, QStringLiteral("12*4")), QStringLiteral("12*"));
    EXPECT_EQ(filtered(sheet, 722, 1, 2, QStringLiteral("1*")), QStringLiteral("1"));
    sheet.grdForm().setTextMatrix(1, 1, QStringLiteral("PARK"));
    EXPECT_EQ(filtered(sheet, 722, 1, 2, QStringLiteral("*1")), QStringLiteral("*"));
    sheet.grdForm().setTextMatrix(1, 1, QStringLiteral("OTHER"));
    EXPECT_EQ(filtered(sheet, 722, 1, 2, QStringLiteral("ab")), QStringLiteral("ab"));
}
