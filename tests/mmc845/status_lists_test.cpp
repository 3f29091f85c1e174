// MMC 851-859 and 8511: the status sheets shown only, the lists the user keeps (852, 853, 854),
// the virtual cabinet and its ports' device codes, and the prints of 853 and 854.
#include "common/pdf_text.h"
#include "core/globals.h"
#include "core/settings.h"
#include "mmc/845/group_845.h"
#include "mmc845_fixture.h"
#include "print/ui/frm_print.h"
#include <QRegularExpression>

namespace q40::test {
namespace {

// Takes its own copy, since replace() works in place. Runs of blanks and tabs become one blank
// because the spacing in a PDF's text is not that of the printed line. Line breaks inside the text
// stay, so separate lines are not joined.
QString squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")).trimmed();
}

class StatusLists : public Mmc845 {
protected:
    // The devices tables 724 and 8061 give the virtual cabinet's ports, as "table port: device".
    static QStringList devices()
    {
        // Ports 240 to 431 are 192 ports, so two complete tables give 384 rows. The fixed order by
        // table and port lets two calls be compared as whole lists, where a difference names its
        // port.
        QStringList rows;
        for (const QString& table : {QStringLiteral("724"), QStringLiteral("8061")}) {
            auto rs = gDbConfig->openRecordset(
                QStringLiteral("SELECT * FROM %1 WHERE port_no >= 240 AND port_no <= 431 ORDER BY port_no").arg(table));
            for (; !rs->eof(); rs->moveNext())
                rows << QStringLiteral("%1 %2: %3").arg(table, rs->field(0).toString(), rs->field(1).toString());
        }
        return rows;
    }
    // Saves the print window that is already open, so the sheet must have been printed with
    // printedRaw() before. The result is squeezed, and texts looked for in it may not hold double
    // blanks.
    QString printedPdf()
    {
        const QString path = dir_.filePath(QStringLiteral("sheet.pdf"));
        dialogs_.queueSaveFile(path);
        CurrentPrintWindow()->mnuPrint1_Click(FrmPrint::ItemSavePdf);
        return squeezed(PdfText(path));
    }
};

TEST_F(StatusLists, RecordListHidesRecordsNotInUse)
{
    useFile();
    putRecord(QStringLiteral("851"), {{0, 1}, {1, 7}, {4, QStringLiteral("   ")}});
    putRecord(QStringLiteral("851"), {{0, 255}, {1, 8}});
    putRecord(QStringLiteral("851"), {{0, 3}, {1, 9}, {4, QStringLiteral("Main")}});
    ASSERT_NE(open(851), nullptr);
    // The heading and one row for each of the three records: the record with entry 255 gets a row
    // too, which is then hidden and left without its values.
    ASSERT_EQ(grid().rows(), 4);
    EXPECT_EQ(rowTexts(1, 0, 1), QStringList({"1", "7"}));
    EXPECT_EQ(cell(1, 4), "") << "blanks show nothing";
    EXPECT_EQ(rowTexts(2, 0, 4), QStringList({"3", "9", "", "", "Main"}));
    EXPECT_TRUE(hidden(3)) << "entry 255 is not in use";
    EXPECT_EQ(cell(3, 1), "");
}

TEST_F(StatusLists, CodePairsCarryTheirValueToThePartner)
{
    useFile();
    // Field 0 counts from 0 and is shown from 1. Fields 1 and 2 hold a state: 0 is Off, 1 On, 2
    // Auto and 3 Manual, and 255 is shown as Off. Field 3 is the code by which partners find each
    // other.
    putRecord(QStringLiteral("852"), {{0, 0}, {1, 255}, {2, 3}, {3, QStringLiteral("MJC17")}});
    putRecord(QStringLiteral("852"), {{0, 1}, {1, 0}, {2, 0}, {3, QStringLiteral("MJC16")}});
    putRecord(QStringLiteral("852"), {{0, 2}, {1, 0}, {2, 0}, {3, QStringLiteral("XXX01")}});
    ASSERT_NE(open(852), nullptr);
    EXPECT_EQ(rowTexts(1, 0, 3), QStringList({"1", "Off", "Manual", "MJC17"}));
    ASSERT_TRUE(choose(1, 1, QStringLiteral("Auto")));
    // The copy is made at once when the choice is made, not at the save, and stays within its
    // column. The pair works in both directions, as the next choice shows for column 2.
    EXPECT_EQ(cell(2, 1), "Auto") << "MJC17 goes to MJC16";
    ASSERT_TRUE(choose(2, 2, QStringLiteral("On")));
    EXPECT_EQ(cell(1, 2), "On") << "and back";
    ASSERT_TRUE(choose(3, 1, QStringLiteral("On")));
    // Row 1 keeps Auto from the first choice. Had XXX01 been treated as a partner, it would show
    // On now.
    EXPECT_EQ(cell(1, 1), "Auto") << "a code in no pair copies nothing";
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount(QStringLiteral("852")), 3);
    EXPECT_EQ(stored(QStringLiteral("852"), 1, QStringLiteral("code = ?"), {"MJC16"}), 2);
    EXPECT_EQ(stored(QStringLiteral("852"), 2, QStringLiteral("code = ?"), {"MJC17"}), 1);
    // The shown number 3 is stored as 2 again, so saving does not shift the entries.
    EXPECT_EQ(stored(QStringLiteral("852"), 0, QStringLiteral("code = ?"), {"XXX01"}), 2);
}

