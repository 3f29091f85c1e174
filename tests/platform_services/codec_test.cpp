/*
 * Checks the conversion between Unicode text and the bytes of the code page that goes with the
 * chosen language. The language is state shared by the whole codec, so each test sets it before
 * converting, and the fixture puts English back afterwards. Tables drive the cases that must
 * survive both directions and those where a character has no code and turns into a question mark.
 * The remaining tests cover byte lengths, unassigned or broken bytes and a language number outside
 * the list.
 */
#include "platform/text/codec.h"

#include <gtest/gtest.h>

namespace {

using namespace q40;

constexpr int kEnglish = 0;
constexpr int kKorean = 1;
constexpr int kItalian = 7;
constexpr int kRussian = 13;

// The language outlives a test object. Without the reset in TearDown, a test ending in Korean
// would change the bytes seen by a later test that relies on the default.
class Codec : public ::testing::Test {
protected:
    void TearDown() override { codec::setLanguage(kEnglish); }
};

struct RoundTrip {
    const char* name;
    int language;
    QString text;
    QByteArray bytes;
};

TEST_F(Codec, EncodesAndDecodesInTheLanguagesCodePage)
{
    // Some byte literals are split in two because a hex escape takes in every hex digit that
    // follows: "\xDF" directly before "e" would be read as one longer escape. The NUL row gives
    // its length, 2, because the constructor without a length stops at the first zero byte.
    const RoundTrip cases[] = {
        {"plain ASCII", kEnglish, QStringLiteral("DVQ40 V4.11"), QByteArray("DVQ40 V4.11")},
        {"western accents and euro", kItalian, QString::fromUtf8("Größe €"), QByteArray("Gr\xF6\xDF"
                                                                                        "e \x80")},
        {"Korean", kKorean, QString::fromUtf8("안녕"), QByteArray("\xBE\xC8\xB3\xE7")},
        // A syllable outside the older Korean standard: only the extended code page has it.
        {"Korean extended", kKorean, QString::fromUtf8("똠"), QByteArray("\x8C\x63")},
        {"Korean with ASCII", kKorean, QString::fromUtf8("국선1"), QByteArray("\xB1\xB9\xBC\xB1"
                                                                              "1")},
        {"Russian", kRussian, QString::fromUtf8("Привет"), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")},
        {"NUL kept", kEnglish, QString(QChar(0)) + u'a', QByteArray("\0a", 2)},
        {"ASCII in Korean", kKorean, QStringLiteral("ST 12"), QByteArray("ST 12")},
        {"ASCII in Russian", kRussian, QStringLiteral("ST 12"), QByteArray("ST 12")},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        codec::setLanguage(c.language);
        EXPECT_EQ(codec::toAnsi(c.text), c.bytes);
        EXPECT_EQ(codec::fromAnsi(c.bytes), c.text);
        // The length counts bytes, not characters: the two Korean syllables of "안녕" take four.
        EXPECT_EQ(codec::ansiLength(c.text), c.bytes.size());
    }
}

struct Unmappable {
    const char* name;
    int language;
    QString text;
    QByteArray bytes;
};

TEST_F(Codec, CharactersWithoutACodeBecomeQuestionMarks)
{
    // Only encoding is checked here, since a question mark cannot be turned back into the lost
    // character. The emoji fills two 16-bit units of a QString but must give a single mark.
    const Unmappable cases[] = {
        {"Korean in a western page", kEnglish, QString::fromUtf8("a안녕b"), QByteArray("a??b")},
        {"Cyrillic in a western page", kEnglish, QString::fromUtf8("Да"), QByteArray("??")},
        {"Chinese in the Russian page", kRussian, QString::fromUtf8("中x"), QByteArray("?x")},
        {"one mark per character beyond 16 bits", kKorean, QString::fromUtf8("😀"), QByteArray("?")},
        {"lone surrogate", kEnglish, QString(QChar(0xD800)), QByteArray("?")},
    };
    for (const Unmappable& c : cases) {
        SCOPED_TRACE(c.name);
        codec::setLanguage(c.language);
        EXPECT_EQ(codec::toAnsi(c.text), c.bytes);
    }
}

TEST_F(Codec, ByteLengthsFollowTheLanguage)
{
    const QString mixed = QString::fromUtf8("안녕a");
    codec::setLanguage(kKorean);
    // Two syllables of two bytes each and one ASCII letter make 5. In the English page below, each
    // syllable shrinks to a single question mark, so the same text measures 3.
    EXPECT_EQ(codec::ansiLength(mixed), 5);
    codec::setLanguage(kEnglish);
    EXPECT_EQ(codec::ansiLength(mixed), 3);
    codec::setLanguage(kRussian);
    EXPECT_EQ(codec::ansiLength(QString::fromUtf8("Ж€")), 2);
}

TEST_F(Codec, UndefinedSingleBytesSurviveARoundTrip)
{
    // Bytes a western page leaves unassigned may still arrive from the telephone system.
    codec::setLanguage(kEnglish);
    const QByteArray bytes("\x81\x8D\x8F\x90\x9D", 5);
    EXPECT_EQ(codec::toAnsi(codec::fromAnsi(bytes)), bytes);
    codec::setLanguage(kRussian);
    EXPECT_EQ(codec::toAnsi(codec::fromAnsi(QByteArray("\x98"))), QByteArray("\x98"));
}

TEST_F(Codec, BrokenKoreanBytesDecodeToQuestionMarks)
{
    codec::setLanguage(kKorean);
    // 0xFF starts no valid pair, so it alone is replaced and the "b" after it is kept.
    EXPECT_EQ(codec::fromAnsi(QByteArray("a\xFF"
                                         "b")),
              QStringLiteral("a?b"));
    // A lead byte cut off at the end of a field.
    EXPECT_EQ(codec::fromAnsi(QByteArray("\xBE\xC8\xB3")), QString::fromUtf8("안?"));
}

TEST_F(Codec, LanguagesOutsideTheListUseTheWesternPage)
{
    codec::setLanguage(99);
    EXPECT_EQ(codec::toAnsi(QString::fromUtf8("é")), QByteArray("\xE9"));
}

} // namespace
