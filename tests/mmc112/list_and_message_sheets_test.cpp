// The per-station lists MMC 117 and 118, the message selection MMC 115 and the port list
// MMC 125 on a new file: what they show, what they store, and what a reload shows again.
#include "core/globals.h"
#include "rules/edit_state.h"
#include "core/lang.h"
#include "sheet/layout_exceptions.h"
#include "sheets_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

// Fixture for sheets that show the list of one station at a time. The station is picked by its
// position in the group selector, which the layout handler fills.
class ListSheetsTest : public StationSheetsTest {
protected:
    void SetUp() override
    {
        StationSheetsTest::SetUp();
        // The layout lists the stations of the list in the group selector.
        SetLayoutExceptionProc([](SheetSurface& sheet, int, int, int) {
            // The entries are cleared first so that a second layout does not append them again.
            // Their order matters: openList passes index 0 for 201 and 1 for 202.
            ComboModel& stations = sheet.cboGroup();
            stations.clear();
            stations.addItem(QStringLiteral("201"));
            stations.addItem(QStringLiteral("202"));
        });
    }
    void TearDown() override
    {
        // The handler is set through a free function and would outlast the fixture, so it is
        // removed before the base class cleans up and cannot act in later tests.
        SetLayoutExceptionProc({});
        StationSheetsTest::TearDown();
    }
    // Opens the list of the station number.
    void openList(int mmc, const QString& station) { open(mmc, 0, station == QLatin1String("201") ? 0 : 1); }
    int firstRow() { return grid().fixedRows(); }
    // The length of a list is read from the grid, so the tests hold for MMC 117 and MMC 118 alike,
    // whatever number of entries each has.
    int entries() { return grid().rows() - grid().fixedRows(); }
};

} // namespace

TEST_F(ListSheetsTest, StationWithoutEntriesShowsNumberedEmptyRowsAndSavesThemAll)
{
    // MMC 117 numbers its rows from 1 and MMC 118 from 0, but the stored msg_no and grp_no both
    // run from 0 to entries() - 1. The last row of MMC 117 therefore shows a number one higher
    // than its key.
    const struct {
        int mmc;
        int firstNumber;
        int lastCol;
    } cases[] = {{117, 1, 1}, {118, 0, 9}};
    for (const auto& c : cases) {
        openList(c.mmc, QStringLiteral("202"));
        ASSERT_GT(entries(), 0) << c.mmc;
        for (int k = 0; k < entries(); ++k) {
            EXPECT_EQ(cell(firstRow() + k, 0), QString::number(k + c.firstNumber)) << c.mmc;
            // Columns 1 to lastCol are lastCol cells, so the expected list holds that many empty
            // texts, nine for MMC 118.
            EXPECT_EQ(rowTexts(firstRow() + k, 1, c.lastCol), QStringList(c.lastCol, QString())) << c.mmc;
        }
        ASSERT_TRUE(save()) << c.mmc;
        const QString table = QString::number(c.mmc);
        EXPECT_EQ(recordCount(table, QStringLiteral("port_no = ?"), {kPortB}), entries()) << c.mmc;
        EXPECT_EQ(stored(table, 3, QStringLiteral("port_no = ? and %1 = ?").arg(c.mmc == 117 ? "msg_no" : "grp_no"),
                         {kPortB, entries() - 1}),
                  QVariant(QString()))
            << c.mmc;
        // MMC 118 has station columns as well, and an empty station is stored as -1, not as an
        // empty text.
        if (c.mmc == 118) {
            EXPECT_EQ(stored(table, 4, QStringLiteral("port_no = ? and grp_no = 0"), {kPortB}), QVariant(-1));
        }
    }
}

TEST_F(ListSheetsTest, EditedListIsRewrittenAndShownAfterReload)
{
    openList(118, QStringLiteral("201"));
    // Two rows below the first is the entry with grp_no 2. Its columns 1 to 4 are stored in fields
    // 3 to 6.
    const int row = firstRow() + 2;
    edit(row, 1, QStringLiteral("SALES"));
    edit(row, 2, QStringLiteral("202"));
    edit(row, 3, QStringLiteral("  "));
    put(row, 4, QStringLiteral("999"));   // no station of the tenant has this number
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("118"), 3, QStringLiteral("port_no = ? and grp_no = 2"), {kPortA}), QVariant(QStringLiteral("SALES")));
    EXPECT_EQ(stored(QStringLiteral("118"), 4, QStringLiteral("port_no = ? and grp_no = 2"), {kPortA}), QVariant(kPortB));
    // The unknown number 999 is stored as -1, so the reload shows an empty cell instead of the
    // text that was typed.
    EXPECT_EQ(stored(QStringLiteral("118"), 6, QStringLiteral("port_no = ? and grp_no = 2"), {kPortA}), QVariant(-1));
    reload();
    EXPECT_EQ(rowTexts(row, 1, 4), (QStringList{"SALES", "202", "", ""}));

    // The other station's list is its own.
    openList(118, QStringLiteral("202"));
    EXPECT_EQ(cell(row, 1), QString()) << "another station shows its own, empty list";
}

