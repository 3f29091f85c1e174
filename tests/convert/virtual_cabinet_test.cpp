#include "convert/virtual_cabinet.h"
#include "convert_fixture.h"

namespace q40::test {
namespace {

using namespace convert;

class VirtualCabinet : public ConvertFixture {
protected:
    // A 300 file with empty 822 and 844 and the given records, converted.
    void SetUp() override
    {
        ConvertFixture::SetUp();
        m_file = oldFile(300);
        for (const char* table : {"822", "844", "105", "601", "709", "714", "724", "8061"})
            execute(QStringLiteral("DELETE * FROM %1").arg(QLatin1String(table)));
    }
    void convert()
    {
        ASSERT_TRUE(m_log.open(ConversionLog::defaultPath(), *gDbConfig));
        ConvertToVirtualCabinet(*gDbConfig, m_log);
        m_log.close();
    }
    QVariant at(const QString& sql, int field, const QVariantList& params = {}) { return fieldOf(m_file, sql, field, params); }
    QString m_file;
};

TEST_F(VirtualCabinet, PortFieldsAreRenumberedAndRecordsOfRemovedPortsDeleted)
{
    insertAt(QStringLiteral("105"), {10, 10, 1, QStringLiteral("123"), 239});
    insertAt(QStringLiteral("105"), {238, 10, 2, QStringLiteral("456"), 10});
    insertAt(QStringLiteral("105"), {-1, 10, 3, QStringLiteral("789"), 10});
    insert(QStringLiteral("714"), {QStringLiteral("entry_no"), QStringLiteral("tenant_no")}, {0, 0});
    execute(QStringLiteral("UPDATE 714 SET incom_digit = '12'"));
    gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 714"))->moveFirst();
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 714"));
        rs->edit();
        rs->setField(4, 560);
        rs->setField(6, 744);
        rs->update();
    }
    insert(QStringLiteral("709"), {QStringLiteral("tenant_no"), QStringLiteral("entry_no"), QStringLiteral("code")}, {0, 199, QStringLiteral("743")});
    insert(QStringLiteral("709"), {QStringLiteral("tenant_no"), QStringLiteral("entry_no"), QStringLiteral("code")}, {0, 200, QStringLiteral("743")});
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 601"));
        rs->addNew();
        rs->setField(7, 240);
        rs->setField(8, 744);
        rs->update();
    }

    convert();

    EXPECT_EQ(rowCount(m_file, QStringLiteral("105")), 1) << "the records of port 238 and of no port are gone";
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 105"), 4).toInt(), -1) << "a removed port in a kept record";
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 714"), 4).toInt(), 368);
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 714"), 6).toInt(), -1);
    EXPECT_TRUE(at(QStringLiteral("SELECT * FROM 714"), 5).isNull());
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 709 WHERE entry_no = 200"), 2).toString(), QStringLiteral("399"));
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 709 WHERE entry_no = 199"), 2).toString(), QStringLiteral("743"));
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 601"), 7).toInt(), 238);
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 601"), 8).toInt(), -1) << "the record stays";
}

TEST_F(VirtualCabinet, DevicesAndCardPositionsComeFromThePortRanges)
{
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM port_info WHERE cabinet <> 255 AND Start >= 232"));
    InsertRow(*gDbSheetInfo, QStringLiteral("port_info"),
              {QStringLiteral("syskind"), QStringLiteral("cabinet"), QStringLiteral("slot"), QStringLiteral("Start"),
               QStringLiteral("End"), QStringLiteral("Count"), QStringLiteral("Device")},
              {1, 3, 2, 368, 377, 10, 201});
    for (int port = 560; port <= 570; ++port) {
        insert(QStringLiteral("724"), {QStringLiteral("port_no"), QStringLiteral("Device")}, {port, 1});
        if (port != 570)
            insert(QStringLiteral("8061"), {QStringLiteral("port_no"), QStringLiteral("device_id")}, {port, 1});
    }
    gDbVersion = 300;  // as the file in hand: the ranges are still read at V4.10

    convert();

    EXPECT_EQ(gDbVersion, 300);
    for (int port = 368; port <= 377; ++port) {
        EXPECT_EQ(at(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), 1, {port}).toInt(), 201) << port;
        const int n = port - 368;
        const QString position = QStringLiteral("%1,%2,%3,%4")
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 1, {port}).toInt())
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 2, {port}).toInt())
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 3, {port}).toInt())
                                     .arg(at(QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 4, {port}).toInt());
        EXPECT_EQ(position, QStringLiteral("201,3,%1,%2").arg(n < 8 ? 2 : 3).arg(n % 8)) << port;
    }
    EXPECT_EQ(at(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), 1, {378}).toInt(), 1) << "outside the range";
}

