/*
 * Checks what happens when the edit of a grid cell ends: whether the typed text stays, the old
 * text returns, a message appears and the sheet counts as changed. A test lays out a sheet, writes
 * rule rows for its MMC or registers a rule in code, then calls edit() and reads the outcome from
 * gEditAccepted, the grid, sheetChanged() and messages(). Rules in code share gOldCellText and
 * gEditAccepted with the event, so a refusing rule has to handle both. Rules and layout must be in
 * place before edit(), and flags and messages left by an earlier edit are cleared where a later
 * check depends on them.
 */
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "core/globals.h"
#include "mmcapi/mmc_registry.h"
#include "rules_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

constexpr int kMmc = 950;   // an MMC of the tests' own, with no rows in the shipped tables

// Messages are compared as text and title joined by a bar. The 1 and 99 are the two halves of the
// parameter 00010099 that SetUp gives to column 2.
const QString kRangeMessage = QStringLiteral("Enter a number from 1 to 99.|Out of Range");

// Rule digits are counted from 0 by column, while parameters are numbered one higher. In "002560"
// column 2 therefore has digit 2 and parameter 3, whose halves 0001 and 0099 are the limits.
class AfterEditTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        layout(kMmc, 6, 6);
        // Every data row starts with 12 in column 2, so a refusal has a visible old text to bring
        // back. Row 0 is left out.
        for (int r = 1; r < 6; ++r)
            sheet.grdForm().setTextMatrix(r, 2, QStringLiteral("12"));
        // Columns 2 to 5 each get a key press digit, because a cell without one is not editable.
        setRule(QStringLiteral("KeyPressEdit"), kMmc, QStringLiteral("002222"),
                {{3, QStringLiteral("4")}, {4, QStringLiteral("4")}, {5, QStringLiteral("4")}, {6, QStringLiteral("4")}});
        // Column 2: 1 to 99; column 3: not empty; column 4: the MMC's rule; column 5: no rule.
        setRule(QStringLiteral("AfterEdit"), kMmc, QStringLiteral("002560"), {{3, QStringLiteral("00010099")}});
    }
};

} // namespace

