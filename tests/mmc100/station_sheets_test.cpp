/*
 * Takes the per-port sheets of MMC 100 to 111 through opening, editing, saving and reloading
 * against the tables of a configuration file. Most tests are driven by case tables that pair a
 * grid column with the record field behind it. They follow one path: put a record if the case
 * needs one, open the sheet, edit the row of a port, save, then compare the stored field or the
 * text shown. Single tests cover a second tenant, a save that fails and a file that is closed and
 * opened again.
 */
#include "mmc100_fixture.h"

namespace q40::test {
namespace {

// One round of a per-port sheet in a new file: what a port without a record shows, an edit,
// the field it stores and what the sheet shows after Reload.
struct RoundTrip {
    int mmc;
    int col;
    QString shownWithoutRecord;
    QString typed;
    // Number of the field in the record, where field 0 is the port. It does not follow from the
    // column alone: on MMC 102 column 2 shows field 10, while column 3 shows field 1 and column 11
    // field 9.
    int field;
    QVariant storedValue;
    QString shownAfterReload;
};
// GoogleTest finds this overload by its name and prints the case with it when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << "MMC " << c.mmc << " column " << c.col << " typed \"" << c.typed.toStdString() << '"'; }

class StationSheetRoundTrip : public Mmc100Fixture, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(StationSheetRoundTrip, OpensShowsDefaultsSavesAndShowsTheSavedValue)
{
    const RoundTrip c = GetParam();
    FrmChild* sheet = open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    const int row = rowOfPort(sheet, kPortB);
    ASSERT_GE(row, 0);
    // The fixed rows are headings and must be taken off to count ports. All three stations have a
    // row, although none has a record in the new file yet.
    EXPECT_EQ(sheet->grdForm().rows() - sheet->grdForm().fixedRows(), 3);
    EXPECT_EQ(sheet->grdForm().textMatrix(row, 1), QStringLiteral("202"));
    EXPECT_EQ(sheet->grdForm().textMatrix(row, c.col), c.shownWithoutRecord);

    edit(sheet, row, c.col, c.typed);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sheetChanged());
    // The field is read from the table and not through the sheet, so a code converted wrongly in
    // both directions cannot pass as correct.
    EXPECT_EQ(stored(c.mmc, kPortB, c.field), c.storedValue);
    // Every row is written, so the untouched ports now have records too.
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM %1").arg(c.mmc)), 3);

    FrmChild* again = reload(sheet);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->grdForm().textMatrix(rowOfPort(again, kPortB), c.col), c.shownAfterReload);
    // Port A was saved with the defaults it showed, so its new record must bring back the same
    // text as no record did.
    EXPECT_EQ(again->grdForm().textMatrix(rowOfPort(again, kPortA), c.col), c.shownWithoutRecord);
}

// Option texts are stored as codes, station numbers as ports and names without the blanks around
// them. MMC 111 shows one more than it stores: 12 is stored as 11, and an emptied cell is stored
// as 4, which shows the default 5 again.
INSTANTIATE_TEST_SUITE_P(
    Mmc100, StationSheetRoundTrip,
    ::testing::Values(
        RoundTrip{100, 2, "NORMAL", "OPERATOR", 1, 3, "OPERATOR"},
        RoundTrip{100, 3, "VOICE", "VOICE+DATA", 2, 1, "VOICE+DATA"},
        RoundTrip{102, 2, "NOT SET", "BUSY", 10, 2, "BUSY"},
        RoundTrip{102, 3, "", "203", 1, kPortC, "203"},
        RoundTrip{102, 4, "", "Front desk", 2, "Front desk", "Front desk"},
        RoundTrip{102, 11, "", "201", 9, kPortA, "201"},
        RoundTrip{103, 2, "RING", "AUTO ANSWER", 1, 2, "AUTO ANSWER"},
        RoundTrip{104, 2, "", "  Reception ", 1, "Reception", "Reception"},
        RoundTrip{109, 2, "TONE ON", "TONE OFF", 1, 0, "TONE OFF"},
        RoundTrip{109, 3, "NORMAL RING", "LOUD RING", 2, 2, "LOUD RING"},
        RoundTrip{109, 4, "NO BEEP", "LONG BEEP", 3, 2, "LONG BEEP"},
        RoundTrip{110, 2, "DISABLED", "ENABLED", 1, 1, "ENABLED"},
        RoundTrip{110, 3, "ENABLED", "DISABLED", 2, 0, "DISABLED"},
        RoundTrip{111, 2, "5", "12", 1, 11, "12"},
        RoundTrip{111, 2, "5", "", 1, 4, "5"}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) {
        // GoogleTest needs a unique name for each case. The index provides it where MMC and column
        // repeat, as in the two cases of MMC 111, column 2.
        return QStringLiteral("Mmc%1Col%2Case%3").arg(info.param.mmc).arg(info.param.col).arg(info.index).toStdString();
    });

