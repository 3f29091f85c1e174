// The key sheets (MMC 722 and 723): keys shown and saved per station, key sets copied onto the
// stations that take them, and the rules of the function and value cells.
#include "common/sheet_harness.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmc/720/group_720.h"
#include "mmc/720/key_pages.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"

namespace q40::test {
namespace {

constexpr int kDnd = 3;   // a function that takes no value

class KeySheets : public SheetHarness {
protected:
    int groupIndex(const QString& name)
    {
        for (int i = 0; i < sheet()->cboGroup().listCount(); ++i) {
            if (sheet()->cboGroup().list(i) == name)
                return i;
        }
        return -1;
    }
    int keysOf(int port) { return recordCount(QStringLiteral("722"), QStringLiteral("port_no = ?"), {port}); }
    QVariant keyField(int port, int key, int field)
    {
        return stored(QStringLiteral("722"), field, QStringLiteral("port_no = ? AND key_no = ?"), {port, key});
    }
    bool edit(int row, int col, const QString& text)
    {
        gOldCellText = grid().textMatrix(row, col);
        grid().setTextMatrix(row, col, text);
        gEditAccepted = true;
        CheckAfterEditOfMmc(sheet(), int(sheet()->txtMmc().number()), row, col, text.trimmed());
        return gEditAccepted;
    }
};

// A DSS console has no keys 11-20, 29 and 30 on the sheet, but a save writes every key; a
// stored key shows its function and value and is saved back as it was.
TEST_F(KeySheets, StationKeysHiddenByDeviceAreStillSaved)
{
    useFile();
    addStation(10, 50, QStringLiteral("201"));
    addStation(11, 1, QStringLiteral("202"));
    putRecord(QStringLiteral("722"), {{0, 10}, {1, 0}, {2, 17}, {3, 11}});   // DSS to station 202
    putRecord(QStringLiteral("722"), {{0, 10}, {1, 1}, {2, 200}, {3, -1}});
    ASSERT_NE(open(722), nullptr);
    selectGroup(groupIndex(QStringLiteral("201")));
    ASSERT_EQ(grid().rows(), 49);
    for (const int row : {11, 20, 29, 30})
        EXPECT_EQ(grid().rowHeight(row), 0) << row;
    EXPECT_NE(grid().rowHeight(21), 0);
    EXPECT_EQ(rowTexts(1, 0, 2), (QStringList{QStringLiteral("1"), QStringLiteral("DSS"), QStringLiteral("202")}));
    EXPECT_EQ(rowTexts(2, 1, 2), (QStringList{QStringLiteral("BUSYLAMP"), QString()}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(keysOf(10), 48);
    EXPECT_EQ(keyField(10, 0, 2), 17);
    EXPECT_EQ(keyField(10, 0, 3), 11);
    EXPECT_EQ(keyField(10, 1, 3), -1);
    EXPECT_EQ(keyField(10, 47, 2), 255);
}

// A key set of a device kind with sets of its own rewrites exactly that kind's stations;
// another kind those of every device kind with as many keys.
struct KeySetCase {
    QString set;
    QList<int> rewritten;   // of the ports 10 (DLT-24), 272 (IP phone), 12 (DLT-8), 13 (DSS)
    int keys;
};
void PrintTo(const KeySetCase& c, std::ostream* os) { *os << c.set.toStdString(); }

class KeySetCopy : public KeySheets, public ::testing::WithParamInterface<KeySetCase> {};

TEST_P(KeySetCopy, RewritesTheStationsThatTakeTheSet)
{
    const KeySetCase c = GetParam();
    useFile();
    addStation(10, 25, QStringLiteral("201"));
    addStation(272, 69, QStringLiteral("202"));
    addStation(12, 1, QStringLiteral("203"));
    addStation(13, 50, QStringLiteral("204"));
    for (const int port : {10, 272, 12, 13})
        putRecord(QStringLiteral("722"), {{0, port}, {1, 60}, {2, 1}, {3, -1}});
    ASSERT_NE(open(723), nullptr);
    selectGroup(groupIndex(c.set));
    type(1, 1, QStringLiteral("dnd"));   // the rule writes the name as the function list holds it
    ASSERT_EQ(cell(1, 1), QStringLiteral("DND"));
    ASSERT_TRUE(save());
    for (const int port : {10, 272, 12, 13}) {
        const bool rewritten = c.rewritten.contains(port);
        EXPECT_EQ(keysOf(port), rewritten ? c.keys : 1) << port;
        if (rewritten) {
            EXPECT_EQ(keyField(port, 0, 2), kDnd);
            EXPECT_EQ(keyField(port, 0, 3), -1);
            EXPECT_EQ(keyField(port, 1, 2), 255);
        }
    }
    reopenFile();
    EXPECT_EQ(stored(QStringLiteral("723"), 3, QStringLiteral("key_no = 0")), kDnd);
}

INSTANTIATE_TEST_SUITE_P(KeySheets, KeySetCopy,
                         ::testing::Values(KeySetCase{QStringLiteral("DSS-48 Key Set"), {13}, 48},
                                           KeySetCase{QStringLiteral("DLT-24 Key Set"), {10, 272}, 24}));

// A key set without keys copies nothing: the stations keep their keys.
TEST_F(KeySheets, EmptyKeySetCopiesNothing)
{
    useFile();
    addStation(13, 50, QStringLiteral("204"));
    putRecord(QStringLiteral("722"), {{0, 13}, {1, 0}, {2, 1}, {3, -1}});
    gKeySetList = {KeyPageEntry{14, 50, 0}};
    FetchKeyFromSystemToStation(0);
    EXPECT_EQ(keysOf(13), 1);
}

// The function cell: a name typed in letters is found; a function without a value stands on
// one key only; another function empties the value.
TEST_F(KeySheets, FunctionCell)
{
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    addStation(11, 1, QStringLiteral("202"));
    ASSERT_NE(open(722), nullptr);
    EXPECT_TRUE(edit(1, 1, QStringLiteral("dnd")));
    EXPECT_EQ(cell(1, 1), QStringLiteral("DND"));
    EXPECT_FALSE(edit(2, 1, QStringLiteral("DND")));
    EXPECT_TRUE(messages().contains(LoadTitleString(2038) + QLatin1Char('|') + LoadTitleString(2024)));
    EXPECT_EQ(cell(2, 1), QString());
    // Functions that take a value may stand on several keys.
    EXPECT_TRUE(edit(2, 1, QStringLiteral("DSS")));
    put(2, 2, QStringLiteral("202"));
    EXPECT_TRUE(edit(3, 1, QStringLiteral("dss")));
    EXPECT_TRUE(edit(2, 1, QStringLiteral("SPEED")));
    EXPECT_EQ(cell(2, 2), QString());
}

// The value cell by the function's kind of value, and no two keys with one function and value.
TEST_F(KeySheets, ValueCell)
{
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    addStation(11, 1, QStringLiteral("202"));
    addStation(434, 206, QStringLiteral("602"));   // a station group
    gOptLimit25 = 500;
    ASSERT_NE(open(722), nullptr);
    struct Case {
        QString function;
        QString typed;
        bool accepted;
        int message = 0;     // the text the refusal shows first
        bool cutAsked = false;
        bool listOffered = false;   // refused with the valid numbers offered in a pick list
    };
    const Case cases[] = {
        {QStringLiteral("CODE"), QStringLiteral("7"), false, 2033},
        {QStringLiteral("CODE"), QStringLiteral("1234"), true, 0, true},
        {QStringLiteral("CODE"), QStringLiteral("512"), false, 2025},
        {QStringLiteral("CODE"), QStringLiteral("37*"), true},
        {QStringLiteral("DIAL"), QStringLiteral("49"), true},
        {QStringLiteral("DIAL"), QStringLiteral("500"), true},
        {QStringLiteral("DIAL"), QStringLiteral("50"), false, 2025},
        {QStringLiteral("DIAL"), QStringLiteral("1000"), false, 2025},
        {QStringLiteral("DIAL"), QStringLiteral("x"), false, 2025},
        {QStringLiteral("DSS"), QStringLiteral("202"), true},
        {QStringLiteral("DSS"), QStringLiteral("602"), false, 0, false, true},
        {QStringLiteral("GROUP"), QStringLiteral("602"), true},
        {QStringLiteral("GROUP"), QStringLiteral("202"), false, 0, false, true},
        {QStringLiteral("LINE"), QStringLiteral("5"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.function + QLatin1Char(' ') + c.typed).toStdString());
        dialogs_.clear();
        put(1, 1, c.function);
        put(1, 2, QString());
        if (c.cutAsked)
            dialogs_.queueMessage(dialogs::MsgResult::Yes);
        EXPECT_EQ(edit(1, 2, c.typed), c.accepted);
        if (!c.listOffered) {
            EXPECT_EQ(cell(1, 2), c.accepted ? (c.cutAsked ? c.typed.left(3) : c.typed) : QString());
        }
        if (c.message) {
            ASSERT_FALSE(messages().isEmpty());
            EXPECT_TRUE(messages().first().startsWith(LoadTitleString(c.message)));
        }
    }
    // One function with one value on two keys.
    put(1, 1, QStringLiteral("DSS"));
    put(1, 2, QStringLiteral("202"));
    put(2, 1, QStringLiteral("DSS"));
    EXPECT_FALSE(edit(2, 2, QStringLiteral("202")));
    EXPECT_EQ(cell(2, 2), QString());
}

} // namespace
} // namespace q40::test
