// Saves that rewrite a record keep the fields no row of the sheet shows.
#include "mmc830_fixture.h"

namespace q40::test {
namespace {

TEST_F(Mmc830, TheCardChoiceKeepsTheFieldsItDoesNotShow)
{
    useFile();
    execute(QStringLiteral("UPDATE 828 SET choice4 = 1, choice11 = 3"));
    placeCard(0, 6, 60);
    ASSERT_NE(open(828), nullptr);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("828"), 4), 1) << "the trunk sheet reads it";
    EXPECT_EQ(stored(QStringLiteral("828"), 11), 3);
}

} // namespace
} // namespace q40::test
