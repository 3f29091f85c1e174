#include "clipboard_fixture.h"
#include "sheet/grid_commands.h"

namespace q40::test {

class RepeatTest : public ClipboardTest {
protected:
    void SetUp() override
    {
        ClipboardTest::SetUp();
        makeGrid(7, 3);
    }
    void repeat(const QString& answer, int firstRow = 1, int lastRow = 4)
    {
        dialogs.queueInput(answer);
        selectRange(firstRow, 1, lastRow, 2);
        window.ExcutetbrChildFunction(SheetButton::Repeat);
    }
    QStringList firstColumn(int first = 1, int last = 4)
    {
        QStringList texts;
        for (int r = first; r <= last; ++r)
            texts << cell(r, 1);
        return texts;
    }
};

// Free-text cells keep the width of the start value, counting up or, with "/R", down.
TEST_F(RepeatTest, CountsUpAndDownKeepingTheWidth)
{
    struct Case {
        QString answer;
        QStringList texts;
    };
    const Case cases[] = {
        {"100/R", {"100", "099", "098", "097"}},
        {"007", {"007", "008", "009", "010"}},
        {"98", {"98", "99", "100", "101"}},
        {"3/r", {"3", "2", "1", "0"}},
    };
    for (const Case& c : cases) {
        repeat(c.answer);
        EXPECT_EQ(firstColumn(), c.texts) << c.answer.toStdString();
    }
    // Only the left column of the range is filled, each cell through the after-edit rule.
    EXPECT_EQ(cell(1, 2), QStringLiteral("1.2"));
    EXPECT_EQ(rules.afterEdits.size(), 16);
}

TEST_F(RepeatTest, ListCellsTakeTheValuesWithoutPadding)
{
    rules.lists[1] = QStringLiteral("97|98|99|100");
    repeat(QStringLiteral("100/R"));
    EXPECT_EQ(firstColumn(), (QStringList{"100", "99", "98", "97"}));
    EXPECT_TRUE(window.sheetChanged());
}

// A value that the list does not offer ends Repeat (it would be stored as "not set").
TEST_F(RepeatTest, AValueOutsideTheListStops)
{
    rules.lists[1] = QStringLiteral("6|17|8");
    repeat(QStringLiteral("6"));
    EXPECT_EQ(firstColumn(), (QStringList{"6", "2.1", "3.1", "4.1"}));
}

// A list entry passes the cell's after-edit rule, as a choice from the list does; a refusal stops.
TEST_F(RepeatTest, AListEntryPassesTheAfterEditRule)
{
    rules.lists[1] = QStringLiteral("5|6|7");
    rules.refusedTexts.insert(QStringLiteral("7"));
    repeat(QStringLiteral("5"));
    EXPECT_EQ(firstColumn(), (QStringList{"5", "6", "3.1", "4.1"}));
    EXPECT_EQ(rules.afterEdits, (QStringList{"1,1=5", "2,1=6", "3,1=7"}));
}

TEST_F(RepeatTest, HiddenAndLockedRowsUseNoValue)
{
    window.grdForm().setRowHeight(2, 0);
    rules.readOnly.insert({3, 1});
    repeat(QStringLiteral("1"), 1, 5);
    EXPECT_EQ(firstColumn(1, 5), (QStringList{"1", "2.1", "3.1", "2", "3"}));
}

TEST_F(RepeatTest, ARefusedValueStops)
{
    rules.refusedTexts.insert(QStringLiteral("6"));
    repeat(QStringLiteral("5"));
    EXPECT_EQ(firstColumn(), (QStringList{"5", "2.1", "3.1", "4.1"}));
}

TEST_F(RepeatTest, NothingForOneRowOrANonNumber)
{
    selectRange(2, 1, 2, 2);
    window.ExcutetbrChildFunction(SheetButton::Repeat);
    EXPECT_TRUE(dialogs.prompts(dialogs::PromptKind::InputBox).isEmpty());
    for (const char* answer : {"abc", "", "/R"})
        repeat(QString::fromLatin1(answer));
    EXPECT_EQ(firstColumn(), (QStringList{"1.1", "2.1", "3.1", "4.1"}));
    const dialogs::Prompt asked = dialogs.prompts(dialogs::PromptKind::InputBox).first();
    EXPECT_EQ(asked.prompt, lang(9324) + QStringLiteral("\r\n") + lang(3205));
    EXPECT_EQ(asked.title, lang(9325));
}

class FindTest : public ClipboardTest {
protected:
    void SetUp() override
    {
        ClipboardTest::SetUp();
        makeGrid(6, 7);
        GridModel& grid = window.grdForm();
        grid.setFixedCols(2);
        for (int r = 1; r < 6; ++r) {
            grid.setTextMatrix(r, 0, QStringLiteral("P%1").arg(r));
            grid.setTextMatrix(r, 1, QStringLiteral("S%1").arg(r));
        }
    }
    void find(const QString& mmc, const QString& text)
    {
        window.txtMmc().setText(mmc);
        dialogs.queueInput(text);
        window.ExcutetbrChildFunction(SheetButton::Find);
    }
};

// The column searched and the cell the cursor goes to depend on the MMC.
TEST_F(FindTest, FindsInTheMmcsColumn)
{
    struct Case {
        QString mmc;
        QString text;
        int row;
        int col;
    };
    const Case cases[] = {
        {"100", "s3", 3, 2},     // the last fixed column, any letter case
        {"803", "P4", 4, 2},     // two columns before the first scrollable one
        {"724", "P2", 2, 5},     // column 0; the cursor goes to the name column
    };
    for (const Case& c : cases) {
        find(c.mmc, c.text);
        EXPECT_EQ(window.grdForm().row(), c.row) << c.mmc.toStdString();
        EXPECT_EQ(window.grdForm().col(), c.col) << c.mmc.toStdString();
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FindTest, AMissingTextIsReported)
{
    find(QStringLiteral("100"), QStringLiteral("P3"));   // in column 0, not the one searched
    EXPECT_EQ(messages(), (QStringList{lang(2012) + QLatin1Char('|') + lang(2013)}));
    const dialogs::Prompt asked = dialogs.prompts(dialogs::PromptKind::InputBox).first();
    EXPECT_EQ(asked.prompt, lang(2360));
    EXPECT_EQ(asked.title, lang(2361));
}

TEST_F(FindTest, CancelFindsNothing)
{
    window.grdForm().select(1, 3);
    find(QStringLiteral("100"), QString());
    EXPECT_EQ(window.grdForm().col(), 3);
    EXPECT_TRUE(messages().isEmpty());
}

} // namespace q40::test