TEST_F(AfterEditTest, AcceptedValueInRangeMarksTheSheetChanged)
{
    // The text is compared as a number but stored as typed: 007 counts as 7, lies within 1 to 99,
    // and keeps its zeros.
    edit(1, 2, QStringLiteral("007"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("007"));
    EXPECT_TRUE(sheet.sheetChanged());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AfterEditTest, RefusedValuesBringTheOldTextBackWithTheRangeMessage)
{
    // 100 is one above the upper limit; 5a and 1.5 are not whole numbers. All three lead to the
    // same range message.
    for (const QString& typed : {QStringLiteral("100"), QStringLiteral("5a"), QStringLiteral("1.5")}) {
        SCOPED_TRACE(typed.toStdString());
        // Messages pile up over the edits of a test, so the list is emptied to let the comparison
        // below demand exactly one per refused value.
        dialogs.clear();
        edit(2, 2, typed);
        EXPECT_FALSE(gEditAccepted);
        EXPECT_EQ(cell(2, 2), QStringLiteral("12"));
        EXPECT_EQ(messages(), QStringList{kRangeMessage});
        EXPECT_FALSE(sheet.sheetChanged());
    }
}

TEST_F(AfterEditTest, ReenteringTheOldTextChecksNothingAndMarksNothing)
{
    // The blanks are trimmed before the comparison, so " 12 " equals the old 12 and the edit ends
    // without setting the changed flag.
    edit(1, 2, QStringLiteral(" 12 "));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_FALSE(sheet.sheetChanged());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AfterEditTest, EmptyingIsAcceptedUnlessTheDigitForbidsIt)
{
    edit(1, 2, QString());   // range cell: an empty text is not checked
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet.sheetChanged());

    // The accepted edit above set the flag; without this reset the check after the refusal could
    // not tell which edit marked the sheet.
    sheet.setSheetChanged(false);
    sheet.grdForm().setTextMatrix(1, 3, QStringLiteral("5"));
    edit(1, 3, QString());   // digit 5: refused without a message
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 3), QStringLiteral("5"));
    EXPECT_FALSE(sheet.sheetChanged());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AfterEditTest, CellWithoutRuleAndMmcWithoutRowAreAcceptedAndMarkTheSheet)
{
    // x1 would fail a number check, so its acceptance shows that digit 0 leaves column 5
    // unchecked.
    edit(1, 5, QStringLiteral("x1"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet.sheetChanged());

    clearRules(QStringLiteral("AfterEdit"), kMmc);
    sheet.setSheetChanged(false);
    // 500 breaks the 1 to 99 range that column 2 had until its row was deleted. A missing row
    // means no check, unlike a row that is there but cannot be read, which refuses the edit.
    edit(2, 2, QStringLiteral("500"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet.sheetChanged());
}

TEST_F(AfterEditTest, PerMmcRuleDecidesDigitSixAndItsRefusalIsKept)
{
    // The rule does the whole refusal itself: it writes the old text back and clears
    // gEditAccepted. The event must not turn that flag back to true afterwards.
    setAfterEditRule(kMmc, [](MmcAfterEdit& call) {
        if (call.text != QLatin1String("ok")) {
            call.grid.setTextMatrix(call.row, call.col, gOldCellText);
            gEditAccepted = false;
        }
    });
    edit(1, 4, QStringLiteral("no"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_FALSE(sheet.sheetChanged());
    // The flag is still false from the refused edit, so this also shows that each edit starts
    // afresh.
    edit(1, 4, QStringLiteral("ok"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet.sheetChanged());
    setAfterEditRule(kMmc, nullptr);
}

TEST_F(AfterEditTest, TheMmcsRulesAreThoseOfItsRegisteredDescription)
{
    // The rules reach the events through the MMC's one registration, and a description
    // registered again without them leaves none behind.
    RegisterMmc(kMmc, {.rules = {.afterEdit = [](MmcAfterEdit& call) {
                           call.grid.setTextMatrix(call.row, call.col, gOldCellText);
                           gEditAccepted = false;
                       }}});
    edit(1, 4, QStringLiteral("no"));
    EXPECT_FALSE(gEditAccepted) << "the rule of the description refuses";
    RegisterMmc(kMmc, {});
    // The lambda above refuses whatever is typed, "ok" included, so acceptance here can only mean
    // that the empty description replaced it.
    edit(1, 4, QStringLiteral("ok"));
    EXPECT_TRUE(gEditAccepted) << "a rule outlived the description that brought it";
}

TEST_F(AfterEditTest, CheckThatFailsRefusesTheEditWithAMessage)
{
    // The exception must not leave the event. It ends as a refusal: the old text, empty here
    // because column 4 was never filled, comes back and one message is shown.
    setAfterEditRule(kMmc, [](MmcAfterEdit&) { throw std::runtime_error("broken"); });
    edit(1, 4, QStringLiteral("9"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 4), QString());
    EXPECT_FALSE(sheet.sheetChanged());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().endsWith(QStringLiteral("|Input Error")));
    setAfterEditRule(kMmc, nullptr);
}

TEST_F(AfterEditTest, RuleTableThatCannotBeReadRefusesTheEdit)
{
    // The row stays in place with its rules set to NULL. 50 would pass the range of column 2, so
    // the refusal comes from the unreadable rules alone.
    gDbSheetInfo->execute(QStringLiteral("UPDATE AfterEdit SET rules = NULL WHERE mmc_no = ?"), {kMmc});
    edit(1, 2, QStringLiteral("50"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("12"));
    EXPECT_FALSE(sheet.sheetChanged());
}

// Here the digit's position is the row: in "02" position 1 is row 1 with digit 2 and the range 1
// to 5, so 9 fails. Row 2 lies past the end of the text and is not checked. Under the column rule
// of SetUp, 9 would pass in both rows.
TEST_F(AfterEditTest, PerRowRulesAreKeyedByTheRow)
{
    // Row 1 takes a range, row 2 none.
    setRule(QStringLiteral("AfterEdit"), kMmc, QStringLiteral("02"), {{2, QStringLiteral("00010005")}}, 1);
    edit(1, 2, QStringLiteral("9"));
    EXPECT_FALSE(gEditAccepted);
    edit(2, 2, QStringLiteral("9"));
    EXPECT_TRUE(gEditAccepted);
}

TEST_F(AfterEditTest, MmcsWithOwnRulesRunThemWithoutDigit)
{
    // MMC 805 takes its own rule even for a cell the table leaves without one.
    layout(805, 4, 3, 1, 1);
    clearRules(QStringLiteral("AfterEdit"), 805);
    setRule(QStringLiteral("KeyPressEdit"), 805, QStringLiteral("222"), {{2, QStringLiteral("9")}, {3, QStringLiteral("9")}});
    int calls = 0;
    setAfterEditRule(805, [&](MmcAfterEdit&) { ++calls; });
    edit(1, 1, QStringLiteral("3"));
    EXPECT_EQ(calls, 1);
    // The lambda holds a reference to the local counter, so it has to be taken away before the
    // test returns.
    setAfterEditRule(805, nullptr);
}

// ---------------------------------------------------------------- rules the event applies itself

TEST_F(AfterEditTest, BlockCopyOfMmc430ReachesThePortsOfTheSameBlock)
{
    layout(430, 6, 5, 1, 1);
    setRule(QStringLiteral("KeyPressEdit"), 430, QStringLiteral("02222"),
            {{2, QStringLiteral("4")}, {3, QStringLiteral("4")}, {4, QStringLiteral("4")}, {5, QStringLiteral("4")}});
    // Columns 3 and 4 get the same digit and the same range, 0 to 99, so a difference in copying
    // comes from the column number and not from the table.
    setRule(QStringLiteral("AfterEdit"), 430, QStringLiteral("00022"), {{4, "00000099"}, {5, "00000099"}});
    // The port in column 0 decides which rows belong together: 70, 64 and 95 share a block, and 96
    // begins the next one.
    const int ports[] = {70, 64, 95, 96, 30};
    for (int r = 1; r < 6; ++r)
        sheet.grdForm().setTextMatrix(r, 0, QString::number(ports[r - 1]));
    edit(1, 4, QStringLiteral("7"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("7"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("7"));
    EXPECT_EQ(cell(4, 4), QString()) << "port 96 is in the next block";
    edit(1, 3, QStringLiteral("8"));
    EXPECT_EQ(cell(2, 3), QString()) << "columns below 4 are not copied";
}

TEST_F(AfterEditTest, MemberCheckOfMmc303AllowsThreeOtherMemberCellsButNotFour)
{
    layout(303, 7, 6, 1, 2);
    setLineType(303, {5});
    for (int i = 0; i < 4; ++i)
        addStation(10 + i, 5, QString::number(201 + i));
    setRule(QStringLiteral("KeyPressEdit"), 303, QStringLiteral("002222"),
            {{3, QStringLiteral("4")}, {4, QStringLiteral("4")}, {5, QStringLiteral("4")}, {6, QStringLiteral("4")}});
    setRule(QStringLiteral("AfterEdit"), 303, QStringLiteral("001111"),
            {{3, QStringLiteral("303")}, {4, QStringLiteral("303")}, {5, QStringLiteral("303")}, {6, QStringLiteral("303")}});
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(2, 3, QStringLiteral("201"));
    grid.setTextMatrix(3, 4, QStringLiteral("201"));
    grid.setTextMatrix(4, 5, QStringLiteral("201"));
    edit(1, 3, QStringLiteral("201"));
    EXPECT_TRUE(gEditAccepted) << "three member cells of other rows hold it";
    // Row 1 is emptied and row 5 filled, so that four cells of other rows hold 201 when it is
    // typed again. With rows 2 to 4 alone it was still allowed.
    grid.setTextMatrix(1, 3, QString());
    grid.setTextMatrix(5, 3, QStringLiteral("201"));
    edit(1, 4, QStringLiteral("201"));
    EXPECT_FALSE(gEditAccepted) << "a fourth one";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("This value is already in use.|Input Error")});
    // Column 2 holds the leader. For a leader's number a single use in another row is enough to
    // refuse it as a member.
    edit(6, 2, QStringLiteral("202"));
    EXPECT_TRUE(gEditAccepted);
    edit(1, 4, QStringLiteral("202"));
    EXPECT_FALSE(gEditAccepted) << "another row's leader";
}

TEST_F(AfterEditTest, EmptyingRulesOfDigitSeven)
{
    layout(607, 3, 4, 1, 2);
    setRule(QStringLiteral("KeyPressEdit"), 607, QStringLiteral("0012"), {{3, QStringLiteral("9")}, {4, QStringLiteral("9")}});
    setRule(QStringLiteral("AfterEdit"), 607, QStringLiteral("0007"));
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(1, 2, QStringLiteral("STATION"));
    grid.setTextMatrix(1, 3, QStringLiteral("201"));
    edit(1, 3, QString());
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QString()) << "the kind text to the left goes with the number";

    // MMC 951 has the same digit 7 but no emptying rule behind it, so the digit alone means a
    // silent refusal.
    layout(951, 3, 4, 1, 2);
    setRule(QStringLiteral("KeyPressEdit"), 951, QStringLiteral("0002"), {{4, QStringLiteral("9")}});
    setRule(QStringLiteral("AfterEdit"), 951, QStringLiteral("0007"));
    grid.setTextMatrix(1, 3, QStringLiteral("201"));
    edit(1, 3, QString());
    EXPECT_FALSE(gEditAccepted) << "an MMC without an emptying rule keeps the text";
    EXPECT_EQ(cell(1, 3), QStringLiteral("201"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AfterEditTest, EmptiedDestinationOfMmc102ResetsItsOptionAndText)
{
    layout(102, 3, 12, 1, 2);
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(1, 2, QStringLiteral("ALL CALLS"));   // value 1: destination in column 3
    grid.setTextMatrix(1, 3, QStringLiteral("201"));
    grid.setTextMatrix(1, 4, QStringLiteral("0123"));
    edit(1, 3, QString());
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("NOT SET"));
    EXPECT_EQ(cell(1, 4), QString());

    grid.setTextMatrix(2, 2, QStringLiteral("ALL CALLS"));
    grid.setTextMatrix(2, 5, QStringLiteral("202"));
    grid.setTextMatrix(2, 6, QStringLiteral("99"));
    // The option in row 2 has its destination in column 3, so emptying column 5 clears only the
    // text beside it, in column 6, and leaves the option alone.
    edit(2, 5, QString());
    EXPECT_EQ(cell(2, 2), QStringLiteral("ALL CALLS")) << "column 5 belongs to options 2 and 4";
    EXPECT_EQ(cell(2, 6), QString());
    EXPECT_TRUE(sheet.sheetChanged());
}

TEST_F(AfterEditTest, PairCopyOfMmc100CopiesColumnThreeToThePartner)
{
    layout(100, 4, 4, 1, 2);
    addStation(10, 0, QStringLiteral("201"));
    addStation(11, 0, QStringLiteral("202"));
    // The pair is stored by the station numbers 10 and 11, while the grid shows 201 and 202. The
    // copy has to get from 201 to 10, on to its partner 11, and from there to the row showing 202.
    gDbConfig->execute(QStringLiteral("INSERT INTO 217 VALUES (10, 11)"));
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(1, 1, QStringLiteral("201"));
    grid.setTextMatrix(2, 1, QStringLiteral("202"));
    grid.setTextMatrix(3, 1, QStringLiteral("203"));
    grid.setTextMatrix(1, 2, QStringLiteral("NORMAL"));
    grid.setTextMatrix(2, 2, QStringLiteral("NORMAL"));
    edit(1, 3, QStringLiteral("VOICE+DATA"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("VOICE+DATA"));
    EXPECT_EQ(cell(3, 3), QString());
    edit(1, 2, QStringLiteral("OPERATOR"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("NORMAL")) << "MMC 100 copies column 3 only";
}

// The number in column 2 picks the digit, whatever the row. Item 7 finds the eighth digit, 2, with
// parameter 8, which reads 0 to 1, so 5 is refused; item 3 finds a 0 and takes 5.
TEST_F(AfterEditTest, SystemOptionSheetIsKeyedByTheNumberInColumnTwo)
{
    layout(860, 5, 4, 1, 2);
    setRule(QStringLiteral("KeyPressEdit"), 860, QStringLiteral("11111111"),
            {{1, "9"}, {2, "9"}, {3, "9"}, {4, "9"}, {5, "9"}, {6, "9"}, {7, "9"}, {8, "9"}}, 1);
    setRule(QStringLiteral("AfterEdit"), 860, QStringLiteral("00000002"), {{8, "00000001"}}, 1);
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(1, 2, QStringLiteral("7"));   // item 7: 0 or 1
    grid.setTextMatrix(2, 2, QStringLiteral("3"));   // item 3: no rule
    grid.setTextMatrix(3, 2, QStringLiteral("x"));   // no item number
    edit(1, 3, QStringLiteral("5"));
    EXPECT_FALSE(gEditAccepted);
    edit(2, 3, QStringLiteral("5"));
    EXPECT_TRUE(gEditAccepted);
    // The refusal for item 7 may have left its message, and the count at the end is meant for the
    // unreadable row only.
    dialogs.clear();
    edit(3, 3, QStringLiteral("5"));
    EXPECT_FALSE(gEditAccepted) << "a row whose item number cannot be read is not checked, so it is refused";
    EXPECT_EQ(cell(3, 3), QString());
    EXPECT_EQ(messages().size(), 1);
}
