/*
 * Runs the checks that follow a finished edit, each on a cell that already holds the new text. A
 * check that refuses sets gEditAccepted to false, puts gOldCellText back into the cell and shows a
 * message, so the tests look at the flag, the cell and the prompts together. The first group
 * judges a text by itself: number range, length, address. The second compares it with other rows
 * of its column, and KeepColumnOrdered rearranges a column instead of judging it.
 */
#include "platform/text/codec.h"
#include "rules/column_validators.h"
#include "rules/edit_state.h"
#include "rules/validators.h"
#include "rules_fixture.h"
#include "sheet/windowless_sheet.h"

using namespace q40;
using namespace q40::test;
using dialogs::MsgResult;

namespace {

// The validators on their own: cell (1, 2) holds the new text, the old one is "OLD".
class ValidatorTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        layout(950, 8, 4);
        // No number or address looks like this, so a restored cell cannot be mistaken for a typed
        // one.
        gOldCellText = QStringLiteral("OLD");
        gEditAccepted = true;
    }
    // Runs a validator on a fresh edit of (1, 2) and says whether it accepted.
    template <typename Check>
    bool accepts(const QString& typed, Check check)
    {
        // The text goes into the cell first because some checks are given only its position or
        // length. The flag and the prompts are reset each time, or a refusal in one case would
        // show up in the next.
        sheet.grdForm().setTextMatrix(1, 2, typed);
        gEditAccepted = true;
        dialogs.clear();
        check();
        return gEditAccepted;
    }
};

// Both bounds are part of the range: with 1 and 99, the texts 1 and 99 are accepted while 0 and
// 100 are refused. The text is UTF-8.
struct RangeCase {
    const char* text;
    int min;
    int max;
    bool accepted;
};

} // namespace

TEST_F(ValidatorTest, NumberRangeTakesDigitsOnlyWithinTheBounds)
{
    // An empty text passes only where the lower bound is 0. Ten nines do not fit an int and must
    // be refused rather than wrap into the range, while 2147483647, the largest int, is accepted.
    const RangeCase cases[] = {
        {"1", 1, 99, true},
        {"99", 1, 99, true},
        {"007", 1, 99, true},
        {"0", 1, 99, false},
        {"100", 1, 99, false},
        {"-1", 1, 99, false},
        {"1.5", 1, 99, false},
        {" 5", 1, 99, false},
        {"5a", 1, 99, false},
        {"", 1, 99, false},
        {"", 0, 20, true},
        {"9999999999", 0, 2147483647, false},
        {"2147483647", 0, 2147483647, true},
        {"\xef\xbc\x95", 0, 9, false},   // a full-width digit
    };
    for (const RangeCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString());
        const bool accepted = accepts(text, [&] { CheckNumberRange(&sheet, 1, 2, c.min, c.max, text); });
        EXPECT_EQ(accepted, c.accepted);
        // An accepted text stays as typed: 007 counts as 7 but keeps its zeros.
        EXPECT_EQ(cell(1, 2), c.accepted ? text : QStringLiteral("OLD"));
        if (!c.accepted) {
            EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from %1 to %2.|Out of Range").arg(c.min).arg(c.max)});
        }
    }
}

