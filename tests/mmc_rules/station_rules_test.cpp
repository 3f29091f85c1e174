// The per-MMC after-edit rules of the station sheets (MMC 102, 115, 118, 120, and 306, which
// shares 118's rule), driven through the after-edit event with the shipped rule rows.
#include "core/globals.h"
#include "core/lang.h"
#include "mmc_rules_fixture.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"

using namespace q40;
using namespace q40::test;

namespace {

constexpr int kForwardLineType = 1020;
constexpr int kStationDevice = 1;   // a keyset: a station by line type 1021
constexpr int kGroupDevice = 206;   // a station group: a destination, but not a station

class StationRulesTest : public MmcRulesTest {
protected:
    void SetUp() override
    {
        MmcRulesTest::SetUp();
        addStation(10, kStationDevice, QStringLiteral("201"));
        addStation(11, kStationDevice, QStringLiteral("202"));
        addStation(500, kGroupDevice, QStringLiteral("500"));
    }
};

} // namespace

TEST_F(StationRulesTest, AnotherWindowThanASheetWindowIsLeftAlone)
{
    ModelSheet fileSheet(SheetKind::File);
    fileSheet.txtMmc().setText(QStringLiteral("120"));
    GridModel& grid = fileSheet.grdForm();
    grid.setRows(2);
    grid.setCols(10);
    grid.setTextMatrix(1, 7, QStringLiteral("0"));
    gEditAccepted = true;
    CheckAfterEditOfMmc(&fileSheet, 120, 1, 7, QStringLiteral("0"));
    CheckAfterEditOfMmc(nullptr, 120, 1, 7, QStringLiteral("0"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(grid.textMatrix(1, 7), QStringLiteral("0"));
}

// MMC 102, column 2: a forward type needs its destinations first.
struct ForwardTypeCase {
    const char* type;
    std::map<int, const char*> filled;   // destination cells given before the type
    bool accepted;
};

class ForwardTypeTest : public StationRulesTest, public ::testing::WithParamInterface<ForwardTypeCase> {};

TEST_P(ForwardTypeTest, TypeIsRefusedWhileItsDestinationsAreEmpty)
{
    const ForwardTypeCase& c = GetParam();
    layout(102, 2, 12);
    for (const auto& [col, text] : c.filled)
        put(1, col, QString::fromUtf8(text));
    edit(1, 2, QString::fromUtf8(c.type));
    EXPECT_EQ(gEditAccepted, c.accepted);
    EXPECT_EQ(sheet.sheetChanged(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(cell(1, 2), QString::fromUtf8(c.type));
        EXPECT_TRUE(messages().isEmpty());
    } else {
        EXPECT_EQ(cell(1, 2), QString());
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().first().startsWith(QStringLiteral("Please first input the destination number")));
        EXPECT_EQ(dialogs.prompts().first().icon, dialogs::MsgIcon::Information);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mmc102, ForwardTypeTest,
    ::testing::Values(
        ForwardTypeCase{"ALL CALLS", {}, false},
        ForwardTypeCase{"ALL CALLS", {{3, "201"}}, true},
        ForwardTypeCase{"ALL CALLS", {{4, "9123"}}, true},            // a dial text alone will do
        ForwardTypeCase{"BUSY", {{3, "201"}}, false},
        ForwardTypeCase{"NO ANSWER", {{7, "202"}}, true},
        ForwardTypeCase{"BUSY/NO ANSWER", {{5, "201"}, {6, "12"}}, false},   // 7 and 8 still empty
        ForwardTypeCase{"BUSY/NO ANSWER", {{5, "201"}, {8, "12"}}, true},
        ForwardTypeCase{"DND FORWARD", {{10, "77"}}, true},
        ForwardTypeCase{"FOLLOW ME", {{10, "77"}}, false},               // 11 alone counts
        ForwardTypeCase{"FOLLOW ME", {{11, "202"}}, true},
        ForwardTypeCase{"NOT SET", {}, true},                            // "not set" needs nothing
        ForwardTypeCase{"NO SUCH TYPE", {}, true}));                     // not in the list: 255

TEST_F(StationRulesTest, RefusedDestinationIsEmptiedNotPutBack)
{
    layout(102, 2, 12);
    put(1, 5, QStringLiteral("201"));
    pick.clear();   // the pick list is closed without a choice
    edit(1, 5, QStringLiteral("999"));
    EXPECT_EQ(pickListShown, 1) << messages().join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("202")));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 5), QString());
    EXPECT_FALSE(sheet.sheetChanged());
}

TEST_F(StationRulesTest, PickedDestinationStaysAndCounts)
{
    layout(102, 2, 12);
    put(1, 6, QStringLiteral("TEXT"));
    pick = QStringLiteral("202");
    edit(1, 5, QStringLiteral("999"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 5), QStringLiteral("202"));
    EXPECT_EQ(cell(1, 6), QString()) << "a station takes no dial text";
    EXPECT_TRUE(sheet.sheetChanged());
}

TEST_F(StationRulesTest, DialTextBesideADestinationGoesOnlyForAStation)
{
    layout(102, 2, 12);
    put(1, 4, QStringLiteral("123"));
    put(1, 8, QStringLiteral("456"));
    edit(1, 3, QStringLiteral("201"));      // a station
    edit(1, 7, QStringLiteral("500"));      // a station group: a destination, not a station
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 4), QString());
    EXPECT_EQ(cell(1, 8), QStringLiteral("456"));
}

