/*
 * Runs checkDataFolder on a folder of schema and TSV files and looks at the problems it reports.
 * DataFixture::valid() supplies a small folder that passes; a test edits files in it, then runs
 * the check, so the edits must come first. The Breakage table drives one parameterised test, in
 * which each entry makes one edit and names the message it must cause. The plain tests cover the
 * two unbroken data folders, arrangements close to a fault that must still be accepted, and a
 * widespread fault that must be reported once.
 */
#include "dbgen/data_check.h"
#include "fixture.h"
#include <gtest/gtest.h>
#include "common/test_paths.h"

using namespace q40::dbgen;
using q40::test::DataFixture;
using q40::test::tsv;

namespace {

std::string listed(const Problems& p) { return p.lines().join("\n").toStdString(); }

// Paths are relative to the fixture's folder. The replacements further down quote the opening
// columns of rows in these files, tabs included, so a change to the fixture's rows has to be
// carried over to them.
const QString kPorts = "reference/port_info/ports.tsv";
const QString kGroups = "reference/item_select/724.tsv";
const QString kTree = "reference/TREE_TEXT/100.tsv";
const QString kCards = "reference/card_define/cards.tsv";
const QString kNetworkTable = "schema/config/820.schema";

// A table whose field 8 the conversion to V4.11 re-sets: older files hold another value there.
QString networkTable(const QString& field8Options)
{
    // name and entry_no take positions 0 and 1 and b{2..7} takes 2 to 7, which puts option at 8
    // and text at 9. A line added or dropped before option would move it away from the field that
    // the conversion re-sets.
    return "table 820\n    name TEXT(16)\n    entry_no SHORT\n    b{2..7} BYTE\n    option BYTE " + field8Options + "\n    text TEXT(16)\n";
}

} // namespace

