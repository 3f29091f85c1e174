/*
 * Checks SetDeviceOfPort, which puts a port's device code into tables 8061 and 724 and reports
 * which of the two held a record. A record missing from either table is a reported result here and
 * not an error. The tests call it and then read the tables back by column position.
 */
#include "core/port_device.h"
#include "lookup_fixture.h"
#include "platform/db/db_error.h"

namespace q40::test {
namespace {

class PortDevice : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        config().execute(QStringLiteral("INSERT INTO 8061 VALUES (4, 0, 0, 0, 4)"));
        addPlanRow(4, 0, QStringLiteral("204"), QStringLiteral("304"));
        config().execute(QStringLiteral("INSERT INTO 8061 VALUES (5, 0, 0, 0, 5)"));   // not in the plan
    }
    QVariant field(const QString& table, int field, int port)
    {
        auto rs = config().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = ?").arg(table), {port});
        // The marker keeps a missing record apart from a field that is Null or empty.
        return rs->eof() ? QVariant(QStringLiteral("(none)")) : rs->field(field);
    }
};

TEST_F(PortDevice, BothTablesTakeTheDeviceAndNoDeviceTakesTheNumbers)
{
    const struct {
        int port, device;
        bool inPortTable, inPlan;
        QVariant tenant1;
    } cases[] = {
        {4, 25, true, true, QStringLiteral("204")},
        {4, 255, true, true, QString()},
        {5, 1, true, false, QStringLiteral("(none)")},
        {900, 1, false, false, QStringLiteral("(none)")},
    };
    // The cases share one database, so their order matters: port 4 takes 25 and keeps 204, and
    // only then does 255 empty its numbers.
    for (const auto& c : cases) {
        const PortDeviceRows rows = SetDeviceOfPort(c.port, c.device);
        EXPECT_EQ(rows.portTable, c.inPortTable) << "port " << c.port;
        EXPECT_EQ(rows.numberPlan, c.inPlan) << "port " << c.port;
        if (c.inPortTable) {
            EXPECT_EQ(field(QStringLiteral("8061"), 1, c.port), c.device);
        }
        if (c.inPlan) {
            EXPECT_EQ(field(QStringLiteral("724"), 1, c.port), c.device);
        }
        // For ports 5 and 900 the expected marker also shows that no record was added to 724.
        EXPECT_EQ(field(QStringLiteral("724"), 2, c.port), c.tenant1);
    }
    EXPECT_EQ(field(QStringLiteral("724"), 3, 4), QString()) << "both tenants' numbers go with the device";
}

TEST_F(PortDevice, NoDeviceLeavesANumberThatIsNotSetNotSet)
{
    // One number is Null and the other empty, so a single call covers both forms.
    config().execute(QStringLiteral("INSERT INTO 724 VALUES (6, 255, NULL, '')"));
    SetDeviceOfPort(6, 255);
    EXPECT_TRUE(field(QStringLiteral("724"), 2, 6).isNull()) << "Null, not the empty text";
    EXPECT_EQ(field(QStringLiteral("724"), 3, 6), QString());
}

TEST_F(PortDevice, ACodeThatIsNoByteChangesNothing)
{
    // 256 and -1 lie just outside the byte range of 0 to 255.
    EXPECT_THROW(SetDeviceOfPort(4, 256), db::DbError);
    EXPECT_THROW(SetDeviceOfPort(4, -1), db::DbError);
    EXPECT_EQ(field(QStringLiteral("8061"), 1, 4), 0);
}

} // namespace
} // namespace q40::test
