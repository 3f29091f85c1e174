// The list sheets a user edits in a new file (MMC 847, 848, 849, 857): a value entered and saved
// is shown again after Reload and after the file is closed and opened again.
#include "mmc845_fixture.h"

namespace q40::test {
namespace {

// The ways a text gets into a cell: put in directly, typed as by keyboard, or picked from the
// cell's list. They run through different editing code, so a case names the one it means.
enum class Entry { Pasted,
                   Typed,
                   Chosen };

// One cell of one sheet and the text to enter there. The name becomes part of the test's name, so
// it must be unique and hold letters, digits or underscores.
struct RoundTripCase {
    const char* name;
    int mmc;
    int row;
    int col;
    QString text;
    Entry entry;
};
// GoogleTest finds this function by the argument's type and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public Mmc845, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    bool enter(const RoundTripCase& c)
    {
        switch (c.entry) {
        // put() reports no result, so this way of entering counts as done. The other two return
        // whether the cell accepted the text.
        case Entry::Pasted: put(c.row, c.col, c.text); return true;
        case Entry::Typed: return type(c.row, c.col, c.text);
        case Entry::Chosen: return choose(c.row, c.col, c.text);
        }
        return false;
    }
};

TEST_P(RoundTrip, SavedValueIsShownAfterReloadAndReopen)
{
    const RoundTripCase c = GetParam();
    useFile();
    ASSERT_NE(open(c.mmc), nullptr);
    // If the new file already showed this text, a save that stored nothing would pass unnoticed.
    ASSERT_NE(cell(c.row, c.col), c.text) << "the new file shows another value";
    ASSERT_TRUE(enter(c));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    reload();
    EXPECT_EQ(cell(c.row, c.col), c.text) << "after Reload";
    reopenFile();
    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_EQ(cell(c.row, c.col), c.text) << "after the file was opened again";
}

INSTANTIATE_TEST_SUITE_P(Sheets, RoundTrip,
                         ::testing::Values(RoundTripCase{"DevicePlace", 847, 1, 2, "C1S5", Entry::Pasted},
                                           RoundTripCase{"PortAddress", 848, 2, 2, "10.0.0.2", Entry::Typed},
                                           RoundTripCase{"LanCardOn", 849, 1, 2, "On", Entry::Chosen},
                                           RoundTripCase{"VirtualPlace", 857, 8, 2, "V-SIP", Entry::Pasted}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace q40::test
