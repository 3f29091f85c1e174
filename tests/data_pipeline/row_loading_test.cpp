/*
 * Checks what loadDataSet() makes of row files: defaults, Null and escapes, translations, row
 * order and the problems it reports. The tests start from DataFixture::valid(), add or overwrite
 * files, and hand the folder to load(), which returns the data together with its problems. Tests
 * of good input first check that the problem list is empty and print it through listed() if it is
 * not. Table-driven cases at the end add one faulty file at a time.
 */
#include "dbgen/data_set.h"
#include "fixture.h"
#include <gtest/gtest.h>

using namespace q40::dbgen;
using q40::test::DataFixture;

namespace {

struct Loaded {
    Problems problems;
    DataSet data;
};

Loaded load(const DataFixture& f)
{
    Loaded l;
    l.data = loadDataSet(f.path(), l.problems);
    return l;
}

std::string listed(const Problems& p) { return p.lines().join("\n").toStdString(); }

} // namespace

TEST(RowLoading, MissingColumnsTakeDefaultsAndLanguagesTakeEnglish)
{
    DataFixture f = DataFixture::valid();
    const Loaded l = load(f);
    ASSERT_TRUE(l.problems.empty()) << listed(l.problems);

    // The first row comes from 724.tsv, which names just mmc_no, text_id and english. The country,
    // System, Version and german values checked below are therefore all filled in by the loader.
    const std::vector<RowRef> countries = l.data.reference.rowsOf("item_select");
    ASSERT_FALSE(countries.empty());
    const RowRef& first = countries.front();
    EXPECT_EQ(first.text("country"), QString(64, '1'));
    EXPECT_EQ(first.text("System"), "1111111111");
    EXPECT_EQ(first.text("Version"), "0000099999");
    EXPECT_EQ(first.text("german"), first.text("english"));

    const std::vector<RowRef> ids = l.data.templ.rowsOf("20000");
    EXPECT_TRUE(ids.empty());  // a table without a row folder exists, empty
    // An empty row list does not show whether the table itself is there, so the pointer is checked
    // as well.
    ASSERT_NE(l.data.templ.table("20000"), nullptr);
}

TEST(RowLoading, NullEscapesAndEmptyCells)
{
    DataFixture f = DataFixture::valid();
    // The doubled backslashes are C++ spelling; the file holds a single one. In the last row the
    // escape inside a\tb is part of the cell, while the real tabs separate cells, so the row still
    // has three.
    f.write("template/20000/id.tsv", "System_id\tpasscode\tmode\n"
                                     "128\t\\N\t\n"
                                     "\t\t2\n"
                                     "# a comment line\n"
                                     "7\ta\\tb\t\\N\n");
    f.write("reference/lang_table/texts.tsv", "lang_id\tenglish\tgerman\n"
                                              "0\tline one\\nline two\t\n"
                                              "1\t\\#1 and \\\\\t\\N\n");
    const Loaded l = load(f);
    ASSERT_TRUE(l.problems.empty()) << listed(l.problems);

    const std::vector<RowRef> rows = l.data.templ.rowsOf("20000");
    // Four lines follow the header, but the comment line makes no row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].number("System_id"), 128);
    EXPECT_TRUE(rows[0].isNull("passcode"));   // \N
    // The schema gives mode a default of 1. It stands in for a column the file leaves out, not for
    // a cell that is there and empty.
    EXPECT_TRUE(rows[0].isNull("mode"));       // empty numeric cell: Null, not the default
    EXPECT_TRUE(rows[1].isNull("System_id"));
    // Row 1 has two empty cells with different results: Null in the BYTE column and an empty text
    // in the TEXT column.
    EXPECT_EQ(rows[1].value("passcode"), QVariant(QString("")));  // empty text cell
    EXPECT_EQ(rows[2].text("passcode"), "a\tb");

    const std::vector<RowRef> texts = l.data.reference.rowsOf("lang_table");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text("english"), "line one\nline two");
    EXPECT_EQ(texts[0].text("german"), "line one\nline two");  // empty language cell: English
    EXPECT_EQ(texts[1].text("english"), "#1 and \\");
    EXPECT_TRUE(texts[1].isNull("german"));  // \N is kept as Null
}

TEST(RowLoading, AByteOrderMarkIsNotPartOfTheFirstColumnName)
{
    DataFixture f = DataFixture::valid();
    // This overwrites texts.tsv, hence the single row expected below. If the mark stayed in the
    // header, the first column would not be called lang_id and the key column would be missing.
    f.write("reference/lang_table/texts.tsv", QString(QChar(0xFEFF)) + "lang_id\tenglish\n0\t&File\n");
    const Loaded l = load(f);
    EXPECT_TRUE(l.problems.empty()) << listed(l.problems);
    EXPECT_EQ(l.data.reference.rowsOf("lang_table").size(), 1u);
}