// Table 853 holds lists of several types in one place. A record is known by its number and type
// together, so one number may stand in two lists, and a page shows the entries of one type.
class TypedLists : public StatusLists {
protected:
    void putEntry(int number, int type, QVariant state)
    {
        putRecord(QStringLiteral("853"), {{0, number}, {1, type}, {2, state}});
    }
};

TEST_F(TypedLists, PageRewritesOnlyTheRecordsItShowed)
{
    useFile();
    // Entries 7, 9 and 12 belong to the type on the page, but just the first has a state the user
    // may set. Entry 11 is of another type. A save that cleared the type and wrote back the
    // visible rows would lose 9 and 12.
    putEntry(7, 4, 1);
    putEntry(9, 4, 2);
    putEntry(11, 5, 0);
    putEntry(12, 4, 3);
    ASSERT_NE(open(853), nullptr);
    selectGroup(3);
    EXPECT_EQ(cell(0, 1), "No.");
    ASSERT_EQ(grid().rows(), 2) << "states 2 and 3 are the system's";
    // Column 0 keeps the stored number, 7, while column 1 shows it counted from 1, as 8.
    EXPECT_EQ(rowTexts(1, 0, 2), QStringList({"7", "8", "On"}));
    put(1, 2, QString());
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount(QStringLiteral("853")), 4);
    // An emptied state is stored as 235 and the record remains; it is not deleted.
    EXPECT_EQ(stored(QStringLiteral("853"), 2, QStringLiteral("number = 7")), 235) << "an empty state";
    EXPECT_EQ(stored(QStringLiteral("853"), 2, QStringLiteral("number = 9")), 2);
    EXPECT_EQ(stored(QStringLiteral("853"), 2, QStringLiteral("number = 12")), 3);
    EXPECT_EQ(stored(QStringLiteral("853"), 1, QStringLiteral("number = 11")), 5) << "another type is not touched";
}

TEST_F(TypedLists, PortPagesShowStationsOfTheTenant)
{
    useFile();
    addStation(272, 64, QStringLiteral("3001"));
    // This port has an empty first number and a second one, 4001, so it has no station on the page
    // shown. Its record must survive the save although it has no row.
    addStation(273, 64, QString(), QStringLiteral("4001"));
    putEntry(272, 0, 1);
    putEntry(273, 0, 0);
    ASSERT_NE(open(853), nullptr);
    EXPECT_EQ(cell(0, 1), "Station");
    ASSERT_EQ(grid().rows(), 2);
    EXPECT_EQ(rowTexts(1, 0, 2), QStringList({"272", "3001", "On"}));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("853")), 2) << "the port without a station here stays";
}

