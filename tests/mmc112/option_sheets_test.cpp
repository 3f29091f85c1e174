// The per-port station option sheets MMC 112, 114, 119, 120, 121 and 122 on a new file:
// what they show, what an edit through the rules stores, and what a reload shows again.
#include "core/globals.h"
#include "rules/edit_state.h"
#include "sheets_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

// What a new file shows in the row of a station port: columns 2 onwards.
struct NewFileCase {
    int mmc;
    // The number of texts sets how many columns are compared: the twelve of MMC 112 reach from
    // column 2 to column 13, three alarms of four columns each.
    QStringList shown;
};

class NewFileTest : public StationSheetsTest, public ::testing::WithParamInterface<NewFileCase> {};

} // namespace

TEST_P(NewFileTest, OpensWithOneRowPerStationAndItsDefaults)
{
    const NewFileCase& c = GetParam();
    open(c.mmc);
    const int row = rowOfPort(kPortA);
    ASSERT_GE(row, 0) << "no row of port 10";
    // Column 1 holds the station's number in the tenant on show. open() takes tenant index 0 by
    // default, so port 10 appears as 201 and not as 301.
    EXPECT_EQ(cell(row, 1), QStringLiteral("201"));
    EXPECT_EQ(rowTexts(row, 2, 1 + int(c.shown.size())), c.shown);
    EXPECT_EQ(rowOfPort(500), -1) << "a station group is no station";
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

// A port without a record does not always show what an emptied cell would give. The last column of
// MMC 119 starts as OVERRIDE here, while the same cell emptied and saved stores 0 and comes back
// as NO OVERRIDE.
INSTANTIATE_TEST_SUITE_P(
    Mmc112To122, NewFileTest,
    ::testing::Values(
        NewFileCase{112, {"NO ALARM", "", "", "", "NO ALARM", "", "", "", "NO ALARM", "", "", ""}},
        NewFileCase{114, {"5", "5", "4", "4", "4", "4"}},
        NewFileCase{119, {"PRIVATE", "PRIVATE", "PRIVATE", "OVERRIDE"}},
        NewFileCase{120, {"HEADSET OFF", "RING TO SET", "AUTO ANSWER OFF", "NO TONE", "MUTE OFF", "01", "VOLUME LOW", "CORDED"}},
        NewFileCase{121, {"IMMEDIATE"}},
        NewFileCase{122, {"3"}}));

namespace {

// One edit through the rules, and what the sheet shows after a save and a reload.
struct RoundTripCase {
    int mmc;
    int col;
    const char* typed;
    const char* reloaded;
    // Counted from 0, with the port in field 0. The records of MMC 112 are keyed by alarm number
    // as well, so its cell values start at field 2, those of the other sheets at field 1.
    int field;         // the field of the port's record that keeps it
    QVariant value;    // what it holds
};

class RoundTripTest : public StationSheetsTest, public ::testing::WithParamInterface<RoundTripCase> {};

} // namespace

TEST_P(RoundTripTest, EditIsSavedAndShownAfterReload)
{
    const RoundTripCase& c = GetParam();
    open(c.mmc);
    const int row = rowOfPort(kPortA);
    ASSERT_GE(row, 0);
    edit(row, c.col, QString::fromUtf8(c.typed));
    ASSERT_TRUE(gEditAccepted) << dialogs.prompts().size();
    // open() lowers this flag after filling the sheet, so here it can only have been raised by the
    // edit; the save has to lower it again.
    EXPECT_TRUE(window.sheetChanged());
    ASSERT_TRUE(save());
    EXPECT_FALSE(window.sheetChanged());

    const QString where = c.mmc == 112 ? QStringLiteral("port_no = ? and alarm_no = ?") : QStringLiteral("port_no = ?");
    // Each alarm of MMC 112 takes four columns from column 2 on, and integer division finds its
    // record: column 7 gives (7 - 2) / 4 = 1, column 12 gives 10 / 4 = 2.
    const QVariantList key = c.mmc == 112 ? QVariantList{kPortA, (c.col - 2) / 4} : QVariantList{kPortA};
    EXPECT_EQ(stored(QString::number(c.mmc), c.field, where, key), c.value);

    // The sheet is drawn anew from the file, so the row is looked up again and the text is the one
    // made from the stored value, which may differ from what was typed.
    reload();
    EXPECT_EQ(cell(rowOfPort(kPortA), c.col), QString::fromUtf8(c.reloaded));
}

// Typed text and stored value differ by sheet. MMC 114 stores one less than it shows (8 as 7, 10
// as 9), MMC 121 stores a code and not the seconds (8 SEC as 5), and MMC 122 stores the number
// itself. In column 7 of MMC 120, NO LIMIT is 0 and a single digit comes back with a leading zero.
INSTANTIATE_TEST_SUITE_P(
    Mmc112To122, RoundTripTest,
    ::testing::Values(
        RoundTripCase{112, 2, "DAILY", "DAILY", 2, 2},
        RoundTripCase{112, 7, "7", "7", 3, 7},
        RoundTripCase{112, 12, "30", "30", 4, 30},
        RoundTripCase{112, 13, "WAKE UP", "WAKE UP", 5, QStringLiteral("WAKE UP")},
        RoundTripCase{114, 2, "8", "8", 1, 7},
        RoundTripCase{114, 7, "10", "10", 6, 9},
        RoundTripCase{119, 3, "NOT PRIVATE", "NOT PRIVATE", 2, 1},
        RoundTripCase{119, 5, "OVERRIDE WITH TONE", "OVERRIDE WITH TONE", 4, 2},
        RoundTripCase{120, 2, "HEADSET ON", "HEADSET ON", 1, 1},
        RoundTripCase{120, 4, "AUTO ANSWER ON", "AUTO ANSWER ON", 3, 1},
        RoundTripCase{120, 6, "MUTE ON", "MUTE ON", 5, 1},
        RoundTripCase{120, 7, "7", "07", 6, 7},
        RoundTripCase{120, 7, "NO LIMIT", "NO LIMIT", 6, 0},
        RoundTripCase{120, 8, "VOLUME HIGH", "VOLUME HIGH", 7, 2},
        RoundTripCase{120, 9, "CORDLESS", "CORDLESS", 8, 1},
        RoundTripCase{121, 2, "8 SEC", "8 SEC", 1, 5},
        RoundTripCase{122, 2, "45", "45", 1, 45}));

TEST_F(StationSheetsTest, PortWithoutRecordShowsItsOwnDefaultsNotItsNeighbours)
{
    // Port 10 has records; port 11 none. Each sheet must show 11's defaults.
    execute(QStringLiteral("INSERT INTO 112 VALUES (10, 0, 2, 6, 30, 'MEMO')"));
    // The values differ from the defaults wherever port 11 is compared, so a value carried over
    // from the row above would be noticed: 9 shows as "10", while a port without a record shows
    // "5".
    execute(QStringLiteral("INSERT INTO 114 VALUES (10, 9, 9, 9, 9, 9, 9)"));
    execute(QStringLiteral("INSERT INTO 119 VALUES (10, 1, 1, 1, 2)"));
    execute(QStringLiteral("INSERT INTO 120 VALUES (10, 1, 1, 1, 1, 1, 33, 2, 1)"));
    execute(QStringLiteral("INSERT INTO 121 VALUES (10, 9)"));
    execute(QStringLiteral("INSERT INTO 122 VALUES (10, 77)"));
    // Only as many columns are compared as there are texts. MMC 112 lists the first alarm alone,
    // since only alarm 0 was given a record; MMC 114 lists two of its six columns and MMC 120 six
    // of its eight.
    const struct {
        int mmc;
        QStringList ownRow;   // port 10
        QStringList other;    // port 11
    } cases[] = {
        {112, {"DAILY", "6", "30", "MEMO"}, {"NO ALARM", "", "", ""}},
        {114, {"10", "10"}, {"5", "5"}},
        {119, {"NOT PRIVATE", "NOT PRIVATE", "NOT PRIVATE", "OVERRIDE WITH TONE"}, {"PRIVATE", "PRIVATE", "PRIVATE", "OVERRIDE"}},
        {120, {"HEADSET ON", "RING TO HEADSET", "AUTO ANSWER ON", "ANSWER TONE", "MUTE ON", "33"}, {"HEADSET OFF", "RING TO SET", "AUTO ANSWER OFF", "NO TONE", "MUTE OFF", "01"}},
        {121, {"16 SEC"}, {"IMMEDIATE"}},
        {122, {"77"}, {"3"}},
    };
    for (const auto& c : cases) {
        open(c.mmc);
        EXPECT_EQ(rowTexts(rowOfPort(kPortA), 2, 1 + int(c.ownRow.size())), c.ownRow) << c.mmc;
        EXPECT_EQ(rowTexts(rowOfPort(kPortB), 2, 1 + int(c.other.size())), c.other) << c.mmc;
    }
}

// What an emptied or unknown cell stores: the value the sheet names for an emptied cell, and
// for a text the value list does not hold 255 less the column's base ("not set" as the column
// stores it); a number the field cannot hold stays "not set".
TEST_F(StationSheetsTest, EmptiedOrUnknownCellsStoreWhatTheSheetNames)
{
    // The unknown texts show the column bases at work: the last column of MMC 119 stores 255 - 10
    // = 245 and column 4 of MMC 120 stores 255 - 20 = 235, and both reload as an empty cell. Where
    // the base is 0 the stored 255 reloads as the text of a port without a record.
    const struct {
        int mmc;
        int col;
        const char* text;   // written into the cell as code would (a paste, an old file's text)
        int field;
        int storedValue;
        const char* reloaded;
    } cases[] = {
        {112, 2, "", 2, 0, "NO ALARM"},
        {112, 6, "NO SUCH ALARM", 2, 255, "NO ALARM"},
        {114, 3, "", 2, 3, "4"},
        {114, 3, "0", 2, 255, "5"},          // would be stored as -1
        {119, 2, "", 1, 0, "PRIVATE"},
        {119, 5, "", 4, 0, "NO OVERRIDE"},
        {119, 5, "PRIVATE", 4, 245, ""},     // a text of another column's range
        {120, 2, "", 1, 1, "HEADSET ON"},
        {120, 3, "", 2, 0, "RING TO SET"},
        {120, 4, "BOGUS", 3, 235, ""},
        {120, 6, "", 5, 1, "MUTE ON"},
        {120, 7, "", 6, 1, "01"},
        {120, 7, "150", 6, 1, "01"},
        {120, 9, "", 8, 0, "CORDED"},
        {121, 2, "", 1, 0, "NOT USED"},
        {121, 2, "BOGUS", 1, 255, "IMMEDIATE"},
        {122, 2, "", 1, 3, "3"},
        {122, 2, "300", 1, 255, "3"},        // does not fit the field
    };
    // The cases share one file, so a later case opens records that earlier ones saved. This does
    // no harm because each case writes its own cell first and checks that column alone.
    for (const auto& c : cases) {
        open(c.mmc);
        const int row = rowOfPort(kPortA);
        put(row, c.col, QString::fromUtf8(c.text));
        ASSERT_TRUE(save()) << c.mmc << " " << c.col << " " << c.text;
        const QString where = c.mmc == 112 ? QStringLiteral("port_no = ? and alarm_no = ?") : QStringLiteral("port_no = ?");
        const QVariantList key = c.mmc == 112 ? QVariantList{kPortA, (c.col - 2) / 4} : QVariantList{kPortA};
        EXPECT_EQ(stored(QString::number(c.mmc), c.field, where, key), QVariant(c.storedValue))
            << c.mmc << " " << c.col << " " << c.text;
        reload();
        EXPECT_EQ(cell(rowOfPort(kPortA), c.col), QString::fromUtf8(c.reloaded)) << c.mmc << " " << c.col;
    }
}

TEST_F(StationSheetsTest, AlarmEntriesAreThreeRecordsPerPort)
{
    open(112);
    const int row = rowOfPort(kPortB);
    // Column 2 + 4 * alarm + n is kept in field 2 + n of that alarm's record, so column 3 is field
    // 3 of alarm 0 and column 8 is field 4 of alarm 1.
    edit(row, 3, QStringLiteral("7"));
    put(row, 8, QString());
    ASSERT_TRUE(save());
    for (int alarm = 0; alarm < 3; ++alarm)
        EXPECT_EQ(recordCount(QStringLiteral("112"), QStringLiteral("port_no = ? and alarm_no = ?"), {kPortB, alarm}), 1);
    // Empty number cells store no value.
    EXPECT_EQ(stored(QStringLiteral("112"), 3, QStringLiteral("port_no = ? and alarm_no = 1"), {kPortB}), QVariant());
    // This is column 4, left blank beside the filled column 3: Null is kept for the single field,
    // even in a record that holds other values.
    EXPECT_EQ(stored(QStringLiteral("112"), 4, QStringLiteral("port_no = ? and alarm_no = 0"), {kPortB}), QVariant());
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("112"), QStringLiteral("port_no = ?"), {kPortB}), 3) << "a second save adds none";
}

