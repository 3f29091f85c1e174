/*
 * Checks rows of the reference database that the program relies on in the languages a user can
 * choose. Both tests make a start first, because that opens gDbSheetInfo, and then read the texts
 * or the country list from it for one language after another.
 */
#include "startup_fixture.h"

#include "core/applicability.h"
#include "platform/db/database.h"

namespace q40::test {
namespace {

// The languages the user can choose.
constexpr int kSelectable[] = {0, 1, 2, 7, 13};

TEST_F(StartupTest, TheStartUpTextsExistInEverySelectableLanguage)
{
    ASSERT_TRUE(startWithoutWindow());
    const LanguageTexts texts = LanguageTexts::readFrom(*gDbSheetInfo);
    for (int id : {112, 115, 130, 131, 132}) {
        // Language 0 is English and serves as the yardstick for the translations.
        const QString english = texts.text(id, 0);
        EXPECT_FALSE(english.trimmed().isEmpty()) << id;
        for (int language : kSelectable) {
            EXPECT_FALSE(texts.text(id, language).trimmed().isEmpty()) << id << " in " << language;
            // Sentences are translated; names and single words may read the same in a language.
            if (id == 115 || id == 131) {
                EXPECT_TRUE(language == 0 || texts.text(id, language) != english) << id << " in " << language;
            }
        }
    }
}

TEST_F(StartupTest, TheCountryListHoldsCountries0To46EverywhereInEveryLanguage)
{
    ASSERT_TRUE(startWithoutWindow());
    auto countries = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {812});
    EXPECT_EQ(countries->recordCount(), 47);
    // The pairs of country and version vary the configuration, since the list must not depend on
    // it.
    const std::pair<int, int> configurations[] = {{0, 100}, {1, 411}, {46, 245}, {22, 409}};
    for (const auto& [country, version] : configurations) {
        gCountryId = static_cast<std::uint8_t>(country);
        gDbVersion = version;
        for (int language : kSelectable) {
            gLangIndex = static_cast<std::uint8_t>(language);
            QStringList names;
            for (int id = 0; id <= 46; ++id) {
                const QString name = GetItemText(*countries, id);
                EXPECT_FALSE(name.trimmed().isEmpty()) << "country " << id << " in " << language;
                // Looks the name up again and expects the id it came from, which works only while
                // no two countries share a name in that language.
                EXPECT_EQ(GetItemValue(*countries, name, false), id) << name.toStdString();
                names << name;
            }
            // One past the last id gives an empty text, not an error.
            EXPECT_EQ(GetItemText(*countries, 47), QString());
            // removeDuplicates returns how many entries it took out, so 0 means that all 47 names
            // differ.
            EXPECT_EQ(names.removeDuplicates(), 0);
        }
    }
    // The globals outlive the test, so they go back to the values a start gives them.
    gCountryId = 1;
    gDbVersion = 411;
    gLangIndex = 0;
}

} // namespace
} // namespace q40::test