TEST_F(TypedLists, RowsOfFourShareTheirStateOnTheNumberPages)
{
    useFile();
    for (int n = 1; n <= 8; ++n) {
        // The same numbers are entered under two types, so that the page that shares states and
        // one that does not can be compared row for row.
        putEntry(n, 6, 0);
        putEntry(n, 4, 0);
    }
    ASSERT_NE(open(853), nullptr);
    selectGroup(5);
    ASSERT_EQ(grid().rows(), 9);
    // Rows are taken in blocks of four after the heading: 1 to 4 and 5 to 8. A choice in row 6
    // therefore reaches 5, 7 and 8 but not row 4.
    ASSERT_TRUE(choose(6, 2, QStringLiteral("On")));
    for (const int row : {5, 7, 8})
        EXPECT_EQ(cell(row, 2), "On") << "row " << row;
    EXPECT_EQ(cell(4, 2), "Off");
    selectGroup(3);
    ASSERT_TRUE(choose(6, 2, QStringLiteral("On")));
    EXPECT_EQ(cell(5, 2), "Off") << "other pages copy nothing";
}

TEST_F(StatusLists, TimetableKeepsARecordPerRow)
{
    useFile();
    ASSERT_NE(open(854), nullptr);
    // The heading and one row for each letter from A to Z.
    ASSERT_EQ(grid().rows(), 27);
    EXPECT_EQ(cell(1, 0), "A");
    ASSERT_TRUE(type(1, 1, QStringLiteral("7")));
    ASSERT_TRUE(type(1, 2, QStringLiteral("5")));
    // Row B gets an hour but no minute. Half a time is not kept: both fields are stored as 255,
    // and the row is empty after Reload.
    ASSERT_TRUE(type(2, 1, QStringLiteral("9")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // A record is written for every row, the empty ones too, so the 26 records stand for the 26
    // letters. With one complete time, 25 of them hold 255 twice.
    EXPECT_EQ(recordCount(QStringLiteral("854")), 26);
    EXPECT_EQ(stored(QStringLiteral("854"), 0), 7);
    EXPECT_EQ(stored(QStringLiteral("854"), 1), 5);
    EXPECT_EQ(recordCount(QStringLiteral("854"), QStringLiteral("hour = 255 AND minute = 255")), 25)
        << "a row without both stores 255 and 255";
    reload();
    EXPECT_EQ(rowTexts(1, 1, 2), QStringList({"7", "5"}));
    EXPECT_EQ(cell(2, 1), "");
    SetDefaultSettings();
    LoadOptionSettings();
    const QStringList lines = printedRaw();
    ASSERT_FALSE(lines.isEmpty());
    // Hour and minute print with two digits, so 7 and 5 give 07:05. A row without a time prints
    // its letter alone, with the blank after it.
    EXPECT_EQ(lines[0], QStringLiteral("( A ) 07:05"));
    EXPECT_EQ(lines[1], QStringLiteral("( B ) "));
    // The PDF is made from the window that printedRaw() opened above, so the order of the two
    // calls matters.
    EXPECT_TRUE(printedPdf().contains(QStringLiteral("( A ) 07:05")));
}

TEST_F(TypedLists, PrintGroupsSixEntriesALine)
{
    useFile();
    for (int n = 1; n <= 7; ++n)
        putEntry(n, 4, 1);
    ASSERT_NE(open(853), nullptr);
    selectGroup(3);
    SetDefaultSettings();
    LoadOptionSettings();
    const QStringList lines = printedRaw();
    // A heading line, a line with six entries and a line with the seventh. The numbers print
    // counted from 1, so the stored entries 1 to 7 appear as 2 to 8. An entry takes 15 places,
    // with the number right-aligned in four.
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("( "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(": Speed Dial List )"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("(   2) On      (   3) On      (   4) On      (   5) On      (   6) On      (   7) On      "));
    EXPECT_EQ(lines[2], QStringLiteral("(   8) On      "));
    const QString pdf = printedPdf();
    // The blanks inside the brackets have been squeezed to one, which is why this text differs
    // from the one in the line above.
    EXPECT_TRUE(pdf.contains(QStringLiteral("( 8) On"))) << pdf.toStdString();
}

// The device that a V-WIFI card gives its ports depends on the country of the file: 64 for country
// 0 and 65 for country 1.
struct CabinetCase {
    int country;
    int device;
};
class VirtualCabinet : public StatusLists, public ::testing::WithParamInterface<CabinetCase> {};

TEST_P(VirtualCabinet, PlaceGivesItsPortsTheCardsDevice)
{
    const CabinetCase c = GetParam();
    useFile({.country = c.country});
    ASSERT_NE(open(857), nullptr);
    ASSERT_EQ(grid().rows(), 25) << "24 places of a new file";
    const int row = rowWith(0, QStringLiteral("4"));
    ASSERT_EQ(rowTexts(row, 0, 1), QStringList({"4", "1"}));
    // The slots of a cabinet follow each other in the grid, so slot 2 is the row after slot 1. The
    // check below confirms it before the card is changed.
    const int place = row + 1;   // cabinet 4, slot 2
    ASSERT_EQ(rowTexts(place, 0, 1), QStringList({"4", "2"}));
    put(place, 2, QStringLiteral("V-WIFI"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount(QStringLiteral("857")), 24);
    // Cabinet 4 and slot 2 are stored as 1 and 1, since the shown cabinets start at 3 and the
    // slots at 1.
    EXPECT_EQ(stored(QStringLiteral("857"), 2, QStringLiteral("lpno = 1 AND slot = 1")), 194);
    // A place has 8 ports and a cabinet 6 places, counted from port 240. This is place 1 * 6 + 1 =
    // 7, so its ports start at 240 + 7 * 8 = 296 and end at 303. The first and the last are
    // checked.
    for (const int port : {296, 303})
        EXPECT_EQ(stored(QStringLiteral("724"), 1, QStringLiteral("port_no = ?"), {port}), c.device) << "port " << port;
}

INSTANTIATE_TEST_SUITE_P(Countries, VirtualCabinet, ::testing::Values(CabinetCase{0, 64}, CabinetCase{1, 65}));

// A new file's virtual ports already hold their places' cards' devices: saving the sheet
// unchanged moves none of them.
TEST_F(StatusLists, AnUnchangedVirtualCabinetKeepsEveryPortsDevice)
{
    useFile();
    const QStringList before = devices();
    // Without this check two empty lists would compare as equal and the test would prove nothing.
    ASSERT_EQ(before.size(), 2 * 192);
    ASSERT_NE(open(857), nullptr);
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(devices(), before);
}

// The virtual cabinet (857), the port types of the virtual extensions (822) and the IP phone
// types (844) give a port its device by one rule: saving one of them unchanged never undoes
// another, and a port type chosen stays until its card is changed for another kind.
class PortDevices : public StatusLists {
protected:
    static QVariant device(int port) { return stored(QStringLiteral("724"), 1, QStringLiteral("port_no = ?"), {port}); }
    // Returns void because the ASSERT macros need it. A failure in here ends this helper and not
    // the calling test, and the trace adds the MMC's number to the message. The sheet is closed so
    // that the next open() loads it anew.
    void saveUnchanged(int mmc)
    {
        SCOPED_TRACE(mmc);
        ASSERT_NE(open(mmc), nullptr);
        ASSERT_TRUE(save()) << messages().join('\n').toStdString();
        closeSheet();
    }
};

TEST_F(PortDevices, EverySheetSavedUnchangedKeepsThePortsDevices)
{
    useFile();
    for (const int port : {240, 256, 257, 336})
        numberStation(port, QString::number(3000 + port));
    // A record with a Null type differs from no record: the sheet shows an empty cell instead of
    // the type of the port's device. Saving that empty cell unchanged must still leave the device
    // alone.
    putRecord(QStringLiteral("844"), {{0, 337}, {1, QVariant()}});   // a phone type not set
    numberStation(337, QStringLiteral("3337"));
    // Taken after the stations are set up, so that changes made by the setup do not count as
    // changes made by a save.
    const QStringList before = devices();
    ASSERT_EQ(device(256), 55) << "a V-EXT card's port";
    ASSERT_EQ(device(336), 69) << "a V-IP card's port";

    ASSERT_NE(open(822), nullptr);
    // Ports 240 and 256 both show Standard, yet hold devices 5 and 55. The standard type thus
    // stands for whatever device the card gives, and a save that wrote one fixed device for it
    // would be noticed.
    EXPECT_EQ(rowTexts(rowOfPort(240), 1, 3), QStringList({"5", "3240", "Standard"}));
    EXPECT_EQ(rowTexts(rowOfPort(256), 1, 3), QStringList({"55", "3256", "Standard"})) << "the device its card gives";
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    closeSheet();
    // The devices are compared after each sheet, so that a failure names the sheet that moved
    // them.
    EXPECT_EQ(devices(), before) << "822";
    ASSERT_NE(open(844), nullptr);
    EXPECT_EQ(cell(rowOfPort(336), 2), QStringLiteral("Desk IP Phone")) << "no record: the type of its device";
    EXPECT_EQ(cell(rowOfPort(337), 2), QString());
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    closeSheet();
    EXPECT_EQ(devices(), before) << "844";
    saveUnchanged(857);
    EXPECT_EQ(devices(), before) << "857";
}

TEST_F(PortDevices, APortTypeStaysUntilItsCardIsChangedForAnotherKind)
{
    useFile();
    numberStation(256, QStringLiteral("3256"));
    ASSERT_NE(open(822), nullptr);
    ASSERT_TRUE(choose(rowOfPort(256), 3, QStringLiteral("SLT")));   // type 1, device 0
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    closeSheet();
    ASSERT_EQ(device(256), 0);
    // Port 256 now differs from what its V-EXT card gives, 0 against 55. A save that wrote the
    // card's device to every port would undo the choice. Port 257 was not changed and shows the
    // card's own device.
    saveUnchanged(857);
    EXPECT_EQ(device(256), 0) << "the virtual cabinet keeps the port's type";
    EXPECT_EQ(device(257), 55);
    saveUnchanged(822);
    EXPECT_EQ(device(257), 55) << "the standard type keeps its card's device";

    ASSERT_NE(open(857), nullptr);
    // The first row of cabinet 3 is slot 1, so slot 3 is two rows further. It is the third place
    // from port 240: 240 + 2 * 8 = 256.
    const int place = rowWith(0, QStringLiteral("3")) + 2;   // cabinet 3, slot 3: ports 256-263
    ASSERT_EQ(rowTexts(place, 0, 2), QStringList({"3", "3", "V-EXT"}));
    put(place, 2, QStringLiteral("V-SLT"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // Both ports sit on the changed card. Port 256 has a type of its own and keeps device 0, while
    // 257 has the standard type and goes from 55 to the new card's 5.
    EXPECT_EQ(device(256), 0) << "a virtual extension card: the type refines it";
    EXPECT_EQ(device(257), 5);
    // The sheet is still open, so this second save starts from V-SLT. Moving from a virtual
    // extension card to an IP card is a change of kind, and the type chosen for port 256 no longer
    // holds.
    put(place, 2, QStringLiteral("V-IP"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(device(256), 69) << "an IP card: every port takes its device";
}

TEST_F(StatusLists, FixedSettingsShowTheFirstChoiceUntilSaved)
{
    useFile();
    // Makes sure that the texts below are defaults of the sheet and not values from a record.
    ASSERT_EQ(recordCount(QStringLiteral("8511")), 0);
    ASSERT_NE(open(8511), nullptr);
    EXPECT_EQ(rowTexts(1, 1, 1) + rowTexts(2, 1, 1), QStringList({"Enable", "Enable"}));
    ASSERT_TRUE(choose(2, 1, QStringLiteral("Manual")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount(QStringLiteral("8511")), 1);
    // The first row was never touched, but its shown choice, Enable, is stored as 1 with the
    // changed row. From then on the record holds both settings.
    EXPECT_EQ(stored(QStringLiteral("8511"), 0), 1);
    EXPECT_EQ(stored(QStringLiteral("8511"), 1), 3);
    reopenFile();
    ASSERT_NE(open(8511), nullptr);
    EXPECT_EQ(cell(2, 1), "Manual");
}

// The slot rows of cards 29 and 52 on the status sheet (MMC 850): a digit per four ports on a card
// of more than four, else per two, rounded to the nearest and halves to even.
TEST(StatusSlotDigits, OnePerGroupOfPorts)
{
    // Worked numbers: 14 ports give 14 / 4 = 3.5, rounded to 4, while 10 give 2.5 and stay at the
    // even 2. On small cards 3 ports give 3 / 2 = 1.5, hence 2, and 1 port gives 0.5, hence no
    // digit. The divisor changes after 4 ports, so 4 and 6 both give 2.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {6, 2}, {10, 2}, {12, 3}, {14, 4}, {16, 4}, {24, 6}};
    for (const auto& [ports, digits] : cases)
        EXPECT_EQ(SlotDigitCount(ports), digits) << ports << " ports";
}

} // namespace
} // namespace q40::test
