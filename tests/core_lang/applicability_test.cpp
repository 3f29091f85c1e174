/*
 * Checks which rows apply to a country, system and version, and how value lists turn ids into
 * texts and texts back into ids. The results hang on globals: gCountryId and gDbVersion decide
 * whether a row applies, and gLangIndex picks the text column, so the tests set them before
 * calling. The value-list tests share the rows that SetUp adds, whose order matters where an id or
 * a text occurs twice.
 */
#include "reference_fixture.h"

#include "core/applicability.h"

namespace q40::test {
namespace {

struct ApplicabilityCase {
    const char* what;
    const char* country;
    const char* system;
    const char* version;
    int countryId;
    int dbVersion;
    bool applies;
};

TEST(IsApplicable, CountrySystemAndVersion)
{
    const std::uint8_t savedCountry = gCountryId;
    const int savedVersion = gDbVersion;
    // The country text is a row of flags indexed from 0 by gCountryId: in 0100 only country 1 is
    // set, and a text too short for the country does not apply. The version text is five digits
    // for the first version and five for the last, both included, so 0010000411 covers 100 to 411.
    // A part that is missing or not a number counts 0: 00100 runs from 100 to 0 and matches
    // nothing, and an empty text matches version 0 alone.
    const ApplicabilityCase cases[] = {
        {"first flag 0, country 0", "0100", "1", "0000099999", 0, 411, false},
        {"second flag 1, country 1", "0100", "1", "0000099999", 1, 411, true},
        {"third flag 0, country 2", "0100", "1", "0000099999", 2, 411, false},
        {"too short for country 5", "11", "1", "0000099999", 5, 411, false},
        {"exactly long enough for country 1", "01", "1", "0000099999", 1, 411, true},
        {"empty country", "", "1", "0000099999", 0, 411, false},
        {"flag other than 1", "2222", "1", "0000099999", 1, 411, false},
        {"system flag 0", "1111", "0", "0000099999", 1, 411, false},
        {"empty system", "1111", "", "0000099999", 1, 411, false},
        {"system flag 1 among others", "1111", "1000000000", "0000099999", 1, 411, true},
        {"range 1.00-4.11 at 1.00", "1111", "1", "0010000411", 1, 100, true},
        {"range 1.00-4.11 at 4.11", "1111", "1", "0010000411", 1, 411, true},
        {"range 1.00-4.11 at 0.99", "1111", "1", "0010000411", 1, 99, false},
        {"range 1.00-4.11 at 4.12", "1111", "1", "0010000411", 1, 412, false},
        {"empty version at 0", "1111", "1", "", 1, 0, true},
        {"empty version at 1.00", "1111", "1", "", 1, 100, false},
        {"empty version at 4.11", "1111", "1", "", 1, 411, false},
        {"first part only", "1111", "1", "00100", 1, 100, false},
        {"non-numeric first part counts 0", "1111", "1", "abcde00411", 1, 0, true},
        {"non-numeric first part counts 0, at 4.11", "1111", "1", "abcde00411", 1, 411, true},
        {"non-numeric last part counts 0", "1111", "1", "00000xxxxx", 1, 100, false},
    };
    for (const ApplicabilityCase& c : cases) {
        gCountryId = static_cast<std::uint8_t>(c.countryId);
        gDbVersion = c.dbVersion;
        EXPECT_EQ(IsApplicable(QString::fromLatin1(c.country), QString::fromLatin1(c.system), QString::fromLatin1(c.version)),
                  c.applies)
            << c.what;
    }
    // The globals outlive the test, so the values found at the start are put back.
    gCountryId = savedCountry;
    gDbVersion = savedVersion;
}

TEST(SetCurrentDbVersion, OldVersionsSelectTheRowsOfTheVersionTheyShare)
{
    const int savedVersion = gDbVersion;
    // Versions that share rows are stored as one of them, which can lie below or above the given
    // one: 234 becomes 100 and 242 becomes 241, but 240 goes up to 241.
    const std::pair<int, int> cases[] = {
        {0, 100},
        {100, 100},
        {234, 100},
        {235, 235},
        {240, 241},
        {241, 241},
        {242, 241},
        {245, 245},
        {409, 409},
        {411, 411},
    };
    for (const auto& [given, stored] : cases) {
        SetCurrentDbVersion(given);
        EXPECT_EQ(gDbVersion, stored) << "version " << given;
    }
    gDbVersion = savedVersion;
}

// The value-list lookups over item_select rows of one MMC.
class ValueListTest : public ReferenceFixture {
protected:
    static constexpr int kMmc = 900;