TEST_F(StationSheetsTest, WhisperIsKeptOnlyFromVersionTwoSixty)
{
    // A record with 0 gives a known start, NO OVERRIDE; without a record the cell would already
    // show OVERRIDE.
    execute(QStringLiteral("INSERT INTO 119 VALUES (10, 0, 0, 0, 0)"));
    // 259 has to come first, while the record still holds the inserted 0. After the pass with 260
    // it holds the new option, and the older version would no longer start from NO OVERRIDE. SetUp
    // puts the version back for the next test.
    for (const int version : {259, 260}) {
        gDbVersion = version;
        open(119);
        edit(rowOfPort(kPortA), 5, QStringLiteral("OVERRIDE WITH TONE"));
        ASSERT_TRUE(save());
        reload();
        EXPECT_EQ(cell(rowOfPort(kPortA), 5), version == 259 ? QStringLiteral("NO OVERRIDE") : QStringLiteral("OVERRIDE WITH TONE"))
            << version;
    }
}

TEST_F(StationSheetsTest, AnswerDelayShowsTwoDigitsOrNoLimit)
{
    const struct {
        // An invalid QVariant is bound as Null, which shows the same "01" as a port without a
        // record; 100 no longer fits two digits and shows nothing.
        QVariant stored;
        const char* shown;
    } cases[] = {{0, "NO LIMIT"}, {7, "07"}, {99, "99"}, {100, ""}, {QVariant(), "01"}};
    // The record must exist beforehand, as the UPDATE in the loop changes rows but adds none.
    execute(QStringLiteral("INSERT INTO 120 (port_no) VALUES (10)"));
    for (const auto& c : cases) {
        execute(QStringLiteral("UPDATE 120 SET answer_delay = ? WHERE port_no = 10"), {c.stored});
        open(120);
        EXPECT_EQ(cell(rowOfPort(kPortA), 7), QString::fromUtf8(c.shown)) << c.stored.toString().toStdString();
    }
}

TEST_F(StationSheetsTest, TenantChoosesTheRowsAndTheirNumbers)
{
    // Tenants count from 0 here, so index 1 is tenant 2, whose numbers come from the last argument
    // of addStation().
    open(121, 1);
    EXPECT_EQ(grid().rows() - grid().fixedRows(), 1) << "only port 10 has a number in tenant 2";
    EXPECT_EQ(cell(grid().fixedRows(), 1), QStringLiteral("301"));
}