TEST_F(StationRulesTest, LastDestinationHasNoTextColumnToEmpty)
{
    layout(102, 2, 12);
    edit(1, 11, QStringLiteral("201"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 11), QStringLiteral("201"));

    layout(102, 2, 13);   // a layout with a column after it
    put(1, 12, QStringLiteral("X"));
    edit(1, 11, QStringLiteral("202"));
    EXPECT_EQ(cell(1, 12), QString());
}

// MMC 115, column 2: the message code and the text it stands for.
TEST_F(StationRulesTest, MessageCodeShowsItsText)
{
    addMessage(0, 2, QStringLiteral("  CALL THE FRONT DESK "));
    addMessage(0, 3, QVariant());
    addMessage(1, 4, QStringLiteral("OTHER TENANT"));
    layout(115, 3, 4, 2);
    struct Case {
        const char* code;
        QString text;
    } cases[] = {
        {"0", LoadTitleString(8683)},
        {"3", QStringLiteral("CALL THE FRONT DESK")},   // the tenant's message 2, trimmed
        {"4", QString()},                               // the tenant's message 3 has no text
        {"5", QStringLiteral("LAUNDRY READY")},         // no message 4 in tenant 0: the default
        {"17", QStringLiteral("OWN MESSAGE 2")},
    };
    ASSERT_FALSE(LoadTitleString(8683).isEmpty());
    for (const Case& c : cases) {
        put(2, 3, QStringLiteral("OLD"));
        edit(2, 2, QString::fromUtf8(c.code));
        EXPECT_TRUE(gEditAccepted) << c.code;
        EXPECT_EQ(cell(2, 3), c.text) << c.code;
    }
}

TEST_F(StationRulesTest, MessageCodeOutOfRangeLeavesTheTextAlone)
{
    layout(115, 3, 4, 2);
    put(2, 2, QStringLiteral("3"));
    put(2, 3, QStringLiteral("OLD"));
    edit(2, 2, QStringLiteral("21"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(2, 2), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("OLD"));
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(StationRulesTest, MessageTimeFollowsItsUnit)
{
    layout(115, 3, 19, 2);
    setRule(QStringLiteral("KeyPressEdit"), 115, QStringLiteral("0021002"));
    setRule(QStringLiteral("AfterEdit"), 115, QStringLiteral("0060006"));
    // The units of a message time, as a layout with time columns would list them.
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO item_select (mmc_no, text_id, english) VALUES (115, 1, 'HOURLY')"));
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO item_select (mmc_no, text_id, english) VALUES (115, 2, 'MONTHLY')"));
    struct Case {
        const char* unit;
        const char* typed;
        const char* shown;
        bool accepted;
        bool message;
    } cases[] = {
        {"HOURLY", "5", "05", true, false},
        {"HOURLY", "59", "59", true, false},
        {"HOURLY", "60", "OLD", false, true},
        {"MONTHLY", "0", "OLD", false, true},
        {"MONTHLY", "31", "31", true, false},
        {"SOMETHING ELSE", "5", "OLD", false, false},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        put(2, 4, QString::fromUtf8(c.unit));
        put(2, 6, QStringLiteral("OLD"));
        edit(2, 6, QString::fromUtf8(c.typed));
        EXPECT_EQ(gEditAccepted, c.accepted) << c.unit << " " << c.typed;
        EXPECT_EQ(cell(2, 6), QString::fromUtf8(c.shown)) << c.unit << " " << c.typed;
        EXPECT_EQ(!messages().isEmpty(), c.message) << c.unit << " " << c.typed;
    }
}

// MMC 118 and 306: a station in an even column leaves no dial text to its right.
TEST_F(StationRulesTest, StationListEmptiesTheTextBesideAStation)
{
    setLineType(3061, {kStationDevice});
    struct Case {
        int mmc;
        int col;
        int fixedCols;
    } cases[] = {{118, 2, 1}, {118, 8, 1}, {306, 2, 2}};
    for (const Case& c : cases) {
        layout(c.mmc, 2, c.mmc == 118 ? 10 : 4, 1, c.fixedCols);
        if (c.mmc == 306)
            setRule(QStringLiteral("KeyPressEdit"), 306, QStringLiteral("002"));
        put(1, c.col + 1, QStringLiteral("TEXT"));
        edit(1, c.col, QStringLiteral("202"));
        EXPECT_TRUE(gEditAccepted) << c.mmc << " " << c.col;
        EXPECT_EQ(cell(1, c.col + 1), QString()) << c.mmc << " " << c.col;
        put(1, c.col + 1, QStringLiteral("TEXT"));
        if (c.mmc == 118) {
            edit(1, c.col, QStringLiteral("500"));   // a group: accepted, and the text stays
            EXPECT_TRUE(gEditAccepted);
            EXPECT_EQ(cell(1, c.col + 1), QStringLiteral("TEXT"));
        }
    }
}

// MMC 120, column 7: a count of 1 to 99, or the text of no limit.
TEST_F(StationRulesTest, CountOfColumnSevenTakesOneToNinetyNineOrNoLimit)
{
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {{"1", true}, {"99", true}, {"07", true}, {"0", false}, {"100", false}, {"NO LIMIT", true}};
    layout(120, 2, 10);
    for (const Case& c : cases) {
        put(1, 7, QStringLiteral("05"));
        edit(1, 7, QString::fromUtf8(c.typed));
        EXPECT_EQ(gEditAccepted, c.accepted) << c.typed;
        EXPECT_EQ(cell(1, 7), c.accepted ? QString::fromUtf8(c.typed) : QStringLiteral("05")) << c.typed;
    }
    EXPECT_TRUE(messages().isEmpty()) << "refused without a message";
}