TEST_F(ValidatorTest, NumberRangeOnTheSecondGridRestoresThatGrid)
{
    GridModel& toll = sheet.grdToll();
    toll.setRows(3);
    toll.setCols(3);
    toll.setTextMatrix(2, 1, QStringLiteral("17"));
    // 17 is one above the upper bound of 16. The old text must go back into the grid the check was
    // called for, not into the main one.
    CheckNumberRangeToll(&sheet, 2, 1, 1, 16, QStringLiteral("17"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(toll.textMatrix(2, 1), QStringLiteral("OLD"));
}

TEST_F(ValidatorTest, LengthChecks)
{
    // The last two arguments are the length asked for and the length of the text, so 4, 3 is one
    // character short.
    EXPECT_TRUE(accepts(QStringLiteral("abcd"), [&] { CheckMinLength(&sheet, 1, 2, 4, 4); }));
    EXPECT_FALSE(accepts(QStringLiteral("abc"), [&] { CheckMinLength(&sheet, 1, 2, 4, 3); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The text must have at least 4 characters.|Input Error")});
    EXPECT_TRUE(accepts(QStringLiteral("abcd"), [&] { CheckExactLength(&sheet, 1, 2, 4, 4); }));
    EXPECT_FALSE(accepts(QStringLiteral("abc"), [&] { CheckExactLength(&sheet, 1, 2, 4, 3); }));
    EXPECT_FALSE(accepts(QStringLiteral("abcde"), [&] { CheckExactLength(&sheet, 1, 2, 4, 5); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The text must have exactly 4 characters.|Input Error")});
}

TEST_F(ValidatorTest, TooLongTextIsCutOnYesAndRestoredOnNo)
{
    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    // Builds a check that queues the answer itself, because accepts() clears the dialogs just
    // before it runs the check.
    const auto cutAnswering = [&](MsgResult answer) {
        return [&, answer] {
            dialogs.queueMessage(answer);
            CheckMaxLengthCut(&sheet, 1, 2, 10, 12);
        };
    };
    EXPECT_TRUE(accepts(twelve, cutAnswering(MsgResult::Yes)));
    EXPECT_EQ(cell(1, 2), QStringLiteral("ABCDEFGHIJ"));
    ASSERT_EQ(dialogs.prompts().size(), 1);
    EXPECT_EQ(dialogs.prompts().first().prompt,
              QStringLiteral("The text is longer than 10 characters.\r\nCut it to that length?"));
    EXPECT_EQ(dialogs.prompts().first().buttons, dialogs::MsgButtons::YesNo);

    EXPECT_FALSE(accepts(twelve, cutAnswering(MsgResult::No)));
    EXPECT_EQ(cell(1, 2), QStringLiteral("OLD"));
    EXPECT_EQ(dialogs.prompts().size(), 1) << "No asks nothing more";

    // Three characters are within the limit of 10, so no question is asked and no answer is
    // queued.
    EXPECT_TRUE(accepts(QStringLiteral("ABC"), [&] { CheckMaxLengthCut(&sheet, 1, 2, 10, 3); }));
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

TEST_F(ValidatorTest, IpAddresses)
{
    const QString range = QStringLiteral("Enter a number from 0 to 255 .|Out of Range");
    const QString length = QStringLiteral("The text must have at least (12) characters.|Input Error");
    struct Case {
        const char* typed;
        const char* shown;   // nullptr: refused
        QString message;
    };
    // Twelve digits without points are split into threes and lose their leading zeros:
    // 192168001010 becomes 192.168.1.10. An address typed with points keeps its zeros. An empty
    // part, as in 1..2.3, is a range error, while three parts or eleven digits are a length error.
    const Case cases[] = {
        {"10.0.0.1", "10.0.0.1", {}},
        {"010.000.000.001", "010.000.000.001", {}},
        {"192168001010", "192.168.1.10", {}},
        {"256.1.1.1", nullptr, range},
        {"1..2.3", nullptr, range},
        {"1.2.3", nullptr, length},
        {"192168001256", nullptr, range},
        {"19216800101", nullptr, length},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        SCOPED_TRACE(c.typed);
        const bool accepted = accepts(typed, [&] { CheckIpAddress(&sheet, 1, 2, typed); });
        EXPECT_EQ(accepted, c.shown != nullptr);
        EXPECT_EQ(cell(1, 2), c.shown ? QString::fromLatin1(c.shown) : QStringLiteral("OLD"));
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(ValidatorTest, ValidatorsDoNothingWithoutASheetWindow)
{
    // The texts used here would fail on a sheet with a window: 500 is above 99, and a length of 1
    // is below 5. An unchanged flag and cell therefore show that the checks returned without
    // judging.
    WindowlessSheet fileSheet;
    fileSheet.grdForm().setRows(3);
    fileSheet.grdForm().setCols(3);
    fileSheet.grdForm().setTextMatrix(1, 2, QStringLiteral("500"));
    CheckNumberRange(&fileSheet, 1, 2, 1, 99, QStringLiteral("500"));
    CheckNumberRange(nullptr, 1, 2, 1, 99, QStringLiteral("500"));
    CheckMinLength(&fileSheet, 1, 2, 5, 1);
    CheckIpAddress(nullptr, 1, 2, QStringLiteral("x"));
    CheckDuplicateInColumn(&fileSheet, 1, 2, 1, 2);
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(fileSheet.grdForm().textMatrix(1, 2), QStringLiteral("500"));
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

// ---------------------------------------------------------------- column validators

TEST_F(ValidatorTest, DuplicateInColumnLooksOnlyInsideTheRange)
{
    GridModel& grid = sheet.grdForm();
    // Row 5 lies outside rows 1 to 4, so its 12 does not count as a duplicate.
    grid.setTextMatrix(5, 2, QStringLiteral("12"));
    EXPECT_TRUE(accepts(QStringLiteral("12"), [&] { CheckDuplicateInColumn(&sheet, 1, 4, 1, 2); }));
    // Spaces around a value are ignored, so this one equals 12. The zero in 012 further down does
    // make a difference: values are compared as text, not as numbers.
    grid.setTextMatrix(3, 2, QStringLiteral(" 12"));
    EXPECT_FALSE(accepts(QStringLiteral("12"), [&] { CheckDuplicateInColumn(&sheet, 1, 4, 1, 2); }));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(accepts(QStringLiteral("012"), [&] { CheckDuplicateInColumn(&sheet, 1, 4, 1, 2); }));
    // An empty cell is no duplicate, however many rows of the range are empty.
    EXPECT_TRUE(accepts(QString(), [&] { CheckDuplicateInColumn(&sheet, 1, 4, 1, 2); }));
}

TEST_F(ValidatorTest, PrefixInColumnRefusesEitherWay)
{
    // With 12 in the column, 123 is refused because it starts with 12, and 1 because 12 starts
    // with it. An empty text would be a prefix of anything, so it is left out of the comparison.
    sheet.grdForm().setTextMatrix(3, 2, QStringLiteral("12"));
    for (const char* refused : {"123", "1", "12"})
        EXPECT_FALSE(accepts(QString::fromLatin1(refused), [&] { CheckPrefixInColumn(&sheet, 1, 6, 1, 2); })) << refused;
    for (const char* accepted : {"13", "21", ""})
        EXPECT_TRUE(accepts(QString::fromLatin1(accepted), [&] { CheckPrefixInColumn(&sheet, 1, 6, 1, 2); })) << accepted;
}

TEST_F(ValidatorTest, DuplicateInRangeLetsTheFreeValueRepeat)
{
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(2, 2, QStringLiteral("0"));
    grid.setTextMatrix(3, 2, QStringLiteral("5"));
    // The last argument names the value that may repeat: a second 0 is accepted, a second 5 is
    // not.
    EXPECT_TRUE(accepts(QStringLiteral("0"), [&] { CheckDuplicateInRange(&sheet, 1, 6, 1, 2, QStringLiteral("0")); }));
    EXPECT_FALSE(accepts(QStringLiteral("5"), [&] { CheckDuplicateInRange(&sheet, 1, 6, 1, 2, QStringLiteral("0")); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("This value is already in use.|Input Error")});
}

TEST_F(ValidatorTest, KeepColumnOrderedPutsTheFreeValuesLast)
{
    GridModel& grid = sheet.grdForm();
    // Sorted by number alone the zeros would come first; as the free value they go behind 1, 3 and
    // 5, and both of them are kept.
    const QStringList values{"5", "0", "3", "0", "1"};
    for (int i = 0; i < values.size(); ++i)
        grid.setTextMatrix(1 + i, 2, values.at(i));
    KeepColumnOrdered(&sheet, 1, 5, 2, QStringLiteral("0"));
    QStringList ordered;
    for (int r = 1; r <= 5; ++r)
        ordered << cell(r, 2);
    EXPECT_EQ(ordered, QStringList({"1", "3", "5", "0", "0"}));
    EXPECT_TRUE(gEditAccepted);
}