TEST_F(ListSheetsTest, SavingAgainKeepsOneRecordPerEntry)
{
    openList(117, QStringLiteral("201"));
    edit(firstRow(), 1, QStringLiteral("FIRST"));
    ASSERT_TRUE(save());
    edit(firstRow() + 1, 1, QStringLiteral("SECOND"));
    ASSERT_TRUE(save());
    // If the second save added records instead of replacing those of the first, the count would be
    // twice the number of entries.
    EXPECT_EQ(recordCount(QStringLiteral("117"), QStringLiteral("port_no = ?"), {kPortA}), entries());
    reload();
    EXPECT_EQ(rowTexts(firstRow(), 1, 1), QStringList{"FIRST"});
    EXPECT_EQ(rowTexts(firstRow() + 1, 1, 1), QStringList{"SECOND"});
}

TEST_F(ListSheetsTest, StoredPortWithoutNumberShowsAnEmptyStation)
{
    // Three stored values that all have to show as empty: a text of blanks, port 99, which has no
    // station number, and -1 for no station.
    execute(QStringLiteral("INSERT INTO 118 (port_no, grp_no, text1, station1, station2) VALUES (10, 0, '   ', 99, -1)"));
    openList(118, QStringLiteral("201"));
    EXPECT_EQ(rowTexts(firstRow(), 1, 3), (QStringList{"", "", ""}));
}

// ---- MMC 115

TEST_F(StationSheetsTest, MessageCodesShowTheirTexts)
{
    // Codes 3, 4 and 5 below refer to messages 2, 3 and 4 of the tenant, one less than the code.
    // Message 4 exists just for the other tenant, so port 13 with code 5 would show OTHER TENANT
    // if the tenant were ignored.
    execute(QStringLiteral("INSERT INTO 715 (tenant_no, msg_no, msg_text) VALUES (0, 2, ' FRONT DESK ')"));
    execute(QStringLiteral("INSERT INTO 715 (tenant_no, msg_no, msg_text) VALUES (0, 3, '  ')"));
    execute(QStringLiteral("INSERT INTO 715 (tenant_no, msg_no, msg_text) VALUES (1, 4, 'OTHER TENANT')"));
    addStation(9, 1, QStringLiteral("200"));   // the first row, without a record
    addStation(13, 1, QStringLiteral("205"));
    addStation(14, 1, QStringLiteral("206"));
    addStation(15, 1, QStringLiteral("207"));
    execute(QStringLiteral("INSERT INTO 115 (port_no, msg_code) VALUES (10, 0)"));
    execute(QStringLiteral("INSERT INTO 115 (port_no, msg_code) VALUES (11, 3)"));
    execute(QStringLiteral("INSERT INTO 115 (port_no, msg_code) VALUES (12, 4)"));
    execute(QStringLiteral("INSERT INTO 115 (port_no, msg_code) VALUES (13, 5)"));
    // Code 17 takes its text from the record of the port itself, from own_text17, and the blank at
    // its end is dropped.
    execute(QStringLiteral("INSERT INTO 115 (port_no, msg_code, own_text17) VALUES (14, 17, 'MY TEXT ')"));
    // A stored 255 leaves both cells empty, unlike code 0, which shows its number and a text.
    execute(QStringLiteral("INSERT INTO 115 (port_no, msg_code) VALUES (15, 255)"));
    open(115);
    const struct {
        int port;
        QStringList shown;
    } cases[] = {
        {9, {"", ""}},                      // only the columns the layout has are emptied
        {10, {"0", LoadTitleString(8683)}},
        {11, {"3", "FRONT DESK"}},          // the tenant's message 2
        {12, {"4", "MESSAGE 4"}},           // the tenant's message 3 has no text: the default of 115
        {13, {"5", "LAUNDRY READY"}},       // no message 4 in this tenant: the default of 715
        {14, {"17", "MY TEXT"}},
        {15, {"", ""}},
        {20, {"", ""}},                     // no record
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowTexts(rowOfPort(c.port), 2, 3), c.shown) << c.port;
}

