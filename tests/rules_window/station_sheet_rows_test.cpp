// The rule rows of the station sheets as the reference database ships them, in the sheet window
// laid out from its own sheet_draw row. The sheets are filled by a small fill of the test's.
#include "core/globals.h"
#include "platform/ui/grid_view.h"
#include "rules/edit_state.h"
#include "rules_window_fixture.h"
#include <QComboBox>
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
using StationSheetLists = RulesWindowFixture;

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

// MMC 100: both options are chosen from the value lists of the MMC's own texts, never typed.
TEST_F(StationSheetLists, StationTypeIsChosenFromItsValueList)
{
    registerFill({0, 1, 2}, {"NORMAL", "VOICE"});
    ASSERT_NE(openMmc(100), nullptr);
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(1, 2).center());
    QTest::keyClick(view_, Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(view_->editor());
    ASSERT_NE(box, nullptr) << "the cell offers a list";
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i);
    EXPECT_EQ(offered, QStringList({"NORMAL", "EXECUTIVE", "SECRETARY", "OPERATOR", "DOOR PHONE"}));
    EXPECT_FALSE(box->isEditable()) << "a value is chosen, not typed";
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(cell(1, 2), QStringLiteral("EXECUTIVE"));
    EXPECT_TRUE(sheet_->sheetChanged());

    // The ring option has a list of its own.
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(2, 3).center());
    QTest::keyClick(view_, Qt::Key_F2);
    box = qobject_cast<QComboBox*>(view_->editor());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->itemText(0), QStringLiteral("VOICE"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("VOICE+DATA"));
}
