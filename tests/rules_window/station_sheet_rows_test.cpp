// The rule rows of the station sheets as the reference database ships them, in the sheet window
// laid out from its own sheet_draw row. The sheets are filled by a small fill of the test's.
#include "core/globals.h"
#include "platform/ui/grid_view.h"
#include "rules/edit_state.h"
#include "rules_window_fixture.h"
#include <QTest>

using namespace q40;
using namespace q40::test;

namespace {

struct NumberCase {
    int mmc;
    const char* typed;
    const char* kept;      // the cell afterwards
    bool message;          // a range message was shown
};

class StationSheetRows : public RulesWindowFixture, public ::testing::WithParamInterface<NumberCase> {};

} // namespace

// MMC 111: a count of 1 to 10, two digits. MMC 122: 0 to 99, two digits.
TEST_P(StationSheetRows, NumbersAreTypedAndCheckedAsTheRowsSay)
{
    const NumberCase c = GetParam();
    registerFill({0, 1, 2}, {"5"});
    ASSERT_NE(openMmc(c.mmc), nullptr);
    ASSERT_EQ(sheet_->grdForm().cols(), 3);
    typeInto(1, 2, QString::fromLatin1(c.typed));
    EXPECT_EQ(cell(1, 2), QString::fromLatin1(c.kept));
    EXPECT_EQ(!messages().isEmpty(), c.message) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sheet_->sheetChanged(), QString::fromLatin1(c.kept) != QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(, StationSheetRows,
                         ::testing::Values(NumberCase{111, "7", "7", false},
                                           NumberCase{111, "10", "10", false},
                                           NumberCase{111, "0", "5", true},
                                           NumberCase{111, "11", "5", true},
                                           NumberCase{111, "x3", "3", false},    // a letter is not typed
                                           NumberCase{122, "123", "12", false},  // the third digit is not typed
                                           NumberCase{122, "0", "0", false}));
