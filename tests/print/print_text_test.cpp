// The text pieces of the print layouts.
#include "print/print_text.h"
#include "print_test_text.h"
#include <gtest/gtest.h>

using namespace q40::print;
using q40::test::S;

// Padding only adds blanks and never cuts: "21" at width 4 gets two of them, after the text from
// PadRight and before it from AlignRight, while "12345" keeps its five characters and pushes
// whatever follows it to the right.
TEST(PrintText, PaddingKeepsATextLongerThanItsWidthWhole)
{
    struct Case {
        QString text;
        int width;
        QString padded;
        QString aligned;
    };
    const Case cases[] = {
        {"21", 4, S("21~~"), S("~~21")},
        {"2001", 4, "2001", "2001"},
        {"12345", 4, "12345", "12345"},
        {"", 3, S("~~~"), S("~~~")},
        {"abc", kUnpadded, "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(PadRight(c.text, c.width), c.padded);
        EXPECT_EQ(AlignRight(c.text, c.width), c.aligned);
    }
}

// The station prefix aligns its number in four places and both entry prefixes in two, each closed
// by one blank, so "5" becomes "(   5) " and "[ 5] ". An empty number still fills its places,
// which keeps the text after it in its column.
TEST(PrintText, PrefixesOfStationsAndEntries)
{
    struct Case {
        QString number;
        QString station;
        QString bracket;
        QString parenthesis;
    };
    const Case cases[] = {
        {"21", S("(~~21)~"), S("[21]~"), S("(21)~")},
        {"2001", S("(2001)~"), S("[2001]~"), S("(2001)~")},
        {"5", S("(~~~5)~"), S("[~5]~"), S("(~5)~")},
        {"", S("(~~~~)~"), S("[~~]~"), S("(~~)~")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        EXPECT_EQ(NumberPrefix(c.number), c.station);
        EXPECT_EQ(EntryInBrackets(c.number), c.bracket);
        EXPECT_EQ(EntryInParentheses(c.number), c.parenthesis);
    }
}

// The dash appears only between two filled cells, so a half-filled range prints as its one value.
TEST(PrintText, RangeValueOfTwoCells)
{
    struct Case {
        QString from, to, range;
    };
    const Case cases[] = {
        {"08", "17", "08-17"},
        {"", "17", "17"},
        {"08", "", "08"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeValue(c.from, c.to), c.range) << c.from.toStdString() << "," << c.to.toStdString();
}

// One empty part blanks the whole time, because "(07:  )" would look like a time cut short.
TEST(PrintText, TwoDigitFormsAndTimes)
{
    struct Case {
        QString hour, minute, time;
    };
    const Case cases[] = {
        {"7", "5", "(07:05)"},
        {"12", "30", "(12:30)"},
        {"123", "5", "(23:05)"},   // a longer text keeps its last two characters
        {"", "5", S("(~~:~~)")},
        {"7", "", S("(~~:~~)")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeOf(c.hour, c.minute), c.time);
        // Blank or not, a time takes seven characters, so a line's later columns do not move.
        EXPECT_EQ(TimeOf(c.hour, c.minute).size(), 7);
    }
    // An empty text becomes "0" here, so the blank time above has to come from TimeOf looking for
    // empty parts itself.
    EXPECT_EQ(TwoDigit(""), "0");
}

// The widths stand for label, value and whole item. With {6, 8, 20} the label takes 6, the colon
// and its blank 2 and the value 8, which makes 16, and four more blanks fill the item to 20.
TEST(PrintText, LabelItemPadsLabelValueAndWhole)
{
    struct Case {
        ItemWidths widths;
        QString item;
    };
    const Case cases[] = {
        {{}, "Ring: Normal"},
        {{6, kUnpadded, kUnpadded}, S("Ring~~:~Normal")},
        {{kUnpadded, 8, kUnpadded}, S("Ring:~Normal~~")},
        {{kUnpadded, kUnpadded, 16}, S("Ring:~Normal~~~~")},
        {{6, 8, 20}, S("Ring~~:~Normal~~~~~~")},
        // An item as long as its width or longer gets no blank: the line grows.
        {{6, kUnpadded, 14}, S("Ring~~:~Normal")},
        {{6, kUnpadded, 10}, S("Ring~~:~Normal")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelItem("Ring", "Normal", c.widths), c.item);
}

TEST(PrintText, OnlySpacesAreNothingToPrint)
{
    EXPECT_FALSE(HoldsMoreThanSpaces(""));
    EXPECT_FALSE(HoldsMoreThanSpaces(S("~~~~~~~")));
    EXPECT_TRUE(HoldsMoreThanSpaces(S("~~~x")));
    // A tab counts as something to print, so a test that strips all white space could not replace
    // this one.
    EXPECT_TRUE(HoldsMoreThanSpaces("\t"));
}