TEST(RowLoading, TranslationFilesFillTheirColumnsByKey)
{
    DataFixture f = DataFixture::valid();
    // german.tsv sorts before texts.tsv, so its rows are read ahead of the rows they translate.
    // Matching has to go by lang_id and cannot depend on file order.
    f.write("reference/lang_table/german.tsv", "lang_id\tgerman\n0\t&Datei\n1\t\n");
    // The key of item_select has two columns, and both are needed to find the row: 812 alone would
    // fit International as well as Argentina.
    f.write("reference/item_select/812.de.tsv", "mmc_no\ttext_id\tgerman\n812\t1\tArgentinien\n");
    const Loaded l = load(f);
    ASSERT_TRUE(l.problems.empty()) << listed(l.problems);

    const std::vector<RowRef> texts = l.data.reference.rowsOf("lang_table");
    EXPECT_EQ(texts[0].text("german"), "&Datei");
    EXPECT_EQ(texts[1].text("german"), "&Link");  // left empty in the translation: English
    // The checks inside the loop run only if the row is found; without this flag a missing row
    // would pass unnoticed.
    bool seen = false;
    for (const RowRef& r : l.data.reference.rowsOf("item_select"))
        if (r.number("mmc_no") == 812 && r.number("text_id") == 1) {
            EXPECT_EQ(r.text("german"), "Argentinien");
            EXPECT_EQ(r.text("english"), "Argentina");
            seen = true;
        }
    EXPECT_TRUE(seen);
}

TEST(RowLoading, RowsKeepFileAndLineOrder)
{
    DataFixture f = DataFixture::valid();
    // The keys 7, 5, 6 are out of order on purpose of the check: sorting by lang_id would put the
    // two rows of texts.tsv, 0 and 1, first.
    f.write("reference/lang_table/a.tsv", "lang_id\tenglish\n7\tfirst\n5\tsecond\n");
    f.write("reference/lang_table/b.tsv", "lang_id\tenglish\n6\tthird\n");
    const Loaded l = load(f);
    ASSERT_TRUE(l.problems.empty()) << listed(l.problems);
    QStringList order;
    for (const RowRef& r : l.data.reference.rowsOf("lang_table"))
        order << r.text("english");
    // a.tsv, b.tsv, texts.tsv: file names in order, then lines
    EXPECT_EQ(order, (QStringList{"first", "second", "third", "&File", "&Link"}));
}

TEST(RowLoading, ReportsStructuralProblemsWithTheirPlace)
{
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"reference/lang_table/x.tsv", "lang_id\tenglish\tcolour\n9\tx\tred\n", "field 'colour' does not exist in table lang_table"},
        {"reference/lang_table/x.tsv", "lang_id\tenglish\n70000\tx\n", "reference/lang_table/x.tsv:2"},
        {"reference/lang_table/x.tsv", "lang_id\tenglish\n70000\tx\n", "does not fit SHORT"},
        {"reference/port_info/x.tsv", "syskind\tcabinet\n1\t300\n", "does not fit BYTE"},
        {"reference/port_info/x.tsv", "syskind\tgrp_name\n1\tA-NAME-THAT-IS-FAR-TOO-LONG-FOR-IT\n", "does not fit TEXT(30)"},
        {"reference/lang_table/x.tsv", "lang_id\tenglish\n9\tx\ty\n", "3 cells, but the header names 2 columns"},
        {"reference/lang_table/x.tsv", "lang_id\tenglish\n9\tbad \\q escape\n", "unknown escape"},
        {"reference/lang_table/x.tsv", "english\nno key\n", "must give its key column 'lang_id'"},
        {"reference/lang_table/x.tsv", "lang_id\tgerman\n99\tNirgends\n", "translation for a row that lang_table does not have"},
        {"reference/colours/x.tsv", "a\n1\n", "no table 'colours'"},
        {"reference/lang_table/notes.txt", "hello\n", "is not a .tsv row file"},
        {"template/file_info/x.tsv", "db_version\tcountry_id\n411\t999\n", "does not fit BYTE"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the x.tsv of one case out of the next.
        DataFixture f = DataFixture::valid();
        f.write(c.file, c.text);
        const Loaded l = load(f);
        // The expected words need only appear among the problems; further problems caused by the
        // same file do not fail the case.
        EXPECT_TRUE(l.problems.mentions(c.expected)) << c.file << ": " << c.text << "\n got: " << listed(l.problems);
    }
}
