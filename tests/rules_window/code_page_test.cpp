// A station name with characters that the language's code page cannot hold would reach the
// telephone system as "?": typed or pasted, it is refused with a message that names them.
#include "core/globals.h"
#include "core/lang.h"
#include "platform/clipboard.h"
#include "platform/text/codec.h"
#include "rules/edit_state.h"
#include "rules_window_fixture.h"
#include "sheet/grid_commands.h"

using namespace q40;
using namespace q40::test;

namespace {

constexpr int kNameMmc = 104;
constexpr int kNameCol = 2;
constexpr int kNotInCodePage = 30054;
constexpr int kInputError = 2024;

struct Case {
    const char* text;
    int language;        // 0 English (Windows-1252), 13 Russian (Windows-1251)
    const char* refused; // the characters named, as the message lists them; empty: accepted
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.text << " in language " << c.language; }

class CodePageOfNames : public RulesWindowFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        RulesWindowFixture::SetUp();
        gLangIndex = std::uint8_t(GetParam().language);
        codec::setLanguage(GetParam().language);
        registerFill({0, 1, 2}, {"DESK"});
        ASSERT_NE(openMmc(kNameMmc), nullptr);
    }
    void TearDown() override
    {
        gLangIndex = 0;
        codec::setLanguage(0);
        RulesWindowFixture::TearDown();
    }

    // A paste marks the sheet changed before its first cell, whatever the cells then take.
    enum class Entry { Typed,
                       Pasted };
    void expectOutcome(Entry entry)
    {
        const Case c = GetParam();
        const QString text = QString::fromUtf8(c.text);
        if (*c.refused == '\0') {
            EXPECT_EQ(cell(1, kNameCol), text);
            EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(sheet_->sheetChanged());
            return;
        }
        EXPECT_EQ(cell(1, kNameCol), QStringLiteral("DESK")) << "the text stays as it was";
        EXPECT_FALSE(gEditAccepted);
        if (entry == Entry::Typed) {
            EXPECT_FALSE(sheet_->sheetChanged());
        }
        const QString prompt = LoadTitleString(kNotInCodePage).arg(QString::fromUtf8(c.refused));
        EXPECT_EQ(messages(), QStringList{prompt + QLatin1Char('|') + LoadTitleString(kInputError)});
    }
};

} // namespace

TEST_P(CodePageOfNames, TypedNames)
{
    typeInto(1, kNameCol, QString::fromUtf8(GetParam().text));
    expectOutcome(Entry::Typed);
}

TEST_P(CodePageOfNames, PastedNames)
{
    MemoryClipboard board;
    ScopedClipboard use(board);
    board.setText(QString::fromUtf8(GetParam().text));
    sheet_->grdForm().select(1, kNameCol);
    PasteCells(*sheet_, sheet_->grdForm());
    expectOutcome(Entry::Pasted);
}

INSTANTIATE_TEST_SUITE_P(, CodePageOfNames,
                         ::testing::Values(Case{"Ωmega", 0, "\"Ω\""},
                                           Case{"Жук", 0, "\"Ж\", \"у\", \"к\""},
                                           Case{"№ 5", 0, "\"№\""},
                                           Case{"Café", 0, ""},
                                           Case{"Жук", 13, ""},
                                           Case{"№ 5", 13, ""},
                                           Case{"Ωmega", 13, "\"Ω\""}));

namespace {

// Control characters have a code in every code page but no place in a name, and typing never
// enters them; nor do format characters or a surrogate standing alone. A pasted text may hold
// one (a line feed alone does not end a clipboard line): it is refused with the same message,
// the character named by its code.
class ControlCharactersInNames : public RulesWindowFixture {
protected:
    void SetUp() override
    {
        RulesWindowFixture::SetUp();
        registerFill({0, 1, 2}, {"DESK"});
        ASSERT_NE(openMmc(kNameMmc), nullptr);
    }
};

} // namespace

TEST_F(ControlCharactersInNames, APastedNameWithOneIsRefused)
{
    MemoryClipboard board;
    ScopedClipboard use(board);
    const struct {
        QString text;
        QString named;
    } cases[] = {{QStringLiteral("Anna\x01"), QStringLiteral("U+0001")},
                 {QStringLiteral("Ed\nFa"), QStringLiteral("U+000A")},
                 {QStringLiteral("\x02"
                                 "Bob\x02\x7f"),
                  QStringLiteral("U+0002, U+007F")},
                 {QStringLiteral("Ω\x01"), QStringLiteral("\"Ω\", U+0001")},
                 // Format characters no cell shows, and half a surrogate pair, which is no
                 // character, are refused as control characters are.
                 {QStringLiteral("Soft\u00ADHyphen"), QStringLiteral("U+00AD")},
                 {QStringLiteral("\uFEFFAnna"), QStringLiteral("U+FEFF")},
                 {QStringLiteral("Zero\u200BWidth"), QStringLiteral("U+200B")},
                 {QStringLiteral("Half") + QChar(0xD800) + QStringLiteral("Pair"), QStringLiteral("U+D800")}};
    QStringList expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        board.setText(c.text);
        sheet_->grdForm().select(1, kNameCol);
        PasteCells(*sheet_, sheet_->grdForm());
        EXPECT_EQ(cell(1, kNameCol), QStringLiteral("DESK")) << "the text stays as it was";
        expected << LoadTitleString(kNotInCodePage).arg(c.named) + QLatin1Char('|') + LoadTitleString(kInputError);
    }
    EXPECT_EQ(messages(), expected);
}
