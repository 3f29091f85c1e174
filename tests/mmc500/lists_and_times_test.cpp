// The date lists (512, 515) saved without gaps, and the times (507, 513) that count only whole.
#include "mmc500_fixture.h"

namespace q40::test {
namespace {

// The question mark takes the number in the braces that follow the condition, so {59} checks entry
// 59, the last date. Entry 200 is the record that holds the group.
const QString kEntry0 = QStringLiteral("tenant_no = 0 AND entry_no = ?");
// The same for the other tenant, whose records must survive a save of tenant 0.
const QString kEntry1 = QStringLiteral("tenant_no = 1 AND entry_no = ?");
// Day 3 is Wednesday, as the printed title of the 507 case shows.
const QString kDay = QStringLiteral("tenant_no = 0 AND week_no = 3");

// Some rows are left incomplete on purpose: row 9 of 512 has a month without a day and row 4 of
// 515 a year alone, and both are gone after the save. Years are stored less 2000, so 2024 becomes
// 24. In 507 period p starts at field 2 + 4p: period 1 has fields 6 to 9, and field 25 is the end
// minute of period 5. In 513 alarm n has fields 2n - 1 and 2n, so the lone hour of alarm 2 leaves
// 255 in 3 and 4.
const SheetCase kListCases[] = {
    {"512: dates in rows 2, 4 and 7 become entries 0-2, the rest empty; the group is stored less 1; "
     "the other tenant keeps its list",
     512,
     {{"512", {{0, 1}, {1, 0}, {2, 4}, {3, 5}}}, {"512", {{0, 1}, {1, 200}, {2, 3}, {3, 255}}}, {"512", {{0, 0}, {1, 5}, {2, 9}, {3, 9}}}},
     {{At(1), 0, "1"}, {At(6), 1, "9"}, {At(6), 2, "9"}},
     {{At(2), 1, "1", true}, {At(2), 2, "1", true}, {At(4), 1, "5", true}, {At(4), 2, "5", true}, {At(7), 1, "12", true}, {At(7), 2, "25", true}, {At(6), 1, ""}, {At(6), 2, ""}, {At(9), 1, "3", true}},
     {{"512", 2, kEntry0, {0}, 1}, {"512", 3, kEntry0, {0}, 1}, {"512", 2, kEntry0, {1}, 5}, {"512", 2, kEntry0, {2}, 12}, {"512", 3, kEntry0, {2}, 25}, {"512", 2, kEntry0, {3}, 255}, {"512", 3, kEntry0, {59}, 255}, {"512", 2, kEntry0, {200}, 2}, {"512", 3, kEntry0, {200}, 255}, {"512", 2, kEntry1, {0}, 4}, {"512", 2, kEntry1, {200}, 3}},
     {{At(1), 1, "1"}, {At(2), 1, "5"}, {At(3), 2, "25"}, {At(4), 1, ""}, {At(9), 1, ""}},
     {"Holiday Group: 3", "(  1) 01-01     (  2) 05-05     (  3) 12-25     "},
     2},
    {"515: a stored year 9 shows 2009; entries move up and print joined by ~",
     515,
     {{"515", {{0, 0}, {1, 9}, {2, 2}, {3, 1}, {4, 11}, {5, 30}}}},
     {{At(1), 0, "0"}, {At(1), 1, "2009"}, {At(1), 2, "2"}, {At(2), 1, ""}},
     {{At(3), 1, "2024", true}, {At(3), 2, "12", true}, {At(3), 3, "24", true}, {At(3), 4, "12", true}, {At(3), 5, "26", true}, {At(4), 1, "2025", true}},
     {{"515", 1, "entry = 0", {}, 9}, {"515", 1, "entry = 1", {}, 24}, {"515", 5, "entry = 1", {}, 26}, {"515", 1, "entry = 2", {}, 255}, {"515", 5, "entry = 19", {}, 255}},
     {{At(2), 1, "2024"}, {At(3), 1, ""}},
     {"( 1) 2009-02-01 ~ 2009-11-30", "( 2) 2024-12-24 ~ 2024-12-26"}},
    {"507: an hour without its minute stores 255 twice and prints (  :  )",
     507,
     {},
     {{At(1), 0, "0"}, {At(6), 0, "5"}, {At(1), 1, ""}},
     {{At(1), 1, "7", true}, {At(1), 2, "5", true}, {At(1), 3, "18", true}, {At(1), 4, "0", true}, {At(2), 1, "8", true}, {At(2), 3, "17", true}, {At(2), 4, "30", true}},
     {{"507", 2, kDay, {}, 7}, {"507", 3, kDay, {}, 5}, {"507", 4, kDay, {}, 18}, {"507", 5, kDay, {}, 0}, {"507", 6, kDay, {}, 255}, {"507", 7, kDay, {}, 255}, {"507", 8, kDay, {}, 17}, {"507", 9, kDay, {}, 30}, {"507", 10, kDay, {}, 255}, {"507", 25, kDay, {}, 255}},
     {{At(1), 1, "7"}, {At(2), 1, ""}, {At(2), 3, "17"}},
     {"( Day: Wednesday )", " Period 0: (07:05) - (18:00)     ", " Period 1: (  :  ) - (17:30)     "},
     3,
     3},
    {"513: half a pair stores 255 in both fields",
     513,
     {},
     {{At(1), 1, ""}},
     {{At(1), 1, "8", true}, {At(1), 2, "5", true}, {At(2), 1, "7", true}},
     {{"513", 1, "tenant_no = 0", {}, 8}, {"513", 2, "tenant_no = 0", {}, 5}, {"513", 3, "tenant_no = 0", {}, 255}, {"513", 4, "tenant_no = 0", {}, 255}, {"513", 5, "tenant_no = 0", {}, 255}},
     {{At(1), 1, "8"}, {At(2), 1, ""}},
     {"Alarm 1   : 08: 05", "Alarm 2   : "}},
};

// Runs the table first and then counts the records that the saves left behind.
TEST_F(Mmc500Sheets, ListsAndTimes)
{
    for (const SheetCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        runCase(c);
    }
    // Tenant 0 began with one record, so the count shows that empty entries are stored as records
    // too. Without the tenant condition the two records of tenant 1 would be counted as well.
    EXPECT_EQ(recordCount("512", "tenant_no = 0"), 61) << "60 entries and the group record";
    // Entries 0 to 19, although only two of them hold a date range.
    EXPECT_EQ(recordCount("515"), 20);
}

} // namespace
} // namespace q40::test
