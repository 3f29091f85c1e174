// The lists of the group saved without gaps: blank rows close up, codes go in text order, a
// list without entries keeps its placeholder record, and a save touches only its own list.
#include "mmc700_fixture.h"

namespace q40::test {
namespace {

// Checks how the lists are renumbered, sorted and kept apart when they are saved. The first test
// runs a table of cases through runCase and then counts the records left in each table. The second
// puts codes out of order, saves, and compares the grid and the stored entries with the sorted
// order, with records of other pages and tenants put in beforehand to prove they survive. The key
// clauses take their values from the list given with each lookup.
const QString kEntry = QStringLiteral("entry_no = ?");
const QString kTenantEntry = QStringLiteral("tenant_no = ? AND entry_no = ?");

// Each case gives its name and sheet, the records put beforehand, the cells shown at first, the
// edits, the stored fields expected and the cells shown afterwards. In the 702 case the codes in
// rows 3, 5 and 8 become entries 0, 1 and 2 and then show in rows 2, 3 and 4. The text "(no
// record)" expects that the entry does not exist, which differs from a record whose text is null
// or empty.
const SheetCase kListCases[] = {
    {"702: blank rows close up into entries 0, 1, 2; a blank setting stores 0",
     702,
     {},
     {{At(2), 0, "1"}, {At(2), 1, ""}, {At(2), 2, "OFF"}},
     {{At(3), 1, "91", true}, {At(5), 1, "92", true}, {At(5), 3, "ON"}, {At(5), 4, ""}, {At(8), 1, "93", true}},
     {{"702", 1, kEntry, {0}, "91"}, {"702", 1, kEntry, {1}, "92"}, {"702", 2, kEntry, {1}, 0}, {"702", 3, kEntry, {1}, 1}, {"702", 4, kEntry, {1}, 0}, {"702", 1, kEntry, {2}, "93"}, {"702", 1, kEntry, {3}, "(no record)"}},
     {{At(2), 1, "91"}, {At(3), 1, "92"}, {At(3), 3, "ON"}, {At(4), 1, "93"}, {At(5), 1, ""}}},
    {"703: every text blank leaves one record: entry 0, no text, zeros",
     703,
     {{"703", {{0, 0}, {1, "55"}, {2, 1}}}, {"703", {{0, 1}, {1, "56"}, {2, 1}}}},
     {{At(2), 1, "55"}, {At(2), 2, "ON"}},
     {{At(2), 1, ""}, {At(3), 1, ""}},
     {{"703", 1, kEntry, {0}, QVariant()}, {"703", 2, kEntry, {0}, 0}, {"703", 13, kEntry, {0}, 0}, {"703", 1, kEntry, {1}, "(no record)"}},
     {{At(2), 1, ""}, {At(2), 2, "OFF"}}},
    {"704: a blank cell stores 255 and shows the text of code 0",
     704,
     {},
     {{At(0), 1, "0"}, {At(0), 11, "*"}, {At(0), 12, "#"}, {At(1), 1, ""}},
     {{At(1), 1, "BLOCK"}},
     {{"704", 1, "char_no = 0", {}, 2}, {"704", 2, "char_no = 0", {}, 255}, {"704", 12, "char_no = 2", {}, 255}},
     {{At(1), 1, "BLOCK"}, {At(1), 2, "DIGIT"}}},
    {"708: every row keeps a record; the other tenant's records stay",
     708,
     {{"708", {{0, 0}, {1, 1}, {2, "777"}}}},
     {{At(1), 0, "1"}, {At(1), 1, ""}},
     {{At(2), 1, "4455", true}},
     {{"708", 2, kTenantEntry, {0, 1}, "4455"}, {"708", 2, kTenantEntry, {0, 0}, ""}, {"708", 2, kTenantEntry, {0, 49}, ""}, {"708", 2, kTenantEntry, {1, 0}, "777"}},
     {{At(2), 1, "4455"}}},
    {"710: a list without codes keeps one placeholder (no code, 255, 255); rows without a record "
     "show the defaults",
     710,
     {{"710", {{0, 0}, {1, 0}, {2, "88"}, {3, 4}, {4, 0}}}},
     {{At(1), 1, "88"}, {At(1), 2, "4"}, {At(1), 3, "1"}, {At(2), 1, ""}, {At(2), 2, "1"}},
     {{At(1), 1, ""}},
     {{"710", 2, kTenantEntry, {0, 0}, QVariant()}, {"710", 3, kTenantEntry, {0, 0}, 255}, {"710", 4, kTenantEntry, {0, 0}, 255}, {"710", 2, kTenantEntry, {0, 1}, "(no record)"}},
     {{At(1), 1, ""}, {At(1), 2, ""}, {At(2), 2, "1"}}},
};

TEST_F(Mmc700Sheets, ListsCloseUpAndKeepTheirPlaceholder)
{
    for (const SheetCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        runCase(c);
    }
    // Counted after all the cases have run, so these also show that a later case left the earlier
    // tables alone. The 50 records of 708 are entries 0 to 49, kept even when blank, while 703 and
    // 710 are down to their single placeholder.
    EXPECT_EQ(recordCount("702"), 3);
    EXPECT_EQ(recordCount("703"), 1);
    EXPECT_EQ(recordCount("704"), 3);
    EXPECT_EQ(recordCount("708", "tenant_no = 0"), 50);
    EXPECT_EQ(recordCount("710", "tenant_no = 0"), 1);
}

// The sorted lists show, right after Save, the order they were written in.
TEST_F(Mmc700Sheets, SortedListsShowTheWrittenOrderAtOnce)
{
    struct SortCase {
        int mmc;
        int group;
        std::vector<std::pair<int, QString>> codes;   // row, code put as code would
        QStringList shown;                            // column 1 from the first data row
        QString table;
        QStringList stored;                           // field 2 of entries 0, 1 ... of tenant 0
    };
    // Codes compare as text and not as numbers: "123" comes before "72" and "10" before "9",
    // because the first characters decide, and "*" sorts ahead of the digits. Blank rows move to
    // the end and are not stored.
    const SortCase cases[] = {
        {707, -1, {{3, "72"}, {1, "123"}, {5, ""}}, {"123", "72", ""}, "707", {"123", "72"}},
        {7091, 1, {{3, "55"}, {5, "*1"}}, {"*1", "55", ""}, "7091", {"*1", "55"}},
        {710, -1, {{5, "9"}, {2, "10"}}, {"10", "9", ""}, "710", {"10", "9"}},
    };
    // These three records belong to the other two pages of sheet 709 and to another tenant of
    // 7091. Nothing in the loop may touch them, which the checks after it confirm.
    putRecord("709", {{0, 0}, {1, 0}, {2, "11"}});
    putRecord("7092", {{0, 0}, {1, 0}, {2, "22"}});
    putRecord("7091", {{0, 1}, {1, 0}, {2, "33"}});
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.mmc);
        // 7091 is the table behind page 1 of sheet 709 and not a sheet of its own, so 709 is
        // opened and the page chosen next. A group of -1 means that no page is chosen.
        ASSERT_NE(open(c.mmc == 7091 ? 709 : c.mmc), nullptr);
        if (c.group >= 0)
            selectGroup(c.group);
        for (const auto& [row, code] : c.codes)
            put(row, 1, code);
        ASSERT_TRUE(save());
        // Read from the sheet that is still open, so the save itself must have put the rows in
        // their new order.
        EXPECT_EQ(column(1, int(c.shown.size())), c.shown);
        for (int entry = 0; entry < c.stored.size(); ++entry)
            EXPECT_EQ(stored(c.table, 2, kTenantEntry, {0, entry}), QVariant(c.stored[entry]));
        // Closed so that the next case opens its own sheet afresh.
        closeSheet();
    }
    EXPECT_EQ(stored("709", 2, kTenantEntry, {0, 0}), QVariant("11")) << "page 0 untouched";
    EXPECT_EQ(stored("7092", 2, kTenantEntry, {0, 0}), QVariant("22")) << "page 2 untouched";
    // tenant_no counts from 0, so the tenant 2 of the message is stored as 1.
    EXPECT_EQ(stored("7091", 2, kTenantEntry, {1, 0}), QVariant("33")) << "tenant 2 untouched";
    // Two codes were put and one row was blanked, so a third record would mean that the blank had
    // been stored.
    EXPECT_EQ(recordCount("7091", "tenant_no = 0"), 2);
}

} // namespace
} // namespace q40::test
