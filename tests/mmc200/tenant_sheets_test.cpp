// The per-tenant sheets MMC 201, 202, 203, 206, 210 and 214: the record of the tenant chosen in
// the sheet window, filled, edited, saved and read back.
#include "core/globals.h"
#include "core/settings.h"
#include "mmc200_fixture.h"

namespace q40::test {
namespace {

// Takes the sheets through one path: stations are set up, the sheet's table is emptied, records
// are put in where needed, the sheet is opened and edited, and the stored fields are compared
// after the save. Stored tenants count from 0, so tenant 2 has the key 1; its sheet is reached by
// opening first and selecting the tenant afterwards. Emptying the table comes before the records,
// because defaults and record counts depend on nothing else being there. Where the file is
// reopened, the check no longer relies on what the open sheet held.
constexpr int kTenant2 = 1;

// ---- MMC 201: the passcode is never shown; "****" keeps it, an emptied cell takes the
// default passcode setting.

struct PasscodeCase {
    const char* name;
    QVariant stored;      // invalid: tenant 2 has no record
    QString shown;
    const char* cell;     // nullptr: saved as shown
    QVariant saved;
};
void PrintTo(const PasscodeCase& c, std::ostream* os) { *os << c.name; }

class TenantPasscode : public Mmc200Fixture, public ::testing::WithParamInterface<PasscodeCase> {};

TEST_P(TenantPasscode, IsMaskedAndSavedAsTheCellSays)
{
    const PasscodeCase c = GetParam();
    useStations();
    // The default differs from the stored 1357 and the typed 4321, so the saved value shows which
    // source it came from.
    ASSERT_TRUE(SaveRegistryValue(kSettingsApp, kSectionOption, QStringLiteral("STNPASSCODE"), QStringLiteral("2468")));
    emptyTable(201);
    // An invalid value puts in no record at all, which is a different start from a record whose
    // field is Null.
    if (c.stored.isValid())
        putRecord(QStringLiteral("201"), {{0, kTenant2}, {1, c.stored}});
    ASSERT_NE(open(201), nullptr);
    selectTenant(kTenant2);
    EXPECT_EQ(cell(1, 0), c.shown);

    // A null pointer and an empty text are different cases: the first leaves the cell alone and
    // only marks the sheet as changed, the second empties the cell.
    if (c.cell)
        put(1, 0, QString::fromLatin1(c.cell));
    else
        sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfTenant(201, 1, kTenant2), c.saved);
    EXPECT_EQ(recordCount(QStringLiteral("201")), 1) << "tenant 1 gets no record from tenant 2's sheet";
}

// With 1357 stored, an untouched "****" saves 1357 and not the mask, " 4321 " loses its blanks,
// and an emptied cell saves 2468. Without a record the cell is empty from the start and also saves
// 2468.
INSTANTIATE_TEST_SUITE_P(
    Mmc201, TenantPasscode,
    ::testing::Values(PasscodeCase{"NoRecordSavedEmpty", QVariant(), QString(), nullptr, QVariant("2468")},
                      PasscodeCase{"MaskKeepsThePasscode", QVariant("1357"), "****", nullptr, QVariant("1357")},
                      PasscodeCase{"TypedPasscodeWithoutBlanks", QVariant("1357"), "****", " 4321 ", QVariant("4321")},
                      PasscodeCase{"EmptiedCellTakesTheDefault", QVariant("1357"), "****", "", QVariant("2468")}),
    [](const ::testing::TestParamInfo<PasscodeCase>& info) { return std::string(info.param.name); });

// ---- MMC 202: a text not set shows the row's default and saves it; hidden rows are saved too.

TEST_F(Mmc200Fixture, TenantNamesShowRowDefaultsAndSaveHiddenRows)
{
    useStations();
    // The country and the hotel option are preconditions for the texts and hidden rows expected
    // below; a wrong start stops the test here.
    ASSERT_EQ(gCountryId, 1);
    ASSERT_FALSE(gOptOn5) << "a new file has no hotel option";
    emptyTable(202);
    // Row n shows field n. The record mixes a plain text, a text in a hidden row and an explicit
    // Null, and leaves field 2 out for the edit below.
    putRecord(QStringLiteral("202"), {{0, 0}, {1, "Smith Ltd"}, {3, "Harbour"}, {4, QVariant()}});
    ASSERT_NE(open(202), nullptr);

    EXPECT_EQ(cell(1, 1), "Smith Ltd");
    EXPECT_EQ(cell(4, 1), "OPERATOR") << "a Null text shows the row's default";
    // Hiding only sets the height to 0: the row stays in the grid, which is how its text can still
    // be saved.
    EXPECT_EQ(grid().rowHeight(3), 0) << "the hotel name is hidden without the hotel option";
    EXPECT_EQ(grid().rowHeight(5), 0) << "the reserved row is always hidden";
    EXPECT_EQ(grid().cellAlignmentAt(2, 0), int(Alignment::LeftCenter));

    // Only row 2 is edited, yet the save writes the other rows too, so the Null in field 4 becomes
    // the stored text "OPERATOR".
    ASSERT_TRUE(type(2, 1, "SMT"));
    ASSERT_TRUE(save());
    reopenFile();
    EXPECT_EQ(storedOfTenant(202, 2, 0), QVariant("SMT"));
    EXPECT_EQ(storedOfTenant(202, 3, 0), QVariant("Harbour")) << "the hidden row keeps its text";
    EXPECT_EQ(storedOfTenant(202, 4, 0), QVariant("OPERATOR")) << "the default shown is stored";
}

// ---- MMC 203, 206 and 214: one value of the tenant's record, keyed in field 0, 1 or 6.

struct TenantCellCase {
    const char* name;
    int mmc;
    int row;
    int col;
    bool typed;           // through the editing rules; otherwise written as code
    const char* text;
    int field;
    QVariant saved;
    // Can differ from the text put in: a number no port has comes back empty, and an emptied dial
    // option comes back as "TONE".
    const char* shownAgain;
};
void PrintTo(const TenantCellCase& c, std::ostream* os) { *os << c.name; }

class TenantCell : public Mmc200Fixture, public ::testing::WithParamInterface<TenantCellCase> {};

TEST_P(TenantCell, IsSavedIntoTheTenantsRecordAndShownAgain)
{
    const TenantCellCase c = GetParam();
    useStations();
    emptyTable(c.mmc);
    ASSERT_NE(open(c.mmc), nullptr);
    if (c.typed)
        ASSERT_TRUE(type(c.row, c.col, QString::fromLatin1(c.text)));
    else
        put(c.row, c.col, QString::fromLatin1(c.text));
    ASSERT_TRUE(save());
    // The stored value is checked before the file is reopened, so a wrong save can be told from a
    // wrong display.
    EXPECT_EQ(storedOfTenant(c.mmc, c.field, 0), c.saved);

    reopenFile();
    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_EQ(cell(c.row, c.col), QString::fromLatin1(c.shownAgain));
}

// Table 203 keeps the tenant in field 1, table 214 in field 6.
INSTANTIATE_TEST_SUITE_P(
    Mmc203To214, TenantCell,
    ::testing::Values(TenantCellCase{"OperatorStation", 203, 1, 0, true, "202", 0, QVariant(11), "202"},
                      TenantCellCase{"OperatorNumberNoPortHas", 203, 1, 0, false, "999", 0, QVariant(-1), ""},
                      TenantCellCase{"DialOption", 206, 1, 0, false, "PULSE", 1, QVariant(1), "PULSE"},
                      TenantCellCase{"DialOptionEmptied", 206, 1, 0, false, "", 1, QVariant(0), "TONE"},
                      TenantCellCase{"SecondOperator", 214, 2, 1, true, "203", 1, QVariant(12), "203"},
                      TenantCellCase{"SixthOperator", 214, 6, 1, true, "201", 5, QVariant(10), "201"}),
    [](const ::testing::TestParamInfo<TenantCellCase>& info) { return std::string(info.param.name); });

TEST_F(Mmc200Fixture, OperatorListOfTenant2CarriesItsKeyInField6)
{
    useStations();
    emptyTable(214);
    ASSERT_NE(open(214), nullptr);
    selectTenant(kTenant2);
    ASSERT_EQ(grid().rows(), 7) << "six entries";
    EXPECT_EQ(cell(1, 0), "1");
    // For tenant 2, 301 is stored as kPortA, the port that 201 gives on tenant 1's sheets.
    ASSERT_TRUE(type(1, 1, "301"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("214"), 0, QStringLiteral("tenant_no = ?"), {kTenant2}), QVariant(kPortA));
    // Entry n is kept in field n - 1, so six entries take fields 0 to 5 and the tenant follows in
    // field 6. No condition is needed, as the table was empty before this save.
    EXPECT_EQ(stored(QStringLiteral("214"), 6), QVariant(kTenant2));
    EXPECT_EQ(stored(QStringLiteral("214"), 1), QVariant(-1)) << "an empty entry";
}

// ---- MMC 210: a record per tenant and item; a tenant without records shows each item's
// default, and its first save writes them.

TEST_F(Mmc200Fixture, FeatureItemsShowTheirDefaultsAndSaveOneRecordPerItem)
{
    useStations();
    emptyTable(210);
    // Item 1 is on here while its default is off, so a mix-up of the two tenants would show in
    // either one's cell.
    putRecord(QStringLiteral("210"), {{0, 1}, {1, 1}, {2, 1}});   // tenant 2's own setting
    ASSERT_NE(open(210), nullptr);
    ASSERT_EQ(grid().rows(), 9);
    const QStringList defaults{"OFF", "ON", "ON", "ON", "ON", "OFF", "ON", "OFF"};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(cell(row, 3), defaults[row - 1]) << "item " << row;

    // One item is changed, but the save must write eight records: the seven untouched items are
    // stored with the defaults they show.
    put(2, 3, "OFF");
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("210"), QStringLiteral("tenant_no = 0")), 8);
    const auto setting = [](int tenant, int item) {
        return stored(QStringLiteral("210"), 2, QStringLiteral("tenant_no = ? and item_no = ?"), {tenant, item});
    };
    EXPECT_EQ(setting(0, 1), QVariant(0));
    EXPECT_EQ(setting(0, 2), QVariant(0)) << "changed";
    EXPECT_EQ(setting(0, 3), QVariant(1));
    EXPECT_EQ(setting(1, 1), QVariant(1)) << "tenant 2's record is its own";

    // Read after tenant 1's save: "ON" comes from tenant 2's own record, as the default would be
    // "OFF".
    selectTenant(kTenant2);
    EXPECT_EQ(cell(1, 3), "ON");
}

} // namespace
} // namespace q40::test
