/*
 * Gives a test a small reference database with known rows. SetUp creates three empty tables in a
 * temporary directory and installs the database as gDbSheetInfo; the add helpers insert rows
 * through that global, and TearDown drops the database and puts the saved globals back. Tables and
 * rows keep to one column order, a table's own columns first and then one text column per language
 * index, because the INSERT is positional. A derived SetUp has to call this one before it adds
 * rows.
 */
#pragma once
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"

#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>
#include <map>

namespace q40::test {

// The applicability strings of a fixture row.
inline const QString kEverywhere = QString(64, QLatin1Char('1'));
inline const QString kNowhere = QString(64, QLatin1Char('0'));
inline const QString kAllVersions = QStringLiteral("0000099999");

// Texts of a row by language index; a language left out is Null.
using Texts = std::map<int, QVariant>;

// A small reference database of the three text tables, installed as gDbSheetInfo for the
// test, with the configuration globals put back afterwards.
class ReferenceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed check returns from SetUp here, before gDbSheetInfo is touched.
        ASSERT_TRUE(dir_.isValid());
        auto db = db::Database::create(dir_.filePath(QStringLiteral("SheetInfo_Q40.mdb")));
        db->createTable(withLanguages({QStringLiteral("lang_table"), {{QStringLiteral("lang_id"), db::FieldType::Integer}}}));
        db->createTable(withLanguages({QStringLiteral("TREE_TEXT"),
                                       {{QStringLiteral("msg_id"), db::FieldType::Integer},
                                        {QStringLiteral("mmc_no"), db::FieldType::Integer},
                                        {QStringLiteral("mmc_group"), db::FieldType::Byte},
                                        {QStringLiteral("flag"), db::FieldType::Integer},
                                        {QStringLiteral("country"), db::FieldType::Text, 64},
                                        {QStringLiteral("System"), db::FieldType::Text, 10},
                                        {QStringLiteral("Version"), db::FieldType::Text, 10}}}));
        db->createTable(withLanguages({QStringLiteral("item_select"),
                                       {{QStringLiteral("mmc_no"), db::FieldType::Integer},
                                        {QStringLiteral("text_id"), db::FieldType::Integer},
                                        {QStringLiteral("country"), db::FieldType::Text, 64},
                                        {QStringLiteral("System"), db::FieldType::Text, 10},
                                        {QStringLiteral("Version"), db::FieldType::Text, 10}}}));
        gDbSheetInfo = std::move(db);
        ResetLanguageCache();
    }

    void TearDown() override
    {
        // Released before dir_ is destroyed with the fixture, so the global no longer holds the
        // database when the directory is removed.
        gDbSheetInfo.reset();
        ResetLanguageCache();
        gLangIndex = saved_.langIndex;
        gCountryId = saved_.countryId;
        gSystemIndex = saved_.systemIndex;
        gDbVersion = saved_.dbVersion;
    }

    static void addLangText(int id, const Texts& texts)
    {
        insert(QStringLiteral("lang_table"), {id}, texts);
        ResetLanguageCache();  // the texts are read once per database
    }
    static void addTreeRow(int msgId, const QString& country, const Texts& titles)
    {
        // The values follow the column order of TREE_TEXT in SetUp. The MMC number is derived from
        // the item: item 5 becomes MMC 105, in group 1 with flag 1.
        insert(QStringLiteral("TREE_TEXT"), {msgId, 100 + msgId, 1, 1, country, QStringLiteral("1"), kAllVersions}, titles);
    }
    static void addItem(int mmc, int textId, const QString& country, const Texts& texts)
    {
        insert(QStringLiteral("item_select"), {mmc, textId, country, QStringLiteral("1"), kAllVersions}, texts);
    }

    static std::unique_ptr<db::Recordset> itemsOf(int mmc)
    {
        return gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {mmc});
    }

private:
    static db::TableDef withLanguages(db::TableDef table)
    {
        // LanguageColumn names the columns in index order, the same order in which insert()
        // appends the texts. Changing one loop without the other would put texts under the wrong
        // language.
        for (int lang = 0; lang < kLanguageCount; ++lang)
            table.fields.push_back({LanguageColumn(lang), db::FieldType::Text, 255});
        return table;
    }

    static void insert(const QString& table, QVariantList values, const Texts& texts)
    {
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            const auto it = texts.find(lang);
            // A missing language is stored as Null, not as an empty text, so that tests can tell
            // the two apart.
            values << (it == texts.end() ? QVariant() : it->second);
        }
        QStringList marks;
        // One mark per value: a lang_table row has its id and fourteen languages, so 15 marks.
        for (qsizetype i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        gDbSheetInfo->execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')), values);
    }

    // The initializers read the globals when the fixture object is constructed. Googletest
    // constructs a new one for each test before SetUp runs, so these are the values from before
    // the test changed anything.
    struct Saved {
        std::uint8_t langIndex = gLangIndex;
        std::uint8_t countryId = gCountryId;
        std::uint8_t systemIndex = gSystemIndex;
        int dbVersion = gDbVersion;
    };
    Saved saved_;
    QTemporaryDir dir_;
};

// Language indexes the tests name.
constexpr int kEnglish = 0;
constexpr int kKorean = 1;
constexpr int kGerman = 2;
constexpr int kItalian = 7;
// The last of the fourteen language columns, counted from 0.
constexpr int kRussian = 13;

} // namespace q40::test