// What a port without a record is saved as: the defaults it shows, converted back.
struct UntouchedSave {
    int mmc;
    // Expected values by field number; a field that is not listed is not checked.
    std::map<int, QVariant> fields;
};
void PrintTo(const UntouchedSave& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class UntouchedPortSave : public Mmc100Fixture, public ::testing::WithParamInterface<UntouchedSave> {};

TEST_P(UntouchedPortSave, StoresTheShownDefaults)
{
    const UntouchedSave c = GetParam();
    FrmChild* sheet = open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    // No cell is edited before the save, so the rows must be written even when the sheet is
    // unchanged.
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    for (const auto& [field, value] : c.fields)
        EXPECT_EQ(stored(c.mmc, kPortA, field), value) << "field " << field;
}

// A default is not always code 0: TONE ON in field 1 of MMC 109 is stored as 1, ENABLED in field 2
// of MMC 110 as 1, and the 5 shown by MMC 111 as 4. Empty station cells give -1 and empty names an
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Mmc100, UntouchedPortSave,
    ::testing::Values(UntouchedSave{100, {{1, 0}, {2, 0}}},
                      UntouchedSave{102, {{10, 0}, {1, -1}, {2, ""}, {9, -1}}},
                      UntouchedSave{103, {{1, 0}}},
                      UntouchedSave{104, {{1, ""}}},
                      UntouchedSave{109, {{1, 1}, {2, 0}, {3, 0}}},
                      UntouchedSave{110, {{1, 0}, {2, 1}, {5, 1}, {8, 1}}},
                      UntouchedSave{111, {{1, 4}}}),
    [](const ::testing::TestParamInfo<UntouchedSave>& info) {
        return QStringLiteral("Mmc%1").arg(info.param.mmc).toStdString();
    });

// Cells whose text is empty or not a value of the column: stored as "not set" seen through the
// column's base (255 less the base), never as a number the field cannot hold.
struct NotSetCase {
    int mmc;
    int col;
    QString typed;
    int field;
    int storedValue;
};
void PrintTo(const NotSetCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " column " << c.col << " typed \"" << c.typed.toStdString() << '"'; }

class NotSetStore : public Mmc100Fixture, public ::testing::WithParamInterface<NotSetCase> {};

TEST_P(NotSetStore, EmptiedOrUnknownTextsStoreNotSet)
{
    const NotSetCase c = GetParam();
    FrmChild* sheet = open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    edit(sheet, rowOfPort(sheet, kPortC), c.col, c.typed);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    // Compared as int so that the type the field has in the table does not matter.
    EXPECT_EQ(stored(c.mmc, kPortC, c.field).toInt(), c.storedValue);
}

// The expected value gives away the base of the column: 255 for base 0, 245 for base 10 and 235
// for base 20. For MMC 111 the typed number less one must fit a byte: 0 would give -1 and 300
// would give 299, so both are stored as 255.
INSTANTIATE_TEST_SUITE_P(
    Mmc100, NotSetStore,
    ::testing::Values(NotSetCase{100, 2, "NO SUCH TYPE", 1, 255},
                      NotSetCase{100, 3, "NO SUCH USE", 2, 245},   // not 32767 - 10, which no byte holds
                      NotSetCase{100, 3, "", 2, 245},
                      NotSetCase{100, 3, "EXECUTIVE", 2, 245},     // a text of the base-0 column
                      NotSetCase{109, 3, "TONE ON", 2, 245},       // not 1 - 10
                      NotSetCase{109, 4, "SOFT RING", 3, 235},     // not 11 - 20
                      NotSetCase{110, 2, "", 1, 255},
                      NotSetCase{110, 2, "MAYBE", 1, 255},
                      NotSetCase{102, 2, "", 10, 0},               // code 0 is this list's "NOT SET"
                      NotSetCase{102, 3, "999", 1, -1},            // no port has that number
                      NotSetCase{102, 3, "", 1, -1},
                      NotSetCase{111, 2, "0", 1, 255},             // would be -1 in a byte
                      NotSetCase{111, 2, "300", 1, 255}),
    [](const ::testing::TestParamInfo<NotSetCase>& info) {
        return QStringLiteral("Mmc%1Col%2Case%3").arg(info.param.mmc).arg(info.param.col).arg(info.index).toStdString();
    });

