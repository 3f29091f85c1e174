// The device code of a port, written into the card layout (8061) and the number plan (724)
// together.
#include "core/port_device.h"
#include "lookup_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

// Ports 100 and 101 start with code 72 in both tables, port 102 only in the number plan, and port
// 103 gets no record here, so a test picks its port by which tables hold it.
class PortDeviceTest : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        for (const int port : {100, 101}) {
            config().execute(QStringLiteral("INSERT INTO 8061 (port_no, device_id) VALUES (?, 72)"), {port});
            addPlanRow(port, 72, QStringLiteral("7%1").arg(port), QVariant());
        }
        addPlanRow(102, 72, QStringLiteral("702"), QVariant());   // in the number plan only
    }
    int device(const QString& table, int port)
    {
        // A table name cannot be a bound parameter, so it goes into the text while the port is
        // bound. The code is read by position, as field 1, and -1 means no record.
        auto rs = config().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = ?").arg(table), {port});
        return rs->eof() ? -1 : rs->field(1).toInt();
    }
};

} // namespace

TEST_F(PortDeviceTest, BothTablesTakeTheCodeOfThePortAlone)
{
    SetDeviceCodeOfPort(config(), 100, 9);
    EXPECT_EQ(device(QStringLiteral("8061"), 100), 9);
    EXPECT_EQ(device(QStringLiteral("724"), 100), 9);
    EXPECT_EQ(device(QStringLiteral("8061"), 101), 72);
    EXPECT_EQ(device(QStringLiteral("724"), 101), 72);
}

TEST_F(PortDeviceTest, APortMissingFromEitherTableChangesNothing)
{
    struct Case {
        int port;
        QString missingFrom;
    };
    // Port 103 is in neither table and the error names 8061, so a miss there is reported ahead of
    // one in 724.
    for (const Case& c : {Case{102, QStringLiteral("8061")}, Case{103, QStringLiteral("8061")}}) {
        try {
            SetDeviceCodeOfPort(config(), c.port, 24);
            ADD_FAILURE() << c.port;
        } catch (const PortDeviceError& e) {
            EXPECT_EQ(e.port(), c.port);
            EXPECT_EQ(e.table(), c.missingFrom);
        }
    }
    // This leaves port 101 in 8061 alone, the reverse of port 102.
    config().execute(QStringLiteral("DELETE FROM 724 WHERE port_no = 101"));
    EXPECT_THROW(SetDeviceCodeOfPort(config(), 101, 24), PortDeviceError);
    EXPECT_EQ(device(QStringLiteral("8061"), 101), 72) << "found in 8061 but not in 724: neither is written";
    EXPECT_EQ(device(QStringLiteral("724"), 102), 72);
    EXPECT_EQ(device(QStringLiteral("8061"), 100), 72);
}
