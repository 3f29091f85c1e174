/*
 * Checks the functions that turn a stored field into the text of a cell and a typed text back into
 * a field: option codes read through a column base, ports shown as station numbers of a tenant,
 * and plain texts and numbers. Each direction has its own case table because the two are no exact
 * inverses: a stored 255 shows the first text of its column, while an emptied cell is stored as
 * not set.
 */
#include "mmc100_fixture.h"
#include "mmc/common/sheet_cells.h"

namespace q40::test {
namespace {

// The conversions every MMC of the group shares, on the value list of MMC 100 (NORMAL 0 ...
// DOOR PHONE 4, VOICE 10, VOICE+DATA 11) and the fixture's stations.
class SheetCells : public Mmc100Fixture {
protected:
    void SetUp() override
    {
        Mmc100Fixture::SetUp();
        list_ = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = 100"));
    }
    std::unique_ptr<db::Recordset> list_;
};

TEST_F(SheetCells, OptionCellsBothWays)
{
    struct Case {
        QVariant stored;
        int base;
        const char* shown;
    };
    // The text shown is the one whose id is stored plus base: 1 with base 10 gives 11, VOICE+DATA.
    // 255 and null fall back to the text of the base itself, but 7 with base 10 gives 17, which is
    // not in the list, and shows nothing.
    const Case shownCases[] = {
        {0, 0, "NORMAL"},
        {3, 0, "OPERATOR"},
        {255, 0, "NORMAL"},
        {QVariant(), 0, "NORMAL"},
        {1, 10, "VOICE+DATA"},
        {255, 10, "VOICE"},
        {QVariant(), 10, "VOICE"},
        {7, 10, ""},
    };
    for (const Case& c : shownCases)
        EXPECT_EQ(OptionCellText(*list_, c.stored, c.base), QString::fromUtf8(c.shown)) << c.stored.toString().toStdString();

    struct Back {
        const char* text;
        int base;
        int code;
    };
    const Back storedCases[] = {
        {"OPERATOR", 0, 3},
        {" operator ", 0, 3},
        {"VOICE+DATA", 10, 1},
        {"VOICE", 10, 0},
        // Not set, seen through the column's base: 255 less the base.
        {"", 0, 255},
        {"   ", 10, 245},
        {"UNKNOWN", 0, 255},
        {"UNKNOWN", 10, 245},
        {"NORMAL", 10, 245},   // a text of the base-0 column is no code of the base-10 column
    };
    for (const Back& c : storedCases)
        EXPECT_EQ(OptionCellCode(*list_, QString::fromUtf8(c.text), c.base), c.code) << c.text << " base " << c.base;
    // No base is subtracted here, so VOICE+DATA gives its list id 11, not the 1 of the cases
    // above.
    EXPECT_EQ(OptionCellTextId(*list_, QStringLiteral("VOICE+DATA")), 11);
    EXPECT_EQ(OptionCellTextId(*list_, QString()), 255);
}

TEST_F(SheetCells, StationCellsBothWays)
{
    struct Case {
        QVariant stored;
        int tenant;
        QString shown;
    };
    const Case shownCases[] = {
        {kPortA, 0, "201"},
        {kPortA, 1, "301"},
        {-1, 0, ""},
        {QVariant(), 0, ""},
        {2000, 0, text(10001)},
    };
    for (const Case& c : shownCases)
        EXPECT_EQ(StationCellText(c.stored, c.tenant), c.shown) << c.stored.toString().toStdString();

    struct Back {
        QString text;
        int tenant;
        int port;
    };
    // Blanks around a number are ignored, but the rest must match as text: 0202 does not find 202.
    // A number of another tenant gives -1, just like an unknown one.
    const Back storedCases[] = {
        {"202", 0, kPortB},
        {" 302 ", 1, kPortB},
        {"302", 0, -1},
        {"", 0, -1},
        {"999", 0, -1},
        {"0202", 0, -1},
        {text(10001), 0, 2000},
    };
    for (const Back& c : storedCases)
        EXPECT_EQ(StationCellPort(c.text, c.tenant), c.port) << c.text.toStdString();
}

TEST_F(SheetCells, TextAndNumberCells)
{
    EXPECT_EQ(TextCellText(QVariant()), QString());
    EXPECT_EQ(TextCellText(QStringLiteral("  Lobby ")), QStringLiteral("Lobby"));
    EXPECT_EQ(TextCellValue(QStringLiteral(" it's here ")), QStringLiteral("it's here"));
    // The second argument is the value that means not set in that field: -1 is replaced by the
    // third argument only where -1 is that mark.
    EXPECT_EQ(NumberCellText(255, 255, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(NumberCellText(QVariant(), -1, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(NumberCellText(-1, 255, QStringLiteral("0")), QStringLiteral("-1"));
}

} // namespace
} // namespace q40::test