using StationSheets = Mmc100Fixture;

TEST_F(StationSheets, StoredValuesShowInTheirColumnsAndTheOtherTenantsNumbers)
{
    // The records must be in the tables before the sheet is opened, since opening fills the grid
    // from them. For the names and stations of MMC 102 the column is the field plus 2: field 3
    // with -1 shows as an empty column 5, and field 5 with 2000 shows text 10001 in column 7.
    putRecord(102, {{0, kPortA}, {1, kPortB}, {2, "Desk"}, {3, -1}, {5, 2000}, {10, 3}});
    putRecord(109, {{0, kPortA}, {1, 255}, {2, 255}, {3, 1}});
    FrmChild* sheet = open(102);
    ASSERT_NE(sheet, nullptr);
    const int row = rowOfPort(sheet, kPortA);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(row, 2), QStringLiteral("NO ANSWER"));
    EXPECT_EQ(grid.textMatrix(row, 3), QStringLiteral("202"));
    EXPECT_EQ(grid.textMatrix(row, 4), QStringLiteral("Desk"));
    EXPECT_EQ(grid.textMatrix(row, 5), QString());
    EXPECT_EQ(grid.textMatrix(row, 7), text(10001));

    // The all-stations destination survives a save of the unchanged sheet.
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(stored(102, kPortA, 5).toInt(), 2000);
    EXPECT_EQ(stored(102, kPortA, 3).toInt(), -1);

    FrmChild* tones = open(109);
    ASSERT_NE(tones, nullptr);
    const int toneRow = rowOfPort(tones, kPortA);
    EXPECT_EQ(tones->grdForm().textMatrix(toneRow, 2), QStringLiteral("TONE ON"));
    EXPECT_EQ(tones->grdForm().textMatrix(toneRow, 3), QStringLiteral("NORMAL RING"));
    EXPECT_EQ(tones->grdForm().textMatrix(toneRow, 4), QStringLiteral("SHORT BEEP"));
    // Unlike the destination above, 255 in fields 1 and 2 does not survive the save. The sheet
    // showed TONE ON and NORMAL RING for them, and the codes of those texts, 1 and 0, are what is
    // written.
    ASSERT_EQ(SaveSheet(*tones), SaveOutcome::Saved);
    EXPECT_EQ(stored(109, kPortA, 1).toInt(), 1);
    EXPECT_EQ(stored(109, kPortA, 2).toInt(), 0);
}

TEST_F(StationSheets, TheSecondTenantShowsAndAcceptsItsOwnNumbers)
{
    FrmChild* sheet = open(102);
    ASSERT_NE(sheet, nullptr);
    sheet->lblIndex1().setCaption(QStringLiteral("1"));
    // Set_SheetOfMmc is not given a sheet, so the active sheet has to be set before the call. The
    // tenant index is 1 here and in the save below; both must agree, because numbers typed in the
    // grid are looked up in the tenant that is saved.
    gActiveSheet = sheet;
    Set_SheetOfMmc(102, 1, 0);
    const int row = rowOfPort(sheet, kPortA);
    EXPECT_EQ(sheet->grdForm().textMatrix(row, 1), QStringLiteral("301"));
    // 303 is the number of port C in the second tenant; in the first tenant the same port is 203.
    edit(sheet, row, 3, QStringLiteral("303"));
    ASSERT_EQ(Update_DataToDbOfMmc(*sheet, 102, 1, 0), SaveOutcome::Saved);
    EXPECT_EQ(stored(102, kPortA, 1).toInt(), kPortC);
}