// A destination of a tenant's plan (MMC 733): a kind and a value beside it, the value a station's
// port only where the kind names a station. The plans know no letters and no speed-dial numbers,
// so those kinds keep a station there.
struct PlanDestination {
    QVariant kind;
    int value;
    int moved;
};
// clang-format off
const PlanDestination kPlanDestinations[] = {
    {1,          240, 238},  // a station
    {3,          560, 368},  // a kind of no meaning of its own keeps a station as well
    {1,          239, -1},   // a station whose port has no place any more
    {4,          560, 368},  // kinds that mean a letter in the destination tables
    {7,          560, 368},
    {13,         560, 368},  // "SPD" and a number in the destination tables
    {2,          240, 240},  // a group number
    {6,          240, 240},  // "P" and a number
    {14,         240, 240},  // a digit string
    {0,          240, 240},  // no destination
    {255,        240, 240},  // not set
    {QVariant(), 240, 240},  // not set
};
// clang-format on

TEST_F(VirtualCabinet, PlanDestinationsMoveOnlyWhereTheirKindNamesAStation)
{
    // The four destinations of a plan (kind, value) and the destination each plan holds in each
    // of them: every plan mixes kinds, so a value is judged by its own kind.
    const std::pair<int, int> kDestinationFields[] = {{11, 12}, {14, 15}, {17, 18}, {20, 21}};
    const int cases = int(std::size(kPlanDestinations));
    const auto caseAt = [cases](int plan, int destination) { return kPlanDestinations[(plan + destination) % cases]; };
    execute(QStringLiteral("DELETE * FROM 733"));
    for (int plan = 0; plan < cases; ++plan) {
        QVariantList record(27);
        record[0] = 0;
        record[1] = plan;
        for (int d = 0; d < 4; ++d) {
            record[kDestinationFields[d].first] = caseAt(plan, d).kind;
            record[kDestinationFields[d].second] = caseAt(plan, d).value;
        }
        insertAt(QStringLiteral("733"), record);
    }

    convert();

    EXPECT_EQ(rowCount(m_file, QStringLiteral("733")), cases);
    const auto text = [](const QVariant& value) { return value.isNull() ? QStringLiteral("Null") : value.toString(); };
    const QString plans = QStringLiteral("SELECT * FROM 733 WHERE plan_no = ?");
    for (int plan = 0; plan < cases; ++plan) {
        for (int d = 0; d < 4; ++d) {
            const auto [kindField, valueField] = kDestinationFields[d];
            const PlanDestination& expected = caseAt(plan, d);
            const QString now = text(at(plans, kindField, {plan})) + QLatin1Char(' ') + text(at(plans, valueField, {plan}));
            EXPECT_EQ(now.toStdString(), QStringLiteral("%1 %2").arg(text(expected.kind)).arg(expected.moved).toStdString())
                << "plan " << plan << ", field " << valueField;
        }
    }
}

// Every table that holds ports has the fields named for it, in the template and in an old file.
TEST_F(VirtualCabinet, TheTemplateHoldsEveryListedPortField)
{
    auto templateDb = db::Database::open(paths::templateDbPath(), true);
    for (int table : TablesWithPorts()) {
        const QString name = QString::number(table);
        if (!templateDb->tableExists(name))
            continue;
        const int fields = int(templateDb->tableDef(name).fields.size());
        const PortFields& ports = *PortFieldsOf(table);
        for (int position : ports.positions)
            EXPECT_LT(position, fields) << "table " << table;
        for (const KindedPort& port : ports.kinded) {
            EXPECT_LT(port.value, fields) << "table " << table;
            EXPECT_LT(port.kind, fields) << "table " << table;
        }
    }
}

} // namespace
} // namespace q40::test
