/*
 * Checks the packing of recordset fields and texts into gUploadBuffer and the unpacking of
 * received bytes from gReassembly. Both buffers are globals, which the fixture fills or clears
 * around each test. Packing tests compare the whole buffer or the neighbouring bytes with a
 * marker, so a write outside the target shows up. Failing calls must throw and leave buffer and
 * fields as they were.
 */
#include "core/value_errors.h"
#include "core/wire_pack.h"
#include "fake_recordset.h"
#include "platform/text/codec.h"
#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace q40;

namespace {

constexpr char kUntouched = '\xAA';

// Fresh buffers filled with a marker byte, so a test sees exactly which bytes were written.
class WirePackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        codec::setLanguage(0);  // a western language: Windows-1252
        // Tests rely on this length of 16, both for the untouched remainder and for the positions
        // that just overrun the end.
        gUploadBuffer = QByteArray(16, kUntouched);
        gReassembly.clear();
    }
    void TearDown() override
    {
        gUploadBuffer.clear();
        gReassembly.clear();
    }

    // Takes ints so that values such as 255 can be listed directly; the cast keeps the low eight
    // bits of each.
    static QByteArray bytes(std::initializer_list<int> values)
    {
        QByteArray out;
        for (int v : values)
            out.append(static_cast<char>(v));
        return out;
    }
    static QByteArray untouched(int n) { return QByteArray(n, kUntouched); }
};

} // namespace

TEST_F(WirePackTest, FieldBytesNullIs255)
{
    // Numeric text is converted, and halves round to even: 2.5 gives 2 and 3.5 gives 4. A Null and
    // a real 255 are the same byte in the buffer.
    const FakeRecordset rs({QVariant(), 0, 255, 7, QString("12"), 2.5, 3.5});
    PackFieldBytes(rs, 0, 7, 2);
    EXPECT_EQ(gUploadBuffer, untouched(2) + bytes({255, 0, 255, 7, 12, 2, 4}) + untouched(7));
}

TEST_F(WirePackTest, FieldBytesThatDoNotFitWriteNothing)
{
    struct Case {
        QVariant value;
        ConversionError::Kind kind;
    };
    const Case cases[] = {
        {300, ConversionError::Kind::Overflow},
        {-1, ConversionError::Kind::Overflow},
        {255.5, ConversionError::Kind::Overflow},  // rounds to 256
        {QString("abc"), ConversionError::Kind::TypeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        // The bad value comes last, behind two good ones, so packing that wrote field by field
        // would leave a trace.
        const FakeRecordset rs({1, 2, c.value});
        try {
            PackFieldBytes(rs, 0, 3, 0);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.kind(), c.kind);
        }
        EXPECT_EQ(gUploadBuffer, untouched(16));  // not even the fields before the bad one
    }
}

TEST_F(WirePackTest, FieldWordsHighByteFirstNullAndMinusOneAlike)
{
    struct Case {
        QVariant value;
        int high, low;
    };
    // Words are split by 256: 300 = 1 * 256 + 44. Because Null and -1 both become FF FF, the
    // buffer alone cannot tell them apart.
    const Case cases[] = {
        {QVariant(), 255, 255},
        {-1, 255, 255},
        {300, 1, 44},
        {0, 0, 0},
        {32767, 0x7F, 0xFF},
        {-32768, 0x80, 0x00},
        {QString("-2"), 0xFF, 0xFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        const FakeRecordset rs({99, c.value});
        // Packs field 1 only, at position 3. The comparison starts one byte earlier and ends one
        // later to catch a write beside the word.
        PackFieldWords(rs, 1, 1, 3);
        EXPECT_EQ(gUploadBuffer.mid(2, 4), bytes({kUntouched, c.high, c.low, kUntouched}));
    }
}

TEST_F(WirePackTest, FieldWordsOutsideSigned16AreOverflowErrors)
{
    for (int value : {32768, 65535, -32769}) {
        SCOPED_TRACE(value);
        // The first word is good, so an unchanged buffer proves that both were checked before
        // writing.
        const FakeRecordset rs({1, value});
        EXPECT_THROW(PackFieldWords(rs, 0, 2, 0), ConversionError);
        EXPECT_EQ(gUploadBuffer, untouched(16));
    }
}

TEST_F(WirePackTest, PositionsOutsideTheBufferAreRefused)
{
    const FakeRecordset rs({1, 2, 3});
    // Two bytes from position 15 would also need position 16, one past the end. The string below
    // needs 13 + 4 = 17 bytes.
    EXPECT_THROW(PackFieldBytes(rs, 0, 2, 15), IndexError);
    EXPECT_THROW(PackFieldBytes(rs, 0, 1, -1), IndexError);
    EXPECT_THROW(PackFieldWords(rs, 0, 1, 15), IndexError);
    EXPECT_THROW(PackString("AB", 4, 13), IndexError);
    EXPECT_EQ(gUploadBuffer, untouched(16));

    gReassembly = bytes({1, 2, 3});
    FakeRecordset target({0, 0, 0});
    // Three bytes from position 1 need four received bytes, and two words need four as well, but
    // only three are there.
    EXPECT_THROW(UnpackFieldBytes(target, 0, 3, 1), IndexError);
    EXPECT_THROW(UnpackFieldWords(target, 0, 2, 0), IndexError);
    EXPECT_THROW(UnpackString(4, 0), IndexError);
    EXPECT_THROW(UnpackString(1, -1), IndexError);
    EXPECT_EQ(target.fields(), (QVariantList{0, 0, 0}));

    // Field positions and counts are bytes.
    EXPECT_THROW(PackFieldBytes(rs, 256, 1, 0), ConversionError);
    EXPECT_THROW(PackFieldBytes(rs, 0, -1, 0), ConversionError);
}

TEST_F(WirePackTest, PackStringWritesExactlyWidthBytes)
{
    struct Case {
        QString text;
        int width;
        QByteArray expected;
    };
    // The width counts bytes in the code page, not UTF-8: the é is one byte, so "Café" takes four
    // and one blank fills up the five. With "  ABC" in four, one of the two leading blanks is
    // dropped to keep the letters whole.
    const Case cases[] = {
        {"AB", 4, "AB  "},
        {"   ", 3, "   "},
        {"", 3, "   "},
        {"ABCD", 4, "ABCD"},
        {"AB  ", 3, "AB "},         // trailing blanks beyond the width go
        {" AB", 4, " AB "},         // leading blanks stay where they fit...
        {"  ABC", 4, " ABC"},       // ...as far as they fit
        {"  ABCD", 4, "ABCD"},      // and never push the text's end out
        {QString::fromUtf8("Café"), 5, "Caf\xE9 "},
        {QString::fromUtf8("Ω1"), 3, "?1 "},  // no code in the code page
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Each case needs its own marker bytes, or the text of the previous case would still be
        // there.
        gUploadBuffer = QByteArray(16, kUntouched);
        PackString(c.text, c.width, 1);
        EXPECT_EQ(gUploadBuffer, untouched(1) + c.expected + untouched(15 - c.width));
    }
}

TEST_F(WirePackTest, PackStringRefusesATextLongerThanItsWidth)
{
    // Only outer blanks can be given up: " ABCDE " still has five letters, and the blank inside
    // "AB CDE" counts, which makes six.
    for (const char* text : {"ABCDE", " ABCDE ", "AB CDE"}) {
        SCOPED_TRACE(text);
        try {
            PackString(text, 4, 0);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.kind(), ConversionError::Kind::InvalidArgument);
        }
        EXPECT_EQ(gUploadBuffer, untouched(16));
    }
    EXPECT_THROW(PackString("", -1, 0), ConversionError);
}