    void SetUp() override
    {
        ReferenceFixture::SetUp();
        // Whether a row applies is judged by these two, so they are fixed here rather than left as
        // an earlier test had them.
        gCountryId = 1;
        gDbVersion = 411;
        addItem(kMmc, 1, kNowhere, {{kEnglish, "Wrong"}});  // the first row of id 1 does not apply
        addItem(kMmc, 1, kEverywhere, {{kEnglish, "Right"}});
        addItem(kMmc, 2, kEverywhere, {{kEnglish, "Two"}, {kGerman, "Zwei"}, {kRussian, "Два"}});
        addItem(kMmc, 3, kEverywhere, {{kEnglish, "Three"}, {kGerman, "   "}});
        addItem(kMmc, 4, kEverywhere, {{kGerman, "Vier"}});  // English Null
        addItem(kMmc, 5, kEverywhere, {{kEnglish, " Padded "}});
        addItem(kMmc, 6, kEverywhere, {{kEnglish, "Don't care"}, {kGerman, "Egal's"}});
        // Matches in German but does not apply; the English column would match id 9.
        addItem(kMmc, 8, kNowhere, {{kEnglish, "Eight"}, {kGerman, "Acht"}});
        addItem(kMmc, 9, kEverywhere, {{kEnglish, "Acht"}, {kGerman, "Neun"}});
        // The same text twice: the first row does not apply, the second does.
        addItem(kMmc, 10, kNowhere, {{kEnglish, "Ten"}});
        addItem(kMmc, 11, kEverywhere, {{kEnglish, "Ten"}});
        // This row lies outside the MMC under test, to show that a lookup stays within the
        // recordset it is handed.
        addItem(kMmc + 1, 12, kEverywhere, {{kEnglish, "Other MMC"}});
    }
};

struct ItemTextCase {
    int language;
    int textId;
    const char* expected;
};

TEST_F(ValueListTest, GetItemTextTakesTheFirstApplicableRow)
{
    // The language falls back within the row: Null, blank, Russian and an index without a column
    // all give its English text. English has nothing to fall back on, so id 4 is empty in English
    // although it has a German text.
    const ItemTextCase cases[] = {
        {kEnglish, 1, "Right"},      // an inapplicable first row is skipped
        {kEnglish, 2, "Two"},
        {kGerman, 2, "Zwei"},
        {kItalian, 2, "Two"},        // Null in Italian: English
        {kRussian, 2, "Two"},        // value lists show English in Russian
        {kGerman, 3, "Three"},       // blank: English
        {kEnglish, 4, ""},           // Null English is an error: the empty text
        {kGerman, 4, "Vier"},
        {kEnglish, 5, " Padded "},   // untrimmed
        {kGerman, 6, "Egal's"},
        {kEnglish, 7, ""},           // no row
        {kEnglish, 12, ""},          // a row of another MMC is not in the set
        {20, 2, "Two"},              // a language index beyond the fourteen: English
    };
    auto rs = itemsOf(kMmc);
    for (const ItemTextCase& c : cases) {
        gLangIndex = static_cast<std::uint8_t>(c.language);
        EXPECT_EQ(GetItemText(*rs, c.textId), QString::fromUtf8(c.expected)) << "language " << c.language << ", id " << c.textId;
    }
}

TEST_F(ValueListTest, GetItemBaseTextIsTheTrimmedEnglishText)
{
    // Unlike in GetItemText, the current language plays no part, so id 4 is empty even in German,
    // and the blanks around Padded go.
    const ItemTextCase cases[] = {
        {kGerman, 2, "Two"},
        {kEnglish, 5, "Padded"},
        {kEnglish, 1, "Right"},
        {kGerman, 4, ""},
        {kEnglish, 7, ""},
    };
    auto rs = itemsOf(kMmc);
    for (const ItemTextCase& c : cases) {
        gLangIndex = static_cast<std::uint8_t>(c.language);
        EXPECT_EQ(GetItemBaseText(*rs, c.textId), QString::fromUtf8(c.expected)) << "language " << c.language << ", id " << c.textId;
    }
}

// One lookup from text to id; sixteenBit picks the value that means not found, 32767 when set and
// 255 otherwise.
struct ItemValueCase {
    const char* what;
    int language;
    const char* text;
    bool sixteenBit;
    int expected;
};

TEST_F(ValueListTest, GetItemValueFindsTheIdOfATextWithTheEnglishFallback)
{
    // The current language's column is searched first, and English only if the text is not there
    // at all. In German, Acht is found in id 8, which does not apply, so the answer is 255 though
    // id 9 has it in English. Within one column a later row can still win: Ten passes over id 10
    // and gives 11. Case is ignored but blanks count, so the trimmed text from GetItemBaseText
    // does not lead back to id 5.
    const ItemValueCase cases[] = {
        {"current language", kGerman, "Zwei", false, 2},
        {"without regard to case", kGerman, "zWEI", false, 2},
        {"only in English while German", kGerman, "Two", false, 2},
        {"nowhere, byte field", kGerman, "Nowhere", false, 255},
        {"nowhere, 16-bit field", kGerman, "Nowhere", true, 32767},
        {"Russian matches English only", kRussian, "Два", false, 255},
        {"Russian by its English text", kRussian, "Two", true, 2},
        {"apostrophe", kEnglish, "Don't care", false, 6},
        {"apostrophe in German", kGerman, "Egal's", false, 6},
        {"criterion-like text", kEnglish, "x' or 'a'='a", false, 255},
        {"first row of the text does not apply", kEnglish, "Ten", false, 11},
        {"inapplicable match in German: English not tried", kGerman, "Acht", false, 255},
        {"the same text in English", kEnglish, "Acht", false, 9},
        {"text of an inapplicable row only", kEnglish, "Wrong", true, 32767},
        {"padded text must match whole", kEnglish, "Padded", false, 255},
        {"padded text as stored", kEnglish, " Padded ", false, 5},
        {"empty text", kEnglish, "", false, 255},
    };
    auto rs = itemsOf(kMmc);
    for (const ItemValueCase& c : cases) {
        gLangIndex = static_cast<std::uint8_t>(c.language);
        EXPECT_EQ(GetItemValue(*rs, QString::fromUtf8(c.text), c.sixteenBit), c.expected) << c.what;
    }
}

TEST_F(ValueListTest, GetFieldTextReadsTheCurrentRowByTheValueListRule)
{
    auto rs = itemsOf(kMmc);
    rs->findFirst(db::Criteria::eq(QStringLiteral("text_id"), 2));
    ASSERT_FALSE(rs->noMatch());
    const ItemTextCase cases[] = {{kGerman, 2, "Zwei"}, {kRussian, 2, "Two"}, {kItalian, 2, "Two"}};
    // textId is not read in this loop: the recordset stays on the row found above, and only the
    // language changes.
    for (const ItemTextCase& c : cases) {
        gLangIndex = static_cast<std::uint8_t>(c.language);
        EXPECT_EQ(GetFieldText(*rs), QString::fromUtf8(c.expected)) << "language " << c.language;
    }

    gLangIndex = kEnglish;
    rs->findFirst(db::Criteria::eq(QStringLiteral("text_id"), 4));
    EXPECT_EQ(GetFieldText(*rs), QString()) << "Null English";
    // Stepping past the last row leaves no current row, for which the text is empty.
    rs->moveLast();
    rs->moveNext();
    EXPECT_EQ(GetFieldText(*rs), QString()) << "no current row";
}

TEST_F(ValueListTest, ValueListColumnIsEnglishForRussian)
{
    // The lookups above agree with this choice: with Russian current they show and find the
    // English text of id 2, not the Russian one.
    const std::pair<int, const char*> cases[] = {{kEnglish, "english"}, {kGerman, "german"}, {kItalian, "italian"}, {kRussian, "english"}, {20, "english"}};
    for (const auto& [language, column] : cases) {
        gLangIndex = static_cast<std::uint8_t>(language);
        EXPECT_EQ(ValueListColumn(), QLatin1String(column)) << language;
    }
}

} // namespace
} // namespace q40::test