TEST_F(StationSheetsTest, MessageCodeRoundTrip)
{
    open(115);
    const int row = rowOfPort(kPortA);
    edit(row, 2, QStringLiteral("17"));
    EXPECT_EQ(cell(row, 3), QStringLiteral("OWN MESSAGE 2")) << "the rule suggests the default text";
    // Emptying the suggested text is a choice that must last: field 9 is stored as an empty text,
    // and the reload must not bring the suggestion back.
    edit(row, 3, QString());
    edit(rowOfPort(kPortB), 2, QStringLiteral("3"));
    // Code 3 shows a message of the tenant, not a text of the port, so what is typed over it is
    // not kept. After the reload the cell shows CALL OPERATOR, the default, because table 715 has
    // no record.
    edit(rowOfPort(kPortB), 3, QStringLiteral("CHANGED HERE"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("115"), 1, QStringLiteral("port_no = ?"), {kPortA}), QVariant(17));
    EXPECT_EQ(stored(QStringLiteral("115"), 9, QStringLiteral("port_no = ?"), {kPortA}), QVariant(QString()));
    EXPECT_EQ(recordCount(QStringLiteral("715"), QStringLiteral("msg_no >= 0"), {}), 0) << "tenant messages are not written";
    // A port without a record is saved with code 0, no message.
    EXPECT_EQ(stored(QStringLiteral("115"), 1, QStringLiteral("port_no = 12"), {}), QVariant(0));
    reload();
    EXPECT_EQ(rowTexts(rowOfPort(kPortA), 2, 3), (QStringList{"17", ""}));
    EXPECT_EQ(rowTexts(rowOfPort(kPortB), 2, 3), (QStringList{"3", "CALL OPERATOR"}));
    EXPECT_EQ(rowTexts(rowOfPort(12), 2, 3), (QStringList{"0", LoadTitleString(8683)}));
}

// ---- MMC 125

TEST_F(StationSheetsTest, PortListFollowsMmc303)
{
    // The rows of this sheet come from the ports in table 303, not from the stations, so an empty
    // table leaves just the headings.
    open(125);
    EXPECT_EQ(grid().rows(), grid().fixedRows()) << "no ports in MMC 303";

    // Port 11 is entered twice and before port 10, so one row per record would give three rows
    // instead of two.
    execute(QStringLiteral("INSERT INTO 303 (port_no) VALUES (11)"));
    execute(QStringLiteral("INSERT INTO 303 (port_no) VALUES (10)"));
    execute(QStringLiteral("INSERT INTO 303 (port_no) VALUES (11)"));
    execute(QStringLiteral("INSERT INTO 125 VALUES (10, 2, 1, ' DESK ', NULL)"));
    // Each pass fills the sheet again, and rows left over from an earlier fill would raise the
    // count above 2. The loop ends with tenant 0, whose numbers 201 and 202 are expected below.
    for (int tenant : {0, 1, 0}) {
        open(125, tenant);
        ASSERT_EQ(grid().rows() - grid().fixedRows(), 2) << "each port once, after any number of refills";
    }
    EXPECT_EQ(rowTexts(rowOfPort(kPortA), 1, 5), (QStringList{"201", "LISTED FIRST", "PAGE", "DESK", ""}));
    EXPECT_EQ(rowTexts(rowOfPort(kPortB), 1, 5), (QStringList{"202", "NOT LISTED", "NO PAGE", "", ""}));

    ASSERT_TRUE(save());
    // Port 11 had no record in table 125. The save creates one with the codes of the defaults
    // shown, 0 and 0, but stores the empty text as null, where the lists of MMC 117 and 118 store
    // an empty text.
    EXPECT_EQ(stored(QStringLiteral("125"), 1, QStringLiteral("port_no = 11"), {}), QVariant(0));
    EXPECT_EQ(stored(QStringLiteral("125"), 2, QStringLiteral("port_no = 11"), {}), QVariant(0));
    EXPECT_EQ(stored(QStringLiteral("125"), 3, QStringLiteral("port_no = 11"), {}), QVariant());

    edit(rowOfPort(kPortB), 3, QStringLiteral("PAGE"));
    edit(rowOfPort(kPortB), 5, QStringLiteral("NIGHT ONLY"));
    // An emptied option cell is stored as 0 on this sheet and shows NOT LISTED after the reload,
    // not as the 255 that MMC 110 stores.
    put(rowOfPort(kPortA), 2, QString());
    ASSERT_TRUE(save());
    reload();
    EXPECT_EQ(rowTexts(rowOfPort(kPortB), 3, 5), (QStringList{"PAGE", "", "NIGHT ONLY"}));
    EXPECT_EQ(stored(QStringLiteral("125"), 1, QStringLiteral("port_no = 10"), {}), QVariant(0));
    EXPECT_EQ(cell(rowOfPort(kPortA), 2), QStringLiteral("NOT LISTED"));
}
