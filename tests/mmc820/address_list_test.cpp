// MMC 820: the address list, filled by entry number and saved packed from entry 0.
#include "core/globals.h"
#include "mmc820_fixture.h"

namespace q40::test {
namespace {

// Drives sheet 820 from table records to grid cells and back. Records go in through entry(), the
// sheet is opened, cells are edited and saved, and entryField() reads the table again. Rows count
// from 1 and entry numbers from 0, so row 2 shows entry 1 on opening; after a save the packing may
// have moved a row to a lower entry. The version-dependent class reuses the same helpers to check
// the column count. Records must be in place before open().
class AddressList : public Mmc820 {
protected:
    void entry(int no, const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d, int option = 0,
               const QString& name = QString())
    {
        // Fields 3 to 6 are the four octets, and a null QVariant leaves one of them Null. Field 8
        // is fixed at 1, which the sheet shows as "Password".
        putRecord(QStringLiteral("820"), {{0, name}, {1, no}, {3, a}, {4, b}, {5, c}, {6, d}, {7, option}, {8, 1}});
    }
    QVariant entryField(int no, int field) { return stored(QStringLiteral("820"), field, QStringLiteral("entry_no = ?"), {no}); }
};

TEST_F(AddressList, OctetsShowDottedAndANullOctetEmptiesTheAddress)
{
    useFile();
    // Clears the entries the file starts with, so that row 4 really has no record behind it.
    execute(QStringLiteral("DELETE FROM 820"));
    entry(0, 10, 20, 30, 40, 0, QStringLiteral("SYSTEM"));
    // One Null octet is enough to blank the whole address: 192, 168, Null, 10 shows as "" and not
    // as a partial address. The leading space of the name must survive.
    entry(1, 192, 168, QVariant(), 10, 1, QStringLiteral(" Branch"));
    entry(2, 0, 0, 0, 0, 255);
    ASSERT_NE(open(820), nullptr);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Local IP"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("Remote IP-1"));
    EXPECT_EQ(rowTexts(1, 1, 5), (QStringList{"SYSTEM", "10.20.30.40", "", "", ""})) << "row 1 shows no options";
    EXPECT_EQ(rowTexts(2, 1, 5), (QStringList{" Branch", "", "Used", "", "Password"}));
    EXPECT_EQ(rowTexts(3, 1, 3), (QStringList{"", "0.0.0.0", "Not Used"})) << "255 is not set";
    EXPECT_EQ(rowTexts(4, 1, 4), (QStringList{"", "", "Not Used", ""})) << "an entry without a record";
}

class AddressListByVersion : public AddressList, public ::testing::WithParamInterface<int> {};

TEST_P(AddressListByVersion, TheSecondOptionIsShownFromV411Only)
{
    const int version = GetParam();
    useFile({.version = version});
    entry(1, 1, 2, 3, 4, 0);
    ASSERT_NE(open(820), nullptr);
    // Column 0 holds the row titles, so 6 columns mean five data columns and 5 mean four. Column 5
    // is read further down only where it exists.
    EXPECT_EQ(grid().cols(), version >= 411 ? 6 : 5);
    if (version >= 411) {
        EXPECT_EQ(cell(2, 5), QStringLiteral("Password"));
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, AddressListByVersion, ::testing::Values(410, 411));

TEST_F(AddressList, RowsThatHoldSomethingArePackedToTheFront)
{
    useFile();
    ASSERT_NE(open(820), nullptr);
    const auto notSetRow = [&](int row) {
        put(row, 1, QString());
        put(row, 2, QStringLiteral("255.255.255.255"));
        put(row, 3, QStringLiteral("Not Used"));
        put(row, 4, QString());
    };
    // Blanks the whole grid first, so that the rows filled below are the only ones to be packed.
    for (int row = 1; row < grid().rows(); ++row)
        notSetRow(row);
    // Three rows are filled through a different column each: a name, an address, an option. Any
    // one of them makes the row count, so rows 1, 2 and 5 become entries 0, 1 and 2.
    put(1, 1, QStringLiteral("SYSTEM"));
    put(2, 2, QStringLiteral("10.0.0.2"));
    put(5, 3, QStringLiteral("Used"));
    put(5, 5, QStringLiteral("Certificate"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("820")), 20) << "one entry per data row";
    EXPECT_EQ(entryField(0, 0), QStringLiteral("SYSTEM"));
    EXPECT_EQ(entryField(1, 3), 10) << "row 2";
    EXPECT_EQ(entryField(2, 7), 1) << "row 5, after the not-set rows 3 and 4";
    EXPECT_EQ(entryField(2, 8), 2);
    EXPECT_EQ(entryField(2, 3), 255) << "the address 255.255.255.255 is stored as it stands";
    for (const int no : {3, 4}) {
        EXPECT_EQ(entryField(no, 3), QVariant()) << "a not-set entry has no address";
        EXPECT_EQ(entryField(no, 7), 0);
    }
    // The entries behind the packed ones are written too, with their numbers running on to 19.
    EXPECT_EQ(entryField(19, 1), 19);
}

TEST_F(AddressList, AnAddressThatCannotBeCutLeavesTheTableAsItWas)
{
    useFile();
    entry(1, 1, 2, 3, 4, 1);
    ASSERT_NE(open(820), nullptr);
    // A valid edit stands in a row before the bad one. If the save wrote row by row before
    // checking them all, entry 1 would already hold "Renamed".
    put(2, 1, QStringLiteral("Renamed"));
    put(3, 2, QStringLiteral("10.1.1"));
    EXPECT_FALSE(save());
    // After the refusal the edits still count as unsaved.
    EXPECT_TRUE(sheet()->sheetChanged());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("10.1.1"))) << messages().last().toStdString();
    EXPECT_EQ(entryField(1, 0), QString()) << "nothing was written";
    EXPECT_EQ(entryField(1, 7), 1);
    // A save that goes through writes 20 records, so a count of 2 shows that it stopped before the
    // table was touched.
    EXPECT_EQ(recordCount(QStringLiteral("820")), 2);
}

TEST_F(AddressList, TheAddressCellTakesOnlyAddresses)
{
    useFile();
    ASSERT_NE(open(820), nullptr);
    EXPECT_TRUE(type(2, 2, QStringLiteral("10.0.0.1")));
    // An octet ends at 255, so 256 is refused while typing, before any save.
    EXPECT_FALSE(type(3, 2, QStringLiteral("10.0.0.256")));
    EXPECT_EQ(listOf(2, 3), (QStringList{"Not Used", "Used"}));
    EXPECT_TRUE(listOf(1, 3).isEmpty()) << "the first entry has no options";
}

} // namespace
} // namespace q40::test