TEST(DataCheck, TheValidFixturePasses)
{
    const DataFixture f = DataFixture::valid();
    // The breakage cases rest on this result: if the untouched fixture already had problems, a
    // message found after an edit would not show that the edit caused it.
    const Problems problems = checkDataFolder(f.path());
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(DataCheck, TheRepositoryDataPasses)
{
    // The same check runs on the data folder of the source tree, so an edit to the shipped tables
    // that breaks a rule fails here.
    const Problems problems = checkDataFolder(q40::test::sourceDir() + "/data");
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

// Each case breaks the valid fixture in one place; the check must fail and say why.
struct Breakage {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(DataFixture&)> apply;
    // A fragment of the message. Where it includes the countries and versions in brackets, the
    // reported extent is tested as well.
    const char* expected;
};

// GoogleTest finds this overload through the namespace of Breakage, so the two must stay together.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class DataCheckFails : public testing::TestWithParam<Breakage> {};

TEST_P(DataCheckFails, AndNamesTheFault)
{
    DataFixture f = DataFixture::valid();
    GetParam().apply(f);
    // The check runs on the edited folder. An edit may cause further problems besides the expected
    // one, so the test asks only whether the expected text is among them.
    const Problems problems = checkDataFolder(f.path());
    EXPECT_TRUE(problems.mentions(GetParam().expected)) << "got:\n"
                                                        << listed(problems);
}

// Port rows carry Start, End and Count in columns four to six, with Count = End - Start + 1. Edits
// that move an end adjust Count too (503-693 is 191 ports), so the rule under test is broken
// rather than the count rule. Version is two five-digit bounds: 0041099999 means from V4.10 on,
// 0000000409 up to V4.09. A country string has one flag per country, starting at country 0, so
// turning card 49's 01 into 11 adds country 0.
const Breakage kBreakages[] = {
    {"TwoValueListTextsOfOneMmcAreEqual",
     [](DataFixture& f) { f.append(kGroups, "724\t8\tcabinet-1\n"); },  // case does not matter
     "text_id 8 and text_id 0"},
    {"EqualTextsInOneTranslatedLanguage",
     [](DataFixture& f) { f.write("reference/item_select/812.de.tsv", "mmc_no\ttext_id\tgerman\n812\t0\tLand\n812\t1\tLand\n"); },
     "both read 'Land' in german"},
    {"ATextIsLongerThanItsField",
     [](DataFixture& f) { f.append(kTree, "3\t102\t1\t15\t102 " + QString(100, 'x') + "\n"); },
     "does not fit TEXT(100)"},
    {"AByteFieldHoldsTooMuch",
     [](DataFixture& f) { f.append(kTree, "3\t102\t300\t15\t102 Forward\n"); },
     "TREE_TEXT.mmc_group: 300 does not fit BYTE"},
    {"AFieldIsNotInTheCatalogue",
     [](DataFixture& f) { f.write("reference/lang_table/x.tsv", "lang_id\tenglish\tklingon\n5\tx\ty\n"); },
     "field 'klingon' does not exist"},
    {"TheFeatureBlockStartsElsewhere",
     [](DataFixture& f) { f.replace(kPorts, "1\t255\t255\t502\t693\t192", "1\t255\t255\t503\t693\t191"); },
     "no feature block (Device 208) starts at port 502 (countries 0-46, V4.10-V4.11)"},
    {"APhysicalRangeRunsPastTheLastStationPort",
     [](DataFixture& f) { f.append(kPorts, "1\t1\t1\t160\t238\t79\t255\tCABINET-2\t0041099999\n"); },
     "ends above port 237"},
    {"CabinetTwoDoesNotStartAt136",
     [](DataFixture& f) { f.replace(kPorts, "1\t1\t0\t136\t159\t24", "1\t1\t0\t137\t159\t23"); },
     "slot 0 of cabinet 1 starts at 137, not at 136"},
    {"TheGroupPortsStartElsewhere",
     [](DataFixture& f) { f.replace(kPorts, "1\t255\t255\t752\t791\t40", "1\t255\t255\t750\t791\t42"); },
     "no range starts at port 752 (the groups of MMC 601) (countries 0-46, V1.00-V4.09)"},
    {"TheMmc824BlockIsShort",
     [](DataFixture& f) { f.replace(kPorts, "1\t255\t255\t694\t792\t99", "1\t255\t255\t694\t790\t97"); },
     "no range spans the MMC 824 block 694-792"},
    {"PickPortsOutsideTheFeatureBlock",
     [](DataFixture& f) {
         // The block still starts at 502 and Count matches 502-600, but its end drops from 693 to
         // 600, which leaves port 656 outside.
         f.replace(kPorts, "1\t255\t255\t502\t693\t192\t208", "1\t255\t255\t502\t600\t99\t208");
     },
     "pick port 656 lies outside the feature block"},
    {"TwoRangesOverlap",
     [](DataFixture& f) { f.append(kPorts, "1\t2\t1\t245\t250\t6\t55\tVIRTUAL-EXT\t0041099999\n"); },
     "overlap"},
    {"ACountDisagreesWithItsRange",
     [](DataFixture& f) { f.replace(kPorts, "1\t0\t0\t0\t23\t24", "1\t0\t0\t0\t23\t20"); },
     "Count 20 differs from the 24 ports of 0-23"},
    {"AClassRowHoldsPorts",
     [](DataFixture& f) { f.append(kPorts, "1\t200\t255\t1100\t1101\t2\t208\tFEATURE\t0000099999\n"); },
     "class row (cabinet 200) must hold no ports"},
    {"NoVirtualExtensionsBeforeV410",
     [](DataFixture& f) { f.replace(kPorts, "VIRTUAL-EXT\t0000000409", "VIRTUAL-X\t0000000409"); },
     "no VIRTUAL-EXT range (countries 0-46, V1.00-V4.09)"},
    {"ACardIsOfferedWhereThePortSheetsLeaveItsPortsOut",
     [](DataFixture& f) { f.replace(kCards, "49\t16DLI\t2\t01", "49\t16DLI\t2\t11"); },
     "card 49 is offered where the port sheets leave its ports out (countries 0, V1.00-V4.11)"},
    {"ACardHasNoNameWhereItIsNotOffered",
     [](DataFixture& f) { f.replace(kCards, "49\t16DLI\t0\t10", "49\t16DLI\t0\t00"); },
     "card 49 has no row that applies (countries 0, V1.00-V4.11)"},
    {"AGroupNameIsNoPortGroup",
     [](DataFixture& f) { f.append(kGroups, "724\t8\tNOWHERE\n"); },
     "group 'NOWHERE' (text_id 8) is no grp_name of port_info"},
    {"AGroupNameLacksRangesInSomeVersions",
     [](DataFixture& f) {
         // Renaming the group on this row takes the range away from IP-PHONE. The expected message
         // covers only V4.10-V4.11, so the name must still be served in the earlier versions.
         f.replace(kPorts, "1\t2\t4\t272\t279\t8\t69\tIP-PHONE", "1\t2\t4\t272\t279\t8\t69\tIP-PHONE-NEW");
     },
     "group 'IP-PHONE' (text_id 3) has no port_info range that applies (countries 0-46, V4.10-V4.11)"},
    {"ATreeTitleDoesNotBeginWithItsNumber",
     [](DataFixture& f) { f.append(kTree, "3\t102\t1\t15\tForward 102\n"); },
     "does not begin with its MMC number 102"},
    {"ATreeTitleBeginsWithALongerNumber",
     [](DataFixture& f) { f.append(kTree, "3\t102\t1\t15\t1020 Forward\n"); },
     "does not begin with its MMC number 102"},
    {"ATranslatedTreeTitleDoesNotBeginWithItsNumber",
     [](DataFixture& f) { f.write("reference/TREE_TEXT/de.tsv", "mmc_no\tmsg_id\tgerman\n100\t1\tStationstyp 100\n"); },
     "the german title 'Stationstyp 100' does not begin"},
    {"AnApplicabilityVersionIsMalformed",
     [](DataFixture& f) { f.write("reference/item_select/9.tsv", "mmc_no\ttext_id\tVersion\tenglish\n9\t0\t00410-0411\tx\n"); },
     "must be ten digits"},
    {"AnApplicabilityStringIsPadded",
     [](DataFixture& f) { f.write("reference/item_select/9.tsv", "mmc_no\ttext_id\tcountry\tenglish\n9\t0\t 11\tx\n"); },
     "has blanks around it"},
    {"ATextNumberIsGivenTwice",
     [](DataFixture& f) { f.append("reference/lang_table/texts.tsv", "0\tFile again\n"); },
     "text 0 is already given"},
    {"AnMmcOfTheTreeHasNoLayout",
     [](DataFixture& f) { f.write("reference/sheet_draw/100.tsv", "mmc_no\tfixed_rows\n100\t1\n"); },
     "MMC 101 has no sheet_draw row"},
    {"ALayoutIsMissingForSomeCountries",
     [](DataFixture& f) {
         // MMC 101's layout leaves out country 1
         f.write("reference/sheet_draw/100.tsv",
                 "mmc_no\tfixed_rows\tcountry\n100\t1\t" + QString(64, '1') + "\n101\t1\t10" + QString(62, '1') + "\n");
     },
     "MMC 101 has no sheet_draw row (countries 1, V1.00-V4.11)"},
    {"AWireItemOfTheTreeHasNoLayout",
     [](DataFixture& f) {
         // Declaring table 101 in the configuration catalogue is what makes a wire layout for MMC
         // 101 necessary; without this line the missing row would be accepted.
         f.write("schema/config/100.schema", "table 101\n    port_no SHORT\n");
         // One row is enough to switch the db_info check on, and it leaves item 2 as the one
         // without a layout.
         f.write("reference/db_info/1.tsv", "msg_id\ttable\tfield_count\trecord_length\n1\t20000\t3\t6\n");
     },
     "wire item 2 (MMC 101) has no db_info row"},
    {"AFieldTheConversionReSetsDoesNotSayItsVersion",
     [](DataFixture& f) { f.write(kNetworkTable, networkTable("")); },
     "field 8 (option) of table 820 is re-set by the conversion to V4.11 and holds another value in older files: "
     "declare since=411"},
    {"AFieldSaysAnotherVersionThanItsReSetting",
     [](DataFixture& f) { f.write(kNetworkTable, networkTable("since=269")); },
     "declare since=411"},
    {"AFieldSaysAVersionNoStepReCreatesItAt",
     [](DataFixture& f) { f.write("schema/config/100.schema", "table 101\n    port_no SHORT\n    passcode TEXT(4) since=300\n"); },
     "field 1 (passcode) of table 101 says since=300, but no conversion step re-creates it at V3.00"},
    {"AWireLayoutNamesAnUnknownTable",
     [](DataFixture& f) {
         // Item 2 keeps table 20000, which the catalogue has, so the fault lies in item 1 alone.
         // 724 is an MMC number in item_select, not a configuration table.
         f.write("reference/db_info/1.tsv", "msg_id\ttable\tfield_count\trecord_length\n1\t724\t3\t6\n2\t20000\t3\t6\n");
     },
     "names table 724, which the configuration catalogue lacks"},
};

// The generator puts the entry's name in place of GoogleTest's running number, so a failure reads
// DataCheckFails.AndNamesTheFault/TwoRangesOverlap.
INSTANTIATE_TEST_SUITE_P(Breakages, DataCheckFails, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

TEST(DataCheck, LayoutAndWireChecksPassWhenEveryMmcHasItsRows)
{
    // (The valid fixture has a tree but neither sheet_draw nor db_info rows: while a table is
    // empty its check is skipped, so TheValidFixturePasses covers that side.)
    DataFixture f = DataFixture::valid();
    // The tree's MMCs 100 and 101 are wire items 1 and 2. Both get a row in each of the two
    // tables, so the checks run and find nothing amiss.
    f.write("reference/sheet_draw/100.tsv", "mmc_no\tfixed_rows\n100\t1\n101\t1\n");
    f.write("reference/db_info/1.tsv", "msg_id\ttable\tfield_count\trecord_length\n1\t20000\t3\t6\n2\t20000\t3\t6\n");
    const Problems problems = checkDataFolder(f.path());
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(DataCheck, FieldsSayTheVersionTheirMeaningStartsAt)
{
    // Field 8 re-set at V4.11 and field 9 added at V2.69: both may say so; only the first must.
    for (const QString& lastField : {QString("text TEXT(16)"), QString("text TEXT(16) since=269")}) {
        DataFixture f = DataFixture::valid();
        // The search text includes the field's name, so name TEXT(16) stays as it is. The first
        // round swaps the last line for itself, the second adds since=269 to field 9.
        f.write(kNetworkTable, networkTable("since=411").replace("text TEXT(16)", lastField));
        const Problems problems = checkDataFolder(f.path());
        EXPECT_TRUE(problems.empty()) << listed(problems);
    }
}

TEST(DataCheck, AnItemOfferedNowhereNeedsNoSheet)
{
    // Item 3 travels only beside others (flag 0): no sheet_draw row is needed for MMC 3151.
    DataFixture f = DataFixture::valid();
    // The fourth column is the flag. With 0 instead of the 15 used in other rows, MMC 3151 is
    // offered nowhere.
    f.append(kTree, "3\t3151\t1\t0\t3151 Exchange Limits\n");
    // These rows switch the layout check on. With sheet_draw empty it would be skipped and the
    // test would prove nothing about MMC 3151.
    f.write("reference/sheet_draw/100.tsv", "mmc_no\tfixed_rows\n100\t1\n101\t1\n");
    const Problems problems = checkDataFolder(f.path());
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(DataCheck, AnMmcWhoseTableIsNotDeclaredYetNeedsNoWireLayout)
{
    // MMC 101 of the tree has no table in the configuration catalogue: nothing to lay out yet.
    DataFixture f = DataFixture::valid();
    // This is the same single row as in AWireItemOfTheTreeHasNoLayout. There table 101 is declared
    // and item 2 is a fault; here it is not declared, so the gap is accepted.
    f.write("reference/db_info/1.tsv", "msg_id\ttable\tfield_count\trecord_length\n1\t20000\t3\t6\n");
    const Problems problems = checkDataFolder(f.path());
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(DataCheck, ReportsAFaultThatAppliesEverywhereOnce)
{
    DataFixture f = DataFixture::valid();
    // Takes the feature block away from all the countries and versions it served, so a check that
    // reported each combination separately would repeat itself many times.
    f.replace(kPorts, "1\t255\t255\t502\t693\t192", "1\t255\t255\t503\t693\t191");
    const Problems problems = checkDataFolder(f.path());
    int count = 0;
    for (const Problem& p : problems.list())
        count += p.what.contains("no feature block") ? 1 : 0;
    // mentions() could not tell one report from many, so the matching problems are counted.
    EXPECT_EQ(count, 1) << listed(problems);
}
