/*
 * Covers both directions of the field-name constants: producing them from a catalogue, and
 * comparing the names a program was built with against loaded data. The first tests look at
 * identifiers, at the header and list text from fieldNameFiles, and at the refusal of two equal
 * identifiers. The later ones build a Names list from the fixture's DataSet and pass its entries
 * to checkFieldNames, first unchanged and then with one entry altered per case.
 */
#include "dbgen/field_names.h"
#include "dbgen/program_field_names.h"
#include "fixture.h"
#include <gtest/gtest.h>
#include <string>

using namespace q40::dbgen;
using q40::test::DataFixture;

namespace {

std::string listed(const Problems& p) { return p.lines().join("\n").toStdString(); }

// The names a program built from `data` would use, as the generated list holds them.
struct Names {
    std::vector<std::string> texts;  // storage for the entries' names
    // The entries point into the strings of texts. A copied Names would still point into the
    // original's strings, so it is used in place.
    std::vector<NamedField> entries;

    explicit Names(const DataSet& data)
    {
        // Template tables come before reference tables, so the last entry, which one case below
        // removes, is a reference field.
        for (const Catalogue* catalogue : {&data.templ.catalogue, &data.reference.catalogue})
            for (const TableSchema& table : catalogue->tables())
                for (size_t i = 0; i < table.fields.size(); ++i) {
                    texts.push_back(table.name.toStdString());
                    texts.push_back(table.fields[i].def.name.toStdString());
                    // The name pointers stay null in this pass: texts is still growing, and a
                    // reallocation would move the strings and leave earlier pointers dangling.
                    entries.push_back({nullptr, nullptr, int(i), table.fields[i].since});
                }
        // Now that texts has its final size, the pointers can be set. Each entry owns two
        // neighbouring strings, so entry 3 uses texts[6] for the table and texts[7] for the field.
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i].table = texts[2 * i].c_str();
            entries[i].field = texts[2 * i + 1].c_str();
        }
    }

    // Returns the entry itself so that a case can alter it. An unknown name throws, so a misspelt
    // case fails instead of testing nothing.
    NamedField& of(const char* table, const char* field)
    {
        for (NamedField& e : entries)
            if (std::string(e.table) == table && std::string(e.field) == field)
                return e;
        throw std::logic_error("no such name");
    }
};

} // namespace

TEST(FieldNames, TableAndFieldNamesBecomeIdentifiers)
{
    // A table name that starts with a digit gets F in front, another gets F_.
    const std::pair<const char*, const char*> tables[] = {{"102", "F102"}, {"20000", "F20000"}, {"file_info", "F_file_info"}};
    for (const auto& [table, ns] : tables)
        EXPECT_EQ(tableNamespace(table), ns);
    // Field names keep their spelling; a C++ keyword takes a trailing "_" (names match without case).
    const std::pair<const char*, const char*> fields[] = {
        {"forward_option", "forward_option"}, {"System_id", "System_id"}, {"Default", "Default"}, {"default", "default_"}, {"index", "index"}, {"table", "table"}, {"new", "new_"}};
    for (const auto& [field, identifier] : fields)
        EXPECT_EQ(fieldIdentifier(field), identifier);
}

TEST(FieldNames, TheHeaderNamesEveryPositionAndTheVersionOfARepurposedField)
{
    Problems problems;
    Catalogue catalogue;
    // name is position 0 and b{1..7} takes 1 to 7, so option lands on 8. It alone has since=,
    // which is what the option_since constant comes from.
    parseCatalogueText("table 820\n    name TEXT(16)\n    b{1..7} BYTE\n    option BYTE since=411\n"
                       "table item_select\n    mmc_no SHORT\n",
                       "820.schema", catalogue, problems);
    const FieldNameFiles files = fieldNameFiles({&catalogue}, problems);
    ASSERT_TRUE(problems.empty()) << listed(problems);
    for (const char* line : {"namespace F820 {", "inline constexpr int name = 0;", "inline constexpr int b7 = 7;",
                             "inline constexpr int option = 8;", "inline constexpr int option_since = 411;",
                             "namespace F_item_select {", "inline constexpr int mmc_no = 0;"})
        EXPECT_TRUE(files.header.contains(line)) << line;
    EXPECT_TRUE(files.list.contains("{\"820\", \"option\", 8, 411},"));
}

TEST(FieldNames, TwoFieldsWithOneIdentifierAreRefused)
{
    Problems problems;
    Catalogue catalogue;
    parseCatalogueText("table t\n    default BYTE\n    default_ BYTE\n", "t.schema", catalogue, problems);
    // The keyword default turns into default_, the spelling the second field already has. Only the
    // reported problem matters here, so the files are dropped.
    fieldNameFiles({&catalogue}, problems);
    EXPECT_TRUE(problems.mentions("field default_ of table t repeats the name F_t::default_")) << listed(problems);
}

TEST(FieldNames, TheNamesOfTheCatalogueFitIt)
{
    const DataFixture f = DataFixture::valid();
    Problems problems;
    const DataSet data = loadDataSet(f.path(), problems);
    Names names(data);
    // Names taken from the same data must agree with it; the altered cases below depend on this.
    checkFieldNames(data, names.entries, problems);
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

// Each case changes one name of a program built from the valid fixture: the check names it.
TEST(FieldNames, ANameThatDoesNotFitIsReported)
{
    struct Case {
        const char* name;
        std::function<void(Names&)> change;
        const char* expected;
    } cases[] = {
        {"a field moved", [](Names& n) { n.of("20000", "passcode").position = 2; },
         "F20000::passcode is position 2 in the program, 1 in table 20000"},
        {"a field renamed", [](Names& n) { n.of("file_info", "country").field = "country_name"; },
         "F_file_info::country_name names a field table file_info lacks"},
        {"a table gone", [](Names& n) { n.of("20000", "mode").table = "20001"; },
         "F20001::mode names a table the catalogue lacks"},
        {"a version differs", [](Names& n) { n.of("20000", "mode").since = 411; },
         "F20000::mode holds its meaning from version 411 in the program, 0 in the catalogue"},
        {"a field without a name", [](Names& n) { n.entries.pop_back(); },
         "has no name in the program"},
    };
    const DataFixture f = DataFixture::valid();
    Problems loading;
    const DataSet data = loadDataSet(f.path(), loading);
    for (const Case& c : cases) {
        // Rebuilt for each case, so one case's change does not reach the next, while the loaded
        // data is shared.
        Names names(data);
        // The changes put string literals or numbers into an entry. Neither texts nor data is
        // touched, so the check compares an altered program with unaltered tables.
        c.change(names);
        Problems problems;
        checkFieldNames(data, names.entries, problems);
        EXPECT_TRUE(problems.mentions(c.expected)) << c.name << "\n got: " << listed(problems);
    }
}