TEST_F(WirePackTest, UnpackFieldBytesAndWords)
{
    // Byte 0 is skipped, bytes 1 to 3 go to the byte fields and the words start at byte 4. 01 2C
    // is 300 and 80 00 is -32768. The last two bytes lie behind the four requested words.
    gReassembly = bytes({9, 0, 255, 7, 0x80, 0x00, 0xFF, 0xFF, 0x01, 0x2C, 0x7F, 0xFF, 0x00, 0x00});
    FakeRecordset rs({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    UnpackFieldBytes(rs, 1, 3, 1);
    UnpackFieldWords(rs, 4, 4, 4);
    // Unpacking does not restore Null: a received 255 stays 255 and FF FF becomes -1. Field 0 was
    // not asked for and stays Null.
    EXPECT_EQ(rs.fields(), (QVariantList{QVariant(), 0, 255, 7, -32768, -1, 300, 32767}));
}

// A text from the system takes no control character into the file (no road of the program's own
// lets one in): NUL padding and the others alike become blanks.
TEST_F(WirePackTest, UnpackStringTurnsControlCharactersIntoBlanksAndTrims)
{
    struct Case {
        QByteArray received;
        QString text;
    };
    // Texts with NUL bytes carry an explicit length, since a plain literal would end at the first
    // one. The "\x01" stands in a literal of its own because the A of "Anna" would otherwise be
    // read as another hex digit.
    const Case cases[] = {
        {QByteArray("AB\0\0", 4), "AB"},
        {QByteArray(4, '\0'), ""},
        {QByteArray("\0A\0B ", 5), "A B"},
        {"  x y  ", "x y"},
        {"\xE9t\xE9", QString::fromUtf8("été")},
        {"\x80", QString::fromUtf8("€")},
        {"\x01"
         "Anna\x02",
         "Anna"},
        {"Ed\nFa\tGo\x7f", "Ed Fa Go"},
        {"Soft\xADHyphen", "Soft Hyphen"},   // a format character has no place in a text either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received.toHex().toStdString());
        // The marks on both sides would appear in the result if a byte outside the requested range
        // were read.
        gReassembly = QByteArray("##") + c.received + QByteArray("##");
        EXPECT_EQ(UnpackString(static_cast<int>(c.received.size()), 2), c.text);
    }
}

TEST_F(WirePackTest, TextsSurviveTheRoundTripTrimmed)
{
    for (const char* text : {"Entrance", " Lobby", "Room 12 ", "  A  B  "}) {
        SCOPED_TRACE(text);
        PackString(text, 8, 4);
        // Hands the packed bytes straight to the receiving side, at the same position.
        gReassembly = gUploadBuffer;
        // Blanks inside survive while outer ones do not: "  A  B  " fills all eight bytes and
        // comes back as "A  B".
        EXPECT_EQ(UnpackString(8, 4), QString(text).trimmed());
    }
}
