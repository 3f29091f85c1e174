/*
 * Checks C++ versions of Visual Basic's number and text functions. Val reads as much of a text as
 * it can and gives 0 for none, while IsNumeric and the conversions demand that the whole text is a
 * number. The conversions round and then check the range, and errors arrive as a VbError whose
 * code tells an overflow from a wrong type or an invalid argument. Most tests are tables with one
 * row for each rule or edge case.
 */
#include "platform/vb/runtime.h"

#include <gtest/gtest.h>
#include <functional>

using namespace q40::vb;

namespace {

TEST(Val, ReadsTheLeadingNumber)
{
    // Blanks, tabs and line ends are skipped even between digits, so "1 2" reads as 12. Reading
    // stops at the first character that does not fit: the comma in "1,000" leaves 1 and the second
    // point in "1.2.3" leaves 1.2. D works as an exponent sign like E, and an exponent without
    // digits is ignored, so "1e+" is 1.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"19200", 19200},
        {"2x", 2},
        {"abc", 0},
        {"", 0},
        {"  42", 42},
        {"1 2", 12},
        {"\t7\n3", 73},
        {"-5", -5},
        {"+5", 5},
        {"- 5", -5},
        {"--5", 0},
        {"1.5", 1.5},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"1D2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"2.5e-1x", 0.25},
        {"1,000", 1},
        {"12ab3", 12},
        {"-2147483633", -2147483633.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(Val, HugeExponentOverflows)
{
    // The exception is caught by hand because its code has to be checked and not just its type.
    try {
        Val(QStringLiteral("1e999"));
        FAIL() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.code(), VbErrorCode::Overflow);
    }
}

TEST(IsNumeric, FollowsTheNumericTest)
{
    // Stricter than Val: blanks may stand around the number but not inside it, and "1e" and "2x"
    // fail although Val reads 1 and 2 from them. A point needs a digit on at least one side.
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {" 1e3 ", true},
        {"", false},
        {"1e", false},
        {"1e+", false},
        {"   ", false},
        {"12", true},
        {"-12", true},
        {"+1.5", true},
        {"1.", true},
        {".5", true},
        {".", false},
        {"-", false},
        {"1 2", false},
        {"2x", false},
        {"1e-3", true},
        {"1.5D2", true},
        {"abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << '"' << c.text << '"';
}

// One row: a conversion applied to an argument, and the value or the error it must give.
struct ConversionCase {
    const char* name;
    // Holding the call as a function delays it until the loop, so that an expected error is thrown
    // inside the try block and not while the table is built. The wide result type lets byte,
    // integer and long conversions share one table.
    std::function<qint64()> convert;
    qint64 expected;
    // Empty means that the conversion must succeed. When it is set, the expected value is not
    // looked at.
    std::optional<VbErrorCode> error;
};

TEST(Conversions, RoundHalfToEvenAndRaiseOutOfRange)
{
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 255.4 fits a byte as 255 while 255.5 becomes 256 and overflows, and -32768.5
    // still fits as -32768. In texts, "256" is a proper number and so an overflow, but "abc" and
    // the empty text are type mismatches.
    const ConversionCase cases[] = {
        {"CByte(2.5)", [] { return CByte(2.5); }, 2, {}},
        {"CByte(3.5)", [] { return CByte(3.5); }, 4, {}},
        {"CByte(0.5)", [] { return CByte(0.5); }, 0, {}},
        {"CByte(2.51)", [] { return CByte(2.51); }, 3, {}},
        {"CByte(255.4)", [] { return CByte(255.4); }, 255, {}},
        {"CByte(-0.5)", [] { return CByte(-0.5); }, 0, {}},
        {"CByte(256)", [] { return CByte(256.0); }, 0, VbErrorCode::Overflow},
        {"CByte(255.5)", [] { return CByte(255.5); }, 0, VbErrorCode::Overflow},
        {"CByte(-1)", [] { return CByte(-1.0); }, 0, VbErrorCode::Overflow},
        {"CInt(-2.5)", [] { return CInt(-2.5); }, -2, {}},
        {"CInt(-3.5)", [] { return CInt(-3.5); }, -4, {}},
        {"CInt(32767)", [] { return CInt(32767.0); }, 32767, {}},
        {"CInt(32767.5)", [] { return CInt(32767.5); }, 0, VbErrorCode::Overflow},
        {"CInt(-32768.5)", [] { return CInt(-32768.5); }, -32768, {}},
        {"CInt(-32769)", [] { return CInt(-32769.0); }, 0, VbErrorCode::Overflow},
        {"CLng(-2147483648)", [] { return CLng(-2147483648.0); }, -2147483648LL, {}},
        {"CLng(2147483648)", [] { return CLng(2147483648.0); }, 0, VbErrorCode::Overflow},
        {"CLng(NaN)", [] { return CLng(std::nan("")); }, 0, VbErrorCode::Overflow},
        {"CByte(\" 3 \")", [] { return CByte(QStringLiteral(" 3 ")); }, 3, {}},
        {"CByte(\"2.5\")", [] { return CByte(QStringLiteral("2.5")); }, 2, {}},
        {"CByte(\"1e2\")", [] { return CByte(QStringLiteral("1e2")); }, 100, {}},
        {"CByte(\"256\")", [] { return CByte(QStringLiteral("256")); }, 0, VbErrorCode::Overflow},
        {"CByte(\"abc\")", [] { return CByte(QStringLiteral("abc")); }, 0, VbErrorCode::TypeMismatch},
        {"CInt(\"\")", [] { return CInt(QString()); }, 0, VbErrorCode::TypeMismatch},
        {"CInt(\"2x\")", [] { return CInt(QStringLiteral("2x")); }, 0, VbErrorCode::TypeMismatch},
        {"CLng(\"-70000\")", [] { return CLng(QStringLiteral("-70000")); }, -70000, {}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error) {
            try {
                c.convert();
                // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
                // skip the remaining rows.
                ADD_FAILURE() << "no error";
            } catch (const VbError& e) {
                EXPECT_EQ(e.code(), *c.error);
            }
        } else {
            // Nothing is caught here, so an unexpected VbError leaves the function and fails the
            // test.
            EXPECT_EQ(c.convert(), c.expected);
        }
    }
}

struct TextCase {
    const char* name;
    // Computed while the table is built, so a helper that threw would end the test before the
    // first comparison.
    QString actual;
    QString expected;
};

TEST(TextHelpers, GiveTheOldRuntimesResults)
{
    // Trim removes spaces only, so it stops at a tab. A negative Long shows eight hex digits, and
    // the cast to 16 bits gives the four of an Integer. Positions count from 1: Mid from 2 with
    // length 3 takes "bcd" out of "abcdef". ZeroPad keeps the last characters of the padded text,
    // so 1234 in width 3 becomes "234", and the zeros go in front of a minus sign.
    const TextCase cases[] = {
        {"Trim spaces only", Trim(QStringLiteral("  a b \t ")), QStringLiteral("a b \t")},
        {"Trim keeps tabs", Trim(QStringLiteral("\tx\t")), QStringLiteral("\tx\t")},
        {"LTrim", LTrim(QStringLiteral("  a  ")), QStringLiteral("a  ")},
        {"RTrim", RTrim(QStringLiteral("  a  ")), QStringLiteral("  a")},
        {"Trim all blank", Trim(QStringLiteral("   ")), QString()},
        {"Hex upper case", Hex(255), QStringLiteral("FF")},
        {"Hex zero", Hex(0), QStringLiteral("0")},
        {"Hex negative Long", Hex(-1), QStringLiteral("FFFFFFFF")},
        {"Hex negative Integer", Hex(quint16(qint16(-2))), QStringLiteral("FFFE")},
        {"Left", Left(QStringLiteral("abcdef"), 2), QStringLiteral("ab")},
        {"Left past end", Left(QStringLiteral("ab"), 5), QStringLiteral("ab")},
        {"Right", Right(QStringLiteral("abcdef"), 2), QStringLiteral("ef")},
        {"Mid 1-based", Mid(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd")},
        {"Mid to end", Mid(QStringLiteral("abcdef"), 5), QStringLiteral("ef")},
        {"Mid past end", Mid(QStringLiteral("abc"), 7, 2), QString()},
        {"Mid long length", Mid(QStringLiteral("abc"), 3, 10), QStringLiteral("c")},
        {"ZeroPad", ZeroPad(7, 3), QStringLiteral("007")},
        {"ZeroPad exact", ZeroPad(123, 3), QStringLiteral("123")},
        {"ZeroPad keeps last digits", ZeroPad(1234, 3), QStringLiteral("234")},
        {"ZeroPad text", ZeroPad(QStringLiteral("5"), 8), QStringLiteral("00000005")},
        {"ZeroPad negative", ZeroPad(-5, 3), QStringLiteral("0-5")},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(TextHelpers, OutOfRangeArgumentsAreInvalidCalls)
{
    // Position 0 and negative lengths are errors. Reaching past the end of the text is not: the
    // table above expects a shorter or empty result for that.
    const std::function<void()> calls[] = {
        [] { Mid(QStringLiteral("abc"), 0); },
        [] { Mid(QStringLiteral("abc"), 1, -1); },
        [] { Left(QStringLiteral("abc"), -1); },
        [] { Right(QStringLiteral("abc"), -1); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.code(), VbErrorCode::InvalidCall);
        }
    }
}

} // namespace
