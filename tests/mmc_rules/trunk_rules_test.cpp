// The per-MMC after-edit rules of MMC 315, 411, 420, 426, 500 and 501, driven through the
// after-edit event on small sheets of their shapes. 411 and 420 run under the shipped rule rows;
// the others under rows of the shape their sheets carry.
#include "common/program_db_copies.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmc_rules_fixture.h"
#include "rules/edit_state.h"
#include "sheet/sheet_window.h"

using namespace q40;
using namespace q40::test;

namespace {

class TrunkRulesTest : public MmcRulesTest {
protected:
    // Edits the cell from an empty text, so that the event always runs the rule.
    bool accepts(int row, int col, const QString& text)
    {
        put(row, col, QString());
        edit(row, col, text);
        return gEditAccepted && cell(row, col) == text;
    }
};

} // namespace

// MMC 315: two stations of one device kind, not the same one; Save only while both are given.
TEST_F(TrunkRulesTest, Mmc315TakesTwoStationsOfOneKind)
{
    setLineType(315, {1, 69});
    addStation(10, 1, QStringLiteral("201"));
    addStation(11, 1, QStringLiteral("202"));
    addStation(12, 69, QStringLiteral("203"));
    setRule(QStringLiteral("KeyPressEdit"), 315, QStringLiteral("02"), {{2, QStringLiteral("4")}});
    setRule(QStringLiteral("AfterEdit"), 315, QStringLiteral("06"));
    layout(315, 2, 2, 0, 1);
    const auto saveOn = [this] { return sheet.tbrChild().buttonEnabled(SheetButton::Save); };

    edit(0, 1, QStringLiteral("201"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_FALSE(saveOn()) << "one station only";
    struct Case {
        QString typed;
        bool accepted;
        int message;
        bool saveOn;
    };
    for (const Case& c : {Case{QStringLiteral("201"), false, 2038, false},   // the same station twice
                          Case{QStringLiteral("203"), false, 2036, false},   // another device kind
                          Case{QStringLiteral("202"), true, 0, true},
                          Case{QStringLiteral("203"), false, 2036, true}}) { // refused, but 202 came back
        const qsizetype shown = messages().size();
        edit(1, 1, c.typed);
        EXPECT_EQ(gEditAccepted, c.accepted) << c.typed.toStdString();
        EXPECT_EQ(saveOn(), c.saveOn) << c.typed.toStdString();
        if (c.message) {
            EXPECT_TRUE(messages().size() > shown && messages().last().startsWith(LoadTitleString(c.message)))
                << c.typed.toStdString();
        }
    }
}

// MMC 411: a new line kind sets the sub-kind to the first text of its list, by country.
TEST_F(TrunkRulesTest, Mmc411SubKindFollowsTheLineKind)
{
    struct Case {
        int country;
        QString line;
        QString subKind;
    };
    for (const Case& c : {Case{1, QStringLiteral("T1"), QStringLiteral("D4")},
                          Case{1, QStringLiteral("E1 R2"), QStringLiteral("D4")},
                          Case{1, QStringLiteral("NONE"), QStringLiteral("kept")},
                          Case{2, QStringLiteral("T1"), QStringLiteral("D4")},
                          Case{2, QStringLiteral("E1 CAS"), QStringLiteral("ITU")},
                          Case{2, QStringLiteral("NONE"), QStringLiteral("kept")}}) {
        gCountryId = uint8_t(c.country);
        layout(411, 2, 4);
        put(1, 3, QStringLiteral("kept"));
        EXPECT_TRUE(accepts(1, 2, c.line));
        EXPECT_EQ(cell(1, 3), c.subKind) << c.country << " " << c.line.toStdString();
    }
}

// MMC 420: a new mode empties its count; a count takes 1-10 after REPEAT (code 0), else 1-7.
TEST_F(TrunkRulesTest, Mmc420ModesAndCounts)
{
    layout(420, 9, 2, 1, 1);
    put(3, 1, QStringLiteral("REPEAT"));
    put(4, 1, QStringLiteral("5"));
    edit(3, 1, QStringLiteral("REPEAT"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("5")) << "the same mode again: no rule runs";
    edit(3, 1, QStringLiteral("WEEKDAY"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(4, 1), QString());

    struct Case {
        int modeRow;
        QString mode;
        QString count;
        bool accepted;
    };
    for (const Case& c : {Case{3, QStringLiteral("REPEAT"), QStringLiteral("10"), true},
                          Case{3, QStringLiteral("REPEAT"), QStringLiteral("11"), false},
                          Case{3, QStringLiteral("WEEKDAY"), QStringLiteral("7"), true},
                          Case{3, QStringLiteral("WEEKDAY"), QStringLiteral("8"), false},
                          Case{6, QStringLiteral("ALWAYS"), QStringLiteral("0"), false},
                          Case{6, QStringLiteral("REPEAT"), QStringLiteral("8"), true}}) {
        put(c.modeRow, 1, c.mode);
        EXPECT_EQ(accepts(c.modeRow + 1, 1, c.count), c.accepted) << c.mode.toStdString() << " " << c.count.toStdString();
    }
}

// MMC 426: a target of line type 4260; its kind is written into the cell to its left.
TEST_F(TrunkRulesTest, Mmc426TargetAndItsKind)
{
    InsertRow(*gDbSheetInfo, QStringLiteral("item_select"), {QStringLiteral("mmc_no"), QStringLiteral("text_id"), QStringLiteral("english")},
              {426, 1, QStringLiteral("STATION")});
    addStation(10, 1, QStringLiteral("201"));
    addStation(20, 6, QStringLiteral("701"));   // a trunk: no target
    setRule(QStringLiteral("KeyPressEdit"), 426, QStringLiteral("000000002"), {{9, QStringLiteral("4")}});
    setRule(QStringLiteral("AfterEdit"), 426, QStringLiteral("000000007"));
    layout(426, 2, 19, 1, 3);
    edit(1, 8, QStringLiteral("201"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 7), QStringLiteral("STATION"));
    edit(1, 8, QStringLiteral("701"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(offered, QStringList{QStringLiteral("201")}) << "the pick list of the targets";
    EXPECT_EQ(cell(1, 8), QStringLiteral("201"));
}

// MMC 500: the key in column 0 selects the range of the row's value.
TEST_F(TrunkRulesTest, Mmc500RangesByRowKey)
{
    setRule(QStringLiteral("KeyPressEdit"), 500, QStringLiteral("0002"), {{4, QStringLiteral("3")}});
    setRule(QStringLiteral("AfterEdit"), 500, QStringLiteral("0006"));
    layout(500, 2, 4, 1, 3);
    struct Case {
        QString key;
        QString value;
        bool accepted;
    };
    for (const Case& c : {Case{"4", "99", true}, Case{"4", "0", false}, Case{"5", "0", true}, Case{"5", "25", true},
                          Case{"5", "26", false}, Case{"9", "0", true}, Case{"9", "1", false}}) {
        put(1, 0, c.key);
        EXPECT_EQ(accepts(1, 3, c.value), c.accepted) << c.key.toStdString() << " " << c.value.toStdString();
    }
}

// MMC 501: each timer has its range; a timer not listed takes 0-250.
TEST_F(TrunkRulesTest, Mmc501RangesByTimer)
{
    setRule(QStringLiteral("KeyPressEdit"), 501, QStringLiteral("0002"), {{4, QStringLiteral("3")}});
    setRule(QStringLiteral("AfterEdit"), 501, QStringLiteral("0006"));
    layout(501, 2, 4, 1, 3);
    struct Case {
        QString timer;
        QString value;
        bool accepted;
    };
    for (const Case& c : {Case{"41", "10", true}, Case{"41", "250", true}, Case{"41", "9", false},
                          Case{"69", "255", true}, Case{"69", "0", false}, Case{"85", "0", true},
                          Case{"85", "250", true}, Case{"85", "251", false}, Case{"57", "19", false},
                          Case{"57", "20", true}, Case{"57", "70", true}, Case{"57", "71", false},
                          Case{"77", "10", false}, Case{"x", "250", true}}) {
        put(1, 0, c.timer);
        EXPECT_EQ(accepts(1, 3, c.value), c.accepted) << c.timer.toStdString() << " " << c.value.toStdString();
    }
    EXPECT_TRUE(messages().last().startsWith(LoadTitleString(2025)));
}
