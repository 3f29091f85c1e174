// The after-edit rules of MMC 805, 8051, 824, 826 and 829, driven through the sheets' editors.
#include "mmc820_fixture.h"

namespace q40::test {
namespace {

// Enters one text into one cell through the sheet's editor and checks whether the after-edit rule
// keeps it. An Edit carries the sheet, the cell, the text and the expected verdict; the
// parameterised test prepares the file, may fill one other cell of the row, and enters the text. A
// refused text must give way to the one that stood there before. A separate test checks that such
// a refusal on sheet 805 adds no message.
struct Edit {
    int mmc;
    int row;
    int col;
    QString before;    // put into the row's other cells first: "col=text"
    QString text;
    bool kept;
    QString note;
};
// GoogleTest finds this overload through the argument's namespace and prints the note in place of
// the raw bytes of the struct.
void PrintTo(const Edit& c, std::ostream* os) { *os << "MMC " << c.mmc << " " << c.note.toStdString(); }

class AfterEditRules : public Mmc820, public ::testing::WithParamInterface<Edit> {};

TEST_P(AfterEditRules, KeepOrRefuseTheText)
{
    const Edit c = GetParam();
    useFile();
    // The 824 cases depend on this station: its number "123" has three digits, so 3 is kept and 2
    // is refused in column 4.
    addStation(694, 1, QStringLiteral("123"));
    ASSERT_NE(open(c.mmc), nullptr);
    if (!c.before.isEmpty()) {
        // "2=Lobby" splits into column 2 and the text "Lobby", whose five letters make 5 the
        // smallest value kept in column 5. The string needs a "=", as parts[1] is read without a
        // check.
        const QStringList parts = c.before.split(QLatin1Char('='));
        put(c.row, parts[0].toInt(), parts[1]);
    }
    // Read after the preparation and right before the edit, so it is the text a refusal has to
    // restore.
    const QString old = cell(c.row, c.col);
    EXPECT_EQ(enter(c.row, c.col, c.text), c.kept);
    if (!c.kept) {
        EXPECT_EQ(cell(c.row, c.col), old) << "the old text comes back";
    }
}

// Where a range applies, the values sit at or just past its edge: 9 and 10 for a row of 0 to 9, 0
// and 65535 for 1 to 65535.
INSTANTIATE_TEST_SUITE_P(
    Rows, AfterEditRules,
    ::testing::Values(Edit{805, 10, 2, "", "", false, "row 10 may not be emptied"},
                      Edit{805, 70, 2, "", "10", false, "row 70 takes 0 to 9"},
                      Edit{805, 70, 2, "", "9", true, "row 70 takes 9"},
                      Edit{805, 80, 2, "", "anything", true, "row 80 has no rule"},
                      Edit{8051, 150, 2, "", "9", true, "row 150 takes 0 to 9"},
                      Edit{8051, 150, 2, "", "10", false, "row 150 refuses 10"},
                      Edit{8051, 70, 2, "", "", false, "row 70 may not be emptied"},
                      Edit{824, 1, 4, "", "3", true, "the digits at least the length of 123"},
                      Edit{824, 1, 4, "", "2", false, "shorter than 123"},
                      Edit{824, 1, 4, "", "9", false, "at most 8"},
                      Edit{824, 1, 5, "2=Lobby", "5", true, "the name length at least the name's"},
                      Edit{824, 1, 5, "2=Lobby", "4", false, "shorter than the name"},
                      Edit{829, 4, 1, "", "anything", true, "the address row has no range"},
                      Edit{829, 5, 1, "", "0", false, "row 5 takes 1 to 65535"},
                      Edit{829, 5, 1, "", "65535", true, "row 5 takes 65535"},
                      Edit{829, 18, 1, "", "65536", false, "row 18 refuses 65536"}),
    [](const ::testing::TestParamInfo<Edit>& info) {
        // Several cases share a sheet number, and test names must be unique, so the running index
        // is added: the first case is "Mmc805Case0".
        return "Mmc" + std::to_string(info.param.mmc) + "Case" + std::to_string(info.index);
    });

TEST_F(Mmc820, AnEmptiedRowOf805ComesBackWithoutAMessage)
{
    useFile();
    ASSERT_NE(open(805), nullptr);
    // Counted after opening, so messages shown by the opening itself do not matter.
    const qsizetype shown = messages().size();
    const QString old = cell(10, 2);
    EXPECT_FALSE(enter(10, 2, QString()));
    EXPECT_EQ(cell(10, 2), old);
    EXPECT_EQ(messages().size(), shown);
}

} // namespace
} // namespace q40::test