TEST_F(StationSheets, ASaveThatFailsOnOneCellLeavesTheTableAsItWas)
{
    putRecord(104, {{0, kPortA}, {1, "Lobby"}});
    FrmChild* sheet = open(104);
    ASSERT_NE(sheet, nullptr);
    // This edit is valid and belongs to an earlier row than the one that fails. It shows whether
    // the save is undone as a whole: Lobby must still be stored, and port B must not have gained a
    // record.
    edit(sheet, rowOfPort(sheet, kPortA), 2, QStringLiteral("Conference"));
    // Longer than the name field holds: the third row cannot be written.
    edit(sheet, rowOfPort(sheet, kPortC), 2, QStringLiteral("A name far too long for the field"));

    EXPECT_EQ(SaveSheet(*sheet), SaveOutcome::Failed);
    // The sheet stays marked as changed after a failure, whereas a successful save clears the
    // mark.
    EXPECT_TRUE(sheet->sheetChanged());
    // One message for the whole save is expected, not one for each row or step.
    EXPECT_EQ(countMessages(text(SheetText::SaveFailed), text(SheetText::SaveFailedTitle)), 1);
    EXPECT_EQ(stored(104, kPortA, 1).toString(), QStringLiteral("Lobby"));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM 104")), 1);
    // The edits are still on the sheet to be corrected.
    EXPECT_EQ(sheet->grdForm().textMatrix(rowOfPort(sheet, kPortA), 2), QStringLiteral("Conference"));
}

} // namespace
} // namespace q40::test

namespace q40::test {
namespace {

// Port A has a record with values other than the defaults; ports B and C have none and must
// show their own defaults, never what the record set found last.
struct NeighbourCase {
    int mmc;
    std::map<int, QVariant> recordOfA;
    int col;
    QString shownForA;
    QString shownForOthers;
};
void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " column " << c.col; }

class PortWithoutRecord : public Mmc100Fixture, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(PortWithoutRecord, ShowsItsOwnDefaults)
{
    const NeighbourCase c = GetParam();
    // The case holds the record without its port, so a copy is made to add field 0.
    std::map<int, QVariant> fields = c.recordOfA;
    fields[0] = kPortA;
    putRecord(c.mmc, fields);
    FrmChild* sheet = open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm().textMatrix(rowOfPort(sheet, kPortA), c.col), c.shownForA);
    for (int port : {kPortB, kPortC})
        EXPECT_EQ(sheet->grdForm().textMatrix(rowOfPort(sheet, port), c.col), c.shownForOthers) << port;
}

// In the checked column the value of port A always differs from the default, otherwise a value
// carried over to the next row would go unnoticed. For MMC 111 the stored 8 shows as 9, and the
// others must show 5.
INSTANTIATE_TEST_SUITE_P(
    Mmc100, PortWithoutRecord,
    ::testing::Values(NeighbourCase{100, {{1, 2}, {2, 1}}, 2, "SECRETARY", "NORMAL"},
                      NeighbourCase{102, {{1, kPortC}, {10, 1}}, 3, "203", ""},
                      NeighbourCase{103, {{1, 1}}, 2, "VOICE ANNOUNCE", "RING"},
                      NeighbourCase{104, {{1, "Sales"}}, 2, "Sales", ""},
                      NeighbourCase{109, {{1, 0}, {2, 2}, {3, 2}}, 3, "LOUD RING", "NORMAL RING"},
                      NeighbourCase{110, {{1, 1}, {2, 0}}, 3, "DISABLED", "ENABLED"},
                      NeighbourCase{111, {{1, 8}}, 2, "9", "5"}),
    [](const ::testing::TestParamInfo<NeighbourCase>& info) {
        return QStringLiteral("Mmc%1").arg(info.param.mmc).toStdString();
    });

} // namespace
} // namespace q40::test

namespace q40::test {
namespace {

// What a save wrote is in the file: closed and opened again with its passcode, the sheet shows it.
TEST_F(StationSheets, SavedValuesShowAfterTheFileIsClosedAndOpenedAgain)
{
    FrmChild* sheet = open(100);
    ASSERT_NE(sheet, nullptr);
    edit(sheet, rowOfPort(sheet, kPortB), 2, QStringLiteral("OPERATOR"));
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);

    reopenFile();
    // Without an open configuration the checks below would mean nothing, so the test ends here if
    // the file did not open again.
    ASSERT_TRUE(gDbConfig);

    FrmChild* again = open(100);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->grdForm().textMatrix(rowOfPort(again, kPortB), 2), QStringLiteral("OPERATOR"));
    // Port A was not edited, but the save wrote a record for it too, so this text now comes from
    // the file.
    EXPECT_EQ(again->grdForm().textMatrix(rowOfPort(again, kPortA), 2), QStringLiteral("NORMAL"));
}

} // namespace
} // namespace q40::test
