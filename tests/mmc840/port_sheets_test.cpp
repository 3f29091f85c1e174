// MMC 840, 842, 844 and 8421: one row per IP phone port, filled from the port's record, the
// defaults shown for a port without one, and saved back by port.
#include "mmc840_fixture.h"
#include "mmcapi/mmc_registry.h"

namespace q40::test {
namespace {

// The tests put their records with putRecord() before open(), so that the sheet finds them when it
// loads, then edit cells and read the table's fields back by number. Grid columns and table fields
// are numbered apart: column 11 holds field 18, and column 12 joins fields 19 and 20.
class PortSheets : public Mmc840 {};

TEST_F(PortSheets, StationPortWithoutARecordShowsTheDefaults)
{
    useFile();
    addPhones();
    ASSERT_NE(open(840), nullptr);
    const int row = rowOfPort(kPort);
    ASSERT_GE(row, 1);
    // The list starts at column 2, so its first text belongs to column 2 and the eight zeros to
    // column 11. Both ends of the range read below count: columns 2 to 22 give 21 texts.
    const QStringList expected = {
        "", "", "", "",                                      // addresses, hardware address, names
        "Static IP", "G.711", "Jitter Normal", "Tone 2", "Tone 3",
        "00000000", "5000", "6000", "",                       // defaults 11-13, no version
        "Profile 48", "NAT Off", "Keep Alive Off", "Inband", "Echo Cancel On", "", "VLAN Off", "QoS Off"};
    EXPECT_EQ(rowTexts(row, 2, 22), expected);
}

TEST_F(PortSheets, StationPortShowsItsRecord)
{
    useFile();
    addPhones();
    // Fields 5 to 10 are the hardware address, where the Null fourth byte shows as FF. Field 18 is
    // a bit mask, so 5 shows as 00000101. Fields 19 and 20 are the high and low byte of a number:
    // 1 * 256 + 44 = 300. Fields 30 to 33 are an address, which a single Null empties.
    putRecord("840", {{0, kPort}, {1, 10}, {2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 22}, {7, 171}, {8, QVariant()}, {9, 15}, {10, 200}, {18, 5}, {19, 1}, {20, 44}, {21, 255}, {22, 1}, {23, 2}, {24, 5}, {25, 95}, {30, 192}, {31, 168}, {32, 0}, {33, QVariant()}});
    // The limits: 255 is a real mask with eight ones, and a Null in field 23 makes the version Not
    // Set although field 24 holds 5. Profile 95 above is shown as it is, while 96 falls back to
    // Profile 48.
    putRecord("840", {{0, kPort2}, {18, 255}, {23, QVariant()}, {24, 5}, {25, 96}});
    ASSERT_NE(open(840), nullptr);
    const int row = rowOfPort(kPort);
    EXPECT_EQ(cell(row, 2), "10.0.0.1");
    EXPECT_EQ(cell(row, 3), "0016ABFF0FC8");
    EXPECT_EQ(cell(row, 11), "00000101");
    EXPECT_EQ(cell(row, 12), "300");
    EXPECT_EQ(cell(row, 13), "6000") << "255 in either byte shows the default";
    EXPECT_EQ(cell(row, 14), "V02.05");
    EXPECT_EQ(cell(row, 15), "Profile 95");
    EXPECT_EQ(cell(row, 20), "") << "an address with a Null octet is empty";
    const int other = rowOfPort(kPort2);
    EXPECT_EQ(cell(other, 11), "11111111");
    EXPECT_EQ(cell(other, 14), "Not Set");
    EXPECT_EQ(cell(other, 15), "Profile 48");
}

TEST_F(PortSheets, StationPortSavesWhatItShows)
{
    useFile();
    addPhones();
    // Field 36 has no column here. The value 7 would be lost if a save replaced the whole record
    // instead of updating the fields it shows.
    putRecord("840", {{0, kPort2}, {36, 7}});
    ASSERT_NE(open(840), nullptr);
    const int row = rowOfPort(kPort);
    // Mixed case is intended: the six pairs must be stored as 0, 22, 160, 241, 194 and 211
    // whatever the case of the letters.
    put(row, 3, QStringLiteral("0016a0F1c2d3"));
    put(row, 11, QStringLiteral("10000001"));
    // A number above 255 needs both bytes: 40000 = 156 * 256 + 64, so field 19 gets 156 and field
    // 20 gets 64.
    put(row, 12, QStringLiteral("40000"));
    // A fraction is accepted and stored as a whole number: 2.5 becomes 2, with 0 in the high byte
    // (field 21) and 2 in the low byte (field 22).
    put(row, 13, QStringLiteral("2.5"));
    put(row, 14, QStringLiteral("V04.51"));
    // An emptied profile is stored as the default, 48, and not as Null.
    put(row, 15, QString());
    ASSERT_TRUE(choose(row, 7, QStringLiteral("G.729")));
    const int other = rowOfPort(kPort2);
    put(other, 14, QStringLiteral("Not Set"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount("840", "port_no = ?", {kPort}), 1) << "a port without a record gets one";
    // Beside the edited cells this holds what the row showed untouched: the empty address and name
    // are stored as Null, and the defaults for jitter and tones in fields 15 to 17 become real
    // values. Saving a port without a record thus fixes its defaults in the file.
    const std::vector<std::pair<int, QVariant>> fields = {
        {1, QVariant()}, {5, 0}, {6, 22}, {7, 160}, {8, 241}, {9, 194}, {10, 211}, {11, QVariant()}, {14, 1}, {15, 1}, {16, 1}, {17, 2}, {18, 129}, {19, 156}, {20, 64}, {21, 0}, {22, 2}, {23, 4}, {24, 51}, {25, 48}};
    for (const auto& [f, value] : fields)
        EXPECT_EQ(field("840", f, kPort), value) << "field " << f;
    EXPECT_EQ(field("840", 23, kPort2), 255) << "the not-set text stores not set";
    EXPECT_EQ(field("840", 36, kPort2), 7) << "fields the sheet does not show are kept";
    // Opening the file again makes the texts come from the stored bytes and not from the grid that
    // was edited.
    reopenFile();
    ASSERT_NE(open(840), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort), 12), "40000");
    EXPECT_EQ(cell(rowOfPort(kPort), 14), "V04.51");
}

TEST_F(PortSheets, SipPhoneInformation)
{
    useFile();
    addPhones();
    putRecord("842", {{0, kPort2}, {1, 0}, {2, 10}, {3, 0}, {4, 0}, {5, 1}, {6, "alice"}, {12, 1}});
    ASSERT_NE(open(842), nullptr);
    const int row = rowOfPort(kPort);
    // Without a record the port's own number, 2001, fills columns 4 to 6. Saving then stores it,
    // as field 6 shows further down.
    EXPECT_EQ(rowTexts(row, 2, 10), QStringList({"Advanced SIP", "", "2001", "2001", "2001", "TCP",
                                                 "Register Always", "DTMF RFC2833", ""}));
    const int other = rowOfPort(kPort2);
    EXPECT_EQ(cell(other, 3), "10.0.0.1");
    EXPECT_EQ(cell(other, 4), "alice");
    EXPECT_EQ(cell(other, 10), "Registered");
    // An empty list means that the cell offers no choice, so the user cannot change the state from
    // here.
    EXPECT_EQ(listOf(other, 10), QStringList()) << "the phone state is the system's";
    // Emptying the address must clear the stored octets to Null. A 0 there would be shown as part
    // of an address.
    put(other, 3, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(field("842", 1, kPort), 1);
    EXPECT_EQ(field("842", 6, kPort), "2001");
    EXPECT_EQ(field("842", 2, kPort2), QVariant());
    EXPECT_EQ(field("842", 12, kPort2), 1) << "the state is not written";
}

TEST_F(PortSheets, AnAddressThatCannotBeCutLeavesTheTableAsItWas)
{
    useFile();
    addPhones();
    putRecord("842", {{0, kPort}, {2, 10}, {3, 0}, {4, 0}, {5, 1}});
    ASSERT_NE(open(842), nullptr);
    // This row is valid by itself. It is changed as well to show that one bad cell holds back the
    // whole save: the record count must stay 1, with no record for this port.
    put(rowOfPort(kPort2), 4, QStringLiteral("bob"));
    // Three parts instead of four cannot be divided into the four octet fields, so the save fails
    // and its message quotes the text.
    put(rowOfPort(kPort), 3, QStringLiteral("10.1.1"));
    EXPECT_FALSE(save());
    // The sheet must still count as changed, so that the user can correct the address and save
    // again without losing the other edits.
    EXPECT_TRUE(sheet()->sheetChanged());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("10.1.1"))) << messages().last().toStdString();
    EXPECT_EQ(recordCount("842"), 1) << "nothing was written";
    EXPECT_EQ(field("842", 2, kPort), 10);
}

