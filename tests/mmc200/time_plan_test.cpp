// MMC 219, the tenant's time plan: lenient "hhmm"/"hmm" times shown in hour and minute cells,
// the tenant's record written anew by a save.
#include "mmc200_fixture.h"

namespace q40::test {
namespace {

constexpr int kRow = 3;        // the one data row, under three title rows
constexpr int kTimeField = 2;
constexpr int kIntervalField = 3;

struct TimeCase {
    const char* name;
    QVariant storedTime;       // field 2
    QStringList shown;         // columns 1 and 2
    QStringList cells;         // columns 1 and 2 as saved; empty list: as shown
    QVariant savedTime;
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimePlanTime : public Mmc200Fixture, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimePlanTime, ShowsHoursAndMinutesAndSavesFourDigits)
{
    const TimeCase c = GetParam();
    useStations();
    emptyTable(219);
    putRecord(QStringLiteral("219"), {{0, 0}, {1, 1}, {kTimeField, c.storedTime}, {4, "0800"}, {5, "1730"}});
    ASSERT_NE(open(219), nullptr);
    EXPECT_EQ(cell(kRow, 0), "FIXED TIME");
    EXPECT_EQ(rowTexts(kRow, 1, 2), c.shown);
    EXPECT_EQ(rowTexts(kRow, 4, 7), (QStringList{"08", "00", "17", "30"}));

    if (!c.cells.isEmpty()) {
        put(kRow, 1, c.cells[0]);
        put(kRow, 2, c.cells[1]);
    }
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfTenant(219, kTimeField, 0), c.savedTime);
    EXPECT_EQ(storedOfTenant(219, 4, 0), QVariant("0800"));
    EXPECT_EQ(recordCount(QStringLiteral("219"), QStringLiteral("tenant_no = 0")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Mmc219, TimePlanTime,
    ::testing::Values(TimeCase{"ThreeDigits", QVariant("845"), {"8", "45"}, {}, QVariant("0845")},
                      TimeCase{"FourDigits", QVariant("0930"), {"09", "30"}, {}, QVariant("0930")},
                      TimeCase{"TwoCharactersAreNotSet", QVariant("12"), {"", ""}, {}, QVariant()},
                      TimeCase{"NullIsNotSet", QVariant(), {"", ""}, {}, QVariant()},
                      TimeCase{"HoursAndMinutesPadded", QVariant(), {"", ""}, {"9", "5"}, QVariant("0905")},
                      TimeCase{"MinutesWithoutHoursClearTheTime", QVariant("1200"), {"12", "00"}, {"", "30"}, QVariant()},
                      TimeCase{"HoursWithoutMinutesClearTheTime", QVariant("1200"), {"12", "00"}, {"7", ""}, QVariant()}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST_F(Mmc200Fixture, TimePlanIntervalTakesTwoCharacters)
{
    useStations();
    emptyTable(219);
    ASSERT_NE(open(219), nullptr);
    EXPECT_EQ(cell(kRow, 0), "NOT USED") << "a tenant without a record";
    EXPECT_EQ(rowTexts(kRow, 1, 15), QStringList(15, QString()));

    for (const auto& [typed, saved] : {std::pair{"3", QVariant("03")}, std::pair{"12", QVariant("12")},
                                       std::pair{"", QVariant()}}) {
        SCOPED_TRACE(typed);
        put(kRow, 0, "INTERVAL");
        if (*typed)
            ASSERT_TRUE(type(kRow, 3, QString::fromLatin1(typed)));
        else
            put(kRow, 3, QString());
        ASSERT_TRUE(save());
        EXPECT_EQ(storedOfTenant(219, 1, 0), QVariant(2));
        EXPECT_EQ(storedOfTenant(219, kIntervalField, 0), saved);
        EXPECT_EQ(storedOfTenant(219, kTimeField, 0), QVariant()) << "times not set";
    }
}

// The tenant's record is deleted and written again in the save's transaction: a value that
// does not fit its field fails the save, keeps the old record and the sheet's edits, and says so.
TEST_F(Mmc200Fixture, TimePlanSaveThatFailsKeepsTheRecord)
{
    useStations();
    emptyTable(219);
    putRecord(QStringLiteral("219"), {{0, 0}, {1, 1}, {kTimeField, "0930"}});
    putRecord(QStringLiteral("219"), {{0, 1}, {1, 3}, {4, "0700"}});
    ASSERT_NE(open(219), nullptr);
    put(kRow, 1, "10");
    put(kRow, 3, "123");   // three characters: the interval holds two
    const int shownBefore = int(messages().size());
    EXPECT_FALSE(save());
    EXPECT_GT(messages().size(), shownBefore) << "the user is told";
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(storedOfTenant(219, kTimeField, 0), QVariant("0930"));
    EXPECT_EQ(recordCount(QStringLiteral("219")), 2);
    EXPECT_EQ(storedOfTenant(219, 4, 1), QVariant("0700")) << "the other tenant's record";
}

} // namespace
} // namespace q40::test
