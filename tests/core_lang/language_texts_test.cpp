#include "reference_fixture.h"

#include "core/applicability.h"
#include "core/lang.h"

namespace q40::test {
namespace {

// LoadTitleString over a small lang_table.
class LoadTitleStringTest : public ReferenceFixture {
protected:
    void SetUp() override
    {
        ReferenceFixture::SetUp();
        addLangText(10, {{kEnglish, "Open"}, {kGerman, "Öffnen"}, {kItalian, "Apri"}});
        addLangText(11, {{kEnglish, "Close"}, {kGerman, "   "}});              // German blank
        addLangText(12, {{kEnglish, "Save"}, {kGerman, " Speichern "}});       // blanks are kept
        addLangText(13, {{kEnglish, " Lead and trail  "}});                     // German Null
        addLangText(14, {{kEnglish, "Russian"}, {kRussian, "Русский"}});
        addLangText(15, {{kGerman, "Nur Deutsch"}});                            // English Null
        addLangText(16, {{kEnglish, "First row"}});
        addLangText(16, {{kEnglish, "Second row"}});                            // never read
        addLangText(17, {{kEnglish, ""}, {kGerman, ""}});
    }
};

struct TitleCase {
    int language;
    int textId;
    const char* expected;
};

TEST_F(LoadTitleStringTest, TextOfTheCurrentLanguageWithTheEnglishFallback)
{
    const TitleCase cases[] = {
        {kEnglish, 10, "Open"},
        {kGerman, 10, "Öffnen"},
        {kItalian, 10, "Apri"},
        {kKorean, 10, "Open"},                    // Null in Korean: English
        {kGerman, 11, "Close"},                   // blanks only: English
        {kGerman, 12, " Speichern "},             // leading and trailing blanks kept
        {kGerman, 13, " Lead and trail  "},       // the English fallback untrimmed too
        {kRussian, 14, "Русский"},                // language texts do use the Russian column
        {kEnglish, 14, "Russian"},
        {kGerman, 15, "Nur Deutsch"},
        {kEnglish, 15, ""},                       // Null English
        {kItalian, 15, ""},
        {kEnglish, 16, "First row"},              // the first row of a number wins
        {kGerman, 17, ""},
        {kEnglish, 999, ""},                      // not in the table
        {kGerman, -1, ""},
        {20, 10, "Open"},                         // a language index beyond the fourteen: English
    };
    for (const TitleCase& c : cases) {
        gLangIndex = static_cast<std::uint8_t>(c.language);
        EXPECT_EQ(LoadTitleString(c.textId), QString::fromUtf8(c.expected))
            << "language " << c.language << ", text " << c.textId;
    }
}

TEST_F(LoadTitleStringTest, WithoutAReferenceDatabaseEveryTextIsEmpty)
{
    gDbSheetInfo.reset();
    EXPECT_EQ(LoadTitleString(10), QString());
}

TEST_F(LoadTitleStringTest, AReferenceDatabaseWithoutTheTableGivesEmptyTexts)
{
    gDbSheetInfo->execute(QStringLiteral("DROP TABLE lang_table"));
    ResetLanguageCache();
    EXPECT_EQ(LoadTitleString(10), QString());
}

TEST_F(LoadTitleStringTest, AnotherReferenceDatabaseIsReadAnew)
{
    EXPECT_EQ(LoadTitleString(10), QStringLiteral("Open"));
    QTemporaryDir other;
    auto db = db::Database::create(other.filePath(QStringLiteral("other.mdb")));
    db->createTable({QStringLiteral("lang_table"),
                     {{QStringLiteral("lang_id"), db::FieldType::Integer}, {QStringLiteral("english"), db::FieldType::Text, 255}}});
    db->execute(QStringLiteral("INSERT INTO lang_table VALUES (10, 'Opened elsewhere')"));
    gDbSheetInfo = std::move(db);
    EXPECT_EQ(LoadTitleString(10), QStringLiteral("Opened elsewhere"));
}

TEST_F(LoadTitleStringTest, OneTableAnswersForAnyLanguageOnItsOwn)
{
    // The start-up's one-off lookup, before gLangIndex is set.
    const LanguageTexts texts = LanguageTexts::readFrom(*gDbSheetInfo);
    EXPECT_EQ(texts.text(10, kItalian), QStringLiteral("Apri"));
    EXPECT_EQ(texts.text(11, kGerman), QStringLiteral("Close"));
    EXPECT_EQ(texts.text(999, kEnglish), QString());
}

TEST(LanguageColumn, FourteenColumnsInTheOrderOfTheLanguageIndex)
{
    const char* expected[] = {"english", "korean", "german", "portuguese", "norwegian", "danish", "dutch",
                              "italian", "spanish", "sweden", "spain_us", "french", "finnish", "russian"};
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_EQ(LanguageColumn(i), QLatin1String(expected[i])) << i;
    EXPECT_EQ(LanguageColumn(14), QStringLiteral("english"));
    EXPECT_EQ(LanguageColumn(-1), QStringLiteral("english"));
}

// GetTreeText: the title of a wire item, the last applicable row winning.
class TreeTextTest : public ReferenceFixture {
protected:
    void SetUp() override
    {
        ReferenceFixture::SetUp();
        gCountryId = 1;
        gDbVersion = 411;
        addTreeRow(5, kEverywhere, {{kEnglish, "500 Earlier"}});
        addTreeRow(5, kEverywhere, {{kEnglish, "500 Later"}, {kGerman, "500 Später"}});
        addTreeRow(6, kEverywhere, {{kEnglish, "600 Applies"}});
        addTreeRow(6, kNowhere, {{kEnglish, "600 Not here"}});
        addTreeRow(7, kNowhere, {{kEnglish, "700 Not here"}});
        addTreeRow(8, kEverywhere, {{kEnglish, "800 Blank German"}, {kGerman, "  "}});
        addTreeRow(9, kEverywhere, {{kEnglish, "900 Russian"}, {kRussian, "900 Русский"}});
        // A row whose country string is too short for country 1 does not apply.
        addTreeRow(10, kEverywhere, {{kEnglish, "1000 Long"}});
        addTreeRow(10, QStringLiteral("1"), {{kEnglish, "1000 Short"}});
    }
};

TEST_F(TreeTextTest, LastApplicableRowInTheCurrentLanguage)
{
    const TitleCase cases[] = {
        {kEnglish, 5, "500 Later"},
        {kGerman, 5, "500 Später"},
        {kEnglish, 6, "600 Applies"},       // a later row that does not apply changes nothing
        {kEnglish, 7, ""},                  // no applicable row
        {kGerman, 8, "800 Blank German"},
        {kRussian, 9, "900 Русский"},       // MMC titles use the Russian column
        {kEnglish, 10, "1000 Long"},
        {kEnglish, 11, ""},                 // no row at all
    };
    for (const TitleCase& c : cases) {
        gLangIndex = static_cast<std::uint8_t>(c.language);
        EXPECT_EQ(GetTreeText(c.textId), QString::fromUtf8(c.expected)) << "language " << c.language << ", item " << c.textId;
    }
}

TEST_F(TreeTextTest, WithoutAReferenceDatabaseTheTitleIsEmpty)
{
    gDbSheetInfo.reset();
    EXPECT_EQ(GetTreeText(5), QString());
}

// On one screen in Russian, a language text comes from the Russian column and a value-list
// text from the English one.
TEST_F(ReferenceFixture, RussianReadsLanguageTextsButNotValueLists)
{
    addLangText(2010, {{kEnglish, "Station"}, {kRussian, "Станция"}});
    addItem(900, 1, kEverywhere, {{kEnglish, "On"}, {kRussian, "Вкл"}});
    gLangIndex = kRussian;
    EXPECT_EQ(LoadTitleString(2010), QStringLiteral("Станция"));
    auto rs = itemsOf(900);
    EXPECT_EQ(GetItemText(*rs, 1), QStringLiteral("On"));
}

} // namespace
} // namespace q40::test