TEST_F(PortSheets, PhoneTypeSetsTheDeviceOfThePort)
{
    useFile();
    addPhones();
    putRecord("844", {{0, kPort2}, {1, 255}});
    // Port 274 is the control. Its device is read before the save and compared afterwards, so the
    // test need not know the value.
    const QVariant deviceBefore = field("724", 1, 274);
    ASSERT_NE(open(844), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort), 2), "Desk IP Phone") << "no record: the type of the device it holds (69)";
    EXPECT_EQ(cell(rowOfPort(kPort2), 2), "") << "255 shows text 255, which the list does not have";
    EXPECT_EQ(listOf(rowOfPort(kPort), 2), QStringList({"Wireless IP Phone", "Desk IP Phone"}))
        << "the conference phone is offered to the later ports only";
    // The text is put straight into the cell because this port's list does not offer it; choose()
    // picks from the list. It is still saved as type 2, which gives device 92.
    put(rowOfPort(kPort), 2, QStringLiteral("Conference IP Phone"));
    ASSERT_TRUE(choose(rowOfPort(kPort2), 2, QStringLiteral("Desk IP Phone")));
    // The second port has gone from the number plan meanwhile: its 8061 record still follows.
    execute(QStringLiteral("DELETE FROM 724 WHERE port_no = ?"), {kPort2});
    // The save writes three tables: the type in 844 and the matching device in 724 and 8061. Type
    // 1 goes with device 69 and type 2 with device 92. Table 724 is updated only where the port
    // has a record.
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(field("844", 1, kPort), 2);
    EXPECT_EQ(field("844", 1, kPort2), 1);
    EXPECT_EQ(field("724", 1, kPort), 92);
    EXPECT_EQ(field("8061", 1, kPort), 92);
    EXPECT_EQ(field("8061", 1, kPort2), 69);
    EXPECT_EQ(recordCount("724", "port_no = ?", {kPort2}), 0) << "no record is added to 724";
    EXPECT_EQ(field("724", 1, 274), deviceBefore) << "other ports are left alone";
}

