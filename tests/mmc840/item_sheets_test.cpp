// MMC 841 and 843: single-record item sheets. 841's rows follow the database version; its
// versions are shown and saved by their hexadecimal digits; its passcodes are never defaulted.
#include "mmc840_fixture.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include "sheet/windowless_sheet.h"

namespace q40::test {
namespace {

// Opens the single-record sheets 841 and 843, edits cells and compares the one record that a save
// leaves behind. The two parameterized fixtures build on this one: SettingsByVersion opens 841 at
// several database versions to check which rows exist and are visible, and SettingsRules enters
// one text into a prepared row and checks whether it stays. One test fills 841 without a window by
// pointing gActiveSheet at another surface, so that global has to be put back before the test goes
// on.
class ItemSheets : public Mmc840 {
protected:
    // The value column of 841, whose column 1 holds the labels. Sheet 843 keeps its values in
    // column 1, so its test writes that number directly.
    static constexpr int kValue = 2;
    // A hidden row keeps its number and its text; just its height is 0. The row numbers in these
    // tests therefore hold whatever is hidden.
    bool hidden(int row) const { return grid().rowHeight(row) == 0; }
};

TEST_F(ItemSheets, SettingsOfAnEmptyTableShowTheDefaults)
{
    useFile();
    ASSERT_NE(open(841), nullptr);
    // The title row counts too, so the last setting is row 143.
    ASSERT_EQ(grid().rows(), 144);
    for (const int row : {1, 10, 20, 21, 28, 34})
        EXPECT_EQ(cell(row, kValue), "") << "row " << row;
    EXPECT_EQ(cell(27, kValue), "DHCP");
    // This default applies when there is no record at all. A record whose field is Null shows 0
    // instead, as the test of the version words checks.
    EXPECT_EQ(cell(43, kValue), "300");
    EXPECT_EQ(cell(51, kValue), "00000000");
    EXPECT_EQ(cell(58, kValue), "46") << "an item default";
    EXPECT_EQ(cell(87, kValue), "99");
    EXPECT_EQ(cell(88, kValue), "5");
    for (int row = 90; row <= 113; ++row)
        EXPECT_EQ(cell(row, kValue), "0") << "row " << row;
    EXPECT_EQ(cell(143, kValue), "Off");
    for (const int row : {12, 19, 22, 54, 85, 89, 119, 136, 138, 141})
        EXPECT_TRUE(hidden(row)) << "row " << row;
    for (const int row : {11, 20, 53, 115, 134, 142, 143})
        EXPECT_FALSE(hidden(row)) << "row " << row;
    EXPECT_EQ(grid().rowHeight(114), 900);
}

// What 841 should look like at one version. rows includes the title row.
struct VersionCase {
    int version;
    int rows;
    bool row11Hidden;
    bool row53Hidden;
    bool row85Hidden;
};
// GoogleTest calls this to name the failing case by its version.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << "V" << c.version; }

class SettingsByVersion : public ItemSheets, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SettingsByVersion, RowsFollowTheDatabaseVersion)
{
    const VersionCase c = GetParam();
    useFile({.version = c.version});
    ASSERT_NE(open(841), nullptr);
    EXPECT_EQ(grid().rows(), c.rows);
    EXPECT_EQ(hidden(11), c.row11Hidden);
    EXPECT_EQ(hidden(53), c.row53Hidden);
    EXPECT_EQ(hidden(85), c.row85Hidden);
}

// Between V2.46 and V2.62 rows 11 and 53 appear. By V4.10 the grid has grown by 20 rows, and row
// 85 has gone out of sight.
INSTANTIATE_TEST_SUITE_P(Versions, SettingsByVersion,
                         ::testing::Values(VersionCase{246, 123, true, true, false},
                                           VersionCase{262, 123, false, false, false},
                                           VersionCase{410, 143, false, false, true}));

TEST_F(ItemSheets, SettingsShowAndKeepTheVersionWords)
{
    useFile();
    // Version words are read as hexadecimal digits, the last two behind the dot: 2565 is 0A05 and
    // shows VA.05, 291 is 0123 and shows V1.23, 9029 is 2345 and shows V23.45. 0 is a real
    // version, V0.00, while -1 means not set. The two passcode fields, 16 and 17, are Null and
    // blank to cover both unset forms.
    putRecord("841", {{0, 2565}, {1, 291}, {2, 5}, {3, 18}, {4, 9029}, {5, 0}, {6, -1}, {9, 1041}, {78, 2565}, {10, 10}, {11, 0}, {12, 0}, {13, 1}, {21, QVariant()}, {40, 129}, {47, 12}, {73, 10003}, {16, QVariant()}, {17, "  "}});
    ASSERT_NE(open(841), nullptr);
    const QStringList versions = {"VA.05", "V1.23", "V0.05", "V0.12", "V23.45", "V0.00", ""};
    for (int i = 0; i < versions.size(); ++i)
        EXPECT_EQ(cell(i + 1, kValue), versions[i]) << "row " << i + 1;
    EXPECT_EQ(cell(11, kValue), "V0.05") << "row 11 shows the decimal digits of the first two";
    EXPECT_EQ(cell(21, kValue), "10.0.0.1");
    EXPECT_EQ(cell(43, kValue), "0") << "a record without the value shows 0, not 300";
    // 129 is 128 + 1, so the first and the last bit are set.
    EXPECT_EQ(cell(51, kValue), "10000001");
    EXPECT_EQ(cell(20, kValue), "12");
    EXPECT_EQ(cell(28, kValue), "") << "an unset passcode shows unset";
    EXPECT_EQ(cell(34, kValue), "");
    EXPECT_EQ(cell(115, 1), "[Syslog Server]");
    EXPECT_EQ(cell(115, kValue), "10003");
    for (const int row : {116, 117, 118})
        EXPECT_TRUE(hidden(row)) << "row " << row;
    // V4.11 is written back as hexadecimal 0411, which is 1041.
    put(10, kValue, QStringLiteral("V4.11"));
    put(3, kValue, QString());
    // The field counts in tens: 1800 in the cell is 180 in the record.
    put(43, kValue, QStringLiteral("1800"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(recordCount("841"), 1);
    EXPECT_EQ(only("841", 0), 2565) << "an unchanged version keeps its word";
    EXPECT_EQ(only("841", 1), 291);
    EXPECT_EQ(only("841", 2), -1) << "an emptied version is not set";
    EXPECT_EQ(only("841", 4), 9029);
    EXPECT_EQ(only("841", 9), 1041);
    EXPECT_EQ(only("841", 21), 180);
    EXPECT_EQ(only("841", 16), QVariant()) << "the passcode stays unset";
    // The passcode that held two spaces is saved as Null, so blank and Null end up the same.
    EXPECT_EQ(only("841", 17), QVariant());
    EXPECT_EQ(only("841", 73), 10003);
    EXPECT_EQ(only("841", 40), 129);
    reopenFile();
    ASSERT_NE(open(841), nullptr);
    EXPECT_EQ(cell(10, kValue), "V4.11");
    EXPECT_EQ(cell(43, kValue), "1800");
}

TEST_F(ItemSheets, SettingsOfANewFileSaveAndReopen)
{
    useFile();
    ASSERT_NE(open(841), nullptr);
    // These three entries land in fields 16, 18 and 46. The rest of the new record comes from the
    // texts the sheet opened with.
    ASSERT_TRUE(type(28, kValue, QStringLiteral("4321")));
    ASSERT_TRUE(choose(41, kValue, QStringLiteral("On")));
    ASSERT_TRUE(type(88, kValue, QStringLiteral("7")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("841"), 1);
    EXPECT_EQ(only("841", 16), "4321");
    EXPECT_EQ(only("841", 18), 1);
    EXPECT_EQ(only("841", 21), 30) << "300 shown, 30 stored";
    EXPECT_EQ(only("841", 46), 7);
    EXPECT_EQ(only("841", 44), 0) << "the hour and minute rows are hidden from V4.10 and store 0";
    // A version cell left empty is stored as -1, because 0 would read back as V0.00.
    EXPECT_EQ(only("841", 0), -1);
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("841"), 1) << "a second save replaces the record";
    ASSERT_NE(reload(), nullptr);
    EXPECT_EQ(cell(41, kValue), "On");
}

// One entry into 841. With kept false the cell must hold what it held before, and shown is not
// looked at.
struct Edit {
    int row;
    QString before;   // "row=text" put first
    QString text;
    bool kept;
    QString shown;    // what the cell then holds
};
void PrintTo(const Edit& c, std::ostream* os) { *os << "row " << c.row << " '" << c.text.toStdString() << "'"; }

class SettingsRules : public ItemSheets, public ::testing::WithParamInterface<Edit> {};

TEST_P(SettingsRules, KeepOrRefuseTheText)
{
    const Edit c = GetParam();
    useFile();
    ASSERT_NE(open(841), nullptr);
    // Several preparations are separated by semicolons. An empty string yields none, because empty
    // parts are skipped.
    for (const QString& before : c.before.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = before.split(QLatin1Char('='));
        put(parts[0].toInt(), kValue, parts[1]);
    }
    // Row 3 is tested with an empty text. Its cell is empty in a new file, so without a version in
    // it first the case would pass even if the entry were refused.
    if (c.row == 3)
        put(3, kValue, QStringLiteral("V1.00"));
    // Read after the preparations, so a refused entry is compared with the prepared text, not with
    // the default.
    const QString old = cell(c.row, kValue);
    enter(c.row, kValue, c.text);
    EXPECT_EQ(cell(c.row, kValue), c.kept ? c.shown : old);
}

// Row 132 sets a total of 50, and rows 134 to 142 hold 5 each. The eight rows other than 134 add
// up to 40, so row 134 can take 10, which makes exactly 50, but not 11.
const QString kBudget = QStringLiteral("132=50;134=5;135=5;136=5;137=5;138=5;139=5;140=5;141=5;142=5");

// In a version the last two digits go behind the dot, 205 to V2.05, and 12 is refused. Row 43
// takes 0 and 1800 but neither 35, which is not a multiple of 10, nor 20, which is one.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsRules,
    ::testing::Values(Edit{1, "", "205", true, "V2.05"}, Edit{2, "", "4567", true, "V45.67"},
                      Edit{1, "", "12", false, ""}, Edit{3, "", "", true, ""},
                      Edit{20, "", "255", false, ""}, Edit{20, "", "254", true, "254"},
                      Edit{43, "", "0", true, "0"}, Edit{43, "", "1800", true, "1800"},
                      Edit{43, "", "35", false, ""}, Edit{43, "", "20", false, ""},
                      Edit{134, kBudget, "10", true, "10"}, Edit{134, kBudget, "11", false, ""},
                      Edit{134, kBudget, "0", true, "0"}, Edit{86, "", "60", false, ""}),
    [](const ::testing::TestParamInfo<Edit>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ItemSheets, Row43RefusesAValueOutOfTensWithItsMessage)
{
    useFile();
    ASSERT_NE(open(841), nullptr);
    EXPECT_FALSE(enter(43, kValue, QStringLiteral("35")));
    ASSERT_FALSE(messages().isEmpty());
    // The beginning alone is compared, so the message may go on after this sentence.
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("The value must be a multiple of 10.")))
        << messages().last().toStdString();
}

TEST_F(ItemSheets, ASheetPrintedToAFileMasksThePasscodes)
{
    useFile();
    putRecord("841", {{16, "4321"}, {17, QVariant()}});
    WindowlessSheet file;
    // The drawing functions work on gActiveSheet, so it is pointed at the windowless sheet for the
    // two calls. It has to be restored because file is destroyed at the end of the test and the
    // global would be left pointing at it.
    SheetSurface* previous = gActiveSheet;
    gActiveSheet = &file;
    // The layout is drawn first, then the values are set in its cells.
    Draw_SheetOfMmc(841, 0, 0);
    Set_SheetOfMmc(841, 0, 0);
    gActiveSheet = previous;
    EXPECT_EQ(file.grdForm().textMatrix(28, kValue), "****");
    EXPECT_EQ(file.grdForm().textMatrix(34, kValue), "") << "an unset passcode stays empty";
    EXPECT_EQ(file.grdForm().textMatrix(43, kValue), "0");
}

TEST_F(ItemSheets, IpItemsKeepOneRecord)
{
    useFile();
    ASSERT_NE(open(843), nullptr);
    EXPECT_EQ(rowTexts(1, 1, 1) + rowTexts(2, 1, 1) + rowTexts(3, 1, 1) + rowTexts(4, 1, 1),
              QStringList({"SIP", "Proxy Off", "", ""}));
    put(1, 1, QString());
    put(2, 1, QString());
    put(3, 1, QStringLiteral("  q40.example"));
    put(4, 1, QStringLiteral("10.0.0.254"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("843"), 1);
    // An emptied list cell counts as -1 less the row's text offset, kept in a byte: 255 for row 1
    // and 245, which is 256 - 11, for row 2.
    EXPECT_EQ(only("843", 0), 255);
    EXPECT_EQ(only("843", 1), 245);
    EXPECT_EQ(only("843", 2), "  q40.example") << "kept as typed";
    // Field 6 is the last octet of the address in row 4.
    EXPECT_EQ(only("843", 6), 254);
    ASSERT_TRUE(choose(2, 1, QStringLiteral("Proxy On")));
    ASSERT_TRUE(save());
    // The second save replaces the record, so the count stays at one.
    EXPECT_EQ(recordCount("843"), 1);
    EXPECT_EQ(only("843", 1), 1);
    reopenFile();
    ASSERT_NE(open(843), nullptr);
    EXPECT_EQ(cell(2, 1), "Proxy On");
    EXPECT_EQ(cell(4, 1), "10.0.0.254");
}

} // namespace
} // namespace q40::test
