// MMC 846-849: the wireless station ports, the device list, the port address list and the
// wireless LAN ports.
#include "core/globals.h"
#include "core/settings.h"
#include "mmc845_fixture.h"
#include "platform/clipboard.h"
#include "sheet/grid_commands.h"

namespace q40::test {
namespace {

// Adds two stations and a lookup by port to the MMC 845 fixture. The tests seed records by field
// number, open a sheet, edit cells, save, and then read the table back; some also reopen the file,
// so that the cells shown must come from what was stored.
class WirelessLists : public Mmc845 {
protected:
    static constexpr int kPort = 272;
    static constexpr int kPort2 = 273;
    void addPhones()
    {
        addStation(kPort, 64, QStringLiteral("3001"));
        addStation(kPort2, 65, QString());   // a phone without a number in tenant 1
    }
    // Finds the record by its port_no column, so it suits tables keyed by port, here 846 and 849.
    // The field is a position in the record, with the port itself at 0.
    static QVariant portField(const QString& table, int port, int field)
    {
        return stored(table, field, QStringLiteral("port_no = ?"), {port});
    }
};

// One port has a record and the other has none, so the same sheet shows stored values beside
// defaults, and the save has to update one record and create another.
TEST_F(WirelessLists, StationPortsShowTheirSettings)
{
    useFile();
    addPhones();
    putRecord(QStringLiteral("846"), {{0, kPort}, {1, 2}, {2, 0}, {3, 0}, {4, 7}, {6, 9}, {7, 10}, {8, 0}, {9, 0}, {10, 1}, {20, 0}, {21, 0}, {22, 1}, {23, 2}, {24, 1}, {25, 33}, {26, 69}});
    ASSERT_NE(open(846), nullptr);
    const int row = rowOfPort(kPort);
    ASSERT_GT(row, 0);
    EXPECT_GT(rowOfPort(kPort2), 0) << "a port without a number still has a row";
    EXPECT_EQ(rowTexts(row, 2, 15), QStringList({"On", "Roaming Off", "1", "8", "Off", "9", "10.0.0.1", "FFFFFFFFFFFF",
                                                 "", "", "", "258", "G.729", "2145"}));
    EXPECT_EQ(rowTexts(rowOfPort(kPort2), 2, 15),
              QStringList({"Off", "Roaming Off", "", "", "Off", "", "", "", "", "", "", "", "G.711", "0000"}));
    EXPECT_GT(grid().colWidth(4), 0);
    // The largest number four bytes can hold; it does not fit a signed 32-bit integer. Fields
    // 20-23 must then all be 255.
    put(row, 13, QStringLiteral("4294967295"));
    put(row, 4, QStringLiteral("3"));
    put(row, 15, QStringLiteral("1234"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    for (int f = 20; f <= 23; ++f)
        EXPECT_EQ(portField(QStringLiteral("846"), kPort, f), 255) << "field " << f;
    EXPECT_EQ(portField(QStringLiteral("846"), kPort, 3), 2);
    // Field 1 was seeded as 2 and none of the edits touches it; the save brings it to 1.
    EXPECT_EQ(portField(QStringLiteral("846"), kPort, 1), 1);
    // The four digits are stored two to a byte, read as hex: "12" becomes 0x12, not decimal 12.
    EXPECT_EQ(portField(QStringLiteral("846"), kPort, 25), 0x12);
    EXPECT_EQ(portField(QStringLiteral("846"), kPort, 26), 0x34);
    // Row 0 of the grid is the heading, hence one record fewer than rows. The second port had no
    // record before this save.
    EXPECT_EQ(recordCount(QStringLiteral("846")), grid().rows() - 1) << "every port listed has its record";
    EXPECT_EQ(portField(QStringLiteral("846"), kPort2, 24), 0) << "its default codec";
    reopenFile();
    ASSERT_NE(open(846), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort), 13), "4294967295");
    EXPECT_EQ(cell(rowOfPort(kPort), 4), "3");
}

// Column 13 adds the bytes of fields 20-23 that are set; a Null adds nothing. Saved unchanged,
// the fields keep what they hold (Nulls included); a number typed stores its four bytes.
TEST_F(WirelessLists, StationNumberOfFourBytesCountsOnlyTheBytesThatAreSet)
{
    struct Case {
        QVariantList fields;   // 20-23
        QString shown;
    };
    const QVariant null;
    // The first field is the highest byte, and a Null keeps its place without moving the others:
    // {1, Null, 3, 4} is 16777216 + 0 + 768 + 4 = 16777988.
    const Case cases[] = {
        {{null, null, null, 7}, "7"},
        {{0, 0, 1, 2}, "258"},
        {{1, null, 3, 4}, "16777988"},
        {{null, null, null, null}, "0"},
    };
    useFile();
    addPhones();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // The record of the previous case has to go first, so that the port has one record with
        // just these four fields set.
        execute(QStringLiteral("DELETE FROM 846"));
        putRecord(QStringLiteral("846"), {{0, kPort}, {20, c.fields[0]}, {21, c.fields[1]}, {22, c.fields[2]}, {23, c.fields[3]}});
        ASSERT_NE(open(846), nullptr);
        EXPECT_EQ(cell(rowOfPort(kPort), 13), c.shown);
        ASSERT_TRUE(save()) << messages().join('\n').toStdString();
        // A save that split the shown number into bytes again would turn the Nulls of the first
        // case into 0, 0, 0, 7, although the cell would still read "7".
        for (int f = 20; f <= 23; ++f)
            EXPECT_EQ(portField(QStringLiteral("846"), kPort, f), c.fields[f - 20]) << "field " << f;
        closeSheet();
    }
    // The record left by the last case holds four Nulls. Typing 258 must fill all four fields, the
    // two high bytes with 0 and not Null.
    ASSERT_NE(open(846), nullptr);
    ASSERT_TRUE(type(rowOfPort(kPort), 13, QStringLiteral("258")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(QVariantList({portField(QStringLiteral("846"), kPort, 20), portField(QStringLiteral("846"), kPort, 21),
                            portField(QStringLiteral("846"), kPort, 22), portField(QStringLiteral("846"), kPort, 23)}),
              QVariantList({0, 0, 1, 2}));
}

// The codec not set shows "NONE", which stores it as not set again, chosen from the list or
// pasted alike; a port without a record shows the default codec.
TEST_F(WirelessLists, CodecNotSetShowsNoneAndKeepsIt)
{
    useFile();
    addPhones();
    putRecord(QStringLiteral("846"), {{0, kPort}, {24, 1}});
    // 255 is the stored form of a codec not set. It differs from a missing record, for which the
    // sheet shows G.711.
    putRecord(QStringLiteral("846"), {{0, kPort2}, {24, 255}});
    ASSERT_NE(open(846), nullptr);
    const int row = rowOfPort(kPort);
    EXPECT_EQ(cell(rowOfPort(kPort2), 14), QStringLiteral("NONE"));
    EXPECT_EQ(listOf(row, 14), QStringList({"NONE", "G.711", "G.729"}));
    // The paste reads from this in-memory clipboard. It is declared before the scoped object that
    // takes it, so it is destroyed after it.
    MemoryClipboard board;
    ScopedClipboard scoped(board);
    // The text ends in a line break, which must not end up in the cell or count as a second row.
    board.setText(QStringLiteral("NONE\r\n"));
    // The paste goes to the selected cell, so the selection has to come first.
    grid().select(row, 14);
    PasteCells(*sheet(), grid());
    ASSERT_EQ(cell(row, 14), QStringLiteral("NONE")) << messages().join('\n').toStdString();
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(portField(QStringLiteral("846"), kPort, 24), 255) << "pasted";
    EXPECT_EQ(portField(QStringLiteral("846"), kPort2, 24), 255) << "unchanged";
    // The cell already shows NONE from the paste; going through G.711 makes the next choice a real
    // change.
    ASSERT_TRUE(choose(row, 14, QStringLiteral("G.711")));
    ASSERT_TRUE(choose(row, 14, QStringLiteral("NONE")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(portField(QStringLiteral("846"), kPort, 24), 255) << "chosen";
    reopenFile();
    ASSERT_NE(open(846), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort), 14), QStringLiteral("NONE"));
}

// A column is hidden by giving it width 0. Columns 4 and 5 go in mode 2, while column 6 must stay
// visible, so the hiding does not run on too far.
TEST_F(WirelessLists, StationPortsHideZoneAndCellInModeTwo)
{
    useFileInMode(2);
    addPhones();
    ASSERT_NE(open(846), nullptr);
    EXPECT_EQ(grid().colWidth(4), 0);
    EXPECT_EQ(grid().colWidth(5), 0);
    EXPECT_GT(grid().colWidth(6), 0);
}

TEST_F(WirelessLists, DevicesFollowTheModeAndTheirCommandsAreGivenOnce)
{
    useFile();
    // One record holds the whole device list. Field 3 at 255 shows NONE for the first card, field
    // 4 at 7 shows C1S8 because slots are stored from 0, and fields 10 and 11 give the state of
    // DRAS 1 and 2.
    putRecord(QStringLiteral("847"), {{0, 0}, {1, 0}, {3, 255}, {4, 7}, {10, 1}, {11, 0}});
    ASSERT_NE(open(847), nullptr);
    ASSERT_EQ(grid().rows(), 68);
    EXPECT_EQ(rowTexts(1, 0, 3), QStringList({"YNT", "1", "NONE", "No Change"}));
    EXPECT_EQ(rowTexts(2, 0, 2), QStringList({"YNT", "2", "C1S8"}));
    EXPECT_EQ(rowTexts(4, 0, 2), QStringList({"DRAS", "1", "Registered"}));
    EXPECT_EQ(rowTexts(5, 0, 2), QStringList({"DRAS", "2", "NONE"}));
    EXPECT_EQ(rowTexts(28, 0, 1), QStringList({"DRAP", "1"}));
    // Mode 1 shows data rows 0-14: the three ahead of DRAS 1 and twelve from it on. The rest stay
    // in the grid but hidden, so row numbers do not depend on the mode.
    for (int k = 0; k < 67; ++k)
        EXPECT_EQ(hidden(1 + k), k >= 15) << "data row " << k;
    // C1S5 is stored as slot 4 in field 3, one less than the number shown.
    put(1, 2, QStringLiteral("C1S5"));
    ASSERT_TRUE(choose(4, 3, QStringLiteral("Registered")));
    ASSERT_TRUE(choose(1, 3, QStringLiteral("Registered")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount(QStringLiteral("847")), 1);
    EXPECT_EQ(stored(QStringLiteral("847"), 0), 0);
    EXPECT_EQ(stored(QStringLiteral("847"), 3), 4);
    EXPECT_EQ(stored(QStringLiteral("847"), 6), 1) << "the card's command";
    EXPECT_EQ(stored(QStringLiteral("847"), 10), 1);
    EXPECT_EQ(stored(QStringLiteral("847"), 11), 0);
    EXPECT_EQ(cell(4, 3), "No Change") << "the command is shown once";
    // With the command back at "No Change", a second save writes 0 over the 1 in field 10, so a
    // command does not remain in the record to be given again.
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("847"), 10), 0);
    EXPECT_EQ(recordCount(QStringLiteral("847")), 1);
}

// The reverse of mode 1: the 24 DRAS rows, data rows 3-26, are hidden, and the 40 rows from DRAP 1
// on are shown with the first three.
TEST_F(WirelessLists, DevicesOfModeZero)
{
    useFileInMode(0);
    ASSERT_NE(open(847), nullptr);
    for (int k = 0; k < 67; ++k)
        EXPECT_EQ(hidden(1 + k), k >= 3 && k < 27) << "data row " << k;
}

// The port is the one that a stored offset of 5 must lead to in a file of that version.
struct BaseCase {
    int version;
    int port;
};
class PortAddresses : public WirelessLists, public ::testing::WithParamInterface<BaseCase> {};

// Field 2 holds 5, not a port number. It is added to a base that depends on the version: 272 + 5 =
// 277 for 411, and 304 + 5 = 309 for 409.
TEST_P(PortAddresses, EntryPortIsAnOffsetFromThePortBase)
{
    const BaseCase c = GetParam();
    useFile({.version = c.version});
    addStation(c.port, 64, QStringLiteral("3777"));
    putRecord(QStringLiteral("848"), {{0, 0}, {1, 0}, {2, 5}, {4, 192}, {5, 168}, {6, 1}, {7, 10}});
    // 255 stands for no port. One Null octet is enough to show the whole address as empty.
    putRecord(QStringLiteral("848"), {{0, 0}, {1, 1}, {2, 255}, {4, 10}, {5, 0}, {6, QVariant()}, {7, 1}});
    putRecord(QStringLiteral("848"), {{0, 1}, {1, 0}, {2, 255}, {4, 0}, {5, 17}, {6, 34}, {7, 170}, {8, 187}, {9, 255}});
    ASSERT_NE(open(848), nullptr);
    ASSERT_EQ(grid().rows(), 121);
    EXPECT_EQ(rowTexts(1, 0, 2), QStringList({"1", "3777", "192.168.1.10"}));
    EXPECT_EQ(rowTexts(2, 0, 2), QStringList({"2", "No Port", ""}));
    EXPECT_EQ(rowTexts(120, 0, 2), QStringList({"120", "No Port", ""}));
    EXPECT_EQ(grid().colWidth(3), 0);
    ASSERT_TRUE(type(2, 2, QStringLiteral("10.0.0.2")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // The save writes a record for all 120 entries, including those without port or address.
    EXPECT_EQ(recordCount(QStringLiteral("848"), QStringLiteral("item = 0")), 120);
    EXPECT_EQ(recordCount(QStringLiteral("848"), QStringLiteral("item = 0 AND port = 5 AND addr4 = 192")), 1);
    EXPECT_EQ(recordCount(QStringLiteral("848"), QStringLiteral("item = 0 AND port = 255 AND addr4 = 10 AND addr7 = 2")), 1);
    EXPECT_EQ(recordCount(QStringLiteral("848"), QStringLiteral("item = 1")), 1) << "the hardware list is kept";
}

INSTANTIATE_TEST_SUITE_P(Versions, PortAddresses, ::testing::Values(BaseCase{411, 277}, BaseCase{409, 309}));

// A completed save would leave 120 records for the page; finding the single seeded one, with its
// address intact, shows that the station numbers are checked before the old records are removed.
TEST_F(WirelessLists, PortAddressesRefuseAnUnknownStationBeforeAnythingIsDeleted)
{
    useFile();
    addStation(277, 64, QStringLiteral("3777"));
    putRecord(QStringLiteral("848"), {{0, 0}, {1, 0}, {2, 5}, {4, 192}, {5, 168}, {6, 1}, {7, 10}});
    ASSERT_NE(open(848), nullptr);
    put(3, 1, QStringLiteral("9999"));
    EXPECT_FALSE(save());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains("9999")) << messages().last().toStdString();
    EXPECT_EQ(recordCount(QStringLiteral("848")), 1);
    EXPECT_EQ(stored(QStringLiteral("848"), 4), 192);
    EXPECT_TRUE(sheet()->sheetChanged());
}

// The selector offers page 0 only; page 1 (the hardware addresses) is reached here through an
// entry the test adds, as the fill and the save take either page.
TEST_F(WirelessLists, HardwareAddressPageIsShownOnly)
{
    useFile();
    // The six bytes of fields 4-9 show as two hex digits each: 0, 17, 34, 170, 187, 255 give
    // 001122AABBFF.
    putRecord(QStringLiteral("848"), {{0, 1}, {1, 0}, {2, 255}, {4, 0}, {5, 17}, {6, 34}, {7, 170}, {8, 187}, {9, 255}});
    putRecord(QStringLiteral("848"), {{0, 0}, {1, 0}, {2, 255}, {4, 10}, {5, 0}, {6, 0}, {7, 1}});
    ASSERT_NE(open(848), nullptr);
    EXPECT_EQ(sheet()->cboGroup().listCount(), 1);
    sheet()->cboGroup().addItem(QStringLiteral("Hardware"));
    selectGroup(1);
    ASSERT_EQ(grid().rows(), 41);
    EXPECT_EQ(cell(1, 3), "001122AABBFF");
    EXPECT_EQ(cell(2, 3), "");
    EXPECT_EQ(grid().colWidth(1), 0);
    EXPECT_EQ(grid().colWidth(2), 0);
    // The same address goes into two rows, and the save still succeeds, because page 1 is not
    // written. Field 5 must stay 17 and not become 2.
    put(1, 3, QStringLiteral("0102030405FF"));
    put(2, 3, QStringLiteral("0102030405FF"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount(QStringLiteral("848")), 2) << "a save of page 1 writes nothing";
    EXPECT_EQ(stored(QStringLiteral("848"), 5, QStringLiteral("item = 1")), 17);
    EXPECT_EQ(stored(QStringLiteral("848"), 4, QStringLiteral("item = 0")), 10);
}

// Page 0 prints three entries a line (the station filled to 8, the address to 20, the hidden
// hardware column left out), page 1 four hardware addresses; both under the page heading.
TEST_F(WirelessLists, PortAddressesPrintUnderThePageHeading)
{
    useFile();
    addStation(277, 64, QStringLiteral("3777"));
    putRecord(QStringLiteral("848"), {{0, 0}, {1, 0}, {2, 5}, {4, 192}, {5, 168}, {6, 1}, {7, 10}});
    putRecord(QStringLiteral("848"), {{0, 1}, {1, 0}, {2, 255}, {4, 0}, {5, 17}, {6, 34}, {7, 170}, {8, 187}, {9, 255}});
    ASSERT_NE(open(848), nullptr);
    SetDefaultSettings();
    LoadOptionSettings();
    const QString heading = QStringLiteral("( ") + sheet()->lblGroup().caption() + QStringLiteral(": ")
                            + sheet()->cboGroup().text().trimmed() + QStringLiteral(" )");
    // An empty entry takes the full width, 8 characters for the station and 20 for the address, so
    // the columns stay aligned.
    const QString noPort = QStringLiteral("No Port ") + QString(20, ' ');
    QStringList lines = printedRaw();
    ASSERT_EQ(lines.size(), 41) << "the heading and 120 entries, three a line";
    EXPECT_EQ(lines[0], heading);
    EXPECT_EQ(lines[1], QStringLiteral("  [  1] 3777    192.168.1.10        [  2] ") + noPort + QStringLiteral("[  3] ") + noPort);
    EXPECT_EQ(lines[40], QStringLiteral("  [118] ") + noPort + QStringLiteral("[119] ") + noPort + QStringLiteral("[120] ") + noPort);
    // The test owns the print window here and deletes it before the second print.
    delete CurrentPrintWindow();

    sheet()->cboGroup().addItem(QStringLiteral("Hardware"));
    selectGroup(1);
    lines = printedRaw();
    ASSERT_EQ(lines.size(), 11) << "the heading and 40 entries, four a line";
    EXPECT_EQ(lines[0], QStringLiteral("( ") + sheet()->lblGroup().caption() + QStringLiteral(": Hardware )"));
    // Twelve hex digits and four spaces make up one entry.
    const QString empty(16, ' ');
    EXPECT_EQ(lines[1], QStringLiteral("  (  1) 001122AABBFF    (  2) ") + empty + QStringLiteral("(  3) ") + empty
                            + QStringLiteral("(  4) ") + empty);
}

// Port 0 in field 0 marks the card's record. Both pages share one grid and differ in which rows
// and columns are hidden, so the card row keeps its text while out of sight.
TEST_F(WirelessLists, LanPortsShowTheCardRowOrThePortRows)
{
    useFile();
    addPhones();
    putRecord(QStringLiteral("849"), {{0, 0}, {1, 3}, {2, 1}});
    putRecord(QStringLiteral("849"), {{0, kPort}, {1, 0}, {2, 0}});
    ASSERT_NE(open(849), nullptr);
    EXPECT_EQ(rowTexts(1, 0, 3), QStringList({"0", "YNT", "On", "Update"}));
    EXPECT_FALSE(hidden(1));
    EXPECT_TRUE(hidden(rowOfPort(kPort)));
    EXPECT_EQ(grid().colWidth(3), 0);
    EXPECT_GT(grid().colWidth(2), 0);
    selectGroup(1);
    const int row = rowOfPort(kPort);
    EXPECT_TRUE(hidden(1));
    EXPECT_FALSE(hidden(row));
    EXPECT_EQ(grid().colWidth(2), 0);
    EXPECT_EQ(cell(row, 3), "");
    ASSERT_TRUE(choose(row, 3, QStringLiteral("Reset")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // Reset is stored as 1 in field 1, while the cell is cleared once the save is done.
    EXPECT_EQ(portField(QStringLiteral("849"), kPort, 1), 1);
    EXPECT_EQ(cell(row, 3), "") << "the option is given once";
    EXPECT_EQ(portField(QStringLiteral("849"), 0, 2), 1) << "the card row is saved from either page";
}

} // namespace
} // namespace q40::test