TEST_F(PortSheets, PhoneTypeEmptiedStoresNotSetAndTheFirstDevice)
{
    useFile();
    // Starting from device 92 makes the fallback visible: emptying the type must change the device
    // to 65, the one of the wireless phone, while 844 gets 255.
    addPhones(92);
    putRecord("844", {{0, kPort}, {1, 2}});
    ASSERT_NE(open(844), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort), 2), "Conference IP Phone");
    put(rowOfPort(kPort), 2, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(field("844", 1, kPort), 255);
    EXPECT_EQ(field("724", 1, kPort), 65);
}

TEST_F(PortSheets, SipPhonePorts)
{
    useFile({.version = 411});
    addStation(kPort, 78, QStringLiteral("3001"));
    addStation(kPort2, 78, QStringLiteral("3002"));
    // Type 255 shows the same text as a port without a record. The blanks around the name are
    // dropped, and the Null last byte of the hardware address shows as FF, as on MMC 840.
    putRecord("8421", {{0, kPort2}, {1, 255}, {2, 10}, {3, 0}, {4, 0}, {5, 1}, {6, 0}, {7, 1}, {8, 2}, {9, 171}, {10, 205}, {11, QVariant()}, {12, "  Desk  "}, {15, 2}});
    ASSERT_NE(open(8421), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kPort), 2, 9),
              QStringList({"Standard SIP", "", "FFFFFFFFFFFF", "", "", "UDP", "G.711", "DTMF RFC2833"}))
        << "the column defaults 2-9";
    const int other = rowOfPort(kPort2);
    EXPECT_EQ(rowTexts(other, 2, 9),
              QStringList({"Standard SIP", "10.0.0.1", "000102ABCDFF", "Desk", "", "UDP", "G.722", "DTMF RFC2833"}));
    // The pairs 00 1f 2E 3d 4C 5b are stored as 0, 31, 46, 61, 76 and 91 in fields 6 to 11, which
    // the loop below reads one by one.
    put(rowOfPort(kPort), 4, QStringLiteral("001f2E3d4C5b"));
    put(rowOfPort(kPort), 7, QString());
    put(other, 5, QString());
    ASSERT_TRUE(save());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(field("8421", 6 + i, kPort), QList<int>({0, 31, 46, 61, 76, 91})[i]) << "byte " << i;
    EXPECT_EQ(field("8421", 14, kPort), 1) << "an emptied transport stores 1";
    EXPECT_EQ(field("8421", 12, kPort2), QVariant()) << "an emptied text stores Null";
}

TEST_F(PortSheets, AFileWithoutTheTableLeavesSaveOff)
{
    useFile();
    addPhones();
    // The table is dropped before the sheet is opened. Opening must still give a window, but one
    // with its heading rows alone and nothing to save into.
    execute(QStringLiteral("DROP TABLE 842"));
    ASSERT_NE(open(842), nullptr);
    EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
    EXPECT_FALSE(messages().isEmpty()) << "the user is told";
    EXPECT_EQ(grid().rows(), grid().fixedRows()) << "the port rows are not made";
}

TEST_F(PortSheets, AnMmcOfTheGroupNotBuiltYetCannotBeSaved)
{
    useFile();
    // Every sheet of the group is built now: 8511 stands for one that is not (TearDown registers
    // the program's procedures again), also when the MMC's description holds editing rules alone.
    const struct {
        const char* what;
        bool withRules;
    } cases[] = {{"editing rules only", true}, {"no procedures", false}};   // the last leaves no rules
    for (const auto& c : cases) {
        // The number is registered anew in each pass, so that the second case does not keep the
        // editing rules of the first.
        RegisterMmc(8511, {.rules = c.withRules ? MmcEditRules{.withoutDigit = true} : MmcEditRules{}});
        ASSERT_NE(open(8511), nullptr) << c.what;
        EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save)) << c.what;
        ASSERT_FALSE(messages().isEmpty()) << c.what;
        // The message must name the MMC, so that the user knows which sheet cannot be saved.
        EXPECT_TRUE(messages().last().contains(QStringLiteral("8511"))) << c.what << ": " << messages().last().toStdString();
    }
}

} // namespace
} // namespace q40::test
