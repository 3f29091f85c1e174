#include "lookup_fixture.h"
#include "core/lang.h"

#include <QFile>
#include <QStringList>

namespace q40::test {
namespace {

class StationNumbers : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        addPlanRow(10, 0, QStringLiteral("2010"), QStringLiteral("3010"));
        addPlanRow(11, 0, QStringLiteral("  "), QStringLiteral("3100"));
        addPlanRow(12, 0, QStringLiteral("0201"), QVariant());
        addPlanRow(13, 0, QString(), QStringLiteral("201"));
        addPlanRow(14, 0, QStringLiteral("x'y"), QString());
        addPlanRow(2000, 0, QStringLiteral("9999"), QStringLiteral("9999"));
    }
};

TEST_F(StationNumbers, NumberOfPortByTenant)
{
    struct Case {
        int port;
        int tenant;
        const char* expected;
    };
    const Case cases[] = {
        {10, 0, "2010"},
        {10, 1, "3010"},
        {10, 2, "2010"},
        // tenant 1's number is blank: either tenant falls to tenant 2
        {11, 0, ""},
        {11, 1, "3100"},
        {11, 2, "3100"},
        {12, 1, ""},   // Null reads as none
        {99, 0, ""},   // no row
        {10, 3, ""},   // no such tenant
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetNumberOfPort(c.port, c.tenant), QString::fromLatin1(c.expected)) << c.port << "/" << c.tenant;
}

TEST_F(StationNumbers, Port2000IsTheAllStationsTextWhateverTheTable)
{
    for (int tenant : {0, 1, 2})
        EXPECT_EQ(GetNumberOfPort(kAllStationsPort, tenant), LoadTitleString(10001));
    EXPECT_FALSE(LoadTitleString(10001).isEmpty());
}

TEST_F(StationNumbers, PortOfNumberComparesWholeTexts)
{
    struct Case {
        const char* number;
        int tenant;
        int expected;
    };
    const Case cases[] = {
        {"2010", 0, 10},
        {"3010", 1, 10},
        {"3010", 0, -1},
        // 201 is tenant 2's number of port 13; "0201" is another text (port 12, tenant 1)
        {"201", 2, 13},
        {"201", 0, -1},
        {"0201", 2, 12},
        {"0201", 0, 12},
        {"20", 2, -1},
        {"2010 ", 0, -1},
        {"x'y", 0, 14},            // a quote is part of the text
        {"x' or 'a'='a", 2, -1},   // and never part of a statement
        {"5555", 2, -1},
        {"2010", 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPortOfNumber(QString::fromLatin1(c.number), c.tenant), c.expected) << c.number << "/" << c.tenant;
}

// The lookups read the plan once and keep it while it stays as it was; every way it can change
// is seen by the next lookup.
TEST_F(StationNumbers, LookupsSeeEveryChangeOfThePlan)
{
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("2010"), 0), 10);
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("X'Y"), 0), 14);  // texts compare as the database compares them
    {
        auto rs = config().openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 10"));
        rs->edit();
        rs->setField(QStringLiteral("tenant1_no"), QStringLiteral("2011"));
        rs->update();
    }
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("2010"), 0), -1);
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("2011"), 2), 10);
    EXPECT_EQ(GetNumberOfPort(10, 0), QStringLiteral("2011"));

    config().execute(QStringLiteral("UPDATE 724 SET tenant2_no = '4010' WHERE port_no = 10"));
    EXPECT_EQ(GetNumberOfPort(10, 1), QStringLiteral("4010"));

    config().beginTrans();
    config().execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 10"));
    EXPECT_EQ(GetNumberOfPort(10, 0), QString());
    config().rollback();
    EXPECT_EQ(GetNumberOfPort(10, 0), QStringLiteral("2011"));

    db::Database::open(config().path())->execute(QStringLiteral("UPDATE 724 SET tenant1_no = '2012' WHERE port_no = 10"));
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("2012"), 0), 10);

    // Another file opened as the configuration is read afresh.
    const QString other = m_dir.filePath(QStringLiteral("other.QVM"));
    ASSERT_TRUE(QFile::copy(config().path(), other));
    db::Database::open(other)->execute(QStringLiteral("UPDATE 724 SET tenant1_no = '2013' WHERE port_no = 10"));
    gDbConfig = db::Database::open(other);
    EXPECT_EQ(GetNumberOfPort(10, 0), QStringLiteral("2013"));
}

TEST_F(StationNumbers, DatabaseErrorsGiveTheNeutralResult)
{
    config().execute(QStringLiteral("DROP TABLE 724"));
    EXPECT_EQ(GetNumberOfPort(10, 0), QString());
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("2010"), 0), -1);
    gDbConfig.reset();
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("2010"), 2), -1);
}

TEST_F(StationNumbers, LineTypeClassOfStations)
{
    // Device 0 is a station kind of class 1021; 6 (a trunk) is not.
    addPlanRow(20, 6, QStringLiteral("7000"), QString());
    EXPECT_TRUE(CheckNumberOfLineType(0, QStringLiteral("2010")));
    EXPECT_TRUE(CheckNumberOfLineType(1, QStringLiteral("3100")));
    EXPECT_FALSE(CheckNumberOfLineType(0, QStringLiteral("3100")));
    EXPECT_FALSE(CheckNumberOfLineType(0, QStringLiteral("7000")));
    EXPECT_FALSE(CheckNumberOfLineType(0, QStringLiteral("02010")));
}

TEST_F(StationNumbers, LineTypeTakesTheFirstApplicableRowAndAnEmptyClassHoldsNothing)
{
    reference().execute(QStringLiteral("DELETE * FROM LineType WHERE mmc_no = 1021"));
    // A row for another country, then an applicable row listing only device 6.
    reference().execute(QStringLiteral("INSERT INTO LineType (mmc_no, device_count, device1, country) VALUES (1021, 1, 0, ?)"),
                        {onlyCountry(5)});
    reference().execute(QStringLiteral("INSERT INTO LineType (mmc_no, device_count, device1) VALUES (1021, 1, 6)"));
    addPlanRow(20, 6, QStringLiteral("7000"), QString());
    EXPECT_FALSE(CheckNumberOfLineType(0, QStringLiteral("2010")));
    EXPECT_TRUE(CheckNumberOfLineType(0, QStringLiteral("7000")));

    reference().execute(QStringLiteral("DELETE * FROM LineType WHERE mmc_no = 1021"));
    reference().execute(QStringLiteral("INSERT INTO LineType (mmc_no, device_count) VALUES (1021, 0)"));
    EXPECT_FALSE(CheckNumberOfLineType(0, QStringLiteral("7000")));
}

} // namespace
} // namespace q40::test
